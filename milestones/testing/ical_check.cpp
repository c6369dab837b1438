/*
 * Runs calendar text through libical's parser, gathers what libical and a few RFC 5545 counts
 * object to, and separately reads the events back into plain structs. Both LibicalProblems and
 * LibicalRead parse afresh through Parse, and the Component unique_ptr frees the parsed tree when
 * each returns. LibicalProblems must run icalrestriction_check before Collect, because that check
 * writes the X-LIC-ERROR marks Collect then reads. Collect walks the tree depth first and names
 * each component by its path from the root. LibicalRead takes only the fields the tests compare
 * from each VEVENT and its first VALARM.
 */
#include "milestones/testing/ical_check.h"

#include <libical/ical.h>

#include <algorithm>
#include <memory>

namespace pelundra::testing_support {
namespace {

// The deleter lets every return path free the tree without a manual icalcomponent_free.
struct FreeComponent {
  void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, FreeComponent>;

// A null pointer becomes the empty string, since a std::string cannot be built from null.
std::string Text(const char* text) { return text ? text : ""; }

std::string KindName(icalcomponent* c) {
  return Text(icalcomponent_kind_to_string(icalcomponent_isa(c)));
}

// The text as libical parses it; the text up to a NUL octet is all it sees.
Component Parse(std::string_view calendarText) {
  // A build of libical that aborts on errors would stop at the first bad text.
  icalerror_set_errors_are_fatal(0);
  // The copy gives icalparser_parse_string the NUL-terminated buffer it needs, which a string_view
  // does not promise.
  const std::string text{calendarText};
  return Component{icalparser_parse_string(text.c_str())};
}

// The RFC 5545 counts that libical's restriction check leaves to a METHOD.
void CheckCounts(icalcomponent* c, const std::string& path, std::vector<std::string>& problems) {
  const auto exactlyOne = [&](icalproperty_kind kind, const char* name) {
    const int count = icalcomponent_count_properties(c, kind);
    if (count != 1) {
      // For example "VCALENDAR/VEVENT: 2 UID, not one", or a count of 0 when the property is
      // absent.
      problems.push_back(path + ": " + std::to_string(count) + " " + name + ", not one");
    }
  };
  switch (icalcomponent_isa(c)) {
    case ICAL_VEVENT_COMPONENT:
      exactlyOne(ICAL_DTSTAMP_PROPERTY, "DTSTAMP");
      exactlyOne(ICAL_UID_PROPERTY, "UID");
      exactlyOne(ICAL_DTSTART_PROPERTY, "DTSTART");
      break;
    case ICAL_VALARM_COMPONENT:
      exactlyOne(ICAL_ACTION_PROPERTY, "ACTION");
      exactlyOne(ICAL_TRIGGER_PROPERTY, "TRIGGER");
      // DESCRIPTION is demanded only of a DISPLAY alarm; an alarm with no ACTION has already been
      // reported and is asked nothing more.
      if (icalproperty* action = icalcomponent_get_first_property(c, ICAL_ACTION_PROPERTY);
          action && icalproperty_get_action(action) == ICAL_ACTION_DISPLAY) {
        exactlyOne(ICAL_DESCRIPTION_PROPERTY, "DESCRIPTION");
      }
      break;
    default:
      break;
  }
}

void Collect(icalcomponent* c, const std::string& path, std::vector<std::string>& problems) {
  // Only this component's own marks are read here; marks on inner components are reached by the
  // recursion below.
  for (icalproperty* p = icalcomponent_get_first_property(c, ICAL_XLICERROR_PROPERTY); p;
       p = icalcomponent_get_next_property(c, ICAL_XLICERROR_PROPERTY)) {
    std::string problem = path + ": " + Text(icalproperty_get_xlicerror(p));
    // The restriction check may mark one fault many times.
    if (std::find(problems.begin(), problems.end(), problem) == problems.end()) {
      problems.push_back(std::move(problem));
    }
  }
  CheckCounts(c, path, problems);
  for (icalcomponent* inner = icalcomponent_get_first_component(c, ICAL_ANY_COMPONENT); inner;
       inner = icalcomponent_get_next_component(c, ICAL_ANY_COMPONENT)) {
    // Paths grow one kind per level, e.g. "VCALENDAR/VEVENT/VALARM".
    Collect(inner, path + "/" + KindName(inner), problems);
  }
}

Day DayOf(const icaltimetype& t) { return {t.year, t.month, t.day}; }

}  // namespace

std::vector<std::string> LibicalProblems(std::string_view calendarText) {
  std::vector<std::string> problems;
  // The NUL is reported, but the parse still goes on over the text before it.
  if (const auto nul = calendarText.find('\0'); nul != std::string_view::npos) {
    problems.push_back("a NUL octet at " + std::to_string(nul) + ", where libical stops reading");
  }
  const Component root = Parse(calendarText);
  if (!root) {
    // Without a root there is nothing for Collect to walk, so this is the only problem reported.
    problems.push_back("libical parses no component (an unfinished or missing BEGIN:VCALENDAR)");
    return problems;
  }
  bool restrictionsMet = true;
  // A root of another kind skips the restriction check, leaving restrictionsMet true, but it is
  // still walked by Collect below.
  if (icalcomponent_isa(root.get()) != ICAL_VCALENDAR_COMPONENT) {
    problems.push_back("one VCALENDAR expected, not " + KindName(root.get()));
  } else {
    // It marks what it finds with X-LIC-ERROR, for Collect.
    restrictionsMet = icalrestriction_check(root.get()) != 0;
    if (icalcomponent_count_components(root.get(), ICAL_ANY_COMPONENT) == 0) {
      problems.push_back("VCALENDAR: no component (an event, a to-do, ...)");
    }
  }
  // Collect has to come after icalrestriction_check, or it would miss the marks that check adds.
  Collect(root.get(), KindName(root.get()), problems);
  // This keeps a failing check from ever returning an empty list, and it adds its text only when
  // nothing more specific was found.
  if (!restrictionsMet && problems.empty()) {
    problems.push_back("VCALENDAR: the restriction check fails without saying why");
  }
  return problems;
}

std::optional<LibicalCalendar> LibicalRead(std::string_view calendarText) {
  const Component root = Parse(calendarText);
  // A failed parse and a root that is not a VCALENDAR both give nullopt.
  if (!root || icalcomponent_isa(root.get()) != ICAL_VCALENDAR_COMPONENT) return std::nullopt;
  LibicalCalendar calendar;
  for (icalproperty* p = icalcomponent_get_first_property(root.get(), ICAL_X_PROPERTY); p;
       p = icalcomponent_get_next_property(root.get(), ICAL_X_PROPERTY)) {
    // Each X-WR-CALNAME overwrites the last, so with several the final one is kept.
    if (Text(icalproperty_get_x_name(p)) == "X-WR-CALNAME")
      calendar.name = Text(icalproperty_get_x(p));
  }
  for (icalcomponent* e = icalcomponent_get_first_component(root.get(), ICAL_VEVENT_COMPONENT); e;
       e = icalcomponent_get_next_component(root.get(), ICAL_VEVENT_COMPONENT)) {
    LibicalEvent event;
    event.uid = Text(icalcomponent_get_uid(e));
    const icaltimetype start = icalcomponent_get_dtstart(e);
    const icaltimetype end = icalcomponent_get_dtend(e);
    event.start = DayOf(start);
    event.end = DayOf(end);
    // An event counts as all-day only when both DTSTART and DTEND are dates.
    event.allDay = start.is_date && end.is_date;
    event.summary = Text(icalcomponent_get_summary(e));
    event.description = Text(icalcomponent_get_description(e));
    switch (icalcomponent_get_status(e)) {
      case ICAL_STATUS_CONFIRMED:
        event.status = "CONFIRMED";
        break;
      case ICAL_STATUS_TENTATIVE:
        event.status = "TENTATIVE";
        break;
      // With no STATUS, status stays empty, which keeps it apart from "other".
      case ICAL_STATUS_NONE:
        break;
      default:
        event.status = "other";
        break;
    }
    // Only the first VALARM of an event is read.
    if (icalcomponent* alarm = icalcomponent_get_first_component(e, ICAL_VALARM_COMPONENT)) {
      if (icalproperty* trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY)) {
        const icaltriggertype t = icalproperty_get_trigger(trigger);
        // Only a relative trigger, one with a null absolute time, yields reminder; an absolute
        // trigger leaves it empty, while reminderText is still read.
        if (icaltime_is_null_time(t.time)) event.reminder = icaldurationtype_as_int(t.duration);
      }
      event.reminderText = Text(icalcomponent_get_description(alarm));
    }
    calendar.events.push_back(std::move(event));
  }
  return calendar;
}

}  // namespace pelundra::testing_support
