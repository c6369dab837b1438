#!/usr/bin/python3
"""The phone page as Orca speaks it in Chromium.

Orca speaks on a desktop of the test's own (testing/orca.py); Chromium shows
the built site, served from this machine, with its accessibility on
(--force-renderer-accessibility) and its own words in Japanese. The walk
goes by keyboard alone, as a blind parent does, and waits on Orca's log for
what it must say at each step:

  the first visit: the focus stays where the family puts it, and no box
    says a fault before anything is typed;
  a birthday that names no day, then one that does: nothing heard while
    typing but the keys, the message once the box is left;
  the rows by Tab: each 「日を選ぶ」 named with its row and day, then its
    explanation whole;
  the calendar file saved, said once; the month view named at every
    opening, the day with its 六曜 said once on opening and on every move,
    across months too; Tab stays in it; a day chosen is said once; nothing
    said before is said again when the view closes;
  a second child's plan made, then the plans switched by the arrow keys:
    each said once by whose it is.

Orca runs with its settings as installed, as a parent's does: it reads the
page when it has loaded, and web pages in browse mode. The walk, as a
parent, listens to that reading before its first key (a key that stops it
has Orca put its caret back where it stopped, which moves Chromium's focus
away from the box the key went to: Orca's own doing, in any page).

It prints what Orca said, step by step; with PELUNDRA_ORCA_TRANSCRIPT set,
it writes that to the file named there too.

    dbus-run-session -- python3 web/orca_test.py SITE_FOLDER
"""
import datetime
import os
import re
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from testing.desktop import wait_for  # noqa: E402
from testing.orca import SpeakingDesktop  # noqa: E402
from testing.walk import Next, StepFailed, Walk, echo, holding, report  # noqa: E402

SITE = os.path.abspath(sys.argv[1])
SERVE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "serve.mjs")
TITLE = "Pelundra：赤ちゃんの行事の日 - Chromium"
CHROMIUM = ["/usr/bin/chromium", "--no-sandbox", "--test-type", "--no-first-run", "--no-default-browser-check",
            "--force-renderer-accessibility", "--disable-gpu", "--disable-background-networking",
            "--disable-component-update", "--disable-sync", "--disable-quic", "--password-store=basic",
            "--disable-features=Translate,MediaRouter,OptimizationHints", "--lang=ja",
            "--window-position=0,0", "--window-size=1200,850"]

# Orca's words for an entry and a button; a control as Orca names it on arriving.
ENTRY, BUTTON = "エントリ", "プッシュボタン"
# The first years' steps' ticks lie between the rows and the ways to take the plan along.
FOCUS = re.compile(r" (%s|%s|ラジオボタン|チェックボックス)(\.| .*selected\.| (not )?checked\.)?$" % (ENTRY, BUTTON))
# Any control arrived at, a plan's list too.
CONTROL = re.compile(r" (%s|%s|ラジオボタン|チェックボックス|トグルボタン|コンボボックス)" % (ENTRY, BUTTON))
ROKUYO = "(先勝|友引|先負|仏滅|大安|赤口)"
EXPLANATION = "しきたりでは、男の子は生後３１日目、女の子は３２日目に神社にお参り（地域により異なる）。"

# A birthday still to come, whatever the machine's date: the 1st of January
# of next year. On the custom's 31日目, お宮参り is on 31 January; the
# month view's arrows then cross into February.
YEAR = datetime.date.today().year + 1
REIWA = YEAR - 2018
BIRTHDAY = "%d/1/1" % YEAR
SECOND_BIRTHDAY = "%d/5/5" % YEAR


def day(month, number):
    """A day as the month view says it: 「令和10年2月7日(月)・先勝（午前がよい）…」."""
    return re.compile(r"令和%d年%d月%d日\(.\)・%s" % (REIWA, month, number, ROKUYO))


def headline(month, number):
    return r"令和%d年\(%d年\)%d月%d日\(.\)" % (REIWA, YEAR, month, number)


