// The window as a screen reader finds it, headless: every control's name,
// and the presses and messages spoken where the user is.

#include "plan/messages.h"
#include "window/qt8.h"
#include "window/testing/window_fixture.h"

#include "window/layout.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QContextMenuEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include <algorithm>
#include <functional>

namespace pelundra {
namespace {

using namespace testing_support;

// Every control has a Japanese name, and a name holds what the control
// shows (voice control finds a button by its caption).
TEST_F(WindowTest, EveryControlHasAJapaneseAccessibleNameHoldingItsCaption) {
  const auto accessible = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w); };
  const auto japanese = [](const QString& name) {
    return std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() >= 0x3000; });
  };
  const auto blanksOut = [](QString text) { return text.remove(u' ').trimmed(); };
  int named = 0;
  for (QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w == Message() || w->objectName() == "announcement") continue;
    SCOPED_TRACE(w->objectName().toStdString());
    QAccessibleInterface* a = accessible(w);
    ASSERT_NE(a, nullptr);
    const QString name = a->text(QAccessible::Name);
    EXPECT_TRUE(japanese(name)) << name.toStdString();
    if (auto* button = qobject_cast<QPushButton*>(w)) {
      EXPECT_EQ(a->role(), QAccessible::Button);
      EXPECT_TRUE(name.contains(blanksOut(button->text()))) << name.toStdString();
    } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
      EXPECT_EQ(a->role(), QAccessible::EditableText);
      if (w->objectName().startsWith("Text")) {
        EXPECT_TRUE(name.contains(line->text().remove(u'→'))) << name.toStdString();
      }
    } else if (qobject_cast<QPlainTextEdit*>(w)) {
      EXPECT_EQ(a->role(), QAccessible::EditableText);
      EXPECT_TRUE(name.endsWith("の説明")) << name.toStdString();
    } else {
      EXPECT_TRUE(qobject_cast<QLabel*>(w));
      EXPECT_EQ(a->role(), QAccessible::Graphic);
    }
    ++named;
  }
  EXPECT_EQ(named, 58);
  const QMap<QString, QString> names{
      {"Text1", "Baby Name（赤ちゃんの名前）"},
      {"txthappy", "Birthday（生年月日）"},
      {"txtomiya2", "お宮参りの生後日数"},
      {"cmdseven", "お七夜/命名"},
      {"txtseven", "お七夜の日付"},
      {"txtsevenwa", "お七夜の説明"},
      {"cmdsan", "七五三"},
      {"txtsan1", "七五三の日付（女の子は３歳、男の子は５歳）"},
      {"txtsan2", "七五三の日付（女の子は７歳）"},
      {"cmdscl", "小学校に入学"},
      {"cmdadu", "成人"},
      {"cmdend", "終了"},
  };
  for (const auto& [object, name] : names.asKeyValueRange()) {
    EXPECT_EQ(accessible(form->findChild<QWidget*>(object))->text(QAccessible::Name), name)
        << object.toStdString();
  }
  EXPECT_TRUE(accessible(Button("cmdtt"))->text(QAccessible::Description).contains("虚空蔵菩薩"));
}

