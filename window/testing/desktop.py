"""A desktop for the window's end-to-end tests: an X server of their own
(Xvfb) and helpers to wait on a condition with a time-out.

    server, display = start_x()
    wait_for(lambda: os.path.exists(path), seconds=5)
"""
import os
import subprocess
import sys
import time


def wait_for(predicate, seconds=10.0):
    """The predicate's first true value within the time, else its last value."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    return predicate()


def start_x():
    """Xvfb on the first free display from :90; exits the test when none starts."""
    for number in range(90, 140):
        display = ":%d" % number
        if os.path.exists("/tmp/.X11-unix/X%d" % number) or os.path.exists("/tmp/.X%d-lock" % number):
            continue
        server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if wait_for(lambda: os.path.exists("/tmp/.X11-unix/X%d" % number), 5):
            return server, display
        server.kill()
    sys.exit("FAIL: no X display could be started")


def stop(process, seconds=5):
    """Ends a process that the test started, first kindly."""
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
