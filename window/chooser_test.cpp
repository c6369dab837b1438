// The notes on filled dates and the day chooser, headless: choosing a day by
// keyboard and by mouse.

#include "window/testing/window_fixture.h"

#include "calendar/era.h"
#include "plan/good_days.h"
#include "window/day_chooser.h"
#include "window/qt8.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCalendarWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QTableView>

namespace pelundra {
namespace {

using namespace testing_support;

// A note on every filled date: its reigning-era date, 六曜 and holiday; the
// 出生届 deadline; a 1 April birthday's school year; nothing for no date.
TEST_F(WindowTest, ANoteOnEveryFilledDate) {
  const auto note = [&](const char* box) { return Box(box)->toolTip(); };
  const auto described = [&](const char* box) {
    return QAccessible::queryAccessibleInterface(Box(box))->text(QAccessible::Description);
  };
  Type("txthappy", "2026/3/15");
  Type("txtomiya2", "5");
  Press("cmdseven");
  EXPECT_EQ(note("txtseven"), "令和8年3月22日(日)・大安");
  EXPECT_EQ(described("txtseven"), note("txtseven"));
  Press("cmdomiya");
  EXPECT_EQ(note("txtomiya"), "令和8年3月20日(金)・先負・春分の日");
  Press("cmdtodoke");
  EXPECT_TRUE(
      note("txttodoke")
          .endsWith("届出の期限（戸籍法）：令和8年3月30日(月)（14日目の3月28日は土曜日のため）"))
      << note("txttodoke").toStdString();
  Type("txthappy", "2026/12/17");
  Press("cmdtodoke");
  EXPECT_TRUE(
      note("txttodoke")
          .endsWith("届出の期限（戸籍法）：令和9年1月4日(月)（14日目の12月30日は年末年始のため）"))
      << note("txttodoke").toStdString();
  // A 1 April birthday's school rows give the year the law gives.
  Type("txthappy", "2020/4/1");
  Press("cmdscl");
  EXPECT_TRUE(note("txtscl").contains("4月1日生まれは法律では1年早い学年です：令和8年4月1日(水)"))
      << note("txtscl").toStdString();
  // The note follows the text as it stands: an edit, or no date at all.
  Type("txtseven", "平成38年(2026年）05月05日(火曜日)");
  EXPECT_EQ(note("txtseven"), "令和8年5月5日(火)・先負・こどもの日");
  Type("txtseven", "晴れたら");
  EXPECT_EQ(note("txtseven"), "");
  EXPECT_TRUE(described("txtseven").contains("命名式")) << "back to the row's explanation";
  EXPECT_EQ(Box("txtseven")->text(), "晴れたら") << "the text itself never changes";
}

// The day chooser: on the date's month with that date selected, its note
// beneath; the keyboard or the mouse chooses, Escape changes nothing; OK
// writes the day in the row's own pattern.
TEST_F(WindowTest, ChoosingTheDayByKeyboardAndMouse) {
  Type("txthappy", "2026/3/15");
  Type("txtomiya2", "31");
  Press("cmdomiya");
  ASSERT_EQ(Box("txtomiya")->text(), "平成38年(2026年）04月15日(水曜日)");
  const auto chooser = [&] { return form->findChild<QDialog*>(QStringLiteral("dayChooser")); };
  const auto calendarOf = [](QDialog* d) { return d->findChild<QCalendarWidget*>(); };

  // Alt+Down, the arrows, Enter.
  Box("txtomiya")->setFocus();
  QTest::keyClick(Box("txtomiya"), Qt::Key_Down, Qt::AltModifier);
  QDialog* dialog = chooser();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  EXPECT_EQ(calendarOf(dialog)->selectedDate(), QDate(2026, 4, 15));
  EXPECT_EQ(calendarOf(dialog)->monthShown(), 4);
  auto* note = dialog->findChild<QLabel*>(QStringLiteral("note"));
  EXPECT_EQ(note->text(), "令和8年4月15日(水)・大安\n大安：一日中よい");  // 旧2月28日
  QWidget* days = dialog->focusWidget();
  ASSERT_TRUE(days && calendarOf(dialog)->isAncestorOf(days)) << "the keyboard is in the calendar";
  for (int i = 0; i < 4; ++i) QTest::keyClick(days, Qt::Key_Right);
  EXPECT_EQ(note->text(), "令和8年4月19日(日)・大安\n大安：一日中よい");
  // Spoken as it changes: the grid tells of the day it moves to as of its
  // child, that day, named by the note's first line (and whether the plan
  // suggests it) and described by the rest; no notification says it again.
  EXPECT_EQ(dialog->findChild<QWidget*>(QStringLiteral("announcement")), nullptr);
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(days);
  QAccessibleInterface* day = grid->child(0);
  ASSERT_NE(day, nullptr);
  EXPECT_NE(day, grid);
  EXPECT_EQ(day->role(), QAccessible::ListItem);
  bool suggested = false;
  for (const PlanRow& row : form->CurrentPlan().rows) {
    for (const PlannedDate& date : row.dates) {
      if (date.box != "txtomiya") continue;
      for (const GoodDay& good : date.goodDays) {
        suggested = suggested || (good.day == MakeDate(2026, 4, 19) && IsMarkedInMonth(good));
      }
    }
  }
  EXPECT_EQ(day->text(QAccessible::Name),
            note->text().section(u'\n', 0, 0) + (suggested ? "・おすすめの日" : ""));
  EXPECT_EQ(day->text(QAccessible::Description), note->text().section(u'\n', 1));
  EXPECT_TRUE(day->state().focused);
  QTest::keyClick(days, Qt::Key_Return);
  EXPECT_EQ(Box("txtomiya")->text(), "平成38年(2026年）04月19日(日曜日)");
  QTRY_VERIFY(chooser() == nullptr);

  // Escape changes nothing.
  QMetaObject::invokeMethod(form.get(), [&] { form->ChooseDay(Box("txtomiya")); });
  QTRY_VERIFY(chooser() != nullptr);
  dialog = chooser();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  QWidget* inDialog = dialog->focusWidget();
  ASSERT_NE(inDialog, nullptr);
  QTest::keyClick(inDialog, Qt::Key_Left);
  QTest::keyClick(inDialog, Qt::Key_Escape);
  EXPECT_EQ(Box("txtomiya")->text(), "平成38年(2026年）04月19日(日曜日)");
  QTRY_VERIFY(chooser() == nullptr);

  // A double click, a click on a day, OK; a school row keeps its own brackets.
  Press("cmdscl");
  QTest::mouseDClick(Box("txtscl"), Qt::LeftButton);
  dialog = chooser();
  ASSERT_NE(dialog, nullptr);
  auto* view = dialog->findChild<QTableView*>();
  ASSERT_NE(view, nullptr);
  QModelIndex sixth;
  for (int row = 0; row < view->model()->rowCount() && !sixth.isValid(); ++row) {
    for (int column = 0; column < view->model()->columnCount(); ++column) {
      const QModelIndex index = view->model()->index(row, column);
      if (row < 3 && index.data().toString() == "6") sixth = index;
    }
  }
  ASSERT_TRUE(sixth.isValid());
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(sixth).center());
  EXPECT_EQ(calendarOf(dialog)->selectedDate(), QDate(2032, 4, 6));
  dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  EXPECT_EQ(Box("txtscl")->text(), "平成44年(2032年)04月06日(火曜日)");
  QTRY_VERIFY(chooser() == nullptr);

