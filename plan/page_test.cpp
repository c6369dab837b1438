#include "plan/page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calendar/holidays.h"
#include "milestones/ical.h"

namespace pelundra {
namespace {

// A plan as the page makes it, counting from 1日目, with the custom's counts.
Session Born(const char* birthday, const char* sex = "2", const char* name = "はな") {
  const Counts counts = CustomaryCounts(sex);
  return ApplyEach(PageSession(),
                   std::vector<Action>{
                       EditInput{Input::name, name}, EditInput{Input::birthday, birthday},
                       EditInput{Input::sex, sex}, EditInput{Input::omiyaDays, counts.omiyaDays},
                       EditInput{Input::eatDays, counts.eatDays}, PressAll{}})
      .session;
}

const PlanRow& RowOf(const Plan& plan, MilestoneKey key) {
  return plan.rows[static_cast<std::size_t>(key)];
}

TEST(PageTest, DatesInTodaysWords) {
  const struct {
    CalendarDate day;
    const char* text;
  } cases[] = {
      {MakeDate(2026, 12, 5), "令和8年(2026年)12月5日(土)"},
      {MakeDate(2046, 1, 1), "令和28年(2046年)1月1日(月)"},
      {MakeDate(2019, 5, 1), "令和元年(2019年)5月1日(水)"},
      {MakeDate(2019, 4, 30), "平成31年(2019年)4月30日(火)"},
  };
  for (const auto& c : cases) EXPECT_EQ(TodayDateText(c.day), c.text);
}

// The law's deadline heads the 出生届 on the page, with why it is not the
// 14th day.
TEST(PageTest, RegistrationDeadlineForATableOfBirths) {
  const struct {
    CalendarDate birthday;
    CalendarDate deadline;
    const char* reason;
  } cases[] = {
      {MakeDate(2026, 11, 28), MakeDate(2026, 12, 11), ""},  // an open Friday
      {MakeDate(2026, 3, 15), MakeDate(2026, 3, 30),
       "14日目の3月28日は土曜日のため"},  // a Saturday
      {MakeDate(2026, 12, 16), MakeDate(2027, 1, 4),
       "14日目の12月29日は年末年始のため"},  // the year's end
      {MakeDate(2026, 4, 23), MakeDate(2026, 5, 7),
       "14日目の5月6日は振替休日のため"},  // a 振替休日
  };
  for (const auto& c : cases) {
    const auto deadline = RegistrationDeadlineOf(c.birthday);
    ASSERT_TRUE(deadline);
    EXPECT_EQ(deadline->day, c.deadline);
    EXPECT_EQ(deadline->text, TodayDateText(c.deadline));
    EXPECT_EQ(deadline->reason, c.reason);
  }
}

TEST(PageTest, DaysLeftAndCountdown) {
  const CalendarDate today = MakeDate(2026, 12, 13);
  EXPECT_EQ(DaysFrom(today, MakeDate(2027, 1, 1)), 19);
  EXPECT_EQ(DaysFrom(today, MakeDate(2026, 12, 1)), -12);
  EXPECT_EQ(DaysLeftText(0), "今日");
  EXPECT_EQ(DaysLeftText(1), "明日");
  EXPECT_EQ(DaysLeftText(12), "あと12日");
  EXPECT_EQ(DaysLeftText(-1), "");
  EXPECT_EQ(DeadlineCountdown(5), "期限まであと5日");
  EXPECT_EQ(DeadlineCountdown(0), "期限は今日です");
  EXPECT_EQ(DeadlineCountdown(-1), "期限を過ぎています");
}

TEST(PageTest, CustomaryCountsFollowTheSex) {
  EXPECT_EQ(CustomaryCounts("1").omiyaDays, "31");
  EXPECT_EQ(CustomaryCounts("2").omiyaDays, "32");
  EXPECT_EQ(CustomaryCounts("").omiyaDays, "31");
  EXPECT_EQ(CustomaryCounts("2").eatDays, "100");
}

// The page counts as families do, the birth day as 1日目: お七夜 on 7日目,
// お宮参り on a boy's 31日目 and a girl's 32日目, お食初め on 100日目, worked by
// hand across the ends of months and years (and a leap day).
TEST(PageTest, CelebrationsCountedFromTheBirthDay) {
  struct Case {
    const char* birthday;
    const char* sex;
    CalendarDate seven, omiya, eat;
  };
  const Case cases[] = {
      {"2026/12/17", "2", MakeDate(2026, 12, 23), MakeDate(2027, 1, 17), MakeDate(2027, 3, 26)},
      {"2026/12/17", "1", MakeDate(2026, 12, 23), MakeDate(2027, 1, 16), MakeDate(2027, 3, 26)},
      {"2026/1/31", "1", MakeDate(2026, 2, 6), MakeDate(2026, 3, 2), MakeDate(2026, 5, 10)},
      {"2027/12/26", "2", MakeDate(2028, 1, 1), MakeDate(2028, 1, 26), MakeDate(2028, 4, 3)},
      {"2028/2/25", "2", MakeDate(2028, 3, 2), MakeDate(2028, 3, 27), MakeDate(2028, 6, 3)},
      {"2028/2/29", "1", MakeDate(2028, 3, 6), MakeDate(2028, 3, 30), MakeDate(2028, 6, 7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string{c.birthday} + " " + c.sex);
    const Plan plan = PlanOf(Born(c.birthday, c.sex));
    EXPECT_EQ(RowOf(plan, MilestoneKey::seven).dates[0].day, c.seven);
    EXPECT_EQ(RowOf(plan, MilestoneKey::omiya).dates[0].day, c.omiya);
    EXPECT_EQ(RowOf(plan, MilestoneKey::eat).dates[0].day, c.eat);
  }
  // The window counts the birth day as day 0, as it always has.
  const Plan window =
      PlanOf(ApplyEach({}, std::vector<Action>{EditInput{Input::birthday, "2026/12/17"},
                                               EditInput{Input::omiyaDays, "31"}, PressAll{}})
                 .session);
  EXPECT_EQ(RowOf(window, MilestoneKey::seven).dates[0].day, MakeDate(2026, 12, 24));
  EXPECT_EQ(RowOf(window, MilestoneKey::omiya).dates[0].day, MakeDate(2027, 1, 17));
}

// A count kept or linked before the page counted from 1日目 names the same
// day when read: 30 from day 0 is 31日目.
TEST(PageTest, CountsOfBeforeKeepTheirDay) {
  const struct {
    const char* before;
    const char* now;
  } cases[] = {
      {"30", "31"},   {"100", "101"}, {"0", "1"},   {"-5", "-4"}, {"３１", "32"},
      {"30日", "31"}, {"", ""},       {"　", "　"}, {"abc", "1"}, {"30.5", "30.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(CountFromOne(c.before), c.now) << c.before;
}

TEST(PageTest, InputsAsThePageHoldsThem) {
  const struct {
    MilestoneInputs in, out;
  } cases[] = {
      {{"2026/3/15", "２", "", ""}, {"2026/3/15", "2", "32", "100"}},
      {{"2026/3/15", "1", "", "110"}, {"2026/3/15", "1", "31", "110"}},
      {{"2026/3/15", "3", "0", "-5"}, {"2026/3/15", "", "0", "-5"}},
      {{"", "", "", ""}, {"", "", "31", "100"}},
  };
  for (const auto& c : cases) {
    const MilestoneInputs got = PageInputs(c.in);
    EXPECT_EQ(got.birthdayText, c.out.birthdayText);
    EXPECT_EQ(got.sexText, c.out.sexText);
    EXPECT_EQ(got.omiyaDaysText, c.out.omiyaDaysText);
    EXPECT_EQ(got.eatDaysText, c.out.eatDaysText);
    EXPECT_EQ(got.counting, DayCount::fromOne);
  }
}

// The 出生届's own 15th day is not presented; a day the family chose is
// 「出生届を出す日」, and the deadline is an event of its own.
// A plan's counts still the custom's follow the sex; typed ones stay.
TEST(PageTest, CountsStillTheCustomsFollowTheSex) {
  const MilestoneInputs girl{"2026/3/15", "２", "31", ""};
  const MilestoneInputs followed = PageInputs(girl, CustomCounts{true, false});
  EXPECT_EQ(followed.sexText, "2");
  EXPECT_EQ(followed.omiyaDaysText, "32");
  EXPECT_EQ(followed.eatDaysText, "");
  const MilestoneInputs typed =
      PageInputs({"2026/3/15", "1", "33", "110"}, CustomCounts{false, false});
  EXPECT_EQ(typed.omiyaDaysText, "33");
  EXPECT_EQ(typed.eatDaysText, "110");
  EXPECT_EQ(PageInputs({"", "", "", ""}, CustomCounts{}).omiyaDaysText, "31");
}

// What the family is told when the counts followed the sex chosen.
TEST(PageTest, CountsThatFollowTheSexAreSaid) {
  struct Case {
    MilestoneInputs before, after;
    std::string said;
  };
  const Case cases[] = {
      {{"2026/3/15", "2", "31", "100"},
       {"2026/3/15", "2", "32", "100"},
       "お宮参りの日数を、女の子のしきたりの32日目にしました。"},
      {{"2026/3/15", "1", "32", "100"},
       {"2026/3/15", "1", "31", "100"},
       "お宮参りの日数を、男の子のしきたりの31日目にしました。"},
      {{"2026/3/15", "", "32", "100"},
       {"2026/3/15", "", "31", "100"},
       "お宮参りの日数を、しきたりの31日目にしました。"},
      {{"2026/3/15", "1", "31", "100"}, {"2026/3/15", "1", "31", "100"}, ""},  // nothing changed
      {{"2026/3/15", "2", "45", ""}, {"2026/3/15", "2", "45", ""}, ""},        // typed: stays
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CountsFollowedNote(c.before, c.after), c.said) << c.after.omiyaDaysText;
  }
}

// Born 2026/11/1 (a girl): the 出生届 deadline Monday 11/16 (the 15th is a
// Sunday), お宮参り on 12/2, 七五三 in 2029 and 2033.
TEST(PageTest, RowsGoneByOnADay) {
  Session s = Born("2026/11/1");
  struct Case {
    MilestoneKey key;
    CalendarDate today;
    bool goneBy;
  };
  const Case cases[] = {
      {MilestoneKey::todoke, MakeDate(2026, 11, 16), false},
      {MilestoneKey::todoke, MakeDate(2026, 11, 17), true},
      {MilestoneKey::omiya, MakeDate(2026, 12, 2), false},
      {MilestoneKey::omiya, MakeDate(2026, 12, 3), true},
      {MilestoneKey::san, MakeDate(2030, 1, 1), false},
      {MilestoneKey::san, MakeDate(2033, 11, 16), true},
      // 成人 on the page: 18 from 2044-11-01; reaches 20 on 2046-10-31, so
      // the 二十歳のつどい of January 2047, the second Monday 2047-01-14.
      {MilestoneKey::adu, MakeDate(2044, 11, 2), false},
      {MilestoneKey::adu, MakeDate(2047, 1, 14), false},
      {MilestoneKey::adu, MakeDate(2047, 1, 15), true},
  };
  Plan plan = PlanOf(s);
  for (const Case& c : cases) {
    EXPECT_EQ(RowGoneBy(plan, RowOf(plan, c.key), c.today), c.goneBy)
        << static_cast<int>(c.key) << " " << FormatDate(c.today, "yyyy-mm-dd");
  }
  // A day chosen to file after the deadline is still to come.
  s = Apply(s, ChooseDay{{MilestoneKey::todoke, 0}, MakeDate(2026, 11, 20)}).session;
  plan = PlanOf(s);
  EXPECT_FALSE(RowGoneBy(plan, RowOf(plan, MilestoneKey::todoke), MakeDate(2026, 11, 17)));
  EXPECT_TRUE(RowGoneBy(plan, RowOf(plan, MilestoneKey::todoke), MakeDate(2026, 11, 21)));
  // No birthday, no day: nothing has gone by.
  const Plan empty = PlanOf(Born(""));
  EXPECT_FALSE(RowGoneBy(empty, RowOf(empty, MilestoneKey::omiya), MakeDate(2026, 12, 13)));
  EXPECT_FALSE(RowGoneBy(empty, RowOf(empty, MilestoneKey::todoke), MakeDate(2026, 12, 13)));
}

TEST(PageTest, RegistrationRowOnThePage) {
  Session s = Born("2026/11/28");
  Plan plan = PlanOf(s);
  const PlanRow& todoke = RowOf(plan, MilestoneKey::todoke);
  EXPECT_EQ(PageDateOf(todoke, todoke.dates[0]).headline, "");

  s = Apply(s, ChooseDay{{MilestoneKey::todoke, 0}, MakeDate(2026, 12, 8)}).session;
  plan = PlanOf(s);
  const PageDate chosen =
      PageDateOf(RowOf(plan, MilestoneKey::todoke), RowOf(plan, MilestoneKey::todoke).dates[0]);
  EXPECT_EQ(chosen.headline, TodayDateText(MakeDate(2026, 12, 8)));
  EXPECT_EQ(chosen.label, "出生届を出す日");
  for (const std::string& note : chosen.notes)
    EXPECT_FALSE(note.starts_with("届出の期限（")) << note;

  const auto events = PageEvents(plan);
  const auto named = [&](const char* what) {
    return std::find_if(events.begin(), events.end(),
                        [&](const PageEvent& e) { return e.what == what; });
  };
  ASSERT_NE(named("出生届の期限"), events.end());
  EXPECT_EQ(named("出生届の期限")->day, MakeDate(2026, 12, 11));
  ASSERT_NE(named("出生届を出す日"), events.end());
  EXPECT_TRUE(std::is_sorted(events.begin(), events.end(),
                             [](const PageEvent& a, const PageEvent& b) { return a.day < b.day; }));
}

// A day chosen for another row names the rule's day in today's words.
TEST(PageTest, ChosenDayNamesTheCustomsDay) {
  Session s = Born("2026/11/28");
  s = Apply(s, ChooseDay{{MilestoneKey::omiya, 0}, MakeDate(2027, 1, 3)}).session;
  const Plan plan = PlanOf(s);
  const PlanRow& omiya = RowOf(plan, MilestoneKey::omiya);
  const PageDate date = PageDateOf(omiya, omiya.dates[0]);
  EXPECT_EQ(date.headline, TodayDateText(MakeDate(2027, 1, 3)));
  EXPECT_EQ(date.origins,
            "しきたりの日：" + TodayDateText(*ParseDateText(omiya.dates[0].ruleText)));
  EXPECT_EQ(date.origins.find("平成"), std::string::npos);
}

// Days to file on: open days from the day after the birth to the deadline,
// 大安 first.
TEST(PageTest, RegistrationDaysAreOpenDaysUpToTheDeadline) {
  for (const CalendarDate birthday : {MakeDate(2026, 12, 16), MakeDate(2026, 3, 15)}) {
    const auto days = RegistrationDays(birthday);
    ASSERT_FALSE(days.empty());
    const CalendarDate deadline = *BirthRegistrationDeadline(birthday);
    for (const GoodDay& d : days) {
      EXPECT_GT(d.day, birthday);
      EXPECT_LE(d.day, deadline);
      EXPECT_FALSE(IsOfficeClosed(d.day)) << d.text;
    }
    const auto firstNotTaian =
        std::find_if(days.begin(), days.end(), [](const GoodDay& d) { return d.rokuyo != "大安"; });
    EXPECT_TRUE(std::none_of(firstNotTaian, days.end(),
                             [](const GoodDay& d) { return d.rokuyo == "大安"; }));
  }
}

TEST(PageTest, NoSuggestionBeforeToday) {
  const Plan plan = PlanOf(Born("2026/3/15"));
  const PlanRow& todoke = RowOf(plan, MilestoneKey::todoke);
  const auto all = PageGoodDays(plan, MilestoneKey::todoke, todoke.dates[0]);
  const auto later =
      PageGoodDays(plan, MilestoneKey::todoke, todoke.dates[0], MakeDate(2026, 3, 20));
  ASSERT_FALSE(later.empty());
  EXPECT_LT(later.size(), all.size());
  for (const GoodDay& d : later) EXPECT_GE(d.day, MakeDate(2026, 3, 20)) << d.text;
}

TEST(PageTest, RegistrationMonthMarks) {
  const auto birthday = MakeDate(2026, 12, 16);  // deadline 2027-01-04
  using K = RegistrationDayKind;
  const struct {
    CalendarDate day;
    RegistrationDay mark;
  } cases[] = {
      {MakeDate(2026, 12, 18), {}},
      {MakeDate(2026, 12, 19), {K::closed, "役所は休み（土曜日）"}},
      {MakeDate(2026, 12, 30), {K::closed, "役所は休み（年末年始）"}},
      {MakeDate(2027, 1, 4), {K::deadline, "届出の期限"}},
      {MakeDate(2027, 1, 5), {K::pastDeadline, "この日は届出の期限を過ぎています"}},
  };
  for (const auto& c : cases) {
    const RegistrationDay got = RegistrationDayOf(MilestoneKey::todoke, c.day, birthday);
    EXPECT_EQ(got.kind, c.mark.kind) << got.text;
    EXPECT_EQ(got.text, c.mark.text);
    EXPECT_EQ(RegistrationDayOf(MilestoneKey::omiya, c.day, birthday), RegistrationDay{});
  }
  EXPECT_NE(PageDayNote(MilestoneKey::todoke, MakeDate(2027, 1, 2), birthday)
                .find("役所は休み（年末年始）"),
            std::string::npos);
  EXPECT_NE(
      PageDayNote(MilestoneKey::todoke, MakeDate(2027, 1, 5), birthday).find("期限を過ぎています"),
      std::string::npos);
  EXPECT_EQ(PageChooserTitle(MilestoneKey::todoke, 1), "出生届を出す日を選ぶ");
  // A 七五三 visit by the age its card shows, never by its box's place.
  EXPECT_EQ(PageChooserTitle(MilestoneKey::san, 2, "７歳の年"), "七五三（７歳の年）の日を選ぶ");
  EXPECT_EQ(PageChooserTitle(MilestoneKey::san, 2, "５歳の年"), "七五三（５歳の年）の日を選ぶ");
  EXPECT_EQ(PageChooserTitle(MilestoneKey::san, 2), "七五三の日を選ぶ");
  // A date's buttons name their row and day for a screen reader.
  PageDate day;
  day.headline = "令和9年(2027年)1月31日(日)";
  day.rokuyoAndHoliday = "大安";
  EXPECT_EQ(PageChooseName(MilestoneKey::omiya, 1, day),
            "お宮参り 令和9年(2027年)1月31日(日)・大安 の日を選ぶ");
  EXPECT_EQ(PageChooseName(MilestoneKey::todoke, 1, day),
            "出生届を出す日 令和9年(2027年)1月31日(日)・大安 を選ぶ");
  EXPECT_EQ(PageChooseName(MilestoneKey::san, 2, PageDate{}, {}, "７歳の年"),
            "七五三（７歳の年）の日を選ぶ");
  EXPECT_EQ(PageChooseName(MilestoneKey::san, 2, day, {}, "３歳の年"),
            "七五三（３歳の年） 令和9年(2027年)1月31日(日)・大安 の日を選ぶ");
  EXPECT_EQ(PageChooseName(MilestoneKey::todoke, 1, PageDate{}, "令和8年(2026年)12月11日(金)"),
            "出生届を出す日を選ぶ（届出の期限 令和8年(2026年)12月11日(金)）");
  EXPECT_EQ(PageResetName(MilestoneKey::san, 2, "７歳の年"),
            "七五三（７歳の年）を決まりの日に戻す");
  EXPECT_EQ(PageResetName(MilestoneKey::todoke, 1), "出生届を出す日を決まりの日に戻す");
}

// Twins on one phone: each plan's events are named by its own id, and a
// corrected birthday keeps the names.
TEST(PageTest, EventsNamedByThePlansId) {
  const auto uids = [](const Session& s, const char* id) {
    std::vector<std::string> out;
    for (const CalendarEvent& e :
         ExportPlan(PlanOf(s), Surface::page, "20261213T000000Z", {}, id).events) {
      out.push_back(e.uid);
    }
    std::sort(out.begin(), out.end());
    return out;
  };
  const auto hana = uids(Born("2026/11/28", "2", "はな"), "p1");
  const auto mei = uids(Born("2026/11/28", "2", "めい"), "p2");
  ASSERT_FALSE(hana.empty());
  std::vector<std::string> both;
  std::set_intersection(hana.begin(), hana.end(), mei.begin(), mei.end(), std::back_inserter(both));
  EXPECT_TRUE(both.empty());
  EXPECT_EQ(uids(Born("2026/11/29", "2", "はな"), "p1"), hana);
  for (const std::string& uid : hana) EXPECT_TRUE(uid.starts_with("p1-")) << uid;
  // The window keeps birthday and row; a text that is no id is not used.
  const auto window =
      ExportPlan(PlanOf(Born("2026/11/28")), Surface::window, "20261213T000000Z", {}, "p1");
  for (const CalendarEvent& e : window.events) EXPECT_TRUE(e.uid.starts_with("20261128-")) << e.uid;
  for (const CalendarEvent& e :
       ExportPlan(PlanOf(Born("2026/11/28")), Surface::page, "20261213T000000Z", {}, "a b\r\nX:1")
           .events) {
    EXPECT_TRUE(e.uid.starts_with("20261128-")) << e.uid;
  }
}

TEST(PageTest, PrintedHeadingCutsALongName) {
  EXPECT_EQ(PrintedHeading("はな"), "はなちゃんの行事予定");
  EXPECT_EQ(PrintedHeading(""), "赤ちゃんの行事予定");
  std::string name;
  for (int i = 0; i < 125; ++i) name += "じゅげむ";
  const std::string heading = PrintedHeading(name);
  EXPECT_EQ(heading, name.substr(0, 120) + "…ちゃんの行事予定");
  EXPECT_EQ(PrintedHeading(name.substr(0, 120)), name.substr(0, 120) + "ちゃんの行事予定");
  // Forty characters whatever their bytes: letters, and a four-byte one.
  const std::string letters(500, 'a');
  EXPECT_EQ(PrintedHeading(letters), letters.substr(0, 40) + "…ちゃんの行事予定");
  EXPECT_EQ(PrintedHeading(letters.substr(0, 40)), letters.substr(0, 40) + "ちゃんの行事予定");
  const std::string emoji = "\U0001F476";
  EXPECT_EQ(PrintedHeading(letters.substr(0, 39) + emoji + "b"),
            letters.substr(0, 39) + emoji + "…ちゃんの行事予定");
}

// The text read as a family member would: the birthday, then the next three
// events from today (2026-12-13: the deadline and お七夜 are gone by), then
// the link.
TEST(PageTest, ShareTextNamesTheNextThreeEvents) {
  const Plan plan = PlanOf(Born("2026/11/28"));
  EXPECT_EQ(ShareText(plan, MakeDate(2026, 12, 13), "https://example.invalid/#v=1"),
            "はなちゃんの行事予定\n"
            "生年月日：令和8年(2026年)11月28日(土)\n"
            "これからの行事：\n"
            "・お宮参り　令和8年(2026年)12月29日(火)\n"
            "・初節句　令和9年(2027年)3月3日(水)\n"
            "・お食初め　令和9年(2027年)3月7日(日)\n"  // the 100th day, counting from 1
            "https://example.invalid/#v=1\n");
  // On the day itself the day still, not 「今日」, which is stale once sent.
  const std::string onTheDay = ShareText(plan, MakeDate(2026, 12, 29), "");
  EXPECT_NE(onTheDay.find("・お宮参り　令和8年(2026年)12月29日(火)\n"), std::string::npos);
  EXPECT_EQ(onTheDay.find("今日"), std::string::npos);
  EXPECT_EQ(onTheDay.find("あと"), std::string::npos);
  // 成人 as the page has it: 18 on 2044-11-28 (a Monday); reaches 20 on
  // 2046-11-27, so the 二十歳のつどい on 2047-01-14, January's second Monday.
  const std::string grown = ShareText(plan, MakeDate(2044, 11, 1), "");
  EXPECT_NE(grown.find("・18歳（成年）　令和26年(2044年)11月28日(月)\n"), std::string::npos)
      << grown;
  EXPECT_NE(grown.find("・二十歳のつどい　令和29年(2047年)1月14日(月)\n"), std::string::npos)
      << grown;
  EXPECT_EQ(grown.find("・成人"), std::string::npos) << grown;
  // Nothing left to come: no list.
  EXPECT_EQ(ShareText(plan, MakeDate(2100, 1, 1), ""),
            "はなちゃんの行事予定\n生年月日：令和8年(2026年)11月28日(土)\n");
}

}  // namespace
}  // namespace pelundra
