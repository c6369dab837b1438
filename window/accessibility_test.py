#!/usr/bin/python3
"""The running program as a screen reader finds it, through AT-SPI.

Starts an X server (Xvfb) and the program with Qt's AT-SPI bridge on, inside
the D-Bus session that dbus-run-session gives, and checks through pyatspi:
every control's role and Japanese name (a name holds what the control shows,
an input box's its caption, which labels it), no nameless filler in the
window, a text box's attributes as one run over its whole text, an
explanation box's role and whole text before and after a click, the day
chooser's named parts, the first years' steps as a named list of named
entries, a press through the accessibility action, and a message in the
tree and announced.

    dbus-run-session -- python3 accessibility_test.py PATH/TO/pelundra
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# The desktop harness shared by the window's and the page's tests.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from testing.desktop import start_x, stop, wait_for

PROGRAM = sys.argv[1]
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "pelundra":
            return app
    return None


def controls(frame):
    """The window's controls by their accessible names' owners: name -> accessible."""
    found = {}

    def walk(node):
        for child in node:
            if child is None:
                continue
            found.setdefault(child.name, []).append(child)
            walk(child)

    walk(frame)
    return found


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def attribute_runs(accessible):
    """Each offset's attribute run, as (start, end)."""
    text = accessible.queryText()
    return [tuple(text.getAttributeRun(offset, False)[1:]) for offset in range(text.characterCount)]


def nameless_fillers(node):
    """Fillers and scroll bars without a name under `node`."""
    found = []
    for child in node:
        if child is None:
            continue
        if child.getRole() in (pyatspi.ROLE_FILLER, pyatspi.ROLE_SCROLL_BAR) and not child.name:
            found.append(child.getRoleName())
        found.extend(nameless_fillers(child))
    return found


def labels_something(node):
    return any(relation.getRelationType() == pyatspi.RELATION_LABEL_FOR for relation in node.getRelationSet())


def by_name(frame, name, role=None):
    for node in controls(frame).get(name, []):
        if role is None or node.getRole() == role:
            return node
    return None


def box_named(frame, name):
    """The text box of that name, not the caption over it that has the same name."""
    for node in controls(frame).get(name, []):
        if node.getRole() == pyatspi.ROLE_TEXT and not labels_something(node):
            return node
    return None


# What each control is to a screen reader: (name, role, the text it shows).
BUTTONS = ["お七夜/命名", "出生届提出期限", "お宮参り", "お食初め", "初節句", "初誕生日", "七五三", "十三参り",
           "幼稚園入園", "小学校に入学", "中学校に入学", "高等学校に入学", "大学に入学", "成人", "終了"]
CAPTIONS = [("Baby Name（赤ちゃんの名前）", "Baby Name"), ("Birthday（生年月日）", "Birthday"),
            ("Sex（性別）", "Sex"), ("男性－「１」を入力", "男性－「１」を入力"),
            ("女性－「２」を入力", "女性－「２」を入力"),
            ("「お宮参り」の生後日数を入力して下さい。", "「お宮参り」の生後日数を入力して下さい。→"),
            ("「お食初め」の生後日数を入力して下さい。", "「お食初め」の生後日数を入力して下さい。→")]
INPUTS = ["Baby Name（赤ちゃんの名前）", "Birthday（生年月日）", "Sex（性別、男性は１、女性は２）", "お宮参りの生後日数",
          "お食初めの生後日数"]
# Which caption labels which input box, and what of it the box's name holds.
LABELS = [("Baby Name（赤ちゃんの名前）", "Baby Name（赤ちゃんの名前）", "Baby Name"),
          ("Birthday（生年月日）", "Birthday（生年月日）", "Birthday"),
          ("Sex（性別）", "Sex（性別、男性は１、女性は２）", "Sex"),
          ("「お宮参り」の生後日数を入力して下さい。", "お宮参りの生後日数", "お宮参り"),
          ("「お食初め」の生後日数を入力して下さい。", "お食初めの生後日数", "お食初め")]
OUTPUTS = ["お七夜の日付", "出生届提出期限の日付", "お宮参りの日付", "お食初めの日付", "初節句の日付", "初誕生日の日付",
           "七五三の日付（女の子は３歳、男の子は５歳）", "七五三の日付（女の子は７歳）", "十三参りの日付", "幼稚園入園の日付",
           "小学校入学の日付", "中学校入学の日付", "高等学校入学の日付", "大学入学の日付", "成人の日付"]
