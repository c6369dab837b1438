// Draws the window's pictures: the sleeping baby, the "Pelundra" banner and
// the wristwatch icon. Run by scripts/pictures; the PNG files it writes are
// kept in the repository and compiled into the program.
//
//   pelundra_draw_pictures OUTPUT_FOLDER

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// At most `colours` colours: the most frequent ones (counted on a 5-bit grid),
// every pixel mapped to the nearest of them.
QImage Indexed(const QImage& source, int colours) {
  const QImage rgb = source.convertToFormat(QImage::Format_ARGB32);
  QHash<QRgb, int> counts;
  for (int y = 0; y < rgb.height(); ++y) {
    for (int x = 0; x < rgb.width(); ++x) ++counts[rgb.pixel(x, y) & 0xFFF8F8F8];
  }
  std::vector<std::pair<int, QRgb>> ranked;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    ranked.push_back({it.value(), it.key()});
  // Ties broken by colour, so that every run draws the same picture.
  std::sort(ranked.begin(), ranked.end(), [](auto a, auto b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  });
  QList<QRgb> table;
  for (int i = 0; i < std::min<int>(colours, ranked.size()); ++i)
    table << (ranked[i].second | 0xFF000000);
  const auto nearest = [&](QRgb c) {
    int best = 0, bestDistance = INT32_MAX;
    for (int i = 0; i < table.size(); ++i) {
      const int dr = qRed(c) - qRed(table[i]), dg = qGreen(c) - qGreen(table[i]),
                db = qBlue(c) - qBlue(table[i]);
      const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
      if (distance < bestDistance) best = i, bestDistance = distance;
    }
    return best;
  };
  QImage out(rgb.size(), QImage::Format_Indexed8);
  out.setColorTable(table);
  for (int y = 0; y < rgb.height(); ++y) {
    for (int x = 0; x < rgb.width(); ++x) out.setPixel(x, y, nearest(rgb.pixel(x, y)));
  }
  return out;
}

