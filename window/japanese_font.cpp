/*
 * Builds every window font from the one named Japanese face, with size, bold and italic taken from
 * a FontSpec. Qt looks up the registered substitutes when that face is not installed.
 */
#include "window/japanese_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace pelundra {

void RegisterFaceSubstitutes() {
  // Qt tries these in list order, so IPAPGothic wins over the Windows faces.
  QFont::insertSubstitutions(QString::fromUtf8(kJapaneseFace),
                             {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                              QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL PGothic"),
                              QStringLiteral("TakaoPGothic"), QStringLiteral("Yu Gothic UI"),
                              QStringLiteral("Meiryo UI"), QStringLiteral("MS UI Gothic")});
}

QFont JapaneseFont(FontSpec wanted) {
  QFont font(QString::fromUtf8(kJapaneseFace));
  font.setPointSizeF(wanted.points);
  font.setBold(wanted.bold);
  font.setItalic(wanted.italic);
  return font;
}

// An empty list means no installed family supports the Japanese writing system.
bool HasJapaneseFont() { return !QFontDatabase::families(QFontDatabase::Japanese).isEmpty(); }

}  // namespace pelundra
