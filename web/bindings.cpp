// The page's way into the core: plain values in, plain values out, built
// with emscripten's embind. The page keeps the session (plan/session.h) as a
// plain value and hands it over whole with each call; nothing here
// remembers anything between calls, and nothing here decides: each function
// converts its values and calls the core.
//
//   apply(session, [{kind: "edit", box: "txthappy", text: "2026/3/15"},
//                   {kind: "pressAll"}])
//                                  the family's actions: the session after
//                                  them and the last one's message in the
//                                  page's words (wording.h); an action
//                                  that names no box, or no kind, is
//                                  refused whole, with the reason in `error`
//   view(session, plans, current, month, "2026-12-13", stamp)
//                                  everything the page shows (page_view.h),
//                                  as one JSON text (page_view_json.h)
//   restore(inputs, custom, chosen, doneSteps)
//                                  a kept plan's session (page_inputs.h)
//   moveDay("2026-01-31", "nextMonth")
//                                  where a key moves the month view's day
//   share(session, "2026-12-13", link)
//                                  a short text to send to the family
//   customaryCounts("2")           {omiyaDays: "31", eatDays: "100"}
//   followCustom(inputs, custom), customAfterEdit(custom, box),
//   worthKeeping(plan), pageInputs(inputs)
//                                  the inputs as the page holds them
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
#include "milestones/first_steps.h"
#include "milestones/ical.h"
#include "milestones/milestones.h"
#include "milestones/notes.h"
#include "plan/box_names.h"
#include "plan/messages.h"
#include "plan/month.h"
#include "plan/page.h"
#include "plan/page_inputs.h"
#include "plan/page_notices.h"
#include "plan/page_view.h"
#include "plan/page_view_json.h"
#include "plan/plan.h"
#include "plan/session.h"
#include "plan/sharing.h"
#include "plan/steps_view.h"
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
  std::vector<std::string> doneSteps;  // the steps ticked as done, by id
};

// One action: kind "edit" (an input box's text), "pressAll", "press" (the
// row's stem in box), "choose" (box, day), "back" (box), "editBox" (box,
// text) or "markStep" (the step's id in step, and done).
struct ActionValue {
  std::string kind, box, text, day, step;
  bool done = false;
};

struct StepView {
  std::string error;  // why the actions were refused: one named no box; empty when applied
  SessionValue session;
  bool said = false;  // whether the last action says something
  FieldMessage message;
};

// A day a plan keeps: its box, the day, the birthday it was chosen under.
struct ChosenValue {
  std::string box, day, forBirthday;
};

// A plan the device keeps, as the view takes it.
struct DevicePlanValue {
  std::string id, name, birthday;
  int chosenDays = 0;
};

// The month view, while it is open ("" box: none).
struct OpenMonthValue {
  std::string box;
  int year = 0, month = 0;
  std::string selected;
};

struct CountsValue {
  std::string omiyaDays, eatDays;
};

struct CustomValue {
  bool omiyaDays = true, eatDays = true;
};

// A plan as the page keeps it, as far as worthKeeping reads it.
struct KeptPlanValue {
  Inputs inputs;
  std::vector<ChosenValue> chosen;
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
    {DateTextFault::Kind::twoDates, "twoDates"},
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
  // Ticked again as the core ticks: an id that names no step is none.
  for (const std::string& id : v.doneSteps) {
    session = Apply(std::move(session), MarkStep{id}).session;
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
  v.doneSteps = session.doneSteps;
  return v;
}

// The core's action for the page's: the boxes by their names
// (box_names.h), the row by its stem, a step by its id (first_steps.h). A day that names no day
// chooses nothing, as a day outside the calendar does; an action that names a box, row or kind the
// core does not know is refused, with why.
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
  if (a.kind == "markStep") {
    if (!IsFirstStepId(a.step)) return {std::nullopt, "markStep: no step \"" + a.step + "\""};
    return {MarkStep{a.step, a.done}, {}};
  }
  return {std::nullopt, "no action \"" + a.kind + "\""};
}

PlanInputs PlanInputsOf(const Inputs& in) {
  return {in.name, {in.birthday, in.sex, in.omiyaDays, in.eatDays}};
}

std::string View(const SessionValue& session, const std::vector<DevicePlanValue>& plans,
                 const std::string& current, const OpenMonthValue& month, const std::string& today,
                 const std::string& stamp) {
  PageViewInputs in;
  in.session = SessionOf(session);
  for (const DevicePlanValue& p : plans) {
    in.plans.push_back(
        {p.id, p.name, p.birthday, static_cast<std::size_t>(std::max(0, p.chosenDays))});
  }
  in.current = current;
  if (!month.box.empty()) {
    in.month = OpenMonth{month.box, month.year, month.month, FromIso(month.selected)};
  }
  in.today = FromIso(today);
  in.stamp = stamp;
  return PageViewJson(ViewOfPage(in));
}

std::vector<KeptChoice> KeptOf(const std::vector<ChosenValue>& chosen) {
  std::vector<KeptChoice> out;
  for (const ChosenValue& c : chosen) {
    if (const auto day = FromIso(c.day)) out.push_back({c.box, *day, FromIso(c.forBirthday)});
  }
  return out;
}

