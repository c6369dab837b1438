// The page's way into the core: plain values in, plain values out, built
// with emscripten's embind. The page keeps the session (plan/session.h) as a
// plain value and hands it over whole with each call; nothing here
// remembers anything between calls.
//
//   apply(session, [{kind: "edit", box: "txthappy", text: "2026/3/15"},
//                   {kind: "pressAll"}], "2026-12-13")
//                                  the family's actions: the session after
//                                  them, the last one's message, the plan
//                                  as the page says it on that day (today's
//                                  words, page.h, wording.h); an action
//                                  that names no box, or no kind, is
//                                  refused whole, with the reason in `error`
//   month(session, box, 2026, 4, "2026-03-20")
//                                  the month view's days: 六曜, holiday, day
//                                  off, suggested from today on
//   moveDay("2026-01-31", "nextMonth")
//                                  where a key moves the month view's day
//   dayNote(session, box, "2026-04-19")
//                                  what the day chooser says of a day
//   calendar(session, "20261213T020000Z", "k3f9a2")
//                                  the calendar file (its events named by the
//                                  plan's id), and what to tell when nothing
//                                  can be written
//   share(session, "2026-12-13", link)
//                                  a short text to send to the family
//   customaryCounts("2")           {omiyaDays: "31", eatDays: "100"}
//   pageInputs(inputs)             the inputs of a link or storage as the
//                                  page holds them (sex "1", "2" or "",
//                                  counts not given as the custom's)
//
// Days cross as ISO text ("2026-04-19"), the empty text for none. Every
// rule, text and message the page shows is the core's.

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
#include "plan/box_names.h"
#include "plan/good_days.h"
#include "plan/messages.h"
#include "plan/month.h"
#include "plan/page.h"
#include "plan/plan.h"
#include "plan/session.h"
#include "plan/wording.h"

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
  std::string box;  // the box it speaks of: an input at fault, a date box, or ""
  std::string text;
};

// Why a row's latest press wrote nothing, as data (session.h's Fault).
struct FaultValue {
  std::string row;  // the stem: "seku"
  std::string box;  // the input at fault: "txtseku2"
  std::string why;  // "sex", "birthday" (names no day) or "range" (a day outside the calendar)
  // birthday: how the text names no day, and the day and era as written.
  std::string dateFault;  // "unreadable", "noSuchDay", "eraNotThen", …
  int year = 0, month = 0, day = 0;
  std::string era;
  bool beforeEra = false;
  // range: before 1926 rather than after 9999, and the counts that work.
  bool beforeFirst = false;
  int fewestDays = 0, mostDays = 0;
};

struct SessionValue {
  Inputs inputs;
  std::vector<Box> boxes;
  std::vector<FaultValue> faults;
};

// One action: kind "edit" (an input box's text), "pressAll", "press" (the
// row's stem in box), "choose" (box, day), "back" (box) or "editBox" (box,
// text).
struct ActionValue {
  std::string kind, box, text, day;
};

struct Suggestion {
  std::string day;
  std::string rokuyo, holiday, goodPart;
  bool dayOff = false;
  std::string text;  // 「令和8年5月4日(月)・友引（朝と夕方がよい）・みどりの日」
};

struct DateView {
  std::string box;
  std::string headline;  // 「令和8年(2026年)12月5日(土)」; empty for the 出生届's own day
  std::string label;     // 「出生届を出す日」, or empty
  std::string chooserTitle;  // 「お宮参りの日を選ぶ」
  std::string chooseName;  // 「お宮参り 令和9年(2027年)1月31日(日)・大安 の日を選ぶ」
  std::string resetName;  // 「お宮参りを決まりの日に戻す」
  int daysLeft = 0;       // from today to the day, when both are known
  bool past = false;      // the day has gone by
  std::string whenText;   // 「あと12日」, 「明日」, 「今日」, or empty
  std::string text;
  std::string origin;
  std::string day;
  std::string ruleText;
  bool asTheRuleSays = false;
  bool forAnotherBirthday = false;
  bool chosen = false;  // chosen, not the rule's day, for this birthday
  bool canGoBackToRule = false;
  std::string ageText;
  std::string rokuyoAndHoliday;
  std::vector<std::string> notes;  // but the date itself and the deadline
  std::string origins;  // 「しきたりの日：…」, 「前の生年月日で選んだ日です」
  std::string countNote;  // 「お宮参りの生後日数が空なので生年月日の日です」
  std::vector<Suggestion> goodDays;      // the best, as many as the day chooser lists
  std::vector<std::string> rowGoodDays;  // the best, as many as a row lists
};

