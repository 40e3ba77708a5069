"""Starts the program as a teacher's launcher would, with the settings preset
on its command line, and checks on the accessibility bus that the settings
window opens first with those values and that its OK starts a drill of them:
presets_window.py PROGRAM"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "a11y"))

import pyatspi  # noqa: E402
from atspi_support import application, check, finish, named, nodes, wait_for, window  # noqa: E402

def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    if env.get("QT_QPA_PLATFORM") == "offscreen":  # from the window tests' settings
        env.pop("QT_QPA_PLATFORM")
    command = [sys.argv[1], "--min", "3", "--max", "20", "--seconds", "5", "--kinds=muldiv",
               "--count", "7"]
    program = subprocess.Popen(command, env=env)
    try:
        app = wait_for(application, "the program on the accessibility bus")
        settings = wait_for(lambda: window(app, "设置"), "the settings window")
        check(window(app, "Numbrio") is None, "the main window opened before the settings")
        for name, value in (("最小数", "3"), ("最大数", "20"), ("秒做1道题", "5"),
                            ("题目数", "7")):
            field = named(settings, "text", name)
            shown = field.queryText().getText(0, -1) if field is not None else None
            check(shown == value, f"{name} shows {shown!r}, expected {value!r}")
        for name, checked in (("加减", False), ("乘除", True)):
            box = named(settings, "check box", name)
            state = box is not None and box.getState().contains(pyatspi.STATE_CHECKED)
            check(state == checked, f"{name} is {'' if state else 'not '}checked")
        named(settings, "push button", "确定").queryAction().doAction(0)

        main_window = wait_for(lambda: window(app, "Numbrio"), "the main window")
        wait_for(lambda: named(main_window, "label", "第1题，共7题"), "a drill of 7 questions")
        labels = [node.name for node, _ in nodes(main_window) if node.getRoleName() == "label"]
        check(any("×" in name or "÷" in name for name in labels),
              f"no multiplication or division among the labels {labels}")
        check(not any("+" in name for name in labels), f"an addition among the labels {labels}")
        countdown = named(main_window, "label", "剩余时间：")
        seconds = int("".join(ch for ch in countdown.name if ch.isdigit()))
        check(30 <= seconds <= 35, f"the countdown reads {countdown.name!r}, expected at most 35 s")
    finally:
        program.kill()
        program.wait()

    finish("presets in the settings window")


main()
