"""Orca, Debian's screen reader, speaking on a desktop of the test's own, and
what it says as read from its debug log.

The desktop: Xvfb, openbox as the window manager, the ja_JP.UTF-8 locale,
and speech-dispatcher with espeak-ng playing into ALSA's null device. Orca
writes each utterance to its debug log as a line "SPEECH OUTPUT: '…'"; the
log is opened line-buffered, so that the test reads it while Orca runs.

    with SpeakingDesktop() as desktop:
        desktop.start_program([PROGRAM])
        desktop.keys("Tab")
        desktop.hear(lambda line: "生年月日" in line)

Anything that cannot start fails the test with the reason.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from testing.desktop import start_x, stop, wait_for

# "SPEECH OUTPUT: 'text'", then maybe a voice and the voice's settings.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?(?:\[?\{'established'.*)?$", re.DOTALL)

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
    def __init__(self):
        self.home = tempfile.mkdtemp(prefix="pelundra-orca-")
        self.log = os.path.join(self.home, "orca-debug.log")
        self.processes = []
        self.position = 0  # how far the log has been read
        self.partial = ""
        self.spoken = []  # every utterance so far
        self.open_utterance = None  # the start of an utterance not yet ended
        self.program = None

    # The desktop.

    def __enter__(self):
        # Ended from outside (a time-out), the desktop still goes.
        signal.signal(signal.SIGTERM, lambda *_: sys.exit("FAIL: ended from outside"))
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def _start(self):
        for tool in ("orca", "openbox", "speech-dispatcher", "Xvfb", "xdotool", "xprop"):
            if shutil.which(tool) is None:
                fail("%s is not installed (scripts/deps.sh installs it)" % tool)
        server, display = start_x()
        self.processes.append(server)
        runtime = os.path.join(self.home, "runtime")
        os.makedirs(runtime, mode=0o700)
        config = os.path.join(self.home, "config")
        os.makedirs(os.path.join(config, "speech-dispatcher"))
        speechd_log = os.path.join(self.home, "speechd-log")
        os.makedirs(speechd_log)
        with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as conf:
            conf.write(SPEECHD_CONF.format(log=speechd_log))
        self.env = dict(os.environ, DISPLAY=display, HOME=self.home, XDG_CONFIG_HOME=config,
                        XDG_DATA_HOME=os.path.join(self.home, "data"),
                        XDG_CACHE_HOME=os.path.join(self.home, "cache"), XDG_RUNTIME_DIR=runtime,
                        LANG=LOCALE, LANGUAGE="ja", LC_ALL=LOCALE, NO_AT_BRIDGE="0",
                        GTK_A11Y="atspi", QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        locales = locale_dir(self.home)
        if locales:
            self.env["LOCPATH"] = locales
        wm = self._spawn(["openbox", "--sm-disable"], "openbox")
        if not wait_for(lambda: wm.poll() is None and self._wm_running(), 15):
            fail("openbox did not start managing the display")
        prefs = os.path.join(self.home, "orca-prefs")
        os.makedirs(prefs)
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
        if os.environ.get("PELUNDRA_KEEP_ORCA_LOG"):
            print("Orca's files are in", self.home)
        else:
            shutil.rmtree(self.home, ignore_errors=True)

    # The program.

    def start_program(self, command):
        self.program = self._spawn(command, "program")

    def program_output(self):
        return open(os.path.join(self.home, "program.out"), errors="replace").read()

    # Keys and speech.

    def keys(self, *keys):
        """Keys as the keyboard gives them, to the window that has the focus."""
        subprocess.run(["xdotool", "key", "--delay", "60"] + list(keys), env=self.env, check=True, timeout=30)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "60", text], env=self.env, check=True, timeout=60)

    def _read(self):
        if not os.path.exists(self.log):
            return []
        with open(self.log, "rb") as f:
            f.seek(self.position)
            data = f.read()
        self.position += len(data)
        text = self.partial + data.decode("utf-8", errors="replace")
        lines = text.split("\n")
        self.partial = lines.pop()
        heard = []
        for line in lines:
            # An utterance over several lines goes on, indented, on the next.
            if self.open_utterance is not None:
                line = self.open_utterance + "\n" + line.strip()
                self.open_utterance = None
            match = SPEECH.search(line)
            if match:
                heard.append(match.group(1))
            elif "SPEECH OUTPUT: '" in line:
                self.open_utterance = line
        self.spoken.extend(heard)
        return heard

    def mark(self):
        """Everything said until now is past: `since` starts here."""
        self._read()
        return len(self.spoken)

    def hear(self, predicate, seconds=20, what=None, since=None):
        """Waits for an utterance that the predicate accepts; gives it. Only what
        was said after `since` (a mark) counts; by default, after the last hear."""
        start = self._next if since is None else since
        end = time.monotonic() + seconds
        while True:
            self._read()
            for index in range(start, len(self.spoken)):
                if predicate(self.spoken[index]):
                    # The next wait may find more in the same utterance.
                    self._next = index
                    return self.spoken[index]
            if time.monotonic() > end:
                raise NotHeard("not heard within %ds: %s\nheard: %r" % (seconds, what or predicate,
                                                                       self.spoken[start:]))
            if self.program is not None and self.program.poll() is not None:
                raise NotHeard("the program ended (%s) while waiting for %s:\n%s" % (
                    self.program.returncode, what or predicate, self.program_output()[-4000:]))
            time.sleep(0.05)

    _next = 0

    def said_since(self, since):
        self._read()
        return self.spoken[since:]
