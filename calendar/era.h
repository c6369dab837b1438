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

#ifndef PELUNDRA_CALENDAR_ERA_H_
#define PELUNDRA_CALENDAR_ERA_H_

#include <optional>
#include <string>
#include <string_view>

#include "calendar/calendar.h"

namespace pelundra {

inline constexpr std::string_view kShowa = "昭和";
inline constexpr std::string_view kHeisei = "平成";
inline constexpr int kShowaFirstYear = 1926;
inline constexpr int kHeiseiFirstYear = 1989;
// The last day of 昭和: as text, the way the system writes it, and as the
// date the era rule compares with.
inline constexpr std::string_view EraBoundaryText = "1989/1/7";
inline constexpr CalendarDate kEraBoundary = MakeDate(1989, 1, 7);

inline constexpr CalendarDate kFirstEraDate = MakeDate(kShowaFirstYear, 1, 1);

struct EraYear {
  std::string_view era;  // kShowa or kHeisei
  int year;              // 1 for the first year of the era
  friend bool operator==(const EraYear&, const EraYear&) = default;
};

std::optional<EraYear> EraOf(CalendarDate date);
// Era name, era year, "年", then FormatDate(date, pattern), with nothing between.
std::optional<std::string> EraDatedText(CalendarDate date, std::string_view pattern);

}  // namespace pelundra

#endif  // PELUNDRA_CALENDAR_ERA_H_
