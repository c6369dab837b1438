// Test support: an iCalendar text judged and read back by libical, a parser
// of its own, so that tests see the calendar file as a calendar program does.
//
//   LibicalProblems("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nEND:VCALENDAR\r\n")
//       -> {"VCALENDAR: no component (an event, a to-do, ...)"}
//
// The problems are what libical's parser and its restriction check mark with
// X-LIC-ERROR, what it cannot parse at all, and what RFC 5545 requires of
// the components this program writes that libical checks only for a METHOD:
// a VEVENT's one DTSTAMP and UID (and DTSTART, there being no METHOD), a
// VALARM's one ACTION and TRIGGER, and a DISPLAY alarm's DESCRIPTION.

#ifndef PELUNDRA_MILESTONES_TESTING_ICAL_CHECK_H_
#define PELUNDRA_MILESTONES_TESTING_ICAL_CHECK_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "milestones/testing/shown_date.h"

namespace pelundra::testing_support {

// One text per problem, naming the component ("VCALENDAR/VEVENT: ..."); none
// for a good calendar.
std::vector<std::string> LibicalProblems(std::string_view calendarText);

// An event as libical reads it: text values unfolded and unescaped.
struct LibicalEvent {
  std::string uid;
  Day start{}, end{};   // DTSTART and DTEND
  bool allDay = false;  // both are dates rather than times
  std::string summary;
  std::string description;
  std::string status;  // STATUS: "CONFIRMED", "TENTATIVE", "other", or empty
  // The first alarm's TRIGGER, in seconds from the start, and its DESCRIPTION.
  std::optional<int> reminder;
  std::string reminderText;
};
struct LibicalCalendar {
  std::string name;  // X-WR-CALNAME
  std::vector<LibicalEvent> events;
};
// Empty when libical finds no VCALENDAR.
std::optional<LibicalCalendar> LibicalRead(std::string_view calendarText);

}  // namespace pelundra::testing_support

#endif  // PELUNDRA_MILESTONES_TESTING_ICAL_CHECK_H_
