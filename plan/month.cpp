/*
 * Builds the month grid a day chooser shows and moves a chosen day, both kept within
 * kFirstShown..kLastShown. MonthDays walks whole Sunday-to-Saturday weeks and fills each in-range
 * cell from the era, 六曜, holiday and good-day lookups. MoveDay moves by days and weeks with
 * sys_days arithmetic, and by months and years through MonthsLater. Every result passes through
 * Clamped, so no move lands outside the range. MonthTitle, HasMonthBefore and HasMonthAfter use
 * the same two ends.
 */
#include "plan/month.h"

#include <algorithm>
#include <chrono>

#include "calendar/era.h"
#include "calendar/holidays.h"
#include "calendar/lunisolar.h"
#include "milestones/notes.h"
#include "plan/plan.h"

namespace pelundra {

namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::weekday;
using std::chrono::year_month_day;

constexpr CalendarDate kFirstShown = kFirstEraDate;
constexpr CalendarDate kLastShown = kLastSupportedDate;

// Any day outside the shown range is pinned to the nearer end.
CalendarDate Clamped(sys_days day) {
  if (day < sys_days{kFirstShown.ymd()}) return kFirstShown;
  if (day > sys_days{kLastShown.ymd()}) return kLastShown;
  return CalendarDate{year_month_day{day}};
}

// ok() rejects impossible dates before the range test, and the test uses only operator<.
bool Shown(CalendarDate day) { return day.ok() && !(day < kFirstShown) && !(kLastShown < day); }

// The same day of the month `months` later, or that month's last day.
CalendarDate MonthsLater(CalendarDate day, int months) {
  using namespace std::chrono;
  // Month arithmetic carries into the year: 2027-12 plus 1 is 2028-01, and -12 goes back one year.
  const year_month ym =
      year_month{day.ymd().year(), day.ymd().month()} + std::chrono::months{months};
  const unsigned last =
      static_cast<unsigned>(year_month_day_last{ym.year(), month_day_last{ym.month()}}.day());
  // Keeps the day within the target month: 2027-01-31 plus one month gives min(31, 28), so
  // 2027-02-28.
  const unsigned d = std::min(static_cast<unsigned>(day.ymd().day()), last);
  // Clamping lets a move past either end stop there: 9999-12-15 plus a year gives 9999-12-31.
  return Clamped(sys_days{year_month_day{ym.year(), ym.month(), std::chrono::day{d}}});
}

}  // namespace

std::string MonthTitle(int year, int month) {
  std::string title = std::to_string(year) + "年";
  // The era part is added only when ReigningEraOf finds one, so 1912 gets a plain title.
  if (const auto era = ReigningEraOf(MakeDate(year, month, 1))) {
    title += "（" + ReigningYearText(*era) + "）";
  }
  return title + std::to_string(month) + "月";
}

std::vector<MonthDay> MonthDays(int year, int month, std::span<const GoodDay> goodDays) {
  std::vector<MonthDay> out;
  // A month of a year inside the range is drawn even if some of its cells fall outside; those
  // cells are marked by inRange.
  if (month < 1 || month > 12 || year < YearOf(kFirstShown) || year > YearOf(kLastShown)) {
    return out;
  }
  const CalendarDate first = MakeDate(year, month, 1);
  const sys_days firstDay{first.ymd()};
  // c_encoding is 0 for Sunday, so subtracting it steps back to the Sunday on or before the 1st.
  // 2026-04-01 (Wednesday, 3) starts the grid at 3/29.
  const sys_days start = firstDay - days{weekday{firstDay}.c_encoding()};
  const sys_days end = sys_days{std::chrono::year_month_day_last{
      first.ymd().year(), std::chrono::month_day_last{first.ymd().month()}}};
  // Carries on past the month's last day until a Sunday, so the grid ends on a Saturday and its
  // size is a multiple of seven.
  for (sys_days d = start; d <= end || weekday{d}.c_encoding() != 0; d += days{1}) {
    MonthDay cell;
    cell.day = CalendarDate{year_month_day{d}};
    cell.weekday = static_cast<int>(weekday{d}.c_encoding());
    cell.inMonth = MonthOf(cell.day) == month;
    cell.inRange = Shown(cell.day);
    // Cells out of range keep an empty 六曜, holiday and label, with every flag false.
    if (cell.inRange) {
      cell.rokuyo = RokuyoOf(cell.day).value_or("");
      cell.holiday = HolidayNameOf(cell.day).value_or("");
      cell.dayOff = cell.weekday == 0 || cell.weekday == 6 || !cell.holiday.empty();
      // A cell is marked only if a good day falls on it and IsMarkedInMonth accepts that good day.
      cell.marked = std::any_of(goodDays.begin(), goodDays.end(), [&](const GoodDay& g) {
        return g.day == cell.day && IsMarkedInMonth(g);
      });
      // As a suggestion reads (good_days.h), then whether it is one.
      cell.label = ReigningEraText(cell.day);
      if (!cell.rokuyo.empty()) {
        cell.label += "・" + std::string{cell.rokuyo};
        // The good part of the day is added in brackets only when GoodPartOf gives one.
        if (const std::string_view part = GoodPartOf(cell.rokuyo); !part.empty()) {
          cell.label += "（" + std::string{part} + "）";
        }
      }
      if (!cell.holiday.empty()) cell.label += "・" + std::string{cell.holiday};
      if (cell.marked) cell.label += "・" + std::string{kSuggestedDay};
    }
    out.push_back(std::move(cell));
  }
  return out;
}

bool HasMonthBefore(int year, int month) {
  return year > YearOf(kFirstShown) || (year == YearOf(kFirstShown) && month > 1);
}

bool HasMonthAfter(int year, int month) {
  return year < YearOf(kLastShown) || (year == YearOf(kLastShown) && month < 12);
}

CalendarDate MoveDay(CalendarDate day, DayMove move) {
  const sys_days d{day.ymd()};
  const auto wd = static_cast<int>(weekday{d}.c_encoding());
  switch (move) {
    case DayMove::previousDay:
      return Clamped(d - days{1});
    case DayMove::nextDay:
      return Clamped(d + days{1});
    case DayMove::previousWeek:
      return Clamped(d - days{7});
    case DayMove::nextWeek:
      return Clamped(d + days{7});
    case DayMove::weekStart:
      // wd counts from Sunday as 0, so 2026-12-16 (a Wednesday, 3) moves back to the 13th, and 6 -
      // wd moves on to the 19th.
      return Clamped(d - days{wd});
    case DayMove::weekEnd:
      return Clamped(d + days{6 - wd});
    case DayMove::previousMonth:
      return MonthsLater(day, -1);
    case DayMove::nextMonth:
      return MonthsLater(day, 1);
    case DayMove::previousYear:
      return MonthsLater(day, -12);
    case DayMove::nextYear:
      return MonthsLater(day, 12);
  }
  // Reached only by a DayMove value outside the enumerators, and returns the day unchanged.
  return day;
}

}  // namespace pelundra
