#!/usr/bin/python3
"""The running program as Orca speaks it.

Orca speaks on a desktop of the test's own (testing/orca.py): Xvfb, openbox,
the ja_JP.UTF-8 locale, speech-dispatcher with espeak-ng into ALSA's null
device. The test walks the window by keyboard alone, as a blind parent does,
and waits on Orca's log for what it must say at each step: every value
whole, an empty box on its first visit, the presses, the explanations, a
message that stays, both menu keys, the day chooser, and the confirmations
of printing and of the calendar file. It prints what Orca said.

    dbus-run-session -- python3 orca_test.py PATH/TO/pelundra
"""
import os
import re
import sys

from testing.orca import NotHeard, SpeakingDesktop

PROGRAM = sys.argv[1]
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)


class Walk:
    def __init__(self, desktop):
        self.desktop = desktop

    def step(self, keys, *heard, typed=None, unheard=(), seconds=60):
        """Gives the keys (or types `typed`), then waits for each of `heard` in
        turn: a text an utterance holds, or a predicate. `unheard` are texts,
        or patterns, that nothing said in the step may hold. The time-out is
        long: when Orca is slow to answer, Qt holds the window's keys until
        D-Bus gives up waiting (25 s)."""
        since = self.desktop.mark()
        self.desktop._next = since
        if typed is not None:
            self.desktop.type(typed)
        if keys:
            self.desktop.keys(*keys.split())
        for expected in heard:
            predicate = expected if callable(expected) else (lambda line, text=expected: text in line)
            try:
                self.desktop.hear(predicate, seconds=seconds, what=repr(expected))
            except NotHeard as e:
                check(False, "%s: %s" % (keys or typed, e))
                return []
        said = self.desktop.said_since(since)
        for wrong in unheard:
            bad = [line for line in said
                   if (wrong.search(line) if hasattr(wrong, "search") else wrong in line)]
            check(not bad, "%s: said %r" % (keys or typed, bad))
        return said


FOCUS = re.compile(r" (テキスト|プッシュボタン)\.$")


def focus(walk, name, backwards=False, most=45):
    """Tabs (or Shift+Tabs) to the control whose spoken name starts with
    `name`, waiting for each control to be heard."""
    key = "shift+Tab" if backwards else "Tab"
    for _ in range(most):
        said = walk.step(key, lambda line: FOCUS.search(line) is not None)
        if not said:
            return False
        # Where the focus is now: the last control heard.
        landed = [line for line in said if FOCUS.search(line)]
        if landed and landed[-1].startswith(name):
            return True
    check(False, "%s never reached by %s" % (name, key))
    return False


def whole(value):
    """An utterance that holds the value followed by no more of it: the whole
    value, not a value cut short (2026/3/1 for 2026/3/15)."""
    pattern = re.compile(re.escape(value) + r"(?![0-9０-９/])")
    return lambda line: pattern.search(line) is not None


def key_echo(key):
    """Orca's echo of a typed key: it has taken the key before the window has."""
    return lambda line: line.strip() == key


BARE_NUMBER = re.compile(r"^\s*\d{1,2}\.?\s*$")


