/*
 * Copies the widget's palette, sets Base and Window to the background and Text and WindowText to
 * the text colour, and sets the palette back.
 */
#include "window/look.h"

#include <QPalette>
#include <QWidget>

namespace pelundra {

void SetColours(QWidget* widget, Colours colours) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, colours.background);
  palette.setColor(QPalette::Window, colours.background);
  palette.setColor(QPalette::Text, colours.text);
  palette.setColor(QPalette::WindowText, colours.text);
  widget->setPalette(palette);
}

}  // namespace pelundra