  // No date, no chooser.
  Type("txtseven", "未定");
  EXPECT_EQ(form->ChooseDay(Box("txtseven")), nullptr);
  QTest::mouseDClick(Box("txtseven"), Qt::LeftButton);
  EXPECT_EQ(chooser(), nullptr);
}

// The good days where the family chooses: marked in the month, the best
// listed under it, each chosen by keyboard or by mouse, and all of it in
// the accessibility tree.
TEST_F(WindowTest, TheGoodDaysAreMarkedListedAndChosen) {
  Type("txthappy", "2026/3/15");
  Type("txtomiya2", "31");
  Press("cmdomiya");
  const Plan plan = form->CurrentPlan();
  const std::vector<GoodDay>& goodDays = plan.rows[2].dates[0].goodDays;
  ASSERT_GE(goodDays.size(), 5u);
  // 2026-04-19, a Sunday and 大安, is the best of お宮参り's window.
  EXPECT_EQ(goodDays.front().day, MakeDate(2026, 4, 19));

  auto* dialog = qobject_cast<DayChooser*>(form->ChooseDay(Box("txtomiya")));
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  auto* calendar = static_cast<RokuyoCalendar*>(dialog->calendar());
  EXPECT_EQ(calendar->selectedDate(), QDate(2026, 4, 15)) << "opens on the row's date";
  for (const GoodDay& d : goodDays) {
    EXPECT_EQ(calendar->IsMarked(ToQDate(d.day)), d.dayOff || d.rokuyo == "大安")
        << FormatDate(d.day, "yyyy-mm-dd");
  }
  EXPECT_TRUE(calendar->IsMarked(QDate(2026, 4, 19))) << "Sunday, 大安";
  EXPECT_FALSE(calendar->IsMarked(QDate(2026, 4, 21))) << "a weekday 先勝";
  EXPECT_FALSE(calendar->IsMarked(QDate(2026, 4, 18))) << "仏滅";
  EXPECT_FALSE(calendar->IsMarked(QDate(2026, 3, 31))) << "before the window";
  QListWidget* list = dialog->goodDayList();
  ASSERT_TRUE(list->isVisible());
  ASSERT_EQ(list->count(), DayChooser::kListedGoodDays);
  for (int i = 0; i < list->count(); ++i) {
    EXPECT_EQ(list->item(i)->text(), Qt8(goodDays[static_cast<std::size_t>(i)].text));
  }
  EXPECT_EQ(list->item(0)->text(), "令和8年4月19日(日)・大安（一日中よい）");
  // Read by a screen reader: a named list whose items are the entries.
  QAccessibleInterface* spokenList = QAccessible::queryAccessibleInterface(list);
  ASSERT_NE(spokenList, nullptr);
  EXPECT_EQ(spokenList->text(QAccessible::Name), "おすすめの日");
  ASSERT_EQ(spokenList->childCount(), list->count());
  EXPECT_EQ(spokenList->child(1)->text(QAccessible::Name), list->item(1)->text());

  // By keyboard: into the list, down to the second, Enter.
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Home);
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(calendar->selectedDate(), ToQDate(goodDays[1].day)) << "the calendar follows";
  EXPECT_TRUE(dialog->findChild<QLabel*>(QStringLiteral("note"))
                  ->text()
                  .contains(Qt8(GoodPartNote(goodDays[1].day))));
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(Box("txtomiya")->text(),
            Qt8(*EraDatedText(goodDays[1].day, DayPatternOf(MilestoneKey::omiya))));
  QTRY_VERIFY(form->findChild<QDialog*>(QStringLiteral("dayChooser")) == nullptr);

