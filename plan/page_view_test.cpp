#include "plan/page_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "milestones/explanations.h"
#include "plan/page_inputs.h"
#include "plan/page_notices.h"

namespace pelundra {
namespace {

PlanInputs Inputs(const char* birthday, const char* sex, const char* name = "はな") {
  return {name, PageInputs({birthday, sex, "", ""})};
}

PageViewInputs Family(Session session, CalendarDate today) {
  PageViewInputs in;
  in.session = std::move(session);
  in.plans = {{"p1", in.session.inputs.name, in.session.inputs.inputs.birthdayText, 0}};
  in.current = "p1";
  in.today = today;
  in.stamp = "20261213T000000Z";
  return in;
}

const RowCard& Row(const PageView& v, MilestoneKey key) {
  return v.rows[static_cast<std::size_t>(key)];
}

const MonthCell& Cell(const MonthView& m, CalendarDate day) {
  static const MonthCell none;
  const auto it = std::find_if(m.cells.begin(), m.cells.end(),
                               [&](const MonthCell& c) { return c.day == day; });
  return it == m.cells.end() ? none : *it;
}

// The 出生届's deadline heads its row, moved by the year's end and by a
// 振替休日, with how many days are left; the next event follows today.
TEST(PageViewTest, RegistrationDeadlineAndNextEvent) {
  const struct {
    const char* birthday;
    CalendarDate today;
    const char* deadline;
    const char* reason;
    const char* countdown;
    const char* next;
  } cases[] = {
      // Across the year's end: 12/29 is closed, so is every day to 1/3. お七夜 is
      // the 7th day counting the birth day as the first: 12/22.
      {"2026/12/16", MakeDate(2026, 12, 20), "令和9年(2027年)1月4日(月)",
       "（14日目の12月29日は年末年始のため）", "期限まであと15日",
       "次の行事：お七夜/命名（あと2日）"},
      // 5/6 is the 振替休日 of 憲法記念日 on a Sunday.
      {"2026/4/23", MakeDate(2026, 4, 24), "令和8年(2026年)5月7日(木)",
       "（14日目の5月6日は振替休日のため）", "期限まであと13日",
       "次の行事：お七夜/命名（あと5日）"},
      // On the day itself, and an open Friday.
      {"2026/11/28", MakeDate(2026, 12, 11), "令和8年(2026年)12月11日(金)", "", "期限は今日です",
       "次の行事：出生届の期限（今日）"},
  };
  for (const auto& c : cases) {
    const PageView v = ViewOfPage(Family(RestoredSession(Inputs(c.birthday, "2"), {}), c.today));
    const RowDeadline& d = Row(v, MilestoneKey::todoke).deadline;
    EXPECT_TRUE(d.shown) << c.birthday;
    EXPECT_EQ(d.label, "届出の期限");
    EXPECT_EQ(d.text, c.deadline);
    EXPECT_EQ(d.reason, c.reason);
    EXPECT_EQ(d.countdown, c.countdown);
    EXPECT_EQ(v.nextLine, c.next);
    // The row's own 15th day is no day to show; no other row has a deadline.
    const DateCard& todoke = Row(v, MilestoneKey::todoke).dates[0];
    EXPECT_TRUE(todoke.ruleDay);
    EXPECT_EQ(todoke.dayText, "");
    EXPECT_TRUE(todoke.toChoose);
    EXPECT_FALSE(Row(v, MilestoneKey::omiya).deadline.shown);
  }
}

// The month view of the 出生届 gives its flags as values: the 振替休日 a day
// off and closed, the deadline, a Saturday, today.
TEST(PageViewTest, RegistrationMonthFlags) {
  PageViewInputs in = Family(RestoredSession(Inputs("2026/4/23", "2"), {}), MakeDate(2026, 4, 24));
  in.month = OpenMonth{"txttodoke", 2026, 5, MakeDate(2026, 5, 1)};
  const MonthView m = ViewOfPage(in).month;
  ASSERT_TRUE(m.open);
  EXPECT_EQ(m.title, "2026年（令和8年）5月");
  const MonthCell& furikae = Cell(m, MakeDate(2026, 5, 6));
  EXPECT_TRUE(furikae.dayOff);
  EXPECT_TRUE(furikae.closed);
  EXPECT_EQ(furikae.tone, DayTone::holiday);
  EXPECT_EQ(furikae.tag, "休");
  EXPECT_EQ(furikae.title, "振替休日・役所は休み（振替休日）");
  const MonthCell& deadline = Cell(m, MakeDate(2026, 5, 7));
  EXPECT_TRUE(deadline.deadline);
  EXPECT_FALSE(deadline.closed);
  EXPECT_EQ(deadline.tag, "期限");
  EXPECT_EQ(deadline.tone, DayTone::plain);
  const MonthCell& saturday = Cell(m, MakeDate(2026, 5, 9));
  EXPECT_EQ(saturday.tone, DayTone::saturday);
  EXPECT_TRUE(saturday.dayOff);
  EXPECT_FALSE(saturday.suggested);  // after the deadline
  EXPECT_TRUE(Cell(m, MakeDate(2026, 5, 1)).selected);
  EXPECT_FALSE(Cell(m, MakeDate(2026, 5, 2)).selected);
  // 4/26 to 5/2 open the month; 4/30 is not a day of May.
  EXPECT_FALSE(m.cells[4].day.has_value());
  EXPECT_EQ(m.cells.size(), 42u);
  // Today is in April.
  EXPECT_TRUE(
      std::none_of(m.cells.begin(), m.cells.end(), [](const MonthCell& c) { return c.today; }));
}

// The 出生届's month view opens on a day the family can file: the day they
// chose, else the legal deadline (14 days counting the birth day, moved past
// the days offices are closed), never the row's own 15th day, which may be a
// closed day after the deadline. Each deadline worked out with a calendar.
TEST(PageViewTest, RegistrationMonthOpensOnADayToFile) {
  const struct {
    CalendarDate born;
    std::optional<CalendarDate> chosen;
    CalendarDate opensOn;
    const char* month;
    bool deadline;  // the day opened on is the deadline
  } cases[] = {
      // 14th day Wed 12/30; 12/29 to 1/3 closed (年末年始); 1/4 a Monday. The
      // row's own day, 12/31, is closed.
      {MakeDate(2026, 12, 17), std::nullopt, MakeDate(2027, 1, 4), "2027年（令和9年）1月", true},
      // 14th day Tue 12/29.
      {MakeDate(2026, 12, 16), std::nullopt, MakeDate(2027, 1, 4), "2027年（令和9年）1月", true},
      // 14th day Sat 3/28; Sun 3/29; Mon 3/30.
      {MakeDate(2026, 3, 15), std::nullopt, MakeDate(2026, 3, 30), "2026年（令和8年）3月", true},
      // 14th day Sat 11/22; Sun 11/23 勤労感謝の日; Mon 11/24 its 振替休日; Tue 11/25.
      {MakeDate(2025, 11, 9), std::nullopt, MakeDate(2025, 11, 25), "2025年（令和7年）11月", true},
      // 14th day Wed 5/6, the 振替休日 of 憲法記念日 (Sun 5/3); Thu 5/7.
      {MakeDate(2026, 4, 23), std::nullopt, MakeDate(2026, 5, 7), "2026年（令和8年）5月", true},
      // Golden Week: 14th day Sat 5/1, then Sun 5/2, 憲法記念日 Mon 5/3,
      // みどりの日 Tue 5/4, こどもの日 Wed 5/5; Thu 5/6.
      {MakeDate(2027, 4, 18), std::nullopt, MakeDate(2027, 5, 6), "2027年（令和9年）5月", true},
      // 14th day Fri 12/11, open: no move.
      {MakeDate(2026, 11, 28), std::nullopt, MakeDate(2026, 12, 11), "2026年（令和8年）12月", true},
      // A day chosen, Fri 12/25, before the deadline 2027/1/4.
      {MakeDate(2026, 12, 17), MakeDate(2026, 12, 25), MakeDate(2026, 12, 25),
       "2026年（令和8年）12月", false},
  };
  for (const auto& c : cases) {
    const std::string born = std::to_string(YearOf(c.born)) + "/" +
                             std::to_string(MonthOf(c.born)) + "/" + std::to_string(DayOf(c.born));
    Session s = RestoredSession(Inputs(born.c_str(), "2"), {});
    if (c.chosen) s = Apply(s, ChooseDay{{MilestoneKey::todoke, 0}, *c.chosen}).session;
    PageViewInputs in = Family(s, c.born);
    const DateCard card = Row(ViewOfPage(in), MilestoneKey::todoke).dates[0];
    EXPECT_TRUE(card.hasDay) << born;
    EXPECT_EQ(card.day, c.opensOn) << born;
    // The month opened as the page opens it: the card's day, its month.
    in.month = OpenMonth{"txttodoke", 0, 0, card.day};
    const MonthView m = ViewOfPage(in).month;
    ASSERT_TRUE(m.open) << born;
    EXPECT_EQ(m.title, c.month) << born;
    const MonthCell& opened = Cell(m, c.opensOn);
    EXPECT_TRUE(opened.selected) << born;
    EXPECT_FALSE(opened.closed) << born;
    EXPECT_EQ(opened.deadline, c.deadline) << born;
    EXPECT_EQ(opened.chosen, c.chosen.has_value()) << born;
    EXPECT_EQ(std::count_if(m.cells.begin(), m.cells.end(),
                            [](const MonthCell& cell) { return cell.selected; }),
              1)
        << born;
  }
}

// The page explains each row as families do it today; the window keeps its
// texts as they always were.
TEST(PageViewTest, ExplanationsInTodaysPractice) {
  const std::string_view filing = PageExplanation(MilestoneKey::todoke);
  EXPECT_EQ(filing.find("印鑑"), std::string_view::npos) << filing;
  EXPECT_EQ(filing.find("印"), std::string_view::npos) << filing;
  for (const std::string_view what : {"出生証明書", "母子健康手帳", "本人確認書類", "１４日以内"}) {
    EXPECT_NE(filing.find(what), std::string_view::npos) << what;
  }
  EXPECT_EQ(DefaultExplanation(MilestoneKey::todoke),
            "役所に出生届を提出。生後２週間が提出期限。出生届、印鑑、母子健康手帳を忘れずに！");
  EXPECT_EQ(DefaultExplanation(MilestoneKey::you), "幼稚園に入学（３年保育の場合）");
  EXPECT_EQ(DefaultExplanation(MilestoneKey::seku),
            "生後はじめて迎える節句（生後１ケ月以内なら翌年に繰り越し）。");
  // A kindergarten is entered (入園), a month written か月.
  EXPECT_EQ(PageExplanation(MilestoneKey::you), "幼稚園に入園（３年保育の場合）。");
  EXPECT_EQ(PageExplanation(MilestoneKey::seku),
            "生後はじめて迎える節句（生後１か月以内なら翌年に繰り越し）。");
  // 成人 is the 成人 row's own to change.
  EXPECT_EQ(PageExplanation(MilestoneKey::adu), OneLineExplanation(MilestoneKey::adu));

  const PageView v =
      ViewOfPage(Family(RestoredSession(Inputs("2026/11/28", "2"), {}), MakeDate(2026, 12, 13)));
  for (const RowCard& r : v.rows) {
    EXPECT_EQ(r.explanation, PageExplanation(r.key)) << r.stem;
    // One line on the page.
    EXPECT_EQ(r.explanation.find_first_of("\r\n"), std::string::npos) << r.stem;
  }
  // The page's calendar file and Google links explain in the same words.
  EXPECT_EQ(v.calendar.text.find("印鑑"), std::string::npos);
  EXPECT_NE(v.calendar.text.find("本人確認書類"), std::string::npos);
  for (const PageCalendarEvent& e : v.calendar.events) {
    EXPECT_EQ(e.link.find("%E5%8D%B0%E9%91%91"), std::string::npos) << e.summary;  // 印鑑
  }
}

// A day the family chose: its card, the month view's mark, what the plan
// keeps, and the same session made again from what was kept.
TEST(PageViewTest, ChosenDay) {
  Session s = RestoredSession(Inputs("2026/11/28", "2"), {});
  s = Apply(s, ChooseDay{{MilestoneKey::omiya, 0}, MakeDate(2027, 1, 3)}).session;
  PageViewInputs in = Family(s, MakeDate(2026, 12, 13));
  in.month = OpenMonth{"txtomiya", 2027, 1, MakeDate(2027, 1, 3)};
  const PageView v = ViewOfPage(in);
  const DateCard& omiya = Row(v, MilestoneKey::omiya).dates[0];
  EXPECT_EQ(omiya.dayText, "令和9年(2027年)1月3日(日)");
  EXPECT_EQ(omiya.whenText, "あと21日");
  EXPECT_TRUE(omiya.chosen);
  EXPECT_FALSE(omiya.toChoose);
  EXPECT_TRUE(omiya.canGoBackToRule);
  EXPECT_EQ(omiya.origins, "しきたりの日：令和8年(2026年)12月29日(火)");
  EXPECT_EQ(omiya.resetName, "お宮参りを決まりの日に戻す");
  EXPECT_EQ(omiya.chooserTitle, "お宮参りの日を選ぶ");
  // A day still the rule's is still to choose.
  EXPECT_TRUE(Row(v, MilestoneKey::eat).dates[0].toChoose);
  EXPECT_EQ(v.nextLine, "次の行事：お宮参り（あと21日）");
  EXPECT_TRUE(Row(v, MilestoneKey::omiya).next);
  EXPECT_FALSE(Row(v, MilestoneKey::eat).next);

  const MonthCell& chosen = Cell(v.month, MakeDate(2027, 1, 3));
  EXPECT_TRUE(chosen.chosen);
  EXPECT_TRUE(chosen.selected);
  EXPECT_EQ(Cell(v.month, MakeDate(2027, 1, 1)).tone, DayTone::holiday);
  EXPECT_EQ(Cell(v.month, MakeDate(2027, 1, 2)).tone, DayTone::saturday);
  EXPECT_FALSE(Cell(v.month, MakeDate(2027, 1, 4)).chosen);
  EXPECT_FALSE(v.month.note.empty());

  ASSERT_EQ(v.kept.size(), 1u);
  EXPECT_EQ(v.kept[0].box, "txtomiya");
  EXPECT_EQ(v.kept[0].day, MakeDate(2027, 1, 3));
  EXPECT_EQ(v.kept[0].forBirthday, MakeDate(2026, 11, 28));
  const Session again = RestoredSession(s.inputs, v.kept);
  EXPECT_EQ(again.boxes.at("txtomiya").text, s.boxes.at("txtomiya").text);
  EXPECT_EQ(again.boxes.at("txtomiya").origin, BoxOrigin::chosen);
  // Kept under another birthday, it says so on the card.
  const Session moved = RestoredSession(Inputs("2026/11/29", "2"), v.kept);
  const DateCard moved_card =
      Row(ViewOfPage(Family(moved, MakeDate(2026, 12, 13))), MilestoneKey::omiya).dates[0];
  EXPECT_EQ(moved_card.origins, "前の生年月日で選んだ日です");
}

// Days gone by: their rows are counted among the past, their cards say no
// days left.
TEST(PageViewTest, DaysGoneBy) {
  const PageView v =
      ViewOfPage(Family(RestoredSession(Inputs("2026/11/1", "2"), {}), MakeDate(2026, 12, 13)));
  EXPECT_TRUE(Row(v, MilestoneKey::seven).goneBy);
  EXPECT_TRUE(Row(v, MilestoneKey::todoke).goneBy);
  EXPECT_TRUE(Row(v, MilestoneKey::omiya).goneBy);
  EXPECT_FALSE(Row(v, MilestoneKey::eat).goneBy);
  EXPECT_EQ(v.pastRows, 3u);
  const DateCard& omiya = Row(v, MilestoneKey::omiya).dates[0];
  EXPECT_TRUE(omiya.past);
  EXPECT_EQ(omiya.daysLeft, -11);
  EXPECT_EQ(omiya.whenText, "");
  EXPECT_EQ(Row(v, MilestoneKey::todoke).deadline.countdown, "");
  // お食初め on the 100th day, 2027-02-08.
  EXPECT_EQ(v.nextLine, "次の行事：お食初め（あと57日）");
}

// Twins on one phone: each plan has its label, and the calendar's events
// are named by the plan shown.
TEST(PageViewTest, TwinsAndLabels) {
  PageViewInputs in =
      Family(RestoredSession(Inputs("2026/11/28", "2", "はな"), {}), MakeDate(2026, 12, 13));
  in.plans = {{"p1", "はな", "2026/11/28", 0},
              {"p2", "　", "2026/11/28", 0},
              {"p3", "じゅげむじゅげむごこうのすりきれかいじゃりすいぎょ", "", 0},
              {"p4", "", "", 0}};
  in.current = "p2";
  const PageView v = ViewOfPage(in);
  ASSERT_EQ(v.plans.size(), 4u);
  EXPECT_EQ(v.plans[0].label, "はな（2026/11/28）");
  EXPECT_EQ(v.plans[1].label, "名前なし（2026/11/28）");
  EXPECT_EQ(v.plans[2].label, "じゅげむじゅげむごこうのすりきれかいじゃ…");
  EXPECT_EQ(v.plans[3].label, "名前なし");
  EXPECT_EQ(v.plans[1].id, "p2");
  EXPECT_TRUE(v.showsPlans);
  ASSERT_FALSE(v.calendar.events.empty());
  for (const PageCalendarEvent& e : v.calendar.events) {
    EXPECT_TRUE(e.uid.starts_with("p2-")) << e.uid;
  }
  const auto omiya =
      std::find_if(v.calendar.events.begin(), v.calendar.events.end(),
                   [](const PageCalendarEvent& e) { return e.uid == "p2-omiya@pelundra"; });
  ASSERT_NE(omiya, v.calendar.events.end());
  EXPECT_EQ(omiya->dates, "20261229/20261230");
  EXPECT_EQ(omiya->linkText, "お宮参り（はな）　令和8年(2026年)12月29日(火)");
  EXPECT_TRUE(omiya->link.starts_with(
      "https://calendar.google.com/calendar/render?action=TEMPLATE&text=%E3%81%8A"))
      << omiya->link;
  EXPECT_NE(omiya->link.find("&dates=20261229%2F20261230&details="), std::string::npos);
  // One empty plan alone is nothing to switch between.
  in.plans = {{"p4", " ", "", 0}};
  EXPECT_FALSE(ViewOfPage(in).showsPlans);
  in.plans = {{"p4", "", "", 1}};
  EXPECT_TRUE(ViewOfPage(in).showsPlans);
}

// A boy has one 七五三 visit: the second line does not show; a girl's two do.
TEST(PageViewTest, BoysShichigosan) {
  const CalendarDate today = MakeDate(2026, 12, 13);
  const PageView boy = ViewOfPage(Family(RestoredSession(Inputs("2026/11/28", "1"), {}), today));
  const RowCard& san = Row(boy, MilestoneKey::san);
  ASSERT_EQ(san.dates.size(), 2u);
  EXPECT_TRUE(san.dates[0].shown);
  EXPECT_EQ(san.dates[0].dayText, "令和13年(2031年)11月15日(土)");
  EXPECT_FALSE(san.dates[1].shown);
  const PageView girl = ViewOfPage(Family(RestoredSession(Inputs("2026/11/28", "2"), {}), today));
  EXPECT_TRUE(Row(girl, MilestoneKey::san).dates[1].shown);
  EXPECT_EQ(Row(girl, MilestoneKey::san).dates[0].dayText, "令和11年(2029年)11月15日(木)");
  // Each visit named by the age its card shows: a girl's 3 and 7, a boy's 5.
  const RowCard& girls = Row(girl, MilestoneKey::san);
  EXPECT_EQ(girls.dates[0].ageText, "３歳の年");
  EXPECT_EQ(girls.dates[0].chooserTitle, "七五三（３歳の年）の日を選ぶ");
  EXPECT_EQ(girls.dates[1].chooserTitle, "七五三（７歳の年）の日を選ぶ");
  EXPECT_TRUE(
      girls.dates[1].chooseName.starts_with("七五三（７歳の年） 令和15年(2033年)11月15日(火)・"));
  EXPECT_EQ(girls.dates[1].resetName, "七五三（７歳の年）を決まりの日に戻す");
  EXPECT_EQ(san.dates[0].chooserTitle, "七五三（５歳の年）の日を選ぶ");
  // The calendar file and Google's links name them the same way.
  std::vector<std::string> summaries, links;
  for (const PageCalendarEvent& e : girl.calendar.events) {
    summaries.push_back(e.summary);
    links.push_back(e.linkText);
  }
  EXPECT_NE(std::find(summaries.begin(), summaries.end(), "七五三（はな・３歳の年）"),
            summaries.end());
  EXPECT_NE(std::find(summaries.begin(), summaries.end(), "七五三（はな・７歳の年）"),
            summaries.end());
  EXPECT_NE(std::find(links.begin(), links.end(),
                      "七五三（はな・７歳の年）　令和15年(2033年)11月15日(火)"),
            links.end());
  for (const std::string& text : summaries)
    EXPECT_EQ(text.find("七五三（はな）"), std::string::npos);
}

// 成人 on the page: the day of coming of age (18, 民法4条) and the
// 二十歳のつどい (成人の日 of the January of the school year of twenty), in
// place of the window's 20th birthday, with no day to choose. Born
// 2026-04-01: 18 on 2044-04-01 (a Friday); reaches 20 on 2046-03-31, so the
// school year 2045 and 2046-01-08, January's second Monday. Born 4/2: 18 on
// 2044-04-02 (Saturday), the next grade, 2047-01-14.
TEST(PageViewTest, AdulthoodOnThePage) {
  const CalendarDate today = MakeDate(2026, 12, 13);
  const struct {
    const char* birthday;
    const char* majority;
    const char* ceremony;
  } cases[] = {
      {"2026/4/1", "令和26年(2044年)4月1日(金)", "令和28年(2046年)1月8日(月)"},
      {"2026/4/2", "令和26年(2044年)4月2日(土)", "令和29年(2047年)1月14日(月)"},
      {"2026/12/17", "令和26年(2044年)12月17日(土)", "令和29年(2047年)1月14日(月)"},
  };
  for (const auto& c : cases) {
    const PageView v = ViewOfPage(Family(RestoredSession(Inputs(c.birthday, "2"), {}), today));
    const RowCard& adu = Row(v, MilestoneKey::adu);
    EXPECT_EQ(adu.caption, "成人");
    ASSERT_EQ(adu.dates.size(), 2u) << c.birthday;
    EXPECT_EQ(adu.dates[0].box, "adu-majority");
    EXPECT_EQ(adu.dates[0].label, "18歳（成年）");
    EXPECT_EQ(adu.dates[0].dayText, c.majority) << c.birthday;
    EXPECT_EQ(adu.dates[1].box, "adu-tsudoi");
    EXPECT_EQ(adu.dates[1].label, "二十歳のつどい");
    EXPECT_EQ(adu.dates[1].dayText, c.ceremony) << c.birthday;
    ASSERT_FALSE(adu.dates[1].notes.empty());
    EXPECT_EQ(adu.dates[1].notes.back(), "日にちはお住まいの市区町村が決めます。");
    EXPECT_NE(adu.dates[1].rokuyoAndHoliday.find("成人の日"), std::string::npos);
    for (const DateCard& d : adu.dates) {
      EXPECT_TRUE(d.fixed);
      EXPECT_TRUE(d.hasDay);
      EXPECT_TRUE(d.shown);
      EXPECT_FALSE(d.toChoose);
      EXPECT_FALSE(d.canGoBackToRule);
      EXPECT_TRUE(d.goodDays.empty());
    }
    // Both in the calendar file, with Google's links; never the 20th birthday.
    std::vector<std::string> summaries, links;
    for (const PageCalendarEvent& e : v.calendar.events) {
      summaries.push_back(e.summary);
      links.push_back(e.linkText);
      EXPECT_FALSE(e.summary.starts_with("成人")) << e.summary;
    }
    EXPECT_NE(
        std::find(links.begin(), links.end(), "18歳（成年）（はな）　" + std::string{c.majority}),
        links.end());
    EXPECT_NE(
        std::find(links.begin(), links.end(), "二十歳のつどい（はな）　" + std::string{c.ceremony}),
        links.end());
    EXPECT_NE(v.calendar.text.find("UID:p1-adu-majority@pelundra"), std::string::npos);
    EXPECT_NE(v.calendar.text.find("UID:p1-adu-tsudoi@pelundra"), std::string::npos);
    EXPECT_EQ(v.calendar.text.find("UID:p1-adu@pelundra"), std::string::npos);
  }
  // No birthday: the two lines, with no day.
  const PageView none = ViewOfPage(Family(RestoredSession(Inputs("", ""), {}), today));
  const RowCard& adu = Row(none, MilestoneKey::adu);
  ASSERT_EQ(adu.dates.size(), 2u);
  EXPECT_EQ(adu.dates[0].dayText, "―");
  EXPECT_FALSE(adu.dates[0].hasDay);
  // The next event, two days before the ceremony.
  const PageView soon =
      ViewOfPage(Family(RestoredSession(Inputs("2026/12/17", "2"), {}), MakeDate(2047, 1, 12)));
  EXPECT_EQ(soon.nextLine, "次の行事：二十歳のつどい（あと2日）");
  EXPECT_TRUE(Row(soon, MilestoneKey::adu).next);
}

// A birthday that names no day: no dates, no calendar, no next event; the
// message stands at the birthday; the dates of before are not shown.
TEST(PageViewTest, UnreadableBirthday) {
  const CalendarDate today = MakeDate(2026, 12, 13);
  for (const bool before : {false, true}) {
    Session s = RestoredSession(Inputs(before ? "2026/11/28" : "2026/2/30", "2"), {});
    if (before) {
      s = ApplyEach(std::move(s),
                    std::vector<Action>{EditInput{Input::birthday, "2026/2/30"}, PressAll{}})
              .session;
    }
    const PageView v = ViewOfPage(Family(s, today));
    EXPECT_FALSE(v.showsDates);
    EXPECT_EQ(v.planEmpty, !before);
    EXPECT_EQ(v.birthdayLine, "");
    EXPECT_EQ(v.nextLine, "");
    EXPECT_EQ(v.calendar.text, "");
    EXPECT_EQ(v.calendar.message,
              before ? "2026年2月30日はありません。" : "書き出す日付がありません。");
    EXPECT_EQ(v.pastRows, 0u);
    EXPECT_EQ(v.birthdayFault.empty(), !before);
    ASSERT_FALSE(v.messages.empty());
    EXPECT_EQ(v.messages[0].box, "txthappy");
    for (const RowCard& r : v.rows) {
      for (const DateCard& d : r.dates) EXPECT_FALSE(d.hasDay) << d.box;
    }
  }
}

TEST(PageViewTest, CountsFollowTheCustomUntilTyped) {
  EXPECT_EQ(CustomAfterEdit({}, Input::omiyaDays), (CustomCounts{false, true}));
  EXPECT_EQ(CustomAfterEdit({}, Input::eatDays), (CustomCounts{true, false}));
  EXPECT_EQ(CustomAfterEdit({}, Input::sex), (CustomCounts{true, true}));
  EXPECT_EQ(CustomAfterEdit({false, true}, Input::birthday), (CustomCounts{false, true}));
  EXPECT_FALSE(WorthKeeping({"　 ", {"", "2", "31", "100"}}, 0));
  EXPECT_TRUE(WorthKeeping({"", {"2026", "", "", ""}}, 0));
  EXPECT_TRUE(WorthKeeping({"", {}}, 1));
}

TEST(PageViewTest, NoticesNameWhatTheySpeakOf) {
  EXPECT_EQ(PageNoticeText(PageNotice::planDeleted, "はな（2026/11/28）"),
            "「はな（2026/11/28）」の予定を消しました。");
  EXPECT_EQ(PageNoticeText(PageNotice::planSwitched, "さくら（2026/12/17）"),
            "「さくら（2026/12/17）」の予定にしました。");
  EXPECT_EQ(PageNoticeText(PageNotice::calendarSaved, "はなちゃんの行事予定.ics"),
            "「はなちゃんの行事予定.ics」を保存しました。開くとカレンダーに入ります。");
  EXPECT_EQ(PageNoticeText(PageNotice::sendThis, "https://example.invalid/#v=1"),
            "次の文を送って下さい：https://example.invalid/#v=1");
  EXPECT_EQ(PageNoticeText(PageNotice::planMade, "ignored"), "新しい予定を作りました。");
}

// A name of any length heads the screen as it heads paper: cut after 40 characters.
TEST(PageViewTest, ALongNameIsCutInTheHeading) {
  const std::string name(500, 'x');
  const PageView v = ViewOfPage(
      Family(RestoredSession(Inputs("2026/11/28", "2", name.c_str()), {}), MakeDate(2026, 12, 1)));
  EXPECT_EQ(v.heading, std::string(40, 'x') + "…ちゃんの行事予定");
  EXPECT_EQ(v.title, v.heading + "｜Pelundra");
}

// A plan a link added or changed is named as its heading names it: a long
// name cut after 40 characters, no name said as such.
TEST(PageViewTest, LinkNoticesNameThePlan) {
  const std::string forty = std::string(38, 'a') + "はな";
  const struct {
    PageNotice notice;
    std::string name, text;
  } cases[] = {
      {PageNotice::planLinked, "さくら", "さくらちゃんの予定を追加しました。"},
      {PageNotice::planLinked, " さくら　", "さくらちゃんの予定を追加しました。"},
      {PageNotice::planLinked, "", "名前なしの予定を追加しました。"},
      {PageNotice::planLinked, "　 ", "名前なしの予定を追加しました。"},
      {PageNotice::planLinked, forty + "x", forty + "…ちゃんの予定を追加しました。"},
      {PageNotice::planRelinked, "はな", "はなちゃんの予定を、リンクの内容にしました。"},
      {PageNotice::planRelinked, "", "名前なしの予定を、リンクの内容にしました。"},
      {PageNotice::daysKept, "はな", "この端末で選んだ日のままにしました。"},
  };
  for (const auto& c : cases) EXPECT_EQ(PageNoticeText(c.notice, c.name), c.text) << c.name;
}

}  // namespace
}  // namespace pelundra