// A baby asleep on a pink pillow under a light-blue blanket, on white.
QImage Baby() {
  constexpr int k = 4;  // drawn at four times the size, then scaled down smoothly
  QImage big(120 * k, 97 * k, QImage::Format_ARGB32);
  big.fill(Qt::white);
  QPainter p(&big);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(k, k);

  // Pillow.
  QRadialGradient pillowShade(QPointF(38, 34), 40);
  pillowShade.setColorAt(0, QColor(0xFF, 0xD6, 0xE4));
  pillowShade.setColorAt(1, QColor(0xF4, 0x9C, 0xBC));
  p.setPen(QPen(QColor(0xD8, 0x70, 0x98), 1.2));
  p.setBrush(pillowShade);
  p.drawRoundedRect(QRectF(6, 14, 70, 46), 18, 18);
  p.setPen(QPen(QColor(0xE8, 0x88, 0xAC), 0.8));
  p.drawArc(QRectF(14, 20, 54, 34), 200 * 16, 140 * 16);

  // Head, with hair, closed eyes, cheeks and mouth.
  const QRectF head(22, 18, 36, 34);
  QRadialGradient skin(QPointF(36, 30), 24);
  skin.setColorAt(0, QColor(0xFF, 0xE8, 0xD2));
  skin.setColorAt(1, QColor(0xF5, 0xC8, 0xA4));
  p.setPen(QPen(QColor(0xC8, 0x90, 0x70), 1));
  p.setBrush(skin);
  p.drawEllipse(head);
  p.setBrush(QColor(0xF5, 0xC8, 0xA4));
  p.drawEllipse(QRectF(54, 32, 6, 8));  // ear
  p.setPen(QPen(QColor(0x8A, 0x5A, 0x3A), 1.3, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath curl;
  curl.moveTo(38, 19);
  curl.cubicTo(36, 14, 44, 13, 43, 18);
  curl.cubicTo(42, 21, 39, 20, 40, 18);
  p.drawPath(curl);
  p.setPen(QPen(QColor(0x50, 0x30, 0x28), 1.3, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(28, 31, 8, 5), 200 * 16, 140 * 16);
  p.drawArc(QRectF(42, 31, 8, 5), 200 * 16, 140 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0x9C, 0xA8, 150));
  p.drawEllipse(QRectF(25, 37, 7, 5));
  p.drawEllipse(QRectF(46, 37, 7, 5));
  p.setPen(QPen(QColor(0xD0, 0x60, 0x60), 1.2, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(37, 41, 5, 3), 200 * 16, 140 * 16);

  // Blanket from the chin to the foot of the picture, with a turned-down hem.
  QPainterPath blanket;
  blanket.moveTo(14, 52);
  blanket.cubicTo(40, 44, 80, 42, 116, 46);
  blanket.lineTo(116, 92);
  blanket.cubicTo(80, 95, 40, 95, 10, 92);
  blanket.cubicTo(8, 78, 10, 62, 14, 52);
  QLinearGradient cloth(QPointF(0, 46), QPointF(0, 95));
  cloth.setColorAt(0, QColor(0xC4, 0xE4, 0xFF));
  cloth.setColorAt(1, QColor(0x8C, 0xC4, 0xF0));
  p.setPen(QPen(QColor(0x5C, 0x9C, 0xD8), 1.2));
  p.setBrush(cloth);
  p.drawPath(blanket);
  QPainterPath hem;
  hem.moveTo(14, 52);
  hem.cubicTo(40, 44, 80, 42, 116, 46);
  hem.lineTo(116, 54);
  hem.cubicTo(80, 50, 40, 52, 13, 60);
  hem.closeSubpath();
  p.setBrush(QColor(0xE4, 0xF2, 0xFF));
  p.drawPath(hem);
  p.setPen(QPen(QColor(0x6C, 0xA8, 0xE0), 1, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(44, 64), QPointF(56, 86));
  p.drawLine(QPointF(80, 60), QPointF(86, 84));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0xFF, 0xFF, 200));
  for (QPointF dot : {QPointF(26, 70), QPointF(66, 72), QPointF(100, 66), QPointF(34, 84),
                      QPointF(76, 88), QPointF(104, 82)}) {
    p.drawEllipse(dot, 1.6, 1.6);
  }

  // Zzz.
  QFont letters(QStringLiteral("DejaVu Sans"));
  letters.setBold(true);
  p.setPen(QColor(0x70, 0x90, 0xD0));
  for (auto [x, y, size] : {std::tuple{66.0, 22.0, 8.0}, {76.0, 14.0, 10.0}, {88.0, 8.0, 12.0}}) {
    letters.setPixelSize(static_cast<int>(size));
    p.setFont(letters);
    p.drawText(QPointF(x, y + size), QStringLiteral("z"));
  }
  p.end();
  return Indexed(big.scaled(120, 97, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), 256);
}

// "Pelundra" in raised yellow letters with a dark shadow, over a red brick wall.
QImage Banner() {
  QImage image(332, 59, QImage::Format_RGB888);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(image.rect(), QColor(0xB8, 0xB0, 0xA4));  // mortar
  QRandomGenerator random(1989);
  constexpr int kBrickW = 36, kBrickH = 12, kMortar = 2;
  for (int row = 0; row * kBrickH < image.height(); ++row) {
    const int offset = row % 2 ? kBrickW / 2 : 0;
    for (int x = -offset; x < image.width(); x += kBrickW) {
      const QRectF brick(x + kMortar / 2.0, row * kBrickH + kMortar / 2.0, kBrickW - kMortar,
                         kBrickH - kMortar);
      const int shade = static_cast<int>(random.bounded(36));
      QLinearGradient face(brick.topLeft(), brick.bottomLeft());
      face.setColorAt(0, QColor(0xC8 - shade, 0x3C - shade / 3, 0x2C - shade / 3));
      face.setColorAt(1, QColor(0x96 - shade, 0x26 - shade / 3, 0x1C - shade / 3));
      p.fillRect(brick, face);
    }
  }
  QFont font(QStringLiteral("DejaVu Serif"));
  font.setBold(true);
  font.setPixelSize(42);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
  QPainterPath word;
  word.addText(0, 0, font, QStringLiteral("Pelundra"));
  const QRectF bounds = word.boundingRect();
  word.translate((image.width() - bounds.width()) / 2 - bounds.left(),
                 (image.height() - bounds.height()) / 2 - bounds.top() - 1);
  // Shadow: several soft steps down and to the right.
  p.setPen(Qt::NoPen);
  for (int step = 5; step >= 1; --step) {
    p.setBrush(QColor(0x10, 0x08, 0x04, 70));
    p.drawPath(word.translated(step * 0.8, step * 0.9));
  }
  // Raised letters: a light rim above, a darker rim below, the yellow face.
  p.setBrush(QColor(0x9A, 0x70, 0x00));
  p.drawPath(word.translated(1, 1.2));
  p.setBrush(QColor(0xFF, 0xFF, 0xC8));
  p.drawPath(word.translated(-0.8, -0.8));
  QLinearGradient gold(QPointF(0, bounds.top() + 10), QPointF(0, bounds.bottom() + 10));
  gold.setColorAt(0, QColor(0xFF, 0xF4, 0x60));
  gold.setColorAt(0.5, QColor(0xFF, 0xDC, 0x10));
  gold.setColorAt(1, QColor(0xE8, 0xB0, 0x00));
  p.setBrush(gold);
  p.drawPath(word);
  p.end();
  return image;
}

// The sixteen colours of the classic palette, the first made transparent.
QList<QRgb> SixteenColours() {
  return {qRgba(0, 0, 0, 0), 0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080,
          0xFF800080,        0xFF008080, 0xFFC0C0C0, 0xFF808080, 0xFFFF0000, 0xFF00FF00,
          0xFFFFFF00,        0xFF0000FF, 0xFFFFFFFF, 0xFF00FFFF};
}

// The letters of the pixel art and their colours; any other letter is transparent.
constexpr std::pair<char, QRgb> kPixelColours[] = {
    {'k', 0xFF000000},  // black outline
    {'m', 0xFF800000},  // leather strap
    {'o', 0xFF808000},  // strap holes
    {'s', 0xFFC0C0C0},  // silver case
    {'g', 0xFF808080},  // grey hour marks
    {'w', 0xFFFFFFFF},  // white dial
    {'r', 0xFFFF0000},  // red second hand
    {'n', 0xFF000080},  // navy hands
};

QImage FromPixelArt(const std::vector<const char*>& rows) {
  const QList<QRgb> palette = SixteenColours();
  QImage image(static_cast<int>(std::strlen(rows[0])), static_cast<int>(rows.size()),
               QImage::Format_Indexed8);
  image.setColorTable(palette);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      int colour = 0;
      for (const auto& [letter, rgb] : kPixelColours) {
        if (rows[y][x] == letter) colour = static_cast<int>(palette.indexOf(rgb));
      }
      image.setPixel(x, y, colour);
    }
  }
  return image;
}

