/*
 * Turns what an action did, a Said or a Fault, into the sentences one surface shows: the window or
 * the phone page. Message visits each Said alternative and builds its text from the session the
 * action left. It uses FaultWords for faults and DayWords for date-box text. The surface changes
 * only how faults and days are worded. WindowRecheck compares a fault's current words with the
 * words last said, then gives a new reason, a short fix notice, or nothing.
 */
#include "plan/wording.h"

#include <type_traits>
#include <variant>
#include <vector>

#include "milestones/first_steps.h"
#include "plan/date_words.h"
#include "plan/messages.h"

namespace pelundra {

namespace {

// A sentence of a message: ends in 「。」 however the text ends.
std::string Sentence(std::string text) {
  if (!text.empty() && !text.ends_with("。")) text += "。";
  return text;
}

// Joins the milestones' names with 「、」 in the given order, so {omiya, eat} gives 「お宮参り、お食初め」; no
// keys give the empty text.
std::string Listed(const std::vector<MilestoneKey>& keys) {
  std::string list;
  for (const MilestoneKey key : keys) {
    list += (list.empty() ? "" : "、") + std::string{MilestoneOf(key).name};
  }
  return list;
}

// Every Fault alternative converts to MilestoneResult, so MessageOf can word any fault.
MilestoneResult ResultOf(const Fault& fault) {
  return std::visit([](const auto& f) -> MilestoneResult { return f; }, fault);
}

std::string FaultWords(const Fault& fault, Surface surface) {
  // The window always keeps MessageOf's sentence. Only the page rewrites the three cases below,
  // and any other fault falls through to MessageOf at the end.
  if (surface == Surface::window) return MessageOf(ResultOf(fault));
  if (std::holds_alternative<NoChange>(fault)) {
    return "男の子か女の子を選ぶと、初節句と七五三の日も出ます。";
  }
  // The page's example is its hint's (「例：2026/3/15。令和8年3月15日、…」).
  if (const auto* u = std::get_if<BirthdayUnreadable>(&fault);
      u && u->why.kind == DateTextFault::Kind::unreadable) {
    return "生年月日を読み取れません。2026/3/15 や 令和8年3月15日 のように入力して下さい。";
  }
  if (const auto* range = std::get_if<DateOutOfRange>(&fault)) {
    for (const Milestone& m : kMilestones) {
      // A milestone with no count box is skipped even when the fault's box is empty, so an empty
      // box never matches a row.
      if (m.countBox.empty() || m.countBox != range->box) continue;
      // The counts the rule can write for this birthday: the calendar's
      // ends, 1926 and 9999, not a bound of the custom's; counted as the
      // page counts, the birth day as 1日目.
      std::string text{m.name};
      text += "の日数では";
      // The bounds are written exactly as the fault carries them. In the tests, a page session's
      // fault holds -23010 and 2925957, where the window's holds -23011 and 2925956.
      if (range->beforeFirst) {
        text += "1926年より前の日になります。この生年月日では";
        text += std::to_string(range->fewestDays) + "日目から";
      } else {
        text += "9999年より後の日になります。この生年月日では";
        text += std::to_string(range->mostDays) + "日目まで";
      }
      text += "にして下さい（生まれた日を1日目として数えます）。";
      return text;
    }
  }
  return MessageOf(ResultOf(fault));
}

// A date box's text as the surface names its day: the page in today's
// words, when the text names one.
std::string DayWords(const std::string& text, Surface surface) {
  if (surface == Surface::page) {
    // Text that parses as a day is reworded, as 「平成38年(2026年）04月19日(日曜日)」 becomes
    // 「令和8年(2026年)4月19日(日)」; text that does not parse is shown as typed.
    if (const auto day = ParseDateText(text)) return TodayDateText(*day);
  }
  return text;
}

std::string Message(const Session& session, const Said& said, Surface surface) {
  // Counts are worded as this session counts them, so a count of 1098 reads 「1096日」 in the window
  // and 「1097日目」 on the page.
  const DayCount counting = session.inputs.inputs.counting;
  return std::visit(
      [&](const auto& s) -> std::string {
        using S = std::decay_t<decltype(s)>;
        if constexpr (std::is_same_v<S, RowWritten>) {
          // Built from PlanOf(session) after the action, with the count's note, if any, appended
          // in full-width parentheses.
          std::string text = RowSaid(PlanOf(session), s.key);
          if (s.count) text += "（" + std::string{CountNote(*s.count, counting)} + "）";
          return text;
        } else if constexpr (std::is_same_v<S, RowNotWritten>) {
          return FaultWords(s.fault, surface);
        } else if constexpr (std::is_same_v<S, EveryRowPressed>) {
          std::string text;
          // Each part is added only when it has something to say, so a press that wrote, kept and
          // noted nothing, with no fault, yields the empty text.
          if (!s.written.empty())
            text += std::to_string(s.written.size()) + "行の日付を出しました。";
          if (!s.keptChosen.empty())
            text += "選んだ日はそのままです：" + Listed(s.keptChosen) + "。";
          if (!s.keptTyped.empty())
            text += "入力した日はそのままです：" + Listed(s.keptTyped) + "。";
          for (const CountSaid& c : s.counts) {
            text += Sentence(std::string{MilestoneOf(c.key).name} + "の" +
                             std::string{CountNote(c.count, counting)});
          }
          if (s.fault) text += Sentence(FaultWords(s.fault->fault, surface));
          return text;
        } else if constexpr (std::is_same_v<S, DayChosen>) {
          return DayWords(ChosenDayText(s.box.key, s.day).value_or(""), surface) + "にしました";
        } else if constexpr (std::is_same_v<S, WentBackToRule>) {
          return s.text.empty() ? "日付を消しました" : DayWords(s.text, surface) + "に戻しました";
        } else {
          // Any Said alternative without a branch above fails this assert at compile time.
          static_assert(std::is_same_v<S, StepMarked>);
          const std::string name = FirstStepName(s.id);
          return s.done ? name + "を済にしました" : name + "の済を外しました";
        }
      },
      said);
}

}  // namespace

std::string WindowMessage(const Session& session, const Said& said) {
  return Message(session, said, Surface::window);
}

std::string PageMessage(const Session& session, const Said& said) {
  return Message(session, said, Surface::page);
}

std::string WindowFaultWords(const Fault& fault) { return FaultWords(fault, Surface::window); }

std::string PageFaultWords(const Fault& fault) { return FaultWords(fault, Surface::page); }

std::optional<std::string> WindowFaultAt(const Session& session, Input input) {
  const auto fault = FaultAt(session, input);
  return fault ? std::optional{WindowFaultWords(*fault)} : std::nullopt;
}

std::optional<std::string> PageFaultAt(const Session& session, Input input) {
  const auto fault = FaultAt(session, input);
  return fault ? std::optional{PageFaultWords(*fault)} : std::nullopt;
}

std::optional<std::string> WindowRecheck(const Session& session, Input input,
                                         std::string_view heard) {
  const auto now = WindowFaultAt(session, input);
  // Words equal to those last heard mean the same fault still stands, so nothing is said again;
  // different words are the new reason.
  if (now) return *now == heard ? std::nullopt : now;
  // The input as its caption names it.
  std::string named;
  // No fault stands, whatever was heard (even the empty text), so the fix is announced. The count
  // inputs take their captions from the milestone names.
  switch (input) {
    case Input::name:
      named = "赤ちゃんの名前";
      break;
    case Input::birthday:
      named = "生年月日";
      break;
    case Input::sex:
      named = "性別";
      break;
    case Input::omiyaDays:
      named = std::string{MilestoneOf(MilestoneKey::omiya).name} + "の生後日数";
      break;
    case Input::eatDays:
      named = std::string{MilestoneOf(MilestoneKey::eat).name} + "の生後日数";
      break;
  }
  return named + "を直しました";
}

std::string_view BoxNameOf(const Said& said) {
  // The input at fault is preferred over the date box acted on; a Said with neither names no box.
  if (const auto input = InputAtFault(said)) return NameOf(*input);
  if (const auto box = DateBoxOf(said)) return NameOf(*box);
  return {};
}

}  // namespace pelundra
