#include "window/japanese_font.h"

#include <QStringList>

namespace pelundra {

void RegisterFaceSubstitutes() {
  QFont::insertSubstitutions(QString::fromUtf8(kJapaneseFace),
                             {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                              QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL PGothic"),
                              QStringLiteral("TakaoPGothic")});
}

QFont JapaneseFont(FontSpec wanted) {
  QFont font(QString::fromUtf8(kJapaneseFace));
  font.setPointSizeF(wanted.points);
  font.setBold(wanted.bold);
  font.setItalic(wanted.italic);
  return font;
}

}  // namespace pelundra
