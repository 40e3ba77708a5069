"""Starts the program with its accessibility bridge on, lists its accessible
tree as a screen reader sees it, and checks roles, names and the countdown's
silence: accessible_tree.py PROGRAM"""
import os
import subprocess
import sys

import pyatspi
from gi.repository import GLib

from atspi_support import application, check, finish, named, nodes, wait_for, window

def listing(root):
    lines = []
    for node, depth in nodes(root):
        states = node.getState()
        extra = " [invisible]" if not states.contains(pyatspi.STATE_SHOWING) else ""
        lines.append("  " * depth + f"{node.getRoleName()}: {node.name!r}{extra}")
    return "\n".join(lines)


def expect_controls(root, expected, title):
    present = {(node.getRoleName(), node.name) for node, _ in nodes(root)}
    for role, name in expected:
        check((role, name) in present, f"{title}: no {role} named {name!r}")
    for node, _ in nodes(root):
        if node.getRoleName() in ("push button", "text", "check box", "combo box"):
            check(node.name != "", f"{title}: a {node.getRoleName()} without a name")


def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    if env.get("QT_QPA_PLATFORM") == "offscreen":  # from the window tests' settings
        env.pop("QT_QPA_PLATFORM")
    program = subprocess.Popen([sys.argv[1]], env=env)
    try:
        app = wait_for(application, "the program on the accessibility bus")
        settings = wait_for(lambda: window(app, "设置"), "the settings window")
        print(listing(settings), flush=True)
        expect_controls(settings, [
            ("label", "最小数"), ("text", "最小数"), ("label", "最大数"), ("text", "最大数"),
            ("text", "秒做1道题"), ("label", "秒做1道题"), ("check box", "加减"),
            ("check box", "乘除"), ("label", "题目数："), ("text", "题目数"),
            ("push button", "确定"),
        ], "设置")
        ok = named(settings, "push button", "确定")
        ok.queryAction().doAction(0)

        main_window = wait_for(lambda: window(app, "Numbrio"), "the main window")
        wait_for(lambda: named(main_window, "label", "剩余时间："), "the first countdown tick")
        print(listing(main_window), flush=True)
        expect_controls(main_window, [
            ("label", "第1题，共10题"), ("label", "出题数"), ("text", "出题数"),
            ("push button", "出题"), ("label", "答案："), ("text", "答案"),
            ("push button", "答题"), ("push button", "上一题"), ("push button", "下一题"),
            ("push button", "交卷"), ("push button", "列出错题"), ("text", "错误题目"),
        ], "Numbrio")

        # While the pupil thinks, nothing but the countdown changes: a screen
        # reader must hear nothing, though the countdown reads a new time.
        countdown = named(main_window, "label", "剩余时间：")
        before = countdown.name
        heard = []
        listener = lambda event: heard.append((event.source.getRoleName(), event.source.name))
        pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-name")
        GLib.timeout_add(3500, lambda: pyatspi.Registry.stop() or False)
        pyatspi.Registry.start()
        pyatspi.Registry.deregisterEventListener(listener, "object:property-change:accessible-name")
        after = countdown.name
        print(f"countdown read {before!r}, then {after!r}; name changes heard: {heard}")
        check(after != before, "the countdown did not read its new time")
        check(heard == [], f"name changes announced while idle: {heard}")
    finally:
        program.kill()
        program.wait()

    finish("accessible tree")


main()
