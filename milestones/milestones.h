// The fourteen milestones of a baby's life and the one entry point that
// computes them.
//
// Each milestone is bound to one button of the window and one or two output
// boxes beside it. `EvaluateMilestone` takes the milestone and the texts of
// the four input boxes as they stand, and gives a value saying what to do:
//
//   EvaluateMilestone(MilestoneKey::seven, {.birthdayText = "1989/1/1"})
//       -> Writes{{{"txtseven", "平成1年(1989年）01月08日(日曜日)"}}}
//
//   Writes              the boxes to set, in the order to apply them
//   NoChange            nothing to do (a sex code that is neither 1 nor 2)
//   BirthdayUnreadable  the birthday box names no day; checked before anything else
//   DateOutOfRange      a date to be shown lies outside 1926-01-01..9999-12-31
//
// Each of the last three names the input box at fault (`box`) and says
// enough for a message that tells what to fix: why the birthday names no
// day, or, for a day count that carries the date out of range, the counts
// that work for this birthday:
//
//   EvaluateMilestone(MilestoneKey::omiya, {"1989/1/1", "", "99999999"})
//       -> DateOutOfRange{"txtomiya2", false, -23011, 2925956}
//   EvaluateMilestone(MilestoneKey::omiya, {"1925/12/31"})
//       -> DateOutOfRange{"txthappy", true}    (the birthday itself is before 1926)
//
// A rule reads only its own inputs and a result names only its own row's
// boxes; nothing is ever half written. The rules are pure functions.
//
// `kMilestones` is the catalogue in the order of the window's rows, so the
// window builds its rows from it rather than from a copy.

#ifndef PELUNDRA_MILESTONES_MILESTONES_H_
#define PELUNDRA_MILESTONES_MILESTONES_H_

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calendar/calendar.h"

namespace pelundra {

// clang-format off
enum class MilestoneKey { seven, todoke, omiya, eat, seku, birthday, san, tt, you, scl, jun, hig, col, adu };
// clang-format on

// How days are counted from the birth. The window counts the birth day as
// day 0: お七夜 is the birthday + 7, and a count of 30 is the 30th day after
// the birth. The phone page counts as families do, the birth day as 1日目:
// お七夜 on 7日目 (the birthday + 6), and a count of 31 is the birthday + 30.
// A blank count counts no days either way: the birthday itself.
//   DaysAfterBirth("31", DayCount::fromOne)  -> 30
//   DaysAfterBirth("31", DayCount::fromZero) -> 31
//   DaysAfterBirth(" ", DayCount::fromOne)   -> 0
enum class DayCount { fromZero, fromOne };
double DaysAfterBirth(std::string_view countText, DayCount counting);
// Whether a count is empty or only blanks (ASCII or ideographic).
bool BlankCount(std::string_view countText);

struct MilestoneInputs {
  std::string birthdayText, sexText, omiyaDaysText, eatDaysText;
  DayCount counting = DayCount::fromZero;
  friend bool operator==(const MilestoneInputs&, const MilestoneInputs&) = default;
};

struct BoxWrite {
  std::string box;  // the output box's control name, e.g. "txtseven"
  std::string text;
  friend bool operator==(const BoxWrite&, const BoxWrite&) = default;
};

struct Writes {
  std::vector<BoxWrite> writes;  // in the order in which they are applied
  friend bool operator==(const Writes&, const Writes&) = default;
};
// The sex code selects neither boys' nor girls' row.
struct NoChange {
  std::string box = "txtseku2";
  friend bool operator==(const NoChange&, const NoChange&) = default;
};
struct BirthdayUnreadable {
  DateTextFault why;
  std::string box = "txthappy";
  friend bool operator==(const BirthdayUnreadable&, const BirthdayUnreadable&) = default;
};
struct DateOutOfRange {
  std::string box;           // txthappy, or the day count's box (txtomiya2, txteat2)
  bool beforeFirst = false;  // the date falls before 1926-01-01 rather than after 9999-12-31
  // For a day count: the counts from which this birthday gives a date that
  // can be shown, both ends included, as the inputs count (DayCount).
  long fewestDays = 0, mostDays = 0;
  friend bool operator==(const DateOutOfRange&, const DateOutOfRange&) = default;
};

using MilestoneResult = std::variant<Writes, NoChange, BirthdayUnreadable, DateOutOfRange>;

MilestoneResult EvaluateMilestone(MilestoneKey key, const MilestoneInputs& inputs);

// The pattern a day chosen by hand for a row is written in: the row's own
// brackets, with the month and day of that day. (The school, 初節句, 七五三 and
// 十三参り patterns write their fixed month and day whatever the date.)
//   DayPatternOf(MilestoneKey::scl) -> "(yyyy年)mm月dd日(aaaa)"
std::string_view DayPatternOf(MilestoneKey key);

// The ages of the 七五三 visits that the row's two boxes hold, as the rule
// writes them: a girl's two dates are her visits at 3 and 7, a boy's one
// date (the second box emptied) his visit at 5; 0 for an empty box.
std::array<int, 2> ShichigosanAges(std::string_view first, std::string_view second);

// One row of the catalogue.
struct Milestone {
  MilestoneKey key;
  std::string_view stem;                     // shared by button and output box
  std::string_view button;                   // "cmdseven"
  std::string_view caption;                  // the button's caption
  std::array<std::string_view, 2> boxNames;  // the second is empty for a one-box row
  std::string_view name;                     // what the milestone is called
  std::string_view countBox = "";            // the input box whose day count moves the date

