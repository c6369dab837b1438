#include "window/testing/typing.h"

#include "window/form1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace pelundra::testing_support {

void TypeInto(QLineEdit* box, const QString& text) {
  box->setFocus();
  box->selectAll();
  if (text.isEmpty()) {
    QTest::keyClick(box, Qt::Key_Delete);
  } else {
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text, Qt::NoModifier);
  }
}

}  // namespace pelundra::testing_support

// Headless: the offscreen platform is chosen before the application exists;
// the application is prepared as the program prepares it.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  pelundra::PrepareApplication();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
