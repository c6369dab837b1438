/*
 * Prepares the inputs for a page that counts from 1日目. It maps the sex to "1", "2" or none and
 * fills blank counts with the custom's. CustomCounts tracks which counts still follow the custom,
 * and CountFromOne moves old zero-based counts. RestoredSession rebuilds a session by placing kept
 * days and then replaying edits, a press of every row, and ticked steps.
 */
#include "plan/page_inputs.h"

#include <utility>
#include <vector>

namespace pelundra {

// Counted from 1日目: お宮参り on a boy's 31st day and a girl's 32nd (the
// birthday + 30 and + 31), お食初め on the 100th (the birthday + 99).
Counts CustomaryCounts(std::string_view sexText) {
  // Any other text, including none, gets the boy's count of 31.
  const bool girl = sexText == "2" || sexText == "２";
  return {girl ? "32" : "31", "100"};
}

std::string CountsFollowedNote(const MilestoneInputs& before, const MilestoneInputs& after) {
  // Only half-width digits are checked, since `after` comes already mapped by PageInputs.
  const std::string_view custom = after.sexText == "1"   ? "男の子のしきたり"
                                  : after.sexText == "2" ? "女の子のしきたり"
                                                         : "しきたり";
  std::string note;
  const auto said = [&](MilestoneKey key, const std::string& was, const std::string& now) {
    // A count that stayed the same or became empty is not mentioned.
    if (was == now || now.empty()) return;
    note += std::string{MilestoneOf(key).name} + "の日数を、" + std::string{custom} + "の" + now +
            "日目にしました。";
  };
  said(MilestoneKey::omiya, before.omiyaDaysText, after.omiyaDaysText);
  said(MilestoneKey::eat, before.eatDaysText, after.eatDaysText);
  return note;
}

MilestoneInputs PageInputs(MilestoneInputs inputs) {
  const std::string_view sex = inputs.sexText;
  // Full-width digits become half-width; any other text becomes no sex.
  const std::string_view code = (sex == "1" || sex == "１")   ? "1"
                                : (sex == "2" || sex == "２") ? "2"
                                                              : "";
  inputs.sexText = std::string{code};
  inputs.counting = DayCount::fromOne;
  const Counts custom = CustomaryCounts(inputs.sexText);
  // Only empty counts take the custom's; a typed count is kept.
  if (inputs.omiyaDaysText.empty()) inputs.omiyaDaysText = custom.omiyaDays;
  if (inputs.eatDaysText.empty()) inputs.eatDaysText = custom.eatDays;
  return inputs;
}

MilestoneInputs PageInputs(MilestoneInputs inputs, CustomCounts custom) {
  // The counts are saved before PageInputs fills blanks, so a count the family left empty stays
  // empty. {"2026/3/15","2","31",""} with {true,false} gives "32" and "".
  const std::string omiya = inputs.omiyaDaysText, eat = inputs.eatDaysText;
  inputs = PageInputs(std::move(inputs));
  const Counts counts = CustomaryCounts(inputs.sexText);
  inputs.omiyaDaysText = custom.omiyaDays ? counts.omiyaDays : omiya;
  inputs.eatDaysText = custom.eatDays ? counts.eatDays : eat;
  return inputs;
}

Session PageSession() {
  Session session;
  session.inputs.inputs.counting = DayCount::fromOne;
  return session;
}

std::string CountFromOne(std::string_view countFromZero) {
  // Blank: no days, the birthday, read the same either way.
  if (BlankCount(countFromZero)) return std::string{countFromZero};
  // Adding one moves a zero-based count to 1日目: "30" becomes 31.
  const double day = DaysAfterBirth(countFromZero, DayCount::fromZero) + 1;
  // Whole numbers a double holds exactly, far beyond any day (NaN fails too).
  constexpr double kWhole = 1e15;
  // NaN, huge values and fractions fail these checks and are returned unchanged; "1.5" gives 2.5,
  // so it stays "1.5".
  if (!(day <= kWhole && day >= -kWhole) ||
      day != static_cast<double>(static_cast<long long>(day))) {
    return std::string{countFromZero};
  }
  return std::to_string(static_cast<long long>(day));
}

CustomCounts CustomAfterEdit(CustomCounts custom, Input edited) {
  if (edited == Input::omiyaDays) custom.omiyaDays = false;
  if (edited == Input::eatDays) custom.eatDays = false;
  return custom;
}

Session RestoredSession(const PlanInputs& inputs, std::span<const KeptChoice> chosen,
                        std::span<const std::string> doneSteps) {
  Session session = PageSession();
  // Chosen days are placed before the edits and PressAll run, so the press finds them already in
  // their boxes.
  for (const KeptChoice& c : chosen) {
    const auto key = MilestoneKeyOfBox(c.box);
    const auto text = key ? ChosenDayText(*key, c.day) : std::nullopt;
    // A box naming no row, or a day its row cannot write, is skipped.
    if (!text) continue;
    session.boxes[c.box] = {*text, BoxOrigin::chosen, c.forBirthday};
  }
  const MilestoneInputs& in = inputs.inputs;
  const std::vector<Action> actions = {
      EditInput{Input::name, inputs.name},       EditInput{Input::birthday, in.birthdayText},
      EditInput{Input::sex, in.sexText},         EditInput{Input::omiyaDays, in.omiyaDaysText},
      EditInput{Input::eatDays, in.eatDaysText}, PressAll{}};
  session = ApplyEach(std::move(session), actions).session;
  // Ticked steps are applied one at a time after the press.
  for (const std::string& id : doneSteps) session = Apply(std::move(session), MarkStep{id}).session;
  return session;
}

bool WorthKeeping(const PlanInputs& inputs, std::size_t chosenDays) {
  // Trimmed means a name or birthday of blanks alone does not count.
  return !Trimmed(inputs.name).empty() || !Trimmed(inputs.inputs.birthdayText).empty() ||
         chosenDays > 0;
}

}  // namespace pelundra
