#include "plan/good_days.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "calendar/holidays.h"
#include "calendar/lunisolar.h"
#include "milestones/notes.h"
#include "plan/plan.h"

namespace pelundra {
namespace {

using Boxes = std::map<std::string, BoxText, std::less<>>;

MilestoneInputs In(std::string birthday, std::string sex = "2", std::string omiya = "31",
                   std::string eat = "100") {
  return {std::move(birthday), std::move(sex), std::move(omiya), std::move(eat)};
}

std::string_view BoxOf(MilestoneKey key, int box) { return MilestoneOf(key).boxNames[box]; }

std::optional<GoodDayWindow> WindowFor(MilestoneKey key, const MilestoneInputs& in, int box = 0) {
  return GoodDayWindowOf(key, EvaluateMilestone(key, in), BoxOf(key, box),
                         ParseDateText(in.birthdayText));
}

std::vector<GoodDay> GoodDaysFor(MilestoneKey key, const MilestoneInputs& in, int box = 0) {
  return GoodDaysOf(key, EvaluateMilestone(key, in), BoxOf(key, box),
                    ParseDateText(in.birthdayText));
}

const PlannedDate& DateIn(const Plan& plan, std::string_view box) {
  for (const PlanRow& row : plan.rows) {
    for (const PlannedDate& date : row.dates) {
      if (date.box == box) return date;
    }
  }
  throw std::logic_error("no such box");
}

std::string Ymd(CalendarDate d) { return FormatDate(d, "yyyy-mm-dd"); }

long DayNumber(CalendarDate d) {
  return static_cast<long>(std::chrono::sys_days{d.ymd()}.time_since_epoch().count());
}

// The custom's windows, said again from the rule's day, for checking the
// code's over many birthdays.
std::optional<std::pair<CalendarDate, CalendarDate>> ExpectedWindow(MilestoneKey key,
                                                                    CalendarDate birthday,
                                                                    CalendarDate rule) {
  const auto in = [&](int m, int d) { return MakeDate(YearOf(rule), m, d); };
  switch (key) {
    case MilestoneKey::omiya:
      if (rule > *AddDays(birthday, 100)) return std::nullopt;
      return std::pair{rule, *AddDays(birthday, 100)};
    case MilestoneKey::eat:
      return std::pair{*AddDays(birthday, 100), *AddDays(birthday, 120)};
    case MilestoneKey::seku:
      return std::pair{*AddDays(rule, -14), rule};
    case MilestoneKey::birthday:
      return std::pair{*AddDays(rule, -7), rule};
    case MilestoneKey::san:
      return std::pair{in(10, 1), in(11, 30)};
    case MilestoneKey::tt:
      return std::pair{in(3, 13), in(5, 13)};
    default:
      return std::nullopt;
  }
}

// The good part of each 六曜 and its place in the ranking (赤口 and 仏滅
// are never suggested).
struct Part {
  std::string_view rokuyo, part;
  int rank;
};
constexpr Part kParts[] = {
    {"大安", "一日中よい", 0}, {"友引", "朝と夕方がよい", 1},   {"先勝", "午前がよい", 2},
    {"先負", "午後がよい", 3}, {"赤口", "正午ごろだけよい", 9}, {"仏滅", "", 9},
};
const Part& PartOf(std::string_view rokuyo) {
  return *std::find_if(std::begin(kParts), std::end(kParts),
                       [&](const Part& p) { return p.rokuyo == rokuyo; });
}

bool IsWeekend(CalendarDate d) {
  const unsigned w = std::chrono::weekday{std::chrono::sys_days{d.ymd()}}.c_encoding();
  return w == 0 || w == 6;
}

// ---------------------------------------------------------------------------
// The windows.

struct WindowCase {
  const char* why;
  MilestoneKey key;
  MilestoneInputs in;
  int box;
  CalendarDate first, last, rule;
  bool daysOffOnly = false;
};

TEST(GoodDayWindow, EachRowsWindowRunsFromItsFirstToItsLastDay) {
  using K = MilestoneKey;
  // 2026-03-15 + 100 days is 2026-06-23; + 120 is 2026-07-13.
  const WindowCase cases[] = {
      {"お宮参り from the 31st day to the 100th", K::omiya, In("2026/3/15"), 0,
       MakeDate(2026, 4, 15), MakeDate(2026, 6, 23), MakeDate(2026, 4, 15)},
      {"お宮参り on the 100th day is a window of one day", K::omiya, In("2026/3/15", "2", "100"), 0,
       MakeDate(2026, 6, 23), MakeDate(2026, 6, 23), MakeDate(2026, 6, 23)},
      {"お宮参り of no days counted: from the day after the birth", K::omiya,
       In("2026/3/15", "2", "0"), 0, MakeDate(2026, 3, 16), MakeDate(2026, 6, 23),
       MakeDate(2026, 3, 15)},
      {"お宮参り of a negative count: never before the birth", K::omiya,
       In("2026/3/15", "2", "-23011"), 0, MakeDate(2026, 3, 16), MakeDate(2026, 6, 23),
       MakeDate(1963, 3, 15)},
      {"お宮参り over the year's end", K::omiya, In("2025/11/25"), 0, MakeDate(2025, 12, 26),
       MakeDate(2026, 3, 5), MakeDate(2025, 12, 26)},
      {"お食初め from the 100th day to the 120th", K::eat, In("2026/3/15"), 0,
       MakeDate(2026, 6, 23), MakeDate(2026, 7, 13), MakeDate(2026, 6, 23)},
      {"お食初め keeps its window whatever the count", K::eat, In("2026/3/15", "2", "31", "110"), 0,
       MakeDate(2026, 6, 23), MakeDate(2026, 7, 13), MakeDate(2026, 7, 3)},
      {"a girl's 初節句: the next year's 3/3, born after 2/3", K::seku, In("2026/3/15"), 0,
       MakeDate(2027, 2, 17), MakeDate(2027, 3, 3), MakeDate(2027, 3, 3)},
      {"a boy's 初節句: 5/5 of the same year, born before 4/5", K::seku, In("2026/3/15", "1"), 0,
       MakeDate(2026, 4, 21), MakeDate(2026, 5, 5), MakeDate(2026, 5, 5)},
      {"初誕生日 and the week before it", K::birthday, In("2026/3/15"), 0, MakeDate(2027, 3, 8),
       MakeDate(2027, 3, 15), MakeDate(2027, 3, 15), true},
      {"初誕生日 of a leap day is 2/28", K::birthday, In("2024/2/29"), 0, MakeDate(2025, 2, 21),
       MakeDate(2025, 2, 28), MakeDate(2025, 2, 28), true},
      {"a girl's 七五三 at 3", K::san, In("2026/3/15"), 0, MakeDate(2029, 10, 1),
       MakeDate(2029, 11, 30), MakeDate(2029, 11, 15)},
      {"a girl's 七五三 at 7", K::san, In("2026/3/15"), 1, MakeDate(2033, 10, 1),
       MakeDate(2033, 11, 30), MakeDate(2033, 11, 15)},
      {"a boy's 七五三 at 5", K::san, In("2026/3/15", "1"), 0, MakeDate(2031, 10, 1),
       MakeDate(2031, 11, 30), MakeDate(2031, 11, 15)},
      {"十三参り around 4/13 of its year", K::tt, In("2026/3/15"), 0, MakeDate(2039, 3, 13),
       MakeDate(2039, 5, 13), MakeDate(2039, 4, 13)},
      {"十三参り a year later, born after 4/13", K::tt, In("2026/4/14"), 0, MakeDate(2040, 3, 13),
       MakeDate(2040, 5, 13), MakeDate(2040, 4, 13)},
  };
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(c.why);
    const auto window = WindowFor(c.key, c.in, c.box);
    ASSERT_TRUE(window);
    EXPECT_EQ(Ymd(window->first), Ymd(c.first));
    EXPECT_EQ(Ymd(window->last), Ymd(c.last));
    EXPECT_EQ(Ymd(window->ruleDay), Ymd(c.rule));
    EXPECT_EQ(window->daysOffOnly, c.daysOffOnly);
  }
}

TEST(GoodDayWindow, NoneWhereTheCustomKeepsItsOwnDayOrTheRuleWritesNothing) {
  using K = MilestoneKey;
  struct Case {
    const char* why;
    MilestoneKey key;
    MilestoneInputs in;
    int box = 0;
  };
  std::vector<Case> cases = {
      {"お宮参り after the 100th day", K::omiya, In("2026/3/15", "2", "101")},
      {"お宮参り out of range", K::omiya, In("2026/3/15", "2", "99999999")},
      {"お食初め out of range", K::eat, In("2026/3/15", "2", "31", "-99999999")},
      {"a day before 1926", K::omiya, In("1925/11/1")},
      {"初節句 without a sex code", K::seku, In("2026/3/15", "")},
      {"初節句 with a sex code neither 1 nor 2", K::seku, In("2026/3/15", "3")},
      {"七五三 without a sex code", K::san, In("2026/3/15", "")},
      {"七五三 without a sex code, second box", K::san, In("2026/3/15", ""), 1},
      {"a boy's emptied second 七五三 box", K::san, In("2026/3/15", "1"), 1},
  };
  for (const K key : {K::seven, K::todoke, K::you, K::scl, K::jun, K::hig, K::col, K::adu}) {
    cases.push_back({"a row that keeps its day or has none", key, In("2026/3/15")});
  }
  for (const Milestone& m : kMilestones) {
    cases.push_back({"an unreadable birthday", m.key, In("2026/2/30")});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string{c.why} + " " + std::string{MilestoneOf(c.key).stem});
    EXPECT_FALSE(WindowFor(c.key, c.in, c.box));
    EXPECT_TRUE(GoodDaysFor(c.key, c.in, c.box).empty());
  }
}

