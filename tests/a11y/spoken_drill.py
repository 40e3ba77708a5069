"""Does a whole drill by keyboard, as a pupil with a screen reader would, and
checks what a screen reader hears: the events it acts on (a window becoming
active, the focus moving, a notification or alert showing) with the texts it
would read out. spoken_drill.py PROGRAM"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_support import application, check, finish, named, nodes, wait_for, window

heard = []  # (event, role, text) in the order they came


def labels_under(root):
    return [node.name for node, _ in nodes(root)
            if node.getRoleName() == "label" and node.name
            and node.getState().contains(pyatspi.STATE_SHOWING)]


def what_is_read(source):
    """The text a screen reader reads for an object: its name, its
    description, and for an alert the labels it holds."""
    role = source.getRoleName()
    parts = [source.name, source.description]
    if role == "alert":
        parts += labels_under(source)
    return role, " ".join(p for p in parts if p)


def listener(event):
    try:
        if event.type.startswith("object:state-changed:") and not event.detail1:
            return
        role, text = what_is_read(event.source)
        if event.type == "object:state-changed:showing" and role not in ("notification", "alert"):
            return
        heard.append((event.type, role, text))
        print(f"heard {event.type} {role}: {text}", flush=True)
    except Exception as error:  # an object gone while we asked
        print(f"(event from a vanished object: {error})", flush=True)


def pump(seconds):
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()


def key(name):
    # Keys go in through the X server's test extension: by the accessibility
    # registry, or by xdotool where the registry does not make keys (it
    # makes none in a Wayland session).
    if os.environ.get("A11Y_KEYS") == "xdotool":
        subprocess.run(["xdotool", "key", name], check=True)
    else:
        keysyms = {"Return": 0xFF0D, "Tab": 0xFF09, "space": 0x20, "Escape": 0xFF1B}
        code = keysyms[name] if name in keysyms else ord(name)
        pyatspi.Registry.generateKeyboardEvent(code, None, pyatspi.KEY_SYM)
    pump(0.3)


def heard_since(mark, role=None, containing=""):
    return [text for _, r, text in heard[mark:]
            if (role is None or r == role) and containing in text]


def expect_heard(mark, role, containing, what, seconds=15):
    found = wait_for(lambda: (heard_since(mark, role, containing) or None), what, seconds, pump)
    return found[0]


def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    if env.get("QT_QPA_PLATFORM") == "offscreen":  # from the window tests' settings
        env.pop("QT_QPA_PLATFORM")
    for event in ("window:activate", "object:state-changed:focused",
                  "object:state-changed:showing"):
        pyatspi.Registry.registerEventListener(listener, event)
    program = subprocess.Popen([sys.argv[1]], env=env)
    try:
        app = wait_for(application, "the program on the accessibility bus", pump=pump)
        settings = wait_for(lambda: window(app, "设置"), "the settings window", pump=pump)
        # Three questions of twenty seconds: a minute, of which the steps
        # below take a few seconds even on a busy machine, so the time-out
        # cannot overtake them; the last ten seconds are then waited for.
        named(settings, "text", "题目数").queryEditableText().setTextContents("3")
        seconds = named(settings, "text", "秒做1道题")
        seconds.queryEditableText().setTextContents("20")
        named(settings, "push button", "确定").queryAction().doAction(0)

        main_window = wait_for(lambda: window(app, "Numbrio"), "the main window", pump=pump)
        first = expect_heard(0, "notification", "第1题，共3题：", "the first question")
        check(not first.endswith("答案"), f"first question read with an answer: {first}")

        # Answering moves on and reads the next question.
        mark = len(heard)
        key("1")
        key("Return")
        expect_heard(mark, "notification", "第2题，共3题：", "the second question after answering")

        # Enter in the empty box: the refusal is read.
        mark = len(heard)
        key("Return")
        expect_heard(mark, "alert", "请输入答案", "the refusal of an empty answer")
        key("Return")
        check(not heard_since(mark, "notification", "第"), "a refusal moved the question")

        # Back by keyboard: Tab to "上一题", Space.
        wait_for(lambda: main_window.getState().contains(pyatspi.STATE_ACTIVE) or None,
                 "the main window active again", pump=pump)
        mark = len(heard)
        key("Tab")
        key("Tab")
        expect_heard(mark, "push button", "上一题", "the focus on 上一题")
        key("space")
        back = expect_heard(mark, "notification", "第1题，共3题：", "question 1 after going back")
        check(back.endswith("答案1"), f"question 1 read without its answer: {back}")

        # Handing in too early is refused, and the refusal is read.
        mark = len(heard)
        for _ in range(2):
            key("Tab")  # 下一题, 交卷
        expect_heard(mark, "push button", "交卷", "the focus on 交卷")
        key("space")
        expect_heard(mark, "alert", "你还有2题没做，不可以交卷！", "the early hand-in refusal")
        key("Return")

        # Answer the other two questions from the answer box.
        named(main_window, "text", "答案").queryComponent().grabFocus()
        pump(0.5)
        mark = len(heard)
        named(main_window, "push button", "下一题").queryAction().doAction(0)
        expect_heard(mark, "notification", "第2题，共3题：", "question 2 by 下一题")
        named(main_window, "text", "答案").queryComponent().grabFocus()
        pump(0.5)
        for _ in range(2):
            mark = len(heard)
            key("2")
            key("Return")
            expect_heard(mark, "notification", "第3题，共3题：", "question 3")

        # Handing in asks first; Escape says no and the drill runs on.
        mark = len(heard)
        named(main_window, "push button", "交卷").queryComponent().grabFocus()
        pump(0.5)
        key("space")
        expect_heard(mark, "alert", "你确认交卷吗？", "the hand-in question")
        key("Escape")  # 否

        # The countdown keeps quiet but for its last ten seconds; then the
        # time-out hands the drill in, so nothing here races the clock.
        expect_heard(0, "notification", "还剩10秒", "the last ten seconds", seconds=65)
        mark = len(heard)
        expect_heard(mark, "alert", "时间到了", "the time-out", seconds=20)
        key("Return")
        report = wait_for(lambda: window(app, "本次练习情况统计"), "the report window", pump=pump)
        read = expect_heard(mark, "dialog", "一共3道题，做了3道。", "the report read out")
        verdicts = [label for label in labels_under(report) if label.endswith("！")]
        check(len(verdicts) == 1 and verdicts[0] in read,
              f"the report was read without its verdict {verdicts}: {read}")
        mark = len(heard)
        key("space")  # 确定; Enter clicks nothing in the report
        # Back in the main window on the wrong-answer button: the review.
        expect_heard(mark, "push button", "列出错题", "the focus on 列出错题")
        key("space")
        wait_for(lambda: named(main_window, "push button", "关闭错题"), "the wrong answers", pump=pump)
        listed = named(main_window, "text", "错误题目").queryText().getText(0, -1)
        check("你的答案" in listed, f"the wrong-answer list reads {listed!r}")

        countdown = [t for _, r, t in heard if r == "notification" and "秒" in t]
        check(countdown == ["还剩10秒"], f"the countdown spoke: {countdown}")
        key("Escape")
        wait_for(lambda: program.poll() is not None or None, "the program to end on Escape",
                 pump=pump)
    finally:
        program.kill()
        program.wait()

    finish("spoken drill")


main()
