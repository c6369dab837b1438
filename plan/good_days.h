// The good days: for a row and a birthday, the days the custom allows (its
// window) and the days in it worth suggesting, best first, each with why.
//
// The window of each row, both ends included, counted as the rules count
// (the birth day is day 0, so the 100th day is AddDays(birthday, 100)):
//
//   お宮参り  from the rule's day to the 100th day (none when the rule's
//            day is after it)
//   お食初め  the 100th to the 120th day
//   初節句    the two weeks before the festival and the festival itself:
//            [3/3 or 5/5 of the rule's year − 14 days, the festival]
//   初誕生日  the first birthday, and the days off of the week before it:
//            only those days and the birthday itself are candidates
//   七五三    1 October to 30 November of each visit's year, box by box
//   十三参り  13 March to 13 May of the rule's year
//
// No window starts before the day after the birth (a day count of −30 or
// none gives お宮参り's rule a day the family cannot celebrate), and a
// window whose end the calendar cannot reach is none.
//
// お七夜 keeps its own day; 出生届, the school entries and 成人 have no
// window. The window follows the day the row's button gives for the inputs
// as they stand, never the box's text, and there is none when the rule
// writes nothing (no birthday, no sex code, a date out of range).
//
// A day in the window is suggested when its 六曜 is 大安, 友引, 先勝 or 先負
// (never 仏滅 or 赤口, nor a day outside 1926–2100, which has no 六曜). The
// suggestions are ranked:
//
//   1. days off (Saturday, Sunday, national holiday) before weekdays;
//   2. 大安, then 友引, 先勝, 先負;
//   3. the nearer to the rule's day (the custom's own day), then the earlier.
//
//   girl born 2022-05-10, 七五三 at 3 (rule's day 2025-11-15):
//     window 2025-10-01..2025-11-30
//     1. 令和7年11月16日(日)・大安（一日中よい）
//     2. 令和7年10月19日(日)・大安（一日中よい）
//     3. 令和7年10月13日(月)・大安（一日中よい）・スポーツの日
//     4. 令和7年11月24日(月)・友引（朝と夕方がよい）・振替休日
//
// The part of the day each 六曜 is good for: 大安 the whole day, 友引
// morning and evening (not noon), 先勝 the morning, 先負 the afternoon,
// 赤口 only around noon, 仏滅 none.
//
//   GoodPartNote(MakeDate(2026, 4, 19)) -> "大安：一日中よい"
//
// Everything here is a pure function of its arguments.

#ifndef PELUNDRA_PLAN_GOOD_DAYS_H_
#define PELUNDRA_PLAN_GOOD_DAYS_H_

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar.h"
#include "milestones/milestones.h"

namespace pelundra {

struct GoodDayWindow {
  CalendarDate first, last;  // both included
  CalendarDate ruleDay;      // the custom's own day, as the row's button gives it
  // Only days off are candidates, and the rule's day itself (初誕生日).
  bool daysOffOnly = false;
  friend bool operator==(const GoodDayWindow&, const GoodDayWindow&) = default;
};

// How many suggestions each surface lists: the day chooser, a row of the
// phone page, a day still to choose on the printed plan.
inline constexpr std::size_t kChooserGoodDays = 5;
inline constexpr std::size_t kRowGoodDays = 3;
inline constexpr std::size_t kPrintedGoodDays = 2;

// The window of a row whose rule gives `ruleDay` (for 七五三, the visit's
// day) for a child born on `birthday`.
std::optional<GoodDayWindow> GoodDayWindowOf(MilestoneKey key, CalendarDate birthday,
                                             CalendarDate ruleDay);
// The window of one output box, from what the row's button would do now
// (`now`, as EvaluateMilestone gives it) and the birthday the inputs name.
std::optional<GoodDayWindow> GoodDayWindowOf(MilestoneKey key, const MilestoneResult& now,
                                             std::string_view box,
                                             std::optional<CalendarDate> birthday);

struct GoodDay {
  CalendarDate day;
  std::string_view rokuyo;                  // 大安, 友引, 先勝 or 先負
  std::optional<std::string_view> holiday;  // 「みどりの日」
  bool dayOff = false;                      // Saturday, Sunday or a holiday
  std::string_view goodPart;                // 「一日中よい」
  std::string text;  // 「令和8年5月4日(月)・友引（朝と夕方がよい）・みどりの日」
};

// The window's suggestions, best first.
std::vector<GoodDay> GoodDaysIn(const GoodDayWindow& window);
// The same for one output box; empty when it has no window.
std::vector<GoodDay> GoodDaysOf(MilestoneKey key, const MilestoneResult& now, std::string_view box,
                                std::optional<CalendarDate> birthday);

// The part of the day a 六曜 is good for: 「一日中よい」, 「朝と夕方がよい」,
// 「午前がよい」, 「午後がよい」, 「正午ごろだけよい」; empty for 仏滅 and for
// what is no 六曜.
std::string_view GoodPartOf(std::string_view rokuyo);
// 「大安：一日中よい」, 「仏滅：よい時間はない」; empty outside 1926–2100.
std::string GoodPartNote(CalendarDate day);

// Of the suggestions, a month view marks the ones a family looks for first:
// its days off, and any 大安. (Two days in three have a 六曜 worth
// suggesting; marking them all would mark nothing.)
bool IsMarkedInMonth(const GoodDay& day);
// Whether `day` is among the suggestions, for marking days in a month.
bool IsGoodDay(std::span<const GoodDay> goodDays, CalendarDate day);

}  // namespace pelundra

#endif  // PELUNDRA_PLAN_GOOD_DAYS_H_
