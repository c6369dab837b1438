// The page's way into the core: plain values in, plain values out, built
// with emscripten's embind. The page keeps its own state (the inputs and each
// date box with how its text came there) and hands it over whole on every
// call; nothing here remembers anything between calls.
//
//   update(inputs, boxes)          every row's button pressed, as the window's
//                                  「すべての日付を出す」 does, and the plan
//   choose(inputs, box, "2026-04-19")
//                                  the box as the day chooser leaves it
//   month(inputs, box, 2026, 4)    the month view's days: 六曜, holiday, day
//                                  off, suggested
//   dayNote(inputs, box, "2026-04-19")
//                                  what the day chooser says of a day
//   calendar(inputs, boxes, "20261213T020000Z")
//                                  the calendar file, its events, and what to
//                                  tell when nothing can be written
//
// Days cross as ISO text ("2026-04-19"), the empty text for none. Every text
// the page shows of a rule, a date, a note or a message is made here from
// the core, as the window makes it.

#include <emscripten/bind.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calendar/calendar.h"
#include "calendar/era.h"
#include "calendar/holidays.h"
#include "calendar/lunisolar.h"
#include "milestones/explanations.h"
#include "milestones/ical.h"
#include "milestones/milestones.h"
#include "milestones/notes.h"
#include "plan/good_days.h"
#include "plan/messages.h"
#include "plan/plan.h"

namespace pelundra::web {

namespace {

// What the page holds: the five input boxes as typed.
struct Inputs {
  std::string name, birthday, sex, omiyaDays, eatDays;
};

// One date box as the page holds it.
struct Box {
  std::string box;          // "txtomiya"
  std::string text;         // as shown
  std::string origin;       // "computed", "chosen" or "typed"
  std::string forBirthday;  // the birthday the text was written for, or ""
};

struct FieldMessage {
  std::string box;  // the input box at fault: "txthappy", "txtseku2", …
  std::string text;
};

struct Suggestion {
  std::string day;
  std::string rokuyo, holiday, goodPart;
  bool dayOff = false;
  std::string text;  // 「令和8年5月4日(月)・みどりの日・友引（朝と夕方がよい）」
};

struct DateView {
  std::string box;
  std::string text;
  std::string origin;
  std::string day;
  std::string ruleText;
  bool asTheRuleSays = false;
  bool forAnotherBirthday = false;
  bool chosen = false;  // chosen, not the rule's day, for this birthday
  std::string ageText;
  std::string rokuyoAndHoliday;
  std::vector<std::string> notes;
  std::string origins;
  std::vector<Suggestion> goodDays;  // the best, as many as the day chooser lists
};

struct RowView {
  std::string key;      // the stem: "omiya"
  std::string caption;  // 「お宮参り」, 「成人」: the button's caption without its spacing
  std::string name;
  std::string explanation;  // what the milestone is, on one line
  std::vector<DateView> dates;
};

struct PlanView {
  std::string heading;  // 「はなこちゃんの行事予定」
  std::string name;
  std::string birthdayText;
  std::string birthday;
  std::string birthdayFault;      // the message when the birthday names no day
  std::string birthdayFaultLine;  // the same as the printed plan says it under the birthday
  std::string deadline;           // the 出生届's
  bool anyDate = false;
  int rowsWritten = 0;
  std::vector<RowView> rows;
  std::vector<Box> boxes;              // the boxes after the presses
  std::vector<FieldMessage> messages;  // the first for each input box at fault
};

struct DayCell {
  std::string day;
  int number = 0;
  int weekday = 0;  // 0 Sunday … 6 Saturday
  bool inMonth = false;
  bool inRange = false;  // a day an era-dated text can name
  std::string rokuyo, holiday;
  bool dayOff = false;
  bool marked = false;  // a suggested day off or 大安
  std::string label;    // what a screen reader says of the cell
};

struct MonthView {
  int year = 0, month = 0;
  std::string title;  // 「2026年（令和8年）4月」
  bool hasPrevious = false, hasNext = false;
  std::vector<DayCell> cells;  // whole weeks, Sunday first
};

struct EventView {
  std::string uid, day, summary, description;
  std::string dayText;  // 「令和8年4月19日(日)」
  std::string dates;    // all day, as Google's calendar takes it: "20260415/20260416"
};

struct CalendarView {
  std::string text;  // the .ics file, empty when there is nothing to write
  std::string fileName;
  std::vector<EventView> events;
  std::string message;      // why nothing is written
  std::string leftOutLine;  // the rows left out, when some were
};

constexpr std::string_view kProduct = "-//Pelundra//Pelundra " PELUNDRA_VERSION "//JA";
// The day chooser's list of suggestions.
constexpr std::size_t kListedGoodDays = 5;

std::string IsoText(std::optional<CalendarDate> day) {
  return day ? FormatDate(*day, "yyyy-mm-dd") : std::string{};
}

// "2026-04-19" only; anything else is no day.
std::optional<CalendarDate> FromIso(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  int year = 0, month = 0, day = 0;
  const auto number = [](std::string_view digits, int& out) {
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), out);
    return error == std::errc{} && end == digits.end();
  };
  if (!number(text.substr(0, 4), year) || !number(text.substr(5, 2), month) ||
      !number(text.substr(8, 2), day) || month < 1 || day < 1) {
    return std::nullopt;
  }
  const CalendarDate date = MakeDate(year, month, day);
  if (!date.ok()) return std::nullopt;
  return date;
}

