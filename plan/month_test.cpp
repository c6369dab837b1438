/*
 * Checks month titles, day moves with their clamping at both range ends, and the shape and labels
 * of a month grid.
 */
#include "plan/month.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pelundra {
namespace {

// 2019-05-01 already falls in 令和 while April is still 平成31年, and 1912 has no reigning era to show.
TEST(MonthTest, TitlesWriteTheFirstYearOfAnEraAsGannen) {
  EXPECT_EQ(MonthTitle(2019, 5), "2019年（令和元年）5月");
  EXPECT_EQ(MonthTitle(2019, 4), "2019年（平成31年）4月");
  EXPECT_EQ(MonthTitle(2026, 12), "2026年（令和8年）12月");
  EXPECT_EQ(MonthTitle(1912, 7), "1912年7月");  // 明治 is not named
}

TEST(MonthTest, MovesLandOnDaysAndStopAtTheEnds) {
  struct Case {
    CalendarDate from;
    DayMove move;
    CalendarDate to;
  };
  // Covers month ends that shrink, a leap day moved a year, week start and end from a Wednesday,
  // and moves that stop at 1926-01-01 or 9999-12-31.
  const Case cases[] = {
      {MakeDate(2026, 12, 31), DayMove::nextDay, MakeDate(2027, 1, 1)},
      {MakeDate(2026, 12, 31), DayMove::nextWeek, MakeDate(2027, 1, 7)},
      {MakeDate(2027, 1, 31), DayMove::nextMonth, MakeDate(2027, 2, 28)},
      {MakeDate(2028, 3, 31), DayMove::previousMonth, MakeDate(2028, 2, 29)},
      {MakeDate(2028, 2, 29), DayMove::nextYear, MakeDate(2029, 2, 28)},
      {MakeDate(2026, 12, 16), DayMove::weekStart, MakeDate(2026, 12, 13)},  // a Wednesday
      {MakeDate(2026, 12, 16), DayMove::weekEnd, MakeDate(2026, 12, 19)},
      {MakeDate(1926, 1, 1), DayMove::previousDay, MakeDate(1926, 1, 1)},
      {MakeDate(1926, 1, 20), DayMove::previousMonth, MakeDate(1926, 1, 1)},
      {MakeDate(9999, 12, 30), DayMove::nextWeek, MakeDate(9999, 12, 31)},
      {MakeDate(9999, 12, 15), DayMove::nextYear, MakeDate(9999, 12, 31)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MoveDay(c.from, c.move), c.to) << FormatDate(c.from, "yyyy-mm-dd");
  }
}

TEST(MonthTest, DaysComeInWholeWeeksWithTheirNotes) {
  const std::vector<GoodDay> good = {
      {MakeDate(2026, 4, 19), "大安", std::nullopt, true, "一日中よい", ""},
      {MakeDate(2026, 4, 21), "先勝", std::nullopt, false, "午前がよい", ""},
  };
  const auto days = MonthDays(2026, 4, good);
  // April 2026 begins on a Wednesday, so the grid opens on Sunday 3/29, which is outside the
  // month.
  ASSERT_EQ(days.size() % 7, 0u);
  EXPECT_EQ(days.front().weekday, 0);
  EXPECT_FALSE(days.front().inMonth);  // 3/29
  // Finds the cell for a day of April 2026.
  const auto on = [&](int d) {
    return *std::find_if(days.begin(), days.end(),
                         [&](const MonthDay& m) { return m.day == MakeDate(2026, 4, d); });
  };
  // Each day said whole: its 六曜 with the part of the day it is good for,
  // its holiday, and whether it is a suggestion.
  EXPECT_EQ(on(19).label, "令和8年4月19日(日)・大安（一日中よい）・おすすめの日");
  EXPECT_EQ(on(29).label, "令和8年4月29日(水)・先負（午後がよい）・昭和の日");
  EXPECT_TRUE(on(29).dayOff);
  EXPECT_EQ(on(29).holiday, "昭和の日");
  // A weekday 先勝 is suggested, but not marked in a month.
  EXPECT_FALSE(on(21).marked);
  // The first cell of January 1926 lies before 1926-01-01, so it is out of range.
  EXPECT_TRUE(MonthDays(1926, 1, {}).front().inRange == false);
  // A year past the last shown one gives no cells at all.
  EXPECT_TRUE(MonthDays(10000, 1, {}).empty());
  EXPECT_FALSE(HasMonthBefore(1926, 1));
  EXPECT_FALSE(HasMonthAfter(9999, 12));
  EXPECT_TRUE(HasMonthAfter(9999, 11));
}

}  // namespace
}  // namespace pelundra