// ---------------------------------------------------------------------------
// The best days, checked by hand against the almanac.
//
// 六曜 is (旧暦 month + day) mod 6 (0 大安, 1 赤口, 2 先勝, 3 友引, 4 先負,
// 5 仏滅), a leap month counting as its number. The 旧暦 months below begin
// on the day in Japan of each new moon, as the almanacs list them:
//   2025: 8月 9/22, 9月 10/21, 10月 11/20, 11月 12/20
//   2026: 12月 1/19, 1月 2/17, 2月 3/19, 3月 4/17, 4月 5/17
//   2033–34: 11月 11/22, 閏11月 12/22, 12月 1/20, 1月 2/19
// Published days that agree: 2025-11-01 is 旧9月12日 友引; 2034-01-28 is
// 旧12月9日 友引; January 2026's 大安 are the 1st, 7th, 13th, 24th, 30th.

struct BestDaysCase {
  const char* why;
  MilestoneKey key;
  MilestoneInputs in;
  int box;
  std::vector<std::string> best;  // the first suggestions, in order
  bool all = false;               // and no others
};

TEST(GoodDays, TheBestDaysAreTheAlmanacsInTheRankingsOrder) {
  using K = MilestoneKey;
  const BestDaysCase cases[] = {
      // 2025-10-01..11-30, the custom's day 11/15. Days off that are 大安:
      // 10/13 (8月22日), 10/19 (8月28日), 11/16 (9月27日); then 友引 days off,
      // the 振替休日 11/24 (10月5日) nearest.
      {"七五三 at 3 in 2025, with a 振替休日 Monday",
       K::san,
       In("2022/5/10"),
       0,
       {"令和7年11月16日(日)・大安（一日中よい）", "令和7年10月19日(日)・大安（一日中よい）",
        "令和7年10月13日(月)・大安（一日中よい）・スポーツの日",
        "令和7年11月24日(月)・友引（朝と夕方がよい）・振替休日",
        "令和7年11月1日(土)・友引（朝と夕方がよい）",
        "令和7年11月30日(日)・友引（朝と夕方がよい）"}},
      // 2025-12-26..2026-03-05. 大安 days off: 1/1 (11月13日), 1/24 (12月6日),
      // 2/11 (12月24日), 2/21 (1月5日); then 友引 1/4 (11月16日).
      {"お宮参り over the year's end",
       K::omiya,
       In("2025/11/25"),
       0,
       {"令和8年1月1日(木)・大安（一日中よい）・元日", "令和8年1月24日(土)・大安（一日中よい）",
        "令和8年2月11日(水)・大安（一日中よい）・建国記念の日",
        "令和8年2月21日(土)・大安（一日中よい）", "令和8年1月4日(日)・友引（朝と夕方がよい）"}},
      // 2033-12-29..2034-01-18, all in 閏11月: 1/9 is 閏11月19日 (大安), 1/15
      // 閏11月25日 (大安), 12/31 閏11月10日 (友引), 1/1 and 1/7 先負; the
      // 振替休日 1/2 is 仏滅. Numbered 12月, every one would move by a day.
      {"お食初め in 2033's leap month",
       K::eat,
       In("2033/9/20"),
       0,
       {"令和16年1月9日(月)・大安（一日中よい）・成人の日",
        "令和16年1月15日(日)・大安（一日中よい）", "令和15年12月31日(土)・友引（朝と夕方がよい）",
        "令和16年1月1日(日)・先負（午後がよい）・元日", "令和16年1月7日(土)・先負（午後がよい）",
        "令和16年1月3日(火)・大安（一日中よい）"}},
      // 2033-12-29..2034-03-08: 閏11月, 12月 (2/12 is 12月24日, 2/18 12月30日)
      // and 1月 (2/23 is 1月5日).
      {"お宮参り over 2033's leap month and the year's end",
       K::omiya,
       In("2033/11/28"),
       0,
       {"令和16年1月9日(月)・大安（一日中よい）・成人の日",
        "令和16年1月15日(日)・大安（一日中よい）", "令和16年2月12日(日)・大安（一日中よい）",
        "令和16年2月18日(土)・大安（一日中よい）",
        "令和16年2月23日(木)・大安（一日中よい）・天皇誕生日",
        "令和15年12月31日(土)・友引（朝と夕方がよい）"}},
      // 2026-04-21..05-05, all in 3月: 4/25 is 3月9日 (大安); the holidays
      // 5/3, 5/4, 5/5 are 3月17日 to 19日; 4/29 is 3月13日.
      {"a boy's 初節句 over Golden Week",
       K::seku,
       In("2025/6/1", "1"),
       0,
       {"令和8年4月25日(土)・大安（一日中よい）",
        "令和8年5月4日(月)・友引（朝と夕方がよい）・みどりの日",
        "令和8年5月3日(日)・先勝（午前がよい）・憲法記念日",
        "令和8年5月5日(火)・先負（午後がよい）・こどもの日",
        "令和8年4月29日(水)・先負（午後がよい）・昭和の日",
        "令和8年5月1日(金)・大安（一日中よい）"}},
      // 2026-04-30..05-20: no day off is 大安, so a 友引 holiday comes first
      // and the weekday 大安 5/1 only after every day off.
      {"お食初め where no day off is 大安",
       K::eat,
       In("2026/1/20"),
       0,
       {"令和8年5月4日(月)・友引（朝と夕方がよい）・みどりの日",
        "令和8年5月10日(日)・友引（朝と夕方がよい）", "令和8年5月16日(土)・友引（朝と夕方がよい）",
        "令和8年5月3日(日)・先勝（午前がよい）・憲法記念日",
        "令和8年5月9日(土)・先勝（午前がよい）",
        "令和8年5月5日(火)・先負（午後がよい）・こどもの日",
        "令和8年5月1日(金)・大安（一日中よい）"}},
      // 2026-04-30..05-07, the birthday a Thursday and 大安 (3月21日): the
      // weekday 大安 5/1 is no candidate, 5/2 is 赤口, the 振替休日 5/6 仏滅.
      {"初誕生日 on a weekday 大安",
       K::birthday,
       In("2025/5/7"),
       0,
       {"令和8年5月4日(月)・友引（朝と夕方がよい）・みどりの日",
        "令和8年5月3日(日)・先勝（午前がよい）・憲法記念日",
        "令和8年5月5日(火)・先負（午後がよい）・こどもの日",
        "令和8年5月7日(木)・大安（一日中よい）"},
       true},
  };
  for (const BestDaysCase& c : cases) {
    SCOPED_TRACE(c.why);
    const std::vector<GoodDay> days = GoodDaysFor(c.key, c.in, c.box);
    ASSERT_GE(days.size(), c.best.size());
    if (c.all) {
      EXPECT_EQ(days.size(), c.best.size());
    }
    for (std::size_t i = 0; i < c.best.size(); ++i) EXPECT_EQ(days[i].text, c.best[i]) << i;
  }
}

