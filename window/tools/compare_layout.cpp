// Whether a screenshot shows the window laid out as a reference picture of
// its client area shows it: the window is found on the screen by its
// colours, then both are cut into 8×8 pixel cells and each cell's most
// common colour compared. Text (fonts differ from one system to another)
// changes few cells; a control out of place changes many.
//
//   pelundra_compare_layout REFERENCE.png SCREEN.png [AGREEING-SHARE]
//
// Prints where the window was found and the share of cells that agree;
// exits 0 when at least AGREEING-SHARE (default 0.9) agree.

#include <QColor>
#include <QCoreApplication>
#include <QHash>
#include <QImage>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kCell = 8;

// The colour most of a cell has, its channels rounded to 16 levels.
QRgb CellColour(const QImage& image, int left, int top) {
  QHash<QRgb, int> counts;
  for (int y = top; y < top + kCell; ++y) {
    for (int x = left; x < left + kCell; ++x) {
      const QColor c = image.pixelColor(x, y);
      ++counts[qRgb(c.red() & 0xF0, c.green() & 0xF0, c.blue() & 0xF0)];
    }
  }
  QRgb most = 0;
  int best = -1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > best) most = it.key(), best = it.value();
  }
  return most;
}

// The share of cells of `reference` that `screen` shows alike at `origin`.
double Agreement(const QImage& reference, const QImage& screen, QPoint origin) {
  int agree = 0, cells = 0;
  for (int y = 0; y + kCell <= reference.height(); y += kCell) {
    for (int x = 0; x + kCell <= reference.width(); x += kCell) {
      ++cells;
      agree += CellColour(reference, x, y) == CellColour(screen, origin.x() + x, origin.y() + y);
    }
  }
  return cells ? static_cast<double>(agree) / cells : 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s REFERENCE.png SCREEN.png [AGREEING-SHARE]\n", argv[0]);
    return 2;
  }
  const QImage reference =
      QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
  const QImage screen =
      QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
  const double wanted = argc > 3 ? std::atof(argv[3]) : 0.9;
  if (reference.isNull() || screen.isNull() || screen.width() < reference.width() ||
      screen.height() < reference.height()) {
    std::fprintf(stderr, "cannot read both pictures, or the screen is smaller\n");
    return 2;
  }
  // Where the client area starts: the points whose neighbourhood has the
  // reference's colours at a few places (the pink corner, the red
  // caption, the grey birthday box, a blue date box), then the best of those.
  const auto same = [](QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) < 24 && std::abs(qGreen(a) - qGreen(b)) < 24 &&
           std::abs(qBlue(a) - qBlue(b)) < 24;
  };
  const QPoint probes[] = {{3, 3}, {40, 24}, {220, 44}, {200, 88}, {500, 300}, {950, 580}};
  QPoint found(-1, -1);
  double best = -1;
  for (int y = 0; y + reference.height() <= screen.height(); ++y) {
    for (int x = 0; x + reference.width() <= screen.width(); ++x) {
      bool fits = true;
      for (const QPoint& p : probes) {
        if (!same(reference.pixel(p), screen.pixel(x + p.x(), y + p.y()))) {
          fits = false;
          break;
        }
      }
      if (!fits) continue;
      const double share = Agreement(reference, screen, {x, y});
      if (share > best) best = share, found = {x, y};
    }
  }
  if (best < 0) {
    std::printf("the window was not found on the screen\n");
    return 1;
  }
  std::printf("window at %d,%d: %.1f%% of %d×%d cells agree\n", found.x(), found.y(), best * 100,
              reference.width() / kCell, reference.height() / kCell);
  return best >= wanted ? 0 : 1;
}
