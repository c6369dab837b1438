#include "milestones/ical.h"

#include <gtest/gtest.h>

namespace pelundra {
namespace {

TEST(ICalendar, TextValuesAreEscaped) {
  EXPECT_EQ(EscapeText("a\\b;c,d\ne\r\nf"), "a\\\\b\\;c\\,d\\ne\\nf");
  EXPECT_EQ(EscapeText("お宮参り（はなこ）"), "お宮参り（はなこ）");
}

TEST(ICalendar, LinesAreFoldedAt75OctetsBetweenCharacters) {
  EXPECT_EQ(FoldLine("SUMMARY:short"), "SUMMARY:short\r\n");
  // 12 ASCII octets, then three-octet characters: the first cut falls inside
  // one and moves before it.
  std::string japanese = "DESCRIPTION:";
  for (int i = 0; i < 40; ++i) japanese += "あ";
  const std::string folded = FoldLine(japanese);
  std::size_t start = 0;
  int lines = 0;
  std::string unfolded;
  while (start < folded.size()) {
    const std::size_t end = folded.find("\r\n", start);
    ASSERT_NE(end, std::string::npos);
    const std::string piece = folded.substr(start, end - start);
    EXPECT_LE(piece.size(), 75u);
    if (lines > 0) {
      ASSERT_EQ(piece.front(), ' ');
      unfolded += piece.substr(1);
    } else {
      unfolded += piece;
    }
    // No piece begins or ends inside a character.
    const std::string body = lines > 0 ? piece.substr(1) : piece;
    EXPECT_NE(static_cast<unsigned char>(body.front()) & 0xC0, 0x80);
    ++lines;
    start = end + 2;
  }
  EXPECT_GE(lines, 2);
  EXPECT_EQ(unfolded, japanese);
}

TEST(ICalendar, OneAllDayEventWithAReminderPerDate) {
  const std::string text = CalendarText({"はなこちゃんの行事予定",
                                         "-//Pelundra//Pelundra 1.0.0//JA",
                                         "20261213T020000Z",
                                         {{"20260315-txtomiya@pelundra", MakeDate(2026, 4, 15),
                                           "お宮参り（はなこ）", "大安, 晴れたら"}}});
  for (const char* line :
       {"BEGIN:VCALENDAR\r\n", "VERSION:2.0\r\n", "PRODID:-//Pelundra//Pelundra 1.0.0//JA\r\n",
        "UID:20260315-txtomiya@pelundra\r\n", "DTSTAMP:20261213T020000Z\r\n",
        "DTSTART;VALUE=DATE:20260415\r\n", "DTEND;VALUE=DATE:20260416\r\n",
        "SUMMARY:お宮参り（はなこ）\r\n", "DESCRIPTION:大安\\, 晴れたら\r\n", "TRIGGER:-P7D\r\n",
        "END:VCALENDAR\r\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
  EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1) << "CRLF line ends";
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
    ASSERT_EQ(text[at - 1], '\r');
  }
}

}  // namespace
}  // namespace pelundra
