/*
 * Paints the button itself in two fills: the whole rectangle in the edge colour (black while
 * focused), then an inset face, darker while held down, with the caption centred on the face.
 */
#include "window/face_button.h"

#include <QPainter>
#include <QStyle>

namespace pelundra {

namespace {
constexpr QColor kFace{0xFF, 0x80, 0x80};
constexpr QColor kFaceDown{0xE0, 0x68, 0x68};
constexpr QColor kEdge{0xA0, 0x50, 0x50};
constexpr QColor kFocusEdge{0x00, 0x00, 0x00};
}  // namespace

FaceButton::FaceButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  QPalette colours = palette();
  colours.setColor(QPalette::ButtonText, Qt::black);
  setPalette(colours);
  // The first fill covers every pixel, so Qt can skip erasing the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void FaceButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const bool focused = hasFocus();
  const int edge = focused ? 2 : 1;
  const QRect all = rect();
  p.fillRect(all, focused ? kFocusEdge : kEdge);
  // The face is inset by the edge width on each side; a focused 100×30 button gets a 96×26 face.
  const QRect face = all.adjusted(edge, edge, -edge, -edge);
  p.fillRect(face, isDown() ? kFaceDown : kFace);
  style()->drawItemText(&p, face, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                        text(), QPalette::ButtonText);
}

}  // namespace pelundra
