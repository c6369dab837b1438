// The plan as an iCalendar file (RFC 5545), for a phone's or a computer's
// calendar: one all-day event per date, each with a reminder at 9:00 a week
// before and another at 9:00 on the day. The file has no METHOD: it is a
// calendar to import, not a message.
//
//   CalendarText({.name = "はなこちゃんの行事予定", .stamp = "20261213T020000Z",
//                 .events = {{"20260315-txtomiya@pelundra", MakeDate(2026, 4, 15),
//                             "お宮参り（はなこ）", "…"}}})
//
// Lines end in CRLF and are folded at 75 octets, never inside a UTF-8
// character; text values escape \ ; , and line ends. A UID names the event
// for good, so that a calendar that imports the same plan again updates the
// event rather than adding another. An empty name, summary or description
// is left out; the reminder's text is the summary.
//
// Both helpers take any bytes. EscapeText leaves out the control characters
// that a text value may not hold (U+0000..U+001F but the tab, and U+007F) and
// writes U+FFFD for each piece of ill-formed UTF-8 (a stray continuation
// octet, a cut-short character, an overlong form, a surrogate, a code point
// above U+10FFFF), so that its result is always valid UTF-8:
//
//   EscapeText("a;b\r\nc\x01\xE3\x81")  -> "a\\;b\\nc\xEF\xBF\xBD"
//
// FoldLine never cuts a well-formed character; ill-formed octets may be cut
// anywhere.

#ifndef PELUNDRA_MILESTONES_ICAL_H_
#define PELUNDRA_MILESTONES_ICAL_H_

#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar.h"

namespace pelundra {

struct CalendarEvent {
  std::string uid;
  CalendarDate day;
  std::string summary;
  std::string description;
  // STATUS, when set: "CONFIRMED" for a day fixed by law, "TENTATIVE" for a
  // usual day to be checked.
  std::string status = {};
  bool reminders = true;  // the two VALARMs
};

// The name, summaries and descriptions may be any text, as they are escaped;
// the UID, PRODID and DTSTAMP values are written as given.
struct CalendarFile {
  std::string name;     // the calendar's name
  std::string product;  // PRODID: "-//Pelundra//Pelundra 1.0.0//JA"
  std::string stamp;    // DTSTAMP, UTC: "20261213T020000Z"
  std::vector<CalendarEvent> events;
};

std::string CalendarText(const CalendarFile& file);

// A text value as RFC 5545 writes it: \ ; , escaped, line ends (CR, LF,
// CRLF) as \n, other control characters left out, ill-formed UTF-8 as U+FFFD.
std::string EscapeText(std::string_view text);
// One content line, CRLF ended, folded into lines of at most 75 octets (a
// continuation's leading blank counts) that unfold to exactly `line`. Each
// line takes as much as fits without splitting a well-formed character.
std::string FoldLine(std::string_view line);

}  // namespace pelundra

#endif  // PELUNDRA_MILESTONES_ICAL_H_
