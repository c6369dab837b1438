// Every press in the running window, headless: each button and the dates it
// writes, the messages at the box at fault, the keyboard, and quitting.

#include "window/testing/window_fixture.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cstdlib>
#include <string>
#include <utility>

namespace pelundra {
namespace {

using namespace testing_support;

TEST_F(WindowTest, EachButtonFillsExactlyItsOwnBoxes) {
  Type("txthappy", "1989/1/1");
  Type("txtseku2", "2");
  Type("txtomiya2", "31");
  Type("txteat2", "100");
  const QMap<QString, QString> expected{
      {"txtseven", "平成1年(1989年）01月08日(日曜日)"},
      {"txttodoke", "平成1年(1989年）01月15日(日曜日)"},
      {"txtomiya", "平成1年(1989年）02月01日(水曜日)"},
      {"txteat", "平成1年(1989年）04月11日(火曜日)"},
      {"txtseku", "平成1年(1989年）03月03日(金曜日)"},
      {"txtbirthday", "平成2年(1990年）01月01日(月曜日)"},
      {"txtsan1", "平成4年(1992年)11月15日(日曜日)"},
      {"txtsan2", "平成8年(1996年)11月15日(金曜日)"},
      {"txttt", "平成14年(2002年）04月13日(土曜日)"},
      {"txtyou", "平成4年(1992年)04月01日(水曜日)"},
      {"txtscl", "平成7年(1995年)04月01日(土曜日)"},
      {"txtjun", "平成13年(2001年)04月01日(日曜日)"},
      {"txthig", "平成16年(2004年)04月01日(木曜日)"},
      {"txtcol", "平成19年(2007年)04月01日(日曜日)"},
      {"txtadu", "平成21年(2009年)01月01日(木曜日)"},
  };
  for (const Milestone& m : kMilestones) {
    SCOPED_TRACE(m.button);
    QMap<QString, QString> before = Boxes();
    Press(m.button.data());
    QMap<QString, QString> after = Boxes();
    for (auto box : m.outputBoxes()) {
      const QString name = QString::fromUtf8(box.data(), box.size());
      EXPECT_EQ(after[name], expected[name]) << box;
      after.remove(name);
      before.remove(name);
    }
    EXPECT_EQ(after, before) << "no other box changes";
  }
  EXPECT_FALSE(Message()->isVisible());
}

// Ctrl+Return presses every row in order: the rows that can be written are,
// and one message at most names the first input at fault.
TEST_F(WindowTest, AllDatesAtOnceWithOneMessageAtTheFirstFault) {
  Type("txthappy", "1989/1/1");
  Type("txtomiya2", "31");
  QTest::keyClick(Box("txtomiya2"), Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(Box("txtseven")->text(), "平成1年(1989年）01月08日(日曜日)");
  EXPECT_EQ(Box("txtomiya")->text(), "平成1年(1989年）02月01日(水曜日)");
  EXPECT_EQ(Box("txtadu")->text(), "平成21年(2009年)01月01日(木曜日)");
  EXPECT_EQ(Box("txtseku")->text(), "") << "no sex code";
  EXPECT_EQ(Box("txtsan1")->text(), "");
  EXPECT_TRUE(Message()->isVisible());
  EXPECT_EQ(Message()->text(),
            "12行の日付を出しました。お食初めの生後日数が空なので生年月日の日です。"
            "性別の欄に、男の子は１、女の子は２を入力して下さい。");
  EXPECT_EQ(form->focusWidget(), Box("txtseku2"));

  // The same as pressing each button; an unreadable birthday is said once.
  // With no input at fault, the message is shown at the row it speaks of
  // and the focus stays.
  Type("txtseku2", "2");
  form->PressAll();
  EXPECT_EQ(Message()->text(),
            "14行の日付を出しました。お食初めの生後日数が空なので生年月日の日です。");
  EXPECT_EQ(form->focusWidget(), Box("txtseku2"));
  EXPECT_EQ(Box("txtsan2")->text(), "平成8年(1996年)11月15日(金曜日)");
  const auto before = Boxes();
  Type("txthappy", "2026/2/30");
  form->PressAll();
  EXPECT_EQ(Message()->text(), "2026年2月30日はありません。");
  EXPECT_EQ(form->focusWidget(), Box("txthappy"));
  auto after = Boxes();
  after["txthappy"] = before["txthappy"];
  EXPECT_EQ(after, before);
}

// What a press says beyond the dates its boxes show (a day count left
// empty or unusual, the family's days press all kept, the rows it wrote) is
// on the screen too: at the row it speaks of (press all: the first row with
// such a count, else the first row it kept a day of, else where it was
// pressed), until the next key. The focus stays where it was, and a screen
// reader hears it once, as the announcement: the message on the screen is
// plain text to it.
TEST_F(WindowTest, WhatAPressSaysBeyondItsDatesIsShownAtItsRow) {
  const struct {
    const char* omiya;
    const char* eat;
    const char* chosen;   // a box given a day in the chooser first
    const char* press;    // a button pressed by Space, or
    const char* focused;  // the box Ctrl+Return is pressed in
    const char* shown;
    const char* below;  // the box the message stands below
  } cases[] = {
      {"", "", nullptr, nullptr, "txteat2",
       "14行の日付を出しました。お宮参りの生後日数が空なので生年月日の日です。"
       "お食初めの生後日数が空なので生年月日の日です。",
       "txtomiya"},
      {"", "", nullptr, "cmdomiya", nullptr,
       "平成38年(2026年）03月15日(日曜日)（生後日数が空なので生年月日の日です）", "txtomiya"},
      {"31", "-3", nullptr, "cmdeat", nullptr,
       "平成38年(2026年）03月12日(木曜日)（生後日数が負の数なので生まれる前の日です）", "txteat"},
      {"31", "2000", nullptr, nullptr, "txtname",
       "14行の日付を出しました。お食初めの生後日数が3年（1096日）を超えています。", "txteat"},
      {"31", "100", "txtsan1", nullptr, "txtname",
       "14行の日付を出しました。選んだ日はそのままです：七五三。", "txtsan2"},
      {"31", "100", nullptr, nullptr, "txtname", "14行の日付を出しました。", "txtname"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.press ? c.press : "Ctrl+Return") + " " + c.omiya + " / " + c.eat);
    form = std::make_unique<Form1>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    auto* announcement = form->findChild<QWidget*>(QStringLiteral("announcement"));
    Type("txthappy", "2026/3/15");
    Type("txtseku2", "2");
    Type("txtomiya2", c.omiya);
    Type("txteat2", c.eat);
    if (c.chosen) {
      form->PressAll();
      QDialog* chooser = form->ChooseDay(Box(c.chosen));
      ASSERT_NE(chooser, nullptr);
      chooser->findChild<QCalendarWidget*>()->setSelectedDate(QDate(2029, 11, 11));
      chooser->accept();
    }
    QWidget* at = c.press ? static_cast<QWidget*>(Button(c.press)) : Box(c.focused);
    at->setFocus();
    QTest::keyClick(at, c.press ? Qt::Key_Space : Qt::Key_Return,
                    c.press ? Qt::NoModifier : Qt::ControlModifier);
    ASSERT_TRUE(Message()->isVisible());
    EXPECT_EQ(Message()->text(), QString::fromUtf8(c.shown));
    const QRect below = Box(c.below)->geometry();
    EXPECT_LE(std::abs(Message()->y() - below.bottom()), 4) << "just below " << c.below;
    EXPECT_EQ(Message()->x(), below.x());
    EXPECT_EQ(form->focusWidget(), at) << "the focus stays";
    // Drawn over the rows: the window as drawn there is the message's face.
    const QImage drawn = form->grab(Message()->geometry()).toImage();
    const int inside = static_cast<int>(4 * drawn.devicePixelRatio());
    EXPECT_EQ(drawn.pixelColor(drawn.width() - inside, drawn.height() / 2), QColor("#ffffe0"));
    // Heard once: announced, and plain text in the tree, not a notification.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(announcement)->text(QAccessible::Name),
              QString::fromUtf8(c.shown));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Message())->role(), QAccessible::StaticText);
    QTest::keyClick(at, Qt::Key_End);
    EXPECT_FALSE(Message()->isVisible()) << "gone at the next key";
  }
}