// What a screen reader hears where the user is: a press announces the
// dates it wrote (七五三 with the ages) and leaves them as the button's
// description after the row's explanation, and a message is heard once: on
// the box at fault as the focus goes there, else as a notification; its
// text is in the tree either way.
TEST_F(WindowTest, PressesAndMessagesAreSpokenWhereTheUserIs) {
  Type("txthappy", "1989/1/1");
  Type("txtseku2", "2");
  Button("cmdsan")->setFocus();
  QTest::keyClick(Button("cmdsan"), Qt::Key_Space);
  const QString both =
      "平成4年(1992年)11月15日(日曜日)（３歳の年）、平成8年(1996年)11月15日(金曜日)（７歳の年）";
  QAccessibleInterface* button = QAccessible::queryAccessibleInterface(Button("cmdsan"));
  EXPECT_EQ(button->text(QAccessible::Description),
            PresetExplanation(MilestoneKey::san) + "　" + both);
  auto* announcement = form->findChild<QWidget*>(QStringLiteral("announcement"));
  QAccessibleInterface* announced = QAccessible::queryAccessibleInterface(announcement);
  EXPECT_EQ(announced->role(), QAccessible::Notification);
  EXPECT_EQ(announced->text(QAccessible::Name), both);
  EXPECT_TRUE(announcement->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), Button("cmdsan")) << "the focus stays where it was";
  // It paints nothing over the window.
  EXPECT_EQ(announcement->grab().toImage().pixelColor(0, 0), QColor(kPink));

  Type("txthappy", "ab");
  // Pressed from the button, the message goes with the focus to the box at
  // fault, which says it: heard once, it is plain text in the tree, not a
  // notification too.
  Button("cmdseven")->setFocus();
  QTest::keyClick(Button("cmdseven"), Qt::Key_Space);
  EXPECT_FALSE(announcement->isVisible()) << "nothing was written this time";
  ASSERT_TRUE(Message()->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), Box("txthappy"));
  QAccessibleInterface* quiet = QAccessible::queryAccessibleInterface(Message());
  EXPECT_EQ(quiet->role(), QAccessible::StaticText);
  EXPECT_EQ(quiet->text(QAccessible::Name), Message()->text());
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Box("txthappy"))->text(QAccessible::Description),
            Message()->text());
  // Pressed where the focus already is (Ctrl+Return in the box), nothing
  // else says it: it is a notification.
  QTest::keyClick(Box("txthappy"), Qt::Key_Return, Qt::ControlModifier);
  ASSERT_TRUE(Message()->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), Box("txthappy"));
  QAccessibleInterface* message = QAccessible::queryAccessibleInterface(Message());
  EXPECT_EQ(message->role(), QAccessible::Notification);
  EXPECT_EQ(message->text(QAccessible::Name), Message()->text());
  EXPECT_FALSE(message->state().invisible);
  QAccessibleInterface* birthday = QAccessible::queryAccessibleInterface(Box("txthappy"));
  EXPECT_EQ(birthday->text(QAccessible::Description), Message()->text());
  QTest::keyClick(Box("txthappy"), Qt::Key_1);
  EXPECT_EQ(birthday->text(QAccessible::Description), Message()->text()) << "still no day";
  Type("txthappy", "2026/3/15");
  EXPECT_TRUE(birthday->text(QAccessible::Description).isEmpty()) << "gone once fixed";
}

// Every text box answers its text's attributes with one run over the whole
// text, whatever the offset asked for (Orca builds the line it speaks from
// the runs), and the text and its characters' places as shown.
TEST_F(WindowTest, EveryTextBoxIsOneAttributeRunOverItsWholeText) {
  Type("txthappy", "2026/3/15");
  Type("txtomiya2", "30");
  Type("txteat2", "100");
  Type("txtseku2", "3");
  Press("cmdseven");
  const QString explanation = PresetExplanation(MilestoneKey::seven);
  const struct {
    const char* box;
    QString text;
  } boxes[] = {
      {"txthappy", "2026/3/15"},
      {"txtomiya2", "30"},
      {"txteat2", "100"},
      {"txtseku2", "3"},
      {"txtname", ""},
      {"Text2", "Birthday"},
      {"Text6", "「お宮参り」の生後日数を入力して下さい。→"},
      {"txtseven", "平成38年(2026年）03月22日(日曜日)"},
      {"txtsevenwa", explanation},
  };
  for (const auto& [name, shown] : boxes) {
    SCOPED_TRACE(name);
    QWidget* box = form->findChild<QWidget*>(QLatin1String(name));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(a, nullptr);
    QAccessibleTextInterface* text = a->textInterface();
    ASSERT_NE(text, nullptr);
    const int count = static_cast<int>(shown.size());
    EXPECT_EQ(text->characterCount(), count);
    EXPECT_EQ(text->text(0, count), shown);
    EXPECT_EQ(a->text(QAccessible::Value), shown);
    for (int offset = 0; offset <= count; ++offset) {
      int start = -1, end = -1;
      const QString attributes = text->attributes(offset, &start, &end);
      EXPECT_EQ(start, 0) << offset;
      EXPECT_EQ(end, count) << offset;
      EXPECT_TRUE(attributes.contains("font-family:")) << attributes.toStdString();
    }
    if (count == 0) continue;
    int start = -1, end = -1;
    EXPECT_EQ(text->textAtOffset(count - 1, QAccessible::CharBoundary, &start, &end),
              shown.right(1));
    EXPECT_EQ(start, count - 1);
    // The characters lie in the box, left to right.
    const QRect inBox(box->mapToGlobal(QPoint(0, 0)), box->size());
    const QRect first = text->characterRect(0);
    EXPECT_TRUE(inBox.contains(first.center())) << name;
    if (count > 1 && !a->state().multiLine) {
      EXPECT_GT(text->characterRect(1).x(), first.x());
      EXPECT_EQ(text->offsetAtPoint(first.topLeft() + QPoint(1, first.height() / 2)), 0);
    }
  }
}

