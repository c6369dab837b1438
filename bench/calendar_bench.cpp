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

void BM_LunisolarDateOf(benchmark::State& state) {
  std::int64_t n = 0;
  for (auto _ : state) benchmark::DoNotOptimize(LunisolarDateOf(NthDay(++n)));
}
BENCHMARK(BM_LunisolarDateOf);

void BM_RokuyoOf(benchmark::State& state) {
  std::int64_t n = 0;
  for (auto _ : state) benchmark::DoNotOptimize(RokuyoOf(NthDay(++n)));
}
BENCHMARK(BM_RokuyoOf);

void BM_HolidayNameOf(benchmark::State& state) {
  std::int64_t n = 0;
  for (auto _ : state) benchmark::DoNotOptimize(HolidayNameOf(NthDay(++n)));
}
BENCHMARK(BM_HolidayNameOf);

void BM_IsOfficeClosed(benchmark::State& state) {
  std::int64_t n = 0;
  for (auto _ : state) benchmark::DoNotOptimize(IsOfficeClosed(NthDay(++n)));
}
BENCHMARK(BM_IsOfficeClosed);

void BM_BirthRegistrationDeadline(benchmark::State& state) {
  std::int64_t n = 0;
  for (auto _ : state) benchmark::DoNotOptimize(BirthRegistrationDeadline(NthDay(++n)));
}
BENCHMARK(BM_BirthRegistrationDeadline);

void BM_ReigningEraOf(benchmark::State& state) {
  std::int64_t n = 0;
  for (auto _ : state) benchmark::DoNotOptimize(ReigningEraOf(NthDay(++n)));
}
BENCHMARK(BM_ReigningEraOf);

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
