/*
 * Carries out each family action on a plan as a pure function from one Session value to the next.
 * Apply dispatches on the Action variant to one private handler per kind. Each handler takes the
 * session by value, changes its inputs, boxes, per-row faults or done steps, and returns it in a
 * Step with an optional Said describing what happened. The row handlers run EvaluateMilestone on
 * the current inputs, store FaultOf its result in that row's slot of faults, and write boxes only
 * when the result holds Writes. ApplyEach threads one session through a list of actions.
 */
#include "plan/session.h"

#include <algorithm>
#include <type_traits>
#include <vector>

#include "calendar/era.h"
#include "milestones/first_steps.h"

namespace pelundra {

namespace {

// The input's text in a session, const or not.
template <typename S>
auto InputField(S& session, Input input) -> decltype(&session.inputs.name) {
  // Every Input names a text inside inputs.inputs except name, which sits directly on inputs.
  auto& in = session.inputs.inputs;
  switch (input) {
    case Input::name:
      return &session.inputs.name;
    case Input::birthday:
      return &in.birthdayText;
    case Input::sex:
      return &in.sexText;
    case Input::omiyaDays:
      return &in.omiyaDaysText;
    case Input::eatDays:
      // eatDays, and any value not named above, falls out of the switch and returns the eat days
      // text.
      break;
  }
  return &in.eatDaysText;
}

std::optional<Fault>& FaultOfRow(Session& session, MilestoneKey key) {
  // The key's enum value is used directly as the index into the per-row array, whose slots follow
  // kMilestones' order.
  return session.faults[static_cast<std::size_t>(key)];
}

// Only faults at the edited input are looked at again; a fault naming another input stays as it
// is, and no box is touched.
Step Edit(Session session, const EditInput& edit) {
  *InputField(session, edit.input) = edit.text;
  for (const Milestone& m : kMilestones) {
    std::optional<Fault>& fault = FaultOfRow(session, m.key);
    if (!fault || InputAtFault(*fault) != edit.input) continue;
    // Fixed when the press would no longer fail here; otherwise it says
    // what is wrong now.
    const auto now = FaultOf(EvaluateMilestone(m.key, session.inputs.inputs));
    // If the row still fails at this input, the fresh fault replaces the stored one (birthday
    // 2026/2/30 edited to 2026/2/31 updates the text). If it now succeeds, or fails at another
    // input, the slot is cleared.
    fault = now && InputAtFault(*now) == edit.input ? now : std::nullopt;
  }
  // Typing into an input says nothing.
  return {std::move(session), std::nullopt};
}

// A rule's write always marks the box computed and stores the birthday parsed at the moment of
// writing, so a later birthday change can be told apart from the date it was written for.
void Write(Session& session, const BoxWrite& w) {
  session.boxes[w.box] = {w.text, BoxOrigin::computed,
                          ParseDateText(session.inputs.inputs.birthdayText)};
}

// A single row press writes every box the rule gives, over chosen or typed days too, unlike
// PressEvery.
Step Press(Session session, MilestoneKey key) {
  const MilestoneResult result = EvaluateMilestone(key, session.inputs.inputs);
  std::optional<Fault>& fault = FaultOfRow(session, key);
  // The slot is set on every press, so a successful press clears an earlier fault.
  fault = FaultOf(result);
  if (fault) {
    RowNotWritten said{key, *fault};
    return {std::move(session), std::move(said)};
  }
  // Reaching here means FaultOf found no fault, so the result holds Writes.
  for (const BoxWrite& w : std::get<Writes>(result).writes) Write(session, w);
  // The count comes from the inputs, not from the result; RowWritten carries it only when it is
  // unusual (empty, negative or over three years).
  const auto count = UnusualCountOf(key, session.inputs.inputs);
  return {std::move(session), RowWritten{key, count}};
}

// Rows are visited in kMilestones order, so written, keptChosen, keptTyped and counts come out in
// that order and said.fault is the earliest failing row.
Step PressEvery(Session session) {
  EveryRowPressed said;
  for (const Milestone& m : kMilestones) {
    const MilestoneResult result = EvaluateMilestone(m.key, session.inputs.inputs);
    std::optional<Fault>& fault = FaultOfRow(session, m.key);
    fault = FaultOf(result);
    if (fault) {
      if (!said.fault) said.fault = RowNotWritten{m.key, *fault};
      // A row that cannot be written for these inputs keeps no date the
      // program wrote for others (a count typed on the way, a sex code
      // since changed, a birthday whose dates leave the calendar). A birthday that names no day
      // fails every row: the boxes stay for when it is fixed, and no surface shows them meanwhile.
      if (!std::holds_alternative<BirthdayUnreadable>(result)) {
        // Only computed boxes are erased; the family's chosen or typed text stays even on a
        // failing row.
        for (std::string_view box : m.outputBoxes()) {
          const auto it = session.boxes.find(box);
          if (it != session.boxes.end() && it->second.origin == BoxOrigin::computed) {
            session.boxes.erase(it);
          }
        }
      }
      continue;
    }
    said.written.push_back(m.key);
    // Flags rather than pushes, so a row with several kept boxes is listed once.
    bool keptChosen = false, keptTyped = false;
    for (const BoxWrite& w : std::get<Writes>(result).writes) {
      const auto it = session.boxes.find(w.box);
      // The family's own day stays theirs.
      if (it != session.boxes.end() && !it->second.text.empty() &&
          it->second.origin != BoxOrigin::computed && it->second.text != w.text) {
        (it->second.origin == BoxOrigin::chosen ? keptChosen : keptTyped) = true;
        continue;
      }
      Write(session, w);
    }
    if (keptChosen) said.keptChosen.push_back(m.key);
    if (keptTyped) said.keptTyped.push_back(m.key);
    // Counts are collected only for rows that were written.
    if (const auto count = UnusualCountOf(m.key, session.inputs.inputs)) {
      said.counts.push_back({m.key, *count});
    }
  }
  return {std::move(session), std::move(said)};
}

Step Choose(Session session, const ChooseDay& choice) {
  // An empty name means the row has no such box; the action then changes nothing and says nothing.
  const std::string_view name = NameOf(choice.box);
  // ChosenDayText is empty outside the era-dated range, and then the choice is dropped silently as
  // well.
  const auto text = name.empty() ? std::nullopt : ChosenDayText(choice.box.key, choice.day);
  if (!text) return {std::move(session), std::nullopt};
  session.boxes[std::string{name}] = {*text, BoxOrigin::chosen,
                                      ParseDateText(session.inputs.inputs.birthdayText)};
  // A chosen day settles the row, so its fault is cleared even if the rule would still fail.
  FaultOfRow(session, choice.box.key).reset();
  return {std::move(session), DayChosen{choice.box, choice.day}};
}

Step Back(Session session, const BackToRule& back) {
  const std::string_view name = NameOf(back.box);
  if (name.empty()) return {std::move(session), std::nullopt};
  const MilestoneKey key = back.box.key;
  const MilestoneResult result = EvaluateMilestone(key, session.inputs.inputs);
  std::optional<Fault>& fault = FaultOfRow(session, key);
  // The row's fault is refreshed as for a press; on failure the box keeps its text.
  fault = FaultOf(result);
  if (fault) {
    RowNotWritten said{key, *fault};
    return {std::move(session), std::move(said)};
  }
  // A box the rule leaves out (a boy's second 七五三 box) is emptied.
  BoxWrite rule{std::string{name}, ""};
  for (const BoxWrite& w : std::get<Writes>(result).writes) {
    if (w.box == name) rule = w;
  }
  // Only this box is written; the row's other boxes keep their text.
  Write(session, rule);
  return {std::move(session), WentBackToRule{back.box, rule.text}};
}

Step Type(Session session, const EditDateBox& edit) {
  const std::string_view name = NameOf(edit.box);
  if (name.empty()) return {std::move(session), std::nullopt};
  // Typed text records no birthday, since no rule produced it.
  session.boxes[std::string{name}] = {edit.text, BoxOrigin::typed, std::nullopt};
  // Typing into a row's box settles that row, as choosing does.
  FaultOfRow(session, edit.box.key).reset();
  return {std::move(session), std::nullopt};
}

Step Mark(Session session, const MarkStep& mark) {
  // An id IsFirstStepId rejects leaves the session unchanged and says nothing.
  if (!IsFirstStepId(mark.id)) return {std::move(session), std::nullopt};
  std::vector<std::string>& done = session.doneSteps;
  // doneSteps stays sorted and free of duplicates: lower_bound finds where the id is or would go,
  // so ticking an id already ticked, or unticking one not there, changes nothing yet still says
  // StepMarked.
  const auto at = std::lower_bound(done.begin(), done.end(), mark.id);
  const bool there = at != done.end() && *at == mark.id;
  if (mark.done && !there) done.insert(at, mark.id);
  if (!mark.done && there) done.erase(at);
  return {std::move(session), StepMarked{mark.id, mark.done}};
}

}  // namespace

std::optional<Fault> FaultOf(const MilestoneResult& result) {
  return std::visit(
      [](const auto& r) -> std::optional<Fault> {
        // Every alternative other than Writes becomes the Fault holding the same value; Fault{r}
        // compiles only for alternatives Fault also lists.
        if constexpr (std::is_same_v<std::decay_t<decltype(r)>, Writes>) {
          return std::nullopt;
        } else {
          return Fault{r};
        }
      },
      result);
}

Input InputAtFault(const Fault& fault) {
  // Each fault alternative carries a box name, which InputNamed maps to an input.
  const std::string_view box =
      std::visit([](const auto& f) -> std::string_view { return f.box; }, fault);
  // The rules name the birthday, the sex code or a day count.
  return InputNamed(box).value_or(Input::birthday);
}

std::optional<Input> InputAtFault(const Said& said) {
  if (const auto* row = std::get_if<RowNotWritten>(&said)) return InputAtFault(row->fault);
  // Press all names only its first failing row's input.
  if (const auto* all = std::get_if<EveryRowPressed>(&said); all && all->fault) {
    return InputAtFault(all->fault->fault);
  }
  return std::nullopt;
}

std::optional<DateBoxId> DateBoxOf(const Said& said) {
  if (const auto* chosen = std::get_if<DayChosen>(&said)) return chosen->box;
  if (const auto* back = std::get_if<WentBackToRule>(&said)) return back->box;
  return std::nullopt;
}

// Each if constexpr branch matches one Action alternative and hands the session on by move.
Step Apply(Session session, const Action& action) {
  return std::visit(
      [&](const auto& a) -> Step {
        using A = std::decay_t<decltype(a)>;
        if constexpr (std::is_same_v<A, EditInput>) return Edit(std::move(session), a);
        if constexpr (std::is_same_v<A, PressRow>) return Press(std::move(session), a.key);
        if constexpr (std::is_same_v<A, PressAll>) return PressEvery(std::move(session));
        if constexpr (std::is_same_v<A, ChooseDay>) return Choose(std::move(session), a);
        if constexpr (std::is_same_v<A, BackToRule>) return Back(std::move(session), a);
        if constexpr (std::is_same_v<A, EditDateBox>) return Type(std::move(session), a);
        if constexpr (std::is_same_v<A, MarkStep>) return Mark(std::move(session), a);
      },
      action);
}

Step ApplyEach(Session session, std::span<const Action> actions) {
  // With no actions the session comes back as given, with nothing said.
  Step step{std::move(session), std::nullopt};
  // said is replaced each time, so an action that says nothing, such as typing, drops an earlier
  // message.
  for (const Action& a : actions) step = Apply(std::move(step.session), a);
  return step;
}

Plan PlanOf(const Session& session) {
  // Done steps are not passed to MakePlan and are copied in afterwards.
  Plan plan = MakePlan(session.inputs, session.boxes);
  plan.doneSteps = session.doneSteps;
  return plan;
}

std::string_view InputText(const Session& session, Input input) {
  return *InputField(session, input);
}

std::optional<Fault> FaultAt(const Session& session, Input input) {
  // Rows are scanned in order, so when several rows fail at the same input the earliest row's
  // fault is the one shown.
  for (const auto& fault : session.faults) {
    if (fault && InputAtFault(*fault) == input) return fault;
  }
  return std::nullopt;
}

std::optional<std::string> ChosenDayText(MilestoneKey key, CalendarDate day) {
  // The row decides the text's pattern; the day itself is not checked against the birthday here.
  return EraDatedText(day, DayPatternOf(key));
}

}  // namespace pelundra