// A caption labels the box below it, and the box's name holds the caption
// as shown, in Japanese too (voice control finds the box by its caption).
TEST_F(WindowTest, CaptionsLabelTheirBoxesWhoseNamesHoldThem) {
  const struct {
    const char* caption;
    const char* box;
    QString shown;  // what the box's name holds of the caption
  } pairs[] = {
      {"Text1", "txtname", "Baby Name"}, {"Text2", "txthappy", "Birthday"},
      {"Text3", "txtseku2", "Sex"},      {"Text6", "txtomiya2", "お宮参り"},
      {"Text7", "txteat2", "お食初め"},
  };
  for (const auto& [captionName, boxName, shown] : pairs) {
    SCOPED_TRACE(captionName);
    QAccessibleInterface* caption =
        QAccessible::queryAccessibleInterface(form->findChild<QWidget*>(captionName));
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Box(boxName));
    const auto labelled = caption->relations(QAccessible::Labelled);
    ASSERT_EQ(labelled.size(), 1);
    EXPECT_EQ(labelled.front().first->object(), Box(boxName));
    EXPECT_TRUE(box->relations(QAccessible::Label).isEmpty())
        << "Orca would speak the caption's text for the box's name";
    EXPECT_TRUE(box->text(QAccessible::Name).contains(shown))
        << box->text(QAccessible::Name).toStdString();
  }
  // Only captions label anything.
  for (const char* other : {"Text4", "Text5", "txthappy", "txtseven"}) {
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(form->findChild<QWidget*>(other))
                    ->relations(QAccessible::Labelled)
                    .isEmpty())
        << other;
  }
}

// An explanation is its text alone: no viewport or scroll bars' frames as
// nameless fillers, no scroll bars that cannot scroll.
TEST_F(WindowTest, AnExplanationIsItsTextAlone) {
  for (const Explanation& e : kExplanations) {
    SCOPED_TRACE(e.name);
    auto* box = form->findChild<QPlainTextEdit*>(QLatin1String(e.name));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
    EXPECT_EQ(a->role(), QAccessible::EditableText);
    EXPECT_EQ(a->childCount(), 0);
    EXPECT_EQ(a->text(QAccessible::Value), box->toPlainText());
    EXPECT_TRUE(a->state().multiLine);
    EXPECT_TRUE(a->state().editable);
  }
}

