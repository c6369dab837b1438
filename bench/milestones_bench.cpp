// How long one press's work takes: EvaluateMilestone for each key, reading
// each accepted date form, and the whole 1926-2100 sweep of every key; and
// the good days of a whole plan, as the window asks for them after a press.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "calendar/calendar.h"
#include "calendar/lunisolar.h"
#include "milestones/milestones.h"
#include "plan/good_days.h"
#include "plan/plan.h"

namespace {

using namespace pelundra;

void BM_EvaluateMilestone(benchmark::State& state) {
  const Milestone& m = kMilestones[static_cast<std::size_t>(state.range(0))];
  const MilestoneInputs inputs{"1989/1/1", "2", "31", "100"};
  for (auto _ : state) benchmark::DoNotOptimize(EvaluateMilestone(m.key, inputs));
  state.SetLabel(std::string{m.stem});
}
BENCHMARK(BM_EvaluateMilestone)->DenseRange(0, kMilestones.size() - 1);

const char* const kForms[] = {
    "1989/1/7",
    "1989-01-08",
    "1989.1.8",
    "1989年1月8日",
    "１９８９／１／８",
    "１９８９年１月８日",
    " 1989/1/8 10:30:15 ",
    "平成元年1月8日",
    "昭和64年1月7日",
    "H1.1.8",
    "s64/1/7",
    "令和8年3月15日",
    "R8.3.15",
    "20260315",
};

void BM_ParseDateText(benchmark::State& state) {
  const std::string text = kForms[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(ParseDateText(text));
  state.SetLabel(text);
}
BENCHMARK(BM_ParseDateText)->DenseRange(0, std::size(kForms) - 1);

// Every birthday from 1926 to 2100, every key, as the window would ask.
void BM_SweepEveryBirthdayEveryKey(benchmark::State& state) {
  std::vector<MilestoneInputs> birthdays;
  for (auto d = *ParseDateText("1926/1/1"); YearOf(d) <= 2100; d = *AddDays(d, 1)) {
    birthdays.push_back({FormatDate(d, "yyyy/mm/dd"), "2", "31", "100"});
  }
  for (auto _ : state) {
    for (const auto& inputs : birthdays) {
      for (const Milestone& m : kMilestones)
        benchmark::DoNotOptimize(EvaluateMilestone(m.key, inputs));
    }
  }
  state.counters["evaluations"] = static_cast<double>(birthdays.size() * kMilestones.size());
}
BENCHMARK(BM_SweepEveryBirthdayEveryKey)->Unit(benchmark::kMillisecond)->MinTime(2);

// A girl with every row's button pressed: the inputs and the boxes as the
// window holds them then.
const MilestoneInputs kGirl{"2026/3/15", "2", "31", "100"};

// Every box's suggestions, from the rows' results; the 旧暦 table is made
// before timing starts.
void BM_GoodDaysOfAPlan(benchmark::State& state) {
  benchmark::DoNotOptimize(RokuyoOf(MakeDate(2026, 3, 15)));
  const auto birthday = ParseDateText(kGirl.birthdayText);
  std::vector<MilestoneResult> now;
  for (const Milestone& m : kMilestones) now.push_back(EvaluateMilestone(m.key, kGirl));
  std::size_t suggestions = 0;
  for (auto _ : state) {
    suggestions = 0;
    for (const Milestone& m : kMilestones) {
      for (std::string_view box : m.outputBoxes()) {
        const auto days = GoodDaysOf(m.key, now[static_cast<std::size_t>(m.key)], box, birthday);
        suggestions += days.size();
        benchmark::DoNotOptimize(days.data());
      }
    }
  }
  state.counters["suggestions"] = static_cast<double>(suggestions);
}
BENCHMARK(BM_GoodDaysOfAPlan)->Unit(benchmark::kMicrosecond);

// The whole plan, good days included, for comparison.
void BM_MakePlan(benchmark::State& state) {
  benchmark::DoNotOptimize(RokuyoOf(MakeDate(2026, 3, 15)));
  const auto boxes = AllPressed(kGirl);
  for (auto _ : state) benchmark::DoNotOptimize(MakePlan({"はなこ", kGirl}, boxes));
}
BENCHMARK(BM_MakePlan)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
