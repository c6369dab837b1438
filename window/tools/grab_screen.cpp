// Writes what the X screen shows (the root window) as a PNG.
//
//   DISPLAY=:99 pelundra_grab_screen SCREEN.png

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s SCREEN.png\n", argv[0]);
    return 2;
  }
  return QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(argv[1])) ? 0
                                                                                               : 1;
}
