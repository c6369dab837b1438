/*
 * Checks the step views against plans built through the core session: countdown and overdue
 * wording across dates, a card's lines and spoken form, ticking and unticking, and the events
 * StepEvents puts in the plan's calendar file. Where the build has libical, that file is also read
 * back the way a calendar reads it. Every plan starts from Born, so each test drives the same path
 * a family's typing and pressing takes.
 */
#include "plan/steps_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "milestones/testing/ical_check.h"
#include "plan/session.h"

namespace pelundra {
namespace {

using testing_support::Day;
using testing_support::LibicalEvent;
using testing_support::LibicalProblems;
using testing_support::LibicalRead;

// Types the name, then the birthday, then presses all, starting from an empty session; Born("")
// gives a plan with no steps.
Session Born(std::string_view birthday, std::string_view name = "はな") {
  const Action actions[] = {EditInput{Input::name, std::string{name}},
                            EditInput{Input::birthday, std::string{birthday}}, PressAll{}};
  return ApplyEach({}, actions).session;
}

// A failed lookup is reported through EXPECT_NE with the id, so the failing step is named.
const StepCard& Card(const std::vector<StepCard>& cards, std::string_view id) {
  const auto it =
      std::find_if(cards.begin(), cards.end(), [&](const StepCard& c) { return c.id == id; });
  EXPECT_NE(it, cards.end()) << id;
  return *it;
}

TEST(StepCards, DaysInTodaysWordsWithCountdownsAndOverdueSaidPlainly) {
  const Plan plan = PlanOf(Born("2026/4/18"));
  // Each row fixes a today and expects one outcome. With birthday 2026/4/18 the allowance's last
  // day is 5/7, so 5/7 gives 「今日まで」 and 5/8 is overdue. The BCG window ends 2027/4/17, so
  // 2027/4/18 is overdue with the vaccination wording.
  const struct {
    CalendarDate today;
    std::string_view id;
    const char* countdown;
    bool overdue;
    const char* overdueText;
  } cases[] = {
      {MakeDate(2026, 4, 20), "allowance", "あと17日", false, ""},
      {MakeDate(2026, 5, 20), "one-month-checkup", "終わりまであと9日", false, ""},
      {MakeDate(2026, 5, 7), "allowance", "今日まで", false, ""},
      {MakeDate(2026, 5, 8), "allowance", "", true, "期限を過ぎています"},
      {MakeDate(2026, 4, 20), "one-month-checkup", "あと26日で始まります", false, ""},
      {MakeDate(2026, 6, 1), "one-month-checkup", "", true, "期間を過ぎました"},
      {MakeDate(2027, 4, 18), "bcg", "", true, "接種できる期間を過ぎました"},
      {MakeDate(2027, 4, 17), "bcg", "今日まで", false, ""},
  };
  for (const auto& c : cases) {
    const auto cards = StepCardsOf(plan, c.today);
    const StepCard& card = Card(cards, c.id);
    EXPECT_EQ(card.countdown, c.countdown) << c.id;
    EXPECT_EQ(card.overdue, c.overdue) << c.id;
    EXPECT_EQ(card.overdueText, c.overdueText) << c.id;
  }
  // The allowance's 15th day, 5/3, is an office holiday, so when shows the later day and moved
  // says why; StepLines joins the two in parentheses.
  const auto cards = StepCardsOf(plan, MakeDate(2026, 4, 20));
  const StepCard& allowance = Card(cards, "allowance");
  EXPECT_EQ(allowance.kind, "手続き");
  EXPECT_EQ(allowance.name, "児童手当の認定請求");
  EXPECT_EQ(allowance.when, "令和8年(2026年)5月7日(木)まで");
  EXPECT_EQ(allowance.moved, "15日目の5月3日は役所の休み（憲法記念日）のため");
  EXPECT_EQ(allowance.law, "根拠：児童手当法7条・8条");
  EXPECT_FALSE(allowance.reminder);
  const StepCard& bcg = Card(cards, "bcg");
  EXPECT_EQ(bcg.when, "令和8年(2026年)4月18日(土)から令和9年(2027年)4月17日(土)まで");
  EXPECT_EQ(bcg.standard, "標準：令和8年(2026年)9月17日(木)から令和8年(2026年)12月17日(木)まで");
  EXPECT_EQ(
      StepLines(allowance),
      (std::vector<std::string>{
          "手続き　児童手当の認定請求",
          "令和8年(2026年)5月7日(木)まで（15日目の5月3日は役所の休み（憲法記念日）のため）",
          "あと17日", "根拠：児童手当法7条・8条", "窓口：お住まいの市区町村（公務員は勤務先）",
          "この日までに出すと、生まれた月の翌月分から受け取れます（生まれた月のうちに出した"
          "ときも同じです）。遅れると、遅れた月の数だけ受け取れない月が出ます。"}));
  // medical-aid is a reminder with no day, so when is its counting text and the local-check
  // sentence ends its note.
  const StepCard& aid = Card(cards, "medical-aid");
  EXPECT_TRUE(aid.reminder);
  EXPECT_EQ(aid.when, "市区町村ごとの決まり（15日以内、1か月以内などが多い）");
  EXPECT_NE(aid.note.find("お住まいの市区町村で確かめて下さい。"), std::string::npos);
  // The note's two lines are two lines; each line is a sentence when read.
  const auto lines = StepLines(aid);
  EXPECT_EQ(lines.back(), "お住まいの市区町村で確かめて下さい。");
  // The spoken form keeps the full-width space between kind and name and ends each line with 「。」;
  // a paperwork step says nothing of vaccination.
  EXPECT_EQ(SpokenStep(aid).find("予防接種"), std::string::npos);
  EXPECT_NE(SpokenStep(aid).find("手続き　子ども医療費助成の申請。市区町村ごとの決まり"),
            std::string::npos);
  // No birthday, no steps.
  EXPECT_TRUE(StepCardsOf(PlanOf(Born("")), MakeDate(2026, 4, 20)).empty());
}

TEST(StepCards, TicksAreTheFamilysAndKeptSorted) {
  Session s = Born("2026/4/18");
  // national-insurance is ticked before allowance, yet doneSteps comes out sorted, which Done's
  // binary search relies on.
  Step step = Apply(s, MarkStep{"national-insurance"});
  EXPECT_EQ(step.said, (Said{StepMarked{"national-insurance", true}}));
  step = Apply(step.session, MarkStep{"allowance"});
  step = Apply(step.session, MarkStep{"allowance"});  // twice is once
  EXPECT_EQ(step.session.doneSteps, (std::vector<std::string>{"allowance", "national-insurance"}));
  // By 6/1 the allowance's last day has gone by, but being done clears both overdue and the
  // countdown.
  const auto later = StepCardsOf(PlanOf(step.session), MakeDate(2026, 6, 1));
  const StepCard& done = Card(later, "allowance");
  EXPECT_TRUE(done.done);
  EXPECT_FALSE(done.overdue);  // done: nothing to count or chase
  EXPECT_EQ(done.countdown, "");
  EXPECT_EQ(done.doneName, "児童手当の認定請求を済にする");

  // Passing false unticks the step and is said as StepMarked false.
  step = Apply(step.session, MarkStep{"allowance", false});
  EXPECT_EQ(step.said, (Said{StepMarked{"allowance", false}}));
  EXPECT_EQ(step.session.doneSteps, std::vector<std::string>{"national-insurance"});
  // An id that names no step changes nothing and says nothing.
  const Step unknown = Apply(step.session, MarkStep{"no-such-step"});
  EXPECT_EQ(unknown.session, step.session);
  EXPECT_FALSE(unknown.said);
}

TEST(StepEvents, OneEventForALastDayTwoForAWindowDoneOnesMarked) {
  // Born 2026/12/17 with national-insurance ticked; k3f9, passed to PlanCalendar, becomes every
  // UID's prefix.
  Session s = Born("2026/12/17");
  s = Apply(s, MarkStep{"national-insurance"}).session;
  const Plan plan = PlanOf(s);
  const PlanCalendarFile out = PlanCalendar(plan, "-//Pelundra//Pelundra test//JA",
                                            "20261213T020000Z", {}, Surface::page, "k3f9");
  // A lone last day gives one 「の期限」 event and a window gives a 「-from」 start plus an end. The
  // one-month checkup's TENTATIVE shows it is a reminder step, and only the done step reminds of
  // nothing.
  const struct {
    const char* uid;
    Day day;
    const char* summary;
    const char* status;
    bool reminds;
  } cases[] = {
      {"k3f9-step-allowance@pelundra",
       {2027, 1, 4},
       "児童手当の認定請求の期限（はな）",
       "CONFIRMED",
       true},
      {"k3f9-step-national-insurance@pelundra",
       {2027, 1, 4},
       "【済】国民健康保険の加入の届出の期限（はな）",
       "CONFIRMED",
       false},
      {"k3f9-step-one-month-checkup-from@pelundra",
       {2027, 1, 14},
       "1か月児健診の期間のはじまり（はな）",
       "TENTATIVE",
       true},
      {"k3f9-step-one-month-checkup@pelundra",
       {2027, 1, 27},
       "1か月児健診の期間のおわり（はな）",
       "TENTATIVE",
       true},
      {"k3f9-step-mr-1-from@pelundra",
       {2027, 12, 16},
       "MR（麻しん風しん）1期の接種期間のはじまり（はな）",
       "CONFIRMED",
       true},
      {"k3f9-step-mr-1@pelundra",
       {2028, 12, 16},
       "MR（麻しん風しん）1期の接種期間のおわり（はな）",
       "CONFIRMED",
       true},
      {"k3f9-step-rota-first@pelundra",
       {2027, 3, 31},
       "ロタウイルス（1回目）の接種期間のおわり（はな）",
       "CONFIRMED",
       true},
  };
  // The events as written, and, where libical is at hand, as a calendar reads them.
  const auto written = [&](std::string_view uid) {
    return std::find_if(out.file.events.begin(), out.file.events.end(),
                        [&](const CalendarEvent& e) { return e.uid == uid; });
  };
  for (const auto& c : cases) {
    const auto e = written(c.uid);
    ASSERT_NE(e, out.file.events.end()) << c.uid;
    EXPECT_EQ(e->day, MakeDate(c.day.y, c.day.m, c.day.d)) << c.uid;
    EXPECT_EQ(e->summary, c.summary) << c.uid;
    EXPECT_EQ(e->status, c.status) << c.uid;
    EXPECT_EQ(e->reminders, c.reminds) << c.uid;
  }
  // A reminder with no day of its own has no event.
  EXPECT_EQ(written("k3f9-step-medical-aid@pelundra"), out.file.events.end());
#if PELUNDRA_LIBICAL
  const std::string text = CalendarText(out.file);
  EXPECT_TRUE(LibicalProblems(text).empty());
  const auto calendar = LibicalRead(text);
  ASSERT_TRUE(calendar);
  const auto event = [&](std::string_view uid) -> const LibicalEvent* {
    for (const LibicalEvent& e : calendar->events) {
      if (e.uid == uid) return &e;
    }
    return nullptr;
  };
  for (const auto& c : cases) {
    const LibicalEvent* e = event(c.uid);
    ASSERT_NE(e, nullptr) << c.uid;
    EXPECT_EQ(e->start, c.day) << c.uid;
    EXPECT_TRUE(e->allDay) << c.uid;
    EXPECT_EQ(e->summary, c.summary) << c.uid;
    EXPECT_EQ(e->status, c.status) << c.uid;
    EXPECT_EQ(e->reminder.has_value(), c.reminds) << c.uid;
  }
  // The description carries the law line that StepEvents writes.
  EXPECT_NE(event("k3f9-step-allowance@pelundra")->description.find("根拠：児童手当法7条・8条"),
            std::string::npos);
#endif  // PELUNDRA_LIBICAL
}

}  // namespace
}  // namespace pelundra