// At the foot of the window, where there is no room below, the message
// stands just above its place, inside the window.
TEST_F(WindowTest, AMessageWithNoRoomBelowItsPlaceStandsAboveIt) {
  Type("txthappy", "2026/3/15");
  Type("txtseku2", "2");
  Type("txtomiya2", "31");
  Type("txteat2", "100");
  Button("cmdend")->setFocus();
  QTest::keyClick(Button("cmdend"), Qt::Key_Return, Qt::ControlModifier);
  ASSERT_TRUE(Message()->isVisible());
  EXPECT_EQ(Message()->text(), "14行の日付を出しました。");
  EXPECT_TRUE(form->isVisible()) << "Ctrl+Return is not the quit button's Return";
  EXPECT_LE(std::abs(Message()->geometry().bottom() - Button("cmdend")->y()), 4);
  EXPECT_GE(Message()->y(), 0);
}

TEST_F(WindowTest, ShichigosanForABoyAfterAGirl) {
  Type("txthappy", "1989/12/31");
  Type("txtseku2", "2");
  Press("cmdsan");
  EXPECT_EQ(Box("txtsan1")->text(), "平成4年(1992年)11月15日(日曜日)");
  EXPECT_EQ(Box("txtsan2")->text(), "平成8年(1996年)11月15日(金曜日)");
  Type("txtseku2", "1");
  Press("cmdsan");
  EXPECT_EQ(Box("txtsan1")->text(), "平成6年(1994年)11月15日(火曜日)");
  EXPECT_EQ(Box("txtsan2")->text(), "");
}

