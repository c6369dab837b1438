/*
 * Holds the fixed scripts that each surface's tests replay and turns their steps into core
 * actions. The small builders make ScriptStep values whose views point at string literals, so the
 * steps outlive any caller. FamilyScripts builds its list once, on first call. ActionOf resolves
 * box names through InputNamed and DateBoxNamed and aborts on an unknown name, so a misnamed box
 * stops the run.
 */
#include "plan/testing/family_scripts.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace pelundra::testing_support {

namespace {

using K = ScriptStep::Kind;

ScriptStep Type(std::string_view box, std::string_view text) { return {K::type, box, text}; }
constexpr ScriptStep kPressAll{K::pressAll, {}, {}};
ScriptStep Choose(std::string_view box, std::string_view day) { return {K::choose, box, day}; }
ScriptStep Back(std::string_view box) { return {K::back, box, {}}; }

// A box of the scripts, by the name its surfaces' controls have.
template <typename Id>
Id Named(std::optional<Id> id, std::string_view name) {
  if (!id) {
    // %.*s prints the view by its length, since a string_view need not end in a null.
    std::fprintf(stderr, "No box named %.*s\n", static_cast<int>(name.size()), name.data());
    std::abort();
  }
  return *id;
}

}  // namespace

const std::vector<FamilyScript>& FamilyScripts() {
  // Past the ordinary path, the scripts cover empty counts, a missing sex code, a birthday naming
  // no day that is then fixed, and counts large or negative enough to carry a date out of the
  // calendar.
  static const std::vector<FamilyScript> scripts = {
      {"a girl's plan, a day chosen, kept by press all, then back to the rule's",
       {Type("txtname", "はなこ"), Type("txthappy", "2026/3/15"), Type("txtseku2", "2"),
        Type("txtomiya2", "31"), Type("txteat2", "100"), kPressAll,
        Choose("txtomiya", "2026-04-19"), kPressAll, Back("txtomiya")}},
      {"empty day counts, said by press all",
       {Type("txthappy", "2026/12/30"), Type("txtseku2", "1"), kPressAll}},
      {"no sex code: the rest written, the sex box named, then fixed",
       {Type("txthappy", "R8.3.15"), Type("txtomiya2", "30"), Type("txteat2", "110"), kPressAll,
        Type("txtseku2", "1"), kPressAll}},
      {"a birthday that names no day, then fixed; the chosen day comes back",
       {Type("txthappy", "2026/3/15"), Type("txtseku2", "2"), Type("txtomiya2", "31"),
        Type("txteat2", "100"), kPressAll, Choose("txtseku", "2027-03-01"),
        Type("txthappy", "2026/2/30"), kPressAll, Type("txthappy", "2026/2/3"), kPressAll}},
      {"a count that carries the date out of the calendar",
       {Type("txthappy", "2026/3/15"), Type("txtseku2", "2"), Type("txtomiya2", "99999999"),
        Type("txteat2", "-30"), kPressAll}},
  };
  return scripts;
}

Action ActionOf(const ScriptStep& step) {
  switch (step.kind) {
    case K::type:
      return EditInput{Named(InputNamed(step.box), step.box), std::string{step.text}};
    case K::pressAll:
      return PressAll{};
    case K::choose: {
      // Text that does not parse as a day becomes a default CalendarDate instead of stopping the
      // script.
      const auto day = ParseDateText(step.text);
      return ChooseDay{Named(DateBoxNamed(step.box), step.box), day.value_or(CalendarDate{})};
    }
    case K::back:
      // back leaves the switch, and its BackToRule is built after it.
      break;
  }
  return BackToRule{Named(DateBoxNamed(step.box), step.box)};
}

}  // namespace pelundra::testing_support
