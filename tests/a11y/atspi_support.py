"""Helpers shared by the accessibility checks: finding the program and its
windows and controls on the accessibility bus."""
import sys
import time

import pyatspi


def nodes(accessible, depth=0):
    yield accessible, depth
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield from nodes(child, depth + 1)


def wait_for(find, what, seconds=20, pump=None):
    """Waits until find() returns something; pump(seconds), if given, runs
    the event loop meanwhile so that events keep arriving."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        if pump:
            pump(0.2)
        else:
            time.sleep(0.2)
    print(f"FAIL: {what} did not appear", flush=True)
    sys.exit(1)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "numbrio":
            return app
    return None


def window(app, title):
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.name == title:
            return child
    return None


def named(root, role, prefix):
    for node, _ in nodes(root):
        if node.getRoleName() == role and node.name.startswith(prefix):
            return node
    return None


def finish(failures, what):
    """Prints each failure and the verdict, and exits 1 on any failure."""
    for failure in failures:
        print("FAIL:", failure)
    print(what + ": " + ("FAILED" if failures else "ok"))
    sys.exit(1 if failures else 0)
