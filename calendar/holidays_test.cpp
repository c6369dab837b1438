/*
 * Tests the holiday, office-closing and birth-deadline rules against whole years, dated cases at
 * each change of the law, the astronomy module's equinoxes, and a sweep over every birthday from
 * 1926 to 2100; it also checks ReigningEraOf at each era's edges.
 */
#include "calendar/holidays.h"

#include <gtest/gtest.h>

#include <map>

#include "calendar/astronomy.h"
#include "calendar/era.h"

namespace pelundra {
namespace {

// Failure messages show the date with its weekday name, since most cases turn on the weekday.
std::string Show(CalendarDate d) { return FormatDate(d, "yyyy-mm-dd(aaaa)"); }

// Walks every day of the year and keys each holiday by "mm-dd", so comparing whole maps catches a
// missing day, an extra day and a wrong name alike.
std::map<std::string, std::string> HolidaysOf(int year) {
  std::map<std::string, std::string> found;
  // The loop ends when AddDays carries the date into the next year; the dereference needs that
  // next date to exist.
  for (CalendarDate d = MakeDate(year, 1, 1); YearOf(d) == year; d = *AddDays(d, 1)) {
    if (auto name = HolidayNameOf(d)) found[FormatDate(d, "mm-dd")] = std::string{*name};
  }
  return found;
}

// Every holiday of four years, as the Cabinet Office lists them (内閣府
// 「国民の祝日について」): the year of the new era, the two years of the moves
// for the Olympic Games, and this year.
TEST(HolidayNameOf, EveryHolidayOfFourYears) {
  using Holidays = std::map<std::string, std::string>;
  // In 2019, 5-01 counts as a 国民の祝日, so 4-30 and 5-02 each lie between two holidays and become
  // 国民の休日. The holidays 5-05, 8-11 and 11-03 fall on Sundays, which gives 振替休日 on 5-06, 8-12 and
  // 11-04. Neither 2-23 nor 12-23 is 天皇誕生日 this year.
  EXPECT_EQ(
      HolidaysOf(2019),
      (Holidays{{"01-01", "元日"},           {"01-14", "成人の日"},   {"02-11", "建国記念の日"},
                {"03-21", "春分の日"},       {"04-29", "昭和の日"},   {"04-30", "国民の休日"},
                {"05-01", "天皇の即位の日"}, {"05-02", "国民の休日"}, {"05-03", "憲法記念日"},
                {"05-04", "みどりの日"},     {"05-05", "こどもの日"}, {"05-06", "振替休日"},
                {"07-15", "海の日"},         {"08-11", "山の日"},     {"08-12", "振替休日"},
                {"09-16", "敬老の日"},       {"09-23", "秋分の日"},   {"10-14", "体育の日"},
                {"10-22", "即位礼正殿の儀"}, {"11-03", "文化の日"},   {"11-04", "振替休日"},
                {"11-23", "勤労感謝の日"}}));
  // In 2020, 5-03 is a Sunday, and the rule from 2007 walks back over 5-05 and 5-04 to reach it,
  // so 5-06 is 振替休日. The Olympic moves put 海の日, スポーツの日 and 山の日 in late July and August, leaving
  // October with no holiday.
  EXPECT_EQ(HolidaysOf(2020), (Holidays{{"01-01", "元日"},
                                        {"01-13", "成人の日"},
                                        {"02-11", "建国記念の日"},
                                        {"02-23", "天皇誕生日"},
                                        {"02-24", "振替休日"},
                                        {"03-20", "春分の日"},
                                        {"04-29", "昭和の日"},
                                        {"05-03", "憲法記念日"},
                                        {"05-04", "みどりの日"},
                                        {"05-05", "こどもの日"},
                                        {"05-06", "振替休日"},
                                        {"07-23", "海の日"},
                                        {"07-24", "スポーツの日"},
                                        {"08-10", "山の日"},
                                        {"09-21", "敬老の日"},
                                        {"09-22", "秋分の日"},
                                        {"11-03", "文化の日"},
                                        {"11-23", "勤労感謝の日"}}));
  // In 2021 the moved 山の日 on 8-08 is a Sunday, so 8-09 becomes 振替休日.
  EXPECT_EQ(HolidaysOf(2021), (Holidays{{"01-01", "元日"},
                                        {"01-11", "成人の日"},
                                        {"02-11", "建国記念の日"},
                                        {"02-23", "天皇誕生日"},
                                        {"03-20", "春分の日"},
                                        {"04-29", "昭和の日"},
                                        {"05-03", "憲法記念日"},
                                        {"05-04", "みどりの日"},
                                        {"05-05", "こどもの日"},
                                        {"07-22", "海の日"},
                                        {"07-23", "スポーツの日"},
                                        {"08-08", "山の日"},
                                        {"08-09", "振替休日"},
                                        {"09-20", "敬老の日"},
                                        {"09-23", "秋分の日"},
                                        {"11-03", "文化の日"},
                                        {"11-23", "勤労感謝の日"}}));
  // In 2026, 9-22 lies between 敬老の日 on the third Monday, 9-21, and 秋分の日 on 9-23, so it is 国民の休日;
  // 5-03 falls on a Sunday again and yields 5-06.
  EXPECT_EQ(HolidaysOf(2026), (Holidays{{"01-01", "元日"},
                                        {"01-12", "成人の日"},
                                        {"02-11", "建国記念の日"},
                                        {"02-23", "天皇誕生日"},
                                        {"03-20", "春分の日"},
                                        {"04-29", "昭和の日"},
                                        {"05-03", "憲法記念日"},
                                        {"05-04", "みどりの日"},
                                        {"05-05", "こどもの日"},
                                        {"05-06", "振替休日"},
                                        {"07-20", "海の日"},
                                        {"08-11", "山の日"},
                                        {"09-21", "敬老の日"},
                                        {"09-22", "国民の休日"},
                                        {"09-23", "秋分の日"},
                                        {"10-12", "スポーツの日"},
                                        {"11-03", "文化の日"},
                                        {"11-23", "勤労感謝の日"}}));
}

// Dated cases on both sides of each start and change of the law; nullptr marks a day that must get
// no name.
TEST(HolidayNameOf, TheLawAsItStoodOnEachDay) {
  const struct {
    CalendarDate date;
    const char* name;  // nullptr: no holiday
  } cases[] = {
      {MakeDate(1948, 7, 19), nullptr},  // before the law
      {MakeDate(1948, 9, 23), "秋分の日"},
      {MakeDate(1948, 11, 3), "文化の日"},
      {MakeDate(1949, 1, 15), "成人の日"},
      {MakeDate(1959, 4, 10), "皇太子明仁親王の結婚の儀"},
      {MakeDate(1966, 9, 15), "敬老の日"},
      {MakeDate(1966, 10, 10), "体育の日"},
      {MakeDate(1967, 2, 11), "建国記念の日"},
      {MakeDate(1973, 2, 12), nullptr},  // 2-11 a Sunday, before 振替休日 began
      {MakeDate(1973, 4, 29), "天皇誕生日"},
      {MakeDate(1973, 4, 30), "振替休日"},  // the first 振替休日
      {MakeDate(1986, 5, 4), nullptr},     // a Sunday between two holidays: no 国民の休日 then
      {MakeDate(1987, 5, 4), "振替休日"},  // 5-3 a Sunday
      {MakeDate(1988, 5, 4), "国民の休日"},  // the first 国民の休日
      {MakeDate(1988, 12, 23), nullptr},
      {MakeDate(1989, 2, 24), "昭和天皇の大喪の礼"},
      {MakeDate(1989, 4, 29), "みどりの日"},
      {MakeDate(1989, 12, 23), "天皇誕生日"},
      {MakeDate(1990, 11, 12), "即位礼正殿の儀"},
      {MakeDate(1993, 6, 9), "皇太子徳仁親王の結婚の儀"},
      {MakeDate(1996, 7, 20), "海の日"},
      {MakeDate(1999, 1, 15), "成人の日"},
      {MakeDate(2000, 1, 10), "成人の日"},  // the second Monday
      {MakeDate(2000, 1, 15), nullptr},
      {MakeDate(2002, 9, 15), "敬老の日"},
      {MakeDate(2003, 7, 21), "海の日"},    // the third Monday
      {MakeDate(2003, 9, 15), "敬老の日"},  // the third Monday, 15th by chance
      {MakeDate(2006, 5, 4), "国民の休日"},
      {MakeDate(2007, 4, 29), "昭和の日"},
      {MakeDate(2007, 4, 30), "振替休日"},
      {MakeDate(2008, 5, 6), "振替休日"},  // 5-4 a Sunday, 5-5 a holiday: the day after both
      {MakeDate(2009, 9, 22), "国民の休日"},
      {MakeDate(2015, 9, 22), "国民の休日"},
      {MakeDate(2016, 8, 11), "山の日"},
      {MakeDate(2018, 12, 24), "振替休日"},
      {MakeDate(2019, 12, 23), nullptr},  // no 天皇誕生日 in 2019
      {MakeDate(2019, 2, 23), nullptr},
      {MakeDate(2020, 10, 12), nullptr},  // スポーツの日 was moved to July
      {MakeDate(2100, 12, 31), nullptr},
      {MakeDate(2101, 1, 1), nullptr},  // past the known range
  };
  // For example, 1973-02-12 gets nothing because the Sunday 2-11 comes before 1973-04-12.
  // 2008-05-06 is 振替休日 because the walk back from 5-05 reaches the Sunday 5-04.
  for (const auto& c : cases) {
    const auto name = HolidayNameOf(c.date);
    if (c.name) {
      EXPECT_EQ(name, std::string_view{c.name}) << Show(c.date);
    } else {
      // Streams any name HolidayNameOf returned when none was expected, so the failure shows which
      // rule fired.
      EXPECT_EQ(name, std::nullopt) << Show(c.date) << " " << std::string{name.value_or("")};
    }
  }
}

// The formula of the equinox holidays gives the day in Japan that holds the
// equinox, in every year of the range; it changes form in 1980 and 2100.
TEST(EquinoxDays, TheFormulaMatchesTheSunEveryYear) {
  using namespace astronomy;
  // Covers every year of the holiday range, so a formula that is off by one day in any single year
  // fails here.
  for (int year = 1948; year <= 2100; ++year) {
    SCOPED_TRACE(year);
    for (const auto& [degrees, month, day] :
         {std::tuple{0.0, 3, VernalEquinoxDay(year)}, {180.0, 9, AutumnalEquinoxDay(year)}}) {
      // A starting estimate for SolarLongitudeJde: the J2000 epoch advanced by whole mean years,
      // plus an offset chosen by the month.
      const double guess = 2451545.0 + (year - 2000) * 365.2422 + (month == 3 ? 79 : 265);
      // The moment the sun reaches the longitude, turned into universal time and then into the day
      // in Japan that holds it. That day number is on the same scale as the sys_days count it is
      // compared with.
      const long sun = JapanDayOf(UniversalTime(SolarLongitudeJde(degrees, guess)));
      EXPECT_EQ(sun,
                std::chrono::sys_days{MakeDate(year, month, day).ymd()}.time_since_epoch().count())
          << degrees;
    }
  }
}

// 2026-12-28, a Monday, stays open, while 12-29 to 1-3 close whatever the weekday. Dates outside
// 1948 to 2100 still close for weekends and the year's end, but never for a holiday.
TEST(IsOfficeClosed, WeekendsHolidaysAndTheYearsEnd) {
  EXPECT_TRUE(IsOfficeClosed(MakeDate(2026, 3, 28)));   // Saturday
  EXPECT_TRUE(IsOfficeClosed(MakeDate(2026, 3, 29)));   // Sunday
  EXPECT_FALSE(IsOfficeClosed(MakeDate(2026, 3, 30)));  // Monday
  EXPECT_TRUE(IsOfficeClosed(MakeDate(2026, 3, 20)));   // 春分の日
  EXPECT_TRUE(IsOfficeClosed(MakeDate(2026, 9, 22)));   // 国民の休日
  EXPECT_FALSE(IsOfficeClosed(MakeDate(2026, 12, 28)));
  for (int day = 29; day <= 31; ++day) EXPECT_TRUE(IsOfficeClosed(MakeDate(2025, 12, day)));
  for (int day = 1; day <= 3; ++day) EXPECT_TRUE(IsOfficeClosed(MakeDate(2030, 1, day)));
  EXPECT_FALSE(IsOfficeClosed(MakeDate(2030, 1, 4)));  // a Friday
  EXPECT_TRUE(IsOfficeClosed(MakeDate(1900, 1, 2)));  // outside the holiday range, still 年末年始
  EXPECT_FALSE(IsOfficeClosed(MakeDate(2200, 3, 20)));  // a Thursday; holidays unknown then
}

// Saturdays closed as the law stood: none before 1989, the second and the
// fourth from 1989, every one from May 1992.
TEST(IsOfficeClosed, SaturdaysAsTheLawStood) {
  // Each case states its reason. The nth Saturday is (day + 6) / 7, so 1988-12-24 is a fourth
  // Saturday that stays open because it comes before 1989, and 1989-07-29 is a fifth Saturday,
  // open until May 1992.
  const struct {
    CalendarDate date;
    bool closed;
    const char* why;
  } cases[] = {
      {MakeDate(1985, 3, 30), false, "a fifth Saturday before 1989"},
      {MakeDate(1988, 12, 10), false, "a second Saturday before 1989"},
      {MakeDate(1988, 12, 24), false, "the last fourth Saturday before 1989"},
      {MakeDate(1988, 12, 31), true, "a Saturday, closed for the year's end"},
      {MakeDate(1983, 1, 1), true, "a Saturday, closed for the year's end"},
      {MakeDate(1989, 1, 7), false, "the first Saturday of 1989"},
      {MakeDate(1989, 1, 14), true, "the first second Saturday"},
      {MakeDate(1989, 1, 21), false, "a third Saturday"},
      {MakeDate(1989, 1, 28), true, "a fourth Saturday"},
      {MakeDate(1989, 7, 29), false, "a fifth Saturday"},
      {MakeDate(1989, 12, 30), true, "a fifth Saturday, closed for the year's end"},
      {MakeDate(1990, 3, 3), false, "a first Saturday"},
      {MakeDate(1990, 3, 10), true, "a second Saturday"},
      {MakeDate(1992, 4, 4), false, "the last month of two Saturdays: the first"},
      {MakeDate(1992, 4, 11), true, "the second"},
      {MakeDate(1992, 4, 18), false, "the third"},
      {MakeDate(1992, 4, 25), true, "the fourth"},
      {MakeDate(1992, 5, 2), true, "every Saturday from May 1992: the first"},
      {MakeDate(1992, 5, 16), true, "the third"},
      {MakeDate(1992, 5, 30), true, "the fifth"},
      {MakeDate(2026, 3, 7), true, "a first Saturday now"},
  };
  for (const auto& c : cases) {
    // Asserts that each table date really is a Saturday, so a mistyped date stops the test instead
    // of passing for the wrong reason.
    ASSERT_EQ(FormatDate(c.date, "aaaa"), "土曜日") << Show(c.date);
    EXPECT_EQ(IsOfficeClosed(c.date), c.closed) << Show(c.date) << ": " << c.why;
  }
  // Sundays close under every Saturday rule.
  EXPECT_TRUE(IsOfficeClosed(MakeDate(1985, 3, 31)));  // a Sunday, under every law
}

// Each deadline starts from the birthday plus 13 days. 2026-04-21 gives 5-04, and 5-04 to 5-06 are
// holidays, so the deadline is 5-07. 1992-04-19 gives 5-02, closed because every Saturday is from
// May 1992; 5-03 to 5-05 follow, so the deadline is 5-06.
TEST(BirthRegistrationDeadline, TheFourteenthDayMovedPastClosedDays) {
  const struct {
    CalendarDate birthday, deadline;
    const char* why;
  } cases[] = {
      {MakeDate(2026, 3, 10), MakeDate(2026, 3, 23), "the 14th day, a Monday"},
      {MakeDate(2026, 3, 15), MakeDate(2026, 3, 30), "the 14th day a Saturday"},
      {MakeDate(2026, 4, 21), MakeDate(2026, 5, 7), "Golden Week: 5-4 to 5-6"},
      {MakeDate(2019, 4, 17), MakeDate(2019, 5, 7), "the ten days of 2019"},
      {MakeDate(2026, 12, 17), MakeDate(2027, 1, 4), "年末年始 from 12-30"},
      {MakeDate(2025, 12, 20), MakeDate(2026, 1, 5), "年末年始, then a weekend"},
      {MakeDate(2026, 7, 5), MakeDate(2026, 7, 21), "a 三連休 with 海の日"},
      {MakeDate(2026, 9, 7), MakeDate(2026, 9, 24), "the five days of September"},
      {MakeDate(2024, 2, 16), MakeDate(2024, 2, 29), "a leap day, a Thursday"},
      // Saturdays as the law stood.
      {MakeDate(1985, 3, 17), MakeDate(1985, 3, 30), "a Saturday, open before 1989"},
      {MakeDate(1989, 6, 18), MakeDate(1989, 7, 1), "a first Saturday, open"},
      {MakeDate(1989, 6, 25), MakeDate(1989, 7, 10), "a second Saturday, then a Sunday"},
      {MakeDate(1992, 3, 22), MakeDate(1992, 4, 4), "a first Saturday, open"},
      {MakeDate(1992, 4, 12), MakeDate(1992, 4, 27), "a fourth Saturday, then a Sunday"},
      {MakeDate(1992, 4, 19), MakeDate(1992, 5, 6), "the first Saturday of May, then 5-3 to 5-5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BirthRegistrationDeadline(c.birthday), c.deadline)
        << Show(c.birthday) << ": " << c.why;
  }
  // 9999-12-25 plus 13 days lies past 9999-12-31, so AddDays gives no date and the deadline is
  // empty.
  EXPECT_EQ(BirthRegistrationDeadline(MakeDate(9999, 12, 25)), std::nullopt);
}

// What must hold on every day: a deadline is an open day, never before the
// 14th day, and every day between is closed; the equinoxes stay in their
// weeks.
TEST(BirthRegistrationDeadline, SweepOverTheWholeRange) {
  // Sweeps every birthday from 1926 to 2100-12-10, whose 14th day, at the latest 2100-12-23, stays
  // inside the holiday range.
  for (CalendarDate b = MakeDate(1926, 1, 1); b <= MakeDate(2100, 12, 10); b = *AddDays(b, 1)) {
    const CalendarDate fourteenth = *AddDays(b, 13);
    const auto deadline = BirthRegistrationDeadline(b);
    ASSERT_TRUE(deadline) << Show(b);
    // Together these three checks make the deadline exactly the first open day on or after the
    // 14th day.
    ASSERT_FALSE(IsOfficeClosed(*deadline)) << Show(b);
    ASSERT_GE(*deadline, fourteenth) << Show(b);
    for (CalendarDate d = fourteenth; d < *deadline; d = *AddDays(d, 1)) {
      ASSERT_TRUE(IsOfficeClosed(d)) << Show(b);
    }
  }
  // Bounds every equinox the formula gives: 19 to 22 March and 21 to 24 September.
  for (int year = 1949; year <= 2100; ++year) {
    EXPECT_GE(VernalEquinoxDay(year), 19) << year;
    EXPECT_LE(VernalEquinoxDay(year), 22) << year;
    EXPECT_GE(AutumnalEquinoxDay(year), 21) << year;
    EXPECT_LE(AutumnalEquinoxDay(year), 24) << year;
  }
}

// Checks each era's last and first day, so years must count from 1 on the first day and roll over
// on 1 January.
TEST(ReigningEraOf, TheFourEraEndsAndStarts) {
  const struct {
    CalendarDate date;
    std::optional<EraYear> era;
  } cases[] = {
      {MakeDate(1912, 7, 29), std::nullopt},          {MakeDate(1912, 7, 30), EraYear{kTaisho, 1}},
      {MakeDate(1926, 12, 24), EraYear{kTaisho, 15}}, {MakeDate(1926, 12, 25), EraYear{kShowa, 1}},
      {MakeDate(1927, 1, 1), EraYear{kShowa, 2}},     {MakeDate(1989, 1, 7), EraYear{kShowa, 64}},
      {MakeDate(1989, 1, 8), EraYear{kHeisei, 1}},    {MakeDate(2019, 4, 30), EraYear{kHeisei, 31}},
      {MakeDate(2019, 5, 1), EraYear{kReiwa, 1}},     {MakeDate(2020, 1, 1), EraYear{kReiwa, 2}},
      {MakeDate(2026, 3, 22), EraYear{kReiwa, 8}},    {kLastSupportedDate, EraYear{kReiwa, 7981}},
  };
  // The last supported day gives 令和 9999 − 2019 + 1 = 7981, while EraOf for 2026 still counts 平成
  // 2026 − 1989 + 1 = 38.
  for (const auto& c : cases) EXPECT_EQ(ReigningEraOf(c.date), c.era) << Show(c.date);
  // The era-dated text keeps its own two eras.
  EXPECT_EQ(EraOf(MakeDate(2026, 3, 22)), (EraYear{kHeisei, 38}));
}

}  // namespace
}  // namespace pelundra
