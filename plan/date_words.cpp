/*
 * Turns dates into page words: an era year with the Western year, a signed day count between two
 * dates, and the countdown text.
 */
#include "plan/date_words.h"

#include <chrono>

#include "calendar/era.h"

namespace pelundra {

std::string TodayDateText(CalendarDate day) {
  std::string text;
  if (const auto era = ReigningEraOf(day)) {
    text = ReigningYearText(*era) + "(" + std::to_string(YearOf(day)) + "年)";
  } else {
    text = std::to_string(YearOf(day)) + "年";
  }
  text += std::to_string(MonthOf(day)) + "月" + std::to_string(DayOf(day)) + "日(";
  text += ShortWeekdayName(day);
  return text + ")";
}

long DaysFrom(CalendarDate today, CalendarDate day) {
  using std::chrono::sys_days;
  // Subtracting sys_days counts whole days across months and years: 2026-12-13 to 2027-01-01 gives
  // 19.
  return static_cast<long>((sys_days{day.ymd()} - sys_days{today.ymd()}).count());
}

std::string DaysLeftText(long days) {
  if (days < 0) return {};
  if (days == 0) return "今日";
  if (days == 1) return "明日";
  return "あと" + std::to_string(days) + "日";
}

}  // namespace pelundra
