#!/usr/bin/python3
"""The running program as Orca speaks it.

Orca speaks on a desktop of the test's own (testing/orca.py): Xvfb, openbox,
the ja_JP.UTF-8 locale, speech-dispatcher with espeak-ng into ALSA's null
device. The test walks the window by keyboard alone, as a blind parent does,
and waits on Orca's log for what it must say at each step:

  the window's keys (its menu, printing, the calendar file) said when it opens;
  the first Tab pass: every control by a name that holds its caption, every
    button with its explanation;
  values typed, read whole when the box is visited again;
  presses by Space and Enter, each announced with what matters (the 出生届
    legal deadline, the 七五三 ages, an empty day count);
  the day chooser: the day named with its note, moved by the arrows, written
    by Enter, left alone by Escape; the button's description follows the box;
  the background menu by Shift+F10 and by the Menu key, every time;
  Alt+Down on an empty date box says why nothing opened;
  a message, still heard after End and when the box is visited again;
  printing to a PDF (Ctrl+P) and the calendar file (Ctrl+S), confirmed.

It prints what Orca said, step by step; with PELUNDRA_ORCA_TRANSCRIPT set,
it writes that to the file named there too.

    dbus-run-session -- python3 orca_test.py PATH/TO/pelundra
"""
import os
import re
import sys

# The desktop harness shared by the window's and the page's tests.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from testing.orca import SpeakingDesktop
from testing.walk import Next, StepFailed, Walk, echo, holding, report

PROGRAM = os.path.abspath(sys.argv[1])

# The controls in the window's Tab order, as Orca names them; a button
# with its explanation, which is its description.
INPUTS = ["Baby Name（赤ちゃんの名前）", "Birthday（生年月日）", "Sex（性別、男性は１、女性は２）", "お宮参りの生後日数",
          "お食初めの生後日数"]
ROWS = [("お七夜/命名", "生まれてから7日目に赤ちゃんの命名式とお披露目を行う。", ["お七夜の日付"]),
        ("出生届提出期限", "役所に出生届を提出。生後２週間が提出期限。出生届、印鑑、母子健康手帳を忘れずに！",
         ["出生届提出期限の日付"]),
        ("お宮参り", "しきたりでは、男の子は生後３０日目、女の子は３１日目に神社にお参り。", ["お宮参りの日付"]),
        ("お食初め", "一生食べ物に困らないようにと行う行事。生後１００～１２０日目（地域により異なる）。", ["お食初めの日付"]),
        ("初節句", "生後はじめて迎える節句（生後１ケ月以内なら翌年に繰り越し）。", ["初節句の日付"]),
        ("初誕生日", "満１歳のお誕生日。", ["初誕生日の日付"]),
        ("七五三", "女の子は３歳と７歳、男の子は５歳に子供の成長を願って神社にお参りします。"
                  "１１月１５日前後の休日か天気のよい日を選んでお参り。",
         ["七五三の日付（女の子は３歳、男の子は５歳）", "七五三の日付（女の子は７歳）"]),
        ("十三参り", "関西地方が中心の行事。１３歳の４月１３日に知恵をつかさどる虚空蔵菩薩にお参り。", ["十三参りの日付"]),
        ("幼稚園入園", "幼稚園に入学（３年保育の場合）", ["幼稚園入園の日付"]),
        ("小学校に入学", "はじめての学校。小学校に入学。", ["小学校入学の日付"]),
        ("中学校に入学", "思春期に突入。中学校に入学。", ["中学校入学の日付"]),
        ("高等学校に入学", "高等学校に入学。", ["高等学校入学の日付"]),
        ("大学に入学", "大学・短大・専門学校に入学。または高校卒業後社会人に。", ["大学入学の日付"]),
        ("成人", "いよいよ大人の仲間入り。お父さん、お母さん子育てご苦労様でした。", ["成人の日付"])]
EXPLANATION = {button: text for button, text, _ in ROWS}
BIRTHDAY, SEX, OMIYA_COUNT, EAT_COUNT = INPUTS[1], INPUTS[2], INPUTS[3], INPUTS[4]
SEVEN = "お七夜/命名"