TEST_F(WindowTest, ASexCodeThatSelectsNothingChangesNoBoxAndSaysWhatToType) {
  Type("txthappy", "1989/4/4");
  Type("txtseku2", "1");
  Press("cmdseku");
  Press("cmdsan");
  const auto before = Boxes();
  for (const char* sex : {"", "3", "男", "12"}) {
    for (const char* button : {"cmdseku", "cmdsan"}) {
      SCOPED_TRACE(std::string(button) + " \"" + sex + "\"");
      Type("txtseku2", QString::fromUtf8(sex));
      auto expected = Boxes();
      Press(button);
      EXPECT_EQ(Boxes(), expected);
      EXPECT_EQ(Box("txtseku")->text(), before["txtseku"]);
      EXPECT_TRUE(Message()->isVisible());
      EXPECT_EQ(Message()->text(), "性別の欄に、男の子は１、女の子は２を入力して下さい。");
      EXPECT_EQ(form->focusWidget(), Box("txtseku2"));
      EXPECT_EQ(Box("txtseku2")->selectedText(), Box("txtseku2")->text());
      // Next to the sex box.
      EXPECT_LE(std::abs(Message()->y() - Box("txtseku2")->geometry().bottom()), 4);
    }
  }
  Type("txtseku2", "2");
  EXPECT_FALSE(Message()->isVisible());
  Press("cmdsan");
  EXPECT_EQ(Box("txtsan2")->text(), "平成8年(1996年)11月15日(金曜日)");
}

TEST_F(WindowTest, OutputsStayWhenTheBirthdayChangesAndRepeatPressesAgree) {
  Type("txthappy", "1989/1/1");
  Press("cmdseven");
  const QString first = Box("txtseven")->text();
  EXPECT_EQ(first, "平成1年(1989年）01月08日(日曜日)");
  Press("cmdseven");
  EXPECT_EQ(Box("txtseven")->text(), first);
  Type("txthappy", "2000/2/29");
  EXPECT_EQ(Box("txtseven")->text(), first);
  Press("cmdseven");
  EXPECT_EQ(Box("txtseven")->text(), "平成12年(2000年）03月07日(火曜日)");
}

