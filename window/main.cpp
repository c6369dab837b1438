#include <QApplication>

#include "window/form1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // The window's colours are its own, painted exactly by Fusion whatever the
  // desktop's style.
  QApplication::setStyle(QStringLiteral("Fusion"));
  // Ties the window to its desktop entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.pelundra.Pelundra"));
  pelundra::Form1 form;
  form.show();
  return app.exec();
}