SessionValue Restore(const Inputs& inputs, const CustomValue& custom,
                     const std::vector<ChosenValue>& chosen,
                     const std::vector<std::string>& doneSteps) {
  PlanInputs in = PlanInputsOf(inputs);
  in.inputs = PageInputs(in.inputs, {custom.omiyaDays, custom.eatDays});
  return ValueOf(RestoredSession(in, KeptOf(chosen), doneSteps));
}

CustomValue CustomAfter(const CustomValue& custom, const std::string& box) {
  // Only an input box changes what follows the custom.
  const auto input = InputNamed(box);
  if (!input) return custom;
  const CustomCounts out = CustomAfterEdit({custom.omiyaDays, custom.eatDays}, *input);
  return {out.omiyaDays, out.eatDays};
}

bool Worth(const KeptPlanValue& plan) {
  return WorthKeeping(PlanInputsOf(plan.inputs), plan.chosen.size());
}

StepView ApplyActions(const SessionValue& value, const std::vector<ActionValue>& actions) {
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

std::string Share(const SessionValue& value, const std::string& today, const std::string& link) {
  const auto day = FromIso(today);
  return day ? ShareText(PlanOf(SessionOf(value)), *day, link) : std::string{};
}

Inputs PageInputsOf(const Inputs& in) {
  const MilestoneInputs out = PageInputs({in.birthday, in.sex, in.omiyaDays, in.eatDays});
  return {in.name, out.birthdayText, out.sexText, out.omiyaDaysText, out.eatDaysText};
}

Inputs FollowCustom(const Inputs& in, const CustomValue& custom) {
  const MilestoneInputs out = PageInputs({in.birthday, in.sex, in.omiyaDays, in.eatDays},
                                         {custom.omiyaDays, custom.eatDays});
  return {in.name, out.birthdayText, out.sexText, out.omiyaDaysText, out.eatDaysText};
}

CountsValue Customary(const std::string& sex) {
  const Counts counts = CustomaryCounts(sex);
  return {counts.omiyaDays, counts.eatDays};
}

// A notice by its name ("planDeleted"); "" for a name that is none.
std::string Notice(const std::string& kind, const std::string& subject) {
  constexpr std::pair<std::string_view, PageNotice> kNotices[] = {
      {"planMade", PageNotice::planMade},
      {"planDeleted", PageNotice::planDeleted},
      {"planBack", PageNotice::planBack},
      {"calendarSaved", PageNotice::calendarSaved},
      {"calendarNotShared", PageNotice::calendarNotShared},
      {"sendThis", PageNotice::sendThis},
      {"linkCopied", PageNotice::linkCopied},
      {"textCopied", PageNotice::textCopied},
  };
  for (const auto& [name, notice] : kNotices) {
    if (name == kind) return PageNoticeText(notice, subject);
  }
  return {};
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
      .field("faults", &SessionValue::faults)
      .field("doneSteps", &SessionValue::doneSteps);
  value_object<ActionValue>("Action")
      .field("kind", &ActionValue::kind)
      .field("box", &ActionValue::box)
      .field("text", &ActionValue::text)
      .field("day", &ActionValue::day)
      .field("step", &ActionValue::step)
      .field("done", &ActionValue::done);
  value_object<StepView>("Step")
      .field("error", &StepView::error)
      .field("session", &StepView::session)
      .field("said", &StepView::said)
      .field("message", &StepView::message);
  value_object<ChosenValue>("Chosen")
      .field("box", &ChosenValue::box)
      .field("day", &ChosenValue::day)
      .field("forBirthday", &ChosenValue::forBirthday);
  value_object<DevicePlanValue>("DevicePlan")
      .field("id", &DevicePlanValue::id)
      .field("name", &DevicePlanValue::name)
      .field("birthday", &DevicePlanValue::birthday)
      .field("chosenDays", &DevicePlanValue::chosenDays);
  value_object<OpenMonthValue>("OpenMonth")
      .field("box", &OpenMonthValue::box)
      .field("year", &OpenMonthValue::year)
      .field("month", &OpenMonthValue::month)
      .field("selected", &OpenMonthValue::selected);
  value_object<KeptPlanValue>("KeptPlan")
      .field("inputs", &KeptPlanValue::inputs)
      .field("chosen", &KeptPlanValue::chosen);

  value_object<CustomValue>("Custom")
      .field("omiyaDays", &CustomValue::omiyaDays)
      .field("eatDays", &CustomValue::eatDays);
  value_object<CountsValue>("Counts")
      .field("omiyaDays", &CountsValue::omiyaDays)
      .field("eatDays", &CountsValue::eatDays);

  register_vector<Box>("BoxList");
  register_vector<FaultValue>("FaultList");
  register_vector<ActionValue>("ActionList");
  register_vector<ChosenValue>("ChosenList");
  register_vector<DevicePlanValue>("DevicePlanList");
  register_vector<std::string>("StringList");

  function("apply", &ApplyActions);
  function("view", &View);
  function("restore", &Restore);
  function("customAfterEdit", &CustomAfter);
  function("worthKeeping", &Worth);
  function("moveDay", &MoveDayTo);
  function("share", &Share);
  function("customaryCounts", &Customary);
  function("followCustom", &FollowCustom);
  function("pageInputs", &PageInputsOf);
  function("notice", &Notice);
  function("fileName", &FileName);
  function("version", &Version);
}

}  // namespace pelundra::web
