/*
 * Pins down three text readers: ParseDateText, which gives a CalendarDate or std::nullopt;
 * ReadDateText, which gives either a date or a DateTextFault saying why no single day was named;
 * and LeadingNumber, which reads the number a text begins with as a double. Each test builds a
 * table of inputs with their expected results and loops over it, streaming the input into the
 * failure message so a failing case names itself. The date tables cover Gregorian, era-dated and
 * eight-digit forms, trailing times and weekdays, quoted cells, ISO times with offsets turned into
 * the day in Japan, and dates inside sentences. The last tests cover megabyte inputs and digit
 * strings longer than a double holds.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "calendar/calendar.h"

namespace pelundra {
namespace {

// The cases fix the era arithmetic: 昭和 N is 1925 + N (昭和64 gives 1989), and 平成 N is 1988 + N with
// no upper year (平成32 gives 2020, 平成38 gives 2026). Blanks and tabs, including the ideographic
// space, may surround the date. Full-width and ASCII digits may mix within one number. A time of
// day after a single blank is read and then dropped.
TEST(ParseDateText, AcceptedForms) {
  using namespace std::string_literals;
  // An unnamed aggregate pairs each input with its day; EXPECT_EQ compares the std::optional
  // result directly with the CalendarDate.
  const struct {
    std::string text;
    CalendarDate date;
  } cases[] = {
      {"1989/1/7", MakeDate(1989, 1, 7)},
      {"1989/01/08", MakeDate(1989, 1, 8)},
      {"1989/12/31", MakeDate(1989, 12, 31)},
      {"1989-01-08", MakeDate(1989, 1, 8)},
      {"1989.1.8", MakeDate(1989, 1, 8)},
      {"1989年1月8日", MakeDate(1989, 1, 8)},
      {"2000/2/29", MakeDate(2000, 2, 29)},
      {"0001/1/1", MakeDate(1, 1, 1)},
      {"9999/12/31", MakeDate(9999, 12, 31)},
      {"１９８９／１／８", MakeDate(1989, 1, 8)},
      {"１９８９年１月８日", MakeDate(1989, 1, 8)},
      {"１９８９－０１－０８", MakeDate(1989, 1, 8)},
      {"１９８９．１．８", MakeDate(1989, 1, 8)},
      {"1９89/1/８", MakeDate(1989, 1, 8)},
      {"  1989/1/8  ", MakeDate(1989, 1, 8)},
      {"\t1989/1/8\t", MakeDate(1989, 1, 8)},
      {"　1989/1/8　", MakeDate(1989, 1, 8)},
      {"1989/1/8 10:30", MakeDate(1989, 1, 8)},
      {"1989/1/8 10:30:15", MakeDate(1989, 1, 8)},
      {"1989/1/8　0:00", MakeDate(1989, 1, 8)},
      {"1989年1月8日 23:59:59 ", MakeDate(1989, 1, 8)},
      {"平成1年1月8日", MakeDate(1989, 1, 8)},
      {"平成元年1月8日", MakeDate(1989, 1, 8)},
      {"昭和64年1月7日", MakeDate(1989, 1, 7)},
      {"昭和元年12月25日", MakeDate(1926, 12, 25)},
      {"昭和1年1月1日", MakeDate(1926, 1, 1)},
      {"平成32年4月1日", MakeDate(2020, 4, 1)},
      {"平成１年１月８日", MakeDate(1989, 1, 8)},
      {"H1.1.8", MakeDate(1989, 1, 8)},
      {"h1/1/8", MakeDate(1989, 1, 8)},
      {"s64/1/7", MakeDate(1989, 1, 7)},
      {"S63-12-31", MakeDate(1988, 12, 31)},
      {"Ｈ１．１．８", MakeDate(1989, 1, 8)},
      {"ｓ６４／１／７", MakeDate(1989, 1, 7)},
      {"平成31年5月1日", MakeDate(2019, 5, 1)},  // 平成 keeps counting
      {"平成38年3月15日", MakeDate(2026, 3, 15)},
      // 令和: the year 2018 + N, from its first day on.
      {"令和8年3月15日", MakeDate(2026, 3, 15)},
      {"令和元年5月1日", MakeDate(2019, 5, 1)},
      {"令和1年5月1日", MakeDate(2019, 5, 1)},
      {"令和1年12月31日", MakeDate(2019, 12, 31)},
      {"令和2年1月1日", MakeDate(2020, 1, 1)},
      {"令和８年３月１５日", MakeDate(2026, 3, 15)},
      {"令和7981年12月31日", MakeDate(9999, 12, 31)},
      {"R8.3.15", MakeDate(2026, 3, 15)},
      {"r8/3/15", MakeDate(2026, 3, 15)},
      {"R7-11-3", MakeDate(2025, 11, 3)},
      {"R1.5.1", MakeDate(2019, 5, 1)},
      {"Ｒ８．３．１５", MakeDate(2026, 3, 15)},
      {"ｒ８／３／１５", MakeDate(2026, 3, 15)},
      {"　令和8年3月15日 ", MakeDate(2026, 3, 15)},
      {"R8.3.15 10:30", MakeDate(2026, 3, 15)},
      {"令和8年3月15日　9:05:00", MakeDate(2026, 3, 15)},
      // Eight digits, YYYYMMDD.
      {"20260315", MakeDate(2026, 3, 15)},
      {"２０２６０３１５", MakeDate(2026, 3, 15)},
      {"19890108", MakeDate(1989, 1, 8)},
      {"20000229", MakeDate(2000, 2, 29)},
      {"00010101", MakeDate(1, 1, 1)},
      {"99991231", MakeDate(9999, 12, 31)},
      {" 20260315　", MakeDate(2026, 3, 15)},
      {"20260315 10:30", MakeDate(2026, 3, 15)},
  };
  // The text after << appears only when the comparison fails, naming the input that broke.
  for (const auto& c : cases) EXPECT_EQ(ParseDateText(c.text), c.date) << c.text;
}

// Rejected are blank texts and days that do not exist; 1900 is no leap year, being divisible by
// 100 but not 400. Also rejected are years of other than four digits, year 0, mixed or
// blank-padded separators, a three-digit month and out-of-range times. The two reign edges,
// 昭和64年1月8日 and 平成1年1月7日, put the change of era between 7 and 8 January 1989.
TEST(ParseDateText, RejectedForms) {
  using namespace std::string_literals;
  // The NUL case is built with the s suffix so the std::string keeps the byte. A plain literal
  // would stop at the NUL, leaving a valid date and a passing parse.
  const std::string cases[] = {
      "",
      "   ",
      "　",
      "abc",
      "1989/2/30",
      "1900/2/29",
      "1989/13/1",
      "1989/0/1",
      "1989/1/0",
      "1989/1/32",
      "89/1/8",
      "19890/1/8",
      "0000/1/1",
      "1989/1/8x",
      "x1989/1/8",
      "1989/1",
      "1989/",
      "1989",
      "1989/1/",
      "1989/001/8",
      "1989/1-8",
      "1989 / 1 / 8",
      "1989/ 1/8",
      "1989年1月8",
      "1989年1/8",
      "1989/1/8 25:00",
      "1989/1/8 10:60",
      "1989/1/8 10",
      "1989/1/810:30",
      "1989/1/8 10:30 x",
      "昭和64年1月8日",
      "平成1年1月7日",
      "昭和0年1月1日",
      "平成0年12月31日",
      "昭和100年1月1日",
      "平成年1月8日",
      "H1.1.7",
      "s64/1/8",
      "X1/1/8",
      "H/1/8",
      "+1989/1/8",
      "1989/1/8\0"s,
      "1989/\xff/8",
      "\xe3\x80",
      "1989\xc0\xaf\x31/8",  // an overlong '/'
  };
  // Each rejected text must give an empty optional, not a date of some nearby form.
  for (const auto& text : cases) EXPECT_EQ(ParseDateText(text), std::nullopt) << text;
}

// 令和 starts on 2019-05-01, so 令和1年4月30日 is refused even though its year exists. 令和7982 would be
// 10000, one past the 9999 that 令和7981 reaches. 令和8年2月29日 and 20250229 fall in years without a
// leap day. The eight-digit form takes exactly eight digits, so seven or nine digits fail.
TEST(ParseDateText, RejectedReiwaAndEightDigitForms) {
  const std::string cases[] = {
      // 令和 before its first day, 2019-05-01, or with a year that names none.
      "令和1年4月30日",
      "令和元年4月30日",
      "R1.4.30",
      "r1/1/1",
      "令和0年5月1日",
      "令和0年12月31日",
      "R0.5.1",
      "R0.12.31",
      "令和年5月1日",
      "令和元5月1日",
      "R.5.1",
      "R8",
      "令和8年2月29日",
      "令和8年3月15",
      "令和7982年1月1日",
      "RR8.3.15",
      "レ8.3.15",
      "R8.3.15x",
      "R8.3.15 25:00",
      // Eight digits that name no day, and seven or nine digits.
      "2026031",
      "202603150",
      "20260230",
      "20261301",
      "20260001",
      "20260100",
      "20250229",
      "00000101",
      "2026 0315",
      "+20260315",
      "２０２６０３１",
  };
  for (const auto& text : cases) EXPECT_EQ(ParseDateText(text), std::nullopt) << text;
}

// What a parent pastes or an input method offers: a cell with its line end,
// a no-break space from a mail, the era squares, 元 in every era form, and
// the program's own texts copied back in.
TEST(ParseDateText, PastedFormsAndOwnTexts) {
  using namespace std::string_literals;
  // Here the era year agrees with the bracketed Gregorian year: 平成38 is 1988 + 38 = 2026. Brackets
  // may be ASCII, full-width or one of each. Line ends, U+00A0, U+2003 and U+FEFF count as
  // surrounding blanks.
  const struct {
    std::string text;
    CalendarDate date;
  } cases[] = {
      {"2026/3/15\n", MakeDate(2026, 3, 15)},
      {"2026/3/15\r\n", MakeDate(2026, 3, 15)},
      {"\u00a02026/3/15", MakeDate(2026, 3, 15)},
      {"2026/3/15\u00a0", MakeDate(2026, 3, 15)},
      {"\r\n\t 2026/3/15 \t\r\n", MakeDate(2026, 3, 15)},
      {"\u30002026年3月15日\u2003\ufeff", MakeDate(2026, 3, 15)},
      {"\n令和8年3月15日\n", MakeDate(2026, 3, 15)},
      {"2026/3/15 10:30\r\n", MakeDate(2026, 3, 15)},
      // The era squares.
      {"\u337b元年1月8日", MakeDate(1989, 1, 8)},  // ㍻
      {"\u337b38年3月15日", MakeDate(2026, 3, 15)},
      {"\u337c64年1月7日", MakeDate(1989, 1, 7)},   // ㍼
      {"\u32ff8年3月15日", MakeDate(2026, 3, 15)},  // ㋿
      {"\u32ff元年5月1日", MakeDate(2019, 5, 1)},
      {"\u32ff8.3.15", MakeDate(2026, 3, 15)},
      // 元 in every era form.
      {"H元.1.8", MakeDate(1989, 1, 8)},
      {"h元/1/8", MakeDate(1989, 1, 8)},
      {"R元.5.1", MakeDate(2019, 5, 1)},
      {"S元.12.25", MakeDate(1926, 12, 25)},
      {"Ｈ元．１．８", MakeDate(1989, 1, 8)},
      {"Ｒ元／５／１", MakeDate(2019, 5, 1)},
      {"平成元/1/8", MakeDate(1989, 1, 8)},
      {"令和元.5.1", MakeDate(2019, 5, 1)},
      // The program's own texts: the bracketed date is the day.
      {"平成38年(2026年）03月22日(日曜日)", MakeDate(2026, 3, 22)},
      {"平成1年(1989年）01月08日(日曜日)", MakeDate(1989, 1, 8)},
      {"昭和64年(1989年）01月07日(土曜日)", MakeDate(1989, 1, 7)},
      {"昭和1年(1926年）01月01日(金曜日)", MakeDate(1926, 1, 1)},
      {"平成1年(1989年)04月01日(土曜日)", MakeDate(1989, 4, 1)},  // a school row's ASCII bracket
      {"平成21年(2009年)01月01日(木曜日)", MakeDate(2009, 1, 1)},
      {"平成4年(1992年)11月15日(日曜日)", MakeDate(1992, 11, 15)},
      {"令和8年(2026年）03月22日(日曜日)", MakeDate(2026, 3, 22)},
      {"平成38年（2026年）03月22日（日曜日）", MakeDate(2026, 3, 22)},  // full-width brackets
      {"　平成38年(2026年）03月22日(日曜日)\r\n", MakeDate(2026, 3, 22)},
  };
  // The same loop as above; a mismatch prints the pasted text with its invisible characters.
  for (const auto& c : cases) EXPECT_EQ(ParseDateText(c.text), c.date) << c.text;
}

// Dates copied from calendars, mails and exported files: a weekday in
// brackets after the date, a quoted CSV cell, an ISO date and time.
TEST(ParseDateText, WeekdaysQuotedCellsAndIsoTimes) {
  // Offsets are converted to UTC+9 before taking the day. For example, 2026-12-24T10:30-05:00 is
  // 15:30Z, which is 00:30 on the 25th in Japan. 2025-03-01T00:00+09:30 is 14:30Z on 28 February,
  // which is 23:30 in Japan, still the 28th.
  const struct {
    std::string text;
    CalendarDate date;
  } cases[] = {
      // A weekday in brackets, short or long, either width, a blank before or none.
      {"2026/12/24(木)", MakeDate(2026, 12, 24)},
      {"2026/12/24 (木)", MakeDate(2026, 12, 24)},
      {"2026/12/24（木）", MakeDate(2026, 12, 24)},
      {"2026/12/24(木）", MakeDate(2026, 12, 24)},
      {"2026/12/24　（木曜日）", MakeDate(2026, 12, 24)},
      {"2026-12-24(木曜日)", MakeDate(2026, 12, 24)},
      {"2026.12.24(木)", MakeDate(2026, 12, 24)},
      {"2026年12月24日(木)", MakeDate(2026, 12, 24)},
      {"２０２６年１２月２４日（木曜日）", MakeDate(2026, 12, 24)},
      {"20261224(木)", MakeDate(2026, 12, 24)},
      {"2026/12/27(日)", MakeDate(2026, 12, 27)},
      {"2026/12/26(土曜日)", MakeDate(2026, 12, 26)},
      {"令和8年12月24日(木)", MakeDate(2026, 12, 24)},
      {"令和8年12月24日 （木曜日）", MakeDate(2026, 12, 24)},
      {"R8.12.24(木)", MakeDate(2026, 12, 24)},
      {"ｒ８／１２／２４（木）", MakeDate(2026, 12, 24)},
      {"平成38年12月24日(木)", MakeDate(2026, 12, 24)},
      {"昭和64年1月7日(土)", MakeDate(1989, 1, 7)},
      {"H元.1.8(日)", MakeDate(1989, 1, 8)},
      {"2026/12/24(木) 10:30", MakeDate(2026, 12, 24)},
      {"2026/12/24 (木)　10:30:15\r\n", MakeDate(2026, 12, 24)},
      // A cell of a CSV file in double quotes, white space inside or out.
      {"\"2026/12/24\"", MakeDate(2026, 12, 24)},
      {" \"2026/12/24\"\t", MakeDate(2026, 12, 24)},
      {"\" 2026/12/24　\"", MakeDate(2026, 12, 24)},
      {"\"2026年12月24日(木)\"\r\n", MakeDate(2026, 12, 24)},
      {"\"R8.12.24 10:30\"", MakeDate(2026, 12, 24)},
      {"\"平成38年(2026年）12月24日(木曜日)\"", MakeDate(2026, 12, 24)},
      {"\"2026-12-24T10:30:00\"", MakeDate(2026, 12, 24)},
      // ISO date and time; without an offset the time is Japan's own.
      {"2026-12-24T10:30", MakeDate(2026, 12, 24)},
      {"2026-12-24T00:00:00", MakeDate(2026, 12, 24)},
      {"2026-12-24T23:59:59.999", MakeDate(2026, 12, 24)},
      {"2026-12-24t10:30", MakeDate(2026, 12, 24)},
      {"２０２６－１２－２４Ｔ１０：３０", MakeDate(2026, 12, 24)},
      // With an offset, the day in Japan (UTC+9) at that moment.
      {"2026-12-24T10:30+09:00", MakeDate(2026, 12, 24)},
      {"2026-12-24T23:59:59+0900", MakeDate(2026, 12, 24)},
      {"2026-12-24T01:30:00Z", MakeDate(2026, 12, 24)},
      {"2026-12-24T14:59:59Z", MakeDate(2026, 12, 24)},
      {"2026-12-24T15:00:00Z", MakeDate(2026, 12, 25)},
      {"2026-12-23T15:00:00.000Z", MakeDate(2026, 12, 24)},  // midnight in Japan
      {"2026-12-24T00:00z", MakeDate(2026, 12, 24)},
      {"2026-12-24T10:30-05:00", MakeDate(2026, 12, 25)},
      {"2026-12-24T00:30+14:00", MakeDate(2026, 12, 23)},
      {"2026-12-31T20:00Z", MakeDate(2027, 1, 1)},
      {"2024-02-28T18:00Z", MakeDate(2024, 2, 29)},
      {"2024-03-01T08:00+10:00", MakeDate(2024, 3, 1)},
      {"2025-03-01T08:00+10:00", MakeDate(2025, 3, 1)},
      {"2025-03-01T00:00+09:30", MakeDate(2025, 2, 28)},
  };
  // Each copied form must come back as the day alone, whatever weekday, quotes or time surround
  // it.
  for (const auto& c : cases) EXPECT_EQ(ParseDateText(c.text), c.date) << c.text;
}

// The accepted forms are narrow. A weekday must be closed, unspaced and written as one kanji or
// with 曜日, and a time must follow it after a blank. ISO times need two-digit fields, a fraction
// only after seconds and only with '.', and an offset of two-digit hour and minute below 24 and
// 60. A 'T' is taken only after a hyphenated date with two-digit month and day.
TEST(ParseDateText, NearMissesOfTheCopiedForms) {
  const std::string cases[] = {
      // Weekdays.
      "2026/12/24(木",
      "2026/12/24木)",
      "2026/12/24木",
      "2026/12/24()",
      "2026/12/24(木曜)",
      "2026/12/24(木曜日",
      "2026/12/24(Thu)",
      "2026/12/24[木]",
      "2026/12/24「木」",
      "2026/12/24( 木 )",
      "2026/12/24(木)(木)",
      "2026/12/24(木)x",
      "2026/12/24(木)10:30",
      "2026/12/24 10:30(木)",
      "2026/12/24 10:30 (木)",
      "(木)2026/12/24",
      "2026/12/(木)24",
      "2026/12/24\n(木)",
      // Quotes.
      "\"2026/12/24",
      "2026/12/24\"",
      "\"\"2026/12/24\"\"",
      "\"\"",
      "\"",
      "'2026/12/24'",
      "\"2026/12/24\" \"2026/12/25\"",
      "\"2026/12/24\"x",
      // ISO times.
      "2026-12-24T",
      "2026-12-24T10",
      "2026-12-24T1030",
      "2026-12-24T9:30",
      "2026-12-24T24:00",
      "2026-12-24T10:60",
      "2026-12-24T10:30:60",
      "2026-12-24T10:30.5",
      "2026-12-24T10:30:15.",
      "2026-12-24T10:30:15,5",
      "2026-12-24 T10:30",
      "2026-12-24T 10:30",
      "2026-12-24T10:30 Z",
      "2026-12-24T10:30ZZ",
      "2026-12-24T10:30Z+09:00",
      "2026-12-24T10:30+9:00",
      "2026-12-24T10:30+09",
      "2026-12-24T10:30+24:00",
      "2026-12-24T10:30+09:60",
      "2026-12-24T10:30+09:00:00",
      "2026-12-24T10:30JST",
      "2026-12-24T10:30(木)",
      "2026-12-24(木)T10:30",
      "2026-1-8T10:30",
      "2026/12/24T10:30",
      "2026年12月24日T10:30",
      "20261224T103000",
      "R8-12-24T10:30",
      "2026-12-24 10:30Z",
      "2026-12-24 10:30+09:00",
  };
  // Any of these returning a date means a looser rule has crept into the reader.
  for (const auto& text : cases) EXPECT_EQ(ParseDateText(text), std::nullopt) << text;
}

// A text begun in the program's own era-dated form is that form or nothing:
// what is left after a broken part is never read as some other form.
TEST(ReadDateText, OwnTextGoneWrongIsRefused) {
  // Each text starts as the program's own era form and then breaks, often into what alone would
  // read as another form, such as 平成1年(1989年)/01/08.
  const std::string cases[] = {
      "令和8年(1999年).3.15",
      "令和8年(2026年).3.15",
      "平成1年(2030年)/1/8",
      "平成1年(1989年)/01/08",
      "平成1年(1989年)-1-8",
      "平成1年(1989年)1月8日",
      "平成1年(1989年)01月08日",
      "平成1年(1989年)01月08",
      "平成1年(1989年)01月",
      "平成1年(1989年)",
      "平成1年(1989年",
      "平成1年(1989",
      "平成1年(",
      "平成1年(1989)01月08日(日曜日)",
      "平成1年(89年)01月08日(日曜日)",
      "平成1年(1989年) 01月08日(日曜日)",
      "平成1年(1989年)01月08日 (日曜日)",
      "平成1年(1989年)01月08日(日曜日",
      "平成1年(1989年)01月08日(日曜)",
      "平成1年(1989年)01月08日(日曜日)です",
      "平成1年(1989年)01月08日(日曜日)(日)",
      "平成1年(1989年)01月08日(日曜日) 10:30",
      "平成1年(1989年)01月08日(日曜日)\n2026/3/15",
      "平成1年[1989年]01月08日(日曜日)",
      "平成1年(1989年]01月08日(日曜日)",
      "平成1年「1989年」01月08日「日曜日」",
      "平成1年(1989年)01月08日[日曜日]",
      "平成1年(1989年)01月08日【日曜日】",
      "H1年(1989年)/1/8",
      "㋿8年(1999年).3.15",
      "令和8年（2026年）3.15",
      "\"令和8年(1999年).3.15\"",
  };
  // Every refusal is a default DateTextFault, carrying no kind or date, rather than a date or a
  // detailed fault.
  for (const auto& text : cases) {
    // The variant is wrapped in parentheses because the comma in its template arguments would
    // otherwise split the macro's arguments.
    EXPECT_EQ(ReadDateText(text), (std::variant<CalendarDate, DateTextFault>{DateTextFault{}}))
        << text;
  }
}

// Why a text names no day, so that a message can say what to fix.
TEST(ReadDateText, SaysWhyATextNamesNoDay) {
  using Kind = DateTextFault::Kind;
  // DateTextFault is initialised positionally as kind, year, month, day, era name and a flag. In
  // these cases the flag is true exactly where the date lies before the era began: 令和0年 and 昭和0年
  // are true, 昭和64年1月8日 and 昭和100年 are false. An era year is still converted when it names no
  // reign: 令和0 gives 2018, 昭和100 gives 2025.
  const struct {
    std::string text;
    DateTextFault fault;
  } cases[] = {
      {"abc", {}},
      {"26/3/15", {}},
      {"", {}},
      {"2026/3/15\n2026/3/16", {}},  // two lines, two dates
      {"2026/2/30", {Kind::noSuchDay, 2026, 2, 30, "", false}},
      {"2025/2/29", {Kind::noSuchDay, 2025, 2, 29, "", false}},
      {"2026年13月1日", {Kind::noSuchDay, 2026, 13, 1, "", false}},
      {"20260230", {Kind::noSuchDay, 2026, 2, 30, "", false}},
      {"平成元年2月30日", {Kind::noSuchDay, 1989, 2, 30, "", false}},
      {"令和元年4月30日", {Kind::eraNotThen, 2019, 4, 30, "令和", true}},
      {"R1.4.30", {Kind::eraNotThen, 2019, 4, 30, "令和", true}},
      {"令和0年5月1日", {Kind::eraNotThen, 2018, 5, 1, "令和", true}},
      {"\u32ff元年4月30日", {Kind::eraNotThen, 2019, 4, 30, "令和", true}},
      {"昭和64年1月8日", {Kind::eraNotThen, 1989, 1, 8, "昭和", false}},
      {"昭和100年1月1日", {Kind::eraNotThen, 2025, 1, 1, "昭和", false}},
      {"昭和0年1月1日", {Kind::eraNotThen, 1925, 1, 1, "昭和", true}},
      {"平成1年1月7日", {Kind::eraNotThen, 1989, 1, 7, "平成", true}},
      {"H元.1.7", {Kind::eraNotThen, 1989, 1, 7, "平成", true}},
      // Own texts that contradict themselves.
      {"平成38年(2026年）03月22日(月曜日)", {Kind::weekdayDisagrees, 2026, 3, 22, "", false}},
      {"平成37年(2026年）03月22日(日曜日)", {Kind::eraYearDisagrees, 2026, 3, 22, "平成", false}},
      {"令和7年(2026年）03月22日(日曜日)", {Kind::eraYearDisagrees, 2026, 3, 22, "令和", false}},
      {"昭和64年(1989年）01月08日(日曜日)", {Kind::eraYearDisagrees, 1989, 1, 8, "昭和", false}},
      {"平成38年(2026年）02月30日(月曜日)", {Kind::noSuchDay, 2026, 2, 30, "", false}},
      // A weekday in brackets that is not the day's, in every form.
      {"2026/12/24(金)", {Kind::weekdayDisagrees, 2026, 12, 24, "", false}},
      {"2026年12月24日 （水曜日）", {Kind::weekdayDisagrees, 2026, 12, 24, "", false}},
      {"20261224(日)", {Kind::weekdayDisagrees, 2026, 12, 24, "", false}},
      {"令和8年12月24日(金)", {Kind::weekdayDisagrees, 2026, 12, 24, "", false}},
      {"R8.12.24(土) 10:30", {Kind::weekdayDisagrees, 2026, 12, 24, "", false}},
      {"\"2026/12/24(月)\"", {Kind::weekdayDisagrees, 2026, 12, 24, "", false}},
      {"2026/2/30(月)", {Kind::noSuchDay, 2026, 2, 30, "", false}},
      // A weekday that agrees leaves the era's own fault, not an own text's.
      {"平成1年1月7日(土)", {Kind::eraNotThen, 1989, 1, 7, "平成", true}},
      {"令和元年4月30日(火)", {Kind::eraNotThen, 2019, 4, 30, "令和", true}},
      {"2026-02-30T10:00", {Kind::noSuchDay, 2026, 2, 30, "", false}},
      {"9999-12-31T20:00Z", {}},  // the day in Japan is past the range
      {"0001-01-01T00:30+14:00", {}},
      // Own texts cut or with more after them stay unreadable.
      {"平成38年(2026年）03月22日", {}},
      {"平成38年(2026年）03月22日(日曜日)x", {}},
      {"平成38年(2026年）3月22日(日曜日)", {}},
      {"平成38年(26年）03月22日(日曜日)", {}},
      {"2026年(2026年）03月22日(日曜日)", {}},
      {"平成38年(2026年）03月22日(日)", {}},
      {"大正15年12月24日", {}},
      {"\u337d15年12月24日", {}},  // ㍽ 大正: no era of this system
      {"２０２６／３／１５\u00a0\u00a0x", {}},
      {"2026/3/15\u00a010:30", {}},  // a no-break space inside
  };
  // Every fault case is also checked against ParseDateText, so any text with a fault is also
  // refused there.
  for (const auto& c : cases) {
    EXPECT_EQ(ReadDateText(c.text), (std::variant<CalendarDate, DateTextFault>{c.fault})) << c.text;
    EXPECT_EQ(ParseDateText(c.text), std::nullopt) << c.text;
  }
}

// ReadDateText finds one dated day within surrounding words; the same day written twice counts
// once, and a date without a year is skipped. A single impossible or out-of-reign date keeps its
// own fault kind. Digits or letters touching the date, or a date on another line, give the default
// fault.
TEST(ReadDateText, ADateInsideASentence) {
  using Kind = DateTextFault::Kind;
  using Result = std::variant<CalendarDate, DateTextFault>;
  // Builds the twoDates fault, with the first date written positionally and the second through its
  // own members. The comma operator joins the three assignments into one statement.
  const auto two = [](std::array<int, 3> first, std::array<int, 3> second) {
    DateTextFault f{Kind::twoDates, first[0], first[1], first[2], "", false};
    f.otherYear = second[0], f.otherMonth = second[1], f.otherDay = second[2];
    return f;
  };
  const struct {
    std::string text;
    Result expected;
  } cases[] = {
      {"2026年12月17日生まれです", MakeDate(2026, 12, 17)},
      {"誕生日は2026/12/17です", MakeDate(2026, 12, 17)},
      {"令和8年12月17日に生まれました", MakeDate(2026, 12, 17)},
      {"娘は令和8年12月17日(木)に生まれました。", MakeDate(2026, 12, 17)},
      {"生年月日：２０２６／１２／１７", MakeDate(2026, 12, 17)},
      {"誕生日は 2026-12-17 です", MakeDate(2026, 12, 17)},
      {"出生20261217です", MakeDate(2026, 12, 17)},
      {"2026/12/17（2026年12月17日）に生まれました", MakeDate(2026, 12, 17)},  // one day twice
      // Numbers apart from the date are no second date.
      {"3人目、2026/12/17生まれ", MakeDate(2026, 12, 17)},
      {"2026年12月17日生まれ、体重3000g", MakeDate(2026, 12, 17)},
      {"LINEで失礼します。2026/12/17に生まれました", MakeDate(2026, 12, 17)},
      {"予定日は12/24でしたが2026/12/17に生まれました", MakeDate(2026, 12, 17)},  // no year
      // Two different days, in the order written, in any form the reader takes.
      {"予定日は2026/12/20でしたが2026/12/17に生まれました", two({2026, 12, 20}, {2026, 12, 17})},
      {"2026年12月17日生まれ、予定日は2026年12月24日でした", two({2026, 12, 17}, {2026, 12, 24})},
      {"3人目、R8.12.17生まれ、予定日は20261224", two({2026, 12, 17}, {2026, 12, 24})},
      {"2026/2/30と2026/3/1、どちらかです", two({2026, 2, 30}, {2026, 3, 1})},
      {"2026年2月30日生まれです", DateTextFault{Kind::noSuchDay, 2026, 2, 30, "", false}},
      {"令和元年4月30日に生まれました", DateTextFault{Kind::eraNotThen, 2019, 4, 30, "令和", true}},
      // No date at all.
      {"生まれです", DateTextFault{}},
      {"3人目です", DateTextFault{}},
      // Not a sentence about a birth: letters or digits against the date, no
      // words, another line.
      {"2026/12/1 7日に生まれました", DateTextFault{}},
      {"2026/12/1/7生まれ", DateTextFault{}},
      {"3 2026/12/17生まれ", DateTextFault{}},
      {"2026年12月17日(3人目)です", DateTextFault{}},
      {"2026/12/17x", DateTextFault{}},
      {"2026/12/17(木曜)", DateTextFault{}},
      {"2026/12/17 です\nよろしく", DateTextFault{}},
      {"生まれたのは\n2026/12/17", DateTextFault{}},
      {"きょうは12月17日です", DateTextFault{}},  // no year
      {std::string(200, 'a') + "2026/12/17に生まれました", DateTextFault{}},
  };
  // Sentence cases compare the whole variant, so a date where a fault was expected also fails.
  for (const auto& c : cases) EXPECT_EQ(ReadDateText(c.text), c.expected) << c.text;
}

// 1 << 20 is 1,048,576 characters. Any number of trailing blanks is allowed, so the padded date is
// still read.
TEST(ParseDateText, HugeInputsFailQuickly) {
  EXPECT_EQ(ParseDateText(std::string(1 << 20, '9')), std::nullopt);
  EXPECT_EQ(ParseDateText(std::string(1 << 20, ' ')), std::nullopt);
  EXPECT_EQ(ParseDateText("1989/1/8" + std::string(1 << 20, ' ')), MakeDate(1989, 1, 8));
}

// Leading blanks, tabs and the ideographic space are skipped, and full-width digits, signs and
// points count. Reading stops at the first character that cannot extend the number. Exponents,
// hex, inf and nan are not read, so "1e3" gives 1 and "0x10" gives 0. A sign must touch its
// digits, and no number at all gives 0.
TEST(LeadingNumber, ReadsTheNumberATextBeginsWith) {
  using namespace std::string_literals;
  const struct {
    std::string text;
    double value;
  } cases[] = {
      {"", 0},
      {"abc", 0},
      {" 31", 31},
      {"100日目", 100},
      {"30日", 30},
      {"30.5", 30.5},
      {"1.0", 1},
      {"-7", -7},
      {"+7", 7},
      {"\t 12", 12},
      {"　12", 12},
      {"１２", 12},
      {"１２３日", 123},
      {"1２", 12},
      {"－３", -3},
      {"＋３", 3},
      {"１．５", 1.5},
      {"1.5.6", 1.5},
      {".5", 0.5},
      {"5.", 5},
      {".", 0},
      {"-", 0},
      {"- 5", 0},
      {"1 2", 1},
      {"1e3", 1},
      {"1e999", 1},
      {"inf", 0},
      {"nan", 0},
      {"0x10", 0},
      {"007", 7},
      {"2\0"s
       "5",
       2},
      {"\xff"
       "5",
       0},
      {"5\xff", 5},
  };
  // The comparison is exact, so every expected value is chosen to be exactly representable, like
  // 30.5 and 1.5.
  for (const auto& c : cases) EXPECT_EQ(LeadingNumber(c.text), c.value) << c.text;
  // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign of the result for "-0" is checked
  // separately.
  EXPECT_TRUE(std::signbit(LeadingNumber("-0")));
}

// 400 nines exceed the largest double, which has 309 digits, so the result is infinity. A 1 after
// 400 zeros underflows to 0, and 400 leading zeros add nothing to 42.
TEST(LeadingNumber, NumbersTooLongForADouble) {
  EXPECT_EQ(LeadingNumber(std::string(400, '9')), std::numeric_limits<double>::infinity());
  EXPECT_EQ(LeadingNumber("-" + std::string(400, '9')), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(LeadingNumber("0." + std::string(400, '0') + "1"), 0.0);
  EXPECT_EQ(LeadingNumber(std::string(400, '0') + "42"), 42.0);
  EXPECT_EQ(LeadingNumber(std::string(1 << 20, '7')), std::numeric_limits<double>::infinity());
}

TEST(LeadingNumber, WholePartSurvivesRounding) {
  // Seventeen and more digits round to the nearest double, which must not
  // cross into the next whole number: counts are taken by their whole part.
  const struct {
    std::string text;
    double floor;
  } cases[] = {
      {"0." + std::string(40, '9'), 0},
      {"30." + std::string(20, '9'), 30},
      {"-0." + std::string(40, '9'), -1},
      {"-30." + std::string(20, '0') + "1", -31},
      {"-30." + std::string(400, '0') + "1", -31},
      {"999999999999999." + std::string(5, '9'), 999999999999999},
      {"30.5", 30},
      {"-0.5", -1},
      {"-30", -30},
      {"2", 2},
  };
  // The nearest double to 0.999… with forty nines is 1.0, which would floor to 1. The expected 0
  // needs a result just below 1. Likewise -30.000…1 must stay below -30 so that it floors to -31.
  for (const auto& c : cases) EXPECT_EQ(std::floor(LeadingNumber(c.text)), c.floor) << c.text;
  // Where no whole number is crossed, the value is left at its nearest double;
  // 1.0000000000000000001 is exactly 1.0.
  EXPECT_EQ(LeadingNumber("1.0000000000000000001"), 1.0);
}

}  // namespace
}  // namespace pelundra
