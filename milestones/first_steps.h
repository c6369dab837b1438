// The first years' dated steps after a birth: the paperwork with a legal
// last day, the checkups and the routine vaccinations, each counted from the
// birthday as its law counts (calendar/ages.h), with the law beside it.
//
//   FirstStepsOf(MakeDate(2026, 4, 18))[0]
//       -> {"allowance", paperwork, computed, 「児童手当の認定請求」,
//           .last = 2026-05-07, .moved = 「15日目の5月3日は役所の休み（憲法記念日）のため」,
//           .law = 「児童手当法7条・8条」, .who = 「お住まいの市区町村（公務員は勤務先）」, …}
//
// A step is `computed` when a national law or notice fixes its day or
// window; it is a `reminder` where a city, an insurer or a clinic decides
// (the day given is then the usual one, or none), to be checked locally.
// A window runs from `from` to `last`, both days included; a step with no
// `from` has a last day only. A vaccination also has the standard window of
// the ministry's 定期接種実施要領 (`standardFrom`..`standardLast`); its doses
// and intervals are the doctor's and the city's, not the program's.
//
// The steps are the national rules as in force in 2026: 五種混合 since
// 2024-04-01 (4種混合 gone), 20価 小児肺炎球菌 since 2024-10-01, 児童手当
// as reformed in 2024-10. `id` names a step for good (a plan's ticks, a
// calendar event's UID); the list is in the order of its first day.
//
// Everything here is a pure function of its arguments.

#ifndef PELUNDRA_MILESTONES_FIRST_STEPS_H_
#define PELUNDRA_MILESTONES_FIRST_STEPS_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar.h"

namespace pelundra {

enum class StepKind { paperwork, checkup, vaccination };
enum class StepBasis { computed, reminder };

struct FirstStep {
  std::string_view id;  // "allowance", "rota-first", …
  StepKind kind = StepKind::paperwork;
  StepBasis basis = StepBasis::computed;
  std::string_view name;  // 「児童手当の認定請求」
  std::optional<CalendarDate> from = {}, last = {};
  std::optional<CalendarDate> standardFrom = {}, standardLast = {};
  std::string_view counting = {};  // how the days are counted, in a line
  std::string moved = {};          // why the last day moved past closed days, or empty
  std::string_view law = {};       // 「児童手当法7条・8条」
  std::string_view who = {};       // whom the family deals with
  std::string_view note = {};      // what else the family must know, or empty
  // The day the list is ordered by: the standard window's first day, else
  // the first day, else the last, else a reminder's usual day.
  CalendarDate orderDay = {};
  friend bool operator==(const FirstStep&, const FirstStep&) = default;
};

// Whether `id` names a step, and its name (empty for none).
bool IsFirstStepId(std::string_view id);
std::string FirstStepName(std::string_view id);

// Every step for a child born on `birthday`, by `orderDay`; a step whose
// days would leave the supported range is left out.
std::vector<FirstStep> FirstStepsOf(CalendarDate birthday);

// Said under the list on every surface.
inline constexpr std::string_view kStepsCaveat =
    "日付は予定を立てるための目安です。最後は、お住まいの市区町村・保険者・医師の案内に従って"
    "下さい。予防接種の回数と間隔は、医師と市区町村が決めます。";
inline constexpr std::string_view kCheckLocally = "お住まいの市区町村で確かめて下さい";

}  // namespace pelundra

#endif  // PELUNDRA_MILESTONES_FIRST_STEPS_H_
