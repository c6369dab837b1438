#include "window/testing/typing.h"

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

// Headless: the offscreen platform is chosen before the application exists.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
