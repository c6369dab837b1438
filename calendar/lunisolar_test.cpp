#include "calendar/lunisolar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>

#include "calendar/astronomy.h"

namespace pelundra {
namespace {

std::string Show(CalendarDate d) { return FormatDate(d, "yyyy-mm-dd"); }

// The astronomy against moments published to the minute: new moons from
// the almanacs (eclipses among them), equinoxes and solstices (UT).
TEST(Astronomy, NewMoonsAndSolarTermsToTheMinute) {
  using namespace astronomy;
  const auto minutes = [](double jdUniversal) {  // minutes since 1970-01-01 00:00 UT
    return (jdUniversal - 2440587.5) * 1440;
  };
  const auto at = [](int y, int m, int d, int hh, int mm) {
    return static_cast<double>(
               std::chrono::sys_days{MakeDate(y, m, d).ymd()}.time_since_epoch().count()) *
               1440 +
           hh * 60 + mm;
  };
  const struct {
    long k;
    double expected;
  } moons[] = {
      {0, at(2000, 1, 6, 18, 14)},     // Meeus, example 49.a's lunation
      {218, at(2017, 8, 21, 18, 30)},  // the total solar eclipse
      {297, at(2024, 1, 11, 11, 57)}, {298, at(2024, 2, 9, 22, 59)},
      {300, at(2024, 4, 8, 18, 21)},  // the total solar eclipse
  };
  for (const auto& m : moons) {
    EXPECT_NEAR(minutes(UniversalTime(NewMoonJde(m.k))), m.expected, 1.0) << m.k;
  }
  const struct {
    double degrees, guess, expected;
  } terms[] = {
      {0, 2451623.8, at(2000, 3, 20, 7, 35)},   {0, 2460389.6, at(2024, 3, 20, 3, 6)},
      {90, 2460482.4, at(2024, 6, 20, 20, 51)}, {270, 2460665.9, at(2024, 12, 21, 9, 20)},
      {0, 2460754.9, at(2025, 3, 20, 9, 1)},    {270, 2461031.1, at(2025, 12, 21, 15, 3)},
  };
  for (const auto& t : terms) {
    EXPECT_NEAR(minutes(UniversalTime(SolarLongitudeJde(t.degrees, t.guess))), t.expected, 1.0)
        << t.degrees << " near " << t.guess;
  }
}

// 旧正月 as the almanacs print it (国立天文台 暦要項, the day of the new moon
// in JST that begins the year).
TEST(LunisolarDateOf, NewYearsDay) {
  const CalendarDate days[] = {
      MakeDate(1989, 2, 6),  MakeDate(2000, 2, 5),  MakeDate(2012, 1, 23), MakeDate(2014, 1, 31),
      MakeDate(2015, 2, 19), MakeDate(2017, 1, 28), MakeDate(2020, 1, 25), MakeDate(2021, 2, 12),
      MakeDate(2023, 1, 22), MakeDate(2024, 2, 10), MakeDate(2025, 1, 29), MakeDate(2026, 2, 17),
      MakeDate(2034, 2, 19),
  };
  for (CalendarDate d : days) {
    EXPECT_EQ(LunisolarDateOf(d), (LunisolarDate{YearOf(d), 1, false, 1})) << Show(d);
    const auto eve = LunisolarDateOf(*AddDays(d, -1));
    ASSERT_TRUE(eve) << Show(d);
    EXPECT_EQ(eve->year, YearOf(d) - 1) << "大晦日 belongs to the year before";
    EXPECT_EQ(eve->month, 12);
    EXPECT_GE(eve->day, 29);
  }
}

// The leap months the almanacs give, by the first day of each.
TEST(LunisolarDateOf, LeapMonths) {
  const struct {
    CalendarDate first;
    int month;
  } leaps[] = {
      {MakeDate(1984, 11, 23), 10},
      {MakeDate(1987, 7, 26), 6},
      {MakeDate(1990, 6, 23), 5},
      {MakeDate(1993, 4, 22), 3},
      {MakeDate(1995, 9, 25), 8},
      {MakeDate(1998, 6, 24), 5},
      {MakeDate(2001, 5, 23), 4},
      {MakeDate(2004, 3, 21), 2},
      {MakeDate(2006, 8, 24), 7},
      {MakeDate(2009, 6, 23), 5},
      {MakeDate(2012, 4, 21), 3},
      {MakeDate(2014, 10, 24), 9},
      {MakeDate(2017, 6, 24), 5},
      {MakeDate(2020, 5, 23), 4},
      {MakeDate(2023, 3, 22), 2},
      {MakeDate(2025, 7, 25), 6},
      {MakeDate(2028, 6, 23), 5},
      {MakeDate(2031, 4, 22), 3},
      // The "2033 problem", as it is settled: 閏11月 after 11月 of 2033-11-22.
      {MakeDate(2033, 12, 22), 11},
  };
  for (const auto& l : leaps) {
    SCOPED_TRACE(Show(l.first));
    EXPECT_EQ(LunisolarDateOf(l.first), (LunisolarDate{YearOf(l.first), l.month, true, 1}));
    const auto before = LunisolarDateOf(*AddDays(l.first, -1));
    ASSERT_TRUE(before);
    EXPECT_EQ(before->month, l.month) << "the month before has the same number";
    EXPECT_FALSE(before->leap);
  }
  EXPECT_EQ(LunisolarDateOf(MakeDate(2033, 11, 22)), (LunisolarDate{2033, 11, false, 1}));
  EXPECT_EQ(LunisolarDateOf(MakeDate(2033, 8, 25)), (LunisolarDate{2033, 8, false, 1}));
  EXPECT_EQ(LunisolarDateOf(MakeDate(2034, 1, 20)), (LunisolarDate{2033, 12, false, 1}));
}

// 六曜 of days across the range: a month's first day has a fixed 六曜 (1月
// 先勝, 2月 友引, 3月 先負, 4月 仏滅, 5月 大安, 6月 赤口, and again from 7月),
// and it goes on by one a day.
TEST(RokuyoOf, DaysAcrossTheRange) {
  const struct {
    CalendarDate date;
    const char* rokuyo;
  } cases[] = {
      {MakeDate(2026, 2, 17), "先勝"},  // 旧1月1日
      {MakeDate(2026, 2, 18), "友引"},  {MakeDate(2026, 2, 19), "先負"},
      {MakeDate(2026, 2, 20), "仏滅"},  {MakeDate(2026, 2, 21), "大安"},
      {MakeDate(2026, 2, 22), "赤口"},  {MakeDate(2026, 2, 23), "先勝"},
      {MakeDate(2025, 7, 25), "赤口"},   // 閏6月1日: a leap month counts as its number
      {MakeDate(2025, 6, 25), "赤口"},   // 6月1日
      {MakeDate(2025, 8, 23), "先勝"},   // 7月1日
      {MakeDate(2033, 12, 22), "大安"},  // 閏11月1日 (11 + 1 = 12)
      {MakeDate(2033, 11, 22), "大安"},  // 11月1日
      {MakeDate(2034, 1, 20), "赤口"},   // 12月1日
      {MakeDate(2020, 1, 25), "先勝"},  {MakeDate(2020, 5, 23), "仏滅"},  // 閏4月1日
      {MakeDate(2012, 4, 21), "先負"},                                    // 閏3月1日
      {MakeDate(1989, 2, 6), "先勝"},   {MakeDate(1989, 2, 10), "大安"},
      {MakeDate(2000, 2, 5), "先勝"},   {MakeDate(2014, 10, 24), "先負"},  // 閏9月1日
      {MakeDate(1984, 11, 23), "仏滅"},                                    // 閏10月1日
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RokuyoOf(c.date), std::string_view{c.rokuyo}) << Show(c.date);
  }
  EXPECT_EQ(RokuyoOf(MakeDate(1925, 12, 31)), std::nullopt);
  EXPECT_EQ(RokuyoOf(MakeDate(2101, 1, 1)), std::nullopt);
  EXPECT_TRUE(RokuyoOf(MakeDate(1926, 1, 1)));
  EXPECT_TRUE(RokuyoOf(MakeDate(2100, 12, 31)));
}

// What must hold on every day of the range.
TEST(LunisolarDateOf, SweepOverTheWholeRange) {
  std::optional<LunisolarDate> previous;
  std::map<int, std::pair<int, int>> monthsAndLeaps;  // 旧暦 year -> (months, leap months)
  int monthLength = 0;
  const int firstYear = LunisolarDateOf(kFirstLunisolarDate)->year;
  for (CalendarDate d = kFirstLunisolarDate; d <= kLastLunisolarDate; d = *AddDays(d, 1)) {
    const auto l = LunisolarDateOf(d);
    ASSERT_TRUE(l) << Show(d);
    ASSERT_GE(l->month, 1);
    ASSERT_LE(l->month, 12);
    ASSERT_GE(l->day, 1);
    ASSERT_LE(l->day, 30);
    if (previous) {
      if (l->day == 1) {
        // A new month: the last one had 29 or 30 days (the first, cut by the
        // range, is not counted).
        if (monthLength) {
          ASSERT_TRUE(previous->day == 29 || previous->day == 30) << Show(d);
        }
        monthLength = 1;
        const int expected = previous->month % 12 + 1;
        ASSERT_TRUE(l->leap ? l->month == previous->month && !previous->leap : l->month == expected)
            << Show(d);
        ASSERT_EQ(l->year, previous->year + (l->month == 1 && !l->leap ? 1 : 0)) << Show(d);
      } else {
        ASSERT_EQ(l->day, previous->day + 1) << Show(d);
        ASSERT_EQ(l->month, previous->month);
        ASSERT_EQ(l->leap, previous->leap);
        // 六曜 goes on by one a day within a month.
        const auto index = [](std::string_view r) {
          constexpr std::string_view order[] = {"大安", "赤口", "先勝", "友引", "先負", "仏滅"};
          return std::find(std::begin(order), std::end(order), r) - std::begin(order);
        };
        ASSERT_EQ(index(*RokuyoOf(d)), (index(*RokuyoOf(*AddDays(d, -1))) + 1) % 6) << Show(d);
        ++monthLength;
      }
      if (l->day == 1) {
        auto& [months, leaps] = monthsAndLeaps[l->year];
        ++months;
        leaps += l->leap;
      }
    }
    previous = l;
  }
  for (const auto& [year, counts] : monthsAndLeaps) {
    if (year == firstYear || year == previous->year) continue;  // cut by the range
    const auto [months, leaps] = counts;
    EXPECT_TRUE((months == 12 && leaps == 0) || (months == 13 && leaps == 1))
        << year << ": " << months << " months, " << leaps << " leap";
  }
}

}  // namespace
}  // namespace pelundra