// A wristwatch: leather strap, silver case with its crown, white dial, hands at 10:10.
QImage Watch16() {
  return FromPixelArt({
      ".....mmmmmm.....",
      ".....momomm.....",
      ".....mmmmmm.....",
      "....kkkkkkkk....",
      "...kswwgwwwsk...",
      "..kswnwwwwnwsk..",
      "..kwwwnwwnwwwk..",
      "..kwwwwnnwwwwkk.",
      "..kgwwwnnwwwgkss",
      "..kwwwwwwwwwwkk.",
      "..kswwwwwwwwsk..",
      "...kswwgwwwsk...",
      "....kkkkkkkk....",
      ".....mmmmmm.....",
      ".....momomm.....",
      ".....mmmmmm.....",
  });
}

QImage Watch32() {
  return FromPixelArt({
      "..........mmmmmmmmmmmm..........", "..........mmmmmmmmmmmm..........",
      "..........mmoommmmoomm..........", "..........mmmmmmmmmmmm..........",
      "..........mmmmmmmmmmmm..........", "..........mmmmmmmmmmmm..........",
      "..........kkkkkkkkkkkk..........", "........kkssssssssssssskk.......",
      ".......ksssgggggggggggsssk......", "......ksssgwwwwwkwwwwwgsssk.....",
      ".....kssgwwwwwwwkwwwwwwwgssk....", ".....ksgwwnwwwwwwwwwwwnwwgsk....",
      "....kssgwwwnwwwwwwwwwnwwwgssk...", "....ksgwwwwwnwwwwwwwnwwwwwgsk...",
      "....ksgwwwwwwnwwwwwnwwwwwwgskkk.", "....ksgkwwwwwwnwwwnwwwwwwkgsksss",
      "....ksgkwwwwwwwnrnwwwwwwwkgsksss", "....ksgwwwwwwwwwrwwwwwwwwwgskkk.",
      "....ksgwwwwwwwwwrwwwwwwwwwgsk...", "....kssgwwwwwwwwrwwwwwwwwgssk...",
      ".....ksgwwwwwwwwwwwwwwwwwgsk....", ".....kssgwwwwwwwkwwwwwwwgssk....",
      "......ksssgwwwwwkwwwwwgsssk.....", ".......ksssgggggggggggsssk......",
      "........kkssssssssssssskk.......", "..........kkkkkkkkkkkk..........",
      "..........mmmmmmmmmmmm..........", "..........mmmmmmmmmmmm..........",
      "..........mmoommmmoomm..........", "..........mmmmmmmmmmmm..........",
      "..........mmmmmmmmmmmm..........", "..........mmmmmmmmmmmm..........",
  });
}

