/*
 * Checks `EvaluateMilestone` and the catalogue against tables of cases, each pairing a row's key
 * and the four input boxes with the exact result expected. `ExpectCases` runs a table, and its
 * failure message names the row's stem and every box, so a failing entry in a long table can be
 * found. The `PrintTo` overloads let gtest print each alternative of a `MilestoneResult` as what
 * it says. The tables cover the catalogue's consistency, every kind of rule, the sex codes, the
 * priority of an unreadable birthday, isolation between inputs, the showable range and hostile
 * pasted text.
 */
#include "milestones/milestones.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

namespace pelundra {

// Readable failures: print a result as what it says.
void PrintTo(const Writes& w, std::ostream* os) {
  *os << "Writes{";
  // Each write prints as box="text" in vector order, so a wrong order of writes shows up in the
  // message.
  for (const auto& [box, text] : w.writes) *os << " " << box << "=\"" << text << "\"";
  *os << " }";
}
void PrintTo(const NoChange& n, std::ostream* os) { *os << "NoChange at " << n.box; }
// The fault's kind is printed as its enum number, followed by the year, month, day and era it
// carries.
void PrintTo(const BirthdayUnreadable& u, std::ostream* os) {
  *os << "BirthdayUnreadable(" << static_cast<int>(u.why.kind) << " " << u.why.year << "-"
      << u.why.month << "-" << u.why.day << " " << u.why.era << ") at " << u.box;
}
void PrintTo(const DateOutOfRange& o, std::ostream* os) {
  *os << "DateOutOfRange at " << o.box << (o.beforeFirst ? " before 1926" : " after 9999")
      << " counts " << o.fewestDays << ".." << o.mostDays;
}

namespace {

using K = MilestoneKey;

// Builds the expected result for a row that writes one box.
MilestoneResult One(std::string box, std::string text) {
  return Writes{{{std::move(box), std::move(text)}}};
}
// The two writes are compared in the order given, because `operator==` on `Writes` compares the
// vectors element by element.
MilestoneResult Two(std::string box1, std::string text1, std::string box2, std::string text2) {
  return Writes{{{std::move(box1), std::move(text1)}, {std::move(box2), std::move(text2)}}};
}

// The four input boxes; those not given are empty.
struct Boxes {
  // Only `birthday` has no default, so a brace list such as {"1989/1/1"} fills the birthday and
  // leaves the other boxes empty.
  std::string birthday, sex = "", omiya = "", eat = "";
  // `counting` is left at its default, `DayCount::fromZero`, so every table here counts the birth
  // day as day 0.
  operator MilestoneInputs() const { return {birthday, sex, omiya, eat}; }
};

struct Case {
  K key;
  Boxes boxes;
  MilestoneResult expected;
};

void ExpectCases(std::initializer_list<Case> cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(EvaluateMilestone(c.key, c.boxes), c.expected)
        << MilestoneOf(c.key).stem << " birthday=\"" << c.boxes.birthday << "\" sex=\""
        << c.boxes.sex << "\" omiya=\"" << c.boxes.omiya << "\" eat=\"" << c.boxes.eat << "\"";
  }
}

// Each row must be reachable from its stem, and `MilestoneOf` must return that very element
// (compared by address). The button must be "cmd" plus the stem, and no output box may appear in
// two rows.
TEST(Catalogue, RowsNamesAndStems) {
  std::set<std::string_view> boxes;
  for (const auto& m : kMilestones) {
    EXPECT_EQ(MilestoneKeyFromStem(m.stem), m.key);
    EXPECT_EQ(&MilestoneOf(m.key), &m);
    EXPECT_EQ(m.button, "cmd" + std::string{m.stem});
    for (auto box : m.outputBoxes()) EXPECT_TRUE(boxes.insert(box).second) << box;
  }
  // Thirteen one-box rows plus the two boxes of 七五三 make 15.
  EXPECT_EQ(boxes.size(), 15u);
  EXPECT_EQ(MilestoneOf(K::seven).outputBoxes()[0], "txtseven");
  EXPECT_EQ(MilestoneOf(K::san).outputBoxes().size(), 2u);
  EXPECT_EQ(MilestoneOf(K::adu).caption, "成     人");
  // "sevenx" shows that a stem must match whole, not as a prefix.
  EXPECT_EQ(MilestoneKeyFromStem("sevenx"), std::nullopt);
  EXPECT_EQ(MilestoneKeyFromStem(""), std::nullopt);
}

// The rows here add a fixed offset: 7 days for お七夜, 14 for the deadline, the typed count for お宮参り
// and お食初め (the birthday itself when blank), one year for 初誕生日 and twenty for 成人. The 1989/1/1 and
// 1989/1/7 cases fall on either side of the 昭和/平成 change. "30日" and "30.5" both give 30 days, and
// "３１" is read as 31.
TEST(OffsetMilestones, DaysAndYearsFromTheBirthday) {
  // The bracket after the western year is full-width in some rows' texts and ASCII in others (成人,
  // the school rows), and the strings must match byte for byte.
  ExpectCases({
      {K::seven, {"1989/1/1"}, One("txtseven", "平成1年(1989年）01月08日(日曜日)")},
      {K::seven, {"1989/1/7"}, One("txtseven", "平成1年(1989年）01月14日(土曜日)")},
      {K::todoke, {"1989/1/1"}, One("txttodoke", "平成1年(1989年）01月15日(日曜日)")},
      {K::omiya, {"1989/1/1", "", "6"}, One("txtomiya", "昭和64年(1989年）01月07日(土曜日)")},
      {K::omiya, {"1989/1/1", "", "30日"}, One("txtomiya", "平成1年(1989年）01月31日(火曜日)")},
      {K::omiya, {"1989/1/1", "", ""}, One("txtomiya", "昭和64年(1989年）01月01日(日曜日)")},
      {K::omiya, {"1989/1/1", "", "-1"}, One("txtomiya", "昭和63年(1988年）12月31日(土曜日)")},
      {K::omiya, {"1989/1/1", "", "30.5"}, One("txtomiya", "平成1年(1989年）01月31日(火曜日)")},
      {K::omiya, {"1989/1/1", "", "３１"}, One("txtomiya", "平成1年(1989年）02月01日(水曜日)")},
      {K::eat, {"1989/1/1"}, One("txteat", "昭和64年(1989年）01月01日(日曜日)")},
      {K::eat, {"1989/1/1", "", "", "100"}, One("txteat", "平成1年(1989年）04月11日(火曜日)")},
      {K::birthday, {"1989/1/1"}, One("txtbirthday", "平成2年(1990年）01月01日(月曜日)")},
      {K::birthday, {"1988/2/29"}, One("txtbirthday", "平成1年(1989年）02月28日(火曜日)")},
      {K::adu, {"1989/1/1"}, One("txtadu", "平成21年(2009年)01月01日(木曜日)")},
      {K::adu, {"1988/2/29"}, One("txtadu", "平成20年(2008年)02月29日(金曜日)")},
      {K::adu, {"1992/2/29"}, One("txtadu", "平成24年(2012年)02月29日(水曜日)")},
      {K::adu, {"1996/2/29"}, One("txtadu", "平成28年(2016年)02月29日(月曜日)")},
      {K::adu, {"1989/2/28"}, One("txtadu", "平成21年(2009年)02月28日(土曜日)")},
      {K::adu, {"1990/2/28"}, One("txtadu", "平成22年(2010年)02月28日(日曜日)")},
  });
  // 29 February to a common year: 28 February.
  ExpectCases(
      {{K::adu, {"2000/2/29"}, One("txtadu", "平成32年(2020年)02月29日(土曜日)")},
       {K::adu, {"2001/2/28"}, One("txtadu", "平成33年(2021年)02月28日(日曜日)")},
       {K::birthday, {"2000/2/29"}, One("txtbirthday", "平成13年(2001年）02月28日(水曜日)")}});
}

// Entry year is the birth year plus 4, 7, 13, 16 or 19 for a birthday from April on, and one year
// less for January to March. For example, scl from 1988/12/31 gives 1988 + 7 = 1995, and from
// 1989/1/1 gives 1989 + 6 = 1995.
TEST(SchoolEntry, MonthAloneDecidesTheYear) {
  ExpectCases({
      {K::you, {"1989/4/1"}, One("txtyou", "平成5年(1993年)04月01日(木曜日)")},
      {K::you, {"1989/3/31"}, One("txtyou", "平成4年(1992年)04月01日(水曜日)")},
      {K::scl, {"1989/4/1"}, One("txtscl", "平成8年(1996年)04月01日(月曜日)")},
      {K::scl, {"1989/3/31"}, One("txtscl", "平成7年(1995年)04月01日(土曜日)")},
      {K::jun, {"1989/4/1"}, One("txtjun", "平成14年(2002年)04月01日(月曜日)")},
      {K::jun, {"1989/3/31"}, One("txtjun", "平成13年(2001年)04月01日(日曜日)")},
      {K::hig, {"1989/4/1"}, One("txthig", "平成17年(2005年)04月01日(金曜日)")},
      {K::hig, {"1989/3/31"}, One("txthig", "平成16年(2004年)04月01日(木曜日)")},
      {K::col, {"1989/4/1"}, One("txtcol", "平成20年(2008年)04月01日(火曜日)")},
      {K::col, {"1989/3/31"}, One("txtcol", "平成19年(2007年)04月01日(日曜日)")},
      // December and the following January enter together.
      {K::scl, {"1988/12/31"}, One("txtscl", "平成7年(1995年)04月01日(土曜日)")},
      {K::scl, {"1989/1/1"}, One("txtscl", "平成7年(1995年)04月01日(土曜日)")},
      // An entry day in 1989 is always 平成.
      {K::you, {"1986/1/1"}, One("txtyou", "平成1年(1989年)04月01日(土曜日)")},
      {K::you, {"1985/4/2"}, One("txtyou", "平成1年(1989年)04月01日(土曜日)")},
  });
}

// A boy (code 1) is shown 5月5日 of his birth year when born by 4/4, else the next year. A girl
// (code 2) is shown 3月3日 with a cut-off of 2/2. The code is read as a number, so " 1.0",
// full-width "１" and "2番" all select a row.
TEST(Festivals, FirstFestivalCutOffsForBoysAndGirls) {
  ExpectCases({
      {K::seku, {"1989/4/4", "1"}, One("txtseku", "平成1年(1989年）05月05日(金曜日)")},
      {K::seku, {"1989/4/5", "1"}, One("txtseku", "平成2年(1990年）05月05日(土曜日)")},
      {K::seku, {"1989/12/31", "1"}, One("txtseku", "平成2年(1990年）05月05日(土曜日)")},
      {K::seku, {"1989/1/3", "1"}, One("txtseku", "平成1年(1989年）05月05日(金曜日)")},
      {K::seku, {"1989/2/2", "2"}, One("txtseku", "平成1年(1989年）03月03日(金曜日)")},
      {K::seku, {"1989/2/3", "2"}, One("txtseku", "平成2年(1990年）03月03日(土曜日)")},
      {K::seku, {"1989/4/4", " 1.0"}, One("txtseku", "平成1年(1989年）05月05日(金曜日)")},
      {K::seku, {"1989/4/4", "１"}, One("txtseku", "平成1年(1989年）05月05日(金曜日)")},
      {K::seku, {"1989/2/2", "2番"}, One("txtseku", "平成1年(1989年）03月03日(金曜日)")},
  });
}

// 七五三 falls on 11月15日 of the birth year plus 5 for a boy, or plus 3 and 7 for a girl, whatever the
// birth month. A boy's result empties txtsan2 before writing txtsan1. 十三参り is 4月13日 of the birth
// year plus 13 when born by 4/13, else plus 14.
TEST(Festivals, ShichigosanAndJusanmairi) {
  ExpectCases({
      {K::san,
       {"1989/12/31", "1"},
       Two("txtsan2", "", "txtsan1", "平成6年(1994年)11月15日(火曜日)")},
      {K::san,
       {"1989/12/31", "2"},
       Two("txtsan1", "平成4年(1992年)11月15日(日曜日)", "txtsan2",
           "平成8年(1996年)11月15日(金曜日)")},
      {K::san,
       {"1982/1/1", "2"},
       Two("txtsan1", "昭和60年(1985年)11月15日(金曜日)", "txtsan2",
           "平成1年(1989年)11月15日(水曜日)")},
      {K::tt, {"1976/4/13"}, One("txttt", "平成1年(1989年）04月13日(木曜日)")},
      {K::tt, {"1976/4/14"}, One("txttt", "平成2年(1990年）04月13日(金曜日)")},
      {K::tt, {"1976/1/1"}, One("txttt", "平成1年(1989年）04月13日(木曜日)")},
      {K::tt, {"1975/4/13"}, One("txttt", "昭和63年(1988年）04月13日(水曜日)")},
      {K::tt, {"1975/12/31"}, One("txttt", "平成1年(1989年）04月13日(木曜日)")},
  });
}

TEST(Festivals, TheAgesOfThe753Boxes) {
  // As the rule writes them for a girl and for a boy.
  const auto girl = std::get<Writes>(EvaluateMilestone(K::san, Boxes{"2020/12/31", "2"})).writes;
  EXPECT_EQ(ShichigosanAges(girl[0].text, girl[1].text), (std::array<int, 2>{3, 7}));
  const auto boy = std::get<Writes>(EvaluateMilestone(K::san, Boxes{"2020/12/31", "1"})).writes;
  // A boy's writes come as txtsan2 (emptied) then txtsan1, so index 1 is the first box.
  EXPECT_EQ(ShichigosanAges(boy[1].text, boy[0].text), (std::array<int, 2>{5, 0}));
  EXPECT_EQ(ShichigosanAges("", ""), (std::array<int, 2>{0, 0}));
}

// Codes that are not exactly 1 or 2 after reading, such as "12", "1.5", "-0" or "２.１", select no
// row.
TEST(Festivals, SexCodesThatSelectNeither) {
  for (const char* sex : {"", "0", "3", "12", "-1", "1.5", "男", "boy", "　", "２.１"}) {
    for (K key : {K::seku, K::san}) {
      // The expected `NoChange` is default-constructed, so it names "txtseku2" for the 七五三 row as
      // well.
      EXPECT_EQ(EvaluateMilestone(key, Boxes{"1989/4/4", sex}), MilestoneResult{NoChange{}})
          << MilestoneOf(key).stem << " sex=\"" << sex << "\"";
    }
  }
}

// An unreadable birthday wins over every other outcome, in every row, whatever the other boxes
// hold: the sex code "3" would otherwise give `NoChange`, and the twelve nines would give
// `DateOutOfRange`.
TEST(EveryMilestone, UnreadableBirthdayComesFirst) {
  using Kind = DateTextFault::Kind;
  // Empty, blank and malformed texts carry a default fault. A day that does not exist, or a day
  // before the named era began (令和 on 2019/4/30), carries the numbers that were read.
  const struct {
    const char* birthday;
    DateTextFault why;
  } cases[] = {
      {"", {}},
      {" ", {}},
      {"abc", {}},
      {"1989/1", {}},
      {"1989/2/30", {Kind::noSuchDay, 1989, 2, 30, "", false}},
      {"令和元年4月30日", {Kind::eraNotThen, 2019, 4, 30, "令和", true}},
  };
  for (const auto& m : kMilestones) {
    for (const auto& c : cases) {
      // Whatever the other boxes hold, including a sex code that would give NoChange.
      for (const char* other : {"", "1", "3", "999999999999"}) {
        EXPECT_EQ(EvaluateMilestone(m.key, {c.birthday, other, other, other}),
                  (MilestoneResult{BirthdayUnreadable{c.why, "txthappy"}}))
            << m.stem << " \"" << c.birthday << "\"";
      }
    }
    // A readable birthday with code 1 must lead to writes in every row, so the loop above is not
    // passing on inputs that fail everywhere.
    const auto readable = EvaluateMilestone(m.key, {"1989/4/4", "1", "30", "100"});
    EXPECT_TRUE(std::holds_alternative<Writes>(readable)) << m.stem;
  }
}

// Each input a row does not read is changed, and the result must not move. Only 初節句 and 七五三 read
// the sex code.
TEST(EveryMilestone, ReadsOnlyItsOwnInputs) {
  const MilestoneInputs base{"1990/6/15", "2", "31", "110"};
  for (const auto& m : kMilestones) {
    const auto expected = EvaluateMilestone(m.key, base);
    const bool sex = m.key == K::seku || m.key == K::san;
    MilestoneInputs changed = base;
    // Whole strings moved in: g++ 12 warns falsely (-Wrestrict, GCC bug 105329)
    // when a short literal is assigned into a string in place.
    if (!sex) changed.sexText = std::string{"1"};
    if (m.key != K::omiya) changed.omiyaDaysText = std::string{"5"};
    if (m.key != K::eat) changed.eatDaysText = std::string{"7"};
    EXPECT_EQ(EvaluateMilestone(m.key, changed), expected) << m.stem;
  }
}

// The counts of days from a birthday to the first and the last day that can
// be shown, 1926-01-01 and 9999-12-31.
long DaysTo(CalendarDate from, CalendarDate to) {
  // Negative when the target lies before the birthday; from 1989/1/1 this gives -23011 to 1926/1/1
  // and 2925956 to 9999/12/31.
  return static_cast<long>(
      (std::chrono::sys_days{to.ymd()} - std::chrono::sys_days{from.ymd()}).count());
}
// Expected fault for a count box, with the workable counts measured from day 0, matching the
// `fromZero` counting of these tables.
MilestoneResult CountOut(const char* box, CalendarDate b, bool before) {
  return DateOutOfRange{box, before, DaysTo(b, MakeDate(1926, 1, 1)),
                        DaysTo(b, MakeDate(9999, 12, 31))};
}

TEST(EveryMilestone, DatesOutsideTheShowableRange) {
  // Zero counts: these are for faults blamed on the birthday box, not on a count.
  const MilestoneResult early{DateOutOfRange{"txthappy", true}};
  const MilestoneResult out{DateOutOfRange{"txthappy", false}};
  const CalendarDate first = MakeDate(1926, 1, 1);
  // A count that lands before 1926 is blamed on its count box when the birthday is showable, and
  // on txthappy when it is not; a count that carries a pre-1926 birthday into range still writes.
  // For お七夜, 1925/12/24 + 7 is 12/31 and out, while 12/25 + 7 is 1926/1/1 and in. "-0.5" from
  // 1926/1/1 already counts as before the first day.
  ExpectCases({
      // Before 1926: no era to show it in. A count that moves the date there
      // is at fault, with the counts that work; a birthday before 1926 is at
      // fault whatever the count.
      {K::omiya, {"1926/1/1", "", "-1"}, CountOut("txtomiya2", first, true)},
      {K::eat, {"1926/1/1", "", "", "-0.5"}, CountOut("txteat2", first, true)},
      {K::omiya, {"1925/12/31"}, early},
      {K::omiya, {"1925/12/31", "", "1"}, One("txtomiya", "昭和1年(1926年）01月01日(金曜日)")},
      {K::eat, {"1925/12/31", "", "", "-5"}, early},
      {K::seven, {"1925/12/24"}, early},
      {K::seven, {"1925/12/25"}, One("txtseven", "昭和1年(1926年）01月01日(金曜日)")},
      {K::seku, {"1900/1/1", "1"}, early},
      {K::tt, {"1900/1/1"}, early},
      {K::san, {"1920/1/1", "2"}, early},  // 1923: both or neither
      // Past 9999.
      {K::seven, {"9999/12/25"}, out},
      {K::seven, {"9999/12/24"}, One("txtseven", "平成8011年(9999年）12月31日(金曜日)")},
      {K::birthday, {"9999/1/1"}, out},
      {K::adu, {"9980/1/1"}, out},
      {K::col, {"9981/4/1"}, out},
      {K::col, {"9981/3/31"}, One("txtcol", "平成8011年(9999年)04月01日(木曜日)")},
      {K::seku, {"9999/12/31", "1"}, out},
      {K::tt, {"9986/4/14"}, out},
      {K::san, {"9993/1/1", "2"}, out},  // 9996 is showable, 10000 is not: nothing is written
      {K::san, {"9995/1/1", "1"}, out},  // txtsan2 is not emptied either
      // Day counts of millions, or too long for a double.
      {K::omiya, {"1989/1/1", "", "99999999"}, CountOut("txtomiya2", MakeDate(1989, 1, 1), false)},
      {K::eat, {"1989/1/1", "", "", "-99999999"}, CountOut("txteat2", MakeDate(1989, 1, 1), true)},
      {K::eat,
       {"1989/1/1", "", "", std::string(400, '9')},
       CountOut("txteat2", MakeDate(1989, 1, 1), false)},
      {K::eat, {"9999/12/1", "", "", "31"}, CountOut("txteat2", MakeDate(9999, 12, 1), false)},
  });
}

// What a user may type or paste, each with a defined outcome.
TEST(ExtremeInputs, EveryOneHasADefinedResult) {
  using namespace std::string_literals;
  // A default fault is expected for every unreadable birthday in this table.
  const MilestoneResult unreadable{BirthdayUnreadable{}};
  const MilestoneResult none{NoChange{}};
  const MilestoneResult omiyaTooMany = CountOut("txtomiya2", MakeDate(1989, 1, 1), false);
  const MilestoneResult omiyaTooFew = CountOut("txtomiya2", MakeDate(1989, 1, 1), true);
  // Leading blanks before a birthday are skipped even a megabyte long, and a trailing "\r\n" is
  // accepted. Trailing junk, an invalid byte, NUL or a control character makes the birthday
  // unreadable.
  const std::string megabyte(1 << 20, 'x');
  const std::string digits400(400, '9');
  // Counts that read as no number give the birthday itself: a megabyte of letters, a leading
  // invalid byte, "nan", "inf" and "-0". A number is read only up to the first byte that cannot
  // continue it: "30\0 5" gives 30 and "1e999" gives 1 day. A count too long for a double is out
  // of range, toward its sign.
  const auto birthdayOf = One("txtomiya", "昭和64年(1989年）01月01日(日曜日)");
  // From 9999/12/1, 30.99 still gives 30 days and lands on 9999/12/31, while 31 is one past the
  // last showable day.
  ExpectCases({
      // A megabyte pasted into any box.
      {K::seven, {"1989/1/1" + megabyte}, unreadable},
      {K::seven,
       {std::string(1 << 20, ' ') + "1989/1/1"},
       One("txtseven", "平成1年(1989年）01月08日(日曜日)")},
      {K::omiya, {"1989/1/1", "", megabyte}, birthdayOf},
      {K::omiya, {"1989/1/1", "", std::string(1 << 20, '7')}, omiyaTooMany},
      {K::seku, {"1989/1/1", megabyte}, none},
      // Invalid UTF-8.
      {K::seven, {"1989/1/1\xff"}, unreadable},
      {K::seven,
       {"\xef\xbc\x91"
        "989/1/1"},
       One("txtseven", "平成1年(1989年）01月08日(日曜日)")},
      {K::seven,
       {"\xef\xbc"
        "1989/1/1"},
       unreadable},
      {K::omiya,
       {"1989/1/1", "",
        "\xff"
        "30"},
       birthdayOf},
      {K::seku, {"1989/4/4", "1\xff"}, One("txtseku", "平成1年(1989年）05月05日(金曜日)")},
      // NUL bytes and control characters.
      {K::seven, {"1989/1/1\0"s}, unreadable},
      {K::seven, {"1989\0/1/1"s}, unreadable},
      {K::seven,
       {"\x01"
        "1989/1/1"},
       unreadable},
      {K::seven, {"1989/1/1\r\n"}, One("txtseven", "平成1年(1989年）01月08日(日曜日)")},
      {K::seven, {"1989/1/1\r\n1989/1/2"}, unreadable},
      {K::omiya, {"1989/1/1", "", "30\0 5"s}, One("txtomiya", "平成1年(1989年）01月31日(火曜日)")},
      {K::omiya, {"1989/1/1", "", "\x1b[2J"}, birthdayOf},
      // Numbers a double cannot hold, and words that look like numbers.
      {K::omiya, {"1989/1/1", "", digits400}, omiyaTooMany},
      {K::omiya, {"1989/1/1", "", "-" + digits400}, omiyaTooFew},
      {K::omiya, {"1989/1/1", "", "0." + digits400}, birthdayOf},
      {K::seku, {"1989/1/1", digits400}, none},
      {K::seven, {digits400}, unreadable},
      {K::omiya, {"1989/1/1", "", "1e999"}, One("txtomiya", "昭和64年(1989年）01月02日(月曜日)")},
      {K::omiya, {"1989/1/1", "", "nan"}, birthdayOf},
      {K::omiya, {"1989/1/1", "", "inf"}, birthdayOf},
      {K::omiya, {"1989/1/1", "", "-inf"}, birthdayOf},
      {K::omiya, {"1989/1/1", "", "-0"}, birthdayOf},
      {K::seku, {"1989/4/4", "-0"}, none},
      {K::seku, {"1989/4/4", "1e0"}, One("txtseku", "平成1年(1989年）05月05日(金曜日)")},
      // Full-width and mixed-width digits.
      {K::seven, {"１９８９/1/１"}, One("txtseven", "平成1年(1989年）01月08日(日曜日)")},
      {K::omiya, {"1989/1/1", "", "３0"}, One("txtomiya", "平成1年(1989年）01月31日(火曜日)")},
      {K::seku, {"1989/2/2", "２"}, One("txtseku", "平成1年(1989年）03月03日(金曜日)")},
      // Counts that reach the first and last days that can be shown, and one past.
      {K::eat, {"1926/1/31", "", "", "-30"}, One("txteat", "昭和1年(1926年）01月01日(金曜日)")},
      {K::eat, {"1926/1/31", "", "", "-31"}, CountOut("txteat2", MakeDate(1926, 1, 31), true)},
      {K::eat, {"9999/12/1", "", "", "30"}, One("txteat", "平成8011年(9999年）12月31日(金曜日)")},
      {K::eat, {"9999/12/1", "", "", "31"}, CountOut("txteat2", MakeDate(9999, 12, 1), false)},
      {K::eat,
       {"9999/12/1", "", "", "30.99"},
       One("txteat", "平成8011年(9999年）12月31日(金曜日)")},
  });
}

}  // namespace
}  // namespace pelundra
