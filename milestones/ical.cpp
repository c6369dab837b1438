#include "milestones/ical.h"

namespace pelundra {

std::string EscapeText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\' || c == ';' || c == ',') {
      out += '\\';
      out += c;
    } else if (c == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += "\\n";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

std::string FoldLine(std::string_view line) {
  constexpr std::size_t kOctets = 75;
  std::string out;
  std::size_t width = kOctets;  // the first line has all 75; the others lose one to the blank
  while (line.size() > width) {
    std::size_t cut = width;
    // Back to the start of a character: never before a continuation byte.
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    out.append(line.substr(0, cut));
    out += "\r\n ";
    line.remove_prefix(cut);
    width = kOctets - 1;
  }
  out.append(line);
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
  add("BEGIN", "VCALENDAR");
  add("VERSION", "2.0");
  add("PRODID", file.product);
  add("CALSCALE", "GREGORIAN");
  add("METHOD", "PUBLISH");
  add("X-WR-CALNAME", EscapeText(file.name));
  for (const CalendarEvent& e : file.events) {
    add("BEGIN", "VEVENT");
    add("UID", e.uid);
    add("DTSTAMP", file.stamp);
    add("DTSTART;VALUE=DATE", FormatDate(e.day, "yyyymmdd"));
    if (const auto next = AddDays(e.day, 1)) add("DTEND;VALUE=DATE", FormatDate(*next, "yyyymmdd"));
    add("SUMMARY", EscapeText(e.summary));
    add("DESCRIPTION", EscapeText(e.description));
    add("TRANSP", "TRANSPARENT");
    add("BEGIN", "VALARM");
    add("ACTION", "DISPLAY");
    add("TRIGGER", "-P7D");
    add("DESCRIPTION", EscapeText(e.summary));
    add("END", "VALARM");
    add("END", "VEVENT");
  }
  add("END", "VCALENDAR");
  return out;
}

}  // namespace pelundra