# The birthday the walk types, and what the presses write for it (a girl,
# お宮参り 30 days after, お食初め's count left empty).
SEVEN_DAY = "平成38年(2026年）03月22日(日曜日)"
CHOSEN_DAY = "平成38年(2026年）03月30日(月曜日)"
TODOKE_DAY = "平成38年(2026年）03月29日(日曜日)"
TODOKE_DEADLINE = "届出の期限（戸籍法）：令和8年3月30日(月)（14日目の3月28日は土曜日のため）"
OMIYA_DAY = "平成38年(2026年）04月14日(火曜日)"
# The day moved to in お宮参り's chooser by Down and Right, written as chosen.
OMIYA_MOVED = "令和8年4月22日(水)"
OMIYA_CHOSEN = "平成38年(2026年）04月22日(水曜日)"
EAT_DAY = "平成38年(2026年）03月15日(日曜日)"
SAN_DAYS = ["平成41年(2029年)11月15日(木曜日)（３歳の年）", "平成45年(2033年)11月15日(火曜日)（７歳の年）"]
PLAN_FILE = "赤ちゃんの行事予定"
# What a birthday on a day that does not exist (2026/2/30) is told.
NO_SUCH_DAY = "2026年2月30日はありません。"

# Orca's words for a notification, a text box, a button and a dialog.
NOTIFICATION, TEXT, BUTTON, DIALOG = "通知 ", "テキスト", "プッシュボタン", "ダイアログ"
FOCUS = re.compile(r" (%s|%s)\.$" % (TEXT, BUTTON))
# A calendar cell read as its bare number, or a table's size: the chooser says days.
BARE_NUMBER = re.compile(r"^\s*\d{1,2}\.?\s*$")
TABLE = re.compile(r"table with|表", re.IGNORECASE)
# The window's keys, said once as it opens.
KEYS = re.compile(r"メニューは Shift\+F10")
# A notice, or the dialog's name, said again before each day of the chooser.
NOTICE = re.compile(r"^通知")
DIALOG_AGAIN = re.compile(r"ダイアログ")
# A menu that sounds closed: the window named again over its entry.
FRAME = re.compile(r"フレーム")
# The calendar's grid heard as a list, or an entry of 「おすすめの日」 said as
# the calendar moves (its entries say the 六曜's good part in brackets).
LIST = re.compile(r"リスト|List with|（[^）]*よい）")


def box(name):
    return "%s %s." % (name, TEXT)


def button(name):
    return "%s %s." % (name, BUTTON)


def value(text):
    """A filled box as Orca reads it on arriving: the whole value, selected."""
    return Next("%s selected." % text)


def alone(text):
    """The value said by itself, as a selection read before its box."""
    return re.compile(r"^%s\.?$" % re.escape(text))


def entry(name, keys):
    """A menu entry read with its shortcut."""
    return re.compile(r"^%s\s+%s\.?$" % (re.escape(name), re.escape(keys)))


def once(walk, said, text, what):
    """Checks that `text` was said exactly once in `said` (a step's words)."""
    count = len([line for line in said if text in line])
    walk.check(count == 1, "%s: %r said %d times: %r" % (what, text, count, said))


