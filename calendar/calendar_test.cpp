/*
 * Tests the date type and its arithmetic on fixed cases, including leap centuries, the range ends,
 * fractional, infinite and NaN day counts, and int extremes for years. It also checks every day
 * from 1926 to 2100 against an independent weekday formula and hand-counted day of year and next
 * day. A second block checks the ordering helpers.
 */
#include "calendar/calendar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "calendar/order.h"

namespace pelundra {
namespace {

TEST(CalendarDate, OkOnlyForExistingDaysInRange) {
  EXPECT_TRUE(MakeDate(1989, 1, 7).ok());
  EXPECT_TRUE(MakeDate(2000, 2, 29).ok());
  EXPECT_TRUE(kFirstSupportedDate.ok());
  EXPECT_TRUE(kLastSupportedDate.ok());
  // 1900 is divisible by 100 but not by 400, so it has no 29 February.
  EXPECT_FALSE(MakeDate(1900, 2, 29).ok());
  EXPECT_FALSE(MakeDate(1989, 2, 30).ok());
  EXPECT_FALSE(MakeDate(1989, 13, 1).ok());
  EXPECT_FALSE(MakeDate(1989, 1, 0).ok());
  // Years 0 and 10000 are valid chrono years but lie outside the supported range.
  EXPECT_FALSE(MakeDate(0, 1, 1).ok());
  EXPECT_FALSE(MakeDate(10000, 1, 1).ok());
}

TEST(CalendarDate, PartsAndOrder) {
  const CalendarDate d = MakeDate(1989, 1, 7);
  EXPECT_EQ(YearOf(d), 1989);
  EXPECT_EQ(MonthOf(d), 1);
  EXPECT_EQ(DayOf(d), 7);
  EXPECT_EQ(DayOfYear(d), 7);
  EXPECT_EQ(WeekdayName(d), "土曜日");
  EXPECT_LT(MakeDate(1988, 12, 31), MakeDate(1989, 1, 1));
  EXPECT_LT(MakeDate(1989, 1, 31), MakeDate(1989, 2, 1));
  EXPECT_EQ(MakeDate(1989, 1, 7), MakeDate(1989, 1, 7));
}

TEST(DayOfYear, EndsOfCommonAndLeapYears) {
  EXPECT_EQ(DayOfYear(MakeDate(1989, 12, 31)), 365);
  EXPECT_EQ(DayOfYear(MakeDate(1988, 12, 31)), 366);
  EXPECT_EQ(DayOfYear(MakeDate(1900, 12, 31)), 365);
  EXPECT_EQ(DayOfYear(MakeDate(2000, 12, 31)), 366);
  EXPECT_EQ(DayOfYear(MakeDate(2000, 3, 1)), 61);
}

struct AddDaysCase {
  CalendarDate from;
  double count;
  std::optional<CalendarDate> expected;
};

TEST(AddDays, MovesByWholeDaysInsideTheRange) {
  // Fractional counts floor toward minus infinity: 30.5 moves 30 days and -0.5 moves back one, so
  // -0.5 from the first supported day leaves the range.
  const AddDaysCase cases[] = {
      {MakeDate(1989, 1, 1), 7, MakeDate(1989, 1, 8)},
      {MakeDate(1989, 1, 1), 0, MakeDate(1989, 1, 1)},
      {MakeDate(1989, 1, 1), -1, MakeDate(1988, 12, 31)},
      {MakeDate(1989, 1, 1), 365, MakeDate(1990, 1, 1)},
      {MakeDate(1988, 2, 28), 1, MakeDate(1988, 2, 29)},
      {MakeDate(1900, 2, 28), 1, MakeDate(1900, 3, 1)},
      {MakeDate(2000, 2, 28), 1, MakeDate(2000, 2, 29)},
      {MakeDate(1989, 1, 1), 30.5, MakeDate(1989, 1, 31)},
      {MakeDate(1989, 1, 1), 0.999, MakeDate(1989, 1, 1)},
      {MakeDate(1989, 1, 1), -0.5, MakeDate(1988, 12, 31)},
      {MakeDate(1989, 1, 1), -0.0, MakeDate(1989, 1, 1)},
      {kLastSupportedDate, 0, kLastSupportedDate},
      {MakeDate(9999, 12, 30), 1, kLastSupportedDate},
      {kLastSupportedDate, 1, std::nullopt},
      {kLastSupportedDate, 0.5, kLastSupportedDate},
      {kFirstSupportedDate, -1, std::nullopt},
      {kFirstSupportedDate, -0.5, std::nullopt},
      {MakeDate(2, 1, 1), -365, kFirstSupportedDate},
      {MakeDate(1989, 1, 1), 1e300, std::nullopt},
      {MakeDate(1989, 1, 1), -1e300, std::nullopt},
      {MakeDate(1989, 1, 1), 5e6, std::nullopt},
      {MakeDate(1989, 1, 1), std::numeric_limits<double>::infinity(), std::nullopt},
      {MakeDate(1989, 1, 1), -std::numeric_limits<double>::infinity(), std::nullopt},
      {MakeDate(1989, 1, 1), std::nan(""), std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AddDays(c.from, c.count), c.expected)
        << YearOf(c.from) << "-" << MonthOf(c.from) << "-" << DayOf(c.from) << " + " << c.count;
  }
  // The whole span in one step, both ways.
  const double span = 3652058;  // days from 0001-01-01 to 9999-12-31
  EXPECT_EQ(AddDays(kFirstSupportedDate, span), kLastSupportedDate);
  EXPECT_EQ(AddDays(kLastSupportedDate, -span), kFirstSupportedDate);
  // One day past the span from 0001-01-01 would be 10000-01-01.
  EXPECT_EQ(AddDays(kFirstSupportedDate, span + 1), std::nullopt);
}

TEST(AddYears, KeepsMonthAndDayAndClampsOnly29February) {
  EXPECT_EQ(AddYears(MakeDate(1988, 2, 29), 1), MakeDate(1989, 2, 28));
  EXPECT_EQ(AddYears(MakeDate(1988, 2, 29), 4), MakeDate(1992, 2, 29));
  EXPECT_EQ(AddYears(MakeDate(1896, 2, 29), 4), MakeDate(1900, 2, 28));
  EXPECT_EQ(AddYears(MakeDate(1996, 2, 29), 4), MakeDate(2000, 2, 29));
  EXPECT_EQ(AddYears(MakeDate(1989, 1, 31), 20), MakeDate(2009, 1, 31));
  EXPECT_EQ(AddYears(MakeDate(1989, 12, 31), -1), MakeDate(1988, 12, 31));
  EXPECT_EQ(AddYears(MakeDate(1989, 4, 1), 0), MakeDate(1989, 4, 1));
  EXPECT_EQ(AddYears(MakeDate(9979, 12, 31), 20), kLastSupportedDate);
  // 9980 plus 20 reaches year 10000, one past kLastSupportedYear.
  EXPECT_EQ(AddYears(MakeDate(9980, 1, 1), 20), std::nullopt);
  EXPECT_EQ(AddYears(MakeDate(1, 6, 1), -1), std::nullopt);
  // Added to 1989 in int, these extremes would overflow; the result must still be empty.
  EXPECT_EQ(AddYears(MakeDate(1989, 1, 1), std::numeric_limits<int>::max()), std::nullopt);
  EXPECT_EQ(AddYears(MakeDate(1989, 1, 1), std::numeric_limits<int>::min()), std::nullopt);
}

TEST(FormatDate, ReplacesOnlyThePlaceholders) {
  const CalendarDate d = MakeDate(1989, 1, 7);
  EXPECT_EQ(FormatDate(d, "(yyyy年）mm月dd日(aaaa)"), "(1989年）01月07日(土曜日)");
  EXPECT_EQ(FormatDate(MakeDate(1989, 4, 1), "(yyyy年)04月01日(aaaa)"), "(1989年)04月01日(土曜日)");
  // Pattern digits are copied even when they differ from the date.
  EXPECT_EQ(FormatDate(MakeDate(2024, 12, 25), "(yyyy年)04月01日(aaaa)"),
            "(2024年)04月01日(水曜日)");
  // Year 7 is padded with zeros to four digits.
  EXPECT_EQ(FormatDate(MakeDate(7, 3, 9), "yyyy-mm-dd"), "0007-03-09");
  // Matching is greedy from the left: yyyy takes the first four y's and the fifth is copied, and
  // mm, dd and aaaa behave the same way.
  EXPECT_EQ(FormatDate(d, "yyyyy mmm ddd aaaaa"), "1989y 01m 07d 土曜日a");
  EXPECT_EQ(FormatDate(d, ""), "");
  EXPECT_EQ(FormatDate(d, "年月日"), "年月日");
}

// Zeller's congruence, 0 = Saturday, for the cross-check below.
int ZellerWeekday(int y, int m, int d) {
  // January and February count as months 13 and 14 of the year before.
  if (m < 3) m += 12, y -= 1;
  const int k = y % 100, j = y / 100;
  // For 1989-01-07: m = 13, y = 1988, k = 88, j = 19, and 7 + 36 + 88 + 22 + 4 + 95 = 252, which
  // is 0 mod 7, Saturday.
  return (d + 13 * (m + 1) / 5 + k + k / 4 + j / 4 + 5 * j) % 7;
}

TEST(CrossCheck, EveryDayFrom1926To2100) {
  // Indexed by Zeller's result, so Saturday comes first here, unlike the Sunday-first table behind
  // WeekdayName.
  constexpr const char* kZellerNames[] = {"土曜日", "日曜日", "月曜日", "火曜日",
                                          "水曜日", "木曜日", "金曜日"};
  constexpr int kMonthLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int checked = 0;
  for (int y = 1926; y <= 2100; ++y) {
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // Counts the days within the year, to compare with DayOfYear.
    int ordinal = 0;
    for (int m = 1; m <= 12; ++m) {
      const int length = kMonthLength[m - 1] + (m == 2 && leap ? 1 : 0);
      for (int d = 1; d <= length; ++d) {
        ++ordinal;
        const CalendarDate date = MakeDate(y, m, d);
        ASSERT_TRUE(date.ok());
        ASSERT_EQ(DayOfYear(date), ordinal) << y << "-" << m << "-" << d;
        ASSERT_EQ(WeekdayName(date), kZellerNames[ZellerWeekday(y, m, d)])
            << y << "-" << m << "-" << d;
        // The expected next day: a month's last day rolls to day 1 of the next month, and 31
        // December rolls to January of the next year, since 12 % 12 + 1 is 1.
        const int ny = (m == 12 && d == length) ? y + 1 : y;
        const int nm = d < length ? m : (m % 12) + 1;
        const int nd = d < length ? d + 1 : 1;
        ASSERT_EQ(AddDays(date, 1), MakeDate(ny, nm, nd)) << y << "-" << m << "-" << d;
        ++checked;
      }
    }
    ASSERT_EQ(ordinal, leap ? 366 : 365);
  }
  // 175 years of 365 days give 63875, plus one day for each of the 43 leap years from 1928 to
  // 2096; 2100 is not leap.
  EXPECT_EQ(checked, 63918);  // 175 years, 43 of them leap
}

}  // namespace
}  // namespace pelundra