def main():
    work = os.path.dirname(os.path.abspath(__file__))
    with SpeakingDesktop() as desktop:
        desktop.start_program([PROGRAM])
        walk = Walk(desktop)
        # The window, with how to reach its menu and shortcuts, and the birthday box.
        walk.step(None, "Pelundra", "Shift+F10", "Birthday（生年月日）", seconds=60)

        # The first Tab pass: every box is heard on its first visit, by a name
        # that holds its caption.
        walk.step("shift+Tab", "Baby Name（赤ちゃんの名前）")
        walk.step("Tab", "Birthday（生年月日）")
        walk.step("Tab", "Sex（性別、男性は１、女性は２）")
        walk.step("Tab", "お宮参りの生後日数")
        walk.step("Tab", "お食初めの生後日数")
        walk.step("Tab", "お七夜/命名", "生まれてから7日目")
        walk.step("Tab", "お七夜の日付")
        walk.step("Tab", "出生届提出期限")
        walk.step("Tab", "出生届提出期限の日付")

        # Values typed are read whole when the box is visited again.
        focus(walk, "Birthday（生年月日）", backwards=True)
        walk.step(None, key_echo("1"), key_echo("5"), typed="2026/3/15")
        focus(walk, "Sex")
        walk.step(None, key_echo("2"), typed="2")
        focus(walk, "お宮参りの生後日数")
        walk.step(None, key_echo("3"), key_echo("0"), typed="30")
        walk.step("shift+Tab shift+Tab", whole("2026/3/15"))
        walk.step("Tab", "Sex", whole("2"))
        walk.step("Tab", whole("30"))

        # Presses by Space and Enter, heard with what matters; the explanation
        # stays on the button, followed by the result.
        focus(walk, "お七夜/命名")
        walk.step("space", "平成38年(2026年）03月22日(日曜日)")
        walk.step("Tab", whole("平成38年(2026年）03月22日(日曜日)"), "令和8年3月22日(日)・大安")
        walk.step("shift+Tab", "お七夜/命名", "生まれてから7日目に赤ちゃんの命名式とお披露目を行う。　平成38年(2026年）03月22日(日曜日)")
        focus(walk, "出生届提出期限")
        walk.step("Return", "届出の期限（戸籍法）：令和8年3月30日(月)（28日は土曜日のため）")
        walk.step("Tab", "出生届提出期限の日付", whole("平成38年(2026年）03月29日(日曜日)"))
        focus(walk, "お宮参り プッシュボタン")
        walk.step("space", "平成38年(2026年）04月14日(火曜日)", unheard=["生後日数が空"])
        focus(walk, "お食初め プッシュボタン")
        walk.step("space", "生後日数が空なので生年月日の日です")
        focus(walk, "七五三 プッシュボタン")
        walk.step("space", "（３歳の年）", "（７歳の年）")
        walk.step("Tab", "七五三の日付（女の子は３歳、男の子は５歳）")

        # Alt+Down on a box without a date says why nothing opens.
        focus(walk, "初誕生日の日付", backwards=True)
        walk.step("alt+Down", "日付がないので日を選べません")

        # The day chooser: named, one day at a time with its note; no table
        # size, no row of bare numbers.
        focus(walk, "お七夜の日付", backwards=True)
        walk.step("alt+Down", "お七夜の日を選ぶ", "日付　令和8年3月22日(日)・大安", unheard=["table with", BARE_NUMBER])
        walk.step("Right", "令和8年3月23日(月)", unheard=["table with", BARE_NUMBER])
        walk.step("Down", "令和8年3月30日(月)", unheard=[BARE_NUMBER])
        walk.step("Return", whole("平成38年(2026年）03月30日(月曜日)"))
        # The button's description follows the box.
        walk.step("shift+Tab", "お七夜/命名", "生まれてから7日目に赤ちゃんの命名式とお披露目を行う。　平成38年(2026年）03月30日(月曜日)")
        walk.step("Tab", "お七夜の日付")
        walk.step("alt+Down", "お七夜の日を選ぶ")
        walk.step("Escape", whole("平成38年(2026年）03月30日(月曜日)"))

        # The background menu by Shift+F10 and by the Menu key, every time.
        walk.step("shift+Tab", "お七夜/命名")
        for keys in ("shift+F10", "Menu", "shift+F10"):
            walk.step(keys, "印刷…")
            walk.step("Down", "カレンダーに書き出す…")
            walk.step("Escape", "お七夜/命名")

        # An error, then End: the value is read whole, and the message stays
        # on the box for a parent who comes back to it.
        focus(walk, "Birthday（生年月日）", backwards=True)
        walk.step("ctrl+a")
        walk.step(None, key_echo("3"), key_echo("0"), typed="2026/2/30")
        walk.step("ctrl+Return", "2026年2月30日はありません。", whole("2026/2/30"))
        walk.step("End", "unselected")
        walk.step("shift+Tab", "Baby Name")
        walk.step("Tab", "Birthday（生年月日）", "2026年2月30日はありません。")
        walk.step("ctrl+a")
        walk.step(None, key_echo("1"), key_echo("5"), typed="2026/3/15")

        # Printing and the calendar file by their shortcuts, confirmed.
        walk.step("ctrl+p", "印刷")
        walk.step("Return", "PDFに保存しました：赤ちゃんの行事予定.pdf", seconds=40)
        check(os.path.exists(os.path.join(desktop.home, "赤ちゃんの行事予定.pdf")), "the PDF was written")
        walk.step("ctrl+s", "カレンダーに書き出す")
        walk.step("Return", "カレンダーに書き出しました：赤ちゃんの行事予定.ics", seconds=40)
        check(os.path.exists(os.path.join(desktop.home, "赤ちゃんの行事予定.ics")), "the calendar file was written")

        print("What Orca said:")
        for line in desktop.spoken:
            print("  " + line)

    passed = 0 if failures else 1
    print("%d passed, %d failed" % (passed, 1 - passed))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
