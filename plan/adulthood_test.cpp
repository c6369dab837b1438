#include "plan/adulthood.h"

#include <gtest/gtest.h>

namespace pelundra {
namespace {

// Worked out by hand. The first day of age N is the day after the period of
// N years from the birth day ends (民法143条): the birthday, or 1 March for a
// 29 February birth in a year without one. Before 2022-04-01 the age was 20;
// those 18 or 19 on that day came of age on it (平成30年法律第59号 附則2条).
TEST(AdulthoodTest, ComingOfAgeFollowsTheLawOfTheDay) {
  struct Case {
    CalendarDate birthday;
    CalendarDate day;
    const char* label;
  } const cases[] = {
      {MakeDate(2026, 4, 1), MakeDate(2044, 4, 1), "18歳（成年）"},
      {MakeDate(2026, 4, 2), MakeDate(2044, 4, 2), "18歳（成年）"},
      {MakeDate(2026, 12, 17), MakeDate(2044, 12, 17), "18歳（成年）"},
      // 2046 has no 29 February: the period ends with the 28th.
      {MakeDate(2028, 2, 29), MakeDate(2046, 3, 1), "18歳（成年）"},
      // 18 from 2022-03-01, 20 from 2024-02-29: eighteen on 2022-04-01.
      {MakeDate(2004, 2, 29), MakeDate(2022, 4, 1), "成年（民法改正の施行日）"},
      // Eighteen on the very day the amendment came into force.
      {MakeDate(2004, 4, 1), MakeDate(2022, 4, 1), "18歳（成年）"},
      {MakeDate(2004, 4, 2), MakeDate(2022, 4, 2), "18歳（成年）"},
      // Eighteen or nineteen on 2022-04-01.
      {MakeDate(2004, 3, 31), MakeDate(2022, 4, 1), "成年（民法改正の施行日）"},
      {MakeDate(2002, 4, 2), MakeDate(2022, 4, 1), "成年（民法改正の施行日）"},
      {MakeDate(2003, 1, 1), MakeDate(2022, 4, 1), "成年（民法改正の施行日）"},
      // Twenty under the law as it stood.
      {MakeDate(2002, 4, 1), MakeDate(2022, 4, 1), "20歳（成年）"},
      {MakeDate(2000, 1, 1), MakeDate(2020, 1, 1), "20歳（成年）"},
      {MakeDate(1988, 2, 29), MakeDate(2008, 2, 29), "20歳（成年）"},
      {MakeDate(1987, 2, 28), MakeDate(2007, 2, 28), "20歳（成年）"},
  };
  for (const Case& c : cases) {
    const auto m = MajorityOf(c.birthday);
    ASSERT_TRUE(m) << FormatDate(c.birthday, "yyyy-mm-dd");
    EXPECT_EQ(m->day, c.day) << FormatDate(c.birthday, "yyyy-mm-dd") << " -> "
                             << FormatDate(m->day, "yyyy-mm-dd");
    EXPECT_EQ(m->label, c.label) << FormatDate(c.birthday, "yyyy-mm-dd");
  }
  // Eighteen past the last supported day: none.
  EXPECT_FALSE(MajorityOf(MakeDate(9990, 1, 1)));
}

// The school year the child reaches twenty (the day before the 20th
// birthday) runs from 1 April; its January's 成人の日 (the second Monday
// from 2000, 15 January before). The Mondays read off a calendar: 1 January
// 2046 is a Monday (2026-01-01 a Thursday, 7305 days before), 2047 begins on
// a Tuesday, 2048 on a Wednesday.
TEST(AdulthoodTest, TheCeremonyIsTheJanuaryOfTheSchoolYearOfTwenty) {
  struct Case {
    CalendarDate birthday;
    std::optional<CalendarDate> day;
  } const cases[] = {
      // Reaches 20 on 2046-03-31: the school year 2045, January 2046.
      {MakeDate(2026, 4, 1), MakeDate(2046, 1, 8)},
      // Reaches 20 on 2046-04-01: the school year 2046, January 2047.
      {MakeDate(2026, 4, 2), MakeDate(2047, 1, 14)},
      {MakeDate(2026, 12, 17), MakeDate(2047, 1, 14)},
      // 2048 has a 29 February: reaches 20 on 2048-02-28, school year 2047.
      {MakeDate(2028, 2, 29), MakeDate(2048, 1, 13)},
      // Born in January: the grade of those born from 2026-04-02, the
      // January of the 20th birthday itself.
      {MakeDate(2027, 1, 10), MakeDate(2047, 1, 14)},
      {MakeDate(2026, 3, 31), MakeDate(2046, 1, 8)},
      // 15 January before 2000: 1991-01-15 was a Tuesday.
      {MakeDate(1970, 6, 1), MakeDate(1991, 1, 15)},
      // 成人の日 began in 1948: the January of 1947 had none.
      {MakeDate(1926, 6, 1), std::nullopt},
      // Past the last supported year.
      {MakeDate(9980, 6, 1), std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TwentiesCeremonyOf(c.birthday), c.day) << FormatDate(c.birthday, "yyyy-mm-dd");
  }
}

TEST(AdulthoodTest, ThePageHasTwoLinesEvenWithoutABirthday) {
  const auto none = PageAdultDates(std::nullopt);
  ASSERT_EQ(none.size(), 2u);
  EXPECT_EQ(none[0].box, "adu-majority");
  EXPECT_EQ(none[0].label, "18歳（成年）");
  EXPECT_FALSE(none[0].day);
  EXPECT_EQ(none[1].box, "adu-tsudoi");
  EXPECT_EQ(none[1].label, "二十歳のつどい");
  EXPECT_FALSE(none[1].day);
  EXPECT_TRUE(none[1].notes.empty());

  const auto dates = PageAdultDates(MakeDate(2026, 12, 17));
  ASSERT_EQ(dates.size(), 2u);
  EXPECT_EQ(dates[0].day, MakeDate(2044, 12, 17));
  EXPECT_EQ(dates[1].day, MakeDate(2047, 1, 14));
  // The city sets the ceremony's day, and the line says so.
  ASSERT_FALSE(dates[1].notes.empty());
  EXPECT_EQ(dates[1].notes.back(), "日にちはお住まいの市区町村が決めます。");
}

}  // namespace
}  // namespace pelundra
