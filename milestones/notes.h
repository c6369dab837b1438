// What a family wants to know beside a date, to choose the day: the date in
// the era that reigned then, its 六曜, its holiday; for the 出生届 row the
// legal deadline; for a child born on 1 April the school year the law gives.
//
//   ReigningEraText(MakeDate(2026, 3, 22)) -> "令和8年3月22日(日)"
//   DateNote(MilestoneKey::todoke, MakeDate(2026, 3, 29), MakeDate(2026, 3, 15))
//       ->
//       "令和8年3月29日(日)・赤口\n届出の期限（戸籍法）：令和8年3月30日(月)（14日目の3月28日は土曜日のため）"
//
// The note is of the day as it stands in the box: a computed day, an older
// one, or one chosen by hand. The 出生届 deadline is a fact of the birth
// alone: it is counted from the birthday, never from the box's day, and a
// box's day after it gets 「この日は届出の期限を過ぎています」. Without a birthday there is
// no deadline line. The school note needs the birthday too and is given
// only when the box holds what the rule gives for it.

#ifndef PELUNDRA_MILESTONES_NOTES_H_
#define PELUNDRA_MILESTONES_NOTES_H_

#include <optional>
#include <string>
#include <string_view>

#include "calendar/calendar.h"
#include "milestones/milestones.h"

namespace pelundra {

// "令和8年3月22日(日)"; a day before 大正 as "1900年1月1日(月)".
std::string ReigningEraText(CalendarDate date);
// "大安・春分の日": the 六曜 and the holiday, either of which may be missing.
std::string RokuyoAndHoliday(CalendarDate date);
// 「届出の期限（戸籍法）：令和8年3月30日(月)（14日目の3月28日は土曜日のため）」 for a
// child born on `birthday`.
std::optional<std::string> RegistrationDeadlineLine(CalendarDate birthday);
// Why the deadline is not the 14th day: 「14日目の3月28日は土曜日のため」; empty when the
// 14th day is open.
std::string RegistrationDeadlineReason(CalendarDate birthday);
// Why an office is closed that day: the holiday's name, 「年末年始」,
// 「土曜日」 or 「日曜日」; empty when it is open (holidays.h's IsOfficeClosed).
std::string OfficeClosedBecause(CalendarDate day);
inline constexpr std::string_view kPastDeadline = "この日は届出の期限を過ぎています";

std::string DateNote(MilestoneKey key, CalendarDate day, std::optional<CalendarDate> birthday);
// The note less the day it begins with, for where the day was just said:
// 「赤口\n届出の期限（戸籍法）：…」.
std::string DateNoteAfterTheDay(MilestoneKey key, CalendarDate day,
                                std::optional<CalendarDate> birthday);

}  // namespace pelundra

#endif  // PELUNDRA_MILESTONES_NOTES_H_
