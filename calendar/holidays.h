// Japan's national holidays, the days a public office is closed, and the
// real deadline of the birth registration (出生届).
//
// Holidays are those of the 国民の祝日に関する法律 as it stood on each date,
// from its start on 1948-07-20, with every amendment, named as the Cabinet
// Office lists them:
//
//   - fixed days and their moves: 天皇誕生日 4/29 (to 1988), 12/23 (1989–2018),
//     2/23 (from 2020; none in 2019); みどりの日 4/29 (1989–2006), then 5/4
//     with 昭和の日 on 4/29; 成人の日 and 体育の日 to Mondays from 2000, 海の日
//     and 敬老の日 from 2003; 体育の日 is スポーツの日 from 2020; 山の日 from
//     2016; the moves for the Olympic Games in 2020 and 2021;
//   - 春分の日 and 秋分の日 by the formula that gives the days of the 暦要項;
//   - 振替休日: from 1973-04-12, the day after a holiday on a Sunday; from
//     2007, the first day after it that is not a holiday;
//   - 国民の休日: from 1985-12-27, a day between two holidays (not a Sunday
//     before 2007);
//   - one-off days: 1959-04-10, 1989-02-24, 1990-11-12, 1993-06-09,
//     2019-05-01 and 2019-10-22 (the last two by law counted as holidays).
//
//   HolidayNameOf(MakeDate(2026, 9, 22)) -> "国民の休日"
//   HolidayNameOf(MakeDate(2026, 3, 20)) -> "春分の日"
//
// `IsOfficeClosed` tells the days a public office is closed (行政機関の休日に
// 関する法律) as the law stood on that day: Sundays, holidays, 29 December to
// 3 January, and Saturdays: every Saturday from 1992-05-01, only the second
// and fourth of each month from 1989-01-01, none before 1989.
//
//   IsOfficeClosed(MakeDate(1985, 3, 30)) -> false (a Saturday, open then)
//   IsOfficeClosed(MakeDate(1990, 3, 10)) -> true  (the second Saturday)
//   IsOfficeClosed(MakeDate(1990, 3, 3))  -> false (the first Saturday)
//
// `BirthRegistrationDeadline`: the 戸籍法 gives 14 days counting the birth
// day as day 1; a deadline on a closed day moves to the next open one.
//
//   BirthRegistrationDeadline(MakeDate(2026, 3, 15)) -> 2026-03-30
//       (the 14th day, 28 March, is a Saturday)
//
// Holidays are known from 1948-07-20 to 2100-12-31; outside that span a day
// is no holiday, and only weekends (as above) and the year's end close an
// office.

#ifndef PELUNDRA_CALENDAR_HOLIDAYS_H_
#define PELUNDRA_CALENDAR_HOLIDAYS_H_

#include <optional>
#include <string_view>

#include "calendar/calendar.h"

namespace pelundra {

inline constexpr CalendarDate kFirstHolidayDate = MakeDate(1948, 7, 20);
inline constexpr CalendarDate kLastHolidayDate = MakeDate(2100, 12, 31);

std::optional<std::string_view> HolidayNameOf(CalendarDate date);
// Sunday, a holiday, 29 December to 3 January, or a Saturday closed then.
bool IsOfficeClosed(CalendarDate date);
std::optional<CalendarDate> BirthRegistrationDeadline(CalendarDate birthday);

// The day of the March or September equinox holiday in a year of the
// holiday law, by the 暦要項's formula.
int VernalEquinoxDay(int year);
int AutumnalEquinoxDay(int year);

}  // namespace pelundra

#endif  // PELUNDRA_CALENDAR_HOLIDAYS_H_
