/*
 * Tests the session's actions by replaying lists of actions from an empty Session and checking the
 * boxes, per-row faults and Said that result. Hanako builds one example family's inputs, Then
 * appends more actions, and Play folds them through ApplyEach; most tests are tables of cases
 * looped under SCOPED_TRACE. Results are checked both as data and in the window's wording
 * (WindowMessage, WindowFaultAt), and through PlanOf and ExportPlan for what the plan shows and
 * exports. The last test replays the shared family scripts every surface plays.
 */
#include "plan/session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "plan/messages.h"
#include "plan/testing/family_scripts.h"
#include "plan/wording.h"

namespace pelundra {
namespace {

// The inputs of a girl born on 2026/3/15 with the customary counts.
std::vector<Action> Hanako(std::string omiya = "31", std::string eat = "100") {
  // Only EditInput actions, so no row is pressed yet. The defaults 31 and 100 are ordinary counts
  // that give no count note; tests pass other counts to provoke empty, negative or
  // over-three-years notes.
  return {EditInput{Input::name, "はなこ"}, EditInput{Input::birthday, "2026/3/15"},
          EditInput{Input::sex, "2"}, EditInput{Input::omiyaDays, std::move(omiya)},
          EditInput{Input::eatDays, std::move(eat)}};
}

// Starts from an empty session unless one is passed, so earlier steps can be continued.
Step Play(const std::vector<Action>& actions, Session start = {}) {
  return ApplyEach(std::move(start), actions);
}

std::vector<Action> Then(std::vector<Action> first, const std::vector<Action>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

// at throws for a box never written, which turns a missing box into a test error.
const BoxText& BoxOf(const Step& step, const char* box) { return step.session.boxes.at(box); }

// Each script: what the family does, then one box as it stands and the
// last action's message in the window's words, with the box it names.
struct Script {
  const char* what;
  std::vector<Action> actions;
  // The box checked. A box missing from the session is compared as a default BoxText.
  const char* box;
  const char* text;
  BoxOrigin origin;
  // The box the message names as BoxNameOf gives it; empty when the message names none.
  const char* messageBox;
  const char* message;
};

TEST(SessionTest, ScriptsLeaveTheBoxesAndSayOneMessage) {
  const CalendarDate april19 = MakeDate(2026, 4, 19);
  // Birthday 2026/3/15 plus 31 days gives 2026/4/15 in txtomiya, and april19 differs from it, so a
  // chosen day shows. Press all writes 14 rows; with no usable sex code the two sex-dependent
  // rows, seku and san, fail and 12 are written. A count of -30 gives 2026/2/13.
  const Script scripts[] = {
      {"press all writes every row and counts them", Then(Hanako(), {PressAll{}}), "txtomiya",
       "平成38年(2026年）04月15日(水曜日)", BoxOrigin::computed, "", "14行の日付を出しました。"},
      {"a day chosen stays through press all, which says so",
       Then(Hanako(), {PressAll{}, ChooseDay{{MilestoneKey::omiya, 0}, april19}, PressAll{}}),
       "txtomiya", "平成38年(2026年）04月19日(日曜日)", BoxOrigin::chosen, "",
       "14行の日付を出しました。選んだ日はそのままです：お宮参り。"},
      {"a day typed stays through press all",
       Then(Hanako(), {PressAll{}, EditDateBox{{MilestoneKey::eat, 0}, "6/30 お店で"}, PressAll{}}),
       "txteat", "6/30 お店で", BoxOrigin::typed, "",
       "14行の日付を出しました。入力した日はそのままです：お食初め。"},
      {"the row's own button writes over a chosen day",
       Then(Hanako(), {PressAll{}, ChooseDay{{MilestoneKey::omiya, 0}, april19},
                       PressRow{MilestoneKey::omiya}}),
       "txtomiya", "平成38年(2026年）04月15日(水曜日)", BoxOrigin::computed, "",
       "平成38年(2026年）04月15日(水曜日)"},
      {"choosing says the day",
       Then(Hanako(), {PressAll{}, ChooseDay{{MilestoneKey::omiya, 0}, april19}}), "txtomiya",
       "平成38年(2026年）04月19日(日曜日)", BoxOrigin::chosen, "txtomiya",
       "平成38年(2026年）04月19日(日曜日)にしました"},
      {"back to the rule's day",
       Then(Hanako(), {PressAll{}, ChooseDay{{MilestoneKey::omiya, 0}, april19},
                       BackToRule{{MilestoneKey::omiya, 0}}}),
       "txtomiya", "平成38年(2026年）04月15日(水曜日)", BoxOrigin::computed, "txtomiya",
       "平成38年(2026年）04月15日(水曜日)に戻しました"},
      {"a single press with no count says the birthday is the day",
       Then(Hanako("", "100"), {PressRow{MilestoneKey::omiya}}), "txtomiya",
       "平成38年(2026年）03月15日(日曜日)", BoxOrigin::computed, "",
       "平成38年(2026年）03月15日(日曜日)（生後日数が空なので生年月日の日です）"},
      {"press all says every empty count", Then(Hanako("", "　"), {PressAll{}}), "txteat",
       "平成38年(2026年）03月15日(日曜日)", BoxOrigin::computed, "",
       "14行の日付を出しました。お宮参りの生後日数が空なので生年月日の日です。"
       "お食初めの生後日数が空なので生年月日の日です。"},
      {"a negative count is written and said plainly",
       Then(Hanako("-30"), {PressRow{MilestoneKey::omiya}}), "txtomiya",
       "平成38年(2026年）02月13日(金曜日)", BoxOrigin::computed, "",
       "平成38年(2026年）02月13日(金曜日)（生後日数が負の数なので生まれる前の日です）"},
      {"press all with no sex code writes the rest and names the sex box",
       Then(Hanako(), {EditInput{Input::sex, ""}, PressAll{}}), "txtomiya",
       "平成38年(2026年）04月15日(水曜日)", BoxOrigin::computed, "txtseku2",
       "12行の日付を出しました。性別の欄に、男の子は１、女の子は２を入力して下さい。"},
      {"press all with no sex code any more keeps no older date of its rows",
       Then(Hanako(), {PressAll{}, EditInput{Input::sex, "3"}, PressAll{}}), "txtsan2", "",
       BoxOrigin::typed, "txtseku2",
       "12行の日付を出しました。性別の欄に、男の子は１、女の子は２を入力して下さい。"},
      {"a birthday that names no day: nothing written, the birthday named",
       Then(Hanako(), {EditInput{Input::birthday, "2026/2/30"}, PressRow{MilestoneKey::seven}}),
       "txtomiya", "", BoxOrigin::typed, "txthappy", "2026年2月30日はありません。"},
  };
  for (const Script& s : scripts) {
    SCOPED_TRACE(s.what);
    const Step step = Play(s.actions);
    const auto it = step.session.boxes.find(s.box);
    // The cases that expect an empty text rely on the box being absent, either never written or
    // erased by press all.
    const BoxText box = it == step.session.boxes.end() ? BoxText{} : it->second;
    EXPECT_EQ(box.text, s.text);
    EXPECT_EQ(box.origin, s.origin);
    // ASSERT stops this script before the message is read when nothing was said.
    ASSERT_TRUE(step.said);
    EXPECT_EQ(BoxNameOf(*step.said), s.messageBox);
    EXPECT_EQ(WindowMessage(step.session, *step.said), s.message);
  }
}

// What each action did, as data, whatever a surface makes of it.
TEST(SessionTest, EachActionSaysWhatItDidAsData) {
  using K = MilestoneKey;
  const CalendarDate april19 = MakeDate(2026, 4, 19);
  // kMilestones' order, the order PressEvery lists written rows in.
  const std::vector<K> every = {K::seven,    K::todoke, K::omiya, K::eat, K::seku,
                                K::birthday, K::san,    K::tt,    K::you, K::scl,
                                K::jun,      K::hig,    K::col,   K::adu};
  // every without seku and san, the rows that fail without a sex code.
  const std::vector<K> noSex = {K::seven, K::todoke, K::omiya, K::eat, K::birthday, K::tt,
                                K::you,   K::scl,    K::jun,   K::hig, K::col,      K::adu};
  struct Case {
    const char* what;
    std::vector<Action> actions;
    std::optional<Said> said;
  };
  // In the 1097 case only omiya's count is unusual, since eat stays 100. With sex code 1 the rule
  // writes no second san box, so going back to it says an empty text. The two typing cases check
  // that such actions produce no Said at all.
  const Case cases[] = {
      {"press all writes every row", Then(Hanako(), {PressAll{}}),
       EveryRowPressed{every, {}, {}, {}, std::nullopt}},
      {"press all names each empty count", Then(Hanako("", "　"), {PressAll{}}),
       EveryRowPressed{every,
                       {},
                       {},
                       {{K::omiya, UnusualCount::empty}, {K::eat, UnusualCount::empty}},
                       std::nullopt}},
      {"press all keeps the family's days and names their rows",
       Then(Hanako(), {PressAll{}, ChooseDay{{K::omiya, 0}, april19},
                       EditDateBox{{K::eat, 0}, "6/30 お店で"}, PressAll{}}),
       EveryRowPressed{every, {K::omiya}, {K::eat}, {}, std::nullopt}},
      {"press all with no sex code: the rest, and the first row at fault",
       Then(Hanako(), {EditInput{Input::sex, ""}, PressAll{}}),
       EveryRowPressed{noSex, {}, {}, {}, RowNotWritten{K::seku, NoChange{}}}},
      {"press all over three years", Then(Hanako("1097"), {PressAll{}}),
       EveryRowPressed{every, {}, {}, {{K::omiya, UnusualCount::overThreeYears}}, std::nullopt}},
      {"a row written", Then(Hanako(), {PressRow{K::seven}}), RowWritten{K::seven, std::nullopt}},
      {"a row written from a negative count", Then(Hanako("-30"), {PressRow{K::omiya}}),
       RowWritten{K::omiya, UnusualCount::negative}},
      {"a row written from no count", Then(Hanako("31", ""), {PressRow{K::eat}}),
       RowWritten{K::eat, UnusualCount::empty}},
      {"a birthday that names no day",
       Then(Hanako(), {EditInput{Input::birthday, "2026/2/30"}, PressRow{K::seven}}),
       RowNotWritten{K::seven,
                     BirthdayUnreadable{{DateTextFault::Kind::noSuchDay, 2026, 2, 30, {}, false}}}},
      {"a count that leaves the calendar",
       {EditInput{Input::birthday, "1989/1/1"}, EditInput{Input::omiyaDays, "99999999"},
        PressRow{K::omiya}},
       RowNotWritten{K::omiya, DateOutOfRange{"txtomiya2", false, -23011, 2925956}}},
      {"a day chosen", Then(Hanako(), {PressAll{}, ChooseDay{{K::omiya, 0}, april19}}),
       DayChosen{{K::omiya, 0}, april19}},
      {"back to the rule's day",
       Then(Hanako(), {PressAll{}, ChooseDay{{K::omiya, 0}, april19}, BackToRule{{K::omiya, 0}}}),
       WentBackToRule{{K::omiya, 0}, "平成38年(2026年）04月15日(水曜日)"}},
      {"back to the rule, which leaves a boy's second 七五三 box empty",
       Then(Hanako(), {EditInput{Input::sex, "1"}, BackToRule{{K::san, 1}}}),
       WentBackToRule{{K::san, 1}, ""}},
      {"back to the rule with no sex code",
       Then(Hanako(), {EditInput{Input::sex, ""}, BackToRule{{K::san, 0}}}),
       RowNotWritten{K::san, NoChange{}}},
      {"typing says nothing", Then(Hanako(), {PressAll{}, EditInput{Input::omiyaDays, "30"}}),
       std::nullopt},
      {"typing into a date box says nothing",
       Then(Hanako(), {PressAll{}, EditDateBox{{K::omiya, 0}, "4/19"}}), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // optional<Said> compares with the defaulted operator== of each alternative, so every field of
    // the message must match.
    EXPECT_EQ(Play(c.actions).said, c.said);
  }
}

// A session is a value: copies are equal, and any change shows.
TEST(SessionTest, ASessionIsARegularValue) {
  // The reference session: Hanako's inputs pressed all once.
  const Session pressed = Play(Then(Hanako(), {PressAll{}})).session;
  Session copy = pressed;
  EXPECT_EQ(copy, pressed);
  // The same inputs pressed again change nothing; the same actions played
  // again give the same session.
  EXPECT_EQ(Apply(pressed, PressAll{}).session, pressed);
  EXPECT_EQ(Play(Then(Hanako(), {PressAll{}})).session, pressed);
  // A day chosen, an input typed, a fault: each is a different session.
  copy = Apply(copy, ChooseDay{{MilestoneKey::omiya, 0}, MakeDate(2026, 4, 19)}).session;
  EXPECT_NE(copy, pressed);
  EXPECT_NE(Apply(pressed, EditInput{Input::name, "はな"}).session, pressed);
  // Sex code 3 makes san's press fail, storing a fault in its slot.
  const Session faulty =
      Apply(Apply(pressed, EditInput{Input::sex, "3"}).session, PressRow{MilestoneKey::san})
          .session;
  Session fixed = faulty;
  // Clearing only that slot must make the sessions differ, which shows faults take part in
  // equality.
  fixed.faults[static_cast<std::size_t>(MilestoneKey::san)].reset();
  EXPECT_NE(fixed, faulty);
}

TEST(SessionTest, BirthdayTypedKeyByKeyShowsNoOtherDays) {
  // The page presses every row at each key: the valid beginning 2026/2/3
  // plans that day on the way, and the last key leaves no date of it.
  Step step = Play({EditInput{Input::sex, "2"}, EditInput{Input::omiyaDays, "31"}});
  // The inner Play runs first: birthday 2026/2/3 pressed all, then 2026/3/8 chosen for omiya on
  // top of it.
  step = Play({PressAll{}, ChooseDay{{MilestoneKey::omiya, 0}, MakeDate(2026, 3, 8)}},
              Play({EditInput{Input::birthday, "2026/2/3"}, PressAll{}}, step.session).session);
  const std::string typed = "2026/2/30";
  // Each prefix of 2026/2/30 is typed and pressed all, as a page does at each key; the prefix
  // 2026/2/3 is a real day and writes dates on the way, while the full text names no day.
  for (std::size_t n = 1; n <= typed.size(); ++n) {
    step = Play({EditInput{Input::birthday, typed.substr(0, n)}, PressAll{}}, step.session);
  }
  const Plan plan = PlanOf(step.session);
  // The plan shows no dates while the birthday names no day, though boxes from the earlier presses
  // remain.
  EXPECT_FALSE(plan.showsDates());
  ASSERT_TRUE(step.said);
  EXPECT_EQ(InputAtFault(*step.said), Input::birthday);
  EXPECT_EQ(WindowFaultAt(step.session, Input::birthday), "2026年2月30日はありません。");
  // The chosen day stays in the plan, and is shown again once the birthday
  // names a day.
  EXPECT_EQ(BoxOf(step, "txtomiya").origin, BoxOrigin::chosen);
  step = Play({EditInput{Input::birthday, "2026/2/3"}, PressAll{}}, step.session);
  EXPECT_TRUE(PlanOf(step.session).showsDates());
  // Back on 2026/2/3 the chosen 3/8 text stays as it was, and the press clears the birthday fault.
  EXPECT_EQ(BoxOf(step, "txtomiya").text, "平成38年(2026年）03月08日(日曜日)");
  EXPECT_EQ(FaultAt(step.session, Input::birthday), std::nullopt);
}

TEST(SessionTest, AFaultGoesWhenItsInputIsFixedEverywhere) {
  // An unreadable birthday fails every row, so every slot must hold a birthday fault.
  Step step = Play({EditInput{Input::birthday, "2026/2/30"}, PressAll{}});
  for (const auto& fault : step.session.faults) {
    ASSERT_TRUE(fault);
    EXPECT_EQ(InputAtFault(*fault), Input::birthday);
  }
  // Still wrong: the fault says what is wrong now.
  step = Apply(step.session, EditInput{Input::birthday, "2026/2/31"});
  // The edit alone, with no press, replaces each stored fault with the new date's.
  EXPECT_EQ(WindowFaultAt(step.session, Input::birthday), "2026年2月31日はありません。");
  // Fixed: gone from every row, with no press.
  step = Apply(step.session, EditInput{Input::birthday, "2026/3/15"});
  for (const auto& fault : step.session.faults) EXPECT_FALSE(fault);
  // Fixing an input by typing still says nothing.
  EXPECT_FALSE(step.said);

  // A row's fault at another input stays until that input is fixed.
  step = Play({EditInput{Input::sex, "3"}, PressAll{}}, step.session);
  // Pressing seven succeeds and leaves the other rows' sex faults as they were.
  step = Apply(step.session, PressRow{MilestoneKey::seven});
  EXPECT_EQ(FaultAt(step.session, Input::sex), Fault{NoChange{}});
  // A valid sex code clears every sex fault without a press.
  step = Apply(step.session, EditInput{Input::sex, "1"});
  EXPECT_EQ(FaultAt(step.session, Input::sex), std::nullopt);
}

TEST(SessionTest, ARuleTextBelongsToThePlanWhateverBirthdayItWasWrittenFor) {
  // Written for 3/15, the birthday then changed to 3/16 without a press: the
  // school rows, 初節句, 七五三 and 十三参り give the same days and are exported;
  // the rows that moved are left out by name.
  const Step step = Play(Then(Hanako(), {PressAll{}, EditInput{Input::birthday, "2026/3/16"}}));
  const Plan plan = PlanOf(step.session);
  for (const PlanRow& row : plan.rows) {
    // These rows' days depend on the exact birth date and move by a day; the other rows give the
    // same days for either birthday.
    const bool moved = row.key == MilestoneKey::seven || row.key == MilestoneKey::todoke ||
                       row.key == MilestoneKey::omiya || row.key == MilestoneKey::eat ||
                       row.key == MilestoneKey::birthday || row.key == MilestoneKey::adu;
    for (const PlannedDate& date : row.dates) {
      SCOPED_TRACE(date.box);
      EXPECT_EQ(date.forAnotherBirthday, moved);
      // Moved dates carry origins naming what was written for the older birthday; unmoved ones
      // carry none.
      EXPECT_EQ(date.origins.empty(), !moved);
    }
  }
  // A fixed timestamp keeps the export text repeatable.
  const PlanExport out = ExportPlan(plan, Surface::window, "20261213T020000Z", {});
  EXPECT_EQ(out.leftOutLine,
            "生年月日が変わる前に出した日付は書き出していません（お七夜/命名、出生届提出期限、"
            "お宮参り、お食初め、初誕生日、成人）。ボタンを押し直すと書き出せます。");
  // An unmoved school row is exported, while the moved first-birthday row is not.
  EXPECT_NE(out.text.find("SUMMARY:小学校に入学（はなこ）"), std::string::npos);
  EXPECT_EQ(out.text.find("SUMMARY:初誕生日"), std::string::npos);
  EXPECT_EQ(out.fileName, "はなこちゃんの行事予定.ics");
}

TEST(SessionTest, ExportSaysWhyNothingIsWritten) {
  // An empty session's plan has nothing to export and says so.
  EXPECT_EQ(ExportPlan(PlanOf({}), Surface::page, "20261213T020000Z", {}).message,
            kNothingToExport);
  // After press all the birthday becomes unreadable: the boxes keep their text, yet the export is
  // empty and gives the unreadable-birthday message.
  const Step faulty = Play(Then(Hanako(), {PressAll{}, EditInput{Input::birthday, "abc"}}));
  const PlanExport out = ExportPlan(PlanOf(faulty.session), Surface::page, "x", {});
  EXPECT_TRUE(out.text.empty());
  EXPECT_EQ(out.message, MessageOf(BirthdayUnreadable{}));
}

TEST(SessionTest, CountsTheFamilyWouldNotMeanAreSaidAndMakeNoSlowPlan) {
  struct Case {
    const char* count;
    const char* note;
  };
  // Each omiya count paired with the note the plan must show; only 31 gives none.
  const Case cases[] = {
      {"", "お宮参りの生後日数が空なので生年月日の日です"},
      {"-30", "お宮参りの生後日数が負の数なので生まれる前の日です"},
      {"-23011", "お宮参りの生後日数が負の数なので生まれる前の日です"},
      {"1097", "お宮参りの生後日数が3年（1096日）を超えています"},
      {"31", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    // Eat stays at 100, so only omiya's note varies between cases.
    const Step step = Play(Then(Hanako(c.count), {PressAll{}}));
    const Plan plan = PlanOf(step.session);
    // plan.rows is indexed by the key's enum value, as faults is.
    const PlannedDate& omiya = plan.rows[static_cast<std::size_t>(MilestoneKey::omiya)].dates[0];
    EXPECT_EQ(omiya.countNote, c.note);
    // Never a day before the birth or the birthday itself, and never a
    // window of years.
    for (const GoodDay& g : omiya.goodDays) {
      EXPECT_LT(*plan.birthday, g.day);
      // The 100-day bound is checked even for 1097, whose written day lies well past it.
      EXPECT_LE(g.day, *AddDays(*plan.birthday, 100));
    }
  }
}

TEST(SessionTest, AnEditToADateBoxIsTheFamilysAndClearsItsRowsFault) {
  // No sex code is set, so seku's press fails and its slot holds a fault.
  Step step = Play({EditInput{Input::birthday, "2026/3/15"}, PressRow{MilestoneKey::seku}});
  ASSERT_TRUE(step.session.faults[static_cast<std::size_t>(MilestoneKey::seku)]);
  // Typing into seku's box both makes the box the family's and clears the row's fault.
  step = Apply(step.session, EditDateBox{{MilestoneKey::seku, 0}, "3/3"});
  EXPECT_FALSE(step.session.faults[static_cast<std::size_t>(MilestoneKey::seku)]);
  EXPECT_EQ(BoxOf(step, "txtseku").origin, BoxOrigin::typed);
  // A visit its row has not changes nothing.
  const Step none = Apply(step.session, EditDateBox{{MilestoneKey::seku, 1}, "x"});
  EXPECT_EQ(none.session, step.session);
  EXPECT_FALSE(none.said);
}

// The scripts every surface plays: each step that is not typing says
// something, and each day chosen lies in the month the chooser opens on.
TEST(SessionTest, TheFamilysScriptsAreTheirOwnSurfacesTests) {
  using testing_support::ScriptStep;
  for (const auto& script : testing_support::FamilyScripts()) {
    SCOPED_TRACE(std::string{script.name});
    Step step;
    for (const ScriptStep& s : script.steps) {
      // Before a choose step, the box's current text and the chosen day must both parse and share
      // year and month, since the day chooser opens on the box's month.
      if (s.kind == ScriptStep::Kind::choose) {
        const auto shown = ParseDateText(step.session.boxes[std::string{s.box}].text);
        const auto day = ParseDateText(s.text);
        ASSERT_TRUE(shown && day);
        EXPECT_EQ(FormatDate(*shown, "yyyymm"), FormatDate(*day, "yyyymm"));
      }
      // ActionOf turns each script step into the Action a surface would send.
      step = Apply(std::move(step.session), testing_support::ActionOf(s));
      // Only typing steps may leave said empty; every other step must say something.
      if (s.kind != ScriptStep::Kind::type) {
        EXPECT_TRUE(step.said);
      }
    }
  }
}

}  // namespace
}  // namespace pelundra
