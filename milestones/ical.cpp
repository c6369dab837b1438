#include "milestones/ical.h"

#include "calendar/utf8.h"

namespace pelundra {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

}  // namespace

std::string EscapeText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Sequence s = FirstUtf8Sequence(text.substr(i));
    if (!s.valid) {
      out += kReplacementCharacter;
    } else if (s.size > 1) {
      out.append(text.substr(i, s.size));
    } else if (const char c = text[i]; c == '\\' || c == ';' || c == ',') {
      out += '\\';
      out += c;
    } else if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += "\\n";
    } else if (c == '\t' || (c >= 0x20 && c != 0x7F)) {
      out += c;
    }  // other control characters are left out
    i += s.size;
  }
  return out;
}

std::string FoldLine(std::string_view line) {
  constexpr std::size_t kOctets = 75;
  std::string out;
  out.reserve(line.size() + line.size() / (kOctets - 1) * 3 + 2);
  std::size_t room = kOctets;  // the first line has all 75; the others lose one to the blank
  std::size_t used = 0;
  while (!line.empty()) {
    // A character moves whole to the next line; an ill-formed octet is cut
    // anywhere. Either is at most four octets, so every line takes some.
    const Utf8Sequence s = FirstUtf8Sequence(line);
    const std::size_t size = s.valid ? s.size : 1;
    if (used + size > room) {
      out += "\r\n ";
      room = kOctets - 1;
      used = 0;
    }
    out.append(line.substr(0, size));
    used += size;
    line.remove_prefix(size);
  }
  out += "\r\n";
  return out;
}

std::string CalendarText(const CalendarFile& file) {
  std::string out;
  const auto add = [&](std::string_view name, std::string_view value) {
    std::string line{name};
    line += ':';
    line += value;
    out += FoldLine(line);
  };
  // An empty text says nothing, and some readers (libical) refuse it.
  const auto addText = [&](std::string_view name, std::string_view text) {
    if (const std::string value = EscapeText(text); !value.empty()) add(name, value);
  };
  // No METHOD: the file is a calendar to import, not a message to an
  // organizer's attendees (PUBLISH would ask for an ORGANIZER).
  add("BEGIN", "VCALENDAR");
  add("VERSION", "2.0");
  add("PRODID", file.product);
  add("CALSCALE", "GREGORIAN");
  addText("X-WR-CALNAME", file.name);
  for (const CalendarEvent& e : file.events) {
    add("BEGIN", "VEVENT");
    add("UID", e.uid);
    add("DTSTAMP", file.stamp);
    add("DTSTART;VALUE=DATE", FormatDate(e.day, "yyyymmdd"));
    if (const auto next = AddDays(e.day, 1)) add("DTEND;VALUE=DATE", FormatDate(*next, "yyyymmdd"));
    addText("SUMMARY", e.summary);
    addText("DESCRIPTION", e.description);
    if (!e.status.empty()) add("STATUS", e.status);
    add("TRANSP", "TRANSPARENT");
    // From the day's start at 00:00 back to 9:00 a week before, and on to
    // 9:00 on the day, rather than a reminder in the night.
    for (const std::string_view trigger : {"-P6DT15H", "PT9H"}) {
      if (!e.reminders) break;
      add("BEGIN", "VALARM");
      add("ACTION", "DISPLAY");
      add("TRIGGER", trigger);
      add("DESCRIPTION", EscapeText(e.summary));
      add("END", "VALARM");
    }
    add("END", "VEVENT");
  }
  add("END", "VCALENDAR");
  return out;
}

}  // namespace pelundra
