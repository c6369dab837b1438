/*
 * Checks the period functions against published worked examples. Tables of cases run through
 * MonthsReached and OpenDayFrom, and each failure is labelled with its source or date. Single
 * expectations cover years, two-year periods, days, weeks, invalid input and the ends of the
 * supported range.
 */
#include "calendar/ages.h"

#include <gtest/gtest.h>

#include <optional>

namespace pelundra {
namespace {

struct Reached {
  CalendarDate birthday;
  int months;
  CalendarDate expected;
  // Streamed after a failing expectation, to name where the expected day comes from.
  const char* source;
};

// Worked examples published by the ministry and by cities for the
// vaccinations' 「生後N月に至った日」 and the ages of 民法143条.
TEST(MonthsReached, FollowsTheCivilCodesCorrespondingDay) {
  // In 2027 February has no 29th, 30th or 31st, so births on 12/29, 12/30 and 12/31 of 2026 all
  // reach 2 months on 2027-02-28. In 2028, 12/29 has a corresponding day and ends the day before
  // it, and 12/30 and 12/31 fall to 2/29.
  const Reached cases[] = {
      {MakeDate(2026, 1, 31), 1, MakeDate(2026, 2, 28), "no 2/31: the month's last day"},
      {MakeDate(2026, 1, 31), 2, MakeDate(2026, 3, 30), "3/31 corresponds: the day before"},
      {MakeDate(2026, 1, 31), 12, MakeDate(2027, 1, 30), "満1歳"},
      {MakeDate(2026, 7, 31), 2, MakeDate(2026, 9, 30), "厚労省 ロタ Q&A"},
      {MakeDate(2020, 8, 1), 2, MakeDate(2020, 9, 30), "kansensho.jp"},
      {MakeDate(2018, 4, 1), 2, MakeDate(2018, 5, 31), "厚木市"},
      {MakeDate(2013, 4, 2), 2, MakeDate(2013, 6, 1), "清瀬市"},
      {MakeDate(2026, 12, 29), 2, MakeDate(2027, 2, 28), "厚木市"},
      {MakeDate(2026, 12, 30), 2, MakeDate(2027, 2, 28), "厚木市"},
      {MakeDate(2026, 12, 31), 2, MakeDate(2027, 2, 28), "厚木市"},
      {MakeDate(2027, 12, 29), 2, MakeDate(2028, 2, 28), "leap year: 2/29 corresponds"},
      {MakeDate(2027, 12, 30), 2, MakeDate(2028, 2, 29), "leap year: no 2/30"},
      {MakeDate(2027, 12, 31), 2, MakeDate(2028, 2, 29), "leap year: no 2/31"},
      {MakeDate(2028, 2, 29), 2, MakeDate(2028, 4, 28), "4/29 corresponds"},
      {MakeDate(2028, 2, 29), 12, MakeDate(2029, 2, 28), "no 2/29 in 2029"},
      {MakeDate(2020, 4, 1), 12, MakeDate(2021, 3, 31), "登米市: 1歳に至るまで"},
      {MakeDate(2026, 1, 31), 24, MakeDate(2028, 1, 30), "MR 1期 ends"},
      {MakeDate(2026, 5, 10), 0, MakeDate(2026, 5, 9), "0 months: the day before"},
  };
  for (const Reached& c : cases) {
    EXPECT_EQ(MonthsReached(c.birthday, c.months), c.expected) << c.source;
  }
  // YearsReached is PeriodEnd over 12·years months. A 2024-02-29 birth reaches 3 years on
  // 2027-02-28, because 2027 has no 2/29.
  EXPECT_EQ(YearsReached(MakeDate(2026, 1, 31), 1), MakeDate(2027, 1, 30));
  EXPECT_EQ(YearsReached(MakeDate(2024, 2, 29), 3), MakeDate(2027, 2, 28));
}

TEST(PeriodEnd, TwoYearsFromTheDayAfterTheBirth) {
  // 健康保険法193条: the right to the 出産育児一時金 ends two years from the
  // day after the birth.
  EXPECT_EQ(PeriodEnd(MakeDate(2026, 4, 11), 24), MakeDate(2028, 4, 10));
  EXPECT_EQ(PeriodEnd(MakeDate(2028, 3, 1), 24), MakeDate(2030, 2, 28));  // born 2028-02-29
}

TEST(Periods, DaysWeeksAndTheRangesEnds) {
  EXPECT_EQ(WithinDays(MakeDate(2026, 1, 1), 15), MakeDate(2026, 1, 16));
  EXPECT_EQ(WithinDays(MakeDate(2026, 4, 30), 15), MakeDate(2026, 5, 15));  // 江戸川区
  EXPECT_EQ(WeeksAfterBirth(MakeDate(2020, 8, 1), 6, 0), MakeDate(2020, 9, 12));
  EXPECT_EQ(WeeksAfterBirth(MakeDate(2020, 8, 1), 14, 6), MakeDate(2020, 11, 13));
  // 9999-11-30 plus 2 months lands in year 10000, past the range, so the result is empty.
  // 9999-10-31 lands on 9999-12-31, which corresponds, and gives the day before.
  EXPECT_EQ(MonthsReached(MakeDate(9999, 11, 30), 2), std::nullopt);
  EXPECT_EQ(MonthsReached(MakeDate(9999, 10, 31), 2), MakeDate(9999, 12, 30));
  EXPECT_EQ(MonthsReached(MakeDate(9999, 12, 31), 1), std::nullopt);
  // An invalid first day such as 2026-02-30, and a negative month count, are both refused before
  // any arithmetic.
  EXPECT_EQ(MonthsReached(MakeDate(2026, 2, 30), 1), std::nullopt);
  EXPECT_EQ(MonthsReached(MakeDate(2026, 1, 1), -1), std::nullopt);
  // Adding 15 days to the last supported day leaves the range.
  EXPECT_EQ(WithinDays(MakeDate(9999, 12, 31), 15), std::nullopt);
}

TEST(OpenDayFrom, MovesPastAMunicipalOfficesClosedDays) {
  const struct {
    CalendarDate day, expected;
  } cases[] = {
      {MakeDate(2026, 5, 3), MakeDate(2026, 5, 7)},    // 憲法記念日 to the 振替休日 5/6
      {MakeDate(2027, 1, 1), MakeDate(2027, 1, 4)},    // the year's end and start
      {MakeDate(2019, 4, 27), MakeDate(2019, 5, 7)},   // 池田市: the ten days of 2019
      {MakeDate(2026, 1, 16), MakeDate(2026, 1, 16)},  // a Friday
      {MakeDate(2026, 12, 28), MakeDate(2026, 12, 28)},
      {MakeDate(2026, 12, 29), MakeDate(2027, 1, 4)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(OpenDayFrom(c.day), c.expected) << FormatDate(c.day, "yyyy/mm/dd");
  // 9999-12-31 falls in the year-end closure, and the next day would leave the range, so no open
  // day is found.
  EXPECT_EQ(OpenDayFrom(MakeDate(9999, 12, 31)), std::nullopt);
}

}  // namespace
}  // namespace pelundra
