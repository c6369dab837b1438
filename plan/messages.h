// What the program says when a press writes nothing: one short Japanese
// sentence that tells the parent what to fix, for the box the result names.
//
//   BirthdayUnreadable{noSuchDay 2026-2-30}  -> 「2026年2月30日はありません。」
//   BirthdayUnreadable{eraNotThen 令和, before} -> 「令和は2019年5月1日からです。」
//   DateOutOfRange{"txtomiya2", …, -23011, 2925956}
//       -> 「お宮参りの生後日数は、この生年月日では -23011～2925956 日の間で入力して下さい。」
//
// Every surface (the window, the printed page) says it in these words.

#ifndef PELUNDRA_PLAN_MESSAGES_H_
#define PELUNDRA_PLAN_MESSAGES_H_

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calendar/calendar.h"
#include "milestones/milestones.h"

namespace pelundra {

// Empty for Writes, which needs no message.
std::string MessageOf(const MilestoneResult& result);
// The input box a failed press names ("txthappy"); empty for Writes.
std::string BoxAtFault(const MilestoneResult& result);

// A day count the family would not mean, for a row that reads one: empty
// (blank), negative, or over three years; nothing for 0 to 1096 days, for a
// row without a count, and when the row writes nothing.
enum class UnusualCount { empty, negative, overThreeYears };
std::optional<UnusualCount> UnusualCountOf(MilestoneKey key, const MilestoneInputs& inputs);
// 「生後日数が空なので生年月日の日です」, 「生後日数が負の数なので生まれる前の日です」,
// 「生後日数が3年（1096日）を超えています」; counted from 1日目, 「…1日目より前なので…」
// and 「…3年（1097日目）を超えています」.
std::string_view CountNote(UnusualCount count, DayCount counting = DayCount::fromZero);
// The row's count's note, empty when it has none.
std::string CountNote(MilestoneKey key, const MilestoneInputs& inputs);
// The most days a family means by a day count: three years.
inline constexpr double kMostCountDays = 1096;

// Under the birthday on a plan whose birthday names no day:
// 「今の生年月日では日付を出せません：2026年2月30日はありません。」
std::string BirthdayFaultLine(const DateTextFault& fault);

// An export with no date to write says so, and writes no file.
inline constexpr std::string_view kNothingToExport = "書き出す日付がありません。";
// The rows an export left out because their dates were written for another
// birthday: 「生年月日が変わる前に出した日付は書き出していません（初誕生日、成人）。」;
// empty when none was. Each surface adds how to bring them back.
std::string LeftOutLine(std::span<const std::string> rows);

}  // namespace pelundra

#endif  // PELUNDRA_PLAN_MESSAGES_H_