CHOOSER_PARTS = ["月と年", "前の月", "次の月", "年"]
EXPLANATIONS = {"お七夜の説明": "生まれてから7日目に赤ちゃんの命名式とお披露目を行う。",
                "七五三の説明": "女の子は３歳と７歳、男の子は５歳に子供の成長を願って神社にお参りします。"
                               "１１月１５日前後の休日か天気のよい日を選んでお参り。",
                "成人の説明": "いよいよ大人の仲間入り。お父さん、お母さん子育てご苦労様でした。"}
PICTURES = ["枕で眠る赤ちゃんの絵", "Pelundra の題字"]


def main():
    server, display = start_x()
    global env
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               QT_ACCESSIBILITY="1", NO_AT_BRIDGE="0")
    program = subprocess.Popen([PROGRAM], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        app = wait_for(application, 20)
        if app is None:
            program.terminate()
            print(program.stderr.read().decode(errors="replace")[:4000])
            sys.exit("FAIL: the program did not appear on the accessibility bus")
        frame = wait_for(lambda: next((w for w in app if w is not None and w.name == "Pelundra"), None))
        check(frame is not None and frame.getRole() == pyatspi.ROLE_FRAME,
              "the window is a frame named Pelundra, not %s" % (frame and frame.getRoleName()))
        # No window manager runs here: the window is given the keyboard as one would give it.
        subprocess.run(["xdotool", "search", "--sync", "--name", "^Pelundra$", "windowfocus", "--sync"],
                       env=env, check=False, timeout=10)
        check(wait_for(lambda: frame.getState().contains(pyatspi.STATE_ACTIVE)), "the window is active")
        wait_for(lambda: len(controls(frame)) > 50)

        for name in BUTTONS:
            button = by_name(frame, name, pyatspi.ROLE_PUSH_BUTTON)
            check(button is not None, "a button named %s" % name)
        for name, shown in CAPTIONS:
            caption = by_name(frame, name)
            check(caption is not None and shown.rstrip("→") in caption.name, "a caption named %s" % name)
            if caption is not None:
                check(caption.getRole() == pyatspi.ROLE_TEXT, "caption %s is text" % name)
                check(text_of(caption) == shown, "caption %s shows %s" % (name, shown))
        for name in INPUTS + OUTPUTS:
            box = box_named(frame, name)
            check(box is not None and text_of(box) == "", "an empty text box named %s" % name)
        # A caption labels its box, whose name holds the caption as shown.
        for caption_name, box_name, shown in LABELS:
            caption = next((node for node in controls(frame).get(caption_name, []) if labels_something(node)), None)
            box = box_named(frame, box_name)
            if caption is None or box is None:
                check(False, "a caption %s and its box %s" % (caption_name, box_name))
                continue
            targets = [relation.getTarget(i) for relation in caption.getRelationSet()
                       if relation.getRelationType() == pyatspi.RELATION_LABEL_FOR
                       for i in range(relation.getNTargets())]
            check(any(target.name == box_name for target in targets), "%s labels %s" % (caption_name, box_name))
            check(shown in box.name, "%s's name holds %s" % (box_name, shown))
        fillers = nameless_fillers(frame)
        check(not fillers, "no nameless filler or scroll bar in the window: %s" % fillers)
        for name in PICTURES:
            check(by_name(frame, name, pyatspi.ROLE_IMAGE) is not None, "a picture named %s" % name)

        # An explanation is a text box with its whole text, before and after a click.
        for name, text in EXPLANATIONS.items():
            box = by_name(frame, name, pyatspi.ROLE_TEXT)
            check(box is not None, "an explanation box named %s" % name)
            if box is None:
                continue
            check(text_of(box) == text, "%s holds its whole text before a click" % name)
            x, y, w, h = box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            subprocess.run(["xdotool", "mousemove", str(x + w - 4), str(y + h // 2), "click", "1"],
                           env=env, check=False, timeout=10)
            check(wait_for(lambda: box.getState().contains(pyatspi.STATE_FOCUSED), 5), "%s takes the focus on a click" % name)
            check(box.getRole() == pyatspi.ROLE_TEXT and text_of(box) == text, "%s is the same text box after a click" % name)
            check(box.getState().contains(pyatspi.STATE_EDITABLE), "%s is editable" % name)

        # The day chooser, by keyboard alone: Alt+Down on a date box opens a dialog
        # a screen reader names, whose calendar describes the day it is on.
        seven_box = by_name(frame, "お七夜の日付", pyatspi.ROLE_TEXT)
        seven_box.queryEditableText().setTextContents("平成38年(2026年）03月22日(日曜日)")
        seven_box.queryComponent().grabFocus()
        check(wait_for(lambda: seven_box.getState().contains(pyatspi.STATE_FOCUSED)), "the date box has the focus")
        subprocess.run(["xdotool", "key", "alt+Down"], env=env, check=False, timeout=10)
        chooser = wait_for(lambda: next((w for w in app if w is not None and w.name == "お七夜の日を選ぶ"), None))
        check(chooser is not None and chooser.getRole() == pyatspi.ROLE_DIALOG, "a dialog named お七夜の日を選ぶ")
        if chooser is not None:
            calendar = by_name(chooser, "日を選ぶカレンダー")
            check(calendar is not None and calendar.description.startswith("令和8年3月22日(日)・大安"),
                  "the calendar describes the day it is on")
            for part in CHOOSER_PARTS:
                check(by_name(chooser, part) is not None, "the chooser has a part named %s" % part)
            grid = next((node for name, nodes in controls(chooser).items() if name.startswith("カレンダー　")
                         for node in nodes), None)
            check(grid is not None and grid.childCount == 0 and grid.name == "カレンダー　令和8年3月22日(日)・大安"
                  and grid.description.startswith("大安：") and "3月22日" not in grid.description,
                  "the grid of days is one control named by the day and described by the rest of its note")
            subprocess.run(["xdotool", "key", "Right", "Escape"], env=env, check=False, timeout=10)
            check(wait_for(lambda: not any(w is not None and w.name == "お七夜の日を選ぶ" for w in app)),
                  "Escape closes it")
            check(text_of(seven_box) == "平成38年(2026年）03月22日(日曜日)", "Escape changes nothing")
            # No window manager gives the keyboard back to the window.
            subprocess.run(["xdotool", "search", "--name", "^Pelundra$", "windowfocus", "--sync"],
                           env=env, check=False, timeout=10)

        # What appears as a notification is spoken by a screen reader at once.
        shown = []
        pyatspi.Registry.registerEventListener(
            lambda event: shown.append(event.source.name)
            if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION else None,
            "object:state-changed:showing")

        def announced(prefix):
            deadline = time.monotonic() + 5
            while time.monotonic() < deadline:
                pyatspi.Registry.pumpQueuedEvents()
                if any(name.startswith(prefix) for name in shown):
                    return True
                time.sleep(0.05)
            return False

        # A press through the accessibility action fills the box, announces what it
        # wrote, and leaves it as the button's description.
        birthday = box_named(frame, "Birthday（生年月日）")
        birthday.queryEditableText().setTextContents("1989/1/1")
        # Its text is one attribute run, whatever the offset: Orca builds the line from the runs.
        check(wait_for(lambda: text_of(birthday) == "1989/1/1"), "the birthday box holds 1989/1/1")
        runs = attribute_runs(birthday)
        check(runs == [(0, 8)] * 8, "the birthday box's attribute runs cover its text: %s" % runs)
        seven = by_name(frame, "お七夜/命名", pyatspi.ROLE_PUSH_BUTTON)
        actions = seven.queryAction()
        press = next(i for i in range(actions.nActions) if actions.getName(i) in ("Press", "press", "click"))
        actions.doAction(press)
        result = "平成1年(1989年）01月08日(日曜日)"
        box = by_name(frame, "お七夜の日付", pyatspi.ROLE_TEXT)
        check(wait_for(lambda: text_of(box) == result), "the press filled お七夜の日付 with %s" % result)
        check(wait_for(lambda: seven.description.endswith("　" + result)),
              "the button's description is its explanation, then what it wrote")
        runs = attribute_runs(box)
        check(runs == [(0, len(result))] * len(result), "the date box's attribute runs cover its text: %s" % runs)
        check(announced(result), "the press announced %s" % result)

        # A message is in the tree and on the box at fault, which takes the focus:
        # heard once, with the box, not announced as a notification as well.
        birthday.queryEditableText().setTextContents("ab")
        actions.doAction(press)
        message = wait_for(lambda: next(iter(controls(frame).get(
            "生年月日を読み取れません。2024/4/1 のように入力して下さい。", [])), None))
        check(message is not None, "the message is in the tree, named by its text")
        check(wait_for(lambda: birthday.description.startswith("生年月日を読み取れません")),
              "the birthday box describes what is wrong with it")
        check(wait_for(lambda: birthday.getState().contains(pyatspi.STATE_FOCUSED)), "the birthday box has the focus")
        check(message is None or message.getRole() != pyatspi.ROLE_NOTIFICATION,
              "the message, said with the box, is not a notification too")
        check(not announced("生年月日を読み取れません"), "the message was not announced a second time")

        # The first years' steps, from a box's menu by keyboard (the window's entries
        # end it, Up from the first reaches the last): a dialog with a named list
        # whose every entry is named by its whole step, heard as the arrows move,
        # closed by Escape.
        focused = []

        def on_focus(event):
            try:
                if event.detail1:
                    focused.append((event.source.name, event.source.getRole()))
            except GLib.GError:  # gone before it was read
                pass

        pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")

        def heard(test):
            deadline = time.monotonic() + 5
            while time.monotonic() < deadline:
                pyatspi.Registry.pumpQueuedEvents()
                if any(test(name, role) for name, role in focused):
                    return True
                time.sleep(0.05)
            return False

        birthday_box = box_named(frame, "Birthday（生年月日）")
        birthday_box.queryEditableText().setTextContents("2026/4/18")
        birthday_box.queryComponent().grabFocus()
        check(wait_for(lambda: birthday_box.getState().contains(pyatspi.STATE_FOCUSED)),
              "the birthday box has the focus")
        subprocess.run(["xdotool", "key", "shift+F10"], env=env, check=False, timeout=10)
        subprocess.run(["xdotool", "key", "Up", "Return"], env=env, check=False, timeout=10)
        steps = wait_for(lambda: next((w for w in app if w is not None and w.name == "手続き・健診・予防接種"
                                       and w.getRole() == pyatspi.ROLE_DIALOG), None))
        check(steps is not None, "the menu's last entry opens a dialog named 手続き・健診・予防接種")
        if steps is not None:
            listing = next((node for node in controls(steps).get("手続き・健診・予防接種", [])
                            if node.getRole() in (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX)), None)
            check(listing is not None, "a list named 手続き・健診・予防接種")
            items = [listing.getChildAtIndex(i) for i in range(listing.childCount)] if listing else []
            check(len(items) >= 20, "the list has its steps: %d" % len(items))
            check(all(item is not None and item.getRole() == pyatspi.ROLE_LIST_ITEM and item.name
                      for item in items), "every step is a named list item")
            check(any(item.name.startswith("手続き　児童手当の認定請求。令和8年(2026年)5月7日(木)まで") and
                      "。根拠：児童手当法" in item.name and "。窓口：" in item.name for item in items),
                  "the allowance's entry is named by its whole step")
            check(wait_for(lambda: listing.getState().contains(pyatspi.STATE_FOCUSED)), "the list has the focus")
            check(heard(lambda name, role: role == pyatspi.ROLE_LIST_ITEM and "。根拠：" in name),
                  "a step is heard as the list opens")
            subprocess.run(["xdotool", "key", "Home", "Down"], env=env, check=False, timeout=10)
            second = items[1].name if len(items) > 1 else None
            check(heard(lambda name, role: role == pyatspi.ROLE_LIST_ITEM and name == second),
                  "Home then Down: the second step is heard, whole")
            check(items[1].getState().contains(pyatspi.STATE_SELECTED), "and selected")
            subprocess.run(["xdotool", "key", "Escape"], env=env, check=False, timeout=10)
            check(wait_for(lambda: not any(w is not None and w.name == "手続き・健診・予防接種" for w in app)),
                  "Escape closes the steps")
    finally:
        stop(program)
        stop(server)

    passed = 0 if failures else 1
    print("%d passed, %d failed" % (passed, 1 - passed))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
