// The boxes a family fills, by what they are, and the one table of the
// names they go by outside the core.
//
// The core names an input by `Input` and a date box by its row and visit
// (`DateBoxId`: 七五三's second visit is {san, 1}). Names are the window's
// control names, which a `v=1` link and a stored plan also use; they are
// read and written here only, the date boxes' from the milestone catalogue:
//
//   NameOf(Input::omiyaDays)                     -> "txtomiya2"
//   InputNamed("txthappy")                       -> Input::birthday
//   NameOf(DateBoxId{MilestoneKey::san, 1})      -> "txtsan2"
//   DateBoxNamed("txtsan2")                      -> {san, 1}
//   InputNamed("txtseku"), DateBoxNamed("txtseku2") -> nothing

#ifndef PELUNDRA_PLAN_BOX_NAMES_H_
#define PELUNDRA_PLAN_BOX_NAMES_H_

#include <array>
#include <compare>
#include <cstddef>
#include <optional>
#include <string_view>

#include "milestones/milestones.h"

namespace pelundra {

enum class Input { name, birthday, sex, omiyaDays, eatDays };

// A row's date box: visit 0, or 1 for 七五三's second.
struct DateBoxId {
  MilestoneKey key;
  std::size_t visit = 0;
  friend auto operator<=>(const DateBoxId&, const DateBoxId&) = default;
};

struct InputName {
  Input input;
  std::string_view name;
};
inline constexpr std::array<InputName, 5> kInputNames = {{
    {Input::name, "txtname"},
    {Input::birthday, "txthappy"},
    {Input::sex, "txtseku2"},
    {Input::omiyaDays, "txtomiya2"},
    {Input::eatDays, "txteat2"},
}};

constexpr std::string_view NameOf(Input input) {
  return kInputNames[static_cast<std::size_t>(input)].name;
}
std::optional<Input> InputNamed(std::string_view name);
// Empty for a visit its row has not.
std::string_view NameOf(DateBoxId box);
std::optional<DateBoxId> DateBoxNamed(std::string_view name);

// The day count a row reads, if it reads one: omiya -> Input::omiyaDays.
std::optional<Input> CountInputOf(MilestoneKey key);

}  // namespace pelundra

#endif  // PELUNDRA_PLAN_BOX_NAMES_H_
