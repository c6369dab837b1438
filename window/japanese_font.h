// The window's one face, "ＭＳ Ｐゴシック", in the sizes and weights the
// layout gives. Where that face is missing, the closest installed Japanese
// faces stand in for it (IPAPGothic first).

#ifndef PELUNDRA_WINDOW_JAPANESE_FONT_H_
#define PELUNDRA_WINDOW_JAPANESE_FONT_H_

#include <QFont>

namespace pelundra {

// The face the layout names.
inline constexpr const char* kJapaneseFace = "ＭＳ Ｐゴシック";

struct FontSpec {
  double points = 9;  // the window's default size
  bool bold = false;
  bool italic = false;
};

// Once, before the first font is asked for.
void RegisterFaceSubstitutes();
QFont JapaneseFont(FontSpec wanted);

}  // namespace pelundra

#endif  // PELUNDRA_WINDOW_JAPANESE_FONT_H_
