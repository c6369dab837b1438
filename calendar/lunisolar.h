// The 旧暦 (Japan's lunisolar calendar) and the 六曜 that families choose
// days by.
//
// The 旧暦 as Japan's almanacs have given it since the 1873 reform left it
// to them, by the rules of the 天保暦 with the true sun (定気):
//
//   - A month runs from the day in Japan (JST) that holds a new moon to the
//     day before the next one: 29 or 30 days.
//   - The month that holds the winter solstice (the 中気 at 270°) is the
//     11th. Between one 11th month and the next there are 12 months, or 13;
//     in a span of 13, the first month that holds no 中気 is a leap month
//     (閏) and takes the number of the month before it. Every other month
//     takes the next number, which is the number of the 中気 it holds.
//   - This settles 2033–34 as the almanacs do: 11月 from 2033-11-22, then
//     閏11月 from 2033-12-22.
//   - A 旧暦 year begins on 1月1日 (旧正月); its 11th and 12th months often
//     end in the next Gregorian year and still belong to it.
//
//   LunisolarDateOf(MakeDate(2026, 2, 17)) -> {2026, 1, false, 1}   旧正月
//   LunisolarDateOf(MakeDate(2026, 1, 1))  -> {2025, 11, false, 13}
//   LunisolarDateOf(MakeDate(2025, 7, 25)) -> {2025, 6, true, 1}    閏6月1日
//
// 六曜 cycles with the 旧暦: (month + day) mod 6 gives 0 大安, 1 赤口,
// 2 先勝, 3 友引, 4 先負, 5 仏滅; a leap month counts as its number. So every
// 旧正月 is 先勝, and 六曜 goes on by one a day within a month.
//
//   RokuyoOf(MakeDate(2026, 2, 17)) -> "先勝"
//
// Both are defined from 1926-01-01 to 2100-12-31 and give an empty optional
// outside it. The months come from the astronomy in astronomy.h, computed
// once on the first call (a few milliseconds); every later call is a look-up.

#ifndef PELUNDRA_CALENDAR_LUNISOLAR_H_
#define PELUNDRA_CALENDAR_LUNISOLAR_H_

#include <optional>
#include <string_view>

#include "calendar/calendar.h"

namespace pelundra {

inline constexpr CalendarDate kFirstLunisolarDate = MakeDate(1926, 1, 1);
inline constexpr CalendarDate kLastLunisolarDate = MakeDate(2100, 12, 31);

// 旧暦: 閏 when leap.
struct LunisolarDate {
  int year;   // the Gregorian year of the 旧正月 that began this 旧暦 year
  int month;  // 1 to 12; a leap month has the number of the month before it
  bool leap;
  int day;  // 1 to 30
  friend bool operator==(const LunisolarDate&, const LunisolarDate&) = default;
};

std::optional<LunisolarDate> LunisolarDateOf(CalendarDate date);
// 先勝 友引 先負 仏滅 大安 赤口
std::optional<std::string_view> RokuyoOf(CalendarDate date);

}  // namespace pelundra

#endif  // PELUNDRA_CALENDAR_LUNISOLAR_H_
