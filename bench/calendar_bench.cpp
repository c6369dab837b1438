// The days a family chooses by: the first call, which computes the 旧暦's
// months (once per process), and every call after it.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "calendar/era.h"
#include "calendar/holidays.h"
#include "calendar/lunisolar.h"

namespace {

using namespace pelundra;

// Days spread over the range, visited in turn so no answer is cached by the
// branch predictor alone.
CalendarDate NthDay(std::int64_t n) {
  return *AddDays(kFirstLunisolarDate, static_cast<double>((n * 7919) % 63913));
}

// Each function over days spread through the range.
template <auto kFunction>
void BM_Day(benchmark::State& state) {
  std::int64_t n = 0;
  for (auto _ : state) benchmark::DoNotOptimize(kFunction(NthDay(++n)));
}
BENCHMARK(BM_Day<&LunisolarDateOf>)->Name("LunisolarDateOf");
BENCHMARK(BM_Day<&RokuyoOf>)->Name("RokuyoOf");
BENCHMARK(BM_Day<&HolidayNameOf>)->Name("HolidayNameOf");
BENCHMARK(BM_Day<&IsOfficeClosed>)->Name("IsOfficeClosed");
BENCHMARK(BM_Day<&BirthRegistrationDeadline>)->Name("BirthRegistrationDeadline");
BENCHMARK(BM_Day<&ReigningEraOf>)->Name("ReigningEraOf");

}  // namespace

int main(int argc, char** argv) {
  // The first call, before any benchmark has made the table.
  const auto start = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(LunisolarDateOf(MakeDate(2026, 3, 15)));
  const std::chrono::duration<double, std::milli> first = std::chrono::steady_clock::now() - start;
  std::printf("first call of LunisolarDateOf (computes 1924-2101): %.2f ms\n", first.count());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
