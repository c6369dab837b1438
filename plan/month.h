// A month as a day chooser shows it, and moving about in it.
//
//   MonthTitle(2019, 5)                       -> 「2019年（令和元年）5月」
//   MonthDays(2026, 4, goodDays)              -> whole weeks, Sunday first
//   MoveDay(MakeDate(2026, 1, 31), DayMove::nextMonth) -> 2026-02-28
//
// A day shown is one the era-dated texts can name (1926-01-01 to
// 9999-12-31); a move stops at either end. A day's label is what a screen
// reader says of it: the reigning era's date, its 六曜 and holiday, and
// 「おすすめの日」 when the month marks it (good_days.h's IsMarkedInMonth).

#ifndef PELUNDRA_PLAN_MONTH_H_
#define PELUNDRA_PLAN_MONTH_H_

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar.h"
#include "plan/good_days.h"

namespace pelundra {

std::string MonthTitle(int year, int month);

struct MonthDay {
  CalendarDate day;
  bool inMonth = false;
  bool inRange = false;  // a day an era-dated text can name
  int weekday = 0;       // 0 Sunday … 6 Saturday
  std::string_view rokuyo, holiday;
  bool dayOff = false;  // Saturday, Sunday or a holiday
  bool marked = false;  // a suggestion the month marks
  std::string label;  // 「令和8年4月19日(日)・大安（一日中よい）・おすすめの日」
};
// The weeks that hold the month, Sunday first; empty for a month that is
// not one, or wholly outside the range.
std::vector<MonthDay> MonthDays(int year, int month, std::span<const GoodDay> goodDays);
// Whether a month before or after the given one has days to show.
bool HasMonthBefore(int year, int month);
bool HasMonthAfter(int year, int month);

enum class DayMove {
  previousDay,
  nextDay,
  previousWeek,
  nextWeek,
  weekStart,  // the Sunday of its week
  weekEnd,    // the Saturday
  previousMonth,
  nextMonth,  // the same day of the month, or the month's last
  previousYear,
  nextYear,
};
// The day a move lands on, kept within 1926-01-01..9999-12-31.
CalendarDate MoveDay(CalendarDate day, DayMove move);

}  // namespace pelundra

#endif  // PELUNDRA_PLAN_MONTH_H_
