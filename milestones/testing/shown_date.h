// Test support: an era-dated text taken apart and checked with arithmetic of
// its own (Sakamoto's weekday, the Gregorian leap rule), so that tests and
// fuzzers judge the milestone texts without the code that wrote them.
//
//   TakeApart("平成1年(1989年）01月08日(日曜日)")
//       -> {era "平成", eraYear 1, day {1989, 1, 8}, fullWidthBracket true, weekday 0}

#ifndef PELUNDRA_MILESTONES_TESTING_SHOWN_DATE_H_
#define PELUNDRA_MILESTONES_TESTING_SHOWN_DATE_H_

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "milestones/milestones.h"

namespace pelundra::testing_support {

struct Day {
  int y, m, d;
  // NOLINTNEXTLINE(modernize-use-nullptr): the check misreads a defaulted <=>
  friend auto operator<=>(const Day&, const Day&) = default;
};

inline bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
inline int MonthLength(int y, int m) {
  constexpr int kLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return kLength[m - 1] + (m == 2 && IsLeap(y) ? 1 : 0);
}
inline bool Exists(Day d) {
  return d.m >= 1 && d.m <= 12 && d.d >= 1 && d.d <= MonthLength(d.y, d.m);
}
inline Day Next(Day d) {
  if (d.d < MonthLength(d.y, d.m)) return {d.y, d.m, d.d + 1};
  if (d.m < 12) return {d.y, d.m + 1, 1};
  return {d.y + 1, 1, 1};
}
// Sakamoto's method, 0 = Sunday.
inline int Weekday(Day d) {
  static const int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  const int y = d.y - (d.m < 3);
  return (y + y / 4 - y / 100 + y / 400 + t[d.m - 1] + d.d) % 7;
}

struct ShownDate {
  std::string era;
  int eraYear = 0;
  Day day{};
  bool fullWidthBracket = false;  // "）" after the Gregorian year, else ")"
  int weekday = -1;               // 0 = 日曜日
};

std::optional<ShownDate> TakeApart(std::string_view text);

// The era the shown day must carry: 昭和 up to 7 January 1989, then 平成.
inline bool EraFits(const ShownDate& s) {
  if (s.day <= Day{1989, 1, 7}) return s.era == "昭和" && s.eraYear == s.day.y - 1925;
  return s.era == "平成" && s.eraYear == s.day.y - 1988;
}

// What a milestone's texts look like: the bracket after the year and, for the
// milestones on a fixed day of the year, that month and day.
struct Shape {
  bool fullWidthBracket;
  int month = 0, day = 0;  // 0: any
};
Shape ShapeOf(MilestoneKey key, bool girl);

// Empty when `text` is a well-formed text of `key`; otherwise what is wrong.
std::string ShapeFault(MilestoneKey key, bool girl, std::string_view text);

}  // namespace pelundra::testing_support

#endif  // PELUNDRA_MILESTONES_TESTING_SHOWN_DATE_H_
