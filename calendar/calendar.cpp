/*
 * Moves and formats CalendarDate values by converting them to std::chrono::sys_days, a plain count
 * of days, and back to year_month_day. AddDays and AddYears test the supported range before
 * building a result, and give an empty optional outside it. The weekday helpers and FormatDate
 * read one fixed name table.
 */
#include "calendar/calendar.h"

#include <array>
#include <cmath>

namespace pelundra {

namespace {

using std::chrono::sys_days;

// Sunday comes first, matching weekday::c_encoding, which gives 0 for Sunday through 6 for
// Saturday.
constexpr std::array<std::string_view, 7> kWeekdayNames = {"日曜日", "月曜日", "火曜日", "水曜日",
                                                           "木曜日", "金曜日", "土曜日"};

// Fills with zeros on the left up to width; a longer number is kept whole, so 12345 at width 4
// stays 12345.
void AppendPadded(std::string& out, int value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
  out += digits;
}

}  // namespace

std::optional<CalendarDate> AddDays(CalendarDate date, double count) noexcept {
  // NaN compares false with both bounds, so without this test it would pass the range check below.
  if (!date.ok() || !std::isfinite(count)) return std::nullopt;
  const double whole = std::floor(count);
  const sys_days from{date.ymd()};
  // Both bounds are a few million days: exact in a double, so the comparison
  // happens before any conversion that could overflow.
  const auto room_back = (sys_days{kFirstSupportedDate.ymd()} - from).count();
  const auto room_ahead = (sys_days{kLastSupportedDate.ymd()} - from).count();
  if (whole < static_cast<double>(room_back) || whole > static_cast<double>(room_ahead)) {
    return std::nullopt;
  }
  return CalendarDate{
      std::chrono::year_month_day{from + std::chrono::days{static_cast<long>(whole)}}};
}

std::optional<CalendarDate> AddYears(CalendarDate date, int count) noexcept {
  if (!date.ok()) return std::nullopt;
  // Widened so that a count near INT_MAX cannot overflow before the range test.
  const long long year = static_cast<long long>(YearOf(date)) + count;
  if (year < kFirstSupportedYear || year > kLastSupportedYear) return std::nullopt;
  auto moved = std::chrono::year{static_cast<int>(year)} / date.ymd().month() / date.ymd().day();
  // Once month and day come from a valid date, only 29 February can fail: 1988-02-29 plus 1 gives
  // 1989-02-28.
  if (!moved.ok()) moved = moved.year() / std::chrono::February / std::chrono::day{28};
  return CalendarDate{moved};
}

std::string_view WeekdayName(CalendarDate date) noexcept {
  return kWeekdayNames[std::chrono::weekday{sys_days{date.ymd()}}.c_encoding()];
}

std::string_view ShortWeekdayName(CalendarDate date) noexcept {
  // Every name is one character and 曜日, three octets each in UTF-8.
  return WeekdayName(date).substr(0, 3);
}

std::string FormatDate(CalendarDate date, std::string_view pattern) {
  std::string out;
  out.reserve(pattern.size() + 16);
  // The placeholders are ASCII, so each byte of a UTF-8 character is copied and never matched.
  // Matching is greedy, so "yyyyy" gives the year and then a literal y.
  for (std::size_t i = 0; i < pattern.size();) {
    const std::string_view rest = pattern.substr(i);
    if (rest.starts_with("yyyy")) {
      AppendPadded(out, YearOf(date), 4);
      i += 4;
    } else if (rest.starts_with("mm")) {
      AppendPadded(out, MonthOf(date), 2);
      i += 2;
    } else if (rest.starts_with("dd")) {
      AppendPadded(out, DayOf(date), 2);
      i += 2;
    } else if (rest.starts_with("aaaa")) {
      out += WeekdayName(date);
      i += 4;
    } else {
      out += pattern[i];
      ++i;
    }
  }
  return out;
}

}  // namespace pelundra