std::string_view OriginName(BoxOrigin origin) {
  switch (origin) {
    case BoxOrigin::computed:
      return "computed";
    case BoxOrigin::chosen:
      return "chosen";
    case BoxOrigin::typed:
      break;
  }
  return "typed";
}

BoxOrigin OriginOf(std::string_view name) {
  if (name == "computed") return BoxOrigin::computed;
  if (name == "chosen") return BoxOrigin::chosen;
  return BoxOrigin::typed;
}

MilestoneInputs MilestoneInputsOf(const Inputs& in) {
  return {in.birthday, in.sex, in.omiyaDays, in.eatDays};
}

// The row a date box belongs to.
std::optional<MilestoneKey> KeyOfBox(std::string_view box) {
  for (const Milestone& m : kMilestones) {
    for (std::string_view name : m.outputBoxes()) {
      if (name == box) return m.key;
    }
  }
  return std::nullopt;
}

std::string WithoutBlanks(std::string_view caption) {
  std::string text{caption};
  std::erase(text, ' ');
  return text;
}

// The explanation without the line break two of them end in.
std::string OneLineExplanation(MilestoneKey key) {
  std::string_view text = DefaultExplanation(key);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  return std::string{text};
}

PlanBoxes BoxesOf(const std::vector<Box>& boxes) {
  PlanBoxes out;
  for (const Box& b : boxes) {
    if (!KeyOfBox(b.box)) continue;
    out[b.box] = {b.text, OriginOf(b.origin), FromIso(b.forBirthday)};
  }
  return out;
}

std::vector<Box> BoxListOf(const PlanBoxes& boxes) {
  std::vector<Box> out;
  for (const auto& [name, b] : boxes) {
    out.push_back({name, b.text, std::string{OriginName(b.origin)}, IsoText(b.forBirthday)});
  }
  return out;
}

// Every row's button, in the window's order, as Ctrl+Return presses them: a
// row that can be written is written whole, one that cannot keeps its boxes
// and gives its message. A day the family chose stays theirs: the page never
// writes over it (the plan then says what the rule would give).
struct Pressed {
  PlanBoxes boxes;
  std::vector<FieldMessage> messages;
  int rowsWritten = 0;
};

Pressed PressAll(const MilestoneInputs& inputs, PlanBoxes boxes) {
  Pressed out;
  for (auto& [name, pressed] : AllPressed(inputs)) {
    BoxText& box = boxes[name];
    if (box.origin == BoxOrigin::chosen && !box.text.empty()) continue;
    box = std::move(pressed);
  }
  for (const Milestone& m : kMilestones) {
    const MilestoneResult result = EvaluateMilestone(m.key, inputs);
    if (std::holds_alternative<Writes>(result)) {
      ++out.rowsWritten;
      continue;
    }
    const std::string atFault = BoxAtFault(result);
    const bool told = std::any_of(out.messages.begin(), out.messages.end(),
                                  [&](const FieldMessage& f) { return f.box == atFault; });
    if (!told) out.messages.push_back({atFault, MessageOf(result)});
  }
  out.boxes = std::move(boxes);
  return out;
}

