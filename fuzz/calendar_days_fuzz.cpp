// The days a family chooses by, on any day: 旧暦, 六曜, holidays, office
// days, the registration deadline and the reigning era agree with each
// other and with their ranges.
//
// Input: up to four bytes, a day number from 0001-01-01 (taken modulo the
// days of the supported range).

#include <cstdint>
#include <string_view>

#include "calendar/calendar.h"
#include "calendar/era.h"
#include "calendar/holidays.h"
#include "calendar/lunisolar.h"
#include "fuzz/check.h"

// Each input picks one day and checks the day-related results against each other and against their
// ranges.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pelundra;
  std::uint32_t bytes = 0;
  // The first four bytes are taken big-endian, and an empty input gives 0, the first supported
  // date.
  for (std::size_t i = 0; i < size && i < 4; ++i) bytes = bytes << 8 | data[i];
  // The span counts days inclusively, hence the + 1.
  const long span = (std::chrono::sys_days{kLastSupportedDate.ymd()} -
                     std::chrono::sys_days{kFirstSupportedDate.ymd()})
                        .count() +
                    1;
  // The remainder keeps the offset within the supported range, which the unchecked dereference
  // relies on.
  const CalendarDate date = *AddDays(kFirstSupportedDate, static_cast<double>(bytes % span));

  const auto lunisolar = LunisolarDateOf(date);
  const bool inLunisolarRange = kFirstLunisolarDate <= date && date <= kLastLunisolarDate;
  FUZZ_CHECK(lunisolar.has_value() == inLunisolarRange, "旧暦 exactly on 1926..2100");
  FUZZ_CHECK(RokuyoOf(date).has_value() == inLunisolarRange, "六曜 exactly where the 旧暦 is");
  if (lunisolar) {
    FUZZ_CHECK(lunisolar->month >= 1 && lunisolar->month <= 12, "a month 1..12");
    FUZZ_CHECK(lunisolar->day >= 1 && lunisolar->day <= 30, "a day 1..30");
    FUZZ_CHECK(lunisolar->year == YearOf(date) || lunisolar->year == YearOf(date) - 1,
               "the 旧暦 year is this year or the one before");
    const auto next = LunisolarDateOf(*AddDays(date, 1));
    // Day 1 starts a new month. Any other next day must be the next day of the same month, and an
    // empty next date is not checked.
    if (next && next->day != 1) {
      FUZZ_CHECK(next->day == lunisolar->day + 1 && next->month == lunisolar->month,
                 "days run on within a month");
    }
  }

  const auto holiday = HolidayNameOf(date);
  if (holiday) {
    FUZZ_CHECK(kFirstHolidayDate <= date && date <= kLastHolidayDate, "holidays only in range");
    FUZZ_CHECK(IsOfficeClosed(date), "a holiday closes the office");
    FUZZ_CHECK(!holiday->empty(), "a holiday has a name");
  }

  // A deadline lies 13 to 27 days after the day and falls on an open day.
  if (const auto deadline = BirthRegistrationDeadline(date)) {
    FUZZ_CHECK(!IsOfficeClosed(*deadline), "a deadline is an open day");
    const auto days =
        (std::chrono::sys_days{deadline->ymd()} - std::chrono::sys_days{date.ymd()}).count();
    FUZZ_CHECK(days >= 13, "never before the 14th day");
    FUZZ_CHECK(days <= 13 + 14, "a closed spell is short");
  } else {
    // Only a day within the last 30 of the range may lack a deadline.
    FUZZ_CHECK(date > *AddDays(kLastSupportedDate, -30),
               "a deadline only lacks at the range's end");
  }

  const auto era = ReigningEraOf(date);
  FUZZ_CHECK(era.has_value() == (date >= kTaishoFirstDay), "an era from 大正 on");
  if (era) {
    FUZZ_CHECK(era->year >= 1, "era years from 1");
    const auto showaOrHeisei = EraOf(date);
    // The two eras are compared only from 昭和's first day up to the day before 令和.
    if (showaOrHeisei && date >= kShowaFirstDay && date < kReiwaFirstDay) {
      FUZZ_CHECK(*era == *showaOrHeisei,
                 "昭和 and 平成 agree with the written era in their reigns");
    }
  }
  return 0;
}
