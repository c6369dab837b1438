// The first years' steps as every surface shows them: each step's day or
// window in today's words, how far it is, whether it has gone by, its law
// in one line, whom to go to, and whether the family ticked it as done.
//
//   StepCardsOf(plan, MakeDate(2026, 4, 20))[1]
//       -> {.id = "allowance", .kind = 「手続き」, .name = 「児童手当の認定請求」,
//           .when = 「令和8年(2026年)5月7日(木)まで」, .countdown = 「あと17日」,
//           .moved = 「15日目の5月3日は役所の休み（憲法記念日）のため」,
//           .law = 「根拠：児童手当法7条・8条」,
//           .who = 「窓口：お住まいの市区町村（公務員は勤務先）」, …}
//
// A step whose last day has gone by and that is not done is overdue, said
// plainly and never hidden; a done step counts nothing down. A reminder
// says that its days are the usual ones, to be checked locally.
//
// Everything here is a pure function of its arguments.

#ifndef PELUNDRA_PLAN_STEPS_VIEW_H_
#define PELUNDRA_PLAN_STEPS_VIEW_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar.h"
#include "milestones/first_steps.h"
#include "plan/plan.h"

namespace pelundra {

inline constexpr std::string_view kStepsHeading = "手続き・健診・予防接種";

struct StepCard {
  std::string id;
  std::string kind;  // 「手続き」, 「健診」, 「予防接種」
  std::string name;
  bool reminder = false;
  // 「令和8年(2026年)5月7日(木)まで」, 「…から…まで」; for a reminder with
  // no day, its usual form.
  std::string when;
  std::string standard;  // 「標準：…から…まで」, or empty
  std::string countdown;  // 「あと17日」, 「今日まで」, 「あと3日で始まります」, or empty
  bool overdue = false;
  std::string overdueText;  // 「期限を過ぎています」, 「接種できる期間を過ぎました」
  std::string counting;
  std::string moved;
  std::string law;   // 「根拠：児童手当法7条・8条」
  std::string who;   // 「窓口：お住まいの市区町村（公務員は勤務先）」
  std::string note;  // the step's own, and for a reminder 「…確かめて下さい」
  bool done = false;
  std::string doneName;  // the tick's name: 「児童手当の認定請求を済にする」
  std::optional<CalendarDate> from, last;
};

std::vector<StepCard> StepCardsOf(const Plan& plan, std::optional<CalendarDate> today);

// A step as lines of text, for a list or for paper: kind and name, the days
// with why they moved, the standard window, 「済」 or the countdown or what
// has gone by, 「根拠：」 the law, 「窓口：」 whom to go to, the note's lines.
//   {「手続き　児童手当の認定請求」, 「令和8年(2026年)5月7日(木)まで（15日目の…のため）」,
//    「終わりまであと17日」, 「根拠：児童手当法7条・8条」, 「窓口：…」, 「この日までに…」}
std::vector<std::string> StepLines(const StepCard& card);
// The lines read as one: each line a sentence.
std::string SpokenStep(const StepCard& card);

// Said where the steps are asked for with no birthday to count them from,
// before why the birthday names no day.
inline constexpr std::string_view kStepsNeedABirthday =
    "手続きと予防接種の日付は、生年月日から出します。";
// After the heading of a page the steps go on to.
inline constexpr std::string_view kStepsContinued = "（つづき）";

// The step's days as one line: 「令和8年(2026年)5月7日(木)まで」.
std::string StepWhen(const FirstStep& step);

// The calendar file's events of the steps: a last day as one event, a
// window as two, on its first and its last day; a step ticked as done is
// marked 「済」 and reminds of nothing. UIDs "{named}-step-{id}@pelundra" and
// "…-{id}-from@pelundra".
std::vector<CalendarEvent> StepEvents(const Plan& plan, std::string_view named);

}  // namespace pelundra

#endif  // PELUNDRA_PLAN_STEPS_VIEW_H_