Suggestion SuggestionOf(const GoodDay& d) {
  return {IsoText(d.day),
          std::string{d.rokuyo},
          std::string{d.holiday.value_or("")},
          std::string{d.goodPart},
          d.dayOff,
          d.text};
}

DateView DateViewOf(const PlannedDate& date) {
  DateView v;
  v.box = std::string{date.box};
  v.text = date.text;
  v.origin = std::string{OriginName(date.origin)};
  v.day = IsoText(date.day);
  v.ruleText = date.ruleText;
  v.asTheRuleSays = date.asTheRuleSays;
  v.forAnotherBirthday = date.forAnotherBirthday;
  v.chosen = date.origin == BoxOrigin::chosen && !date.asTheRuleSays && !date.forAnotherBirthday;
  v.ageText = date.ageText;
  v.rokuyoAndHoliday = date.rokuyoAndHoliday;
  v.notes = date.notes;
  v.origins = date.origins;
  for (std::size_t i = 0; i < date.goodDays.size() && i < kListedGoodDays; ++i) {
    v.goodDays.push_back(SuggestionOf(date.goodDays[i]));
  }
  return v;
}

PlanView ViewOf(const Inputs& in, const Pressed& pressed) {
  const Plan plan = MakePlan({in.name, MilestoneInputsOf(in)}, pressed.boxes);
  PlanView v;
  v.heading = PlanHeading(in.name);
  v.name = plan.name;
  v.birthdayText = plan.birthdayText;
  v.birthday = IsoText(plan.birthday);
  if (plan.birthdayFault) {
    v.birthdayFault = MessageOf(BirthdayUnreadable{*plan.birthdayFault});
    v.birthdayFaultLine = BirthdayFaultLine(*plan.birthdayFault);
  }
  v.deadline = IsoText(plan.registrationDeadline);
  v.anyDate = plan.anyDate();
  v.rowsWritten = pressed.rowsWritten;
  for (const PlanRow& row : plan.rows) {
    const Milestone& m = MilestoneOf(row.key);
    RowView r{std::string{m.stem},
              WithoutBlanks(m.caption),
              std::string{m.name},
              OneLineExplanation(row.key),
              {}};
    for (const PlannedDate& date : row.dates) r.dates.push_back(DateViewOf(date));
    v.rows.push_back(std::move(r));
  }
  v.boxes = BoxListOf(pressed.boxes);
  v.messages = pressed.messages;
  return v;
}

PlanView Update(const Inputs& in, const std::vector<Box>& boxes) {
  return ViewOf(in, PressAll(MilestoneInputsOf(in), BoxesOf(boxes)));
}

// The box as the day chooser leaves it: the day in its row's own pattern,
// chosen for the birthday the inputs name. A day no era-dated text can name
// leaves the box as it is (the page offers none).
Box Choose(const Inputs& in, const std::string& box, const std::string& day) {
  const auto key = KeyOfBox(box);
  const auto date = FromIso(day);
  if (!key || !date) return {box, "", "typed", ""};
  const auto text = EraDatedText(*date, DayPatternOf(*key));
  if (!text) return {box, "", "typed", ""};
  return {box, *text, "chosen", IsoText(ParseDateText(in.birthday))};
}

std::vector<GoodDay> GoodDaysOfBox(const Inputs& in, MilestoneKey key, std::string_view box) {
  const MilestoneInputs inputs = MilestoneInputsOf(in);
  return GoodDaysOf(key, EvaluateMilestone(key, inputs), box, ParseDateText(in.birthday));
}

