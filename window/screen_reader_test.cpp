// The window as a screen reader finds it, headless: every control's name,
// and the presses and messages spoken where the user is.

#include "window/testing/window_fixture.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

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
      {"txthappy", "生年月日"},
      {"txtomiya2", "お宮参りの生後日数"},
      {"cmdseven", "お七夜/命名"},
      {"txtseven", "お七夜の日付"},
      {"txtsevenwa", "お七夜の説明"},
      {"cmdsan", "七五三"},
      {"txtsan1", "七五三の日付（1）"},
      {"txtsan2", "七五三の日付（2）"},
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
// dates it wrote and leaves them as the button's description, and a message
// is a notification whose text is in the tree and on the box at fault.
TEST_F(WindowTest, PressesAndMessagesAreSpokenWhereTheUserIs) {
  Type("txthappy", "1989/1/1");
  Type("txtseku2", "2");
  Button("cmdsan")->setFocus();
  QTest::keyClick(Button("cmdsan"), Qt::Key_Space);
  const QString both = "平成4年(1992年)11月15日(日曜日)、平成8年(1996年)11月15日(金曜日)";
  QAccessibleInterface* button = QAccessible::queryAccessibleInterface(Button("cmdsan"));
  EXPECT_EQ(button->text(QAccessible::Description), both);
  auto* announcement = form->findChild<QWidget*>(QStringLiteral("announcement"));
  QAccessibleInterface* announced = QAccessible::queryAccessibleInterface(announcement);
  EXPECT_EQ(announced->role(), QAccessible::Notification);
  EXPECT_EQ(announced->text(QAccessible::Name), both);
  EXPECT_TRUE(announcement->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), Button("cmdsan")) << "the focus stays where it was";
  // It paints nothing over the window.
  EXPECT_EQ(announcement->grab().toImage().pixelColor(0, 0), QColor(kPink));

  Type("txthappy", "ab");
  Press("cmdseven");
  EXPECT_FALSE(announcement->isVisible()) << "nothing was written this time";
  QAccessibleInterface* message = QAccessible::queryAccessibleInterface(Message());
  EXPECT_EQ(message->role(), QAccessible::Notification);
  EXPECT_EQ(message->text(QAccessible::Name), Message()->text());
  EXPECT_FALSE(message->state().invisible);
  QAccessibleInterface* birthday = QAccessible::queryAccessibleInterface(Box("txthappy"));
  EXPECT_EQ(birthday->text(QAccessible::Description), Message()->text());
  QTest::keyClick(Box("txthappy"), Qt::Key_1);
  EXPECT_TRUE(birthday->text(QAccessible::Description).isEmpty()) << "gone with the message";
}

}  // namespace
}  // namespace pelundra