  // Focus coming into the list changes no day: the calendar's day, moved
  // by the arrows to one not listed, stays until the family moves in the
  // list, and a listed day is the list's current entry.
  dialog = qobject_cast<DayChooser*>(form->ChooseDay(Box("txtomiya")));
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  calendar = static_cast<RokuyoCalendar*>(dialog->calendar());
  list = dialog->goodDayList();
  calendar->setSelectedDate(QDate(2026, 4, 16));
  list->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  EXPECT_EQ(calendar->selectedDate(), QDate(2026, 4, 16)) << "Tab into the list";
  EXPECT_TRUE(list->selectedItems().isEmpty());
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(calendar->selectedDate(), ToQDate(goodDays[1].day)) << "moved in the list";
  calendar->setFocus(Qt::BacktabFocusReason);
  calendar->setSelectedDate(ToQDate(goodDays[2].day));
  EXPECT_EQ(list->currentRow(), 2) << "the list follows the calendar";
  list->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  EXPECT_EQ(calendar->selectedDate(), ToQDate(goodDays[2].day));
  dialog->reject();
  QTRY_VERIFY(form->findChild<QDialog*>(QStringLiteral("dayChooser")) == nullptr);

  // By mouse: a double click on the first.
  dialog = qobject_cast<DayChooser*>(form->ChooseDay(Box("txtomiya")));
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  list = dialog->goodDayList();
  const QPoint first = list->visualItemRect(list->item(0)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first);
  EXPECT_EQ(Box("txtomiya")->text(), "平成38年(2026年）04月19日(日曜日)");
  QTRY_VERIFY(form->findChild<QDialog*>(QStringLiteral("dayChooser")) == nullptr);

