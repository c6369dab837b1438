// EvaluateMilestone on any key and any four input texts: deterministic, reads
// only its own inputs, names only its own row's boxes, and writes only texts
// of the era-dated shape of its pattern.
//
// Input: one byte for the key, then the four texts separated by 0x1F.

#include <algorithm>
#include <cstdint>
#include <string>

#include "calendar/calendar.h"
#include "fuzz/check.h"
#include "milestones/milestones.h"
#include "milestones/testing/shown_date.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pelundra;
  if (size == 0) return 0;
  const MilestoneKey key = kMilestones[data[0] % kMilestones.size()].key;
  std::string fields[4];
  int field = 0;
  for (std::size_t i = 1; i < size; ++i) {
    if (data[i] == 0x1F && field < 3) {
      ++field;
    } else {
      fields[field] += static_cast<char>(data[i]);
    }
  }
  const MilestoneInputs inputs{fields[0], fields[1], fields[2], fields[3]};
  const MilestoneResult result = EvaluateMilestone(key, inputs);
  FUZZ_CHECK(EvaluateMilestone(key, inputs) == result, "deterministic");

  // Inputs the rule does not read change nothing.
  const bool readsSex = key == MilestoneKey::seku || key == MilestoneKey::san;
  MilestoneInputs others = inputs;
  // Whole strings moved in: g++ 12 warns falsely (-Wrestrict, GCC bug 105329)
  // when a short literal is assigned into a string in place.
  if (!readsSex) others.sexText = std::string{"2"};
  if (key != MilestoneKey::omiya) others.omiyaDaysText = std::string{"1"};
  if (key != MilestoneKey::eat) others.eatDaysText = std::string{"1"};
  FUZZ_CHECK(EvaluateMilestone(key, others) == result, "reads only its own inputs");

  const bool readable = ParseDateText(inputs.birthdayText).has_value();
  FUZZ_CHECK(std::holds_alternative<BirthdayUnreadable>(result) == !readable,
             "BirthdayUnreadable exactly when the birthday cannot be read");
  const double sex = LeadingNumber(inputs.sexText);
  if (std::holds_alternative<NoChange>(result)) {
    FUZZ_CHECK(readsSex && sex != 1 && sex != 2, "NoChange only for a sex code of neither");
  }
  if (const auto* writes = std::get_if<Writes>(&result)) {
    const auto boxes = MilestoneOf(key).outputBoxes();
    FUZZ_CHECK(writes->writes.size() == boxes.size(), "the whole row is written");
    for (std::size_t i = 0; i < writes->writes.size(); ++i) {
      const BoxWrite& w = writes->writes[i];
      FUZZ_CHECK(std::find(boxes.begin(), boxes.end(), w.box) != boxes.end(), "own boxes only");
      for (std::size_t j = 0; j < i; ++j)
        FUZZ_CHECK(writes->writes[j].box != w.box, "each box once");
      if (w.text.empty()) {
        FUZZ_CHECK(key == MilestoneKey::san && sex == 1 && w.box == "txtsan2" && i == 0,
                   "only a boy's second 七五三 box is emptied, first");
        continue;
      }
      FUZZ_CHECK(testing_support::ShapeFault(key, sex == 2, w.text).empty(),
                 "an era-dated text of the milestone's pattern");
    }
  }
  return 0;
}
