// Periods counted as the law counts them: months and ages, days "within N
// days", weeks after a birth, and a last day moved past an office's closed
// days.
//
// Ages and months. A child's age counts from the birth day itself (年齢計算ニ
// 関スル法律), and a period of months ends on the day before the day of the
// last month that corresponds to its first day, or on that month's last day
// when it has no such day (民法143条). So a child "reaches N months" on
// `MonthsReached(birthday, N)`, and the vaccinations' 「生後N月に至った日から」
// begins, and 「N歳に至るまで」 ends, on that day (厚生労働省, 2014-03-11).
//
//   MonthsReached(MakeDate(2026, 1, 31), 2)   -> 2026-03-30 (3/31 corresponds)
//   MonthsReached(MakeDate(2026, 7, 31), 2)   -> 2026-09-30 (no 9/31: the last day)
//   MonthsReached(MakeDate(2026, 12, 30), 2)  -> 2027-02-28
//   MonthsReached(MakeDate(2027, 12, 29), 2)  -> 2028-02-28 (2/29 corresponds)
//   MonthsReached(MakeDate(2027, 12, 31), 2)  -> 2028-02-29
//   PeriodEnd(MakeDate(2026, 4, 11), 24)      -> 2028-04-10
//
// "Within N days" with no first day stated leaves the first day out (民法
// 140条): a period from a birth begins the day after it, so its last day is
// `WithinDays(birthday, N)`, the birth + N. (The 出生届 is the exception the
// 戸籍法 makes: it counts the birth day; holidays.h.)
//
//   WithinDays(MakeDate(2026, 1, 1), 15)      -> 2026-01-16
//
// Weeks after a birth: the birth day is 出生0週0日, so 出生X週Y日後 is the
// birth + 7X + Y.
//
//   WeeksAfterBirth(MakeDate(2020, 8, 1), 14, 6) -> 2020-11-13
//
// A last day on which a municipal office is closed (Saturday, Sunday, a
// national holiday, 29 December to 3 January: 地方自治法4条の2第4項 and each
// city's 休日条例, the same days as holidays.h's `IsOfficeClosed`) moves to
// the next day it is open.
//
//   OpenDayFrom(MakeDate(2026, 5, 3))         -> 2026-05-07 (5/3–5/6 closed)
//
// Every function gives an empty optional when the day would leave the
// supported range.

#ifndef PELUNDRA_CALENDAR_AGES_H_
#define PELUNDRA_CALENDAR_AGES_H_

#include <optional>

#include "calendar/calendar.h"

namespace pelundra {

// The last day of a period of `months` months whose first day is `first`.
std::optional<CalendarDate> PeriodEnd(CalendarDate first, int months) noexcept;
// The day a child born on `birthday` reaches `months` months of age.
std::optional<CalendarDate> MonthsReached(CalendarDate birthday, int months) noexcept;
std::optional<CalendarDate> YearsReached(CalendarDate birthday, int years) noexcept;
// The last day of "within `days` days" from a birth.
std::optional<CalendarDate> WithinDays(CalendarDate birthday, int days) noexcept;
std::optional<CalendarDate> WeeksAfterBirth(CalendarDate birthday, int weeks, int days) noexcept;
// `day`, or the first day after it that a municipal office is open.
std::optional<CalendarDate> OpenDayFrom(CalendarDate day);

}  // namespace pelundra

#endif  // PELUNDRA_CALENDAR_AGES_H_