def choose_button(month, number):
    """The お宮参り row's 「日を選ぶ」, named with its row and day."""
    return re.compile(r"^お宮参り %s・%s\S* の日を選ぶ %s\.?$" % (headline(month, number), ROKUYO, BUTTON))


# The お宮参り row's 「日を選ぶ」, whatever it is named with.
OMIYA = re.compile(r"^お宮参り.*日を選ぶ %s" % BUTTON)

# Said of the page's plan and of the calendar file.
PLAN_MADE = holding("行の日付を出しました")
SAVED = holding("を保存しました")
CHOSEN = re.compile(r"^%sにしました" % headline(2, 8))
MONTH_ONLY = re.compile(r"^\d{4}年（令和\d+年）\d+月\.?$")
FAULT = re.compile(r"読み取れません|ありません|入れて下さい|invalid", re.IGNORECASE)


def said_once(walk, said, pattern, what):
    count = sum(1 for line in said if pattern.search(line))
    walk.check(count == 1, "%s: said %d times: %r" % (what, count, said))


def walk_through(walk, desktop):
    """Steps whose expectation the focus does not hang on are soft: what is
    not heard there is a failure, and the walk goes on to the next."""
    walk.about("the first visit: each box named as the family Tabs to it, the focus kept there, no fault "
               "said before anything is typed, no example heard as a value (9)(10)(11)")
    walk.step("Tab", holding("赤ちゃんの名前", ENTRY), unheard=[FAULT])
    said = walk.step("Tab", holding("生年月日", ENTRY), unheard=[FAULT])
    walk.check("生年月日 %s." % ENTRY in said, "the birthday box heard with a value before anything is "
               "typed: %r" % said)

    walk.about("a birthday that names no day: only the keys while typing, its message once the box is "
               "left (10)")
    walk.step(None, echo("0"), typed="2026/2/30", unheard=[holding("メニュー"), FAULT])
    said = walk.step("Tab", holding("性別"), holding("2026年2月30日はありません"), soft=True)
    said_once(walk, said, re.compile("2026年2月30日はありません"), "the fault")
    walk.step("shift+Tab", holding("生年月日", ENTRY, "2026/2/30 selected"))

    walk.about("a birthday typed: only the keys while typing, the plan's message once the box is left (10)")
    walk.step(None, echo("1"), typed=BIRTHDAY, unheard=[holding("メニュー"), FAULT, PLAN_MADE])
    said = walk.step("Tab", holding("性別"), PLAN_MADE, unheard=[FAULT], soft=True)
    said_once(walk, said, re.compile("行の日付を出しました"), "the plan's message")

    walk.about("the rows by Tab: the お宮参り button named with its row and day, its explanation whole (8)")
    walk.tab_to(OMIYA, FOCUS)
    walk.step(None, choose_button(1, 31), Next(EXPLANATION), since=walk.last_since, soft=True)

    walk.about("the calendar file saved and said; the month view opened on the day, said once with its "
               "note, and closed: nothing said before is said again (7)(11)")
    walk.tab_to(holding("カレンダーファイル（.ics）を保存"), FOCUS, most=90)
    walk.step("Return", SAVED, soft=True)
    walk.tab_to(OMIYA, FOCUS, backwards=True, most=90)
    said = walk.step("Return", holding("お宮参りの日を選ぶ", "ダイアログ"), day(1, 31), unheard=[SAVED, PLAN_MADE],
                     soft=True)
    said_once(walk, said, day(1, 31), "the day on opening")
    walk.step("Escape", choose_button(1, 31), unheard=[SAVED, PLAN_MADE], soft=True)

    walk.about("opened again: named again; each arrow says the new day once, across months too (6)(11)")
    walk.step("Return", holding("お宮参りの日を選ぶ", "ダイアログ"), day(1, 31), unheard=[SAVED, PLAN_MADE],
              soft=True)
    said = walk.step("Down", day(2, 7), unheard=[MONTH_ONLY], soft=True)
    said_once(walk, said, day(2, 7), "the day after Down")
    said = walk.step("Right", day(2, 8), unheard=[MONTH_ONLY], soft=True)
    said_once(walk, said, day(2, 8), "the day after Right")
    walk.step("Up", day(2, 1), unheard=[MONTH_ONLY], soft=True)
    walk.step("Down", day(2, 8), unheard=[MONTH_ONLY], soft=True)

    walk.about("Tab stays in the month view, Shift+Tab from its first button too (11)")
    walk.step("shift+Tab", holding("次の月", BUTTON))
    walk.step("shift+Tab", holding("前の月", BUTTON))
    walk.step("shift+Tab", holding("この日にする", BUTTON), soft=True)
    walk.step("Tab", holding("前の月", BUTTON), soft=True)
    walk.step("Tab", holding("次の月", BUTTON))
    walk.step("Tab", day(2, 8), soft=True)

    walk.about("a day chosen: said once, and nothing said before it is said again (7)")
    said = walk.step("Return", CHOSEN, unheard=[PLAN_MADE, SAVED], soft=True)
    said_once(walk, said, CHOSEN, "the day chosen")
    walk.step("Return", holding("お宮参りの日を選ぶ", "ダイアログ"), day(2, 8), unheard=[SAVED, CHOSEN, PLAN_MADE],
              soft=True)
    walk.step("Escape", choose_button(2, 8), unheard=[SAVED, CHOSEN, PLAN_MADE], soft=True)

    walk.about("a second child's plan, then the plans switched by the arrow keys in their list: each "
               "said by whose it is, once, the list left in place (4)")
    walk.tab_to(holding("新しい予定", BUTTON), CONTROL, most=120)
    walk.step("Return", holding("赤ちゃんの名前", ENTRY), soft=True)
    walk.step(None, echo("a"), typed="hana")
    walk.step("Tab", holding("生年月日", ENTRY))
    walk.step(None, echo("5"), typed=SECOND_BIRTHDAY)
    walk.step("Tab", holding("性別"), PLAN_MADE, soft=True)
    walk.tab_to(holding("どの子の予定"), CONTROL, most=120)
    for key, whose in (("Up", "/1/1）"), ("Down", "hana（%s）" % SECOND_BIRTHDAY)):
        said = walk.step(key, holding(whose + "」の予定にしました"), soft=True)
        said_once(walk, said, re.compile("の予定にしました"), "the plan switched to by %s" % key)