// The same wristwatch as vector shapes on a 256-unit square, for every size
// from 22 px up and for the scalable icon. Finer parts are drawn only from
// the size at which they stay visible; the SVG holds them all.
struct Fill {
  QRgb top, bottom;  // a vertical gradient; equal for a flat colour
};
struct Shape {
  enum Kind { ellipse, rect, line } kind;
  QRectF box;     // ellipse and rect: the bounds; line: from topLeft to bottomRight
  double radius;  // rect corners
  Fill fill;
  QRgb stroke;   // 0: none
  double width;  // the stroke's, or the line's
  int fromSize;  // the smallest size in pixels that draws it
};

QRectF Circle(double cx, double cy, double r) { return {cx - r, cy - r, 2 * r, 2 * r}; }
QRectF Segment(QPointF from, QPointF to) { return {from, to}; }

// A point at `length` from the dial's centre, at the hour `hour` on the dial (12 at the top).
QPointF OnDial(double hour, double length) {
  const double angle = hour / 12.0 * 2 * M_PI;
  return {128 + length * std::sin(angle), 128 - length * std::cos(angle)};
}

std::vector<Shape> WatchShapes() {
  constexpr QRgb kOutline = 0xFF000000, kStrap = 0xFF800000, kStrapLight = 0xFFA83A2A,
                 kHole = 0xFF808000, kSilver = 0xFFE8E8E8, kSilverDark = 0xFF909090,
                 kMarks = 0xFF606060, kDial = 0xFFFFFFFF, kHands = 0xFF000080, kSecond = 0xFFFF0000;
  std::vector<Shape> shapes = {
      // Leather strap above and below the case, with its holes.
      {Shape::rect, {84, 0, 88, 84}, 10, {kStrapLight, kStrap}, kOutline, 4, 0},
      {Shape::rect, {84, 172, 88, 84}, 10, {kStrap, kStrapLight}, kOutline, 4, 0},
      {Shape::ellipse, Circle(128, 240, 6), 0, {kHole, kHole}, 0, 0, 32},
      // Crown at three o'clock.
      {Shape::rect, {214, 114, 26, 28}, 5, {kSilver, kSilverDark}, kOutline, 4, 0},
      // Silver case, white dial.
      {Shape::ellipse, Circle(128, 128, 96), 0, {kSilver, kSilverDark}, kOutline, 5, 0},
      {Shape::ellipse, Circle(128, 128, 76), 0, {kDial, kDial}, kSilverDark, 4, 0},
  };
  // Hour marks: the four quarters from the smallest size, the rest from 48 px.
  for (int hour = 0; hour < 12; ++hour) {
    const bool quarter = hour % 3 == 0;
    shapes.push_back({Shape::line,
                      Segment(OnDial(hour, quarter ? 54 : 60), OnDial(hour, 70)),
                      0,
                      {},
                      quarter ? kOutline : kMarks,
                      quarter ? 8.0 : 4.0,
                      quarter ? 0 : 48});
  }
  // Hands at ten past ten, the red second hand, and the centre cap.
  shapes.push_back(
      {Shape::line, Segment(OnDial(10.33, -8), OnDial(10.33, 42)), 0, {}, kHands, 10, 0});
  shapes.push_back({Shape::line, Segment(OnDial(2, -10), OnDial(2, 62)), 0, {}, kHands, 7, 0});
  shapes.push_back({Shape::line, Segment(OnDial(6, -14), OnDial(6, 66)), 0, {}, kSecond, 3, 32});
  shapes.push_back({Shape::ellipse, Circle(128, 128, 7), 0, {kHands, kHands}, 0, 0, 0});
  return shapes;
}

