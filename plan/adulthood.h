// 成人 as the phone page tells it: the day the child comes of age, and the
// 二十歳のつどい most cities still hold. (The window keeps its own row: the
// 20th birthday, with its fixed explanation.)
//
// Coming of age. 「年齢十八歳をもって、成年とする。」 (民法4条, as amended by
// 民法の一部を改正する法律 平成30年法律第59号, in force from 2022-04-01). An
// age counts from the birth day itself (年齢計算ニ関スル法律1項) and a period
// of years ends on the day before the day of the last year that corresponds
// to its first day, or on the last day of that month when it has none (民法
// 143条; calendar/ages.h's YearsReached). The age is reached when that day
// ends, so the child is of age from the start of the next day: the birthday
// itself, and for a child born on 29 February, 1 March of a year without a
// 29 February (the period ends with 28 February). As 18 is no multiple of
// four, such a child always comes of age on 1 March.
//
// The law as it stood on the day: before 2022-04-01 the age was twenty
// (民法4条 as it stood, 「年齢二十歳をもって、成年とする。」), and whoever was
// eighteen or nineteen when the amendment came into force came of age on
// that day (平成30年法律第59号 附則2条).
//
//   MajorityOf(MakeDate(2026, 12, 17)) -> {2044-12-17, 「18歳（成年）」}
//   MajorityOf(MakeDate(2028, 2, 29))  -> {2046-03-01, 「18歳（成年）」}
//   MajorityOf(MakeDate(2003, 1, 1))   -> {2022-04-01, 「成年（民法改正の施行日）」}
//   MajorityOf(MakeDate(2000, 1, 1))   -> {2020-01-01, 「20歳（成年）」}
//
// 二十歳のつどい. Most cities still hold a ceremony for those who turn twenty
// in the school year (1 April to 31 March: 学校教育法施行規則59条), that is
// who reach twenty (the day before the 20th birthday, as above) within it:
// the children born from 2 April to 1 April of the next year, one grade
// (学校教育法17条: a child born on 1 April reaches six on 31 March and goes
// to school a year before one born the next day). It is held in the January
// of that school year, most often on or about 成人の日 (国民の祝日に関する
// 法律 2条: 15 January to 1999, the second Monday of January from 2000), which
// the page shows; the city sets the real day.
//
//   TwentiesCeremonyOf(MakeDate(2026, 4, 1))   -> 2046-01-08 (reaches 20 on 2046-03-31)
//   TwentiesCeremonyOf(MakeDate(2026, 4, 2))   -> 2047-01-14 (reaches 20 on 2046-04-01)
//
// A day out of the supported range, or a January without 成人の日 (before
// 1949), is none. Everything here is a pure function of its arguments.

#ifndef PELUNDRA_PLAN_ADULTHOOD_H_
#define PELUNDRA_PLAN_ADULTHOOD_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar.h"

namespace pelundra {

// The day from which a child born on `birthday` is of age, and its name.
struct Majority {
  CalendarDate day;
  std::string label;  // 「18歳（成年）」, 「20歳（成年）」, 「成年（民法改正の施行日）」
  std::string note;  // the law it follows, in a line
};
std::optional<Majority> MajorityOf(CalendarDate birthday);

// 成人の日 of the January in the school year the child reaches twenty.
std::optional<CalendarDate> TwentiesCeremonyOf(CalendarDate birthday);

// The two lines the page's 成人 row shows, in this order, each with its own
// box name ("adu-majority", "adu-tsudoi"), even without a birthday (no day
// then), so that the page's row keeps its lines.
struct AdultDate {
  std::string box;
  std::string label;  // 「18歳（成年）」, 「二十歳のつどい」
  std::optional<CalendarDate> day;
  std::vector<std::string> notes;  // 「日にちはお住まいの市区町村が決めます。」
};
std::vector<AdultDate> PageAdultDates(std::optional<CalendarDate> birthday);

inline constexpr std::string_view kMajorityBox = "adu-majority";
inline constexpr std::string_view kTwentiesBox = "adu-tsudoi";

}  // namespace pelundra

#endif  // PELUNDRA_PLAN_ADULTHOOD_H_