  constexpr std::span<const std::string_view> outputBoxes() const {
    return {boxNames.data(), boxNames[1].empty() ? 1u : 2u};
  }
};

// clang-format off
inline constexpr std::array<Milestone, 14> kMilestones = {{
    {MilestoneKey::seven,    "seven",    "cmdseven",    "お七夜/命名",    {"txtseven", ""},        "お七夜"},
    {MilestoneKey::todoke,   "todoke",   "cmdtodoke",   "出生届提出期限", {"txttodoke", ""},       "出生届提出期限"},
    {MilestoneKey::omiya,    "omiya",    "cmdomiya",    "お宮参り",       {"txtomiya", ""},        "お宮参り", "txtomiya2"},
    {MilestoneKey::eat,      "eat",      "cmdeat",      "お食初め",       {"txteat", ""},          "お食初め", "txteat2"},
    {MilestoneKey::seku,     "seku",     "cmdseku",     "初節句",         {"txtseku", ""},         "初節句"},
    {MilestoneKey::birthday, "birthday", "cmdbirthday", "初誕生日",       {"txtbirthday", ""},     "初誕生日"},
    {MilestoneKey::san,      "san",      "cmdsan",      "七五三",         {"txtsan1", "txtsan2"},  "七五三"},
    {MilestoneKey::tt,       "tt",       "cmdtt",       "十三参り",       {"txttt", ""},           "十三参り"},
    {MilestoneKey::you,      "you",      "cmdyou",      "幼稚園入園",     {"txtyou", ""},          "幼稚園入園"},
    {MilestoneKey::scl,      "scl",      "cmdscl",      "小学校に入学",   {"txtscl", ""},          "小学校入学"},
    {MilestoneKey::jun,      "jun",      "cmdjun",      "中学校に入学",   {"txtjun", ""},          "中学校入学"},
    {MilestoneKey::hig,      "hig",      "cmdhig",      "高等学校に入学", {"txthig", ""},          "高等学校入学"},
    {MilestoneKey::col,      "col",      "cmdcol",      "大学に入学",     {"txtcol", ""},          "大学入学"},
    {MilestoneKey::adu,      "adu",      "cmdadu",      "成     人",      {"txtadu", ""},          "成人"},
}};
// clang-format on

// The catalogue is in the order of the keys, so a key finds its row at once.
constexpr bool KeysInOrder() {
  for (std::size_t i = 0; i < kMilestones.size(); ++i) {
    if (kMilestones[i].key != static_cast<MilestoneKey>(i)) return false;
  }
  return true;
}
static_assert(KeysInOrder());

constexpr const Milestone& MilestoneOf(MilestoneKey key) {
  return kMilestones[static_cast<std::size_t>(key)];
}
std::optional<MilestoneKey> MilestoneKeyFromStem(std::string_view stem);
// The row an output box belongs to: "txtsan2" -> san.
std::optional<MilestoneKey> MilestoneKeyOfBox(std::string_view box);
// The caption as read and printed, without the blanks that space its
// letters out on the button: "成     人" -> "成人".
std::string PlainCaption(MilestoneKey key);

}  // namespace pelundra

#endif  // PELUNDRA_MILESTONES_MILESTONES_H_
