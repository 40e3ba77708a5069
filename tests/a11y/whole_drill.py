"""Does a whole drill through the accessibility bus alone (no keyboard, no
pointer: a Wayland compositor without a seat has neither), and checks that
it can be answered, handed in and reviewed: whole_drill.py PROGRAM [SHOTS]
With SHOTS, takes weston-screenshooter pictures of the main window there."""
import os
import shutil
import subprocess
import sys
import threading

import pyatspi

from atspi_support import application, check, finish, named, nodes, wait_for, window

def press(button):
    # A button that opens a modal window returns only when that closes, so
    # it is pressed from a thread of its own.
    threading.Thread(target=lambda: button.queryAction().doAction(0), daemon=True).start()


def alert(app, text):
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.getRoleName() == "alert":
            if any(node.name == text for node, _ in nodes(child)):
                return child
    return None


def screenshot(folder, name):
    if not folder:
        return
    before = set(os.listdir("."))
    subprocess.run(["weston-screenshooter"], check=True, timeout=30)
    taken = sorted(set(os.listdir(".")) - before)
    check(taken, "weston-screenshooter wrote nothing")
    if taken:
        shutil.move(taken[-1], os.path.join(folder, name))


def main():
    shots = sys.argv[2] if len(sys.argv) > 2 else None
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen([sys.argv[1]], env=env)
    try:
        app = wait_for(application, "the program on the accessibility bus")
        settings = wait_for(lambda: window(app, "设置"), "the settings window first")
        check(window(app, "Numbrio") is None or not window(app, "Numbrio").getState().contains(
            pyatspi.STATE_SHOWING), "the main window shows before the settings are confirmed")
        named(settings, "text", "题目数").queryEditableText().setTextContents("3")
        press(named(settings, "push button", "确定"))

        main = wait_for(lambda: window(app, "Numbrio"), "the main window")
        wait_for(lambda: named(main, "label", "第1题，共3题"), "question 1")
        screenshot(shots, "main-wayland.png")
        for number in (1, 2, 3):
            named(main, "text", "答案").queryEditableText().setTextContents("1")
            press(named(main, "push button", "答题"))
            if number < 3:
                wait_for(lambda: named(main, "label", f"第{number + 1}题，共3题"),
                         f"question {number + 1}")
        wait_for(lambda: named(main, "push button", "修改"), "the last question answered")

        press(named(main, "push button", "交卷"))
        box = wait_for(lambda: alert(app, "你确认交卷吗？"), "the hand-in question")
        press(named(box, "push button", "是"))
        report = wait_for(lambda: window(app, "本次练习情况统计"), "the report")
        described = report.description
        check(described.startswith("一共3道题，做了3道。"), f"report description: {described}")
        screenshot(shots, "report-wayland.png")
        press(named(report, "push button", "确定"))
        wait_for(lambda: None if window(app, "本次练习情况统计") else True, "the report to close")

        press(named(main, "push button", "列出错题"))
        wait_for(lambda: named(main, "push button", "关闭错题"), "the wrong-answer list open")
        wrong = named(main, "text", "错误题目").queryText()
        listed = wrong.getText(0, -1)
        wrong_count = int(described.split("错了")[1].split("道")[0])
        check(listed.count("\n") + (1 if listed and not listed.endswith("\n") else 0)
              >= wrong_count, f"wrong-answer list: {listed!r}, {wrong_count} wrong")
        screenshot(shots, "main-wrong-list-wayland.png")
        print(f"report: {described}\nwrong answers listed: {listed!r}", flush=True)
    finally:
        program.kill()
        program.wait()

    finish("whole drill")


main()
