// Writes what the X screen shows (the root window), or a part of it, as a
// PNG.
//
//   DISPLAY=:99 pelundra_grab_screen SCREEN.png [X Y WIDTH HEIGHT]

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc != 2 && argc != 6) {
    std::fprintf(stderr, "usage: %s SCREEN.png [X Y WIDTH HEIGHT]\n", argv[0]);
    return 2;
  }
  const auto number = [&](int i) { return argc == 6 ? std::atoi(argv[i]) : (i < 4 ? 0 : -1); };
  const QPixmap shot =
      QGuiApplication::primaryScreen()->grabWindow(0, number(2), number(3), number(4), number(5));
  return shot.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