// A row's button describes its explanation, then what its boxes hold as
// they stand (a press, an edit, a chosen day) or why its last press wrote
// nothing, until the boxes change.
TEST_F(WindowTest, AButtonDescribesItsExplanationThenItsBoxesAsTheyStand) {
  const QString explanation = PresetExplanation(MilestoneKey::seven);
  const auto described = [&] {
    return QAccessible::queryAccessibleInterface(Button("cmdseven"))
        ->text(QAccessible::Description);
  };
  EXPECT_EQ(described(), explanation);
  Type("txthappy", "2026/3/15");
  Press("cmdseven");
  EXPECT_EQ(described(), explanation + "　平成38年(2026年）03月22日(日曜日)");
  // Chosen in the day chooser.
  QDialog* chooser = form->ChooseDay(Box("txtseven"));
  ASSERT_NE(chooser, nullptr);
  chooser->findChild<QCalendarWidget*>()->setSelectedDate(QDate(2026, 3, 30));
  chooser->accept();
  EXPECT_EQ(described(), explanation + "　平成38年(2026年）03月30日(月曜日)");
  // A press that writes nothing says why, until the boxes change.
  Type("txthappy", "2026/2/30");
  Press("cmdseven");
  const QString why = Message()->text();
  ASSERT_FALSE(why.isEmpty());
  EXPECT_EQ(described(), explanation + "　" + why);
  Type("txtseven", "晴れたら");
  EXPECT_EQ(described(), explanation + "　晴れたら");
  Type("txtseven", "");
  EXPECT_EQ(described(), explanation);
}

// A message stays as the box's description while the user reads the box
// again (End, the arrows take the message's box away, not what it said);
// an edit that leaves the box at fault says what is wrong now; it goes when
// the box is fixed or at the next press.
TEST_F(WindowTest, AMessageStaysOnItsBoxUntilTheBoxIsFixedOrTheNextPress) {
  const auto described = [&](const char* box) {
    return QAccessible::queryAccessibleInterface(Box(box))->text(QAccessible::Description);
  };
  Type("txthappy", "2026/2/30");
  Press("cmdseven");
  const QString why = Message()->text();
  EXPECT_TRUE(why.contains("2026年2月30日")) << why.toStdString();
  EXPECT_EQ(described("txthappy"), why);
  for (Qt::Key key : {Qt::Key_End, Qt::Key_Left, Qt::Key_Home}) {
    QTest::keyClick(Box("txthappy"), key);
    EXPECT_FALSE(Message()->isVisible()) << "the message's box goes at a key, as it always did";
    EXPECT_EQ(described("txthappy"), why) << key;
  }
  QTest::keyClick(Box("txthappy"), Qt::Key_End);
  QTest::keyClick(Box("txthappy"), Qt::Key_1);
  EXPECT_EQ(described("txthappy"), Qt8(MessageOf(BirthdayUnreadable{}))) << "still at fault";
  QTest::keyClick(Box("txthappy"), Qt::Key_Backspace);
  EXPECT_EQ(described("txthappy"), why);
  QTest::keyClick(Box("txthappy"), Qt::Key_Backspace);
  EXPECT_TRUE(described("txthappy").isEmpty()) << "fixed: 2026/2/3";

  Type("txthappy", "2026/3/15");
  Type("txtomiya2", "99999999");
  Press("cmdomiya");
  ASSERT_TRUE(described("txtomiya2").contains("日数")) << described("txtomiya2").toStdString();
  Press("cmdseven");
  EXPECT_TRUE(described("txtomiya2").isEmpty()) << "the next press";
}

// Once typing pauses in a box whose message was said, a screen reader
// hears the fix in one short notice, or another fault's reason, once;
// nothing while the family types, nothing for the same reason again.
TEST_F(WindowTest, AFixOrTheNewReasonIsSaidOnceTypingPauses) {
  auto* announcement = form->findChild<QWidget*>(QStringLiteral("announcement"));
  const auto announced = [&] {
    return announcement->isVisible()
               ? QAccessible::queryAccessibleInterface(announcement)->text(QAccessible::Name)
               : QString();
  };
  const auto heardWithin = [&](const QString& text) {
    return QTest::qWaitFor([&] { return announced() == text; }, 5000);
  };
  Type("txthappy", "2026/2/30");
  Button("cmdseven")->setFocus();
  QTest::keyClick(Button("cmdseven"), Qt::Key_Space);
  ASSERT_EQ(Message()->text(), "2026年2月30日はありません。");
  ASSERT_EQ(QApplication::focusWidget(), Box("txthappy"));
  QTest::keyClick(Box("txthappy"), Qt::Key_End);
  QTest::keyClick(Box("txthappy"), Qt::Key_1);
  EXPECT_EQ(announced(), "") << "not while the family types";
  EXPECT_TRUE(heardWithin("生年月日を読み取れません。2024/4/1 のように入力して下さい。"))
      << announced().toStdString();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !announcement->isVisible(); }, 10000));
  QTest::keyClick(Box("txthappy"), Qt::Key_1);  // 2026/2/3011: the same reason
  QTest::qWait(1500);
  EXPECT_FALSE(announcement->isVisible()) << announced().toStdString();
  // Back through 2026/2/30 to 2026/2/3 without a pause: the fix alone.
  for (int i = 0; i < 3; ++i) QTest::keyClick(Box("txthappy"), Qt::Key_Backspace);
  ASSERT_EQ(Box("txthappy")->text(), "2026/2/3");
  EXPECT_TRUE(heardWithin("生年月日を直しました")) << announced().toStdString();
  EXPECT_FALSE(Message()->isVisible());
  // Fixed, it is said no more.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !announcement->isVisible(); }, 10000));
  QTest::keyClick(Box("txthappy"), Qt::Key_1);
  QTest::qWait(1500);
  EXPECT_FALSE(announcement->isVisible()) << announced().toStdString();
}

