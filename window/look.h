// The window's look: its exact colours, set through palettes that the
// Fusion style paints as given (a flat fill of Base or Window), and its
// pictures. Buttons paint their own flat face (face_button.h), fonts come
// from japanese_font.h.

#ifndef PELUNDRA_WINDOW_LOOK_H_
#define PELUNDRA_WINDOW_LOOK_H_

#include <QColor>
#include <QString>

class QWidget;

namespace pelundra {

inline constexpr QColor kWindowPink{0xFF, 0xC0, 0xC0};
inline constexpr QColor kWhite{0xFF, 0xFF, 0xFF};
inline constexpr QColor kInputGrey{0xC0, 0xC0, 0xC0};
inline constexpr QColor kOutputBlue{0x80, 0x80, 0xFF};
inline constexpr QColor kCaptionRed{0xFF, 0x00, 0x00};
inline constexpr QColor kExplanationBlue{0x00, 0x00, 0xFF};

struct Colours {
  QColor background, text;
};
inline constexpr Colours kInputColours{kInputGrey, kWhite};
inline constexpr Colours kOutputColours{kOutputBlue, kWhite};
inline constexpr Colours kCaptionColours{kCaptionRed, kWhite};
inline constexpr Colours kExplanationColours{kWindowPink, kExplanationBlue};
inline constexpr Colours kMessageColours{QColor(0xFF, 0xFF, 0xE0), QColor(0xC0, 0x00, 0x00)};

// The pictures are PNGs compiled in through Qt's resource system:
// PicturePath("baby") is ":/pictures/baby.png".
inline QString PicturePath(const QString& name) {
  return QStringLiteral(":/pictures/%1.png").arg(name);
}

// Base and Window as the background, Text and WindowText as the text.
void SetColours(QWidget* widget, Colours colours);

}  // namespace pelundra

#endif  // PELUNDRA_WINDOW_LOOK_H_