TEST_F(WindowTest, UnreadableBirthdayChangesNoBoxAndSaysSo) {
  Type("txthappy", "1989/1/1");
  for (const Milestone& m : kMilestones) Press(m.button.data());
  for (const char* birthday : {"", "1989/2/30", "あいう"}) {
    Type("txthappy", QString::fromUtf8(birthday));
    const auto before = Boxes();
    for (const Milestone& m : kMilestones) {
      Press(m.button.data());
      EXPECT_EQ(Boxes(), before) << m.button << " \"" << birthday << "\"";
      EXPECT_TRUE(Message()->isVisible());
      EXPECT_EQ(form->focusWidget(), Box("txthappy"));
      EXPECT_EQ(Box("txthappy")->selectedText(), Box("txthappy")->text());
    }
    // Next to the birthday box.
    EXPECT_LE(std::abs(Message()->y() - Box("txthappy")->geometry().bottom()), 4);
  }
  // A modifier alone starts a shortcut or a screen reader's command.
  for (const Qt::Key modifier : {Qt::Key_Control, Qt::Key_Shift, Qt::Key_Alt}) {
    QTest::keyClick(Box("txthappy"), modifier);
    EXPECT_TRUE(Message()->isVisible()) << "a modifier alone keeps the message";
  }
  QTest::keyClick(Box("txthappy"), Qt::Key_1);
  EXPECT_FALSE(Message()->isVisible()) << "typing hides the message";
}

