#include "window/testing/typing.h"

#include "window/form1.h"
#include "window/japanese_font.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTest>

#include <cstdio>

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
#ifdef Q_OS_WIN
  // On Windows the offscreen platform reads its fonts from one folder
  // (QT_QPA_FONTDIR, else Qt's own lib/fonts, which holds none) instead of
  // asking the system as the windows platform does: without this it sees no
  // face at all. Shown the system's Fonts folder, it sees the faces installed
  // there, as the program does.
  if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR")) {
    qputenv("QT_QPA_FONTDIR",
            QFile::encodeName(qEnvironmentVariable("SystemRoot", QStringLiteral("C:\\Windows")) +
                              QStringLiteral("\\Fonts")));
  }
#endif
  QApplication app(argc, argv);
  pelundra::PrepareApplication();
  if (!pelundra::HasJapaneseFont()) {
    std::fprintf(stderr, "No face that Qt's %s platform sees writes Japanese (fonts: %s).\n",
                 qPrintable(QGuiApplication::platformName()),
                 qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR")
                     ? "the system's"
                     : qgetenv("QT_QPA_FONTDIR").constData());
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
