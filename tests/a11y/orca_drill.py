"""Does a drill by keyboard at a pupil's pace while Orca listens, and checks
what Orca says, from its debug log (no speech server needed): the settings
window, each question with its number, the hand-in question, and the report
with its figures and verdict. Each step waits for Orca to have said what it
should (generously, for a loaded machine) before the pupil goes on, as a
pupil waits to hear it. orca_drill.py PROGRAM, run by run.sh --window-manager"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

from atspi_support import application, check, finish, named, window

program_path = sys.argv[1]
work = tempfile.mkdtemp(prefix="orca-drill-")
log_path = os.path.join(work, "orca.log")
WAIT = 60  # seconds Orca may take to speak, on a busy machine
# "SPEECH OUTPUT: 'text'", with the voice's settings after it or not.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'(?:\{'established'[^}]*\})?\s*$")


def spoken():
    """Every utterance in Orca's log so far, in order."""
    with open(log_path, encoding="utf-8", errors="replace") as log:
        found = []
        for line in log:
            said = SPEECH.search(line)
            if said:
                found.append(said.group(1).strip())
        return found


def hear(since, pattern, what, seconds=WAIT):
    """Waits until Orca has said something matching `pattern` (a regular
    expression) after utterance number `since`; returns the match and the
    number of the utterance after it. Fails the check if it never comes."""
    deadline = time.monotonic() + seconds
    while True:
        said = spoken()
        for number in range(since, len(said)):
            match = re.search(pattern, said[number])
            if match:
                return match, number + 1
        if time.monotonic() > deadline:
            print(f"FAIL: Orca did not say {what} ({pattern!r}); since then it said:")
            for line in said[since:]:
                print("   ", line)
            finish("Orca's speech", f"Orca did not say {what}")
        time.sleep(0.2)


def key(name):
    keysyms = {"Return": 0xFF0D, "Tab": 0xFF09, "space": 0x20, "Escape": 0xFF1B}
    code = keysyms[name] if name in keysyms else ord(name)
    pyatspi.Registry.generateKeyboardEvent(code, None, pyatspi.KEY_SYM)
    time.sleep(0.3)  # a pupil's keystrokes are not instant


def think():
    """The pause of a pupil who has just heard something."""
    time.sleep(1)


def type_answer(text):
    for character in text:
        key(character)
    key("Return")


def solve(question):
    a, operator, b = re.fullmatch(r"(\d+)([-+×÷])(\d+)", question).groups()
    a, b = int(a), int(b)
    if operator == "+":
        return a + b
    if operator == "-":
        return a - b
    return a * b if operator == "×" else a // b


def wait_for(find, what):
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    finish("Orca's speech", f"{what} did not appear")


# Orca writes its debug log through a buffer of several kilobytes; run with
# the log written line by line, a check can follow what Orca says as it says
# it.
ORCA_LINE_BY_LINE = """
import builtins, runpy, sys
log = sys.argv[1]
real_open = builtins.open
def open_log_by_line(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return real_open(file, mode, buffering=1, encoding="utf-8")
    return real_open(file, mode, *args, **kwargs)
builtins.open = open_log_by_line
sys.argv = ["orca", "--replace", "--debug-file=" + log]
runpy.run_path(sys.argv_orca, run_name="__main__")
"""


def start_orca():
    """Starts Orca with settings of its own and waits until it is on."""
    env = dict(os.environ, HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"),
               XDG_DATA_HOME=os.path.join(work, "data"),
               XDG_CACHE_HOME=os.path.join(work, "cache"))
    launcher = ORCA_LINE_BY_LINE.replace("sys.argv_orca", repr(shutil.which("orca")))
    orca = subprocess.Popen([sys.executable, "-c", launcher, log_path], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    open(log_path, "a").close()
    try:
        hear(0, r"^Screen reader on", "that it is on", seconds=120)
    except SystemExit:
        orca.kill()
        raise
    return orca


def main():
    orca = start_orca()
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env.pop("QT_QPA_PLATFORM", None)  # the window tests' offscreen setting
    program = subprocess.Popen([program_path], env=env)
    try:
        heard = 0
        _, heard = hear(heard, r"^设置 dialog", "the settings window with its title")
        app = wait_for(application, "the program on the accessibility bus")
        settings = wait_for(lambda: window(app, "设置"), "the settings window")
        # Three questions with time to spare: the countdown must not end the
        # drill on a slow machine.
        named(settings, "text", "题目数").queryEditableText().setTextContents("3")
        named(settings, "text", "秒做1道题").queryEditableText().setTextContents("60")
        named(settings, "push button", "确定").queryAction().doAction(0)

        # Each question is read with its number and its text; the second
        # answer is wrong on purpose.
        answers = []
        for number in (1, 2, 3):
            match, heard = hear(heard, rf"^notification 第{number}题，共3题：(\S+?)\.?$",
                                f"question {number} with its number and text")
            answer = solve(match.group(1))
            think()
            answers.append(str(answer if number != 2 else answer + 1))
            type_answer(answers[-1])
        # The last answer stays on the last question, read with its answer.
        _, heard = hear(heard, rf"^notification 第3题，共3题：.*，答案{answers[2]}\.?$",
                        "the last question again with its answer")

        # Tab to 交卷 (下一题 is disabled on the last question), hearing each
        # control on the way, and press it.
        for _ in range(4):
            key("Tab")
            focused, heard = hear(heard, r"^(\S+) push button", "the control Tab moved to")
            if focused.group(1) == "交卷":
                break
        else:
            finish("Orca's speech", "Tab did not reach 交卷")
        key("space")
        _, heard = hear(heard, r"你确认交卷吗？", "the hand-in question")
        # A key pressed before the box has the keyboard would be lost: the
        # pupil answers once Orca has named the button that has it.
        _, heard = hear(heard, r"^是 push button", "the focus on 是")
        think()
        key("Return")  # 是

        report, heard = hear(heard, r"一共3道题，做了3道。你做对2道，错了1道！"
                                    r"用时\d+秒，平均每题[\d.]+秒。最后得分是66\.7分。",
                             "the report's figures")
        said = " ".join(spoken()[heard - 1:])
        check("你才开始学习，不要气馁，加油！" in said,
              f"the report was read without its verdict: {said}")
        _, heard = hear(heard, r"^确定 push button", "the focus on 确定")
        think()
        key("space")  # 确定
        _, heard = hear(heard, r"^列出错题 push button", "the focus back on 列出错题")
        key("Escape")
        wait_for(lambda: program.poll(), "the program's end on Escape")
    finally:
        for process in (program, orca):
            if process.poll() is None:
                process.kill()
            process.wait()
        print("Orca said:")
        for line in spoken():
            print("   ", line)
        shutil.rmtree(work, ignore_errors=True)
    finish("Orca's speech")


main()
