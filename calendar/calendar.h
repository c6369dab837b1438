// Calendar dates, day arithmetic, date patterns and numbers read from text.
//
// A `CalendarDate` is one day of the proleptic Gregorian calendar: a year, a
// month (1-12) and a day of that month. There is no time of day and no time
// zone. The system never reads the clock: every date it handles comes from a
// text the user typed, moved by whole days or whole years.
//
//   std::optional<CalendarDate> b = ParseDateText("1989/1/1");   // 1 Jan 1989
//   AddDays(*b, 7)    -> 1989-01-08 (the birthday itself is day 0)
//   AddYears(*b, 1)   -> 1990-01-01
//   FormatDate(*b, "(yyyy年）mm月dd日(aaaa)") -> "(1989年）01月01日(日曜日)"
//
// Supported range. Dates run from 0001-01-01 to 9999-12-31, the span of a
// four-digit year. `AddDays` and `AddYears` give an empty optional when the
// result would leave it, for any count, including infinite or NaN ones: a
// user may type a count of many millions of days, which is an expected
// outcome, not an error.
//
// Validity is a value: `CalendarDate::ok()` tells whether a date names a day
// that exists inside the supported range. `MakeDate` does not check; callers
// pass days that exist.
//
// Date patterns. `FormatDate` replaces the placeholders "yyyy" (four-digit
// year), "mm" (two-digit month), "dd" (two-digit day) and "aaaa" (the
// Japanese weekday name, 日曜日 to 土曜日), scanning left to right. Every other
// character is copied, digits included, so "(yyyy年)04月01日(aaaa)" keeps its
// "04月01日" whatever the date.
//
// Reading text. `ParseDateText` reads the forms a Japanese user types or
// pastes:
//   1989/1/8  1989-01-08  1989.1.8  1989年1月8日  １９８９／１／８  19890108
//   平成元年1月8日  昭和64年1月7日  H1.1.8  H元.1.8  s64/1/7  1989/1/8 10:30
//   令和8年3月15日  令和元年5月1日  R8.3.15  R元.5.1  ｒ８／３／１５  ㍻元年1月8日
// the forms copied from calendars, mails and exported files:
//   2026/12/24(木)  2026年12月24日 （木曜日）  令和8年12月24日(木)  R8.12.24(木)
//   "2026/12/24"  2026-12-24T10:30  2026-12-24T10:30:15+09:00  2026-12-23T15:00Z
// a date inside a sentence, when it is the only one (up to 120 characters):
//   2026年12月17日生まれです  娘は令和8年12月17日(木)に生まれました
// and its own era-dated texts, which name their day by the bracketed date:
//   平成38年(2026年）03月22日(日曜日)  平成1年(1989年)04月01日(土曜日)
// with white space of any kind around (blanks, tabs, line ends, the
// ideographic and the no-break space: a cell pasted from a spreadsheet);
// a line break inside still names two lines, not a date. A weekday in
// brackets, 木 or 木曜日, either width, a blank before it or none, may follow
// a date (not an own text, which has its own) and come before a time of day;
// it must be the date's. A CSV cell's double quotes around are dropped. An
// ISO time ("T", seconds and a fraction optional) follows only YYYY-MM-DD; with
// "Z" or an offset such as "+09:00" the day is the one in Japan (UTC+9) at
// that moment: 2026-12-23T15:00Z is midnight of 24 December in Japan.
// A 昭和 or 平成 date is read only when the era rule gives that same era for
// the day it names (see era.h); a 令和 date only from 令和's first day,
// 2019-05-01; an own text only when its era year and weekday are those of
// its date. A text begun as an own text ("令和8年(") is one whole or no date:
// 令和8年(1999年).3.15 is not read as R8.3.15. 令和 is read, never written:
// 令和8年3月15日 is shown as 平成38年.
//
// `ReadDateText` says why a text names no day, for a message that says
// what to fix: {noSuchDay, 2026, 2, 30} for "2026/2/30", {eraNotThen, …,
// 令和, before} for "令和元年4月30日", {weekdayDisagrees, 2026, 12, 24} for
// "2026/12/24(金)", {twoDates, 2026, 12, 20, …, 2026, 12, 17} for
// "予定日は2026/12/20、生まれたのは2026/12/17", and plain `unreadable` for "abc".
// `LeadingNumber` reads the number a text begins with ("30日" gives 30,
// "　１．５" gives 1.5) and gives 0 when there is none; it never fails.

#ifndef PELUNDRA_CALENDAR_CALENDAR_H_
#define PELUNDRA_CALENDAR_CALENDAR_H_

#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace pelundra {

