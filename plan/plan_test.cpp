#include "plan/plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "calendar/era.h"
#include "calendar/holidays.h"
#include "milestones/notes.h"
#include "milestones/testing/ical_check.h"

namespace pelundra {
namespace {

using Boxes = std::map<std::string, BoxText, std::less<>>;

MilestoneInputs In(std::string birthday, std::string sex = "", std::string omiya = "",
                   std::string eat = "") {
  return {std::move(birthday), std::move(sex), std::move(omiya), std::move(eat)};
}

// Every row's button pressed for `inputs`, as the window does it.
const PlannedDate& DateIn(const Plan& plan, std::string_view box) {
  for (const PlanRow& row : plan.rows) {
    for (const PlannedDate& date : row.dates) {
      if (date.box == box) return date;
    }
  }
  throw std::logic_error("no such box");
}

std::string Chosen(MilestoneKey key, CalendarDate day) {
  return *EraDatedText(day, DayPatternOf(key));
}

const CalendarEvent* EventNamed(const CalendarFile& file, std::string_view summary) {
  const auto it = std::find_if(file.events.begin(), file.events.end(),
                               [&](const CalendarEvent& e) { return e.summary == summary; });
  return it == file.events.end() ? nullptr : &*it;
}

std::set<std::string> Uids(const CalendarFile& file) {
  std::set<std::string> uids;
  for (const CalendarEvent& e : file.events) uids.insert(e.uid);
  return uids;
}

constexpr std::string_view kProduct = "-//Pelundra//Pelundra test//JA";
constexpr std::string_view kStamp = "20261213T020000Z";

// The deadline's line in the 出生届 row's note is the birth's, whichever
// day the box holds.
TEST(Plan, TheRegistrationDeadlineFollowsTheBirthdayNotTheBox) {
  const MilestoneInputs inputs = In("2026/3/15");
  Boxes boxes = AllPressed(inputs);
  const std::string deadline =
      "届出の期限（戸籍法）：令和8年3月30日(月)（14日目の3月28日は土曜日のため）";
  for (const CalendarDate day :
       {MakeDate(2026, 3, 29), MakeDate(2026, 3, 20), MakeDate(2026, 4, 2)}) {
    boxes["txttodoke"] = {Chosen(MilestoneKey::todoke, day), BoxOrigin::chosen,
                          MakeDate(2026, 3, 15)};
    const Plan plan = MakePlan({"はなこ", inputs}, boxes);
    ASSERT_EQ(plan.registrationDeadline, MakeDate(2026, 3, 30));
    const PlannedDate& todoke = DateIn(plan, "txttodoke");
    ASSERT_GE(todoke.notes.size(), 2u) << FormatDate(day, "yyyy-mm-dd");
    EXPECT_EQ(todoke.notes[1], deadline);
    const bool late =
        std::count(todoke.notes.begin(), todoke.notes.end(), std::string{kPastDeadline}) == 1;
    EXPECT_EQ(late, day > MakeDate(2026, 3, 30)) << FormatDate(day, "yyyy-mm-dd");
  }
  // No birthday, no deadline.
  boxes["txttodoke"].text = Chosen(MilestoneKey::todoke, MakeDate(2026, 3, 29));
  const Plan unknown = MakePlan({"", In("abc")}, boxes);
  EXPECT_EQ(unknown.registrationDeadline, std::nullopt);
  EXPECT_EQ(DateIn(unknown, "txttodoke").notes.size(), 1u);
}

// The file's 出生届 event is the legal deadline, on its day, for every
// birthday of a year; a day the family chose is an event of its own.
TEST(Plan, TheCalendarsRegistrationEventIsTheLegalDeadline) {
  for (CalendarDate b = MakeDate(2026, 1, 1); b <= MakeDate(2026, 12, 31); b = *AddDays(b, 1)) {
    const MilestoneInputs inputs = In(FormatDate(b, "yyyy/mm/dd"));
    const CalendarFile file =
        PlanCalendar(MakePlan({"はなこ", inputs}, AllPressed(inputs)), kProduct, kStamp).file;
    const CalendarEvent* deadline = EventNamed(file, "出生届の期限（はなこ）");
    ASSERT_NE(deadline, nullptr) << FormatDate(b, "yyyy-mm-dd");
    EXPECT_EQ(deadline->day, *BirthRegistrationDeadline(b)) << FormatDate(b, "yyyy-mm-dd");
    EXPECT_EQ(EventNamed(file, "出生届を出す日（はなこ）"), nullptr);
  }
  const MilestoneInputs inputs = In("2026/3/10");
  Boxes boxes = AllPressed(inputs);
  boxes["txttodoke"] = {Chosen(MilestoneKey::todoke, MakeDate(2026, 3, 16)), BoxOrigin::chosen,
                        MakeDate(2026, 3, 10)};
  const CalendarFile file =
      PlanCalendar(MakePlan({"はなこ", inputs}, boxes), kProduct, kStamp).file;
  ASSERT_NE(EventNamed(file, "出生届の期限（はなこ）"), nullptr);
  EXPECT_EQ(EventNamed(file, "出生届の期限（はなこ）")->day, MakeDate(2026, 3, 23));
  ASSERT_NE(EventNamed(file, "出生届を出す日（はなこ）"), nullptr);
  EXPECT_EQ(EventNamed(file, "出生届を出す日（はなこ）")->day, MakeDate(2026, 3, 16));
}

// Exported before the baby is named, after, and after days are chosen: a
// calendar that imports each in turn updates the same events.
TEST(Plan, UidsHoldThroughNamingAndChoosing) {
  for (const char* sex : {"1", "2"}) {
    const MilestoneInputs inputs = In("2026/3/15", sex, "31", "100");
    Boxes boxes = AllPressed(inputs);
    const auto uids = [&](std::string_view name) {
      return Uids(
          PlanCalendar(MakePlan({std::string{name}, inputs}, boxes), kProduct, kStamp).file);
    };
    const std::set<std::string> unnamed = uids("");
    EXPECT_EQ(uids("はなこ"), unnamed) << sex;
    // Days chosen in other years and months; the 出生届 gains its own day.
    boxes["txtomiya"] = {Chosen(MilestoneKey::omiya, MakeDate(2026, 4, 19)), BoxOrigin::chosen,
                         MakeDate(2026, 3, 15)};
    boxes["txtsan1"] = {Chosen(MilestoneKey::san, MakeDate(2028, 11, 12)), BoxOrigin::chosen,
                        MakeDate(2026, 3, 15)};
    boxes["txttodoke"] = {Chosen(MilestoneKey::todoke, MakeDate(2026, 3, 20)), BoxOrigin::chosen,
                          MakeDate(2026, 3, 15)};
    std::set<std::string> chosen = uids("はなこ");
    EXPECT_EQ(chosen.erase("20260315-todoke-day@pelundra"), 1u) << sex;
    EXPECT_EQ(chosen, unnamed) << sex;
    // Every event once: as many UIDs as events.
    const CalendarFile file =
        PlanCalendar(MakePlan({"はなこ", inputs}, boxes), kProduct, kStamp).file;
    EXPECT_EQ(Uids(file).size(), file.events.size());
  }
}

#if PELUNDRA_LIBICAL
// Every file a family may export, as libical reads it: no problem found by
// its parser or its restriction check, every event all day with its
// reminder at 9:00 a week before.
TEST(Plan, EveryExportIsACalendarLibicalAccepts) {
  for (const char* sex : {"1", "2"}) {
    const MilestoneInputs inputs = In("2026/3/15", sex, "31", "100");
    Boxes boxes = AllPressed(inputs);
    std::vector<std::string> texts;
    texts.push_back(
        CalendarText(PlanCalendar(MakePlan({"", inputs}, boxes), kProduct, kStamp).file));
    texts.push_back(
        CalendarText(PlanCalendar(MakePlan({"はな;こ,\\", inputs}, boxes), kProduct, kStamp).file));
    boxes["txttodoke"] = {Chosen(MilestoneKey::todoke, MakeDate(2026, 3, 20)), BoxOrigin::chosen,
                          MakeDate(2026, 3, 15)};
    const std::vector<std::string> explanations(kMilestones.size(), std::string(300, 'x'));
    texts.push_back(CalendarText(
        PlanCalendar(MakePlan({"はなこ", inputs}, boxes), kProduct, kStamp, explanations).file));
    for (const std::string& text : texts) {
      EXPECT_EQ(testing_support::LibicalProblems(text), std::vector<std::string>{}) << text;
      const auto read = testing_support::LibicalRead(text);
      ASSERT_TRUE(read.has_value());
      EXPECT_GE(read->events.size(), 14u);
      for (const auto& event : read->events) {
        EXPECT_TRUE(event.allDay) << event.summary;
        EXPECT_EQ(event.reminder, -(6 * 86400 + 15 * 3600)) << event.summary;
      }
    }
  }
}
#endif  // PELUNDRA_LIBICAL

// The 七五三 age comes from the visit's year, never from which boxes are
// filled, and says how it is counted.
TEST(Plan, ShichigosanAgesFromTheVisitsYear) {
  const struct {
    const char* birthday;
    const char* sex;
    const char* second;  // typed into the second box after the press; nullptr keeps it
    const char* ages[2];
  } cases[] = {
      {"2026/3/15", "2", nullptr, {"３歳の年", "７歳の年"}},
      {"2026/3/15", "1", nullptr, {"５歳の年", ""}},
      // A boy's visit stays his 5-year visit whatever the second box holds.
      {"2026/3/15", "1", "メモ", {"５歳の年", ""}},
      {"2026/3/15", "1", "平成45年(2033年)11月15日(火曜日)", {"５歳の年", "７歳の年"}},
      // Born in December: two years old on the day of her 3-year visit.
      {"2026/12/20", "2", nullptr, {"３歳の年", "７歳の年"}},
  };
  for (const auto& c : cases) {
    const MilestoneInputs inputs = In(c.birthday, c.sex);
    Boxes boxes = AllPressed(inputs);
    if (c.second) boxes["txtsan2"] = {c.second, BoxOrigin::typed, std::nullopt};
    const Plan plan = MakePlan({"", inputs}, boxes);
    EXPECT_EQ(DateIn(plan, "txtsan1").ageText, c.ages[0]) << c.birthday << " " << c.sex;
    EXPECT_EQ(DateIn(plan, "txtsan2").ageText, c.ages[1]) << c.birthday << " " << c.sex;
    const CalendarFile file = PlanCalendar(plan, kProduct, kStamp).file;
    EXPECT_NE(EventNamed(file, std::string{"七五三（"} + c.ages[0] + "）"), nullptr) << c.birthday;
  }
}

// Where each day came from: the rule's own says nothing more; a chosen or
// typed day names the rule's; an older birthday's says what the button
// would write now, and stays out of the calendar file.
TEST(Plan, EachDaySaysWhereItCameFrom) {
  const MilestoneInputs older = In("2026/3/15", "2");
  const MilestoneInputs inputs = In("2026/3/16", "2");
  Boxes boxes = AllPressed(older);
  for (const char* box : {"txtseven", "txtsan1", "txtsan2", "txttodoke"}) {
    boxes[box] = AllPressed(inputs)[box];
  }
  boxes["txtseven"] = {Chosen(MilestoneKey::seven, MakeDate(2026, 3, 22)), BoxOrigin::chosen,
                       MakeDate(2026, 3, 16)};
  boxes["txtseku"] = {"2027/3/3", BoxOrigin::typed, std::nullopt};
  const Plan plan = MakePlan({"はなこ", inputs}, boxes);

  EXPECT_EQ(DateIn(plan, "txtsan1").origins, "");
  EXPECT_TRUE(DateIn(plan, "txtsan1").asTheRuleSays);
  EXPECT_EQ(DateIn(plan, "txtseven").origins,
            "決まりどおりの日：平成38年(2026年）03月23日(月曜日)");
  EXPECT_EQ(DateIn(plan, "txtseku").origins, "決まりどおりの日：平成39年(2027年）03月03日(水曜日)");
  EXPECT_EQ(DateIn(plan, "txtbirthday").origins, "今の入力では 平成39年(2027年）03月16日(火曜日)");
  EXPECT_TRUE(DateIn(plan, "txtbirthday").forAnotherBirthday);
  EXPECT_FALSE(DateIn(plan, "txtseku").forAnotherBirthday);

  const PlanCalendarFile file = PlanCalendar(plan, kProduct, kStamp);
  EXPECT_EQ(EventNamed(file.file, "初誕生日（はなこ）"), nullptr);
  EXPECT_NE(EventNamed(file.file, "お七夜/命名（はなこ）"), nullptr);
  EXPECT_NE(EventNamed(file.file, "初節句（はなこ）"), nullptr);
  // Every row pressed for the older birthday but the ones pressed again and
  // the ones whose rule gives the same day for both (十三参り, the schools).
  const std::vector<std::string> leftOut{"お宮参り", "お食初め", "初誕生日", "成人"};
  EXPECT_EQ(file.leftOut, leftOut);
}

// A birthday that names no day is said once, for the whole plan.
TEST(Plan, AnUnreadableBirthdayIsSaidOnceNotUnderEachRow) {
  const Plan plan = MakePlan({"", In("2026/2/30", "2")}, AllPressed(In("2026/3/15", "2")));
  ASSERT_TRUE(plan.birthdayFault.has_value());
  EXPECT_EQ(plan.birthdayFault->kind, DateTextFault::Kind::noSuchDay);
  for (const PlanRow& row : plan.rows) {
    for (const PlannedDate& date : row.dates) EXPECT_EQ(date.origins, "") << date.box;
  }
  EXPECT_TRUE(plan.anyDate());
  EXPECT_TRUE(PlanCalendar(plan, kProduct, kStamp).file.events.empty());
}

TEST(Plan, ASexCodeNoLongerGivenLeavesTheComputedDatesMarked) {
  const MilestoneInputs inputs = In("2026/3/15", "");
  Boxes boxes = AllPressed(In("2026/3/15", "2"));
  const Plan plan = MakePlan({"", inputs}, boxes);
  EXPECT_EQ(
      DateIn(plan, "txtseku").origins,
      "今の入力では 書き込まれません（性別の欄に、男の子は１、女の子は２を入力して下さい。）");
  EXPECT_EQ(DateIn(plan, "txtseven").origins, "");
}

TEST(Plan, AnEmptyPlanHasNoEvents) {
  const Plan plan = MakePlan({"はなこ", In("2026/3/15")}, {});
  EXPECT_FALSE(plan.anyDate());
  EXPECT_TRUE(PlanCalendar(plan, kProduct, kStamp).file.events.empty());
  EXPECT_EQ(plan.rows.size(), kMilestones.size());
}

TEST(Plan, HeadingsAndFileNamesFromTheName) {
  EXPECT_EQ(PlanHeading("はなこ"), "はなこちゃんの行事予定");
  EXPECT_EQ(PlanHeading("　 "), "赤ちゃんの行事予定");
  EXPECT_EQ(PlanHeading(""), "赤ちゃんの行事予定");
  const struct {
    std::string name;
    const char* file;
  } cases[] = {
      {"はなこ", "はなこちゃんの行事予定.ics"},
      {"はな/こ", "はな／こちゃんの行事予定.ics"},
      {"a\\b:c*d?e\"f<g>h|i", "a＼b：c＊d？e＂f＜g＞h｜iちゃんの行事予定.ics"},
      {std::string{"はな\x01\x7F\tこ"}, "はなこちゃんの行事予定.ics"},
      {"..", "．.ちゃんの行事予定.ics"},
      {"", "赤ちゃんの行事予定.ics"},
      {"\x01", "赤ちゃんの行事予定.ics"},
      {"/", "／ちゃんの行事予定.ics"},
  };
  for (const auto& c : cases) EXPECT_EQ(PlanFileName(c.name, ".ics"), c.file) << c.name;
  // A long name is cut between characters to fit a file name's 255 bytes.
  std::string longName;
  for (int i = 0; i < 200; ++i) longName += "は";
  const std::string cut = PlanFileName(longName, ".pdf");
  EXPECT_LE(cut.size(), 255u);
  EXPECT_TRUE(cut.ends_with("はちゃんの行事予定.pdf"));
}

// The chooser's note as heard: a marked day says so on its first line.
TEST(PlanTest, SpokenChooserNoteSaysASuggestedDay) {
  const auto birthday = MakeDate(2026, 3, 15);
  const std::string heard =
      SpokenChooserNote(MilestoneKey::omiya, MakeDate(2026, 4, 19), birthday, true);
  EXPECT_EQ(heard.substr(0, heard.find('\n')), "令和8年4月19日(日)・大安・おすすめの日");
  const std::string note = ChooserNote(MilestoneKey::omiya, MakeDate(2026, 4, 19), birthday);
  EXPECT_EQ(heard.substr(heard.find('\n')), note.substr(note.find('\n')));
  EXPECT_EQ(SpokenChooserNote(MilestoneKey::omiya, MakeDate(2026, 4, 21), birthday, false),
            ChooserNote(MilestoneKey::omiya, MakeDate(2026, 4, 21), birthday));
}

}  // namespace
}  // namespace pelundra