// Each failure's message, at the box the result names, says what to fix.
TEST_F(WindowTest, MessagesSayWhatToFixAtTheBoxAtFault) {
  const struct {
    const char* birthday;
    const char* sex;
    const char* omiya;
    const char* button;
    const char* box;
    const char* message;
  } cases[] = {
      {"2026/2/30", "", "", "cmdseven", "txthappy", "2026年2月30日はありません。"},
      {"20250229", "", "", "cmdtodoke", "txthappy", "2025年2月29日はありません。"},
      {"abc", "", "", "cmdseven", "txthappy",
       "生年月日を読み取れません。2024/4/1 のように入力して下さい。"},
      {"26/3/15", "", "", "cmdseven", "txthappy",
       "生年月日を読み取れません。2024/4/1 のように入力して下さい。"},
      {"令和元年4月30日", "", "", "cmdseven", "txthappy", "令和は2019年5月1日からです。"},
      {"昭和65年1月1日", "", "", "cmdseven", "txthappy", "昭和は1989年1月7日までです。"},
      {"平成38年(2026年）03月22日(月曜日)", "", "", "cmdseven", "txthappy",
       "2026年3月22日は日曜日です。"},
      {"平成37年(2026年）03月22日(日曜日)", "", "", "cmdseven", "txthappy",
       "2026年3月22日は平成38年です。"},
      {"2026年12月17日生まれ、予定日は2026年12月24日でした", "", "", "cmdseven", "txthappy",
       "日付が2つあります（2026年12月17日と2026年12月24日）。生年月日だけを入力して下さい。"},
      {"生まれたのは3人目です", "", "", "cmdseven", "txthappy",
       "生年月日を読み取れません。2024/4/1 のように入力して下さい。"},
      // The birthday itself is before 1926: no count could help.
      {"1925/12/31", "", "", "cmdomiya", "txthappy",
       "計算した日付が1926年より前になります。生年月日を確かめて下さい。"},
      {"9999/12/31", "", "", "cmdseven", "txthappy",
       "計算した日付が9999年より後になります。生年月日を確かめて下さい。"},
      // A count that leaves the range: which count, and the days that work.
      {"1989/1/1", "", "99999999", "cmdomiya", "txtomiya2",
       "お宮参りの生後日数は、この生年月日では -23011～2925956 日の間で入力して下さい。"},
      {"", "", "", "cmdseku", "txthappy",
       "生年月日を読み取れません。2024/4/1 のように入力して下さい。"},
      {"1989/4/4", "", "", "cmdseku", "txtseku2",
       "性別の欄に、男の子は１、女の子は２を入力して下さい。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + c.birthday);
    Type("txthappy", QString::fromUtf8(c.birthday));
    Type("txtseku2", QString::fromUtf8(c.sex));
    Type("txtomiya2", QString::fromUtf8(c.omiya));
    const auto before = Boxes();
    Press(c.button);
    EXPECT_EQ(Boxes(), before);
    ASSERT_TRUE(Message()->isVisible());
    EXPECT_EQ(Message()->text(), QString::fromUtf8(c.message));
    EXPECT_EQ(form->focusWidget(), Box(c.box));
    EXPECT_EQ(Box(c.box)->selectedText(), Box(c.box)->text());
    EXPECT_LE(std::abs(Message()->y() - Box(c.box)->geometry().bottom()), 4);
  }
}

// What a parent pastes from a spreadsheet, a mail or the program itself.
TEST_F(WindowTest, PastedDatesAreRead) {
  for (const QString& pasted :
       {QStringLiteral("2026/3/15\n"), QStringLiteral("2026/3/15\r\n"),
        QStringLiteral("\u00a02026/3/15"), QStringLiteral("平成38年(2026年）03月15日(日曜日)")}) {
    Box("txthappy")->setText(pasted);
    Press("cmdseven");
    EXPECT_EQ(Box("txtseven")->text(), "平成38年(2026年）03月22日(日曜日)") << pasted.toStdString();
    EXPECT_FALSE(Message()->isVisible());
  }
  // A sentence from a message, pasted over what the box held: its one date.
  const struct {
    QString pasted;
    const char* seven;
  } sentences[] = {
      {QStringLiteral("2026年12月17日生まれです"), "平成38年(2026年）12月24日(木曜日)"},
      {QStringLiteral("3人目、令和8年12月1日に生まれました"), "平成38年(2026年）12月08日(火曜日)"},
  };
  for (const auto& s : sentences) {
    Box("txthappy")->setFocus();
    Box("txthappy")->selectAll();
    QApplication::clipboard()->setText(s.pasted);
    QTest::keyClick(Box("txthappy"), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Box("txthappy")->text(), s.pasted);
    Press("cmdseven");
    EXPECT_EQ(Box("txtseven")->text(), s.seven) << s.pasted.toStdString();
    EXPECT_FALSE(Message()->isVisible());
  }
}

TEST_F(WindowTest, DateOutOfRangeChangesNoBoxAndSaysSo) {
  Type("txthappy", "1989/1/1");
  Type("txtomiya2", "30");
  Press("cmdomiya");
  Type("txtomiya2", "99999999");
  const auto before = Boxes();
  Press("cmdomiya");
  EXPECT_EQ(Boxes(), before);
  EXPECT_TRUE(Message()->isVisible());
  EXPECT_TRUE(Message()->text().contains("-23011～2925956"));
  EXPECT_EQ(form->focusWidget(), Box("txtomiya2"));
  EXPECT_EQ(Box("txtomiya2")->selectedText(), "99999999");
  Press("cmdseven");
  EXPECT_FALSE(Message()->isVisible()) << "the next press hides the message";

  // A birthday whose milestone falls past 9999 points at the birthday box.
  Type("txthappy", "9999/12/31");
  const auto again = Boxes();
  Press("cmdseven");
  EXPECT_EQ(Boxes(), again);
  EXPECT_TRUE(Message()->isVisible());
  EXPECT_EQ(form->focusWidget(), Box("txthappy"));
}

TEST_F(WindowTest, AMessageNeverTakesAClick) {
  // Each message, and a control that lies under it.
  const struct {
    const char* birthday;
    const char* omiya;
    const char* button;
    const char* under;
  } cases[] = {
      {"", "", "cmdseven", "txtseven"},
      {"1989/1/1", "99999999", "cmdomiya", "txteat2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " over " + c.under);
    Type("txthappy", QString::fromUtf8(c.birthday));
    Type("txtomiya2", QString::fromUtf8(c.omiya));
    Press(c.button);
    ASSERT_TRUE(Message()->isVisible());
    QWidget* under = form->findChild<QWidget*>(QLatin1String(c.under));
    const QRect overlap = Message()->geometry() & under->geometry();
    ASSERT_FALSE(overlap.isEmpty()) << "the message lies over the control";
    ClickWindowAt(form.get(), overlap.center());
    EXPECT_FALSE(Message()->isVisible()) << "a press takes the message away";
    EXPECT_EQ(QApplication::focusWidget(), under) << "and reaches the control beneath";
  }

  // A click on the explanation under the message edits it at once.
  Type("txthappy", "");
  Press("cmdseven");
  auto* explanation = form->findChild<QPlainTextEdit*>(QStringLiteral("txtsevenwa"));
  const QRect overlap = Message()->geometry() & explanation->geometry();
  ASSERT_FALSE(overlap.isEmpty());
  ClickWindowAt(form.get(), overlap.center());
  EXPECT_EQ(QApplication::focusWidget(), explanation);
}

TEST_F(WindowTest, AMessageGoesAtTheNextKeyButStaysForThePressThatShowedIt) {
  Type("txthappy", "");
  Button("cmdseven")->setFocus();
  QTest::keyClick(Button("cmdseven"), Qt::Key_Return);
  ASSERT_TRUE(Message()->isVisible()) << "shown by the key press, kept past its release";
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
  EXPECT_FALSE(Message()->isVisible());
  // A key in another window leaves it alone.
  Press("cmdseven");
  QLineEdit elsewhere;
  elsewhere.show();
  QTest::keyClick(&elsewhere, Qt::Key_A);
  EXPECT_TRUE(Message()->isVisible());
}

// Pasted and typed extremes: each press gives a date, nothing, or a message,
// and no box but the row's own ever changes.
TEST_F(WindowTest, ExtremeInputsChangeOnlyTheirOwnBoxes) {
  const QString megabyte(1 << 20, QChar('7'));
  const QString digits400(400, QChar('9'));
  const QString nul = QStringLiteral("1989/1/1") + QChar(0);
  const QString surrogate = QStringLiteral("1989/1/1") + QChar(0xD800);
  const QString control = QChar(0x1B) + QStringLiteral("1989/1/1");
  const struct {
    QString birthday, sex, omiya, eat;
    const char* button;
    const char* box;  // the row's box that gets a date, or
    const char* text;
    const char* faultBox;  // the box the message points at
    bool noted;            // a day from an unusual count, said on the screen too
  } cases[] = {
      {megabyte, "", "", "", "cmdseven", nullptr, nullptr, "txthappy", false},
      {nul, "", "", "", "cmdseven", nullptr, nullptr, "txthappy", false},
      {surrogate, "", "", "", "cmdtodoke", nullptr, nullptr, "txthappy", false},
      {control, "", "", "", "cmdadu", nullptr, nullptr, "txthappy", false},
      {"１９８９／１／１", "", "", "", "cmdseven", "txtseven", "平成1年(1989年）01月08日(日曜日)",
       nullptr, false},
      {"1989/1/1", "", megabyte, "", "cmdomiya", nullptr, nullptr, "txtomiya2", false},
      {"1989/1/1", "", digits400, "", "cmdomiya", nullptr, nullptr, "txtomiya2", false},
      {"1989/1/1", "", "", "-" + digits400, "cmdeat", nullptr, nullptr, "txteat2", false},
      {"1989/1/1", "", "1e999", "", "cmdomiya", "txtomiya", "昭和64年(1989年）01月02日(月曜日)",
       nullptr, false},
      {"1989/1/1", "", "", "nan", "cmdeat", "txteat", "昭和64年(1989年）01月01日(日曜日)", nullptr,
       false},
      {"1989/1/1", "", "inf", "", "cmdomiya", "txtomiya", "昭和64年(1989年）01月01日(日曜日)",
       nullptr, false},
      {"1989/1/1", "", "", "-0", "cmdeat", "txteat", "昭和64年(1989年）01月01日(日曜日)", nullptr,
       false},
      {"1989/1/1", "", "３0", "", "cmdomiya", "txtomiya", "平成1年(1989年）01月31日(火曜日)",
       nullptr, false},
      {"1989/4/4", "１", "", "", "cmdseku", "txtseku", "平成1年(1989年）05月05日(金曜日)", nullptr,
       false},
      {"1989/4/4", digits400, "", "", "cmdseku", nullptr, nullptr, "txtseku2", false},
      {"1926/1/31", "", "-30", "", "cmdomiya", "txtomiya", "昭和1年(1926年）01月01日(金曜日)",
       nullptr, true},
      {"1926/1/31", "", "-31", "", "cmdomiya", nullptr, nullptr, "txtomiya2", false},
      {"9999/12/1", "", "", "30", "cmdeat", "txteat", "平成8011年(9999年）12月31日(金曜日)",
       nullptr, false},
      {"9999/12/1", "", "", "31", "cmdeat", nullptr, nullptr, "txteat2", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + c.birthday.left(20).toStdString() + " / " +
                 c.omiya.left(20).toStdString() + " / " + c.eat.left(20).toStdString());
    // Pasted, as a user would bring a long text in.
    for (auto [name, text] : {std::pair{"txthappy", c.birthday},
                              {"txtseku2", c.sex},
                              {"txtomiya2", c.omiya},
                              {"txteat2", c.eat}}) {
      Box(name)->setFocus();
      Box(name)->selectAll();
      QApplication::clipboard()->setText(text);
      QTest::keyClick(Box(name), Qt::Key_V, Qt::ControlModifier);
      if (text.isEmpty()) QTest::keyClick(Box(name), Qt::Key_Delete);
    }
    auto expected = Boxes();
    if (c.box) expected[c.box] = QString::fromUtf8(c.text);
    Press(c.button);
    EXPECT_EQ(Boxes(), expected);
    EXPECT_EQ(Message()->isVisible(), c.faultBox != nullptr || c.noted);
    if (c.faultBox) {
      EXPECT_EQ(form->focusWidget(), Box(c.faultBox));
    }
  }
}

TEST_F(WindowTest, KeyboardPressesTheFocusedButton) {
  Type("txthappy", "1989/1/1");
  Button("cmdseven")->setFocus();
  QTest::keyClick(Button("cmdseven"), Qt::Key_Space);
  EXPECT_EQ(Box("txtseven")->text(), "平成1年(1989年）01月08日(日曜日)");
  Button("cmdtodoke")->setFocus();
  QTest::keyClick(Button("cmdtodoke"), Qt::Key_Return);
  EXPECT_EQ(Box("txttodoke")->text(), "平成1年(1989年）01月15日(日曜日)");
  Button("cmdbirthday")->setFocus();
  QTest::keyClick(Button("cmdbirthday"), Qt::Key_Enter);
  EXPECT_EQ(Box("txtbirthday")->text(), "平成2年(1990年）01月01日(月曜日)");
}

TEST_F(WindowTest, KeyboardOnlyFromStartToResult) {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  ASSERT_EQ(QApplication::focusWidget(), Box("txthappy"));
  QTest::keyClicks(QApplication::focusWidget(), "1989/1/1");
  // Tab: the sex box, both day counts, then the first row's button.
  for (int i = 0; i < 4; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), Button("cmdseven"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(Box("txtseven")->text(), "平成1年(1989年）01月08日(日曜日)");
  // Past the output box to the next button, and Enter.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), Button("cmdtodoke"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(Box("txttodoke")->text(), "平成1年(1989年）01月15日(日曜日)");
  // Shift+Tab goes back the same way.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), Box("txtseven"));
}

TEST_F(WindowTest, QuitButtonEndsTheProgram) {
  QMetaObject::invokeMethod(Button("cmdend"), &QPushButton::click, Qt::QueuedConnection);
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(form->isVisible());
}

TEST_F(WindowTest, ClosingTheFrameEndsTheProgram) {
  QMetaObject::invokeMethod(form.get(), &QWidget::close, Qt::QueuedConnection);
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(form->isVisible());
}

}  // namespace
}  // namespace pelundra
