// Days in the words of parents of today, as the phone page says them: the
// reigning era with the Western year, and how far a day is from today.
//
//   TodayDateText(MakeDate(2026, 12, 5))  -> 「令和8年(2026年)12月5日(土)」
//   DaysFrom(MakeDate(2026, 12, 13), MakeDate(2027, 1, 1)) -> 19
//   DaysLeftText(3)                       -> 「あと3日」
//
// Today is always passed in: nothing here reads a clock.

#ifndef PELUNDRA_PLAN_DATE_WORDS_H_
#define PELUNDRA_PLAN_DATE_WORDS_H_

#include <string>

#include "calendar/calendar.h"

namespace pelundra {

// 「令和8年(2026年)12月5日(土)」, 「令和元年(2019年)5月1日(水)」; a day before
// 大正 as 「1900年1月1日(月)」.
std::string TodayDateText(CalendarDate day);

// The days from `today` to `day`: negative for a day gone by.
long DaysFrom(CalendarDate today, CalendarDate day);
// 「今日」, 「明日」, 「あと12日」; empty for a day gone by.
std::string DaysLeftText(long days);

}  // namespace pelundra

#endif  // PELUNDRA_PLAN_DATE_WORDS_H_
