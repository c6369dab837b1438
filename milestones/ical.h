// The plan as an iCalendar file (RFC 5545), for a phone's or a computer's
// calendar: one all-day event per date, each with a reminder a week before.
//
//   CalendarText({.name = "はなこちゃんの行事予定", .stamp = "20261213T020000Z",
//                 .events = {{"20260315-txtomiya@pelundra", MakeDate(2026, 4, 15),
//                             "お宮参り（はなこ）", "…"}}})
//
// Lines end in CRLF and are folded at 75 octets, never inside a UTF-8
// character; text values escape \ ; , and line ends. A UID names the event
// for good, so that a calendar that imports the same plan again updates the
// event rather than adding another.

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
};

struct CalendarFile {
  std::string name;     // the calendar's name
  std::string product;  // PRODID: "-//Pelundra//Pelundra 1.0.0//JA"
  std::string stamp;    // DTSTAMP, UTC: "20261213T020000Z"
  std::vector<CalendarEvent> events;
};

std::string CalendarText(const CalendarFile& file);

// A text value as RFC 5545 writes it: \ ; , escaped, line ends as \n.
std::string EscapeText(std::string_view text);
// One content line, folded at 75 octets without splitting a character, CRLF ended.
std::string FoldLine(std::string_view line);

}  // namespace pelundra

#endif  // PELUNDRA_MILESTONES_ICAL_H_