  // A row without a window has no list.
  Press("cmdseven");
  dialog = qobject_cast<DayChooser*>(form->ChooseDay(Box("txtseven")));
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->goodDayList()->isVisibleTo(dialog));
  EXPECT_EQ(dialog->goodDayList()->count(), 0);
  dialog->reject();
}

// After OK the new day is said once: by its box, which the focus goes back
// to, with the rest of its note, and by no notice too; the whole note is
// back once the focus leaves the box.
TEST_F(WindowTest, AfterOkTheDayIsSaidOnceByItsBox) {
  Type("txthappy", "2026/3/15");
  Press("cmdseven");
  Box("txtseven")->setFocus();
  QTest::keyClick(Box("txtseven"), Qt::Key_Down, Qt::AltModifier);
  auto* dialog = form->findChild<QDialog*>(QStringLiteral("dayChooser"));
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  QTest::keyClick(dialog->focusWidget(), Qt::Key_Right);
  QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
  ASSERT_EQ(Box("txtseven")->text(), "平成38年(2026年）03月23日(月曜日)");
  EXPECT_FALSE(form->findChild<QWidget*>(QStringLiteral("announcement"))->isVisible());
  QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Box("txtseven"));
  EXPECT_EQ(box->text(QAccessible::Description).toStdString(), "赤口");
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  Box("txtseven")->setFocus();
  Box("txtomiya2")->setFocus();
  EXPECT_EQ(box->text(QAccessible::Description).toStdString(), "令和8年3月23日(月)・赤口");
  EXPECT_EQ(Box("txtseven")->toolTip(), "令和8年3月23日(月)・赤口");
}

