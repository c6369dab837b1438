#include "plan/session.h"

#include <algorithm>
#include <vector>

#include "calendar/era.h"
#include "plan/messages.h"

namespace pelundra {

namespace {

// The input's text in a session, const or not.
template <typename S>
auto InputField(S& session, std::string_view box) -> decltype(&session.inputs.name) {
  auto& in = session.inputs.inputs;
  if (box == "txtname") return &session.inputs.name;
  if (box == "txthappy") return &in.birthdayText;
  if (box == "txtseku2") return &in.sexText;
  if (box == "txtomiya2") return &in.omiyaDaysText;
  if (box == "txteat2") return &in.eatDaysText;
  return nullptr;
}

std::optional<Message>& FaultOf(Session& session, MilestoneKey key) {
  return session.faults[static_cast<std::size_t>(key)];
}

// Why a press of the row gives `result`, when it writes nothing.
std::optional<Message> FaultOfResult(const MilestoneResult& result) {
  if (std::holds_alternative<Writes>(result)) return std::nullopt;
  return Message{BoxAtFault(result), MessageOf(result)};
}

// A sentence of a message: ends in 「。」 however the text ends.
std::string Sentence(std::string text) {
  if (!text.empty() && !text.ends_with("。")) text += "。";
  return text;
}

std::string Listed(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : "、") + name;
  return list;
}

Step Edit(Session session, const EditInput& edit) {
  std::string* field = InputField(session, edit.box);
  if (!field) return {std::move(session), std::nullopt};
  *field = edit.text;
  for (const Milestone& m : kMilestones) {
    std::optional<Message>& fault = FaultOf(session, m.key);
    if (!fault || fault->box != edit.box) continue;
    // Fixed when the press would no longer fail here; otherwise it says
    // what is wrong now.
    const auto now = FaultOfResult(EvaluateMilestone(m.key, session.inputs.inputs));
    fault = now && now->box == edit.box ? now : std::nullopt;
  }
  return {std::move(session), std::nullopt};
}

void Write(Session& session, const BoxWrite& w) {
  session.boxes[w.box] = {w.text, BoxOrigin::computed,
                          ParseDateText(session.inputs.inputs.birthdayText)};
}

Step Press(Session session, MilestoneKey key) {
  const MilestoneResult result = EvaluateMilestone(key, session.inputs.inputs);
  std::optional<Message>& fault = FaultOf(session, key);
  fault = FaultOfResult(result);
  if (fault) {
    std::optional<Message> said = fault;
    return {std::move(session), std::move(said)};
  }
  for (const BoxWrite& w : std::get<Writes>(result).writes) Write(session, w);
  std::string said = RowSaid(PlanOf(session), key);
  if (const std::string note = CountNote(key, session.inputs.inputs); !note.empty()) {
    said += "（" + note + "）";
  }
  return {std::move(session), Message{{}, said}};
}

Step PressEvery(Session session) {
  int rowsWritten = 0;
  std::vector<std::string> chosen, typed, counts;
  std::optional<Message> firstFault;
  for (const Milestone& m : kMilestones) {
    const MilestoneResult result = EvaluateMilestone(m.key, session.inputs.inputs);
    std::optional<Message>& fault = FaultOf(session, m.key);
    fault = FaultOfResult(result);
    if (fault) {
      if (!firstFault) firstFault = fault;
      // A row that cannot be written for these inputs keeps no date the
      // program wrote for others (a count typed on the way, a sex code
      // since changed, a birthday whose dates leave the calendar). A birthday that names no day
      // fails every row: the boxes stay for when it is fixed, and no surface shows them meanwhile.
      if (!std::holds_alternative<BirthdayUnreadable>(result)) {
        for (std::string_view box : m.outputBoxes()) {
          const auto it = session.boxes.find(box);
          if (it != session.boxes.end() && it->second.origin == BoxOrigin::computed) {
            session.boxes.erase(it);
          }
        }
      }
      continue;
    }
    ++rowsWritten;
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
    if (keptChosen) chosen.emplace_back(m.name);
    if (keptTyped) typed.emplace_back(m.name);
    if (const std::string note = CountNote(m.key, session.inputs.inputs); !note.empty()) {
      counts.push_back(std::string{m.name} + "の" + note);
    }
  }
  std::string text;
  if (rowsWritten > 0) text += std::to_string(rowsWritten) + "行の日付を出しました。";
  if (!chosen.empty()) text += "選んだ日はそのままです：" + Listed(chosen) + "。";
  if (!typed.empty()) text += "入力した日はそのままです：" + Listed(typed) + "。";
  for (const std::string& count : counts) text += Sentence(count);
  std::string box;
  if (firstFault) {
    text += Sentence(firstFault->text);
    box = firstFault->box;
  }
  return {std::move(session), Message{box, text}};
}

Step Choose(Session session, const ChooseDay& choice) {
  const auto key = MilestoneKeyOfBox(choice.box);
  const auto text = key ? ChosenDayText(*key, choice.day) : std::nullopt;
  if (!text) return {std::move(session), std::nullopt};
  session.boxes[choice.box] = {*text, BoxOrigin::chosen,
                               ParseDateText(session.inputs.inputs.birthdayText)};
  FaultOf(session, *key).reset();
  return {std::move(session), Message{choice.box, *text + "にしました"}};
}

Step Back(Session session, const BackToRule& back) {
  const auto key = MilestoneKeyOfBox(back.box);
  if (!key) return {std::move(session), std::nullopt};
  const MilestoneResult result = EvaluateMilestone(*key, session.inputs.inputs);
  std::optional<Message>& fault = FaultOf(session, *key);
  fault = FaultOfResult(result);
  if (fault) {
    std::optional<Message> said = fault;
    return {std::move(session), std::move(said)};
  }
  // A box the rule leaves out (a boy's second 七五三 box) is emptied.
  BoxWrite rule{back.box, ""};
  for (const BoxWrite& w : std::get<Writes>(result).writes) {
    if (w.box == back.box) rule = w;
  }
  Write(session, rule);
  return {std::move(session),
          Message{back.box, rule.text.empty() ? "日付を消しました" : rule.text + "に戻しました"}};
}

Step Type(Session session, const EditDateBox& edit) {
  const auto key = MilestoneKeyOfBox(edit.box);
  if (!key) return {std::move(session), std::nullopt};
  session.boxes[edit.box] = {edit.text, BoxOrigin::typed, std::nullopt};
  FaultOf(session, *key).reset();
  return {std::move(session), std::nullopt};
}

}  // namespace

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
      },
      action);
}

Step ApplyEach(Session session, std::span<const Action> actions) {
  Step step{std::move(session), std::nullopt};
  for (const Action& a : actions) step = Apply(std::move(step.session), a);
  return step;
}

Plan PlanOf(const Session& session) { return MakePlan(session.inputs, session.boxes); }

std::string_view InputText(const Session& session, std::string_view box) {
  const std::string* field = InputField(session, box);
  return field ? std::string_view{*field} : std::string_view{};
}

bool IsInputBox(std::string_view box) {
  const Session none;
  return InputField(none, box) != nullptr;
}

std::optional<std::string> FaultAt(const Session& session, std::string_view box) {
  for (const auto& fault : session.faults) {
    if (fault && fault->box == box) return fault->text;
  }
  return std::nullopt;
}

std::optional<std::string> ChosenDayText(MilestoneKey key, CalendarDate day) {
  return EraDatedText(day, DayPatternOf(key));
}

}  // namespace pelundra
