/*
 * Test helpers: paths to the drawn pictures, a widget's dominant colour as grabbed, and clicks at
 * points in the window.
 */
#include "window/testing/window_fixture.h"

#include <QImage>
#include <QRgb>
#include <QWindow>

namespace pelundra::testing_support {

QString Picture(const QString& name) {
  return QStringLiteral(PELUNDRA_SOURCE_DIR "/window/resources/") + name;
}
QString Picture(const char* name) { return Picture(QString::fromUtf8(name)); }

QColor MostCommonColour(QWidget* w) {
  const QImage image = w->grab().toImage();
  QMap<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    // Alpha is forced to full, so pixels that differ only in transparency count as one colour.
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) | 0xFF000000];
  }
  QRgb best = 0;
  int most = -1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    // Keys iterate in ascending order and the test is strict, so a tie goes to the smallest colour
    // value.
    if (it.value() > most) best = it.key(), most = it.value();
  }
  return QColor(best);
}

void ClickWindowAt(QWidget* window, QPoint point) {
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
}

}  // namespace pelundra::testing_support
