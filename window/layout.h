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

#include "milestones/explanations.h"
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

// Explanations: editable multi-line boxes that wrap, one beside each row,
// preset with the milestone's explanation (milestones/explanations.h).
struct Explanation {
  MilestoneKey key;
  const char* name;
  int heightTwips;
  FontSpec font;
};

inline constexpr Explanation kExplanations[] = {
    {MilestoneKey::seven, "txtsevenwa", 375, kExplanationFont},
    {MilestoneKey::todoke, "Text17", 375, kExplanationFont},
    {MilestoneKey::omiya, "Text18", 375, kDefaultFont},
    {MilestoneKey::eat, "Text19", 375, kExplanationFont},
    {MilestoneKey::seku, "Text20", 375, kExplanationFont},
    {MilestoneKey::birthday, "Text21", 375, kExplanationFont},
    {MilestoneKey::san, "Text22", 855, kExplanationFont},
    {MilestoneKey::tt, "Text24", 375, kExplanationFont},
    {MilestoneKey::you, "Text25", 375, kExplanationFont},
    {MilestoneKey::scl, "Text26", 375, kExplanationFont},
    {MilestoneKey::jun, "Text27", 375, kExplanationFont},
    {MilestoneKey::hig, "Text28", 375, kExplanationFont},
    {MilestoneKey::col, "Text29", 375, kExplanationFont},
    {MilestoneKey::adu, "Text30", 330, kExplanationFont},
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
  const std::string_view text = DefaultExplanation(key);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed();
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
