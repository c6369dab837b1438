#include "plan/adulthood.h"

#include "calendar/ages.h"
#include "calendar/holidays.h"

namespace pelundra {

namespace {

// 民法の一部を改正する法律（平成30年法律第59号）: in force from this day.
constexpr CalendarDate kEighteenInForce = MakeDate(2022, 4, 1);

// The first day of the age `years`: the day after the period of that many
// years from the birth day ends (年齢計算ニ関スル法律, 民法143条).
std::optional<CalendarDate> FirstDayOfAge(CalendarDate birthday, int years) {
  const auto reached = YearsReached(birthday, years);
  return reached ? AddDays(*reached, 1) : std::nullopt;
}

}  // namespace

std::optional<Majority> MajorityOf(CalendarDate birthday) {
  const auto eighteen = FirstDayOfAge(birthday, 18);
  if (!eighteen) return std::nullopt;
  if (*eighteen >= kEighteenInForce) {
    return Majority{*eighteen, "18歳（成年）", "民法の成年年齢は18歳です（2022年4月1日から）。"};
  }
  // Eighteen before the amendment: twenty then, unless the child was
  // eighteen or nineteen when it came into force (附則2条).
  const auto twenty = FirstDayOfAge(birthday, 20);
  if (twenty && *twenty <= kEighteenInForce) {
    return Majority{*twenty, "20歳（成年）", "2022年3月31日までの成年年齢は20歳でした。"};
  }
  return Majority{kEighteenInForce, "成年（民法改正の施行日）",
                  "民法改正の施行日に18歳・19歳だった人は、その日に成年になりました。"};
}

std::optional<CalendarDate> TwentiesCeremonyOf(CalendarDate birthday) {
  const auto reached = YearsReached(birthday, 20);
  if (!reached) return std::nullopt;
  // The school year from 1 April; its January is in the next calendar year.
  const int schoolYear = MonthOf(*reached) >= 4 ? YearOf(*reached) : YearOf(*reached) - 1;
  const int year = schoolYear + 1;
  if (year > kLastSupportedYear) return std::nullopt;
  for (int day = 1; day <= 31; ++day) {
    const CalendarDate d = MakeDate(year, 1, day);
    if (HolidayNameOf(d) == "成人の日") return d;
  }
  return std::nullopt;
}

std::vector<AdultDate> PageAdultDates(std::optional<CalendarDate> birthday) {
  AdultDate majority{std::string{kMajorityBox}, "18歳（成年）", std::nullopt, {}};
  AdultDate ceremony{std::string{kTwentiesBox}, "二十歳のつどい", std::nullopt, {}};
  if (birthday) {
    if (const auto m = MajorityOf(*birthday)) {
      majority.label = m->label;
      majority.day = m->day;
      majority.notes.push_back(m->note);
    }
    ceremony.day = TwentiesCeremonyOf(*birthday);
    if (ceremony.day) {
      ceremony.notes.push_back("20歳になる学年の1月、成人の日の日付です。");
      ceremony.notes.push_back("日にちはお住まいの市区町村が決めます。");
    }
  }
  return {majority, ceremony};
}

}  // namespace pelundra
