#include "milestones/notes.h"

#include <gtest/gtest.h>

#include "calendar/era.h"

namespace pelundra {
namespace {

TEST(Notes, TheReigningEra) {
  EXPECT_EQ(ReigningEraText(MakeDate(2026, 3, 22)), "令和8年3月22日(日)");
  EXPECT_EQ(ReigningEraText(MakeDate(2019, 4, 30)), "平成31年4月30日(火)");
  EXPECT_EQ(ReigningEraText(MakeDate(1989, 1, 7)), "昭和64年1月7日(土)");
  EXPECT_EQ(ReigningEraText(MakeDate(1926, 12, 24)), "大正15年12月24日(金)");
  EXPECT_EQ(ReigningEraText(MakeDate(1900, 1, 1)), "1900年1月1日(月)");
  // The first year of an era as calendars write it.
  EXPECT_EQ(ReigningEraText(MakeDate(2019, 5, 1)), "令和元年5月1日(水)");
  EXPECT_EQ(ReigningEraText(MakeDate(1989, 12, 31)), "平成元年12月31日(日)");
  EXPECT_EQ(ReigningEraText(MakeDate(1926, 12, 25)), "昭和元年12月25日(土)");
}

// Each kind of note, for the day as it stands in its box.
TEST(Notes, EachKindOfRow) {
  const std::optional<CalendarDate> noBirthday;
  const struct {
    MilestoneKey key;
    CalendarDate day;
    std::optional<CalendarDate> birthday;
    const char* note;
  } cases[] = {
      // 旧2月4日: 大安.
      {MilestoneKey::omiya, MakeDate(2026, 3, 22), noBirthday, "令和8年3月22日(日)・大安"},
      {MilestoneKey::seven, MakeDate(2026, 3, 20), noBirthday,
       "令和8年3月20日(金)・先負・春分の日"},
      // The 14th day a Saturday.
      {MilestoneKey::todoke, MakeDate(2026, 3, 29), MakeDate(2026, 3, 15),
       "令和8年3月29日(日)・赤口\n届出の期限（戸籍法）：令和8年3月30日(月)"
       "（14日目の3月28日は土曜日のため）"},
      // The deadline is the birth's: a day chosen before it or after it, or
      // no birthday at all, does not move it.
      {MilestoneKey::todoke, MakeDate(2026, 3, 20), MakeDate(2026, 3, 15),
       "令和8年3月20日(金)・先負・春分の日\n届出の期限（戸籍法）：令和8年3月30日(月)"
       "（14日目の3月28日は土曜日のため）"},
      {MilestoneKey::todoke, MakeDate(2026, 4, 2), MakeDate(2026, 3, 15),
       "令和8年4月2日(木)・仏滅\n届出の期限（戸籍法）：令和8年3月30日(月)"
       "（14日目の3月28日は土曜日のため）\nこの日は届出の期限を過ぎています"},
      {MilestoneKey::todoke, MakeDate(2026, 3, 29), noBirthday, "令和8年3月29日(日)・赤口"},
      // The 14th day in 年末年始, then a weekend of 2027.
      {MilestoneKey::todoke, MakeDate(2026, 12, 31), MakeDate(2026, 12, 17),
       "令和8年12月31日(木)・先負\n届出の期限（戸籍法）：令和9年1月4日(月)"
       "（14日目の12月30日は年末年始のため）"},
      // The 14th day a holiday (旧3月19日: 先負).
      {MilestoneKey::todoke, MakeDate(2026, 5, 5), MakeDate(2026, 4, 21),
       "令和8年5月5日(火)・先負・こどもの日\n届出の期限（戸籍法）：令和8年5月7日(木)"
       "（14日目の5月4日はみどりの日のため）"},
      // An open 14th day: no reason (旧2月6日: 先勝); the rule's day, the
      // 15th, is then past it.
      {MilestoneKey::todoke, MakeDate(2026, 3, 24), MakeDate(2026, 3, 10),
       "令和8年3月24日(火)・先勝\n届出の期限（戸籍法）：令和8年3月23日(月)"
       "\nこの日は届出の期限を過ぎています"},
      // Before 1989 a Saturday was open: the 14th day 1988-12-31, a Saturday,
      // was closed for the year's end alone.
      {MilestoneKey::todoke, MakeDate(1989, 1, 1), MakeDate(1988, 12, 18),
       "昭和64年1月1日(日)・仏滅・元日\n届出の期限（戸籍法）：昭和64年1月4日(水)"
       "（14日目の12月31日は年末年始のため）"},
      // A child born on 1 April: the year the law gives.
      {MilestoneKey::scl, MakeDate(2027, 4, 1), MakeDate(2020, 4, 1),
       "令和9年4月1日(木)・友引\n4月1日生まれは法律では1年早い学年です：令和8年4月1日(水)"},
      // Born on 2 April, or a school day that is not the rule's: nothing more.
      {MilestoneKey::scl, MakeDate(2027, 4, 1), MakeDate(2020, 4, 2), "令和9年4月1日(木)・友引"},
      {MilestoneKey::scl, MakeDate(2026, 4, 1), MakeDate(2020, 4, 1), "令和8年4月1日(水)・先負"},
      // Outside the 旧暦's range: the era only.
      {MilestoneKey::adu, MakeDate(2200, 1, 1), noBirthday, "令和182年1月1日(水)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DateNote(c.key, c.day, c.birthday), c.note)
        << FormatDate(c.day, "yyyy-mm-dd") << " " << MilestoneOf(c.key).stem;
  }
}

// Where the day was just said, the note goes on from its 六曜.
TEST(DateNote, AfterTheDay) {
  EXPECT_EQ(DateNoteAfterTheDay(MilestoneKey::todoke, MakeDate(2026, 3, 29), MakeDate(2026, 3, 15)),
            "赤口\n届出の期限（戸籍法）：令和8年3月30日(月)（14日目の3月28日は土曜日のため）");
  EXPECT_EQ(DateNoteAfterTheDay(MilestoneKey::scl, MakeDate(2027, 4, 1), MakeDate(2020, 4, 2)),
            "友引");
  EXPECT_EQ(DateNoteAfterTheDay(MilestoneKey::adu, MakeDate(2200, 1, 1), std::nullopt), "");
}

TEST(Notes, AChosenDayIsWrittenInItsRowsBrackets) {
  EXPECT_EQ(EraDatedText(MakeDate(2026, 4, 6), DayPatternOf(MilestoneKey::scl)),
            "平成38年(2026年)04月06日(月曜日)");
  EXPECT_EQ(EraDatedText(MakeDate(2026, 4, 19), DayPatternOf(MilestoneKey::omiya)),
            "平成38年(2026年）04月19日(日曜日)");
  EXPECT_EQ(EraDatedText(MakeDate(2029, 11, 11), DayPatternOf(MilestoneKey::san)),
            "平成41年(2029年)11月11日(日曜日)");
  EXPECT_EQ(EraDatedText(MakeDate(2027, 3, 6), DayPatternOf(MilestoneKey::seku)),
            "平成39年(2027年）03月06日(土曜日)");
}

}  // namespace
}  // namespace pelundra
