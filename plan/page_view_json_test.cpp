/*
 * Checks the JSON byte for byte: JsonString on escapes, control characters and ill-formed UTF-8,
 * PageViewJson on a default view and on a view holding one of each part. The expected strings are
 * whole, so any change to a key's name, a key's order or the escaping fails here.
 */
#include "plan/page_view_json.h"

#include <gtest/gtest.h>

#include <string>

namespace pelundra {
namespace {

// Texts as JSON strings: escapes, control characters, and each ill-formed
// sequence of UTF-8 as one U+FFFD per maximal part, as a browser decodes it.
TEST(PageViewJsonTest, Strings) {
// FFFD spells U+FFFD in UTF-8 so the cases can splice replacement characters between quoted
// pieces; it is undefined again after the table.
#define FFFD "\xef\xbf\xbd"
  const struct {
    std::string text;
    std::string json;
  } cases[] = {
      {"", R"("")"},
      {"はなちゃんの行事予定", R"("はなちゃんの行事予定")"},
      {R"(a"b\c/)", R"("a\"b\\c/")"},
      {"\n\t\r\x01\x1f\x7f", R"("\u000a\u0009\u000d\u0001\u001f)"
                             "\x7f\""},
      {std::string("\0x", 2), R"("\u0000x")"},
      {"\xf0\x9f\x8e\x89\xc2\xa9", "\"\xf0\x9f\x8e\x89\xc2\xa9\""},  // 4 and 2 bytes
      {"\xff", "\"" FFFD "\""},
      {"\x80\x80", "\"" FFFD FFFD "\""},
      {"\xe3\x81"
       "a",
       "\"" FFFD "a\""},                                     // あ cut short
      {"\xe3\x81\xe3\x81\x82", "\"" FFFD "\xe3\x81\x82\""},  // then あ whole
      {"\xf0\x9f\x8e", "\"" FFFD "\""},                      // cut at the end
      {"\xc0\x80", "\"" FFFD FFFD "\""},                     // overlong
      {"\xe0\x80\x80", "\"" FFFD FFFD FFFD "\""},            // overlong
      {"\xed\xa0\x80", "\"" FFFD FFFD FFFD "\""},            // a surrogate
      {"\xed\x9f\xbf", "\"\xed\x9f\xbf\""},                  // U+D7FF
      {"\xf4\x90\x80\x80", "\"" FFFD FFFD FFFD FFFD "\""},   // past U+10FFFF
      {"\xf4\x8f\xbf\xbf", "\"\xf4\x8f\xbf\xbf\""},          // U+10FFFF
  };
#undef FFFD
  // One U+FFFD per maximal subpart: C0 never starts a sequence, E0 needs A0 to BF next, ED needs
  // 80 to 9F, and F4 needs 80 to 8F, so each byte there is replaced alone. E3 81 cut short by a
  // gives a single one.
  for (const auto& c : cases) EXPECT_EQ(JsonString(c.text), c.json) << c.json;
}

// Every field under its name, in a view with nothing in it.
TEST(PageViewJsonTest, EmptyView) {
  // A default PageView: only the CardWords texts and planEmpty's true are set, and every empty
  // list still writes [], so no key is left out.
  EXPECT_EQ(
      PageViewJson({}),
      R"({"words":{"nextMark":"次の行事","chooseButton":"日を選ぶ",)"
      R"("resetButton":"決まりの日に戻す","chosenMark":"（選んだ日）","goodDays":"おすすめの日","doneMark":"済"},)"
      R"("heading":"","title":"","birthdayLine":"","birthdayFault":"",)"
      R"("planEmpty":true,"showsDates":false,"nextLine":"","nextBox":"","rows":[],"pastRows":0,)"
      R"("messages":[],"plans":[],"showsPlans":false,)"
      R"("month":{"open":false,"box":"","year":0,"month":0,"title":"","hasPrevious":false,)"
      R"("hasNext":false,"cells":[],"note":""},)"
      R"("calendar":{"text":"","fileName":"","message":"","events":[]},)"
      R"("kept":[],"doneSteps":[],"stepsHeading":"","stepsCaveat":"","steps":[]})");
}

// One of each thing a view holds, lists of two where their commas matter;
// days as ISO text, none as "".
TEST(PageViewJsonTest, EveryPart) {
  PageView v;
  v.heading = "「はな」\n";
  v.pastRows = 2;
  v.messages = {{"txthappy", "m"}};
  v.plans = {{"k3", "はな"}, {"k4", ""}};
  DateCard card;
  card.box = "txttodoke";
  // A negative count writes as a bare -3.
  card.daysLeft = -3;
  card.notes = {"n1", "n2"};
  card.day = MakeDate(2026, 12, 11);
  // The aggregate order is day, rokuyo, holiday, dayOff, goodPart, text, while the JSON puts
  // goodPart before dayOff; the second day has no holiday and writes "".
  card.goodDays = {
      {MakeDate(2026, 5, 4), "友引", "みどりの日", true, "朝と夕方がよい", "t"},
      {MakeDate(2026, 5, 9), "大安", std::nullopt, false, "一日中よい", "u"},
  };
  RowCard row;
  row.key = MilestoneKey::todoke;
  row.stem = "todoke";
  row.caption = "出生届";
  row.goneBy = true;
  // In order: shown, label, text, reason, countdown; the empty reason still writes its key.
  row.deadline = {true, "届出の期限", "T", "", "C"};
  row.dates = {card};
  v.rows = {row};
  v.month.open = true;
  v.month.year = 2026;
  v.month.month = 5;
  // outside keeps every default, so its day and its plain tone both write ""; the saturday cell
  // has a tone but no day.
  MonthCell outside;
  MonthCell holiday;
  holiday.day = MakeDate(2026, 5, 6);
  holiday.number = 6;
  holiday.tone = DayTone::holiday;
  holiday.closed = true;
  MonthCell saturday;
  saturday.tone = DayTone::saturday;
  v.month.cells = {outside, holiday, saturday};
  // The description is d followed by one backslash in C++, which becomes "d\\" in the JSON.
  v.calendar.events = {{"u1", MakeDate(2026, 4, 19), "s", "d\\", "l", "20260419/20260420", "h"}};
  // A choice kept with no birthday writes forBirthday as "".
  v.kept = {{"txtomiya", MakeDate(2027, 1, 3), std::nullopt}};
  v.doneSteps = {"allowance", "bcg"};
  v.stepsHeading = "手続き";
  // Only overdue and last are set, so from writes "" beside last's ISO day.
  StepCard step;
  step.id = "allowance";
  step.overdue = true;
  step.last = MakeDate(2026, 5, 7);
  v.steps = {step};

  // showsPlans stays false although plans holds two: the writer copies flags as given and derives
  // nothing.
  EXPECT_EQ(
      PageViewJson(v),
      R"({"words":{"nextMark":"次の行事","chooseButton":"日を選ぶ",)"
      R"("resetButton":"決まりの日に戻す","chosenMark":"（選んだ日）","goodDays":"おすすめの日","doneMark":"済"},)"
      R"("heading":"「はな」\u000a","title":"","birthdayLine":"",)"
      R"("birthdayFault":"","planEmpty":true,"showsDates":false,"nextLine":"","nextBox":"",)"
      R"("rows":[{"key":"todoke","caption":"出生届","explanation":"","goneBy":true,"next":false,)"
      R"("deadline":{"shown":true,"label":"届出の期限","text":"T","reason":"","countdown":"C"},)"
      R"("dates":[{"box":"txttodoke","shown":true,"ruleDay":false,"toChoose":false,)"
      R"("hasDay":false,"fixed":false,"label":"","ageText":"","dayText":"","whenText":"","daysLeft":-3,)"
      R"("past":false,"rokuyoAndHoliday":"","chosen":false,"notes":["n1","n2"],"origins":"",)"
      R"("countNote":"","rowGoodDays":[],"canGoBackToRule":false,"chooseName":"",)"
      R"("resetName":"","chooserTitle":"","filingNote":false,"day":"2026-12-11",)"
      R"("goodDays":[{"day":"2026-05-04","rokuyo":"友引","holiday":"みどりの日",)"
      R"("goodPart":"朝と夕方がよい","dayOff":true,"text":"t"},)"
      R"({"day":"2026-05-09","rokuyo":"大安","holiday":"","goodPart":"一日中よい",)"
      R"("dayOff":false,"text":"u"}]}]}],)"
      R"("pastRows":2,"messages":[{"box":"txthappy","text":"m"}],)"
      R"("plans":[{"id":"k3","label":"はな"},{"id":"k4","label":""}],"showsPlans":false,)"
      R"("month":{"open":true,"box":"","year":2026,"month":5,"title":"","hasPrevious":false,)"
      R"("hasNext":false,"cells":[)"
      R"({"day":"","number":0,"rokuyo":"","tone":"","dayOff":false,"suggested":false,)"
      R"("deadline":false,"closed":false,"chosen":false,"today":false,"selected":false,)"
      R"("mark":"","tag":"","title":"","label":""},)"
      R"({"day":"2026-05-06","number":6,"rokuyo":"","tone":"holiday","dayOff":false,)"
      R"("suggested":false,"deadline":false,"closed":true,"chosen":false,"today":false,)"
      R"("selected":false,"mark":"","tag":"","title":"","label":""},)"
      R"({"day":"","number":0,"rokuyo":"","tone":"saturday","dayOff":false,"suggested":false,)"
      R"("deadline":false,"closed":false,"chosen":false,"today":false,"selected":false,)"
      R"("mark":"","tag":"","title":"","label":""}],"note":""},)"
      R"("calendar":{"text":"","fileName":"","message":"","events":[{"uid":"u1",)"
      R"("day":"2026-04-19","summary":"s","description":"d\\","linkText":"l",)"
      R"("dates":"20260419/20260420","link":"h"}]},)"
      R"("kept":[{"box":"txtomiya","day":"2027-01-03","forBirthday":""}],)"
      R"("doneSteps":["allowance","bcg"],"stepsHeading":"手続き","stepsCaveat":"",)"
      R"("steps":[{"id":"allowance","kind":"","name":"","reminder":false,"when":"",)"
      R"("standard":"","countdown":"","overdue":true,"overdueText":"","counting":"","moved":"",)"
      R"("law":"","who":"","note":"","done":false,"doneName":"","from":"",)"
      R"("last":"2026-05-07"}]})");
}

}  // namespace
}  // namespace pelundra
