#include "milestones/ical.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "milestones/testing/content_line.h"
#include "milestones/testing/ical_check.h"

namespace pelundra {
namespace {

using namespace std::string_view_literals;
using testing_support::Day;
using testing_support::FoldProblems;
using testing_support::IsUtf8;
#if PELUNDRA_LIBICAL
using testing_support::LibicalProblems;
using testing_support::LibicalRead;
#endif
using testing_support::TextValueProblems;
using testing_support::UnescapeText;

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

std::string Repeat(std::string_view piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// The physical lines of a text, without their CRLFs.
std::vector<std::string> PhysicalLines(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

TEST(ICalendar, TextValuesAreEscaped) {
  const struct {
    std::string_view text, escaped;
  } cases[] = {
      {"a\\b;c,d\ne\r\nf", "a\\\\b\\;c\\,d\\ne\\nf"},
      {"お宮参り（はなこ）", "お宮参り（はなこ）"},
      {"a\rb\r\r\nc\n\r", "a\\nb\\n\\nc\\n\\n"},  // CR, LF and CRLF each one line end
      // Control characters are left out; the tab stays.
      {"a\0b\x01\x1F\x7F\tc"sv, "ab\tc"},
      // U+0085 and U+FFFD are characters like others.
      {"\xC2\x85\xEF\xBF\xBD", "\xC2\x85\xEF\xBF\xBD"},
      {"😀 \xF0\x90\x80\x80 \xF4\x8F\xBF\xBF", "😀 \xF0\x90\x80\x80 \xF4\x8F\xBF\xBF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EscapeText(c.text), c.escaped) << testing::PrintToString(std::string(c.text));
  }
}

TEST(ICalendar, IllFormedUtf8BecomesReplacementCharacters) {
  const std::string r{kReplacement};
  const struct {
    std::string_view text;
    std::string escaped;
  } cases[] = {
      {"\x80", r},                        // a stray continuation octet
      {"a\x80\xBF!", "a" + r + r + "!"},  // each alone
      {"\xE3\x81", r},                    // a cut-short character: one piece
      {"\xE3\x81;", r + "\\;"},           // and what follows it stays
      {"\xE3\x81\xE3\x81\x82", r + "あ"},
      {"\xF0\x9F\x98", r},
      {"\xC0\xAF", r + r},                  // an overlong '/': C0 starts nothing
      {"\xE0\x80\xAF", r + r + r},          // an overlong form, cut at its second octet
      {"\xED\xA0\x80", r + r + r},          // a surrogate
      {"\xF4\x90\x80\x80", r + r + r + r},  // above U+10FFFF
      {"\xF5\x80 \xFF", r + r + " " + r},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EscapeText(c.text), c.escaped) << testing::PrintToString(std::string(c.text));
  }
}

// Every text of up to two octets, any octets, escapes to a valid text value,
// and one without ill-formed UTF-8 or control characters stands for itself.
TEST(ICalendar, EveryShortTextEscapesToAValidValue) {
  for (int a = -1; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) {
      std::string text;
      if (a >= 0) text += static_cast<char>(a);
      text += static_cast<char>(b);
      const std::string escaped = EscapeText(text);
      const auto problems = TextValueProblems(escaped);
      ASSERT_TRUE(problems.empty()) << testing::PrintToString(text) << ": " << problems.front();
      const bool plain = IsUtf8(text) && std::none_of(text.begin(), text.end(), [](char c) {
                           const auto octet = static_cast<unsigned char>(c);
                           return (octet < 0x20 && octet != '\t') || octet == 0x7F;
                         });
      if (plain) {
        ASSERT_EQ(UnescapeText(escaped), text) << testing::PrintToString(text);
      }
    }
  }
}

TEST(ICalendar, LinesAreFoldedAt75OctetsBetweenCharacters) {
  const struct {
    const char* what;
    std::string line;
    std::size_t lines;
  } cases[] = {
      {"short", "SUMMARY:short", 1},
      {"empty", "", 1},
      {"75 octets", Repeat("a", 75), 1},
      {"76 octets", Repeat("a", 76), 2},
      {"75 + 74 octets", Repeat("a", 75 + 74), 2},
      {"75 + 74 + 1 octets", Repeat("a", 75 + 74 + 1), 3},
      // 12 + 21 * 3 octets fill the first line; the second's 74 octets end
      // inside a character, which goes on to the third.
      {"three-octet characters", "DESCRIPTION:" + Repeat("あ", 60), 3},
      {"two-octet characters", "DESCRIPTION:" + Repeat("é", 80), 3},
      {"four-octet characters", "X:" + Repeat("😀", 60), 4},
      {"mixed", "SUMMARY:" + Repeat("お宮参り（はなこ）, é 😀\\n", 12), 0},
      // Continuation octets alone, once a fold without end.
      {"stray continuation octets", Repeat("\x80", 300), 5},
      {"cut-short characters", Repeat("\xE3\x81", 100), 3},
      {"ill-formed among characters", Repeat("あ\xF0\x9F\x98", 40), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string folded = FoldLine(c.line);
    for (const std::string& problem : FoldProblems(c.line, folded)) ADD_FAILURE() << problem;
    if (c.lines > 0) {
      EXPECT_EQ(PhysicalLines(folded).size(), c.lines);
    }
  }
}

// Any three octets (the first not ASCII, the third one of a few) at any
// place around the first fold: the lines stay within 75 octets, as full as
// they can be, and unfold to the line.
TEST(ICalendar, AnyOctetsFoldAround75) {
  for (const std::size_t lead : {72u, 73u, 74u}) {
    for (int a = 0x80; a < 256; ++a) {
      for (int b = 0; b < 256; ++b) {
        for (const char c : {'\x80', '\xBF', 'Z'}) {
          std::string line(lead, 'A');
          line += static_cast<char>(a);
          line += static_cast<char>(b);
          line += c;
          line += "あ😀Z";
          const auto problems = FoldProblems(line, FoldLine(line));
          ASSERT_TRUE(problems.empty()) << testing::PrintToString(line) << ": " << problems.front();
        }
      }
    }
  }
}

CalendarFile OnePlan() {
  return {"はなこちゃんの行事予定",
          "-//Pelundra//Pelundra 1.0.0//JA",
          "20261213T020000Z",
          {{"20260315-txtomiya@pelundra", MakeDate(2026, 4, 15), "お宮参り（はなこ）",
            "大安, 晴れたら"}}};
}

TEST(ICalendar, OneAllDayEventWithAReminderPerDate) {
  const std::string text = CalendarText(OnePlan());
  for (const char* line :
       {"BEGIN:VCALENDAR\r\n", "VERSION:2.0\r\n", "PRODID:-//Pelundra//Pelundra 1.0.0//JA\r\n",
        "UID:20260315-txtomiya@pelundra\r\n", "DTSTAMP:20261213T020000Z\r\n",
        "DTSTART;VALUE=DATE:20260415\r\n", "DTEND;VALUE=DATE:20260416\r\n",
        "SUMMARY:お宮参り（はなこ）\r\n", "DESCRIPTION:大安\\, 晴れたら\r\n",
        "TRIGGER:-P6DT15H\r\n", "END:VCALENDAR\r\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
  // A PUBLISH method would ask for an ORGANIZER, which a plan has not.
  EXPECT_EQ(text.find("METHOD"), std::string::npos);
  EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1) << "CRLF line ends";
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
    ASSERT_EQ(text[at - 1], '\r');
  }
}

#if PELUNDRA_LIBICAL
std::string Show(Day d) {
  return std::to_string(d.y) + "-" + std::to_string(d.m) + "-" + std::to_string(d.d);
}

// A family's plan as libical reads it: no problems, and every value as it
// was given, however long, Japanese or full of characters to escape.
TEST(ICalendar, LibicalReadsAPlanAsWritten) {
  CalendarFile file{"はなこちゃんの行事予定, 2026; \\たろう\\",
                    "-//Pelundra//Pelundra 1.0.0//JA",
                    "20261213T020000Z",
                    {}};
  const std::string note =
      "令和8年(2026年）4月15日(水曜日)、大安。\n晴れたら神社へ; 雨なら翌週, 写真館は予約済み。\n"
      "持ち物: 祝い着\\産着、お守り、初穂料（のし袋に「御初穂料」）";
  const struct {
    CalendarDate day;
    const char* summary;
    std::string description;
  } events[] = {
      {MakeDate(2026, 3, 21), "お七夜/命名（はなこ）", "命名書を飾る"},
      {MakeDate(2026, 4, 15), "お宮参り（はなこ）", note},
      // libical trims the blanks at a value's ends, so there are none there.
      {MakeDate(2026, 6, 23), "お食い初め（はなこ）", "鯛" + Repeat(", 赤飯; 歯固めの石\\ 鯛", 9)},
      {MakeDate(2026, 12, 31), "大晦日, 年越し", ""},
      {MakeDate(2028, 2, 29), "うるう日 😀", "a"},
  };
  for (const auto& e : events) {
    file.events.push_back(
        {"uid-" + FormatDate(e.day, "yyyymmdd") + "@pelundra", e.day, e.summary, e.description});
  }
  const std::string text = CalendarText(file);

  const auto problems = LibicalProblems(text);
  EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
  int folds = 0;
  for (const std::string& line : PhysicalLines(text)) {
    EXPECT_LE(line.size(), 75u) << line;
    EXPECT_TRUE(IsUtf8(line)) << "no character cut at a fold: " << line;
    folds += line.starts_with(' ');
  }
  EXPECT_GE(folds, 6) << "the long descriptions fold";

  const auto read = LibicalRead(text);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->name, file.name);
  ASSERT_EQ(read->events.size(), std::size(events));
  for (std::size_t i = 0; i < std::size(events); ++i) {
    const CalendarEvent& given = file.events[i];
    const testing_support::LibicalEvent& got = read->events[i];
    SCOPED_TRACE(given.summary);
    const auto ymd = given.day.ymd();
    const Day day{static_cast<int>(ymd.year()), static_cast<int>(unsigned{ymd.month()}),
                  static_cast<int>(unsigned{ymd.day()})};
    EXPECT_EQ(got.uid, given.uid);
    EXPECT_TRUE(got.allDay);
    EXPECT_EQ(Show(got.start), Show(day));
    EXPECT_EQ(Show(got.end), Show(testing_support::Next(day))) << "a day long";
    EXPECT_EQ(got.summary, given.summary);
    EXPECT_EQ(got.description, given.description);
    EXPECT_EQ(got.reminderText, given.summary);
    // From the day's start at 00:00 to 9:00 a week before.
    EXPECT_EQ(got.reminder, -7 * 24 * 3600 + 9 * 3600);
  }
}

// Whatever octets the texts hold, the file is one that libical reads without
// a problem, with U+FFFD for the ill-formed UTF-8.
TEST(ICalendar, LibicalReadsAFileOfAnyOctets) {
  CalendarFile file = OnePlan();
  file.name = "\x80\x80名前\r\n\x01";
  file.events[0].summary = "\xE3\x81\n\x1B[0m;お宮参り\xED\xA0\x80";
  file.events[0].description = Repeat("\xBF\x7F\\,\r", 40);
  const std::string text = CalendarText(file);
  const auto problems = LibicalProblems(text);
  EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
  EXPECT_TRUE(IsUtf8(text));
  const auto read = LibicalRead(text);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->name, std::string(kReplacement) + std::string(kReplacement) + "名前\n");
  ASSERT_EQ(read->events.size(), 1u);
  EXPECT_EQ(read->events[0].summary,
            std::string(kReplacement) + "\n[0m;お宮参り" + Repeat(kReplacement, 3));
  EXPECT_EQ(read->events[0].description, Repeat(std::string(kReplacement) + "\\,\n", 40));
}

// The same text with its first line that starts with `start` taken out.
std::string Without(std::string text, std::string_view start) {
  const std::size_t at = text.find(std::string("\r\n") + std::string(start));
  if (at == std::string::npos) return text;
  text.erase(at + 2, text.find("\r\n", at + 2) - at);
  return text;
}

// The check that the tests above rely on finds faults that are there.
TEST(ICalendar, LibicalCheckFindsFaults) {
  const std::string good = CalendarText(OnePlan());
  ASSERT_TRUE(LibicalProblems(good).empty()) << testing::PrintToString(LibicalProblems(good));
  std::string publish = good;
  publish.insert(publish.find("CALSCALE"), "METHOD:PUBLISH\r\n");
  std::string badDate = good;
  badDate.replace(badDate.find("20260415"), 8, "2026041");
  const struct {
    const char* what;
    std::string text;
    const char* told;  // a part of some problem's text
  } cases[] = {
      {"PUBLISH without an ORGANIZER", publish, "ORGANIZER"},
      {"no DTSTAMP", Without(good, "DTSTAMP"), "DTSTAMP"},
      {"no UID", Without(good, "UID"), "UID"},
      {"no DTSTART", Without(good, "DTSTART"), "DTSTART"},
      {"no VERSION", Without(good, "VERSION"), "VERSION"},
      {"an alarm without its TRIGGER", Without(good, "TRIGGER"), "TRIGGER"},
      {"an alarm without its DESCRIPTION", Without(Without(good, "DESCRIPTION"), "DESCRIPTION"),
       "DESCRIPTION"},
      {"an empty calendar", CalendarText({"空", "-//Pelundra//Pelundra 1.0.0//JA", "", {}}),
       "VCALENDAR: no component"},
      {"a date that is none", badDate, "DTSTART"},
      {"no END:VCALENDAR", Without(good, "END:VCALENDAR"), "parses no component"},
      {"nothing", "", "parses no component"},
      {"two calendars", good + good, "one VCALENDAR"},
      {"a NUL octet", std::string(good).insert(good.find("SUMMARY"), 1, '\0'), "NUL"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(c.text, good);
    const auto problems = LibicalProblems(c.text);
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
      return p.find(c.told) != p.npos;
    })) << testing::PrintToString(problems);
  }
}

#endif  // PELUNDRA_LIBICAL

}  // namespace
}  // namespace pelundra
