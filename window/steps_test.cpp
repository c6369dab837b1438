// The first years' steps in the window, headless: the list opened from the
// background menu, its entries in order with their days, moved through by
// keyboard and closed by Escape, as a screen reader finds them; and what
// the menu says when there is no birthday to count from.

#include "window/steps_dialog.h"
#include "window/testing/window_fixture.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>

namespace pelundra {
namespace {

using namespace testing_support;

// Born on Saturday 2026-04-18, the steps' days as the laws count them, in
// the order of their days. 健康保険 (施行規則38条): the day after the birth
// is day 1 (民法140条), the 5th day 4/23, not moved. 児童手当 (児童手当法8条):
// the 15th day 5/3 falls in the office's closed days 5/3–5/6 (憲法記念日,
// みどりの日, こどもの日, 振替休日; 地方自治法4条の2), so 5/7. 1か月児健診:
// after 27 days, before 6 weeks, 5/16–5/29. ロタ's first dose: 出生6週0日
// (birth + 42) to 14週6日 (birth + 104), ordered by its standard start,
// 生後2月 (6/17). 出産育児一時金 (健康保険法193条): two years from the day
// after the birth.
struct Expected {
  const char* heading;  // the entry's first line: kind and name
  const char* when;     // how its second line begins
};
const Expected kBornApril18[] = {
    {"手続き　健康保険の被扶養者（異動）届", "令和8年(2026年)4月23日(木)まで"},
    {"手続き　児童手当の認定請求", "令和8年(2026年)5月7日(木)まで（15日目の5月3日は"},
    {"健診　1か月児健診", "令和8年(2026年)5月16日(土)から令和8年(2026年)5月29日(金)まで"},
    {"予防接種　ロタウイルス（1回目）",
     "令和8年(2026年)5月30日(土)から令和8年(2026年)7月31日(金)まで"},
    {"手続き　出産育児一時金（差額の請求）", "令和10年(2028年)4月18日(火)まで"},
};

class WindowStepsTest : public WindowTest {
 protected:
  // The background menu's entry 「手続きと予防接種…」, chosen by keyboard in
  // the menu a right click opens.
  void ChooseFromMenu() {
    QTest::mouseClick(form->windowHandle(), Qt::RightButton, Qt::NoModifier, QPoint(4, 4));
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QAction* entry = nullptr;
    for (QAction* a : menu->actions()) {
      if (a->text() == QStringLiteral("手続きと予防接種…")) entry = a;
    }
    ASSERT_NE(entry, nullptr) << "the background menu has 「手続きと予防接種…」";
    menu->setActiveAction(entry);
    QTest::keyClick(menu, Qt::Key_Return);
  }
  StepsDialog* Dialog() { return form->findChild<StepsDialog*>(QStringLiteral("stepsDialog")); }
  static QStringList Lines(QListWidgetItem* item) { return item->text().split('\n'); }
  // The row whose first line is `heading`, or -1.
  static int RowOf(QListWidget* list, const QString& heading) {
    for (int i = 0; i < list->count(); ++i) {
      if (Lines(list->item(i)).constFirst() == heading) return i;
    }
    return -1;
  }
};

TEST_F(WindowStepsTest, TheMenuOpensTheStepsInOrderMovedThroughByKeyboardAndClosedByEscape) {
  Type("txthappy", QStringLiteral("2026/4/18"));
  ChooseFromMenu();
  QPointer<StepsDialog> dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("手続き・健診・予防接種"));
  EXPECT_TRUE(dialog->isModal()) << "the window waits, without blocking its caller";
  QListWidget* list = dialog->list();
  EXPECT_EQ(list->objectName(), QStringLiteral("steps"));
  EXPECT_EQ(QApplication::focusWidget(), list);

  // In order, each with its days.
  int previous = -1;
  for (const Expected& e : kBornApril18) {
    SCOPED_TRACE(e.heading);
    const int row = RowOf(list, QString::fromUtf8(e.heading));
    ASSERT_GT(row, previous) << "after the step before it";
    previous = row;
    const QStringList lines = Lines(list->item(row));
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[1].startsWith(QString::fromUtf8(e.when))) << lines[1].toStdString();
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^根拠：.+"))).size(), 1);
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^窓口：.+"))).size(), 1);
  }
  // The standard window under the legal one.
  EXPECT_EQ(Lines(list->item(RowOf(list, QStringLiteral("予防接種　ロタウイルス（1回目）"))))[2],
            QStringLiteral("標準：令和8年(2026年)6月17日(水)から令和8年(2026年)7月31日(金)まで"));
  EXPECT_GE(list->count(), 20) << "paperwork, checkups and vaccinations to the fifth birthday";
  // Today (the clock) is after 2026-12-13: the allowance's day has gone by,
  // said plainly, and the list opens at the first step not gone by.
  const QStringList allowance =
      Lines(list->item(RowOf(list, QStringLiteral("手続き　児童手当の認定請求"))));
  EXPECT_TRUE(allowance.contains(QStringLiteral("期限を過ぎています")))
      << allowance.join('|').toStdString();
  EXPECT_GT(list->currentRow(), RowOf(list, QStringLiteral("手続き　児童手当の認定請求")));

