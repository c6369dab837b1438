// The inputs as the phone page holds them: from a link, from storage, and
// as the family types; the customary day counts; a plan the device keeps.
//
//   CustomaryCounts("2")                       -> {"32", "100"}
//   PageInputs({"2026/3/15", "２", "", ""})     -> {"2026/3/15", "2", "32", "100", fromOne}
//   CustomAfterEdit({true, true}, Input::eatDays) -> {true, false}
//   WorthKeeping({"", {" ", "", "30", "100"}}, 0) -> false
//
// The page counts as families do, the birth day as 1日目 (milestones.h's
// DayCount): お七夜 on 7日目, the counts typed as 「生後N日目」.
//
// A count the family has not typed in is the custom's, and follows the sex
// (お宮参り on the 31st day for a boy, the 32nd for a girl, the 31st while no
// sex is chosen; お食初め on the 100th). Once typed in, it stays as typed.
//
// Everything here is a pure function of its arguments.

#ifndef PELUNDRA_PLAN_PAGE_INPUTS_H_
#define PELUNDRA_PLAN_PAGE_INPUTS_H_

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calendar/calendar.h"
#include "milestones/milestones.h"
#include "plan/plan.h"
#include "plan/session.h"

namespace pelundra {

struct Counts {
  std::string omiyaDays, eatDays;
};
Counts CustomaryCounts(std::string_view sexText);

// The inputs of a link or storage as the page holds them: counted from
// 1日目, the sex "1", "2" or none (its two buttons; a full-width digit read
// as one), and a count not given as the custom's.
MilestoneInputs PageInputs(MilestoneInputs inputs);
// Which counts are still the custom's: the family has not typed in them.
struct CustomCounts {
  bool omiyaDays = true, eatDays = true;
  friend bool operator==(const CustomCounts&, const CustomCounts&) = default;
};
// The same for a plan the page holds: a count still the custom's is the
// custom's for the sex chosen; one the family typed stays as typed, an
// empty one too.
//   PageInputs({"2026/3/15", "2", "31", ""}, {true, false}) -> {…, "2", "32", ""}
MilestoneInputs PageInputs(MilestoneInputs inputs, CustomCounts custom);
// The counts still the custom's after the family typed in an input box: a
// count typed in stops following the custom, for good.
CustomCounts CustomAfterEdit(CustomCounts custom, Input edited);
// What the family is told when a count still the custom's followed the sex
// chosen (`before` and `after` the follow, as PageInputs gives them); empty
// when no count changed.
//   CountsFollowedNote({…, "1", "31", "100"}, {…, "2", "32", "100"})
//       -> 「お宮参りの日数を、女の子のしきたりの32日目にしました。」
std::string CountsFollowedNote(const MilestoneInputs& before, const MilestoneInputs& after);

// A new plan's session on the page: nothing typed yet, counted from 1日目.
Session PageSession();

// A count as a plan kept or linked before the page counted from 1日目 wrote
// it (milestones.h's DayCount::fromZero), counted from 1日目: the same day.
// A blank count is the birthday either way; a count that is not a whole
// number is left as it stands.
//   CountFromOne("30") -> "31",  CountFromOne("-2") -> "-1",  CountFromOne("") -> ""
std::string CountFromOne(std::string_view countFromZero);

// A day a plan kept chose: the box, the day, and the birthday it was chosen
// under (none when none could be read then).
struct KeptChoice {
  std::string box;
  CalendarDate day;
  std::optional<CalendarDate> forBirthday;
};
// A kept plan made into the family's session again, counted from 1日目 as
// the page counts: each day chosen stands in its box as chosen under its own
// birthday, then every row is pressed for the inputs (press all keeps the
// days chosen). An unknown box, or a day its row cannot write, is left out.
// The steps ticked as done come back too; an id that names no step is left out.
Session RestoredSession(const PlanInputs& inputs, std::span<const KeptChoice> chosen,
                        std::span<const std::string> doneSteps = {});

// Whether a plan holds anything of the family's: a name or a birthday (not
// only blanks) or a day chosen. An untouched empty plan is not kept.
bool WorthKeeping(const PlanInputs& inputs, std::size_t chosenDays);

}  // namespace pelundra

#endif  // PELUNDRA_PLAN_PAGE_INPUTS_H_
