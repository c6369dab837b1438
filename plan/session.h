// What a family does to its plan, decided once for every surface.
//
// A `Session` is the plan as a surface holds it: the inputs as typed, each
// output box with how its text came there, and why the latest press of each
// row wrote nothing. An `Action` is one thing the family does; `Apply` gives
// the session after it and at most one message, naming the box it speaks of.
// The window and the phone page turn their events into actions and show
// the result; neither decides anything itself.
//
//   Session s;
//   s = Apply(s, EditInput{"txthappy", "2026/3/15"}).session;
//   Step step = Apply(s, PressAll{});
//   step.session.boxes["txtomiya"].text  -> 「平成38年(2026年）03月15日(日曜日)」
//   step.message->text
//       -> 「13行の日付を出しました。お宮参りの生後日数が空なので生年月日の日です。…」
//
// The actions and their rules:
//
//   EditInput     an input box's new text. A row's fault that named that
//                 box goes when the row's press would no longer fail there,
//                 and says the new reason when it still would. Nothing else
//                 changes: outputs keep the text of their last press.
//   PressRow      the row's button: its boxes as the rule writes them now,
//                 the family's days included (a button always writes). Says
//                 the row's dates, or why nothing was written.
//   PressAll      every row's button, but a day the family chose or typed
//                 stays; rows written for other inputs are written again,
//                 and a row that cannot be written now (no sex code, a
//                 count out of range) keeps none of the program's older
//                 dates. A birthday that names no day leaves every box.
//                 Says how many rows it wrote, the days it kept, each empty
//                 or unusual day count, and the first input at fault, in
//                 one message naming that input.
//   ChooseDay     a day from the day chooser, in the row's own pattern,
//                 chosen for the birthday in force.
//   BackToRule    a box back to what its row's button writes now.
//   EditDateBox   text typed or pasted into an output box: the family's.
//
// A day count left empty counts no days, so the rule gives the birthday
// itself; a negative count or one over three years is written as the rule
// says, and said plainly (messages.h's `CountNote`). Both are said wherever such a day is
// written: a press, press all, the page's row (plan.h's `countNote`).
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

#include "calendar/calendar.h"
#include "milestones/milestones.h"
#include "plan/plan.h"

namespace pelundra {

struct Message {
  // The box it speaks of: an input at fault ("txthappy"), the output box
  // acted on ("txtomiya"), or empty for the plan as a whole.
  std::string box;
  std::string text;
  friend bool operator==(const Message&, const Message&) = default;
};

struct Session {
  PlanInputs inputs;
  PlanBoxes boxes;
  // Why each row's latest press wrote nothing, until the input at fault is
  // fixed, the row is pressed again or its boxes change; by the rows' order.
  std::array<std::optional<Message>, kMilestones.size()> faults;
};

// The input boxes: "txtname", "txthappy", "txtseku2", "txtomiya2", "txteat2".
struct EditInput {
  std::string box;
  std::string text;
};
struct PressRow {
  MilestoneKey key;
};
struct PressAll {};
struct ChooseDay {
  std::string box;
  CalendarDate day;
};
struct BackToRule {
  std::string box;
};
struct EditDateBox {
  std::string box;
  std::string text;
};
using Action = std::variant<EditInput, PressRow, PressAll, ChooseDay, BackToRule, EditDateBox>;

struct Step {
  Session session;
  std::optional<Message> message;
};

Step Apply(Session session, const Action& action);
// The actions in order; the message is the last action's.
Step ApplyEach(Session session, std::span<const Action> actions);

// The plan the session makes.
Plan PlanOf(const Session& session);
// The input box's text; empty for a name that is no input box.
std::string_view InputText(const Session& session, std::string_view box);
bool IsInputBox(std::string_view box);
// What stands at an input box: the fault of the first row whose latest
// press named it, or nothing.
std::optional<std::string> FaultAt(const Session& session, std::string_view box);

// The text a day chosen for a row is written in: the row's own pattern
// (see DayPatternOf); empty outside the era-dated range.
std::optional<std::string> ChosenDayText(MilestoneKey key, CalendarDate day);

}  // namespace pelundra

#endif  // PELUNDRA_PLAN_SESSION_H_
