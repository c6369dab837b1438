"""A walk by keyboard, as Orca speaks it: steps of keys, each waiting for
what Orca must say (testing/orca.py reads it from Orca's log), and the
transcript of what it said, step by step.

    walk = Walk(desktop)
    walk.about("the birthday typed")
    walk.step("Tab", "生年月日 テキスト.", Next("2026/3/15 selected."))
    walk.step("Return", holding("14行"), unheard=[holding("ダイアログ")])
    walk.write(sys.stdout)
"""
import os
import re
import sys

from testing.orca import NotHeard


class StepFailed(Exception):
    pass


class Next:
    """The utterance said right after the one heard before it."""

    def __init__(self, expected):
        self.expected = expected

    def __repr__(self):
        return "next: %r" % (self.expected,)


def echo(key):
    """Orca's echo of a typed key."""
    return re.compile(r"^%s\s*$" % re.escape(key))


def matcher(expected):
    """A predicate for an utterance: equal to a text, found by a pattern, or
    the predicate itself."""
    if isinstance(expected, str):
        # Orca ends some utterances with a full stop of its own.
        return lambda line: line.removesuffix(".") == expected.removesuffix(".")
    if hasattr(expected, "search"):
        return lambda line: expected.search(line) is not None
    return expected


def holding(*texts):
    return lambda line: all(text in line for text in texts)


class Walk:
    def __init__(self, desktop):
        self.desktop = desktop
        self.failures = []
        self.transcript = []  # (stage, keys, what Orca said)
        self.stage = None
        self._open = None  # the last step, until what it made Orca say is in
        self.last_since = 0  # where what the last step made Orca say starts

    def about(self, stage):
        """Names the stage of the walk that the next steps make."""
        self.stage = stage

    def check(self, ok, what):
        if not ok:
            self.failures.append(what)
            print("FAIL:", what)

    def step(self, keys, *heard, typed=None, unheard=(), shortcut=False, seconds=30, since=None, soft=False):
        """Gives the keys (or types `typed`) and waits for each of `heard` in
        turn: an utterance equal to a text, or that a pattern or predicate
        accepts, or (Next) the one said right after. `unheard`: patterns that
        nothing said in the step may match. `shortcut`: the key is a window
        shortcut, which Qt takes before Orca hears it. `since`: a mark from
        before the step, when what it waits for may come before its keys.
        `soft`: what is not heard is a failure of the walk, which goes on
        (where the focus is does not hang on it). Gives what Orca said."""
        desktop = self.desktop
        label = keys or ("type %s" % typed if typed is not None else "no key")
        try:
            # Every step starts with Orca done with the one before.
            desktop.settle()
            self._close()
            since = desktop.mark() if since is None else desktop.rewind(since)
            self.last_since = since
            self._open = (self.stage, label, since)
            if typed is not None:
                desktop.type(typed)
            for combo in (keys or "").split():
                desktop.press(combo, reaches_orca=not shortcut)
            for expected in heard:
                at_once = isinstance(expected, Next)
                wanted = expected.expected if at_once else expected
                desktop.hear(matcher(wanted), seconds=seconds, what=repr(expected), at_once=at_once)
            if unheard:
                desktop.settle()
                said = desktop.said_since(since)
                for wrong in unheard:
                    bad = [line for line in said if matcher(wrong)(line)]
                    self.check(not bad, "%s: said %r" % (label, bad))
            return desktop.said_since(since)
        except NotHeard as e:
            if not soft:
                raise StepFailed("%s (%s): %s" % (label, self.stage, e))
            self.check(False, "%s (%s): %s" % (label, self.stage, e))
            return desktop.said_since(since)

    def _close(self):
        if self._open:
            stage, label, since = self._open
            self.transcript.append((stage, label, self.desktop.said_since(since)))
            self._open = None

    def finish(self):
        try:
            self.desktop.settle()
        except NotHeard:
            pass
        self._close()

    def tab_to(self, spoken, focus, backwards=False, most=45):
        """Tabs (or Shift+Tabs) until Orca names the control `spoken`
        ("Birthday（生年月日） テキスト."); `focus` is a pattern that a
        control's name, as Orca says it on arriving, matches. Gives what
        Orca said at the last key."""
        key = "shift+Tab" if backwards else "Tab"
        for _ in range(most):
            # Where the focus is now: the first control named after the key.
            said = self.step(key, focus)
            landed = next(line for line in said if focus.search(line))
            if matcher(spoken)(landed):
                return said
        raise StepFailed("%s never reached by %s" % (spoken, key))

    def write(self, out):
        stage = None
        for step_stage, label, said in self.transcript:
            if step_stage != stage:
                stage = step_stage
                out.write("\n== %s\n" % stage)
            out.write("[%s]\n" % label)
            for line in said:
                out.write("    %s\n" % line.replace("\n", "\n    "))


def report(walk):
    """Prints what Orca said, step by step (and writes it to the file named
    by PELUNDRA_ORCA_TRANSCRIPT), then the outcome; gives the exit status."""
    print("What Orca said, step by step:")
    walk.write(sys.stdout)
    if os.environ.get("PELUNDRA_ORCA_TRANSCRIPT"):
        with open(os.environ["PELUNDRA_ORCA_TRANSCRIPT"], "w", encoding="utf-8") as out:
            walk.write(out)
    failures = walk.failures
    print("%d passed, %d failed" % (0 if failures else 1, 1 if failures else 0))
    return 1 if failures else 0