MonthView Month(const Inputs& in, const std::string& box, int year, int month) {
  using namespace std::chrono;
  MonthView v;
  const auto key = KeyOfBox(box);
  const CalendarDate first = MakeDate(year, month, 1);
  if (!key || month < 1 || month > 12 || !first.ok()) return v;
  v.year = year;
  v.month = month;
  v.title = std::to_string(year) + "年";
  if (const auto era = ReigningEraOf(first)) {
    v.title +=
        "（" + std::string{era->era} + (era->year == 1 ? "元" : std::to_string(era->year)) + "年）";
  }
  v.title += std::to_string(month) + "月";
  v.hasPrevious = kFirstEraDate < first;
  v.hasNext = YearOf(first) < kLastSupportedYear || month < 12;

  const std::vector<GoodDay> goodDays = GoodDaysOfBox(in, *key, box);
  std::vector<GoodDay> marked;
  std::copy_if(goodDays.begin(), goodDays.end(), std::back_inserter(marked), IsMarkedInMonth);

  const sys_days firstDay{first.ymd()};
  const sys_days start = firstDay - days{weekday{firstDay}.c_encoding()};
  const sys_days end =
      sys_days{year_month_day_last{first.ymd().year(), month_day_last{first.ymd().month()}}};
  for (sys_days d = start; d <= end || weekday{d}.c_encoding() != 0; d += days{1}) {
    const CalendarDate day{year_month_day{d}};
    DayCell c;
    c.day = IsoText(day);
    c.number = DayOf(day);
    c.weekday = static_cast<int>(weekday{d}.c_encoding());
    c.inMonth = MonthOf(day) == month;
    c.inRange = day.ok() && !(day < kFirstEraDate);
    if (c.inRange) {
      c.rokuyo = std::string{RokuyoOf(day).value_or("")};
      c.holiday = std::string{HolidayNameOf(day).value_or("")};
      c.dayOff = c.weekday == 0 || c.weekday == 6 || !c.holiday.empty();
      c.marked = IsGoodDay(marked, day);
      c.label = ReigningEraText(day);
      if (const std::string extra = RokuyoAndHoliday(day); !extra.empty()) c.label += "・" + extra;
      if (c.marked) c.label += "・おすすめの日";
    }
    v.cells.push_back(std::move(c));
  }
  return v;
}

// What the day chooser says under the calendar of the day it is on.
std::string DayNote(const Inputs& in, const std::string& box, const std::string& day) {
  const auto key = KeyOfBox(box);
  const auto date = FromIso(day);
  if (!key || !date) return {};
  std::string note = DateNote(*key, *date, ParseDateText(in.birthday));
  if (const std::string part = GoodPartNote(*date); !part.empty()) note += "\n" + part;
  return note;
}

CalendarView Calendar(const Inputs& in, const std::vector<Box>& boxes, const std::string& stamp) {
  CalendarView v;
  v.fileName = PlanFileName(in.name, ".ics");
  const Plan plan = MakePlan({in.name, MilestoneInputsOf(in)}, BoxesOf(boxes));
  if (plan.birthdayFault && plan.anyDate()) {
    v.message = MessageOf(BirthdayUnreadable{*plan.birthdayFault});
    return v;
  }
  std::vector<std::string> explanations;
  for (const Milestone& m : kMilestones) explanations.push_back(OneLineExplanation(m.key));
  const PlanCalendarFile calendar = PlanCalendar(plan, kProduct, stamp, explanations);
  if (!calendar.leftOut.empty()) {
    // On the page only a chosen day can belong to another birthday.
    v.leftOutLine =
        LeftOutLine(calendar.leftOut) + "日を選び直すか決まりの日に戻すと書き出せます。";
  }
  if (calendar.file.events.empty()) {
    v.message = std::string{kNothingToExport} + v.leftOutLine;
    return v;
  }
  v.text = CalendarText(calendar.file);
  for (const CalendarEvent& e : calendar.file.events) {
    const auto next = AddDays(e.day, 1);
    v.events.push_back(
        {e.uid, IsoText(e.day), e.summary, e.description, ReigningEraText(e.day),
         FormatDate(e.day, "yyyymmdd") + "/" +
             (next ? FormatDate(*next, "yyyymmdd") : FormatDate(e.day, "yyyymmdd"))});
  }
  return v;
}

std::string FileName(const std::string& name, const std::string& extension) {
  return PlanFileName(name, extension);
}

std::string Version() { return PELUNDRA_VERSION; }

}  // namespace