def quiet_for(desktop, seconds):
    """Waits until Orca has said nothing for `seconds`, as a parent listens
    to the end of what it reads."""
    for _ in range(24):
        since = desktop.mark()
        time.sleep(seconds)
        desktop.settle()
        if not desktop.said_since(since):
            return


def main():
    with SpeakingDesktop("1280x900") as desktop:
        server = desktop._spawn(["node", SERVE, SITE, "0"], "serve")
        out = os.path.join(desktop.home, "serve.out")
        port = wait_for(lambda: re.search(r"localhost:(\d+)/", open(out).read()) if os.path.exists(out) else None, 20)
        if not port or server.poll() is not None:
            sys.exit("FAIL: the site could not be served:\n" + open(out).read())
        url = "http://127.0.0.1:%s/" % port.group(1)
        desktop.start_program(CHROMIUM + ["--user-data-dir=" + os.path.join(desktop.home, "chromium"), url], TITLE)
        walk = Walk(desktop)
        try:
            # Orca has read the page on load, as it does for a parent: its
            # summary, then what it reads until it has no more to say.
            desktop.hear(holding("Finished loading"), seconds=60)
            desktop.hear(holding("Page has"), seconds=30)
            # Ten seconds: on a busy machine Orca's reading can pause for
            # more than five between two of its pieces.
            quiet_for(desktop, 10)
            walk_through(walk, desktop)
        except StepFailed as e:
            walk.check(False, str(e))
        walk.finish()
    return report(walk)


if __name__ == "__main__":
    sys.exit(main())
