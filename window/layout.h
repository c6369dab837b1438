// The window as laid out: places in twips, fonts, and the fixed texts of the
// captions and explanations. Form1 is built from these tables and the
// milestone catalogue; the start-up benchmark draws the same texts from them.
//
//   Twips(480, 240, 1695, 375)  -> QRect(32, 16, 113, 25), 15 twips a pixel

#ifndef PELUNDRA_WINDOW_LAYOUT_H_
#define PELUNDRA_WINDOW_LAYOUT_H_

#include <QRect>
#include <QString>

#include <cstddef>
#include <iterator>

#include "milestones/milestones.h"
#include "window/japanese_font.h"

namespace pelundra {

// The layout is laid down in twips; 15 twips make one logical pixel.
constexpr int Px(int twips) { return (twips + 7) / 15; }
constexpr QRect Twips(int left, int top, int width, int height) {
  return {Px(left), Px(top), Px(width), Px(height)};
}

inline constexpr FontSpec kDefaultFont{};  // buttons, Text4 to Text7, Text18
inline constexpr FontSpec kBoldItalic{14.25, true, true};
inline constexpr FontSpec kOutputFont{12, true, true};
inline constexpr FontSpec kExplanationFont{9.75};

// Explanations: editable multi-line boxes that wrap, one beside each row.
struct Explanation {
  MilestoneKey key;
  const char* name;
  int heightTwips;
  FontSpec font;
  const char* text;
};

inline constexpr Explanation kExplanations[] = {
    {MilestoneKey::seven, "txtsevenwa", 375, kExplanationFont,
     "生まれてから7日目に赤ちゃんの命名式とお披露目を行う。"},
    {MilestoneKey::todoke, "Text17", 375, kExplanationFont,
     "役所に出生届を提出。生後２週間が提出期限。出生届、印鑑、母子健康手帳を忘れずに！"},
    {MilestoneKey::omiya, "Text18", 375, kDefaultFont,
     "しきたりでは、男の子は生後３０日目、女の子は３１日目に神社にお参り。\r\n"},
    {MilestoneKey::eat, "Text19", 375, kExplanationFont,
     "一生食べ物に困らないようにと行う行事。生後１００～１２０日目（地域により異なる）。\r\n"},
    {MilestoneKey::seku, "Text20", 375, kExplanationFont,
     "生後はじめて迎える節句（生後１ケ月以内なら翌年に繰り越し）。"},
    {MilestoneKey::birthday, "Text21", 375, kExplanationFont, "満１歳のお誕生日。"},
    {MilestoneKey::san, "Text22", 855, kExplanationFont,
     "女の子は３歳と７歳、男の子は５歳に子供の成長を願って神社にお参りします。"
     "１１月１５日前後の休日か天気のよい日を選んでお参り。"},
    {MilestoneKey::tt, "Text24", 375, kExplanationFont,
     "関西地方が中心の行事。１３歳の４月１３日に知恵をつかさどる虚空蔵菩薩にお参り。"},
    {MilestoneKey::you, "Text25", 375, kExplanationFont, "幼稚園に入学（３年保育の場合）"},
    {MilestoneKey::scl, "Text26", 375, kExplanationFont, "はじめての学校。小学校に入学。"},
    {MilestoneKey::jun, "Text27", 375, kExplanationFont, "思春期に突入。中学校に入学。"},
    {MilestoneKey::hig, "Text28", 375, kExplanationFont, "高等学校に入学。"},
    {MilestoneKey::col, "Text29", 375, kExplanationFont,
     "大学・短大・専門学校に入学。または高校卒業後社会人に。"},
    {MilestoneKey::adu, "Text30", 330, kExplanationFont,
     "いよいよ大人の仲間入り。お父さん、お母さん子育てご苦労様でした。"},
};

// Every milestone has its explanation, in the catalogue's order.
constexpr bool InCatalogueOrder() {
  if (std::size(kExplanations) != kMilestones.size()) return false;
  for (std::size_t i = 0; i < kMilestones.size(); ++i) {
    if (kExplanations[i].key != kMilestones[i].key) return false;
  }
  return true;
}
static_assert(InCatalogueOrder());

constexpr const Explanation& ExplanationOf(MilestoneKey key) {
  return kExplanations[static_cast<std::size_t>(key)];
}

// A row's explanation as the layout gives it, for what a screen reader says
// of the row's button and boxes.
inline QString PresetExplanation(MilestoneKey key) {
  return QString::fromUtf8(ExplanationOf(key).text).trimmed();
}

struct Caption {
  const char* name;
  QRect place;
  FontSpec font;
  const char* text;
  const char* spoken;            // what a screen reader calls it: the caption, in Japanese too
  const char* labels = nullptr;  // the input box it stands over, if any
};

// Captions: editable single-line boxes, flat like a label and kept out of the
// Tab chain, showing their text from its start.
inline constexpr Caption kCaptions[] = {
    {"Text1", Twips(480, 240, 1695, 375), kBoldItalic, "Baby Name", "Baby Name（赤ちゃんの名前）",
     "txtname"},
    {"Text2", Twips(3120, 240, 1335, 375), kBoldItalic, "Birthday", "Birthday（生年月日）",
     "txthappy"},
    {"Text3", Twips(6480, 240, 735, 375), kBoldItalic, "Sex", "Sex（性別）", "txtseku2"},
    {"Text4", Twips(7560, 600, 1455, 270), kDefaultFont, "男性－「１」を入力",
     "男性－「１」を入力"},
    {"Text5", Twips(7560, 840, 1455, 270), kDefaultFont, "女性－「２」を入力",
     "女性－「２」を入力"},
    {"Text6", Twips(9120, 240, 3495, 270), kDefaultFont,
     "「お宮参り」の生後日数を入力して下さい。→", "「お宮参り」の生後日数を入力して下さい。",
     "txtomiya2"},
    {"Text7", Twips(9120, 720, 3495, 270), kDefaultFont,
     "「お食初め」の生後日数を入力して下さい。→", "「お食初め」の生後日数を入力して下さい。",
     "txteat2"},
};

inline constexpr int kRowsTop = 1200;
inline constexpr int kRowPitch = 480;  // one output box's height and the gap below it

// The quit button's caption.
inline constexpr const char* kEndCaption = "終 了";

}  // namespace pelundra

#endif  // PELUNDRA_WINDOW_LAYOUT_H_
