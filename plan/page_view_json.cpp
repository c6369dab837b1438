/*
 * Turns a PageView into the one JSON text the web page parses, writing every field in a fixed
 * order through a single JsonWriter. PageViewJson walks the view from the top and hands each
 * nested part to a Write overload. The overloads for list elements open an unnamed object. The
 * month and calendar overloads open their own named member, so they are only called while the
 * top-level object is open. Every Open is matched by a Close with the same bracket, and the key
 * order here is the order the tests compare byte for byte.
 */
#include "plan/page_view_json.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar.h"
#include "plan/json.h"

namespace pelundra {

namespace {

// One element of a goodDays array; a day with no holiday writes "" rather than leaving the key
// out, so every day carries the same keys.
void Write(JsonWriter& w, const GoodDay& d) {
  w.Open({}, '{');
  w.Day("day", d.day);
  w.Text("rokuyo", d.rokuyo);
  w.Text("holiday", d.holiday.value_or(""));
  w.Text("goodPart", d.goodPart);
  w.Flag("dayOff", d.dayOff);
  w.Text("text", d.text);
  w.Close('}');
}

// One element of a row's dates array; the chooser's goodDays nest one level deeper, as an array
// inside the card.
void Write(JsonWriter& w, const DateCard& c) {
  w.Open({}, '{');
  w.Text("box", c.box);
  w.Flag("shown", c.shown);
  w.Flag("ruleDay", c.ruleDay);
  w.Flag("toChoose", c.toChoose);
  w.Flag("hasDay", c.hasDay);
  w.Flag("fixed", c.fixed);
  w.Text("label", c.label);
  w.Text("ageText", c.ageText);
  w.Text("dayText", c.dayText);
  w.Text("whenText", c.whenText);
  w.Number("daysLeft", c.daysLeft);
  w.Flag("past", c.past);
  w.Text("rokuyoAndHoliday", c.rokuyoAndHoliday);
  w.Flag("chosen", c.chosen);
  w.Texts("notes", c.notes);
  w.Text("origins", c.origins);
  w.Text("countNote", c.countNote);
  w.Texts("rowGoodDays", c.rowGoodDays);
  w.Flag("canGoBackToRule", c.canGoBackToRule);
  w.Text("chooseName", c.chooseName);
  w.Text("resetName", c.resetName);
  w.Text("chooserTitle", c.chooserTitle);
  w.Flag("filingNote", c.filingNote);
  w.Day("day", c.day);
  w.Open("goodDays", '[');
  for (const GoodDay& d : c.goodDays) Write(w, d);
  w.Close(']');
  w.Close('}');
}

void Write(JsonWriter& w, const RowCard& r) {
  w.Open({}, '{');
  w.Text("key", r.stem);
  w.Text("caption", r.caption);
  w.Text("explanation", r.explanation);
  w.Flag("goneBy", r.goneBy);
  w.Flag("next", r.next);
  w.Open("deadline", '{');
  w.Flag("shown", r.deadline.shown);
  w.Text("label", r.deadline.label);
  w.Text("text", r.deadline.text);
  w.Text("reason", r.deadline.reason);
  w.Text("countdown", r.deadline.countdown);
  w.Close('}');
  w.Open("dates", '[');
  for (const DateCard& c : r.dates) Write(w, c);
  w.Close(']');
  w.Close('}');
}

void Write(JsonWriter& w, const MonthCell& c) {
  w.Open({}, '{');
  w.Day("day", c.day);
  w.Number("number", c.number);
  w.Text("rokuyo", c.rokuyo);
  // plain maps to "", so a cell with no colour writes an empty tone; only saturday and holiday get
  // words.
  w.Text("tone", c.tone == DayTone::saturday  ? "saturday"
                 : c.tone == DayTone::holiday ? "holiday"
                                              : "");
  w.Flag("dayOff", c.dayOff);
  w.Flag("suggested", c.suggested);
  w.Flag("deadline", c.deadline);
  w.Flag("closed", c.closed);
  w.Flag("chosen", c.chosen);
  w.Flag("today", c.today);
  w.Flag("selected", c.selected);
  w.Text("mark", c.mark);
  w.Text("tag", c.tag);
  w.Text("title", c.title);
  w.Text("label", c.label);
  w.Close('}');
}

// Opens its own "month" member, so it must be called inside the top-level object, as PageViewJson
// does.
void Write(JsonWriter& w, const MonthView& m) {
  w.Open("month", '{');
  w.Flag("open", m.open);
  w.Text("box", m.box);
  w.Number("year", m.year);
  w.Number("month", m.month);
  w.Text("title", m.title);
  w.Flag("hasPrevious", m.hasPrevious);
  w.Flag("hasNext", m.hasNext);
  w.Open("cells", '[');
  for (const MonthCell& c : m.cells) Write(w, c);
  w.Close(']');
  w.Text("note", m.note);
  w.Close('}');
}

// Names itself "calendar" in the same way; each event is an unnamed object in "events".
void Write(JsonWriter& w, const PageCalendar& c) {
  w.Open("calendar", '{');
  w.Text("text", c.text);
  w.Text("fileName", c.fileName);
  w.Text("message", c.message);
  w.Open("events", '[');
  for (const PageCalendarEvent& e : c.events) {
    w.Open({}, '{');
    w.Text("uid", e.uid);
    w.Day("day", e.day);
    w.Text("summary", e.summary);
    w.Text("description", e.description);
    w.Text("linkText", e.linkText);
    w.Text("dates", e.dates);
    w.Text("link", e.link);
    w.Close('}');
  }
  w.Close(']');
  w.Close('}');
}

void Write(JsonWriter& w, const StepCard& s) {
  w.Open({}, '{');
  w.Text("id", s.id);
  w.Text("kind", s.kind);
  w.Text("name", s.name);
  w.Flag("reminder", s.reminder);
  w.Text("when", s.when);
  w.Text("standard", s.standard);
  w.Text("countdown", s.countdown);
  w.Flag("overdue", s.overdue);
  w.Text("overdueText", s.overdueText);
  w.Text("counting", s.counting);
  w.Text("moved", s.moved);
  w.Text("law", s.law);
  w.Text("who", s.who);
  w.Text("note", s.note);
  w.Flag("done", s.done);
  w.Text("doneName", s.doneName);
  w.Day("from", s.from);
  w.Day("last", s.last);
  w.Close('}');
}

}  // namespace

// Quotes and escapes one text by appending to an empty string; an empty text gives the two
// characters "".
std::string JsonString(std::string_view text) {
  std::string out;
  AppendJsonString(out, text);
  return out;
}

std::string PageViewJson(const PageView& v) {
  JsonWriter w;
  w.Reserve(1 << 17);  // a plan's view with its calendar file
  w.Open({}, '{');
  w.Open("words", '{');
  w.Text("nextMark", v.words.nextMark);
  w.Text("chooseButton", v.words.chooseButton);
  w.Text("resetButton", v.words.resetButton);
  w.Text("chosenMark", v.words.chosenMark);
  w.Text("goodDays", v.words.goodDays);
  w.Text("doneMark", v.words.doneMark);
  w.Close('}');
  w.Text("heading", v.heading);
  w.Text("title", v.title);
  w.Text("birthdayLine", v.birthdayLine);
  w.Text("birthdayFault", v.birthdayFault);
  w.Flag("planEmpty", v.planEmpty);
  w.Flag("showsDates", v.showsDates);
  w.Text("nextLine", v.nextLine);
  w.Text("nextBox", v.nextBox);
  w.Open("rows", '[');
  for (const RowCard& r : v.rows) Write(w, r);
  w.Close(']');
  // pastRows is a size_t, cast to long long for Number; it sits between rows and messages, where
  // the tests expect it.
  w.Number("pastRows", static_cast<long long>(v.pastRows));
  w.Open("messages", '[');
  for (const InputMessage& m : v.messages) {
    w.Open({}, '{');
    w.Text("box", m.box);
    w.Text("text", m.text);
    w.Close('}');
  }
  w.Close(']');
  w.Open("plans", '[');
  for (const PlanChoice& p : v.plans) {
    w.Open({}, '{');
    w.Text("id", p.id);
    w.Text("label", p.label);
    w.Close('}');
  }
  w.Close(']');
  w.Flag("showsPlans", v.showsPlans);
  // month and calendar come after showsPlans and before kept; their Write overloads supply the key
  // names.
  Write(w, v.month);
  Write(w, v.calendar);
  w.Open("kept", '[');
  for (const KeptChoice& k : v.kept) {
    w.Open({}, '{');
    w.Text("box", k.box);
    w.Day("day", k.day);
    w.Day("forBirthday", k.forBirthday);
    w.Close('}');
  }
  w.Close(']');
  w.Texts("doneSteps", v.doneSteps);
  w.Text("stepsHeading", v.stepsHeading);
  w.Text("stepsCaveat", v.stepsCaveat);
  w.Open("steps", '[');
  for (const StepCard& s : v.steps) Write(w, s);
  w.Close(']');
  w.Close('}');
  // Done takes the writer as an rvalue and hands back the finished text; w is not written to
  // afterwards.
  return std::move(w).Done();
}

}  // namespace pelundra