struct RowView {
  std::string key;      // the stem: "omiya"
  std::string caption;  // 「お宮参り」, 「成人」: the button's caption without its spacing
  std::string name;
  std::string explanation;  // what the milestone is, on one line
  std::vector<DateView> dates;
  bool goneBy = false;  // every day it shows has gone by (today given)
};

struct PlanView {
  std::string heading;         // 「はなこちゃんの行事予定」
  std::string printedHeading;  // the same with a long name cut, for paper
  std::string name;
  std::string birthdayText;
  std::string birthday;
  std::string birthdayFault;      // the message when the birthday names no day
  std::string birthdayFaultLine;  // the same as the printed plan says it under the birthday
  std::string birthdayDate;       // 「令和8年(2026年)11月28日(土)」
  std::string deadline;           // the 出生届's
  std::string deadlineText;       // 「令和8年(2026年)12月11日(金)」
  std::string deadlineReason;     // 「28日は土曜日のため」
  std::string deadlineCountdown;  // 「期限まであと5日」 until the deadline has gone by
  std::string today;              // the day the plan is said on, or ""
  std::string nextBox;            // the next event's date box from today on
  std::string nextWhat;           // 「お宮参り」, 「出生届の期限」
  std::string nextWhen;           // 「あと12日」
  bool anyDate = false;
  bool showsDates = false;  // a birthday that names no day shows none
  std::vector<RowView> rows;
  std::vector<FieldMessage> messages;  // what stands at each input box at fault
};

