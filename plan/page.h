// The plan as the phone page tells it: in the words of parents of today.
//
// The window keeps its own texts (every year in 平成, the 出生届 box as the
// 15th day). The page reads the same plan and says it as a parent of today
// expects: the reigning era with the Western year, the 出生届's legal
// deadline as the day that counts, how far each day is from today, and the
// customary day counts filled in.
//
//   TodayDateText(MakeDate(2026, 12, 5))      -> 「令和8年(2026年)12月5日(土)」
//   RegistrationDeadlineOf(MakeDate(2026, 3, 15))
//       -> {2026-03-30, 「令和8年(2026年)3月30日(月)」, 「28日は土曜日のため」}
//   DaysLeftText(3)                           -> 「あと3日」
//   CustomaryCounts("2")                      -> {"31", "100"}
//
// Today is always passed in: nothing here reads a clock.
//
// The 出生届 on the page. The law (戸籍法 第49条第1項: within 14 days of the
// birth, the birth day counted as the first by 第43条第1項; a last day on
// which offices are closed moves to the next open day, 行政機関の休日に関する
// 法律 第2条) gives the deadline; the row's own 15th day is not shown as
// one. A day the family picks in that month is 「出生届を出す日」, and the
// days suggested for it are the open days from the day after the birth up
// to the deadline, 大安 first.
//
// Everything here is a pure function of its arguments.

#ifndef PELUNDRA_PLAN_PAGE_H_
#define PELUNDRA_PLAN_PAGE_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar.h"
#include "milestones/milestones.h"
#include "plan/good_days.h"
#include "plan/plan.h"
#include "plan/session.h"

namespace pelundra {

// 「令和8年(2026年)12月5日(土)」, 「令和元年(2019年)5月1日(水)」; a day before
// 大正 as 「1900年1月1日(月)」.
std::string TodayDateText(CalendarDate day);

struct RegistrationDeadline {
  CalendarDate day;
  std::string text;    // TodayDateText(day)
  std::string reason;  // 「28日は土曜日のため」, or empty
};
std::optional<RegistrationDeadline> RegistrationDeadlineOf(CalendarDate birthday);

// The days from `today` to `day`: negative for a day gone by.
long DaysFrom(CalendarDate today, CalendarDate day);
// 「今日」, 「明日」, 「あと12日」; empty for a day gone by.
std::string DaysLeftText(long days);
// Under the 出生届's deadline: 「期限まであと5日」, 「期限は今日です」,
// 「期限を過ぎています」.
std::string DeadlineCountdown(long days);

// The counts the custom gives: お宮参り on the 30th day for a boy and the
// 31st for a girl (the 30th while no sex is chosen), お食初め on the 100th.
struct Counts {
  std::string omiyaDays, eatDays;
};
Counts CustomaryCounts(std::string_view sexText);

// The inputs as the page holds them, from a link or storage: the sex "1",
// "2" or none (its two buttons; a full-width digit read as one), and a count
// not given as the custom's.
//   PageInputs({"2026/3/15", "２", "", ""}) -> {"2026/3/15", "2", "31", "100"}
MilestoneInputs PageInputs(MilestoneInputs inputs);
// Which counts are still the custom's: the family has not typed in them.
struct CustomCounts {
  bool omiyaDays = true, eatDays = true;
};
// The same for a plan the page holds: a count still the custom's is the
// custom's for the sex chosen (the お宮参り count follows the sex); one the
// family typed stays as typed, an empty one too.
//   PageInputs({"2026/3/15", "2", "30", ""}, {true, false}) -> {…, "2", "31", ""}
MilestoneInputs PageInputs(MilestoneInputs inputs, CustomCounts custom);

// One dated event of the page's plan, in the order of the days: each date a
// row shows, and for the 出生届 the deadline (and the day chosen to file).
struct PageEvent {
  MilestoneKey key;
  std::string box;  // the date box it stands in: "txtomiya"
  std::string what;  // 「お宮参り」, 「出生届の期限」, 「七五三（３歳の年）」
  CalendarDate day;
};
std::vector<PageEvent> PageEvents(const Plan& plan);

// How a date is headed on the page: the day in today's words, or for the
// 出生届 row the day chosen to file (the deadline heads the row itself).
struct PageDate {
  std::string headline;          // 「令和8年(2026年)12月5日(土)」, or empty
  std::string label;             // 「出生届を出す日」 for a chosen 出生届 day, or empty
  std::string rokuyoAndHoliday;  // beside the headline, when there is one
  // Where the text came from, in the page's words: 「しきたりの日：…」 for a
  // day the family chose, 「前の生年月日で選んだ日です」 for one chosen
  // for another birthday; empty for the rule's own day.
  std::string origins;
  std::vector<std::string> notes;  // the notes less the era date and the deadline
};
PageDate PageDateOf(const PlanRow& row, const PlannedDate& date);

// The suggestions the page offers for a box, best first: for the 出生届 the
// open days up to the deadline; elsewhere the plan's (good_days.h); from
// today on, when today is known.
std::vector<GoodDay> PageGoodDays(const Plan& plan, MilestoneKey key, const PlannedDate& date,
                                  std::optional<CalendarDate> today = std::nullopt);
std::vector<GoodDay> RegistrationDays(CalendarDate birthday);

// What the 出生届's month says of a day, after its date, 六曜 and holiday:
// 「届出の期限」, 「役所は休み（土曜日）」, 「届出の期限を過ぎています」; empty
// for an open day before the deadline and for every other row.
std::string RegistrationDayMark(MilestoneKey key, CalendarDate day,
                                std::optional<CalendarDate> birthday);

// What the page's month view says of a day: the day chooser's note, and in
// the 出生届's month an office's closed day.
std::string PageDayNote(MilestoneKey key, CalendarDate day, std::optional<CalendarDate> birthday);

// The month view's title: 「出生届を出す日を選ぶ」, 「お宮参りの日を選ぶ」,
// 「七五三（2）の日を選ぶ」.
std::string PageChooserTitle(MilestoneKey key, std::size_t index, std::size_t count);
// Whether a row's days have all gone by on `today`: for the 出生届 row,
// its legal deadline and any day chosen to file; for the others, every
// date it shows. A row without a day has not.
bool RowGoneBy(const Plan& plan, const PlanRow& row, CalendarDate today);

// The names a screen reader gives a date's two buttons, which say the row
// and the day they act on:
//   「お宮参り 令和9年(2027年)1月31日(日)・大安 の日を選ぶ」 (the title while
//   there is no day), 「お宮参りを決まりの日に戻す」; the 出生届's, until a day
//   is chosen, with the deadline (RegistrationDeadline's text):
//   「出生届を出す日を選ぶ（届出の期限 令和8年(2026年)12月11日(金)）」.
std::string PageChooseName(MilestoneKey key, std::size_t index, std::size_t count,
                           const PageDate& date, std::string_view deadline = {});
std::string PageResetName(MilestoneKey key, std::size_t index, std::size_t count);

// The heading as paper prints it: a name of more than 120 bytes (40
// Japanese characters) cut between characters, with 「…」.
//   PrintedHeading("じゅげむ…")  -> 「じゅげむ…（40字）…ちゃんの行事予定」
std::string PrintedHeading(std::string_view name);

// A short text to send to the family: the heading, the birthday, the next
// three events from today with the days left, and the link.
std::string ShareText(const Plan& plan, CalendarDate today, std::string_view link);

}  // namespace pelundra

#endif  // PELUNDRA_PLAN_PAGE_H_
