// The Japanese era of a date and the era-dated display text.
//
// Two eras only, 昭和 from 1926 and 平成 from 1989; no era follows 平成, whose
// years keep counting (2020 is 平成32年). The era changes inside 1989 after
// the boundary day `EraBoundaryText`, 7 January: 1 to 7 January 1989 are
// 昭和64年, the rest of 1989 is 平成1年. Every day of 1926 is 昭和1年.
//
//   EraDatedText(MakeDate(1989, 1, 8), "(yyyy年）mm月dd日(aaaa)")
//       -> "平成1年(1989年）01月08日(日曜日)"
//
// Before 1926 there is no era this system can name, so `EraOf` and
// `EraDatedText` are defined from 1926-01-01 to 9999-12-31 and give an empty
// optional outside it. `EraDatedText` is the only way a date becomes display
// text.
//
// The era that reigned on a day, as the rest of the world writes it, is
// `ReigningEraOf`: 大正 from 1912-07-30, 昭和 from 1926-12-25, 平成 from
// 1989-01-08 and 令和 from 2019-05-01, the first year of each counted from
// its first day to the end of that Gregorian year. It is for notes beside
// the era-dated text, which keeps its own two eras.
//
//   ReigningEraOf(MakeDate(2026, 3, 22))  -> {"令和", 8}
//   ReigningEraOf(MakeDate(1926, 12, 24)) -> {"大正", 15}
//   ReigningEraOf(MakeDate(1912, 7, 29))  -> empty (明治, not named here)
//   ReigningYearText({"令和", 1})           -> "令和元年"

#ifndef PELUNDRA_CALENDAR_ERA_H_
#define PELUNDRA_CALENDAR_ERA_H_

#include <optional>
#include <string>
#include <string_view>

#include "calendar/calendar.h"

namespace pelundra {

inline constexpr std::string_view kTaisho = "大正";
inline constexpr std::string_view kShowa = "昭和";
inline constexpr std::string_view kHeisei = "平成";
inline constexpr std::string_view kReiwa = "令和";
inline constexpr int kShowaFirstYear = 1926;
inline constexpr int kHeiseiFirstYear = 1989;
// The first days of the reigning eras.
inline constexpr CalendarDate kTaishoFirstDay = MakeDate(1912, 7, 30);
inline constexpr CalendarDate kShowaFirstDay = MakeDate(1926, 12, 25);
inline constexpr CalendarDate kHeiseiFirstDay = MakeDate(1989, 1, 8);
inline constexpr CalendarDate kReiwaFirstDay = MakeDate(2019, 5, 1);
// The last day of 昭和: as text, the way the system writes it, and as the
// date the era rule compares with.
inline constexpr std::string_view EraBoundaryText = "1989/1/7";
inline constexpr CalendarDate kEraBoundary = MakeDate(1989, 1, 7);

inline constexpr CalendarDate kFirstEraDate = MakeDate(kShowaFirstYear, 1, 1);

struct EraYear {
  std::string_view era;  // kShowa or kHeisei; from ReigningEraOf also kTaisho or kReiwa
  int year;              // 1 for the first year of the era
  friend bool operator==(const EraYear&, const EraYear&) = default;
};

std::optional<EraYear> EraOf(CalendarDate date);
// Era name, era year, "年", then FormatDate(date, pattern), with nothing between.
std::optional<std::string> EraDatedText(CalendarDate date, std::string_view pattern);

std::optional<EraYear> ReigningEraOf(CalendarDate date);
// A reigning era's year as Japanese calendars write it, the first year as
// 元年: "令和元年", "令和8年".
std::string ReigningYearText(const EraYear& year);

}  // namespace pelundra

#endif  // PELUNDRA_CALENDAR_ERA_H_
