"""Helpers shared by the accessibility checks: finding the program and its
windows and controls on the accessibility bus, and noting and reporting what
was found wrong."""
import sys
import time

import pyatspi


failures = []  # what the check found wrong, in the order found


def check(condition, message):
    """Notes a failure when the condition does not hold; the check goes on."""
    if not condition:
        failures.append(message)


def print_failures():
    for failure in failures:
        print("FAIL:", failure, flush=True)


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
    failures.append(f"{what} did not appear")
    print_failures()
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


def finish(what, last_failure=None):
    """Prints each failure, with a last one that ends the check early if
    given, and the verdict; exits 1 on any failure."""
    if last_failure is not None:
        failures.append(last_failure)
    print_failures()
    print(what + ": " + ("FAILED" if failures else "ok"))
    sys.exit(1 if failures else 0)