namespace pelundra {
namespace {

// Positions by key, equal keys as they came; days keyed in their order.
TEST(OrderTest, StableOrderAndDayKey) {
  // Keys 5, 2, 5, 1 put index 3 (key 1) first, then index 1 (key 2), then the two 5s in their
  // original order, 0 then 2.
  EXPECT_EQ(StableOrder({5, 2, 5, 1}), (std::vector<std::size_t>{3, 1, 0, 2}));
  EXPECT_EQ(StableOrder({}), std::vector<std::size_t>{});
  EXPECT_EQ(StableOrder({-1, -1, -1}), (std::vector<std::size_t>{0, 1, 2}));
  std::vector<std::string> words = {"b1", "a1", "b2", "c", "a2"};
  // Keyed on the first character only, so b1 stays ahead of b2 and a1 ahead of a2.
  SortByKey(words, [](const std::string& w) { return static_cast<long long>(w[0]); });
  EXPECT_EQ(words, (std::vector<std::string>{"a1", "a2", "b1", "b2", "c"}));
  const CalendarDate days[] = {MakeDate(1926, 1, 1), MakeDate(1926, 1, 31),
                               MakeDate(1926, 2, 1), MakeDate(1926, 12, 31),
                               MakeDate(1927, 1, 1), MakeDate(9999, 12, 31)};
  // Each neighbouring pair crosses a month end, a year end or the jump to the last supported day,
  // and the keys must rise strictly.
  for (std::size_t i = 1; i < std::size(days); ++i) {
    EXPECT_LT(DayKey(days[i - 1]), DayKey(days[i])) << i;
  }
}

}  // namespace
}  // namespace pelundra