struct StepView {
  std::string error;  // why the actions were refused: one named no box; empty when applied
  SessionValue session;
  bool said = false;  // whether the last action says something
  FieldMessage message;
  PlanView plan;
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
  std::string mark;     // 「届出の期限」, 「役所は休み（土曜日）」, or empty
  bool closed = false;  // an office is closed (the 出生届's month)
  bool deadline = false;
  std::string label;  // what a screen reader says of the cell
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

constexpr std::pair<DateTextFault::Kind, std::string_view> kDateFaults[] = {
    {DateTextFault::Kind::unreadable, "unreadable"},
    {DateTextFault::Kind::noSuchDay, "noSuchDay"},
    {DateTextFault::Kind::eraNotThen, "eraNotThen"},
    {DateTextFault::Kind::weekdayDisagrees, "weekdayDisagrees"},
    {DateTextFault::Kind::eraYearDisagrees, "eraYearDisagrees"},
};
constexpr std::string_view kEras[] = {kTaisho, kShowa, kHeisei, kReiwa};

FaultValue ValueOf(MilestoneKey key, const Fault& fault) {
  FaultValue v;
  v.row = std::string{MilestoneOf(key).stem};
  v.box = std::string{NameOf(InputAtFault(fault))};
  if (std::holds_alternative<NoChange>(fault)) v.why = "sex";
  if (const auto* u = std::get_if<BirthdayUnreadable>(&fault)) {
    v.why = "birthday";
    for (const auto& [kind, name] : kDateFaults) {
      if (kind == u->why.kind) v.dateFault = std::string{name};
    }
    v.year = u->why.year;
    v.month = u->why.month;
    v.day = u->why.day;
    v.era = std::string{u->why.era};
    v.beforeEra = u->why.beforeEra;
  }
  if (const auto* o = std::get_if<DateOutOfRange>(&fault)) {
    v.why = "range";
    v.beforeFirst = o->beforeFirst;
    v.fewestDays = static_cast<int>(o->fewestDays);
    v.mostDays = static_cast<int>(o->mostDays);
  }
  return v;
}

std::optional<Fault> FaultOf(const FaultValue& v) {
  const auto input = InputNamed(v.box);
  if (!input) return std::nullopt;
  const std::string box{NameOf(*input)};
  if (v.why == "sex") return NoChange{box};
  if (v.why == "range") return DateOutOfRange{box, v.beforeFirst, v.fewestDays, v.mostDays};
  if (v.why != "birthday") return std::nullopt;
  DateTextFault why;
  for (const auto& [kind, name] : kDateFaults) {
    if (name == v.dateFault) why.kind = kind;
  }
  why.year = v.year;
  why.month = v.month;
  why.day = v.day;
  for (const std::string_view era : kEras) {
    if (era == v.era) why.era = era;
  }
  why.beforeEra = v.beforeEra;
  return BirthdayUnreadable{why, box};
}

// A session from the page; boxes and faults that name nothing the core
// knows are not the core's, and are left out.
Session SessionOf(const SessionValue& v) {
  Session session;
  session.inputs = {v.inputs.name,
                    {v.inputs.birthday, v.inputs.sex, v.inputs.omiyaDays, v.inputs.eatDays}};
  for (const Box& b : v.boxes) {
    if (!DateBoxNamed(b.box)) continue;
    session.boxes[b.box] = {b.text, OriginOf(b.origin), FromIso(b.forBirthday)};
  }
  for (const FaultValue& f : v.faults) {
    const auto key = MilestoneKeyFromStem(f.row);
    if (const auto fault = FaultOf(f); key && fault) {
      session.faults[static_cast<std::size_t>(*key)] = *fault;
    }
  }
  return session;
}

SessionValue ValueOf(const Session& session) {
  SessionValue v;
  const MilestoneInputs& in = session.inputs.inputs;
  v.inputs = {session.inputs.name, in.birthdayText, in.sexText, in.omiyaDaysText, in.eatDaysText};
  for (const auto& [name, b] : session.boxes) {
    v.boxes.push_back({name, b.text, std::string{OriginName(b.origin)}, IsoText(b.forBirthday)});
  }
  for (const Milestone& m : kMilestones) {
    if (const auto& fault = session.faults[static_cast<std::size_t>(m.key)]) {
      v.faults.push_back(ValueOf(m.key, *fault));
    }
  }
  return v;
}

// The core's action for the page's: the boxes by their names
// (box_names.h), the row by its stem. A day that names no day chooses
// nothing, as a day outside the calendar does; an action that names a box,
// row or kind the core does not know is refused, with why.
struct Converted {
  std::optional<Action> action;
  std::string error;
};
Converted ActionOf(const ActionValue& a) {
  const auto refused = [&](std::string_view what) -> Converted {
    return {std::nullopt, a.kind + ": no " + std::string{what} + " \"" + a.box + "\""};
  };
  if (a.kind == "edit") {
    const auto input = InputNamed(a.box);
    if (!input) return refused("input box");
    return {EditInput{*input, a.text}, {}};
  }
  if (a.kind == "pressAll") return {PressAll{}, {}};
  if (a.kind == "press") {
    if (const auto key = MilestoneKeyFromStem(a.box)) return {PressRow{*key}, {}};
    return refused("row");
  }
  if (a.kind == "choose" || a.kind == "back" || a.kind == "editBox") {
    const auto box = DateBoxNamed(a.box);
    if (!box) return refused("date box");
    if (a.kind == "back") return {BackToRule{*box}, {}};
    if (a.kind == "editBox") return {EditDateBox{*box, a.text}, {}};
    const auto day = FromIso(a.day);
    return {day ? std::optional<Action>{ChooseDay{*box, *day}} : std::nullopt, {}};
  }
  return {std::nullopt, "no action \"" + a.kind + "\""};
}

Suggestion SuggestionOf(const GoodDay& d) {
  return {IsoText(d.day),
          std::string{d.rokuyo},
          std::string{d.holiday.value_or("")},
          std::string{d.goodPart},
          d.dayOff,
          d.text};
}

DateView DateViewOf(const Plan& plan, const PlanRow& row, const PlannedDate& date,
                    std::size_t index, std::optional<CalendarDate> today) {
  DateView v;
  v.box = std::string{date.box};
  const PageDate page = PageDateOf(row, date);
  v.headline = page.headline;
  v.label = page.label;
  v.chooserTitle = PageChooserTitle(row.key, index, row.dates.size());
  const auto deadline = plan.birthday ? RegistrationDeadlineOf(*plan.birthday) : std::nullopt;
  v.chooseName = PageChooseName(row.key, index, row.dates.size(), page,
                                deadline ? std::string_view{deadline->text} : std::string_view{});
  v.resetName = PageResetName(row.key, index, row.dates.size());
  if (today && date.day) {
    v.daysLeft = static_cast<int>(DaysFrom(*today, *date.day));
    v.past = v.daysLeft < 0;
    v.whenText = DaysLeftText(v.daysLeft);
  }
  v.text = date.text;
  v.origin = std::string{OriginName(date.origin)};
  v.day = IsoText(date.day);
  v.ruleText = date.ruleText;
  v.asTheRuleSays = date.asTheRuleSays;
  v.forAnotherBirthday = date.forAnotherBirthday;
  v.chosen = date.chosen;
  v.canGoBackToRule = date.canGoBackToRule;
  v.ageText = date.ageText;
  v.rokuyoAndHoliday = page.rokuyoAndHoliday;
  v.notes = page.notes;
  v.origins = page.origins;
  v.countNote = date.countNote;
  const std::vector<GoodDay> goodDays = PageGoodDays(plan, row.key, date, today);
  for (std::size_t i = 0; i < goodDays.size() && i < kChooserGoodDays; ++i) {
    v.goodDays.push_back(SuggestionOf(goodDays[i]));
    if (i < kRowGoodDays) v.rowGoodDays.push_back(goodDays[i].text);
  }
  return v;
}

PlanView ViewOf(const Session& session, std::optional<CalendarDate> today) {
  const Plan plan = PlanOf(session);
  PlanView v;
  v.heading = PlanHeading(plan.name);
  v.printedHeading = PrintedHeading(plan.name);
  v.name = plan.name;
  v.birthdayText = plan.birthdayText;
  v.birthday = IsoText(plan.birthday);
  if (plan.birthdayFault) {
    v.birthdayFault = PageFaultWords(BirthdayUnreadable{*plan.birthdayFault});
    v.birthdayFaultLine = BirthdayFaultLine(*plan.birthdayFault);
  }
  v.deadline = IsoText(plan.registrationDeadline);
  if (plan.birthday) {
    v.birthdayDate = TodayDateText(*plan.birthday);
    if (const auto deadline = RegistrationDeadlineOf(*plan.birthday)) {
      v.deadlineText = deadline->text;
      v.deadlineReason = deadline->reason;
      if (today && DaysFrom(*today, deadline->day) >= 0) {
        v.deadlineCountdown = DeadlineCountdown(DaysFrom(*today, deadline->day));
      }
    }
  }
  if (today) {
    v.today = IsoText(today);
    for (const PageEvent& e : PageEvents(plan)) {
      if (DaysFrom(*today, e.day) < 0) continue;
      v.nextBox = e.box;
      v.nextWhat = e.what;
      v.nextWhen = DaysLeftText(DaysFrom(*today, e.day));
      break;
    }
  }
  v.anyDate = plan.anyDate();
  v.showsDates = plan.showsDates();
  for (const PlanRow& row : plan.rows) {
    const Milestone& m = MilestoneOf(row.key);
    RowView r{std::string{m.stem},
              PlainCaption(row.key),
              std::string{m.name},
              std::string{OneLineExplanation(row.key)},
              {}};
    for (std::size_t i = 0; i < row.dates.size(); ++i) {
      r.dates.push_back(DateViewOf(plan, row, row.dates[i], i, today));
    }
    r.goneBy = today && RowGoneBy(plan, row, *today);
    v.rows.push_back(std::move(r));
  }
  for (const Input input : {Input::birthday, Input::sex, Input::omiyaDays, Input::eatDays}) {
    if (const auto fault = PageFaultAt(session, input)) {
      v.messages.push_back({std::string{NameOf(input)}, *fault});
    }
  }
  return v;
}

StepView ApplyActions(const SessionValue& value, const std::vector<ActionValue>& actions,
                      const std::string& today) {
  std::vector<Action> all;
  for (const ActionValue& a : actions) {
    Converted converted = ActionOf(a);
    if (!converted.error.empty()) {
      StepView refused;
      refused.error = std::move(converted.error);
      refused.session = value;
      return refused;
    }
    if (converted.action) all.push_back(std::move(*converted.action));
  }
  const Step step = ApplyEach(SessionOf(value), all);
  StepView v;
  v.session = ValueOf(step.session);
  if (step.said) {
    v.said = true;
    v.message = {std::string{BoxNameOf(*step.said)}, PageMessage(step.session, *step.said)};
  }
  v.plan = ViewOf(step.session, FromIso(today));
  return v;
}

// The suggestions of a box for the session's inputs: none while the
// birthday names no day.
std::vector<GoodDay> GoodDaysOfBox(const Session& session, MilestoneKey key, std::string_view box,
                                   std::optional<CalendarDate> today) {
  const Plan plan = PlanOf(session);
  for (const PlannedDate& date : plan.rows[static_cast<std::size_t>(key)].dates) {
    if (date.box == box) return PageGoodDays(plan, key, date, today);
  }
  return {};
}

MonthView Month(const SessionValue& value, const std::string& box, int year, int month,
                const std::string& today) {
  MonthView v;
  const Session session = SessionOf(value);
  const auto key = MilestoneKeyOfBox(box);
  // No month to choose from while the birthday names no day.
  if (!key || !ParseDateText(session.inputs.inputs.birthdayText)) return v;
  const std::vector<GoodDay> goodDays = GoodDaysOfBox(session, *key, box, FromIso(today));
  for (const MonthDay& d : MonthDays(year, month, goodDays)) {
    DayCell c;
    c.day = IsoText(d.day);
    c.number = DayOf(d.day);
    c.weekday = d.weekday;
    c.inMonth = d.inMonth;
    c.inRange = d.inRange;
    c.rokuyo = std::string{d.rokuyo};
    c.holiday = std::string{d.holiday};
    c.dayOff = d.dayOff;
    c.marked = d.marked;
    c.label = d.label;
    if (d.inMonth && d.inRange) {
      const auto birthday = ParseDateText(session.inputs.inputs.birthdayText);
      c.mark = RegistrationDayMark(*key, d.day, birthday);
      c.deadline = c.mark == "届出の期限";
      c.closed = c.mark.starts_with("役所");
      if (!c.mark.empty()) c.label += "・" + c.mark;
    }
    v.cells.push_back(std::move(c));
  }
  if (v.cells.empty()) return v;
  v.year = year;
  v.month = month;
  v.title = MonthTitle(year, month);
  v.hasPrevious = HasMonthBefore(year, month);
  v.hasNext = HasMonthAfter(year, month);
  return v;
}

// Where a key moves the month view's day; the day itself for a move or
// day that is none.
std::string MoveDayTo(const std::string& day, const std::string& move) {
  const auto from = FromIso(day);
  if (!from) return day;
  constexpr std::pair<std::string_view, DayMove> kMoves[] = {
      {"previousDay", DayMove::previousDay},     {"nextDay", DayMove::nextDay},
      {"previousWeek", DayMove::previousWeek},   {"nextWeek", DayMove::nextWeek},
      {"weekStart", DayMove::weekStart},         {"weekEnd", DayMove::weekEnd},
      {"previousMonth", DayMove::previousMonth}, {"nextMonth", DayMove::nextMonth},
      {"previousYear", DayMove::previousYear},   {"nextYear", DayMove::nextYear},
  };
  for (const auto& [name, how] : kMoves) {
    if (name == move) return IsoText(MoveDay(*from, how));
  }
  return day;
}

// What the day chooser says under the calendar of the day it is on.
std::string DayNote(const SessionValue& value, const std::string& box, const std::string& day) {
  const auto key = MilestoneKeyOfBox(box);
  const auto date = FromIso(day);
  if (!key || !date) return {};
  return PageDayNote(*key, *date, ParseDateText(value.inputs.birthday));
}

CalendarView Calendar(const SessionValue& value, const std::string& stamp,
                      const std::string& planId) {
  std::vector<std::string> explanations;
  for (const Milestone& m : kMilestones) explanations.emplace_back(OneLineExplanation(m.key));
  const PlanExport out =
      ExportPlan(PlanOf(SessionOf(value)), Surface::page, stamp, explanations, planId);
  CalendarView v;
  v.fileName = out.fileName;
  v.text = out.text;
  v.message = out.message;
  v.leftOutLine = out.leftOutLine;
  for (const CalendarEvent& e : out.events) {
    const auto next = AddDays(e.day, 1);
    v.events.push_back(
        {e.uid, IsoText(e.day), e.summary, e.description, TodayDateText(e.day),
         FormatDate(e.day, "yyyymmdd") + "/" + FormatDate(next.value_or(e.day), "yyyymmdd")});
  }
  return v;
}

std::string Share(const SessionValue& value, const std::string& today, const std::string& link) {
  const auto day = FromIso(today);
  return day ? ShareText(PlanOf(SessionOf(value)), *day, link) : std::string{};
}

struct CountsValue {
  std::string omiyaDays, eatDays;
};

Inputs PageInputsOf(const Inputs& in) {
  const MilestoneInputs out = PageInputs({in.birthday, in.sex, in.omiyaDays, in.eatDays});
  return {in.name, out.birthdayText, out.sexText, out.omiyaDaysText, out.eatDaysText};
}

struct CustomValue {
  bool omiyaDays = true, eatDays = true;
};

Inputs FollowCustom(const Inputs& in, const CustomValue& custom) {
  const MilestoneInputs out = PageInputs({in.birthday, in.sex, in.omiyaDays, in.eatDays},
                                         {custom.omiyaDays, custom.eatDays});
  return {in.name, out.birthdayText, out.sexText, out.omiyaDaysText, out.eatDaysText};
}

CountsValue Customary(const std::string& sex) {
  const Counts counts = CustomaryCounts(sex);
  return {counts.omiyaDays, counts.eatDays};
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
  value_object<FaultValue>("Fault")
      .field("row", &FaultValue::row)
      .field("box", &FaultValue::box)
      .field("why", &FaultValue::why)
      .field("dateFault", &FaultValue::dateFault)
      .field("year", &FaultValue::year)
      .field("month", &FaultValue::month)
      .field("day", &FaultValue::day)
      .field("era", &FaultValue::era)
      .field("beforeEra", &FaultValue::beforeEra)
      .field("beforeFirst", &FaultValue::beforeFirst)
      .field("fewestDays", &FaultValue::fewestDays)
      .field("mostDays", &FaultValue::mostDays);
  value_object<SessionValue>("Session")
      .field("inputs", &SessionValue::inputs)
      .field("boxes", &SessionValue::boxes)
      .field("faults", &SessionValue::faults);
  value_object<ActionValue>("Action")
      .field("kind", &ActionValue::kind)
      .field("box", &ActionValue::box)
      .field("text", &ActionValue::text)
      .field("day", &ActionValue::day);
  value_object<Suggestion>("Suggestion")
      .field("day", &Suggestion::day)
      .field("rokuyo", &Suggestion::rokuyo)
      .field("holiday", &Suggestion::holiday)
      .field("goodPart", &Suggestion::goodPart)
      .field("dayOff", &Suggestion::dayOff)
      .field("text", &Suggestion::text);
  value_object<DateView>("DateView")
      .field("box", &DateView::box)
      .field("headline", &DateView::headline)
      .field("label", &DateView::label)
      .field("chooserTitle", &DateView::chooserTitle)
      .field("chooseName", &DateView::chooseName)
      .field("resetName", &DateView::resetName)
      .field("daysLeft", &DateView::daysLeft)
      .field("past", &DateView::past)
      .field("whenText", &DateView::whenText)
      .field("text", &DateView::text)
      .field("origin", &DateView::origin)
      .field("day", &DateView::day)
      .field("ruleText", &DateView::ruleText)
      .field("asTheRuleSays", &DateView::asTheRuleSays)
      .field("forAnotherBirthday", &DateView::forAnotherBirthday)
      .field("chosen", &DateView::chosen)
      .field("canGoBackToRule", &DateView::canGoBackToRule)
      .field("ageText", &DateView::ageText)
      .field("rokuyoAndHoliday", &DateView::rokuyoAndHoliday)
      .field("notes", &DateView::notes)
      .field("origins", &DateView::origins)
      .field("countNote", &DateView::countNote)
      .field("goodDays", &DateView::goodDays)
      .field("rowGoodDays", &DateView::rowGoodDays);
  value_object<RowView>("RowView")
      .field("key", &RowView::key)
      .field("caption", &RowView::caption)
      .field("name", &RowView::name)
      .field("explanation", &RowView::explanation)
      .field("dates", &RowView::dates)
      .field("goneBy", &RowView::goneBy);
  value_object<PlanView>("PlanView")
      .field("heading", &PlanView::heading)
      .field("printedHeading", &PlanView::printedHeading)
      .field("name", &PlanView::name)
      .field("birthdayText", &PlanView::birthdayText)
      .field("birthday", &PlanView::birthday)
      .field("birthdayFault", &PlanView::birthdayFault)
      .field("birthdayFaultLine", &PlanView::birthdayFaultLine)
      .field("birthdayDate", &PlanView::birthdayDate)
      .field("deadline", &PlanView::deadline)
      .field("deadlineText", &PlanView::deadlineText)
      .field("deadlineReason", &PlanView::deadlineReason)
      .field("deadlineCountdown", &PlanView::deadlineCountdown)
      .field("today", &PlanView::today)
      .field("nextBox", &PlanView::nextBox)
      .field("nextWhat", &PlanView::nextWhat)
      .field("nextWhen", &PlanView::nextWhen)
      .field("anyDate", &PlanView::anyDate)
      .field("showsDates", &PlanView::showsDates)
      .field("rows", &PlanView::rows)
      .field("messages", &PlanView::messages);
  value_object<StepView>("Step")
      .field("error", &StepView::error)
      .field("session", &StepView::session)
      .field("said", &StepView::said)
      .field("message", &StepView::message)
      .field("plan", &StepView::plan);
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
      .field("mark", &DayCell::mark)
      .field("closed", &DayCell::closed)
      .field("deadline", &DayCell::deadline)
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

  value_object<CustomValue>("Custom")
      .field("omiyaDays", &CustomValue::omiyaDays)
      .field("eatDays", &CustomValue::eatDays);
  value_object<CountsValue>("Counts")
      .field("omiyaDays", &CountsValue::omiyaDays)
      .field("eatDays", &CountsValue::eatDays);

  register_vector<std::string>("StringList");
  register_vector<Box>("BoxList");
  register_vector<FieldMessage>("FieldMessageList");
  register_vector<FaultValue>("FaultList");
  register_vector<ActionValue>("ActionList");
  register_vector<Suggestion>("SuggestionList");
  register_vector<DateView>("DateViewList");
  register_vector<RowView>("RowViewList");
  register_vector<DayCell>("DayCellList");
  register_vector<EventView>("EventViewList");

  function("apply", &ApplyActions);
  function("month", &Month);
  function("moveDay", &MoveDayTo);
  function("dayNote", &DayNote);
  function("calendar", &Calendar);
  function("share", &Share);
  function("customaryCounts", &Customary);
  function("followCustom", &FollowCustom);
  function("pageInputs", &PageInputsOf);
  function("fileName", &FileName);
  function("version", &Version);
}

}  // namespace pelundra::web