// What a press announces beyond the dates: the 出生届 legal deadline, the
// 七五三 ages, and that an empty day count gave the birthday itself.
TEST_F(WindowTest, APressAnnouncesWhatMattersWithItsDates) {
  const struct {
    const char* sex;
    const char* omiya;
    const char* button;
    QString heard;
    bool endsWithIt;  // else: holds it
  } presses[] = {
      {"2", "31", "cmdtodoke",
       "平成38年(2026年）03月29日(日曜日)。届出の期限（戸籍法）：令和8年3月30日(月)"
       "（14日目の3月28日は土曜日のため）",
       true},
      {"1", "", "cmdomiya",
       "平成38年(2026年）03月15日(日曜日)（生後日数が空なので生年月日の日です）", true},
      {"1", "", "cmdeat", "（生後日数が空なので生年月日の日です）", true},
      {"1", "", "cmdsan", "平成43年(2031年)11月15日(土曜日)（５歳の年）", true},
      {"2", "", "cmdsan", "（３歳の年）、", false},
  };
  auto* announcement = form->findChild<QWidget*>(QStringLiteral("announcement"));
  for (const auto& [sex, omiya, button, heard, endsWithIt] : presses) {
    SCOPED_TRACE(button);
    Type("txthappy", "2026/3/15");
    Type("txtseku2", sex);
    Type("txtomiya2", omiya);
    Type("txteat2", "");
    Press(button);
    const QString said =
        QAccessible::queryAccessibleInterface(announcement)->text(QAccessible::Name);
    EXPECT_TRUE(endsWithIt ? said.endsWith(heard) : said.contains(heard))
        << said.toStdString() << " / " << heard.toStdString();
    EXPECT_TRUE(announcement->isVisible());
  }
  Type("txtomiya2", "31");
  Press("cmdomiya");
  EXPECT_FALSE(
      QAccessible::queryAccessibleInterface(announcement)->text(QAccessible::Name).contains("空"));
}

// Alt+Down on a box with no date says why no chooser opens; an
// announcement shows only for a moment, keeping its name.
TEST_F(WindowTest, AltDownOnAnEmptyDateBoxSaysWhyNothingOpens) {
  auto* announcement = form->findChild<QWidget*>(QStringLiteral("announcement"));
  Box("txtseven")->setFocus();
  QTest::keyClick(Box("txtseven"), Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(form->findChild<QDialog*>(QStringLiteral("dayChooser")), nullptr);
  const QString said = QAccessible::queryAccessibleInterface(announcement)->text(QAccessible::Name);
  EXPECT_TRUE(said.startsWith("日付がないので日を選べません")) << said.toStdString();
  EXPECT_TRUE(announcement->isVisible());
  QTRY_VERIFY_WITH_TIMEOUT(!announcement->isVisible(), 10000);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(announcement)->text(QAccessible::Name), said);
}

