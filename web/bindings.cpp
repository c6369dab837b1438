// The page's way into the core: one JSON text in, one JSON text out. The
// page writes its call where `pelundra_input` says, as an array of the
// function's name and its arguments; `pelundra_call` answers {"ok": value}
// or {"error": why}, `pelundra_output_size` its length. The page keeps the
// session (plan/session.h) as a plain value and hands it over whole with
// each call; nothing here remembers anything between calls but the two
// texts, and nothing here decides: each function converts its values and
// calls the core.
//
//   ["apply", session, [{"kind": "edit", "box": "txthappy", "text": "2026/3/15"},
//                       {"kind": "pressAll"}]]
//                                  the family's actions: the session after
//                                  them and the last one's message in the
//                                  page's words (wording.h); an action
//                                  that names no box, or no kind, is
//                                  refused whole, with the reason
//   ["view", session, plans, current, month, "2026-12-13", stamp]
//                                  everything the page shows (page_view.h,
//                                  written by page_view_json.h)
//   ["restore", inputs, custom, chosen, doneSteps]
//                                  a kept plan's session (page_inputs.h)
//   ["moveDay", "2026-01-31", "nextMonth"]
//                                  where a key moves the month view's day
//   ["share", session, "2026-12-13", link]
//                                  a short text to send to the family
//   ["customaryCounts", "2"]       {"omiyaDays": "32", "eatDays": "100"}
//   ["countFromOne", "30"]         "31": a count kept before the page counted from 1日目
//   ["countsFollowedNote", before, after]
//                                  what is said of counts that followed the sex
//   ["followCustom", inputs, custom], ["customAfterEdit", custom, box],
//   ["worthKeeping", plan], ["pageInputs", inputs]
//                                  the inputs as the page holds them
//   ["notice", kind, subject], ["fileName", name, extension], ["version"]
//
// Days cross as ISO text ("2026-04-19"), the empty text for none; a member
// missing, or of another kind, is its empty value. Every rule, text and
// message the page shows is the core's.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calendar/calendar.h"
#include "calendar/era.h"
#include "milestones/first_steps.h"
#include "milestones/milestones.h"
#include "plan/box_names.h"
#include "plan/json.h"
#include "plan/messages.h"
#include "plan/month.h"
#include "plan/page_inputs.h"
#include "plan/page_notices.h"
#include "plan/page_view.h"
#include "plan/page_view_json.h"
#include "plan/plan.h"
#include "plan/session.h"
#include "plan/sharing.h"
#include "plan/wording.h"

