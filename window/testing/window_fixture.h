// What the window's tests share: a fresh window shown for each test, its
// boxes and buttons by name, the window's colours, and ways to look at and
// press the window as drawn.

#ifndef PELUNDRA_WINDOW_TESTING_WINDOW_FIXTURE_H_
#define PELUNDRA_WINDOW_TESTING_WINDOW_FIXTURE_H_

#include "window/form1.h"
#include "window/testing/typing.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QLabel>
#include <QLatin1String>
#include <QLineEdit>
#include <QMap>
#include <QPoint>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>

#include <memory>

namespace pelundra::testing_support {

// The window's colours.
inline constexpr const char* kRed = "#ff0000";
inline constexpr const char* kWhite = "#ffffff";
inline constexpr const char* kGrey = "#c0c0c0";
inline constexpr const char* kOutput = "#8080ff";
inline constexpr const char* kPink = "#ffc0c0";
inline constexpr const char* kBlue = "#0000ff";
inline constexpr const char* kButton = "#ff8080";
inline constexpr const char* kBlack = "#000000";

inline constexpr const char* kInputBoxes[] = {"txtname", "txthappy", "txtseku2", "txtomiya2",
                                              "txteat2"};
inline constexpr const char* kOutputBoxes[] = {
    "txtseven", "txttodoke", "txtomiya", "txteat", "txtseku", "txtbirthday", "txtsan1", "txtsan2",
    "txttt",    "txtyou",    "txtscl",   "txtjun", "txthig",  "txtcol",      "txtadu"};

// A picture as drawn into window/resources/.
QString Picture(const QString& name);
QString Picture(const char* name);

// The colour that covers most of a widget as drawn.
QColor MostCommonColour(QWidget* w);

// A press through the window, as the pointer gives it: the widget under the
// point gets it, whatever lies on top.
void ClickWindowAt(QWidget* window, QPoint point);

class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<Form1>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }

  QLineEdit* Box(const char* name) { return form->findChild<QLineEdit*>(QLatin1String(name)); }
  QPushButton* Button(const char* name) {
    return form->findChild<QPushButton*>(QLatin1String(name));
  }
  QLabel* Message() { return form->findChild<QLabel*>(QStringLiteral("message")); }

  void Type(const char* box, const QString& text) { TypeInto(Box(box), text); }
  void Press(const char* button) { QTest::mouseClick(Button(button), Qt::LeftButton); }

  // The text of every input and output box.
  QMap<QString, QString> Boxes() {
    QMap<QString, QString> texts;
    for (const char* name : kInputBoxes) texts[name] = Box(name)->text();
    for (const char* name : kOutputBoxes) texts[name] = Box(name)->text();
    return texts;
  }

  std::unique_ptr<Form1> form;
};

}  // namespace pelundra::testing_support

#endif  // PELUNDRA_WINDOW_TESTING_WINDOW_FIXTURE_H_