// Every box of every plan over the whole range: the window is the custom's,
// every day in it that may be suggested is, once, with the calendar's own
// 六曜 and holiday, and the ranking never goes backwards.
TEST(GoodDays, EverySuggestionAgreesWithTheCalendarAndTheRanking) {
  int checked = 0;
  int index = 0;
  for (auto b = MakeDate(1926, 1, 1); b <= MakeDate(2100, 12, 31); b = *AddDays(b, 11), ++index) {
    const MilestoneInputs in = In(FormatDate(b, "yyyy/mm/dd"), index % 2 ? "1" : "2");
    const Plan plan = MakePlan({"", in}, AllPressed(in));
    for (const PlanRow& row : plan.rows) {
      for (const PlannedDate& date : row.dates) {
        SCOPED_TRACE(Ymd(b) + " " + std::string{date.box});
        const auto rule = ParseDateText(date.ruleText);
        const auto expected = rule ? ExpectedWindow(row.key, b, *rule) : std::nullopt;
        const auto window = GoodDayWindowOf(row.key, row.now, date.box, b);
        ASSERT_EQ(window.has_value(), expected.has_value());
        if (!window) {
          EXPECT_TRUE(date.goodDays.empty());
          continue;
        }
        ASSERT_EQ(Ymd(window->first), Ymd(expected->first));
        ASSERT_EQ(Ymd(window->last), Ymd(expected->second));
        ASSERT_EQ(Ymd(window->ruleDay), Ymd(*rule));
        const bool daysOffOnly = row.key == MilestoneKey::birthday;

        // Exactly the days that may be suggested.
        std::vector<CalendarDate> wanted;
        for (auto d = window->first; d <= window->last; d = *AddDays(d, 1)) {
          const auto rokuyo = RokuyoOf(d);
          if (!rokuyo || PartOf(*rokuyo).rank > 3) continue;
          const bool off = IsWeekend(d) || HolidayNameOf(d);
          if (daysOffOnly && !off && d != *rule) continue;
          wanted.push_back(d);
        }
        std::vector<CalendarDate> got;
        for (const GoodDay& g : date.goodDays) got.push_back(g.day);
        std::sort(got.begin(), got.end());
        ASSERT_EQ(got, wanted);

        std::tuple<bool, int, long, long> previous{false, -1, -1, -1};
        for (const GoodDay& g : date.goodDays) {
          const auto rokuyo = RokuyoOf(g.day);
          const auto holiday = HolidayNameOf(g.day);
          ASSERT_TRUE(rokuyo);
          EXPECT_EQ(g.rokuyo, *rokuyo);
          EXPECT_EQ(g.holiday, holiday);
          EXPECT_EQ(g.dayOff, IsWeekend(g.day) || holiday.has_value());
          EXPECT_EQ(g.goodPart, PartOf(*rokuyo).part);
          EXPECT_EQ(g.text, ReigningEraText(g.day) + "・" + std::string{*rokuyo} + "（" +
                                std::string{PartOf(*rokuyo).part} + "）" +
                                (holiday ? "・" + std::string{*holiday} : std::string{}));
          // Days off first, then by 六曜, nearness to the custom's day, date.
          const std::tuple<bool, int, long, long> key{!g.dayOff, PartOf(*rokuyo).rank,
                                                      std::abs(DayNumber(g.day) - DayNumber(*rule)),
                                                      DayNumber(g.day)};
          EXPECT_LT(previous, key) << Ymd(g.day);
          previous = key;
        }
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 5000);
}

TEST(GoodDays, DaysWithoutRokuyoAreNeverSuggested) {
  // 十三参り in 2104: a window, but no day in it has a 六曜.
  const auto window = WindowFor(MilestoneKey::tt, In("2090/6/1"));
  ASSERT_TRUE(window);
  EXPECT_EQ(YearOf(window->first), 2104);
  EXPECT_TRUE(GoodDaysIn(*window).empty());

  // お宮参り from 2100-12-02 to 2101-02-09: only December's days.
  const std::vector<GoodDay> days = GoodDaysFor(MilestoneKey::omiya, In("2100/11/1"));
  ASSERT_FALSE(days.empty());
  for (const GoodDay& g : days) EXPECT_LE(g.day, MakeDate(2100, 12, 31)) << Ymd(g.day);
}

TEST(GoodDays, IsGoodDayMarksTheSuggestionsOnly) {
  const std::vector<GoodDay> days = GoodDaysFor(MilestoneKey::san, In("2022/5/10"));
  struct Case {
    CalendarDate day;
    bool good;
  } const cases[] = {
      {MakeDate(2025, 11, 16), true},   // 大安, a Sunday
      {MakeDate(2025, 10, 23), true},   // 大安, a weekday: suggested, if late
      {MakeDate(2025, 11, 15), false},  // the custom's day, 仏滅
      {MakeDate(2025, 11, 17), false},  // 赤口
      {MakeDate(2025, 9, 25), false},   // 大安, before the window
      {MakeDate(2025, 12, 3), false},   // 大安, after it
  };
  for (const Case& c : cases) EXPECT_EQ(IsGoodDay(days, c.day), c.good) << Ymd(c.day);
  EXPECT_FALSE(IsGoodDay({}, MakeDate(2025, 11, 16)));
}

TEST(GoodPart, EachRokuyoSaysWhichPartOfTheDayIsGood) {
  // 2026-04-19 is 旧3月3日, 大安; the days after it go on through the cycle.
  const std::pair<CalendarDate, std::string_view> cases[] = {
      {MakeDate(2026, 4, 19), "大安：一日中よい"},
      {MakeDate(2026, 4, 20), "赤口：正午ごろだけよい"},
      {MakeDate(2026, 4, 21), "先勝：午前がよい"},
      {MakeDate(2026, 4, 22), "友引：朝と夕方がよい"},
      {MakeDate(2026, 4, 23), "先負：午後がよい"},
      {MakeDate(2026, 4, 24), "仏滅：よい時間はない"},
      {MakeDate(1925, 12, 31), ""},
      {MakeDate(2101, 1, 1), ""},
  };
  for (const auto& [day, note] : cases) EXPECT_EQ(GoodPartNote(day), note) << Ymd(day);
  EXPECT_EQ(GoodPartOf("友引"), "朝と夕方がよい");
  EXPECT_EQ(GoodPartOf("仏滅"), "");
  EXPECT_EQ(GoodPartOf("日曜"), "");
}

// ---------------------------------------------------------------------------
// In the plan.

TEST(PlanGoodDays, EachBoxHasItsOwnWindowsDays) {
  const MilestoneInputs in = In("2022/5/10");
  const Plan plan = MakePlan({"はなこ", in}, AllPressed(in));
  const auto allIn = [](const std::vector<GoodDay>& days, int year) {
    return std::all_of(days.begin(), days.end(), [&](const GoodDay& g) {
      return YearOf(g.day) == year && (MonthOf(g.day) == 10 || MonthOf(g.day) == 11);
    });
  };
  const PlannedDate& three = DateIn(plan, "txtsan1");
  const PlannedDate& seven = DateIn(plan, "txtsan2");
  ASSERT_FALSE(three.goodDays.empty());
  ASSERT_FALSE(seven.goodDays.empty());
  EXPECT_EQ(three.goodDays.front().text, "令和7年11月16日(日)・大安（一日中よい）");
  EXPECT_TRUE(allIn(three.goodDays, 2025));
  EXPECT_TRUE(allIn(seven.goodDays, 2029));
  for (const std::string_view box :
       {"txtseven", "txttodoke", "txtyou", "txtscl", "txtjun", "txthig", "txtcol", "txtadu"}) {
    EXPECT_TRUE(DateIn(plan, box).goodDays.empty()) << box;
  }
  for (const std::string_view box : {"txtomiya", "txteat", "txtseku", "txtbirthday", "txttt"}) {
    EXPECT_FALSE(DateIn(plan, box).goodDays.empty()) << box;
  }
}

TEST(PlanGoodDays, TheWindowFollowsTheInputsNotTheBoxesText) {
  // Pressed for 2022-05-10; the birthday is now 2023-05-10, and the
  // お宮参り box holds a day chosen by hand.
  Boxes boxes = AllPressed(In("2022/5/10"));
  boxes["txtomiya"] = {"2023/7/1", BoxOrigin::chosen, MakeDate(2023, 5, 10)};
  const MilestoneInputs now = In("2023/5/10");
  const Plan plan = MakePlan({"", now}, boxes);

  const PlannedDate& three = DateIn(plan, "txtsan1");
  ASSERT_TRUE(three.forAnotherBirthday);
  ASSERT_FALSE(three.goodDays.empty());
  for (const GoodDay& g : three.goodDays) EXPECT_EQ(YearOf(g.day), 2026) << Ymd(g.day);

  // お宮参り: 2023-06-10 (the 31st day) to 2023-08-18 (the 100th).
  const PlannedDate& omiya = DateIn(plan, "txtomiya");
  ASSERT_FALSE(omiya.goodDays.empty());
  for (const GoodDay& g : omiya.goodDays) {
    EXPECT_GE(g.day, MakeDate(2023, 6, 10));
    EXPECT_LE(g.day, MakeDate(2023, 8, 18));
  }

  // Without a sex code the rule writes nothing: the boxes keep their text
  // but no days are suggested.
  const Plan noSex = MakePlan({"", In("2023/5/10", "")}, boxes);
  EXPECT_FALSE(DateIn(noSex, "txtseku").text.empty());
  EXPECT_TRUE(DateIn(noSex, "txtseku").goodDays.empty());
  EXPECT_TRUE(DateIn(noSex, "txtsan1").goodDays.empty());
  EXPECT_FALSE(DateIn(noSex, "txtomiya").goodDays.empty());
}

}  // namespace
}  // namespace pelundra
