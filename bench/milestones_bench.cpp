// How long one press's work takes: EvaluateMilestone for each key, reading
// each accepted date form, and the whole 1926-2100 sweep of every key.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "calendar/calendar.h"
#include "milestones/milestones.h"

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

}  // namespace

BENCHMARK_MAIN();