inline constexpr int kFirstSupportedYear = 1;
inline constexpr int kLastSupportedYear = 9999;

class CalendarDate {
 public:
  constexpr CalendarDate() noexcept = default;  // 1970-01-01
  constexpr explicit CalendarDate(std::chrono::year_month_day ymd) noexcept : ymd_(ymd) {}

  constexpr std::chrono::year_month_day ymd() const noexcept { return ymd_; }

  // A day that exists, inside the supported range.
  constexpr bool ok() const noexcept {
    return ymd_.ok() && ymd_.year() >= std::chrono::year{kFirstSupportedYear} &&
           ymd_.year() <= std::chrono::year{kLastSupportedYear};
  }

  friend constexpr bool operator==(const CalendarDate&, const CalendarDate&) noexcept = default;
  friend constexpr std::strong_ordering operator<=>(const CalendarDate& a,
                                                    const CalendarDate& b) noexcept {
    // By day number: libc++ has no <=> on time points.
    return std::chrono::sys_days{a.ymd_}.time_since_epoch().count() <=>
           std::chrono::sys_days{b.ymd_}.time_since_epoch().count();
  }

 private:
  std::chrono::year_month_day ymd_{std::chrono::year{1970}, std::chrono::January,
                                   std::chrono::day{1}};
};

constexpr CalendarDate MakeDate(int year, int month, int day) noexcept {
  return CalendarDate{std::chrono::year_month_day{std::chrono::year{year},
                                                  std::chrono::month{static_cast<unsigned>(month)},
                                                  std::chrono::day{static_cast<unsigned>(day)}}};
}

inline constexpr CalendarDate kFirstSupportedDate = MakeDate(kFirstSupportedYear, 1, 1);
inline constexpr CalendarDate kLastSupportedDate = MakeDate(kLastSupportedYear, 12, 31);

constexpr int YearOf(CalendarDate d) noexcept { return static_cast<int>(d.ymd().year()); }
constexpr int MonthOf(CalendarDate d) noexcept {
  return static_cast<int>(static_cast<unsigned>(d.ymd().month()));
}
constexpr int DayOf(CalendarDate d) noexcept {
  return static_cast<int>(static_cast<unsigned>(d.ymd().day()));
}
// 1 January is 1; 31 December is 365 or 366.
constexpr int DayOfYear(CalendarDate d) noexcept {
  using namespace std::chrono;
  const sys_days first{d.ymd().year() / January / 1};
  return static_cast<int>((sys_days{d.ymd()} - first).count()) + 1;
}

// Moves by floor(count) days: the whole days that have passed at that moment,
// the birth counted at the start of its day (30.5 moves 30, -0.5 moves -1).
std::optional<CalendarDate> AddDays(CalendarDate date, double count) noexcept;
// Keeps month and day; 29 February becomes 28 February in a common year.
std::optional<CalendarDate> AddYears(CalendarDate date, int count) noexcept;

// 日曜日, 月曜日, 火曜日, 水曜日, 木曜日, 金曜日 or 土曜日.
std::string_view WeekdayName(CalendarDate date) noexcept;
// 日, 月, … 土: the weekday's first character, as calendars write it.
std::string_view ShortWeekdayName(CalendarDate date) noexcept;
std::string FormatDate(CalendarDate date, std::string_view pattern);

// Why a text names no day.
struct DateTextFault {
  enum class Kind {
    unreadable,        // no date form: letters, two-digit years, two dates, …
    noSuchDay,         // the form is right but the day does not exist: 2026/2/30
    eraNotThen,        // the era had no such day: 令和元年4月30日, 昭和65年1月1日
    weekdayDisagrees,  // a weekday in brackets that is not the date's
    eraYearDisagrees,  // an own text whose era year is not its date's
    twoDates,          // a sentence with two different dates: the first two
  };
  Kind kind = Kind::unreadable;
  int year = 0, month = 0, day = 0;  // the day as written, Gregorian (but unreadable)
  std::string_view era;              // eraNotThen, eraYearDisagrees: the era written
  bool beforeEra = false;            // eraNotThen: before the era's first day, not after its last
  int otherYear = 0, otherMonth = 0, otherDay = 0;  // twoDates: the second day
  friend bool operator==(const DateTextFault&, const DateTextFault&) = default;
};

std::variant<CalendarDate, DateTextFault> ReadDateText(std::string_view text);
std::optional<CalendarDate> ParseDateText(std::string_view text);
double LeadingNumber(std::string_view text) noexcept;

}  // namespace pelundra

#endif  // PELUNDRA_CALENDAR_CALENDAR_H_
