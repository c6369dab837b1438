/*
 * Translates between the core's inputs and date boxes and the names they go by: input names come
 * from kInputNames, date box names from each milestone's outputBoxes, and lookups by name scan
 * those tables in order and return the first match.
 */
#include "plan/box_names.h"

namespace pelundra {

namespace {

constexpr bool InputsInOrder() {
  for (std::size_t i = 0; i < kInputNames.size(); ++i) {
    if (kInputNames[i].input != static_cast<Input>(i)) return false;
  }
  return true;
}
// Breaks the build if kInputNames leaves enum order, which NameOf(Input) relies on by indexing it.
static_assert(InputsInOrder());

}  // namespace

std::optional<Input> InputNamed(std::string_view name) {
  for (const InputName& in : kInputNames) {
    if (in.name == name) return in.input;
  }
  return std::nullopt;
}

std::string_view NameOf(DateBoxId box) {
  const auto boxes = MilestoneOf(box.key).outputBoxes();
  return box.visit < boxes.size() ? boxes[box.visit] : std::string_view{};
}

std::optional<DateBoxId> DateBoxNamed(std::string_view name) {
  if (name.empty()) return std::nullopt;
  for (const Milestone& m : kMilestones) {
    const auto boxes = m.outputBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      if (boxes[i] == name) return DateBoxId{m.key, i};
    }
  }
  return std::nullopt;
}

std::optional<Input> CountInputOf(MilestoneKey key) {
  const std::string_view box = MilestoneOf(key).countBox;
  return box.empty() ? std::nullopt : InputNamed(box);
}

}  // namespace pelundra