// The menus by keyboard: Shift+F10 as the Menu key, the focused box's own
// menu or else the background's, below the focused control with its first
// entry active, as often as it is opened.
TEST_F(WindowTest, MenusOpenFromTheKeyboardWithTheirFirstEntryActive) {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  const auto shiftF10 = [](QWidget* at) {
    at->setFocus();
    QTest::keyPress(at, Qt::Key_F10, Qt::ShiftModifier);
    QTest::keyRelease(at, Qt::Key_Shift, Qt::ShiftModifier);
    QTest::keyRelease(at, Qt::Key_F10, Qt::NoModifier);  // Shift may come up first
  };
  const auto menuKey = [](QWidget* at) {
    at->setFocus();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at->rect().center(),
                            at->mapToGlobal(at->rect().center()));
    QApplication::sendEvent(at, &event);
  };
  // At the foot of the window, the menu goes where the screen has room.
  const struct {
    const char* at;
    bool background;
    bool roomBelow;
  } places[] = {{"cmdseven", true, true},
                {"cmdend", true, false},
                {"txthappy", false, true},
                {"txtname", false, true},
                {"txtseven", false, true}};
  for (const auto& open :
       {std::function<void(QWidget*)>(shiftF10), std::function<void(QWidget*)>(menuKey)}) {
    for (const auto& [at, background, roomBelow] : places) {
      SCOPED_TRACE(at);
      for (int time = 0; time < 2; ++time) {
        QWidget* control = form->findChild<QWidget*>(at);
        open(control);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->actions().constFirst()->text() == "印刷…", background);
        // Even an empty box's menu opens on an entry that can be used.
        ASSERT_NE(menu->activeAction(), nullptr);
        EXPECT_TRUE(menu->activeAction()->isEnabled())
            << menu->activeAction()->text().toStdString();
        if (background) {
          EXPECT_EQ(menu->activeAction(), menu->actions().constFirst());
          if (roomBelow) {
            EXPECT_EQ(menu->pos(), control->mapToGlobal(QPoint(0, control->height())));
          }
        }
        menu->close();
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
      }
    }
  }
}

// The window's shortcuts reach it from every box (no box keeps their keys
// to itself), and the window says them, and the menus' keys, to a screen
// reader.
TEST_F(WindowTest, TheShortcutsReachTheWindowFromEveryBoxAndTheWindowSaysThem) {
  const QString told =
      QAccessible::queryAccessibleInterface(form.get())->text(QAccessible::Description);
  EXPECT_TRUE(told.contains("Shift+F10")) << told.toStdString();
  EXPECT_TRUE(told.contains("メニューキー")) << told.toStdString();
  QStringList keys;
  for (const char* name : {"print", "exportCalendar", "pressAll"}) {
    SCOPED_TRACE(name);
    auto* action = form->findChild<QAction*>(QLatin1String(name));
    ASSERT_NE(action, nullptr);
    const QKeySequence shortcut = action->shortcut();
    ASSERT_FALSE(shortcut.isEmpty());
    keys << shortcut.toString();
    EXPECT_TRUE(told.contains(shortcut.toString(QKeySequence::NativeText))) << told.toStdString();
    for (const char* box : {"txtname", "txthappy", "txtseven", "Text2"}) {
      QKeyEvent override(QEvent::ShortcutOverride, shortcut[0].key(),
                         shortcut[0].keyboardModifiers());
      QApplication::sendEvent(form->findChild<QWidget*>(box), &override);
      EXPECT_FALSE(override.isAccepted()) << box;
    }
  }
  keys.removeDuplicates();
  EXPECT_EQ(keys.size(), 3);
}