EMSCRIPTEN_BINDINGS(pelundra) {
  using emscripten::function;
  using emscripten::register_vector;
  using emscripten::value_object;

  value_object<Inputs>("Inputs")
      .field("name", &Inputs::name)
      .field("birthday", &Inputs::birthday)
      .field("sex", &Inputs::sex)
      .field("omiyaDays", &Inputs::omiyaDays)
      .field("eatDays", &Inputs::eatDays);
  value_object<Box>("Box")
      .field("box", &Box::box)
      .field("text", &Box::text)
      .field("origin", &Box::origin)
      .field("forBirthday", &Box::forBirthday);
  value_object<FieldMessage>("FieldMessage")
      .field("box", &FieldMessage::box)
      .field("text", &FieldMessage::text);
  value_object<Suggestion>("Suggestion")
      .field("day", &Suggestion::day)
      .field("rokuyo", &Suggestion::rokuyo)
      .field("holiday", &Suggestion::holiday)
      .field("goodPart", &Suggestion::goodPart)
      .field("dayOff", &Suggestion::dayOff)
      .field("text", &Suggestion::text);
  value_object<DateView>("DateView")
      .field("box", &DateView::box)
      .field("text", &DateView::text)
      .field("origin", &DateView::origin)
      .field("day", &DateView::day)
      .field("ruleText", &DateView::ruleText)
      .field("asTheRuleSays", &DateView::asTheRuleSays)
      .field("forAnotherBirthday", &DateView::forAnotherBirthday)
      .field("chosen", &DateView::chosen)
      .field("ageText", &DateView::ageText)
      .field("rokuyoAndHoliday", &DateView::rokuyoAndHoliday)
      .field("notes", &DateView::notes)
      .field("origins", &DateView::origins)
      .field("goodDays", &DateView::goodDays);
  value_object<RowView>("RowView")
      .field("key", &RowView::key)
      .field("caption", &RowView::caption)
      .field("name", &RowView::name)
      .field("explanation", &RowView::explanation)
      .field("dates", &RowView::dates);
  value_object<PlanView>("PlanView")
      .field("heading", &PlanView::heading)
      .field("name", &PlanView::name)
      .field("birthdayText", &PlanView::birthdayText)
      .field("birthday", &PlanView::birthday)
      .field("birthdayFault", &PlanView::birthdayFault)
      .field("birthdayFaultLine", &PlanView::birthdayFaultLine)
      .field("deadline", &PlanView::deadline)
      .field("anyDate", &PlanView::anyDate)
      .field("rowsWritten", &PlanView::rowsWritten)
      .field("rows", &PlanView::rows)
      .field("boxes", &PlanView::boxes)
      .field("messages", &PlanView::messages);
  value_object<DayCell>("DayCell")
      .field("day", &DayCell::day)
      .field("number", &DayCell::number)
      .field("weekday", &DayCell::weekday)
      .field("inMonth", &DayCell::inMonth)
      .field("inRange", &DayCell::inRange)
      .field("rokuyo", &DayCell::rokuyo)
      .field("holiday", &DayCell::holiday)
      .field("dayOff", &DayCell::dayOff)
      .field("marked", &DayCell::marked)
      .field("label", &DayCell::label);
  value_object<MonthView>("MonthView")
      .field("year", &MonthView::year)
      .field("month", &MonthView::month)
      .field("title", &MonthView::title)
      .field("hasPrevious", &MonthView::hasPrevious)
      .field("hasNext", &MonthView::hasNext)
      .field("cells", &MonthView::cells);
  value_object<EventView>("EventView")
      .field("uid", &EventView::uid)
      .field("day", &EventView::day)
      .field("summary", &EventView::summary)
      .field("description", &EventView::description)
      .field("dayText", &EventView::dayText)
      .field("dates", &EventView::dates);
  value_object<CalendarView>("CalendarView")
      .field("text", &CalendarView::text)
      .field("fileName", &CalendarView::fileName)
      .field("events", &CalendarView::events)
      .field("message", &CalendarView::message)
      .field("leftOutLine", &CalendarView::leftOutLine);

  register_vector<std::string>("StringList");
  register_vector<Box>("BoxList");
  register_vector<FieldMessage>("FieldMessageList");
  register_vector<Suggestion>("SuggestionList");
  register_vector<DateView>("DateViewList");
  register_vector<RowView>("RowViewList");
  register_vector<DayCell>("DayCellList");
  register_vector<EventView>("EventViewList");

  function("update", &Update);
  function("choose", &Choose);
  function("month", &Month);
  function("dayNote", &DayNote);
  function("calendar", &Calendar);
  function("fileName", &FileName);
  function("version", &Version);
}

}  // namespace pelundra::web