def walk_through(walk, desktop, since):
    walk.about("the window opens: its keys told, the birthday box named with its caption (3)(8)")
    walk.step(None, "Pelundra フレーム.",
              Next(holding("メニューは Shift+F10 かメニューキー", "印刷は Ctrl+P", "カレンダーに書き出すのは Ctrl+S")),
              box(BIRTHDAY), seconds=60, since=since)

    walk.about("the first Tab pass: each control named on its first visit, each button with its "
               "explanation (2)(5)(8)")
    for name in INPUTS[2:]:
        walk.step("Tab", box(name))
    for name, explanation, boxes in ROWS:
        walk.step("Tab", button(name), Next(explanation))
        for date_box in boxes:
            walk.step("Tab", box(date_box))
    walk.step("Tab", button("終了"))
    walk.step("Tab", box(INPUTS[0]))
    walk.step("Tab", box(BIRTHDAY))

    walk.about("values typed are read whole on the next visit (1)")
    walk.step(None, echo("5"), typed="2026/3/15")
    walk.step("Tab", box(SEX))
    walk.step(None, echo("2"), typed="2")
    walk.step("Tab", box(OMIYA_COUNT))
    walk.step(None, echo("0"), typed="30")
    walk.step("shift+Tab", box(SEX), value("2"), unheard=[alone("2")])
    walk.step("shift+Tab", box(BIRTHDAY), value("2026/3/15"), unheard=[alone("2026/3/15")])
    walk.step("Tab", box(SEX), value("2"), unheard=[alone("2")])
    walk.step("Tab", box(OMIYA_COUNT), value("30"), unheard=[alone("30")])

    walk.about("a press by Space, announced; the box holds it; the button's description is its "
               "explanation, then what its box holds (5)(9)")
    walk.step("Tab", box(EAT_COUNT))
    walk.step("Tab", button(SEVEN), Next(EXPLANATION[SEVEN]))
    walk.step("space", NOTIFICATION + SEVEN_DAY)
    walk.step("Tab", box("お七夜の日付"), value(SEVEN_DAY), Next("令和8年3月22日(日)・大安."),
              unheard=[alone(SEVEN_DAY)])
    walk.step("shift+Tab", button(SEVEN), Next("%s　%s" % (EXPLANATION[SEVEN], SEVEN_DAY)))
    walk.step("Tab", box("お七夜の日付"), value(SEVEN_DAY))

    walk.about("the day chooser: Alt+Down names the day with its note, the arrows move and say "
               "the day, Enter writes it; the button's description follows the box (6)(7)")
    said = walk.step("alt+Down", "お七夜の日を選ぶ %s." % DIALOG, "カレンダー　令和8年3月22日(日)・大安.",
                     holding("大安："), unheard=[TABLE, BARE_NUMBER, NOTICE])
    walk.check(len([line for line in said if "3月22日" in line]) == 1,
               "the chooser says its day once as it opens: %r" % said)
    walk.step("Right", holding("令和8年3月23日(月)・赤口"), holding("赤口："),
              unheard=[TABLE, BARE_NUMBER, NOTICE, DIALOG_AGAIN])
    # February and March 2026 both begin on a Sunday: Page Up and Page Down
    # keep the cell, and the day is said all the same, once.
    for keys, day in (("Page_Up", "令和8年2月23日(月)・先勝"), ("Page_Down", "令和8年3月23日(月)・赤口")):
        said = walk.step(keys, holding(day), unheard=[TABLE, BARE_NUMBER, NOTICE, DIALOG_AGAIN, LIST])
        once(walk, said, day[:day.index("(")], keys)
    walk.step("Down", holding("令和8年3月30日(月)・先勝"), unheard=[BARE_NUMBER, NOTICE, DIALOG_AGAIN])
    # OK: the new day said once, by its box the focus goes back to.
    said = walk.step("Return", box("お七夜の日付"), Next(CHOSEN_DAY), unheard=[KEYS, NOTICE])
    walk.check(not any("令和8年3月30日" in line for line in said),
               "after OK the day is said once, not in the box's note too: %r" % said)
    once(walk, said, "03月30日", "OK in the chooser")
    walk.step("shift+Tab", button(SEVEN), Next("%s　%s" % (EXPLANATION[SEVEN], CHOSEN_DAY)))
    walk.step("Tab", box("お七夜の日付"), value(CHOSEN_DAY), Next("令和8年3月30日(月)・先勝."))
    walk.about("the day chooser: Escape closes it and writes nothing (7)")
    walk.step("alt+Down", "お七夜の日を選ぶ %s." % DIALOG, "カレンダー　令和8年3月30日(月)・先勝.",
              unheard=[NOTICE])
    walk.step("Right", holding("令和8年3月31日(火)"), unheard=[NOTICE, DIALOG_AGAIN])
    walk.step("Escape", box("お七夜の日付"), value(CHOSEN_DAY), unheard=[KEYS])

    walk.about("the background menu opens on its first entry by Shift+F10 and by the Menu key, "
               "every time (3)")
    walk.step("shift+Tab", button(SEVEN))
    walk.step("shift+F10", entry("印刷…", "Ctrl+P"), unheard=[FRAME, KEYS])
    walk.step("Down", entry("カレンダーに書き出す…", "Ctrl+S"), unheard=[FRAME, KEYS])
    walk.step("Down", entry("すべての日付を出す", "Ctrl+Return"), unheard=[FRAME, KEYS])
    walk.step("Escape", button(SEVEN), unheard=[FRAME, KEYS])
    for keys in ("Menu", "shift+F10", "Menu"):
        walk.step(keys, entry("印刷…", "Ctrl+P"), unheard=[FRAME, KEYS])
        walk.step("Escape", button(SEVEN), unheard=[FRAME, KEYS])

    walk.about("presses by Enter and Space: the 出生届 legal deadline, a day count, an empty "
               "count, the 七五三 ages (9)")
    walk.tab_to(button("出生届提出期限"), FOCUS)
    walk.step("Return", NOTIFICATION + "%s。%s" % (TODOKE_DAY, TODOKE_DEADLINE))
    walk.step("Tab", box("出生届提出期限の日付"), value(TODOKE_DAY), Next(holding(TODOKE_DEADLINE)))
    walk.step("Tab", button("お宮参り"))
    walk.step("space", NOTIFICATION + OMIYA_DAY, unheard=[holding("生後日数が空")])

    walk.about("お宮参り's chooser: the arrows move the day, each said once with its 六曜; the "
               "おすすめの日 list, come into by Tab, says its entry and changes no day; "
               "「この日にする」 writes the day the arrows moved to (6)(7)")
    walk.step("Tab", box("お宮参りの日付"), value(OMIYA_DAY))
    walk.step("alt+Down", "お宮参りの日を選ぶ %s." % DIALOG, holding("カレンダー　令和8年4月14日(火)"),
              unheard=[NOTICE])
    walk.step("Down", holding("令和8年4月21日(火)"), unheard=[NOTICE, DIALOG_AGAIN])
    walk.step("Right", holding(OMIYA_MOVED), unheard=[NOTICE, DIALOG_AGAIN])
    # Into the list: its name, then the entry the arrows would move from.
    for _ in range(6):
        before = desktop.mark()
        said = walk.step("Tab", re.compile(r"おすすめの日|%s|^カレンダー" % BUTTON))
        if any("おすすめの日" in line for line in said):
            break
    walk.step(None, holding("おすすめの日"), re.compile(r"^令和\d+年\d+月\d+日"),
              Next("選んでいる日は%s・友引のままです" % OMIYA_MOVED), since=before)
    walk.step("Tab", button("この日にする"))
    said = walk.step("Return", box("お宮参りの日付"), Next(OMIYA_CHOSEN), unheard=[KEYS, NOTICE])
    once(walk, said, "04月22日", "この日にする")
    walk.step("shift+Tab", button("お宮参り"))
    walk.step("Tab", box("お宮参りの日付"), value(OMIYA_CHOSEN))
    walk.about("a day in お宮参り's chooser is said with its holiday, and a suggested day as "
               "おすすめの日, as the ◎ and frame show it (6)")
    walk.step("alt+Down", "お宮参りの日を選ぶ %s." % DIALOG, holding("カレンダー　%s" % OMIYA_MOVED))
    walk.step("Down", holding("令和8年4月29日(水)", "昭和の日"), unheard=[NOTICE, DIALOG_AGAIN])
    walk.step("Up", holding(OMIYA_MOVED), unheard=[holding("おすすめの日")])
    for day in ("令和8年4月21日(火)", "令和8年4月20日(月)"):
        walk.step("Left", holding(day))
    walk.step("Left", holding("令和8年4月19日(日)・大安", "おすすめの日"), unheard=[NOTICE, DIALOG_AGAIN])
    # Off a listed day and back, and by Page Down and Up from it: the
    # calendar's day each time, once, never the list's entry.
    for keys, day in (("Right", "令和8年4月20日(月)・赤口"), ("Left", "令和8年4月19日(日)・大安"),
                      ("Page_Down", "令和8年5月19日(火)"), ("Page_Up", "令和8年4月19日(日)・大安")):
        said = walk.step(keys, holding(day), unheard=[NOTICE, DIALOG_AGAIN, LIST])
        once(walk, said, day[:day.index(")") + 1], keys)
    walk.step("Escape", box("お宮参りの日付"), value(OMIYA_CHOSEN), unheard=[KEYS])
    walk.tab_to(button("お食初め"), FOCUS)
    walk.step("space", NOTIFICATION + EAT_DAY + "（生後日数が空なので生年月日の日です）")
    walk.tab_to(button("七五三"), FOCUS)
    walk.step("space", NOTIFICATION + "、".join(SAN_DAYS))

    walk.about("Alt+Down on an empty date box says why nothing opened (10)")
    walk.step("shift+Tab", box("初誕生日の日付"))
    walk.step("alt+Down", NOTIFICATION + "日付がないので日を選べません。先にボタンで日付を出して下さい.")

    walk.about("an empty box's menu opens on an entry it can use, the window's first (3)")
    walk.step("shift+F10", entry("印刷…", "Ctrl+P"), unheard=[FRAME, KEYS])
    walk.step("Escape", box("初誕生日の日付"), unheard=[FRAME, KEYS])
    walk.step("Menu", entry("印刷…", "Ctrl+P"), unheard=[FRAME, KEYS])
    walk.step("Escape", box("初誕生日の日付"), unheard=[FRAME, KEYS])

    walk.about("a message: heard when it appears, still there after End (Orca's Where Am I) and "
               "when the box is visited again (4)")
    walk.tab_to(box(BIRTHDAY), FOCUS, backwards=True)
    walk.step(None, echo("0"), typed="2026/2/30")
    walk.step("ctrl+Return", NOTIFICATION + NO_SUCH_DAY, shortcut=True)
    walk.step("End", holding("unselected"))
    walk.step("KP_Enter", box(BIRTHDAY), Next("2026/2/30"), Next(NO_SUCH_DAY))
    walk.step("shift+Tab", box(INPUTS[0]))
    walk.step("Tab", box(BIRTHDAY), value("2026/2/30"), Next(NO_SUCH_DAY))
    walk.about("a press at fault: the message heard once, with the box the focus goes to (4)")
    walk.tab_to(button(SEVEN), FOCUS)
    walk.step("space", box(BIRTHDAY), value("2026/2/30"), Next(NO_SUCH_DAY),
              unheard=[NOTICE, alone("2026/2/30")])

    walk.about("fixing the birthday is heard: still wrong, the new reason once typing pauses; "
               "right, one short notice (4)")
    said = walk.step(None, re.compile(r"^通知 (2026年13月1日はありません|生年月日を読み取れません)"),
                     typed="2026/13/1", seconds=15)
    once(walk, said, NOTIFICATION, "the new reason")
    walk.step("shift+Home", holding("2026/13/1"))
    said = walk.step(None, NOTIFICATION + "生年月日を直しました", typed="2026/3/15", seconds=15)
    once(walk, said, "直しました", "the fix")

    walk.about("printing to a PDF by Ctrl+P and the calendar file by Ctrl+S, each confirmed (3)(10)")
    # The printer is said with its box (5).
    walk.step("ctrl+p", "印刷 %s." % DIALOG, "名前(N): コンボボックス.", Next(re.compile(r"PDF")),
              shortcut=True)
    walk.step("Return", NOTIFICATION + "PDFに保存しました：%s.pdf." % PLAN_FILE, seconds=60, unheard=[KEYS])
    pdf = os.path.join(desktop.home, PLAN_FILE + ".pdf")
    walk.check(os.path.exists(pdf) and open(pdf, "rb").read(5) == b"%PDF-", "the PDF was written")
    # The dialog's file name read whole, as the window's boxes are (1).
    walk.step("ctrl+s", "カレンダーに書き出す %s." % DIALOG, Next(box("ファイル名(N):")),
              value(PLAN_FILE + ".ics"), unheard=[alone(PLAN_FILE + ".ics")], shortcut=True)
    walk.step("Return", NOTIFICATION + "カレンダーに書き出しました：%s.ics." % PLAN_FILE, seconds=60,
              unheard=[KEYS])
    ics = os.path.join(desktop.home, PLAN_FILE + ".ics")
    walk.check(os.path.exists(ics) and "BEGIN:VCALENDAR" in open(ics, encoding="utf-8").read(),
               "the calendar file was written")


def main():
    # The window is larger than the screen at twice the scale: the screen too.
    scale = float(os.environ.get("QT_SCALE_FACTOR") or 1)
    screen = "1280x800" if scale < 1.5 else "2600x1600"
    with SpeakingDesktop(screen) as desktop:
        since = desktop.mark()
        desktop.start_program([PROGRAM], "Pelundra")
        walk = Walk(desktop)
        try:
            walk_through(walk, desktop, since)
        except StepFailed as e:
            walk.check(False, str(e))
        walk.finish()
        reports = desktop.sanitizer_reports()
        walk.check(not reports, "the sanitizers found faults: %s" % reports)
        walk.check(desktop.program.poll() is None, "the program still runs (it ended with %s)"
                   % desktop.program.returncode)

    return report(walk)


if __name__ == "__main__":
    sys.exit(main())