QImage WatchAt(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double scale = size / 256.0;
  p.scale(scale, scale);
  // Strokes keep at least one pixel, so a small icon keeps its outline.
  const auto width = [&](double units) { return std::max(units, 1.0 / scale); };
  for (const Shape& s : WatchShapes()) {
    if (size < s.fromSize) continue;
    if (s.kind == Shape::line) {
      p.setPen(QPen(QColor::fromRgba(s.stroke), width(s.width), Qt::SolidLine, Qt::RoundCap));
      p.drawLine(s.box.topLeft(), s.box.bottomRight());
      continue;
    }
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, QColor::fromRgba(s.fill.top));
    gradient.setColorAt(1, QColor::fromRgba(s.fill.bottom));
    p.setBrush(gradient);
    p.setPen(s.stroke ? QPen(QColor::fromRgba(s.stroke), width(s.width)) : QPen(Qt::NoPen));
    if (s.kind == Shape::ellipse) {
      p.drawEllipse(s.box);
    } else {
      p.drawRoundedRect(s.box, s.radius, s.radius);
    }
  }
  p.end();
  return image;
}

QString Hex(QRgb colour) { return QColor::fromRgba(colour).name(); }

QByteArray WatchSvg() {
  QString defs, body;
  int gradients = 0;
  const auto number = [](double v) { return QString::number(v, 'g', 6); };
  for (const Shape& s : WatchShapes()) {
    if (s.kind == Shape::line) {
      body += QStringLiteral(
                  "  <line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" "
                  "stroke-width=\"%6\" stroke-linecap=\"round\"/>\n")
                  .arg(number(s.box.left()), number(s.box.top()), number(s.box.right()),
                       number(s.box.bottom()), Hex(s.stroke), number(s.width));
      continue;
    }
    QString fill = Hex(s.fill.top);
    if (s.fill.top != s.fill.bottom) {
      const QString id = QStringLiteral("g%1").arg(++gradients);
      defs += QStringLiteral(
                  "    <linearGradient id=\"%1\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
                  "<stop offset=\"0\" stop-color=\"%2\"/><stop offset=\"1\" stop-color=\"%3\"/>"
                  "</linearGradient>\n")
                  .arg(id, Hex(s.fill.top), Hex(s.fill.bottom));
      fill = QStringLiteral("url(#%1)").arg(id);
    }
    const QString stroke = s.stroke ? QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\"")
                                          .arg(Hex(s.stroke), number(s.width))
                                    : QString();
    if (s.kind == Shape::ellipse) {
      body += QStringLiteral("  <ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\" fill=\"%5\"%6/>\n")
                  .arg(number(s.box.center().x()), number(s.box.center().y()),
                       number(s.box.width() / 2), number(s.box.height() / 2), fill, stroke);
    } else {
      body += QStringLiteral(
                  "  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" "
                  "fill=\"%6\"%7/>\n")
                  .arg(number(s.box.left()), number(s.box.top()), number(s.box.width()),
                       number(s.box.height()), number(s.radius), fill, stroke);
    }
  }
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
             "viewBox=\"0 0 256 256\">\n"
             "  <title>Pelundra</title>\n  <defs>\n%1  </defs>\n%2</svg>\n")
      .arg(defs, body)
      .toUtf8();
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  bool saved = Baby().save(folder + "/baby.png") && Banner().save(folder + "/banner.png") &&
               Watch16().save(folder + "/watch16.png") && Watch32().save(folder + "/watch32.png");
  for (int size : {22, 24, 48, 64, 128, 256}) {
    saved = saved && WatchAt(size).save(folder + QStringLiteral("/watch%1.png").arg(size));
  }
  QFile svg(folder + "/watch.svg");
  saved = saved && svg.open(QIODevice::WriteOnly) && svg.write(WatchSvg()) > 0;
  return saved ? 0 : 1;
}
