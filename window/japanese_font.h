// The window's one face, "ＭＳ Ｐゴシック", in the sizes and weights the
// layout gives. Where that face is missing, the closest installed Japanese
// faces stand in for it (IPAPGothic first; on a Windows without it, the
// Japanese faces Windows has).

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

// Whether any installed face writes Japanese. Without one every text of the
// window would be drawn as boxes (a Windows without its Japanese fonts).
bool HasJapaneseFont();
// What the program says then, before the window opens.
inline constexpr const char* kNoJapaneseFont =
    "日本語のフォントが見つからないため、文字が正しく表示されません。"
    "Windows の「設定」→「時刻と言語」→「言語と地域」で日本語を追加するか、"
    "日本語のフォントを入れてから開き直して下さい。\n\n"
    "No Japanese font is installed: add Japanese in Windows' language settings.";

}  // namespace pelundra

#endif  // PELUNDRA_WINDOW_JAPANESE_FONT_H_
