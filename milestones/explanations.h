// What each milestone is, in a sentence or two: the text of the window's
// explanation box beside its row before the parent edits it, and the
// explanation the calendar file's events carry. The page shows its own, in
// today's practice (plan/page_view.h's PageExplanation).
//
//   DefaultExplanation(MilestoneKey::birthday) -> 「満１歳のお誕生日。」
//
// Two texts end in a line break, as the window has always shown them; a
// surface that shows them on one line trims it.

#ifndef PELUNDRA_MILESTONES_EXPLANATIONS_H_
#define PELUNDRA_MILESTONES_EXPLANATIONS_H_

#include <string_view>

#include "milestones/milestones.h"

namespace pelundra {

constexpr std::string_view DefaultExplanation(MilestoneKey key) {
  switch (key) {
    case MilestoneKey::seven:
      return "生まれてから7日目に赤ちゃんの命名式とお披露目を行う。";
    case MilestoneKey::todoke:
      return "役所に出生届を提出。生後２週間が提出期限。出生届、印鑑、母子健康手帳を忘れずに！";
    case MilestoneKey::omiya:
      return "しきたりでは、男の子は生後３０日目、女の子は３１日目に神社にお参り。\r\n";
    case MilestoneKey::eat:
      return "一生食べ物に困らないようにと行う行事。"
             "生後１００～１２０日目（地域により異なる）。\r\n";
    case MilestoneKey::seku:
      return "生後はじめて迎える節句（生後１ケ月以内なら翌年に繰り越し）。";
    case MilestoneKey::birthday:
      return "満１歳のお誕生日。";
    case MilestoneKey::san:
      return "女の子は３歳と７歳、男の子は５歳に子供の成長を願って神社にお参りします。"
             "１１月１５日前後の休日か天気のよい日を選んでお参り。";
    case MilestoneKey::tt:
      return "関西地方が中心の行事。１３歳の４月１３日に知恵をつかさどる虚空蔵菩薩にお参り。";
    case MilestoneKey::you:
      return "幼稚園に入学（３年保育の場合）";
    case MilestoneKey::scl:
      return "はじめての学校。小学校に入学。";
    case MilestoneKey::jun:
      return "思春期に突入。中学校に入学。";
    case MilestoneKey::hig:
      return "高等学校に入学。";
    case MilestoneKey::col:
      return "大学・短大・専門学校に入学。または高校卒業後社会人に。";
    case MilestoneKey::adu:
      return "いよいよ大人の仲間入り。お父さん、お母さん子育てご苦労様でした。";
  }
  return {};
}

// The explanation on one line, without the line break two of them end in.
constexpr std::string_view OneLineExplanation(MilestoneKey key) {
  std::string_view text = DefaultExplanation(key);
  while (text.ends_with('\n') || text.ends_with('\r')) text.remove_suffix(1);
  return text;
}

}  // namespace pelundra

#endif  // PELUNDRA_MILESTONES_EXPLANATIONS_H_
