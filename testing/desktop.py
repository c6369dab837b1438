"""A desktop for the window's end-to-end tests: an X server of their own
(Xvfb), a keyboard on it, and helpers to wait on a condition with a time-out.

    server, display = start_x()
    keyboard = Keyboard(display)
    keyboard.send(keyboard.keycode("Tab"), down=True)
    wait_for(lambda: os.path.exists(path), seconds=5)
"""
import ctypes
import ctypes.util
import os
import subprocess
import sys
import time


def wait_for(predicate, seconds=10.0, interval=0.05):
    """The predicate's first true value within the time, else its last value."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        time.sleep(interval)
    return predicate()


def start_x(size="1280x800"):
    """Xvfb on the first free display from :90; exits the test when none starts."""
    for number in range(90, 140):
        display = ":%d" % number
        if os.path.exists("/tmp/.X11-unix/X%d" % number) or os.path.exists("/tmp/.X%d-lock" % number):
            continue
        server = subprocess.Popen(["Xvfb", display, "-screen", "0", size + "x24", "-nolisten", "tcp"],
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


def _library(name, soname):
    try:
        return ctypes.CDLL(ctypes.util.find_library(name) or soname)
    except OSError:
        sys.exit("FAIL: %s is not installed (xdotool brings it)" % soname)


class Keyboard:
    """The X server's keyboard, through XTEST: a key goes to the window that
    has the X focus, exactly as from a real keyboard, one press or release
    at a time. Auto-repeat is off: a key held down while the test waits is
    not typed again."""

    def __init__(self, display):
        self._x11 = _library("X11", "libX11.so.6")
        self._xtst = _library("Xtst", "libXtst.so.6")
        self._x11.XOpenDisplay.restype = ctypes.c_void_p
        self._x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self._x11.XStringToKeysym.restype = ctypes.c_ulong
        self._x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self._x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self._x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self._x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self._x11.XAutoRepeatOff.argtypes = [ctypes.c_void_p]
        self._x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self._xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self._xtst.XTestQueryExtension.argtypes = [ctypes.c_void_p] + [ctypes.POINTER(ctypes.c_int)] * 4
        self._display = self._x11.XOpenDisplay(display.encode())
        if not self._display:
            sys.exit("FAIL: the X display %s could not be opened" % display)
        numbers = [ctypes.c_int() for _ in range(4)]
        if not self._xtst.XTestQueryExtension(self._display, *[ctypes.byref(n) for n in numbers]):
            sys.exit("FAIL: the X server has no XTEST extension")
        self._x11.XAutoRepeatOff(self._display)
        self._x11.XSync(self._display, 0)

    def keycode(self, keysym):
        """The key that gives `keysym` (an X keysym name: "Tab", "slash", "2")."""
        symbol = self._x11.XStringToKeysym(keysym.encode())
        code = self._x11.XKeysymToKeycode(self._display, symbol) if symbol else 0
        if not code:
            raise ValueError("no key gives %r on this X server" % keysym)
        return code

    def send(self, keycode, down):
        self._xtst.XTestFakeKeyEvent(self._display, keycode, 1 if down else 0, 0)
        self._x11.XSync(self._display, 0)

    def close(self):
        if self._display:
            self._x11.XCloseDisplay(self._display)
            self._display = None
