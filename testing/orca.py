"""Orca, Debian's screen reader, speaking on a desktop of the test's own, and
what it says as read from its debug log.

The desktop: Xvfb, openbox as the window manager, the ja_JP.UTF-8 locale,
and speech-dispatcher with espeak-ng playing into ALSA's null device. Orca
writes each utterance to its debug log as a line "SPEECH OUTPUT: '…'"; the
log is opened line-buffered, so that the test reads it while Orca runs.

    with SpeakingDesktop() as desktop:
        desktop.start_program([PROGRAM], "Pelundra")
        desktop.press("Tab")
        desktop.hear(lambda line: "生年月日" in line)

Keys go one at a time: each press only once Orca has handled the one
before. Qt's AT-SPI bridge holds every key until Orca has seen it (or until
its own 100 ms wait for Orca's answer runs out: the "keyEventError NoReply"
warnings in the program's output), and a window shortcut skips
that queue: a Return that fires Ctrl+Return can overtake the Ctrl press
still waiting for Orca, which then lands after the shortcut's work (and
takes away the message the shortcut showed). Keys sent faster than Orca
takes them also reach Orca out of order, and pile up its event queue until
it drops events, a message's appearing among them. So each press waits for
Orca's log to show the key handled, and each step starts with Orca's event
queue empty.

Anything that cannot start fails the test with the reason.
"""
import fcntl
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from testing.desktop import Keyboard, start_x, stop, wait_for

# "SPEECH OUTPUT: 'text'", then maybe a voice and the voice's settings.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?(?:\[?\{'established'.*)?$", re.DOTALL)
# What Orca reads by itself (a page read on load) is logged, piece by piece,
# by its say-all, not as speech output.
SAY_ALL = re.compile(r"^[\d:.]+ - WEB SAY ALL: \[.*?\] '(.*)' \(\d+-\d+, current: \d+\)$")
# The end of Orca's handling of a key, with the key's X keycode.
KEY_HANDLED = re.compile(r"^\^\^\^\^\^ PROCESS ATSPI_KEY_(PRESSED|RELEASED)_EVENT: '.*' \((\d+)\)")
# Orca's event queue, as its event manager logs it.
QUEUE = re.compile(r"^[\d:.]+ - EVENT MANAGER: (?:(Queueing) |(Dequeued) |(\d+) events pruned)")

# Orca as Debian installs it, with its debug log opened line by line: Orca
# opens the file itself, block-buffered, so the file is opened here first.
ORCA_LAUNCHER = """
import builtins, runpy, sys
log = sys.argv[sys.argv.index("--debug-file") + 1]
real_open = builtins.open
def line_buffered(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return real_open(file, mode, *args, **kwargs)
builtins.open = line_buffered
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""

SPEECHD_CONF = """LogLevel 3
LogDir "{log}"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "ja"
AudioOutputMethod "alsa"
AudioALSADevice "null"
"""

LOCALE = "ja_JP.UTF-8"

# Key names as in "ctrl+Return": the modifiers' keys, and the characters
# typed by their X keysym names.
MODIFIERS = {"ctrl": "Control_L", "shift": "Shift_L", "alt": "Alt_L"}
CHARACTERS = {"/": "slash", ".": "period", "-": "minus", " ": "space"}

# Settings of the user's session that would change what the program does
# with keys or how it looks on this desktop.
UNSET = ("QT_QPA_PLATFORMTHEME", "QT_IM_MODULE", "XMODIFIERS", "GTK_IM_MODULE", "XDG_CURRENT_DESKTOP",
         "DESKTOP_SESSION", "SESSION_MANAGER", "WAYLAND_DISPLAY")


class NotHeard(Exception):
    pass


def fail(reason):
    sys.exit("FAIL: " + reason)


def locale_dir(home):
    """Where glibc finds ja_JP.UTF-8: the system's, or one compiled here."""
    listed = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    if any(name.lower().replace("-", "") == "ja_jp.utf8" for name in listed):
        return None
    path = os.path.join(home, "locale")
    os.makedirs(path, exist_ok=True)
    made = subprocess.run(["localedef", "-i", "ja_JP", "-f", "UTF-8", os.path.join(path, LOCALE)],
                          capture_output=True, text=True)
    if made.returncode not in (0, 1) or not os.path.isdir(os.path.join(path, LOCALE)):
        fail("the %s locale could not be made: %s" % (LOCALE, made.stderr.strip()))
    return path


