/*
 * Tests FirstStepsOf, which turns a birthday into a list of steps (paperwork, check-ups,
 * vaccinations), each with an optional first day, an optional last day and notes. A table of
 * worked dates checks both ends of chosen steps by id. Further tests check the reason given for a
 * moved last day, which steps are reminders, a standard window, and that every list holds each
 * expected id once, sorted by orderDay. Birthdays near or past the calendar's edge lose steps or
 * yield nothing. Find looks steps up by id throughout.
 */
#include "milestones/first_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace pelundra {
namespace {

// Returns a pointer into `steps`, or nullptr when no step has the id; the pointer is valid only
// while that vector lives.
const FirstStep* Find(const std::vector<FirstStep>& steps, std::string_view id) {
  const auto it =
      std::find_if(steps.begin(), steps.end(), [&](const FirstStep& s) { return s.id == id; });
  return it == steps.end() ? nullptr : &*it;
}

// An empty `from` or `last` expects the step's own value to be empty too, since EXPECT_EQ compares
// the optionals whole; `source` is only printed on failure.
struct Expected {
  CalendarDate birthday;
  std::string_view id;
  std::optional<CalendarDate> from, last;
  const char* source;
};

// Worked examples from the laws and from public pages that count them.
TEST(FirstSteps, DaysAsTheLawsCountThem) {
  // Traced: 2026/4/18 + 15 days is 5/3, closed through 5/6, so 5/7; employee insurance 2026/4/28 +
  // 5 is Sunday 5/3 and is kept; national insurance 2026/12/17 + 14 is 12/31, closed, so 2027/1/4.
  const Expected cases[] = {
      // 児童手当: birth + 15, past the city's closed days.
      {MakeDate(2026, 4, 18), "allowance", {}, MakeDate(2026, 5, 7), "5/3–5/6 closed"},
      {MakeDate(2026, 12, 17), "allowance", {}, MakeDate(2027, 1, 4), "1/1–1/3 closed"},
      {MakeDate(2026, 1, 1), "allowance", {}, MakeDate(2026, 1, 16), "not 1/15"},
      {MakeDate(2026, 4, 30), "allowance", {}, MakeDate(2026, 5, 15), "江戸川区"},
      {MakeDate(2019, 4, 12), "allowance", {}, MakeDate(2019, 5, 7), "池田市"},
      {MakeDate(2026, 9, 30), "allowance", {}, MakeDate(2026, 10, 15), "高槻市"},
      // 健康保険: birth + 5, not moved; 国民健康保険: birth + 14, moved.
      {MakeDate(2026, 4, 28), "employee-insurance", {}, MakeDate(2026, 5, 3), "a Sunday stays"},
      {MakeDate(2026, 12, 17), "national-insurance", {}, MakeDate(2027, 1, 4), "12/31 closed"},
      {MakeDate(2026, 3, 2), "national-insurance", {}, MakeDate(2026, 3, 16), "open"},
      // 生後2月 as the start of 五種混合 and 小児肺炎球菌.
      {MakeDate(2026, 1, 31), "five-in-one", MakeDate(2026, 3, 30), MakeDate(2033, 7, 30), ""},
      {MakeDate(2026, 7, 31), "pneumococcal", MakeDate(2026, 9, 30), MakeDate(2031, 7, 30), ""},
      {MakeDate(2026, 12, 30), "five-in-one", MakeDate(2027, 2, 28), MakeDate(2034, 6, 29), ""},
      {MakeDate(2027, 12, 29), "five-in-one", MakeDate(2028, 2, 28), MakeDate(2035, 6, 28), ""},
      {MakeDate(2027, 12, 31), "five-in-one", MakeDate(2028, 2, 29), MakeDate(2035, 6, 30), ""},
      {MakeDate(2028, 2, 29), "pneumococcal", MakeDate(2028, 4, 28), MakeDate(2033, 2, 28), ""},
      // ロタ: 出生6週0日 to 14週6日 (kansensho.jp for a 2020-08-01 birth).
      {MakeDate(2020, 8, 1), "rota-first", MakeDate(2020, 9, 12), MakeDate(2020, 11, 13), ""},
      {MakeDate(2020, 8, 1), "rota-last-1", {}, MakeDate(2021, 1, 16), "24週0日"},
      {MakeDate(2020, 8, 1), "rota-last-5", {}, MakeDate(2021, 3, 13), "32週0日"},
      {MakeDate(2026, 1, 31), "mr-1", MakeDate(2027, 1, 30), MakeDate(2028, 1, 30), ""},
      {MakeDate(2020, 4, 1), "bcg", MakeDate(2020, 4, 1), MakeDate(2021, 3, 31), "登米市"},
      // 母子保健法12条: over 1y6m and not yet 2; over 3 and not yet 4.
      {MakeDate(2024, 4, 10), "checkup-18-months", MakeDate(2025, 10, 10), MakeDate(2026, 4, 9),
       ""},
      {MakeDate(2024, 4, 10), "checkup-3-years", MakeDate(2027, 4, 10), MakeDate(2028, 4, 9), ""},
      {MakeDate(2026, 3, 1), "one-month-checkup", MakeDate(2026, 3, 29), MakeDate(2026, 4, 11), ""},
      // 健康保険法193条: two years from the day after the birth.
      {MakeDate(2026, 4, 10), "childbirth-lump-sum", {}, MakeDate(2028, 4, 10), ""},
      {MakeDate(2028, 2, 29), "childbirth-lump-sum", {}, MakeDate(2030, 2, 28), "a 2/29 birth"},
      {MakeDate(2026, 5, 20), "my-number-card", {}, MakeDate(2027, 5, 19), "1歳の前の日"},
  };
  for (const Expected& c : cases) {
    const auto steps = FirstStepsOf(c.birthday);
    const FirstStep* step = Find(steps, c.id);
    // ASSERT rather than EXPECT: the lines after it dereference `step`, so the case must stop when
    // the id is absent.
    ASSERT_NE(step, nullptr) << c.id;
    EXPECT_EQ(step->from, c.from) << c.id << " " << FormatDate(c.birthday, "yyyy/mm/dd") << " "
                                  << c.source;
    EXPECT_EQ(step->last, c.last) << c.id << " " << FormatDate(c.birthday, "yyyy/mm/dd") << " "
                                  << c.source;
  }
}

// 2026/4/18 + 14 is Saturday 5/2, and 5/3 to 5/6 are closed, so the last day becomes 5/7. For 4/17
// the 14th day is Friday 5/1, which is open, so `moved` stays empty.
TEST(FirstSteps, SaysWhyALastDayMovedAndWhatIsAReminder) {
  const auto steps = FirstStepsOf(MakeDate(2026, 4, 18));
  EXPECT_EQ(Find(steps, "allowance")->moved, "15日目の5月3日は役所の休み（憲法記念日）のため");
  EXPECT_EQ(Find(steps, "national-insurance")->moved, "14日目の5月2日は役所の休み（土曜日）のため");
  EXPECT_EQ(Find(steps, "national-insurance")->last, MakeDate(2026, 5, 7));
  // The temporary list lives until the end of this full expression, so `->moved` is read before it
  // is destroyed.
  EXPECT_EQ(Find(FirstStepsOf(MakeDate(2026, 4, 17)), "national-insurance")->moved, "");
  const FirstStep& aid = *Find(steps, "medical-aid");
  EXPECT_EQ(aid.basis, StepBasis::reminder);
  // A reminder step carries no last day, unlike the computed allowance below it.
  EXPECT_FALSE(aid.last);
  EXPECT_EQ(Find(steps, "allowance")->basis, StepBasis::computed);
  const FirstStep& hepB = *Find(steps, "hepatitis-b");
  // These are one day short of 2 months (6/18) and of 9 months (2027/1/18) after the birthday.
  EXPECT_EQ(hepB.standardFrom, MakeDate(2026, 6, 17));
  EXPECT_EQ(hepB.standardLast, MakeDate(2027, 1, 17));
}

TEST(FirstSteps, OneListInDateOrderWithIdsForGood) {
  // A year-end birthday, a 29 February and a month's last day, which are the cases most likely to
  // shift computed days.
  for (const CalendarDate birthday :
       {MakeDate(2026, 12, 17), MakeDate(2028, 2, 29), MakeDate(2026, 1, 31)}) {
    const auto steps = FirstStepsOf(birthday);
    // Every step a family meets in the first years, paperwork to vaccinations.
    for (const std::string_view id : {"allowance",
                                      "employee-insurance",
                                      "national-insurance",
                                      "medical-aid",
                                      "childbirth-lump-sum",
                                      "one-month-checkup",
                                      "newborn-visit",
                                      "home-visit",
                                      "checkup-18-months",
                                      "checkup-3-years",
                                      "hepatitis-b",
                                      "rota-first",
                                      "rota-last-1",
                                      "rota-last-5",
                                      "five-in-one",
                                      "pneumococcal",
                                      "bcg",
                                      "mr-1",
                                      "varicella",
                                      "japanese-encephalitis",
                                      "my-number-card",
                                      "my-number-card-renewal"}) {
      EXPECT_NE(Find(steps, id), nullptr) << id;
    }
    // insert().second is false on a repeat, so a duplicated id fails with its name.
    std::set<std::string_view> ids;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      EXPECT_TRUE(ids.insert(steps[i].id).second) << steps[i].id;
      if (i > 0) {
        // Equal orderDays are allowed; only a step sorting before its predecessor fails.
        EXPECT_LE(steps[i - 1].orderDay, steps[i].orderDay) << steps[i].id;
      }
      EXPECT_FALSE(steps[i].law.empty()) << steps[i].id;
      // The check applies only to steps that have both ends.
      if (steps[i].from && steps[i].last) {
        EXPECT_LE(*steps[i].from, *steps[i].last) << steps[i].id;
      }
    }
  }
  // Near the end of the calendar the steps whose days leave it are left out.
  const auto late = FirstStepsOf(MakeDate(9999, 6, 1));
  // From 9999/6/1, the allowance's day 15 days on is still in the calendar, while the hepatitis B
  // step, months later, is expected to be absent.
  EXPECT_NE(Find(late, "allowance"), nullptr);
  EXPECT_EQ(Find(late, "hepatitis-b"), nullptr);
  // 30 February is no day, so the list is empty rather than partly filled.
  EXPECT_TRUE(FirstStepsOf(MakeDate(2026, 2, 30)).empty());
}

}  // namespace
}  // namespace pelundra