  // By keyboard: Home, Down, End, Up.
  QTest::keyClick(list, Qt::Key_Home);
  EXPECT_EQ(list->currentRow(), 0);
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(list->currentRow(), 1);
  QTest::keyClick(list, Qt::Key_End);
  EXPECT_EQ(list->currentRow(), list->count() - 1);
  QTest::keyClick(list, Qt::Key_Up);
  EXPECT_EQ(list->currentRow(), list->count() - 2);
  // Tab goes to 閉じる and back.
  QTest::keyClick(list, Qt::Key_Tab);
  auto* close = qobject_cast<QPushButton*>(QApplication::focusWidget());
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->text(), QStringLiteral("閉じる"));
  QTest::keyClick(close, Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), list);

  // Escape closes the list and gives the window back, unchanged.
  const auto before = Boxes();
  QTest::keyClick(list, Qt::Key_Escape);
  QTRY_VERIFY(dialog.isNull());
  EXPECT_EQ(Boxes(), before);
  // So does 閉じる.
  dialog = qobject_cast<StepsDialog*>(form->OpenSteps());
  ASSERT_NE(dialog, nullptr);
  QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close),
                    Qt::LeftButton);
  QTRY_VERIFY(dialog.isNull());
}

// Counted from the day it is given: before a step, how long until it
// starts or ends; after, that it has gone by.
TEST_F(WindowStepsTest, EachStepSaysHowFarItIsFromToday) {
  Type("txthappy", QStringLiteral("2026/4/18"));
  struct Case {
    CalendarDate today;
    const char* heading;
    const char* said;  // the line after the days
  } const cases[] = {
      {MakeDate(2026, 4, 20), "手続き　児童手当の認定請求", "あと17日"},
      {MakeDate(2026, 5, 7), "手続き　児童手当の認定請求", "今日まで"},
      {MakeDate(2026, 5, 8), "手続き　児童手当の認定請求", "期限を過ぎています"},
      {MakeDate(2026, 4, 20), "健診　1か月児健診", "あと26日で始まります"},
      {MakeDate(2026, 5, 20), "健診　1か月児健診", "終わりまであと9日"},
      {MakeDate(2026, 8, 1), "予防接種　ロタウイルス（1回目）", "接種できる期間を過ぎました"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    StepsDialog dialog(form->CurrentPlan(), c.today, form.get());
    const int row = RowOf(dialog.list(), QString::fromUtf8(c.heading));
    ASSERT_GE(row, 0);
    EXPECT_TRUE(Lines(dialog.list()->item(row)).contains(QString::fromUtf8(c.said)))
        << dialog.list()->item(row)->text().toStdString();
  }
  // On 5/8 the list opens past the steps gone by (健康保険 4/23, 児童手当 and
  // 国民健康保険 5/7) and the one with no day of its own, at the first that
  // counts down: 新生児訪問 (to the 28th day, 5/16) or 1か月児健診 (from it).
  StepsDialog dialog(form->CurrentPlan(), MakeDate(2026, 5, 8), form.get());
  QListWidget* list = dialog.list();
  const QRegularExpression countdown(
      QStringLiteral("^((終わりまで)?あと\\d+日|あと\\d+日で始まります|今日まで)$"));
  ASSERT_GE(list->currentRow(), 0);
  for (int i = 0; i < list->currentRow(); ++i) {
    EXPECT_TRUE(Lines(list->item(i)).filter(countdown).isEmpty())
        << list->item(i)->text().toStdString();
  }
  const QStringList current = Lines(list->item(list->currentRow()));
  EXPECT_TRUE(current[0] == QStringLiteral("健診　新生児訪問") ||
              current[0] == QStringLiteral("健診　1か月児健診"))
      << current[0].toStdString();
  EXPECT_TRUE(current.contains(QStringLiteral("終わりまであと8日")) ||
              current.contains(QStringLiteral("あと8日")) ||
              current.contains(QStringLiteral("あと8日で始まります")))
      << current.join('|').toStdString();
}

// The list is named, each entry is heard as the whole step in one
// sentence, and the line under the list is the dialog's description.
TEST_F(WindowStepsTest, AScreenReaderHearsTheListByNameAndEachStepWhole) {
  Type("txthappy", QStringLiteral("2026/4/18"));
  StepsDialog dialog(form->CurrentPlan(), MakeDate(2026, 4, 20), form.get());
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(dialog.list());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->role(), QAccessible::List);
  EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("手続き・健診・予防接種"));
  ASSERT_EQ(list->childCount(), dialog.list()->count());
  const int row = RowOf(dialog.list(), QStringLiteral("手続き　児童手当の認定請求"));
  ASSERT_GE(row, 0);
  const QString spoken = list->child(row)->text(QAccessible::Name);
  for (const char* part : {"手続き　児童手当の認定請求。令和8年(2026年)5月7日(木)まで",
                           "。あと17日。", "。根拠：児童手当法", "。窓口：お住まいの市区町村"}) {
    EXPECT_TRUE(spoken.contains(QString::fromUtf8(part))) << part << "\n" << spoken.toStdString();
  }
  EXPECT_FALSE(spoken.contains('\n'));
  EXPECT_TRUE(dialog.accessibleDescription().startsWith(
      QStringLiteral("日付は予定を立てるための目安です")));
  EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("stepsCaveat"))->text(),
            dialog.accessibleDescription());
}

// No birthday to count from: the entry says so at the birthday box, which
// takes the focus, and opens nothing.
TEST_F(WindowStepsTest, WithoutABirthdayTheMenuEntrySaysWhy) {
  struct Case {
    const char* birthday;
    const char* why;
  } const cases[] = {
      {"", "生年月日を読み取れません。2024/4/1 のように入力して下さい。"},
      {"2026/2/30", "2026年2月30日はありません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.birthday);
    Type("txthappy", QString::fromUtf8(c.birthday));
    Box("txtname")->setFocus();
    ChooseFromMenu();
    QTRY_VERIFY(Message()->isVisible());
    EXPECT_EQ(Message()->text(),
              QStringLiteral("手続きと予防接種の日付は、生年月日から出します。") +
                  QString::fromUtf8(c.why));
    EXPECT_EQ(QApplication::focusWidget(), Box("txthappy"));
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(form->OpenSteps(), nullptr);
  }
}

}  // namespace
}  // namespace pelundra