namespace pelundra::web {

namespace {

using Args = std::vector<JsonValue>;

std::string_view TextOf(const Args& args, std::size_t i) {
  return i < args.size() && args[i].kind == JsonValue::Kind::text ? std::string_view{args[i].text}
                                                                  : std::string_view{};
}

const JsonValue& ValueOf(const Args& args, std::size_t i) {
  static const JsonValue kNull;
  return i < args.size() ? args[i] : kNull;
}

// "2026-04-19" only; anything else is no day.
std::optional<CalendarDate> FromIso(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  int year = 0, month = 0, day = 0;
  const auto number = [](std::string_view digits, int& out) {
    out = 0;
    for (const char c : digits) {
      if (c < '0' || c > '9') return false;
      out = out * 10 + (c - '0');
    }
    return true;
  };
  if (!number(text.substr(0, 4), year) || !number(text.substr(5, 2), month) ||
      !number(text.substr(8, 2), day) || month < 1 || day < 1) {
    return std::nullopt;
  }
  const CalendarDate date = MakeDate(year, month, day);
  if (!date.ok()) return std::nullopt;
  return date;
}

int IntOf(long long n) {
  return static_cast<int>(std::clamp<long long>(n, -1'000'000'000, 1'000'000'000));
}

// The five input boxes as the page holds them: {name, birthday, sex, omiyaDays, eatDays};
// the page counts days from 1日目.
PlanInputs InputsOf(const JsonValue& v) {
  return {
      std::string{v.TextAt("name")},
      {std::string{v.TextAt("birthday")}, std::string{v.TextAt("sex")},
       std::string{v.TextAt("omiyaDays")}, std::string{v.TextAt("eatDays")}, DayCount::fromOne}};
}

void Write(JsonWriter& w, std::string_view key, const PlanInputs& in) {
  w.Open(key, '{');
  w.Text("name", in.name);
  w.Text("birthday", in.inputs.birthdayText);
  w.Text("sex", in.inputs.sexText);
  w.Text("omiyaDays", in.inputs.omiyaDaysText);
  w.Text("eatDays", in.inputs.eatDaysText);
  w.Close('}');
}

CustomCounts CustomOf(const JsonValue& v) { return {v.FlagAt("omiyaDays"), v.FlagAt("eatDays")}; }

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

// Why a row's latest press wrote nothing (session.h's Fault): the row's stem,
// the input at fault, why ("sex", "birthday": names no day, "range": a day
// outside the calendar) and its details.
void Write(JsonWriter& w, MilestoneKey key, const Fault& fault) {
  w.Open({}, '{');
  w.Text("row", MilestoneOf(key).stem);
  w.Text("box", NameOf(InputAtFault(fault)));
  std::string_view why, dateFault, era;
  DateTextFault date;
  DateOutOfRange range;
  if (std::holds_alternative<NoChange>(fault)) why = "sex";
  if (const auto* u = std::get_if<BirthdayUnreadable>(&fault)) {
    why = "birthday";
    date = u->why;
    for (const auto& [kind, name] : kDateFaults) {
      if (kind == date.kind) dateFault = name;
    }
    era = date.era;
  }
  if (const auto* o = std::get_if<DateOutOfRange>(&fault)) {
    why = "range";
    range = *o;
  }
  w.Text("why", why);
  w.Text("dateFault", dateFault);
  w.Number("year", date.year);
  w.Number("month", date.month);
  w.Number("day", date.day);
  w.Text("era", era);
  w.Flag("beforeEra", date.beforeEra);
  w.Number("otherYear", date.otherYear);
  w.Number("otherMonth", date.otherMonth);
  w.Number("otherDay", date.otherDay);
  w.Flag("beforeFirst", range.beforeFirst);
  w.Number("fewestDays", static_cast<long long>(range.fewestDays));
  w.Number("mostDays", static_cast<long long>(range.mostDays));
  w.Close('}');
}

std::optional<Fault> FaultOf(const JsonValue& v) {
  const auto input = InputNamed(v.TextAt("box"));
  if (!input) return std::nullopt;
  const std::string box{NameOf(*input)};
  const std::string_view why = v.TextAt("why");
  if (why == "sex") return NoChange{box};
  if (why == "range") {
    return DateOutOfRange{box, v.FlagAt("beforeFirst"), IntOf(v.NumberAt("fewestDays")),
                          IntOf(v.NumberAt("mostDays"))};
  }
  if (why != "birthday") return std::nullopt;
  DateTextFault date;
  for (const auto& [kind, name] : kDateFaults) {
    if (name == v.TextAt("dateFault")) date.kind = kind;
  }
  date.year = IntOf(v.NumberAt("year"));
  date.month = IntOf(v.NumberAt("month"));
  date.day = IntOf(v.NumberAt("day"));
  for (const std::string_view era : kEras) {
    if (era == v.TextAt("era")) date.era = era;
  }
  date.beforeEra = v.FlagAt("beforeEra");
  date.otherYear = IntOf(v.NumberAt("otherYear"));
  date.otherMonth = IntOf(v.NumberAt("otherMonth"));
  date.otherDay = IntOf(v.NumberAt("otherDay"));
  return BirthdayUnreadable{date, box};
}

// A session from the page: {inputs, boxes: [{box, text, origin,
// forBirthday}], faults: [...], doneSteps: [id...]}. Boxes and faults that
// name nothing the core knows are not the core's, and are left out.
Session SessionOf(const JsonValue& v) {
  Session session = PageSession();
  if (const JsonValue* inputs = v.Member("inputs")) session.inputs = InputsOf(*inputs);
  for (const JsonValue& b : v.ItemsAt("boxes")) {
    const std::string_view name = b.TextAt("box");
    if (!DateBoxNamed(name)) continue;
    session.boxes[std::string{name}] = {std::string{b.TextAt("text")}, OriginOf(b.TextAt("origin")),
                                        FromIso(b.TextAt("forBirthday"))};
  }
  for (const JsonValue& f : v.ItemsAt("faults")) {
    const auto key = MilestoneKeyFromStem(f.TextAt("row"));
    if (const auto fault = FaultOf(f); key && fault) {
      session.faults[static_cast<std::size_t>(*key)] = *fault;
    }
  }
  // Ticked again as the core ticks: an id that names no step is none.
  for (const JsonValue& id : v.ItemsAt("doneSteps")) {
    if (id.kind != JsonValue::Kind::text) continue;
    session = Apply(std::move(session), MarkStep{id.text}).session;
  }
  return session;
}

void Write(JsonWriter& w, std::string_view key, const Session& session) {
  w.Open(key, '{');
  Write(w, "inputs", session.inputs);
  w.Open("boxes", '[');
  for (const auto& [name, b] : session.boxes) {
    w.Open({}, '{');
    w.Text("box", name);
    w.Text("text", b.text);
    w.Text("origin", OriginName(b.origin));
    w.Day("forBirthday", b.forBirthday);
    w.Close('}');
  }
  w.Close(']');
  w.Open("faults", '[');
  for (const Milestone& m : kMilestones) {
    if (const auto& fault = session.faults[static_cast<std::size_t>(m.key)])
      Write(w, m.key, *fault);
  }
  w.Close(']');
  w.Texts("doneSteps", session.doneSteps);
  w.Close('}');
}

// The core's action for the page's: {kind, box, text, day, step, done}. The
// boxes by their names (box_names.h), the row by its stem in `box`, a step by
// its id (first_steps.h). A day that names no day chooses nothing, as a day
// outside the calendar does; an action that names a box, row or kind the core
// does not know is refused, with why.
struct Converted {
  std::optional<Action> action;
  std::string error;
};
Converted ActionOf(const JsonValue& a) {
  const std::string kind{a.TextAt("kind")};
  const std::string_view box = a.TextAt("box");
  const auto refused = [&](std::string_view what) -> Converted {
    return {std::nullopt, kind + ": no " + std::string{what} + " \"" + std::string{box} + "\""};
  };
  if (kind == "edit") {
    const auto input = InputNamed(box);
    if (!input) return refused("input box");
    return {EditInput{*input, std::string{a.TextAt("text")}}, {}};
  }
  if (kind == "pressAll") return {PressAll{}, {}};
  if (kind == "press") {
    if (const auto key = MilestoneKeyFromStem(box)) return {PressRow{*key}, {}};
    return refused("row");
  }
  if (kind == "choose" || kind == "back" || kind == "editBox") {
    const auto id = DateBoxNamed(box);
    if (!id) return refused("date box");
    if (kind == "back") return {BackToRule{*id}, {}};
    if (kind == "editBox") return {EditDateBox{*id, std::string{a.TextAt("text")}}, {}};
    const auto day = FromIso(a.TextAt("day"));
    return {day ? std::optional<Action>{ChooseDay{*id, *day}} : std::nullopt, {}};
  }
  if (kind == "markStep") {
    const std::string step{a.TextAt("step")};
    if (!IsFirstStepId(step)) return {std::nullopt, "markStep: no step \"" + step + "\""};
    return {MarkStep{step, a.FlagAt("done")}, {}};
  }
  return {std::nullopt, "no action \"" + kind + "\""};
}

// A reply's value is written by each function; a refusal is its reason.
using Reply = std::optional<std::string>;  // the error, if any

Reply ApplyActions(const Args& args, JsonWriter& w) {
  std::vector<Action> all;
  for (const JsonValue& a : ValueOf(args, 2).items) {
    Converted converted = ActionOf(a);
    if (!converted.error.empty()) return converted.error;
    if (converted.action) all.push_back(std::move(*converted.action));
  }
  const Step step = ApplyEach(SessionOf(ValueOf(args, 1)), all);
  w.Open("ok", '{');
  Write(w, "session", step.session);
  w.Flag("said", step.said.has_value());
  w.Open("message", '{');
  w.Text("box", step.said ? BoxNameOf(*step.said) : std::string_view{});
  w.Text("text", step.said ? PageMessage(step.session, *step.said) : std::string{});
  w.Close('}');
  w.Close('}');
  return {};
}

// The device's plans: [{id, name, birthday, chosenDays}]; the month view
// while open: {box, year, month, selected} ("" box: none).
Reply View(const Args& args, JsonWriter& w) {
  PageViewInputs in;
  in.session = SessionOf(ValueOf(args, 1));
  for (const JsonValue& p : ValueOf(args, 2).items) {
    in.plans.push_back({std::string{p.TextAt("id")}, std::string{p.TextAt("name")},
                        std::string{p.TextAt("birthday")},
                        static_cast<std::size_t>(std::max(0, IntOf(p.NumberAt("chosenDays"))))});
  }
  in.current = std::string{TextOf(args, 3)};
  const JsonValue& month = ValueOf(args, 4);
  if (const std::string_view box = month.TextAt("box"); !box.empty()) {
    in.month = OpenMonth{std::string{box}, IntOf(month.NumberAt("year")),
                         IntOf(month.NumberAt("month")), FromIso(month.TextAt("selected"))};
  }
  in.today = FromIso(TextOf(args, 5));
  in.stamp = std::string{TextOf(args, 6)};
  w.Raw("ok", PageViewJson(ViewOfPage(in)));
  return {};
}

// A kept plan's days: [{box, day, forBirthday}].
std::vector<KeptChoice> KeptOf(const JsonValue& chosen) {
  std::vector<KeptChoice> out;
  for (const JsonValue& c : chosen.items) {
    if (const auto day = FromIso(c.TextAt("day"))) {
      out.push_back({std::string{c.TextAt("box")}, *day, FromIso(c.TextAt("forBirthday"))});
    }
  }
  return out;
}

Reply Restore(const Args& args, JsonWriter& w) {
  PlanInputs in = InputsOf(ValueOf(args, 1));
  in.inputs = PageInputs(in.inputs, CustomOf(ValueOf(args, 2)));
  std::vector<std::string> done;
  for (const JsonValue& id : ValueOf(args, 4).items) {
    if (id.kind == JsonValue::Kind::text) done.push_back(id.text);
  }
  Write(w, "ok", RestoredSession(in, KeptOf(ValueOf(args, 3)), done));
  return {};
}

Reply CustomAfter(const Args& args, JsonWriter& w) {
  CustomCounts custom = CustomOf(ValueOf(args, 1));
  // Only an input box changes what follows the custom.
  if (const auto input = InputNamed(TextOf(args, 2))) custom = CustomAfterEdit(custom, *input);
  w.Open("ok", '{');
  w.Flag("omiyaDays", custom.omiyaDays);
  w.Flag("eatDays", custom.eatDays);
  w.Close('}');
  return {};
}

// A plan as the page keeps it: {inputs, chosen: [...]}.
Reply Worth(const Args& args, JsonWriter& w) {
  const JsonValue& plan = ValueOf(args, 1);
  const JsonValue* inputs = plan.Member("inputs");
  w.Flag("ok",
         WorthKeeping(inputs ? InputsOf(*inputs) : PlanInputs{}, plan.ItemsAt("chosen").size()));
  return {};
}

// Where a key moves the month view's day; the day itself for a move or
// day that is none.
Reply MoveDayTo(const Args& args, JsonWriter& w) {
  const std::string_view day = TextOf(args, 1);
  const std::string_view move = TextOf(args, 2);
  constexpr std::pair<std::string_view, DayMove> kMoves[] = {
      {"previousDay", DayMove::previousDay},     {"nextDay", DayMove::nextDay},
      {"previousWeek", DayMove::previousWeek},   {"nextWeek", DayMove::nextWeek},
      {"weekStart", DayMove::weekStart},         {"weekEnd", DayMove::weekEnd},
      {"previousMonth", DayMove::previousMonth}, {"nextMonth", DayMove::nextMonth},
      {"previousYear", DayMove::previousYear},   {"nextYear", DayMove::nextYear},
  };
  const auto from = FromIso(day);
  for (const auto& [name, how] : kMoves) {
    if (from && name == move) {
      w.Day("ok", MoveDay(*from, how));
      return {};
    }
  }
  w.Text("ok", day);
  return {};
}

Reply Share(const Args& args, JsonWriter& w) {
  const auto day = FromIso(TextOf(args, 2));
  w.Text("ok",
         day ? ShareText(PlanOf(SessionOf(ValueOf(args, 1))), *day, std::string{TextOf(args, 3)})
             : std::string{});
  return {};
}

Reply PageInputsOf(const Args& args, JsonWriter& w) {
  PlanInputs in = InputsOf(ValueOf(args, 1));
  in.inputs = PageInputs(in.inputs);
  Write(w, "ok", in);
  return {};
}

Reply FollowCustom(const Args& args, JsonWriter& w) {
  PlanInputs in = InputsOf(ValueOf(args, 1));
  in.inputs = PageInputs(in.inputs, CustomOf(ValueOf(args, 2)));
  Write(w, "ok", in);
  return {};
}

Reply CountsFollowed(const Args& args, JsonWriter& w) {
  w.Text("ok",
         CountsFollowedNote(InputsOf(ValueOf(args, 1)).inputs, InputsOf(ValueOf(args, 2)).inputs));
  return {};
}

Reply Customary(const Args& args, JsonWriter& w) {
  const Counts counts = CustomaryCounts(std::string{TextOf(args, 1)});
  w.Open("ok", '{');
  w.Text("omiyaDays", counts.omiyaDays);
  w.Text("eatDays", counts.eatDays);
  w.Close('}');
  return {};
}

Reply CountFromOneOf(const Args& args, JsonWriter& w) {
  w.Text("ok", CountFromOne(TextOf(args, 1)));
  return {};
}

// A notice by its name ("planDeleted"); "" for a name that is none.
Reply Notice(const Args& args, JsonWriter& w) {
  constexpr std::pair<std::string_view, PageNotice> kNotices[] = {
      {"planMade", PageNotice::planMade},
      {"planDeleted", PageNotice::planDeleted},
      {"planBack", PageNotice::planBack},
      {"planSwitched", PageNotice::planSwitched},
      {"planLinked", PageNotice::planLinked},
      {"planRelinked", PageNotice::planRelinked},
      {"daysKept", PageNotice::daysKept},
      {"calendarSaved", PageNotice::calendarSaved},
      {"calendarNotShared", PageNotice::calendarNotShared},
      {"sendThis", PageNotice::sendThis},
      {"linkCopied", PageNotice::linkCopied},
      {"textCopied", PageNotice::textCopied},
  };
  std::string text;
  for (const auto& [name, notice] : kNotices) {
    if (name == TextOf(args, 1)) text = PageNoticeText(notice, std::string{TextOf(args, 2)});
  }
  w.Text("ok", text);
  return {};
}

Reply FileName(const Args& args, JsonWriter& w) {
  w.Text("ok", PlanFileName(std::string{TextOf(args, 1)}, std::string{TextOf(args, 2)}));
  return {};
}

Reply Version(const Args&, JsonWriter& w) {
  w.Text("ok", PELUNDRA_VERSION);
  return {};
}

constexpr std::pair<std::string_view, Reply (*)(const Args&, JsonWriter&)> kFunctions[] = {
    {"apply", ApplyActions},
    {"view", View},
    {"restore", Restore},
    {"customAfterEdit", CustomAfter},
    {"worthKeeping", Worth},
    {"moveDay", MoveDayTo},
    {"share", Share},
    {"customaryCounts", Customary},
    {"countFromOne", CountFromOneOf},
    {"countsFollowedNote", CountsFollowed},
    {"followCustom", FollowCustom},
    {"pageInputs", PageInputsOf},
    {"notice", Notice},
    {"fileName", FileName},
    {"version", Version},
};

std::string Call(std::string_view text) {
  JsonWriter w;
  w.Open({}, '{');
  const auto call = ReadJson(text);
  Reply error = "not a call: [name, arguments…]";
  if (call && call->kind == JsonValue::Kind::array) {
    const std::string_view name = TextOf(call->items, 0);
    error = "no function \"" + std::string{name} + "\"";
    for (const auto& [known, function] : kFunctions) {
      if (known == name) error = function(call->items, w);
    }
  }
  if (error) {
    w = JsonWriter{};
    w.Open({}, '{');
    w.Text("error", *error);
  }
  w.Close('}');
  return std::move(w).Done();
}

std::string input, output;

}  // namespace

}  // namespace pelundra::web

extern "C" {

// Room for the page's call of `size` bytes.
EMSCRIPTEN_KEEPALIVE char* pelundra_input(std::size_t size) {
  pelundra::web::input.resize(size);
  return pelundra::web::input.data();
}

// The call's reply; its length is pelundra_output_size().
EMSCRIPTEN_KEEPALIVE const char* pelundra_call() {
  pelundra::web::output = pelundra::web::Call(pelundra::web::input);
  return pelundra::web::output.data();
}

EMSCRIPTEN_KEEPALIVE std::size_t pelundra_output_size() { return pelundra::web::output.size(); }

}  // extern "C"
