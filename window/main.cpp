/*
 * Starts the application and warns in a box when no Japanese font is found, then shows the main
 * window and runs the event loop.
 */
#include <QApplication>
#include <QMessageBox>

#include "window/form1.h"
#include "window/japanese_font.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  pelundra::PrepareApplication();
  if (!pelundra::HasJapaneseFont()) {
    QMessageBox::warning(nullptr, QStringLiteral("Pelundra"),
                         QString::fromUtf8(pelundra::kNoJapaneseFont));
  }
  pelundra::Form1 form;
  form.show();
  return app.exec();
}
