// ParseDateText on any bytes: a date it reads is a real day, and every form
// in which the system could write that day reads back to the same day.

#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/calendar.h"
#include "calendar/era.h"
#include "fuzz/check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pelundra;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto date = ParseDateText(text);
  if (!date) return 0;
  FUZZ_CHECK(date->ok(), "a parsed date is a real day in 0001..9999");
  for (std::string_view pattern :
       {"yyyy/mm/dd", "yyyy-mm-dd", "yyyy.mm.dd", "yyyy年mm月dd日", "yyyymmdd"}) {
    FUZZ_CHECK(ParseDateText(FormatDate(*date, pattern)) == date, "FormatDate text reads back");
  }
  if (const auto era = EraOf(*date)) {
    const std::string eraText =
        std::string{era->era} + std::to_string(era->year) + FormatDate(*date, "年mm月dd日");
    FUZZ_CHECK(ParseDateText(eraText) == date, "the era-dated form reads back");
  }
  // 令和 from its first day: its year N is 2018 + N.
  const bool reiwa = *date >= MakeDate(2019, 5, 1);
  // Appended, not prepended: g++ 12 warns falsely (-Wrestrict, GCC bug 105329)
  // about a literal inserted before a string.
  std::string reiwaText{"R"};
  reiwaText += std::to_string(YearOf(*date) - 2018) + FormatDate(*date, ".mm.dd");
  FUZZ_CHECK((ParseDateText(reiwaText) == date) == reiwa,
             "a 令和 date reads back from its first day");
  FUZZ_CHECK(ParseDateText(" " + text + "\u3000") == date, "blanks around change nothing");
  return 0;
}