// As the calendar moves, a screen reader is told its day at every key, as
// a day of its own: onto a suggested day, off it, and by Page Up/Down to the
// same cell of the other month; the grid is named as the calendar. Coming
// into 「おすすめの日」, the entry the arrows move from is heard with the day
// that stays chosen.
TEST_F(WindowTest, EveryMoveOfTheCalendarTellsItsOwnDay) {
  Type("txthappy", "2026/1/10");
  Type("txtseku2", "2");
  Type("txtomiya2", "31");
  Press("cmdomiya");
  Box("txtomiya")->setFocus();
  QTest::keyClick(Box("txtomiya"), Qt::Key_Down, Qt::AltModifier);
  auto* dialog = form->findChild<DayChooser*>(QStringLiteral("dayChooser"));
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  ASSERT_EQ(dialog->calendar()->selectedDate(), QDate(2026, 2, 10));
  QWidget* days = dialog->focusWidget();
  ASSERT_TRUE(days && dialog->calendar()->isAncestorOf(days));
  QListWidget* list = dialog->goodDayList();
  ASSERT_GT(list->count(), 0);

  // The view tells of the day it moves to as of its child, that day; a
  // screen reader says a day when that object is not the one it said before.
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(days);
  const auto toldDay = [&] {
    QAccessibleEvent moved(days, QAccessible::Focus);
    moved.setChild(0);
    return moved.accessibleInterface();
  };
  // February and March 2026 both begin on a Sunday: Page Down keeps the cell.
  const struct {
    Qt::Key key;
    QDate day;
    QString heard;
    bool listed;
  } moves[] = {
      {Qt::Key_Right, {2026, 2, 11}, "令和8年2月11日(水)・大安・建国記念の日・おすすめの日", true},
      {Qt::Key_Right, {2026, 2, 12}, "令和8年2月12日(木)・赤口", false},
      {Qt::Key_PageDown, {2026, 3, 12}, "令和8年3月12日(木)・赤口", false},
      {Qt::Key_PageUp, {2026, 2, 12}, "令和8年2月12日(木)・赤口", false},
      {Qt::Key_Left, {2026, 2, 11}, "令和8年2月11日(水)・大安・建国記念の日・おすすめの日", true},
      // Marked in the month, beyond the few the list gives.
      {Qt::Key_PageDown, {2026, 3, 11}, "令和8年3月11日(水)・大安・おすすめの日", false},
      {Qt::Key_PageUp, {2026, 2, 11}, "令和8年2月11日(水)・大安・建国記念の日・おすすめの日", true},
      {Qt::Key_Down, {2026, 2, 18}, "令和8年2月18日(水)・友引", false},
  };
  QAccessibleInterface* before = toldDay();
  ASSERT_NE(before, nullptr);
  QString saidBefore = before->text(QAccessible::Name);
  EXPECT_EQ(saidBefore, "令和8年2月10日(火)・仏滅");
  for (const auto& [key, day, heard, listed] : moves) {
    SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
    QTest::keyClick(days, key);
    ASSERT_EQ(dialog->calendar()->selectedDate(), day);
    EXPECT_EQ(list->currentItem()->isSelected(), listed) << "the list follows, as shown";
    QAccessibleInterface* said = toldDay();
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(said->parent(), grid);
    EXPECT_EQ(said->text(QAccessible::Name).toStdString(), heard.toStdString());
    EXPECT_TRUE(said->state().focused);
    EXPECT_NE(said, before) << "a new day, heard as one";
    EXPECT_EQ(before->text(QAccessible::Name).toStdString(), saidBefore.toStdString())
        << "the day before keeps its own name";
    EXPECT_FALSE(before->state().focused);
    before = said;
    saidBefore = heard;
  }
  // The grid is heard as the calendar, not as a list.
  EXPECT_TRUE(grid->text(QAccessible::Name).startsWith("カレンダー　令和8年2月18日(水)"));
  EXPECT_NE(grid->role(), QAccessible::List);
  EXPECT_NE(grid->role(), QAccessible::Table);

  // Into the list: its current entry, with the day still chosen.
  list->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  EXPECT_EQ(dialog->calendar()->selectedDate(), QDate(2026, 2, 18));
  QAccessibleInterface* entry =
      QAccessible::queryAccessibleInterface(list)->child(list->currentRow());
  EXPECT_EQ(entry->text(QAccessible::Name), list->currentItem()->text());
  EXPECT_EQ(entry->text(QAccessible::Description),
            "選んでいる日は令和8年2月18日(水)・友引のままです");
  // Moved in the list, the entry is the day chosen.
  QTest::keyClick(list, Qt::Key_Down);
  QCoreApplication::processEvents();
  EXPECT_EQ(dialog->calendar()->selectedDate(), list->currentItem()->data(Qt::UserRole).toDate());
  for (int i = 0; i < list->count(); ++i) {
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(list)
                    ->child(i)
                    ->text(QAccessible::Description)
                    .isEmpty());
  }
  dialog->reject();
}

}  // namespace
}  // namespace pelundra
