// The first floor of start-up: an empty Qt window of Form1's size and
// caption, in the same style. What any Qt program of this size pays.

#include <QApplication>
#include <QWidget>

#include "window/form1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  QWidget window;
  window.setWindowTitle(QStringLiteral("Pelundra"));
  window.resize(pelundra::Form1::kClientSize);
  window.show();
  return app.exec();
}