class SpeakingDesktop:
    def __init__(self, screen="1280x800", orca_settings=None):
        self.screen = screen
        # Orca's settings that differ from its own defaults ("sayAllOnLoad").
        self.orca_settings = orca_settings or {}
        self.home = tempfile.mkdtemp(prefix="pelundra-orca-")
        self.log = os.path.join(self.home, "orca-debug.log")
        self.processes = []
        self.keyboard = None
        self.program = None
        # What the log has said so far.
        self.position = 0  # how far the log has been read
        self.partial = ""
        self.spoken = []  # every utterance so far
        self.open_utterance = None  # the start of an utterance not yet ended
        self.keys_handled = []  # ("PRESSED" or "RELEASED", keycode), as Orca finished each
        self.queued = 0  # events waiting in Orca's queue
        self.busy = False  # Orca is handling an event
        self._next = 0  # where the next hear starts

    # The desktop.

    def __enter__(self):
        # Ended from outside (a time-out), the desktop still goes.
        signal.signal(signal.SIGTERM, lambda *_: sys.exit("FAIL: ended from outside"))
        self._take_orca()
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def _take_orca(self):
        """One Orca runs per user: one started with --replace ends any other.
        Walks of this user (the window's, the page's) take turns."""
        self.lock = open(os.path.join(tempfile.gettempdir(), "pelundra-orca-%d.lock" % os.getuid()), "w")
        try:
            fcntl.flock(self.lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
        except BlockingIOError:
            print("Waiting for another walk's Orca to end…", flush=True)
            fcntl.flock(self.lock, fcntl.LOCK_EX)

    def _start(self):
        for tool in ("orca", "openbox", "speech-dispatcher", "Xvfb", "xdotool", "xprop"):
            if shutil.which(tool) is None:
                fail("%s is not installed (scripts/deps.sh installs it)" % tool)
        server, display = start_x(self.screen)
        self.processes.append(server)
        self.keyboard = Keyboard(display)
        runtime = os.path.join(self.home, "runtime")
        os.makedirs(runtime, mode=0o700)
        config = os.path.join(self.home, "config")
        os.makedirs(os.path.join(config, "speech-dispatcher"))
        speechd_log = os.path.join(self.home, "speechd-log")
        os.makedirs(speechd_log)
        with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as conf:
            conf.write(SPEECHD_CONF.format(log=speechd_log))
        env = {name: value for name, value in os.environ.items() if name not in UNSET}
        self.env = dict(env, DISPLAY=display, HOME=self.home, XDG_CONFIG_HOME=config,
                        XDG_DATA_HOME=os.path.join(self.home, "data"),
                        XDG_CACHE_HOME=os.path.join(self.home, "cache"), XDG_RUNTIME_DIR=runtime,
                        LANG=LOCALE, LANGUAGE="ja", LC_ALL=LOCALE, NO_AT_BRIDGE="0",
                        GTK_A11Y="atspi", QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                        # When the program warns (a key Orca was slow to take), the time says
                        # where in Orca's log to look.
                        QT_MESSAGE_PATTERN="%{time h:mm:ss.zzz} %{message}")
        locales = locale_dir(self.home)
        if locales:
            self.env["LOCPATH"] = locales
        wm = self._spawn(["openbox", "--sm-disable"], "openbox")
        if not wait_for(lambda: wm.poll() is None and self._wm_running(), 15):
            fail("openbox did not start managing the display")
        prefs = os.path.join(self.home, "orca-prefs")
        os.makedirs(prefs)
        if self.orca_settings:
            with open(os.path.join(prefs, "user-settings.conf"), "w") as conf:
                json.dump({"general": dict(self.orca_settings, firstStart=False),
                           "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {},
                                                    "keybindings": {}}},
                           "pronunciations": {}, "keybindings": {}}, conf)
        self.orca = self._spawn(["/usr/bin/python3", "-c", ORCA_LAUNCHER, "--replace", "--user-prefs", prefs,
                                 "--debug-file", self.log], "orca")
        # Orca says it is on once it listens to the desktop.
        try:
            self.hear(lambda line: True, seconds=60, what="Orca's first words")
        except NotHeard:
            fail("Orca did not start speaking:\n" + self._tail())

    def _wm_running(self):
        out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                             capture_output=True, text=True).stdout
        return "window id" in out

    def _spawn(self, command, name):
        out = open(os.path.join(self.home, name + ".out"), "w")
        process = subprocess.Popen(command, env=self.env, cwd=self.home, stdin=subprocess.DEVNULL,
                                   stdout=out, stderr=subprocess.STDOUT)
        self.processes.append(process)
        return process

    def _tail(self, lines=60):
        text = ""
        for name in ("orca.out", "program.out"):
            path = os.path.join(self.home, name)
            if os.path.exists(path):
                text += "--- %s\n%s\n" % (name, "\n".join(open(path, errors="replace").read().splitlines()[-lines:]))
        if os.path.exists(self.log):
            text += "--- Orca's log\n" + "\n".join(open(self.log, errors="replace").read().splitlines()[-lines:])
        return text

    def close(self):
        if self.keyboard is not None:
            self.keyboard.close()
            self.keyboard = None
        for process in reversed(self.processes):
            stop(process)
        self.processes = []
        # Orca started speech-dispatcher itself; it says where its pid is.
        pids = os.path.join(self.home, "runtime", "speech-dispatcher", "pid")
        for name in os.listdir(pids) if os.path.isdir(pids) else []:
            try:
                os.kill(int(open(os.path.join(pids, name)).read().split()[0]), signal.SIGTERM)
            except (OSError, ValueError, IndexError):
                pass
        if getattr(self, "lock", None) is not None:
            self.lock.close()
            self.lock = None
        if os.environ.get("PELUNDRA_KEEP_ORCA_LOG"):
            print("Orca's files are in", self.home)
        else:
            shutil.rmtree(self.home, ignore_errors=True)

    # The program.

    def start_program(self, command, title):
        """Starts the program and waits for its window, titled `title`, to have
        the keyboard."""
        self.program = self._spawn(command, "program")
        wait_for(lambda: self.active_window() == title or self.program.poll() is not None, 60)
        if self.program.poll() is not None:
            fail("the program ended (%s) before its window showed:\n%s" % (
                self.program.returncode, self.program_output()[-4000:]))
        if self.active_window() != title:
            # openbox gives a new window the focus; if not, it is asked to.
            subprocess.run(["xdotool", "search", "--name", "^%s$" % re.escape(title), "windowactivate", "--sync"],
                           env=self.env, capture_output=True, timeout=30)
            if not wait_for(lambda: self.active_window() == title, 10):
                fail("the window %s never had the keyboard (the active window is %r)" % (title, self.active_window()))

    def active_window(self):
        out = subprocess.run(["xdotool", "getactivewindow", "getwindowname"], env=self.env,
                             capture_output=True, text=True, timeout=10)
        return out.stdout.strip() if out.returncode == 0 else None

    def _focus_pid(self):
        """The process whose window has the X keyboard focus."""
        out = subprocess.run(["xdotool", "getwindowfocus", "getwindowpid"], env=self.env,
                             capture_output=True, text=True, timeout=10)
        return int(out.stdout) if out.returncode == 0 and out.stdout.strip().isdigit() else None

    def program_output(self):
        return open(os.path.join(self.home, "program.out"), errors="replace").read()

    def sanitizer_reports(self):
        """What AddressSanitizer or UndefinedBehaviorSanitizer said of the program."""
        return [line for line in self.program_output().splitlines()
                if "ERROR: AddressSanitizer" in line or "ERROR: LeakSanitizer" in line or "runtime error:" in line]

    def _check_program(self, waiting_for):
        if self.program is not None and self.program.poll() is not None:
            raise NotHeard("the program ended (%s) while waiting for %s:\n%s" % (
                self.program.returncode, waiting_for, self.program_output()[-4000:]))

    # Keys.

    def press(self, combo, reaches_orca=True, seconds=30):
        """Presses a key with its modifiers ("ctrl+Return"), each once Orca
        has handled the one before, then lets them go. A window shortcut's key
        press stops in Qt's shortcut map and never reaches Orca:
        `reaches_orca=False` waits on its release instead."""
        *modifiers, name = combo.split("+")
        held = [self._keycode(MODIFIERS.get(m, m)) for m in modifiers]
        key = self._keycode(name)
        # Between a dialog's closing and the window manager's giving the
        # window back the keyboard, a key would go nowhere.
        if not wait_for(lambda: self._focus_pid() == self.program.pid, seconds):
            raise NotHeard("%s: the program's windows never had the keyboard (the active window is %r)" % (
                combo, self.active_window()))
        for code in held:
            self._key(code, True, combo, seconds)
        self._key(key, True, combo, seconds, heard=reaches_orca)
        # A release may never reach Orca: a key that opens a dialog is let go
        # in a window that the dialog blocks, and Qt drops the release there.
        # The next press waited on comes after it in Qt's queue.
        self._key(key, False, combo, seconds, heard=False)
        for code in reversed(held):
            self._key(code, False, combo, seconds, heard=False)

    def type(self, text):
        for character in text:
            self.press(CHARACTERS.get(character, character))

    def _keycode(self, name):
        try:
            return self.keyboard.keycode(name)
        except ValueError as e:
            fail(str(e))

    def _key(self, code, down, combo, seconds, heard=True):
        since = len(self.keys_handled)
        self.keyboard.send(code, down)
        if not heard:
            return
        event = ("PRESSED" if down else "RELEASED", code)
        end = time.monotonic() + seconds
        while True:
            self._read()
            if event in self.keys_handled[since:]:
                return
            self._check_program(combo)
            if time.monotonic() > end:
                raise NotHeard("Orca did not get %s's key %d %s within %ds (the active window is %r)" % (
                    combo, code, event[0].lower(), seconds, self.active_window()))
            time.sleep(0.01)

    # Speech.

    def _read(self):
        if not os.path.exists(self.log):
            return
        with open(self.log, "rb") as f:
            f.seek(self.position)
            data = f.read()
        self.position += len(data)
        text = self.partial + data.decode("utf-8", errors="replace")
        lines = text.split("\n")
        self.partial = lines.pop()
        for line in lines:
            # An utterance over several lines goes on, indented, on the next.
            if self.open_utterance is not None:
                line = self.open_utterance + "\n" + line.strip()
                self.open_utterance = None
            if "SPEECH OUTPUT: '" in line:
                match = SPEECH.search(line)
                if match:
                    self.spoken.append(match.group(1))
                else:
                    self.open_utterance = line
                continue
            match = SAY_ALL.match(line)
            if match:
                self.spoken.append(match.group(1))
                continue
            match = KEY_HANDLED.match(line)
            if match:
                self.keys_handled.append((match.group(1), int(match.group(2))))
                continue
            match = QUEUE.match(line)
            if match:
                self.queued += 1 if match.group(1) else -1 if match.group(2) else -int(match.group(3))
            elif line.startswith("vvvvv PROCESS OBJECT EVENT"):
                self.busy = True
            elif line.startswith("^^^^^ PROCESS OBJECT EVENT"):
                self.busy = False

    def settle(self, seconds=30):
        """Waits until Orca has handled every event the program sent it."""
        end = time.monotonic() + seconds
        while True:
            self._read()
            if self.queued <= 0 and not self.busy:
                return
            self._check_program("Orca to catch up")
            if time.monotonic() > end:
                raise NotHeard("Orca still had %d events to handle after %ds" % (self.queued, seconds))
            time.sleep(0.02)

    def mark(self):
        """Everything said until now is past: `hear` and `said_since` start here."""
        self._read()
        self._next = len(self.spoken)
        return self._next

    def rewind(self, since):
        """What was said from an earlier mark on counts for `hear` again."""
        self._read()
        self._next = since
        return since

    def hear(self, predicate, seconds=20, what=None, since=None, at_once=False):
        """Waits for an utterance that the predicate accepts; gives its index.
        Only what was said after `since` (a mark) counts; by default, from the
        last utterance heard on. `at_once`: the very next utterance must be it."""
        start = since if since is not None else self._next + 1 if at_once else self._next
        end = time.monotonic() + seconds
        while True:
            self._read()
            for index in range(start, len(self.spoken)):
                if predicate(self.spoken[index]):
                    # The next wait may find more in the same utterance.
                    self._next = index
                    return index
                if at_once:
                    raise NotHeard("%s was not said next: %r" % (what or predicate, self.spoken[index]))
            if time.monotonic() > end:
                raise NotHeard("not heard within %ds: %s\nheard: %r" % (seconds, what or predicate,
                                                                       self.spoken[start:]))
            self._check_program(what or predicate)
            time.sleep(0.02)

    def said_since(self, since):
        self._read()
        return self.spoken[since:]
