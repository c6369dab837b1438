// What a family does, as scripts that every surface's tests play through
// their own controls (keys into the boxes, Ctrl+Return or Enter, the day
// chooser, 「決まりの日に戻す」) and compare, at each step that is not typing,
// with what the core's session gives for the same actions.
//
// Typing is a whole text typed into an input box; a surface may do more on
// the way (the page presses every row at each key), which ends in the same
// session at the next press. A day chosen lies in the month of the box's
// date, so that every chooser opens on it.

#ifndef PELUNDRA_PLAN_TESTING_FAMILY_SCRIPTS_H_
#define PELUNDRA_PLAN_TESTING_FAMILY_SCRIPTS_H_

#include <string_view>
#include <vector>

#include "plan/session.h"

namespace pelundra::testing_support {

struct ScriptStep {
  enum class Kind { type, pressAll, choose, back };
  Kind kind;
  std::string_view box;   // the input typed into, or the date box
  std::string_view text;  // typed; for choose, the day as "2026-04-19"
};

struct FamilyScript {
  std::string_view name;
  std::vector<ScriptStep> steps;
};

const std::vector<FamilyScript>& FamilyScripts();

// The core's action for a step.
Action ActionOf(const ScriptStep& step);

}  // namespace pelundra::testing_support

#endif  // PELUNDRA_PLAN_TESTING_FAMILY_SCRIPTS_H_
