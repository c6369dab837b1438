#include "plan/messages.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace pelundra {
namespace {

MilestoneInputs In(std::string birthday, std::string sex = "", std::string omiya = "") {
  return {std::move(birthday), std::move(sex), std::move(omiya), ""};
}

// Each failed press in the words that say what to fix, at the box at fault.
TEST(Messages, EachFailureSaysWhatToFixAtItsBox) {
  const struct {
    MilestoneKey key;
    MilestoneInputs inputs;
    const char* message;
    const char* box;
  } cases[] = {
      {MilestoneKey::seven, In("2026/2/30"), "2026年2月30日はありません。", "txthappy"},
      {MilestoneKey::seven, In("令和元年4月30日"), "令和は2019年5月1日からです。", "txthappy"},
      {MilestoneKey::seven, In("昭和65年1月1日"), "昭和は1989年1月7日までです。", "txthappy"},
      {MilestoneKey::seven, In("平成1年1月7日"), "平成は1989年1月8日からです。", "txthappy"},
      {MilestoneKey::seven, In("平成38年(2026年）03月22日(月曜日)"), "2026年3月22日は日曜日です。",
       "txthappy"},
      {MilestoneKey::seven, In("abc"),
       "生年月日を読み取れません。2024/4/1 のように入力して下さい。", "txthappy"},
      {MilestoneKey::seven, In("予定日は2026/12/20、生まれたのは2026/12/17です"),
       "日付が2つあります（2026年12月20日と2026年12月17日）。生年月日だけを入力して下さい。",
       "txthappy"},
      {MilestoneKey::san, In("2026/3/15", "3"),
       "性別の欄に、男の子は１、女の子は２を入力して下さい。", "txtseku2"},
      {MilestoneKey::omiya, In("1989/1/1", "", "99999999"),
       "お宮参りの生後日数は、この生年月日では -23011～2925956 日の間で入力して下さい。",
       "txtomiya2"},
      {MilestoneKey::omiya, In("1925/12/31"),
       "計算した日付が1926年より前になります。生年月日を確かめて下さい。", "txthappy"},
      {MilestoneKey::adu, In("9990/1/1"),
       "計算した日付が9999年より後になります。生年月日を確かめて下さい。", "txthappy"},
  };
  for (const auto& c : cases) {
    const MilestoneResult result = EvaluateMilestone(c.key, c.inputs);
    EXPECT_EQ(MessageOf(result), c.message) << c.inputs.birthdayText;
    EXPECT_EQ(BoxAtFault(result), c.box) << c.inputs.birthdayText;
  }
  const MilestoneResult written = EvaluateMilestone(MilestoneKey::seven, In("2026/3/15"));
  EXPECT_EQ(MessageOf(written), "");
  EXPECT_EQ(BoxAtFault(written), "");
}

// A birthday pasted inside a sentence: one date in it is that date's press,
// two are named as written, none is a birthday not read.
TEST(Messages, ABirthdayInsideASentence) {
  const struct {
    const char* text;
    const char* sameAs;   // the plain date it presses as, or
    const char* message;  // what it says at the birthday box
  } cases[] = {
      {"2026年12月17日生まれです", "2026/12/17", nullptr},
      {"誕生日は2026/12/17です", "2026/12/17", nullptr},
      {"令和8年12月17日に生まれました", "2026/12/17", nullptr},
      {"3人目、2026/12/17生まれ", "2026/12/17", nullptr},
      {"2026年2月30日生まれです", "2026/2/30", nullptr},
      {"2026年12月17日生まれ、予定日は2026年12月24日でした", nullptr,
       "日付が2つあります（2026年12月17日と2026年12月24日）。生年月日だけを入力して下さい。"},
      {"令和8年12月17日生まれ（予定日は2026/12/24）", nullptr,
       "日付が2つあります（2026年12月17日と2026年12月24日）。生年月日だけを入力して下さい。"},
      {"3人目が生まれました", nullptr,
       "生年月日を読み取れません。2024/4/1 のように入力して下さい。"},
  };
  for (const auto& c : cases) {
    const MilestoneResult result = EvaluateMilestone(MilestoneKey::seven, In(c.text));
    if (c.sameAs) {
      EXPECT_EQ(result, EvaluateMilestone(MilestoneKey::seven, In(c.sameAs))) << c.text;
    } else {
      EXPECT_EQ(MessageOf(result), c.message) << c.text;
      EXPECT_EQ(BoxAtFault(result), "txthappy") << c.text;
    }
  }
}

// The rows an export left out are named in the catalogue's words, joined as
// a Japanese list; none left out says nothing.
TEST(Messages, LeftOutRowsAreNamedOrNothingIsSaid) {
  EXPECT_EQ(LeftOutLine({}), "");
  const std::vector<std::string> one{"お宮参り"};
  EXPECT_EQ(LeftOutLine(one), "生年月日が変わる前に出した日付は書き出していません（お宮参り）。");
  const std::vector<std::string> two{"初誕生日", "成人"};
  EXPECT_EQ(LeftOutLine(two),
            "生年月日が変わる前に出した日付は書き出していません（初誕生日、成人）。");
  EXPECT_EQ(BirthdayFaultLine(std::get<DateTextFault>(ReadDateText("2026/2/30"))),
            "今の生年月日では日付を出せません：2026年2月30日はありません。");
}

}  // namespace
}  // namespace pelundra
