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
import select
import subprocess
import sys
import tempfile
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


def start_x(size="1280x800", options=()):
    """Xvfb on a display of its own: the server takes the first free display
    and writes its number to a pipe once it accepts connections, so the test
    can never talk to another X server. One that does not start, or says no
    display within 30 s, exits the test with the server's own words."""
    read_end, write_end = os.pipe()
    log = tempfile.TemporaryFile()
    command = ["Xvfb", "-displayfd", str(write_end), "-screen", "0", size + "x24", "-nolisten", "tcp",
               *options]
    try:
        server = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                  pass_fds=(write_end,))
    except OSError as error:
        os.close(read_end)
        sys.exit("FAIL: Xvfb could not be started: %s" % error)
    finally:
        os.close(write_end)
    said = b""
    end = time.monotonic() + 30
    with os.fdopen(read_end, "rb", buffering=0) as pipe:
        # The number ends with a line end; the pipe ends early when the server does.
        while not said.endswith(b"\n"):
            left = end - time.monotonic()
            if left <= 0 or not select.select([pipe], [], [], left)[0]:
                break
            chunk = pipe.read(64)
            if not chunk:
                break
            said += chunk
    number = said.strip()
    if number.isdigit() and server.poll() is None:
        return server, ":" + number.decode()
    stop(server)
    log.seek(0)
    words = "\n".join(log.read().decode(errors="replace").strip().splitlines()[-20:])
    sys.exit("FAIL: Xvfb did not start an X server (%s)%s" % (
        " ".join(command), ":\n" + words if words else ": no display within 30 s"))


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
