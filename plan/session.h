// What a family does to its plan, decided once for every surface.
//
// A `Session` is the plan as a surface holds it: the inputs as typed, each
// date box with how its text came there, and why the latest press of each
// row wrote nothing. An `Action` is one thing the family does; `Apply` gives
// the session after it and what happened, as data (`Said`), which each
// surface words in its own way (wording.h). The window and the phone page
// turn their events into actions and show the result; neither decides
// anything itself.
//
//   Session s;
//   s = Apply(s, EditInput{Input::birthday, "2026/3/15"}).session;
//   Step step = Apply(s, PressAll{});
//   step.session.boxes["txtomiya"].text  -> 「平成38年(2026年）03月15日(日曜日)」
//   step.said -> EveryRowPressed{.written = {seven, todoke, omiya, …},
//                                .counts = {{omiya, empty}, {eat, empty}},
//                                .fault = RowNotWritten{seku, NoChange{}}}
//   WindowMessage(step.session, *step.said)
//       -> 「12行の日付を出しました。お宮参りの生後日数が空なので生年月日の日です。…」
//
// The actions and their rules:
//
//   EditInput     an input's new text. A row's fault that named that input
//                 goes when the row's press would no longer fail there,
//                 and becomes the new reason when it still would. Nothing
//                 else changes: date boxes keep the text of their last press.
//   PressRow      the row's button: its boxes as the rule writes them now,
//                 the family's days included (a button always writes). Says
//                 the row was written, with its count if unusual, or why
//                 nothing was written.
//   PressAll      every row's button, but a day the family chose or typed
//                 stays; rows written for other inputs are written again,
//                 and a row that cannot be written now (no sex code, a
//                 count out of range) keeps none of the program's older
//                 dates. A birthday that names no day leaves every box.
//                 Says which rows it wrote, the days it kept, each empty
//                 or unusual day count, and the first row's fault.
//   ChooseDay     a day from the day chooser, in the row's own pattern,
//                 chosen for the birthday in force. Says the day.
//   BackToRule    a box back to what its row's button writes now. Says the
//                 text written (none: the box emptied), or the row's fault.
//   EditDateBox   text typed or pasted into a date box: the family's. Says
//                 nothing, as typing into an input.
//   MarkStep      a first years' step (first_steps.h) ticked as done, or
//                 the tick taken off. Says which. An id that names no step
//                 changes nothing.
//
// A day count left empty counts no days, so the rule gives the birthday
// itself; a negative count or one over three years is written as the rule
// says, and said plainly (messages.h's `UnusualCount`). Both are said wherever
// such a day is written: a press, press all, the page's row (plan.h's
// `countNote`).
//
// `Session::boxes` is keyed by the date boxes' catalogue names (box_names.h),
// as the plan (plan.h's `PlanBoxes`) and the rules' writes are.
//
// Everything here is a pure function of its arguments.

#ifndef PELUNDRA_PLAN_SESSION_H_
#define PELUNDRA_PLAN_SESSION_H_

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calendar/calendar.h"
#include "milestones/milestones.h"
#include "plan/box_names.h"
#include "plan/messages.h"
#include "plan/plan.h"

namespace pelundra {

// Why a row's press writes nothing: a result of its rule other than Writes.
using Fault = std::variant<NoChange, BirthdayUnreadable, DateOutOfRange>;
std::optional<Fault> FaultOf(const MilestoneResult& result);
// The input a fault names.
Input InputAtFault(const Fault& fault);

struct Session {
  PlanInputs inputs;
  PlanBoxes boxes;
  // Why each row's latest press wrote nothing, until the input at fault is
  // fixed, the row is pressed again or its boxes change; by the rows' order.
  std::array<std::optional<Fault>, kMilestones.size()> faults;
  // The first years' steps ticked as done, by id, sorted.
  std::vector<std::string> doneSteps;
  friend bool operator==(const Session&, const Session&) = default;
};

struct EditInput {
  Input input;
  std::string text;
};
struct PressRow {
  MilestoneKey key;
};
struct PressAll {};
struct ChooseDay {
  DateBoxId box;
  CalendarDate day;
};
struct BackToRule {
  DateBoxId box;
};
struct EditDateBox {
  DateBoxId box;
  std::string text;
};
struct MarkStep {
  std::string id;  // first_steps.h's
  bool done = true;
};
using Action =
    std::variant<EditInput, PressRow, PressAll, ChooseDay, BackToRule, EditDateBox, MarkStep>;

// What an action did.
struct CountSaid {
  MilestoneKey key;
  UnusualCount count;
  friend bool operator==(const CountSaid&, const CountSaid&) = default;
};
// A row's boxes written by its button.
struct RowWritten {
  MilestoneKey key;
  std::optional<UnusualCount> count;
  friend bool operator==(const RowWritten&, const RowWritten&) = default;
};
// A row's press (or a box back to its rule) that wrote nothing.
struct RowNotWritten {
  MilestoneKey key;
  Fault fault;
  friend bool operator==(const RowNotWritten&, const RowNotWritten&) = default;
};
struct EveryRowPressed {
  std::vector<MilestoneKey> written;
  // Rows with a box whose day the family chose or typed, and kept.
  std::vector<MilestoneKey> keptChosen, keptTyped;
  std::vector<CountSaid> counts;       // by the rows' order
  std::optional<RowNotWritten> fault;  // the first row's that wrote nothing
  friend bool operator==(const EveryRowPressed&, const EveryRowPressed&) = default;
};
struct DayChosen {
  DateBoxId box;
  CalendarDate day;
  friend bool operator==(const DayChosen&, const DayChosen&) = default;
};
struct WentBackToRule {
  DateBoxId box;
  std::string text;  // as the rule writes it; empty: the box emptied
  friend bool operator==(const WentBackToRule&, const WentBackToRule&) = default;
};
struct StepMarked {
  std::string id;
  bool done = true;
  friend bool operator==(const StepMarked&, const StepMarked&) = default;
};
using Said =
    std::variant<RowWritten, RowNotWritten, EveryRowPressed, DayChosen, WentBackToRule, StepMarked>;

// The input a message names as at fault, if any: a row not written's, or
// press all's first fault's.
std::optional<Input> InputAtFault(const Said& said);
// The date box a message speaks of: a day chosen, a box back to its rule.
std::optional<DateBoxId> DateBoxOf(const Said& said);

struct Step {
  Session session;
  std::optional<Said> said;
};

Step Apply(Session session, const Action& action);
// The actions in order; what is said is the last action's.
Step ApplyEach(Session session, std::span<const Action> actions);

// The plan the session makes.
Plan PlanOf(const Session& session);
std::string_view InputText(const Session& session, Input input);
// What stands at an input: the fault of the first row whose latest press
// named it, or nothing.
std::optional<Fault> FaultAt(const Session& session, Input input);

// The text a day chosen for a row is written in: the row's own pattern
// (see DayPatternOf); empty outside the era-dated range.
std::optional<std::string> ChosenDayText(MilestoneKey key, CalendarDate day);

}  // namespace pelundra

#endif  // PELUNDRA_PLAN_SESSION_H_
