/*
 * Checks the wording by replaying action lists through ApplyEach, then reading the last Said or
 * the faults the session holds. Window cases start from an empty session and page cases from
 * PageSession(), which counts the birth day as 1日目. So the same actions can give different days
 * and counts on each surface. The recheck cases cover each outcome of WindowRecheck, and the last
 * test reads the box-name table both ways.
 */
#include "plan/wording.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "plan/page_inputs.h"

namespace pelundra {
namespace {

using K = MilestoneKey;

// A girl born on 2026/3/15, the counts as given, every row pressed.
std::vector<Action> Born(std::string birthday = "2026/3/15", std::string sex = "2",
                         std::string omiya = "31", std::string eat = "100") {
  // The birthday, sex and counts are edited first, so the final PressAll writes the rows from
  // them.
  return {EditInput{Input::birthday, std::move(birthday)}, EditInput{Input::sex, std::move(sex)},
          EditInput{Input::omiyaDays, std::move(omiya)}, EditInput{Input::eatDays, std::move(eat)},
          PressAll{}};
}

// Takes the first list by value and appends the rest, so Born() can be followed by more actions.
std::vector<Action> Then(std::vector<Action> first, const std::vector<Action>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

// What the last action did, in the window's words and the page's; each
// surface counts days its own way.
TEST(WordingTest, EachSurfaceSaysWhatHappenedInItsOwnWords) {
  // With a count of 31 from 2026/3/15, the rule's お宮参り day is 4月15日 in the window and 4月14日 on the
  // page, where the birth day is 1日目.
  const CalendarDate april19 = MakeDate(2026, 4, 19);
  struct Case {
    const char* what;
    std::vector<Action> actions;
    const char* window;
    const char* page;
  };
  // The rows written follow the inputs: 14 with every input set, 12 with no sex code, and 13 with
  // one count out of range. A count of 0 is worded only on the page, where it falls before 1日目.
  const Case cases[] = {
      {"press all", Born(), "14行の日付を出しました。", "14行の日付を出しました。"},
      {"press all, a day kept and a count empty",
       Then(Born("2026/3/15", "2", "31", ""), {ChooseDay{{K::omiya, 0}, april19}, PressAll{}}),
       "14行の日付を出しました。選んだ日はそのままです：お宮参り。"
       "お食初めの生後日数が空なので生年月日の日です。",
       "14行の日付を出しました。選んだ日はそのままです：お宮参り。"
       "お食初めの生後日数が空なので生年月日の日です。"},
      {"press all, a day typed and a count over three years",
       Then(Born("2026/3/15", "2", "1098"), {EditDateBox{{K::eat, 0}, "6/30"}, PressAll{}}),
       "14行の日付を出しました。入力した日はそのままです：お食初め。"
       "お宮参りの生後日数が3年（1096日）を超えています。",
       "14行の日付を出しました。入力した日はそのままです：お食初め。"
       "お宮参りの生後日数が3年（1097日目）を超えています。"},
      {"press all, a count of the birth day's eve", Then(Born("2026/3/15", "2", "0"), {PressAll{}}),
       "14行の日付を出しました。",
       "14行の日付を出しました。お宮参りの生後日数が1日目より前なので生まれる前の日です。"},
      {"press all with no sex code", Born("2026/3/15", ""),
       "12行の日付を出しました。性別の欄に、男の子は１、女の子は２を入力して下さい。",
       "12行の日付を出しました。男の子か女の子を選ぶと、初節句と七五三の日も出ます。"},
      {"press all, a count past 9999", Born("1989/1/1", "2", "99999999"),
       "13行の日付を出しました。お宮参りの生後日数は、この生年月日では -23011～2925956 "
       "日の間で入力して下さい。",
       "13行の日付を出しました。お宮参りの日数では9999年より後の日になります。"
       "この生年月日では2925957日目までにして下さい（生まれた日を1日目として数えます）。"},
      {"a count before 1926",
       Then(Born("1989/1/1"), {EditInput{Input::eatDays, "-99999"}, PressRow{K::eat}}),
       "お食初めの生後日数は、この生年月日では -23011～2925956 日の間で入力して下さい。",
       "お食初めの日数では1926年より前の日になります。"
       "この生年月日では-23010日目からにして下さい（生まれた日を1日目として数えます）。"},
      {"a birthday that names no day", Born("2026/2/30"), "2026年2月30日はありません。",
       "2026年2月30日はありません。"},
      {"a birthday that cannot be read", Born("3月ごろ"),
       "生年月日を読み取れません。2024/4/1 のように入力して下さい。",
       "生年月日を読み取れません。2026/3/15 や 令和8年3月15日 のように入力して下さい。"},
      {"a sentence with two dates", Born("2026年12月17日生まれ、予定日は2026年12月24日でした"),
       "日付が2つあります（2026年12月17日と2026年12月24日）。生年月日だけを入力して下さい。",
       "日付が2つあります（2026年12月17日と2026年12月24日）。生年月日だけを入力して下さい。"},
      {"a sentence with no date", Born("3人目が生まれました"),
       "生年月日を読み取れません。2024/4/1 のように入力して下さい。",
       "生年月日を読み取れません。2026/3/15 や 令和8年3月15日 のように入力して下さい。"},
      {"a sentence with one date", Born("3人目、2026年3月15日生まれです"),
       "14行の日付を出しました。", "14行の日付を出しました。"},
      {"a birthday before 1926", Then(Born("1925/12/31", "2", ""), {PressRow{K::omiya}}),
       "計算した日付が1926年より前になります。生年月日を確かめて下さい。",
       "計算した日付が1926年より前になります。生年月日を確かめて下さい。"},
      {"a row written from no count", Then(Born("2026/3/15", "2", ""), {PressRow{K::omiya}}),
       "平成38年(2026年）03月15日(日曜日)（生後日数が空なので生年月日の日です）",
       "平成38年(2026年）03月15日(日曜日)（生後日数が空なので生年月日の日です）"},
      {"a day chosen", Then(Born(), {ChooseDay{{K::omiya, 0}, april19}}),
       "平成38年(2026年）04月19日(日曜日)にしました", "令和8年(2026年)4月19日(日)にしました"},
      {"back to the rule's day",
       Then(Born(), {ChooseDay{{K::omiya, 0}, april19}, BackToRule{{K::omiya, 0}}}),
       "平成38年(2026年）04月15日(水曜日)に戻しました", "令和8年(2026年)4月14日(火)に戻しました"},
      {"back to the rule that empties the box",
       Then(Born(), {EditInput{Input::sex, "1"}, BackToRule{{K::san, 1}}}), "日付を消しました",
       "日付を消しました"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case runs twice, once on its own session per surface, so the page's counts and bounds
    // are the page's.
    const Step window = ApplyEach({}, c.actions), page = ApplyEach(PageSession(), c.actions);
    // The last action of every case must say something, or there is no message to compare.
    ASSERT_TRUE(window.said && page.said);
    EXPECT_EQ(WindowMessage(window.session, *window.said), c.window);
    EXPECT_EQ(PageMessage(page.session, *page.said), c.page);
  }
}

// What stands at each input at fault, in each surface's words; the box a
// message names.
TEST(WordingTest, FaultsStandAtTheirInputs) {
  // Sex code 3 and an omiya count of 99999999 leave faults at the sex input and the omiya count;
  // the birthday and the eat count stay without one.
  const Step step = ApplyEach({}, Born("1989/1/1", "3", "99999999"));
  EXPECT_EQ(WindowFaultAt(step.session, Input::omiyaDays),
            "お宮参りの生後日数は、この生年月日では -23011～2925956 日の間で入力して下さい。");
  // The range words need a page session, because its fault carries bounds counted from 1日目
  // (2925957 rather than 2925956).
  EXPECT_EQ(PageFaultAt(ApplyEach(PageSession(), Born("1989/1/1", "3", "99999999")).session,
                        Input::omiyaDays),
            "お宮参りの日数では9999年より後の日になります。"
            "この生年月日では2925957日目までにして下さい（生まれた日を1日目として数えます）。");
  EXPECT_EQ(WindowFaultAt(step.session, Input::sex),
            "性別の欄に、男の子は１、女の子は２を入力して下さい。");
  // The sex hint does not depend on how the session counts, so the window's session serves for the
  // page's words.
  EXPECT_EQ(PageFaultAt(step.session, Input::sex),
            "男の子か女の子を選ぶと、初節句と七五三の日も出ます。");
  EXPECT_EQ(PageFaultAt(step.session, Input::birthday), std::nullopt);
  EXPECT_EQ(WindowFaultAt(step.session, Input::eatDays), std::nullopt);
  ASSERT_TRUE(step.said);
  EXPECT_EQ(BoxNameOf(*step.said), "txtomiya2");  // the first row at fault: お宮参り
  // A chosen day names its date box: the san row's second box is 「txtsan2」.
  EXPECT_EQ(BoxNameOf(DayChosen{{K::san, 1}, MakeDate(2033, 11, 15)}), "txtsan2");
  // A written row names no single box, so the name is empty.
  EXPECT_EQ(BoxNameOf(RowWritten{K::omiya, std::nullopt}), "");
}

// Once the family pauses typing in an input whose message was said: the
// fix in one short notice, another fault's reason, or nothing while the
// same fault stands.
TEST(WordingTest, ARecheckSaysAFixOrTheNewReasonOnce) {
  const std::string noDay = "2026年2月30日はありません。";
  const std::string unreadable = "生年月日を読み取れません。2024/4/1 のように入力して下さい。";
  const std::string sexWords = "性別の欄に、男の子は１、女の子は２を入力して下さい。";
  const std::string countWords =
      "お宮参りの生後日数は、この生年月日では -23011～2925956 日の間で入力して下さい。";
  struct Case {
    std::vector<Action> actions;
    Input input;
    std::string heard;
    std::optional<std::string> said;
  };
  // In order: a fix, and a new fault replacing the heard one. Then the same unreadable fault heard
  // again, and the same missing day retyped. Then a sex fix and two count fixes; the last heard
  // nothing, yet gets the notice because no fault stands.
  const Case cases[] = {
      {Then(Born("2026/2/30"), {EditInput{Input::birthday, "2026/2/3"}}), Input::birthday, noDay,
       "生年月日を直しました"},
      {Then(Born("2026/2/30"), {EditInput{Input::birthday, "2026/2/301"}}), Input::birthday, noDay,
       unreadable},
      {Then(Born("2026/2/30"), {EditInput{Input::birthday, "2026/2/301"}}), Input::birthday,
       unreadable, std::nullopt},
      {Then(Born("2026/2/30"), {EditInput{Input::birthday, "2026/2/30"}}), Input::birthday, noDay,
       std::nullopt},
      {Then(Born("2026/3/15", "3"), {EditInput{Input::sex, "2"}}), Input::sex, sexWords,
       "性別を直しました"},
      {Then(Born("1989/1/1", "2", "99999999"), {EditInput{Input::omiyaDays, "31"}}),
       Input::omiyaDays, countWords, "お宮参りの生後日数を直しました"},
      {Then(Born("1989/1/1", "2", "31", "99999999"), {EditInput{Input::eatDays, "100"}}),
       Input::eatDays, "", "お食初めの生後日数を直しました"},
  };
  for (const Case& c : cases) {
    const Step step = ApplyEach({}, c.actions);
    EXPECT_EQ(WindowRecheck(step.session, c.input, c.heard), c.said) << c.heard;
  }
}

// The names outside the core, read and written through one table.
TEST(WordingTest, BoxesByName) {
  // Every entry must read back both ways: from name to input and from input to name.
  for (const InputName& in : kInputNames) {
    EXPECT_EQ(InputNamed(in.name), in.input);
    EXPECT_EQ(NameOf(in.input), in.name);
  }
  EXPECT_EQ(NameOf(DateBoxId{K::san, 1}), "txtsan2");
  // The omiya row has no second date box, so this pair names nothing.
  EXPECT_EQ(NameOf(DateBoxId{K::omiya, 1}), "");
  EXPECT_EQ(DateBoxNamed("txtsan2"), (DateBoxId{K::san, 1}));
  EXPECT_EQ(DateBoxNamed("txttodoke"), (DateBoxId{K::todoke, 0}));
  // Of these, only 「txtseku」 names a date box. The rest carry an index the row lacks, no prefix,
  // or nothing.
  for (const char* none : {"txtseku2", "txtomiya2", "txtseku", "", "seku", "txtsan3"}) {
    EXPECT_EQ(DateBoxNamed(none).has_value(), none == std::string_view{"txtseku"}) << none;
  }
  // A date box's name is not an input's name.
  EXPECT_EQ(InputNamed("txtseku"), std::nullopt);
  // The eat row's count lives in eatDays; the seku row has no count input.
  EXPECT_EQ(CountInputOf(K::eat), Input::eatDays);
  EXPECT_EQ(CountInputOf(K::seku), std::nullopt);
}

}  // namespace
}  // namespace pelundra