// The day chooser's parts are named, and its grid of days stands for the
// day it is on: named, described by the day's note, no table of bare
// numbers beneath it.
TEST_F(WindowTest, TheDayChoosersPartsAreNamedAndItsGridDescribesTheDay) {
  Type("txthappy", "2026/3/15");
  Press("cmdseven");
  QDialog* chooser = form->ChooseDay(Box("txtseven"));
  ASSERT_NE(chooser, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(chooser));
  auto* calendar = chooser->findChild<QCalendarWidget*>();
  for (const char* part :
       {"qt_calendar_navigationbar", "qt_calendar_prevmonth", "qt_calendar_nextmonth",
        "qt_calendar_yearedit", "qt_calendar_calendarview"}) {
    QWidget* w = calendar->findChild<QWidget*>(QLatin1String(part));
    ASSERT_NE(w, nullptr) << part;
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).isEmpty())
        << part;
  }
  QAccessibleInterface* grid =
      QAccessible::queryAccessibleInterface(chooser->findChild<QTableView*>());
  EXPECT_EQ(grid->childCount(), 0);
  EXPECT_EQ(grid->tableInterface(), nullptr);
  // The day it is on has its place in it all the same.
  EXPECT_EQ(grid->indexOfChild(grid->child(0)), 0);
  EXPECT_EQ(grid->child(0)->text(QAccessible::Name), "令和8年3月22日(日)・大安");
  // The day is said once: in the grid's name; the description is the rest
  // of its note.
  const QString first =
      Qt8(ChooserNote(MilestoneKey::seven, MakeDate(2026, 3, 22), MakeDate(2026, 3, 15)));
  EXPECT_EQ(grid->text(QAccessible::Name), "カレンダー　令和8年3月22日(日)・大安");
  EXPECT_EQ(grid->text(QAccessible::Description), first.section(u'\n', 1));
  EXPECT_FALSE(grid->text(QAccessible::Description).contains("3月22日"));
  QTest::keyClick(chooser->focusWidget(), Qt::Key_Right);
  EXPECT_TRUE(grid->text(QAccessible::Name).startsWith("カレンダー　令和8年3月23日(月)"));
  EXPECT_FALSE(grid->text(QAccessible::Description).contains("3月23日"));
  // The view tells of a day as of its child: that is the day, one for each
  // day it has been on.
  QAccessibleInterface* day = grid->child(9);
  ASSERT_NE(day, nullptr);
  EXPECT_NE(day, grid);
  EXPECT_TRUE(day->text(QAccessible::Name).startsWith("令和8年3月23日(月)"));
  QTest::keyClick(chooser->focusWidget(), Qt::Key_Right);
  EXPECT_NE(grid->child(9), day);
  EXPECT_TRUE(grid->child(9)->text(QAccessible::Name).startsWith("令和8年3月24日(火)"));
  chooser->reject();
}

}  // namespace
}  // namespace pelundra

namespace pelundra::testing_support {
namespace {

// A screen reader or voice control edits a box through its accessible text
// interface: that is the family's edit, as keys are, and can be undone.
TEST_F(WindowTest, AnEditThroughTheAccessibleTextIsTheFamilys) {
  Type("txthappy", "2026/3/15");
  Type("txtomiya2", "31");
  Press("cmdomiya");
  const auto originOf = [&] {
    return form->CurrentPlan().rows[static_cast<std::size_t>(MilestoneKey::omiya)].dates[0].origin;
  };
  ASSERT_EQ(originOf(), BoxOrigin::computed);
  QAccessibleInterface* omiya = QAccessible::queryAccessibleInterface(Box("txtomiya"));
  ASSERT_NE(omiya->editableTextInterface(), nullptr);
  omiya->editableTextInterface()->replaceText(0, omiya->textInterface()->characterCount(),
                                              QStringLiteral("4/19 神社で"));
  EXPECT_EQ(Box("txtomiya")->text(), "4/19 神社で");
  EXPECT_EQ(originOf(), BoxOrigin::typed);
  // The birthday too: the message it had goes once it is fixed this way.
  Type("txthappy", "2026/2/30");
  Press("cmdseven");
  QAccessibleInterface* birthday = QAccessible::queryAccessibleInterface(Box("txthappy"));
  birthday->editableTextInterface()->replaceText(8, 9, QString());
  EXPECT_EQ(Box("txthappy")->text(), "2026/2/3");
  EXPECT_TRUE(birthday->text(QAccessible::Description).isEmpty());
  Box("txthappy")->undo();
  EXPECT_EQ(Box("txthappy")->text(), "2026/2/30") << "an edit that can be undone";
}

}  // namespace
}  // namespace pelundra::testing_support
