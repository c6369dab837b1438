// Turns a picture into the raw pixels the window shows it from:
// premultiplied ARGB, 32 bits a pixel in this machine's byte order, row after
// row. Run by the build, so that the program shows its pictures and takes
// its icon without decoding a PNG at start.
//
//   pelundra_raw_pixels INPUT.png OUTPUT.argb

#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s INPUT.png OUTPUT.argb\n", argv[0]);
    return 2;
  }
  const QImage image =
      QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return 1;
  QFile out(QString::fromLocal8Bit(argv[2]));
  if (!out.open(QIODevice::WriteOnly)) return 1;
  for (int y = 0; y < image.height(); ++y) {
    const qint64 row = qint64{image.width()} * 4;
    if (out.write(reinterpret_cast<const char*>(image.constScanLine(y)), row) != row) return 1;
  }
  return 0;
}
