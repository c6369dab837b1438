/*
 * Turns birthdays into legal deadlines. PeriodEnd does the month arithmetic, and MonthsReached and
 * YearsReached hand their counts to it. WithinDays and WeeksAfterBirth add plain day counts
 * through AddDays. OpenDayFrom steps forward one day at a time past closed office days.
 */
#include "calendar/ages.h"

#include <chrono>

#include "calendar/holidays.h"

namespace pelundra {

std::optional<CalendarDate> PeriodEnd(CalendarDate first, int months) noexcept {
  using namespace std::chrono;
  if (!first.ok() || months < 0) return std::nullopt;
  const year_month target =
      year_month{first.ymd().year(), first.ymd().month()} + std::chrono::months{months};
  const year_month_day corresponding{target / first.ymd().day()};
  // For example, 2026-01-31 plus 1 month aims at 2026-02-31, which is not a day, so 2026-02-28 is
  // returned itself, with no day-before step.
  if (!corresponding.ok()) {
    // No corresponding day: the period ends on the month's last day.
    const CalendarDate monthEnd{year_month_day{target / std::chrono::last}};
    return monthEnd.ok() ? std::optional{monthEnd} : std::nullopt;
  }
  const CalendarDate day{corresponding};
  // The corresponding day is checked again as a CalendarDate, whose range may be narrower than
  // chrono's. The tests expect 9999-11-30 plus 2 months to come out empty.
  if (!day.ok()) return std::nullopt;
  return AddDays(day, -1);
}

std::optional<CalendarDate> MonthsReached(CalendarDate birthday, int months) noexcept {
  return PeriodEnd(birthday, months);
}

std::optional<CalendarDate> YearsReached(CalendarDate birthday, int years) noexcept {
  return PeriodEnd(birthday, 12 * years);
}

std::optional<CalendarDate> WithinDays(CalendarDate birthday, int days) noexcept {
  return AddDays(birthday, days);
}

std::optional<CalendarDate> WeeksAfterBirth(CalendarDate birthday, int weeks, int days) noexcept {
  return AddDays(birthday, 7.0 * weeks + days);
}

std::optional<CalendarDate> OpenDayFrom(CalendarDate day) {
  std::optional<CalendarDate> d = day;
  while (d && IsOfficeClosed(*d)) d = AddDays(*d, 1);
  return d;
}

}  // namespace pelundra
