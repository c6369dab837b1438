/*
 * Turns a valid date into a Japanese era and year in two ways: EraOf knows only 昭和 and 平成, split
 * inside 1989, while ReigningEraOf searches four reigns by their first days. EraDatedText puts
 * EraOf's result in front of FormatDate's output, and ReigningYearText writes a year 1 as 元.
 */
#include "calendar/era.h"

namespace pelundra {

std::optional<EraYear> EraOf(CalendarDate date) {
  if (!date.ok() || date < kFirstEraDate) return std::nullopt;
  const int y = YearOf(date);
  const int showa = y - kShowaFirstYear + 1;
  const int heisei = y - kHeiseiFirstYear + 1;
  if (y == kHeiseiFirstYear) {
    // Both dates are in the same year, so the day of year decides: days 1 to 7 are 昭和64年 and day 8
    // onward is 平成1年.
    return DayOfYear(date) <= DayOfYear(kEraBoundary) ? EraYear{kShowa, showa}
                                                      : EraYear{kHeisei, 1};
  }
  if (y < kHeiseiFirstYear) return EraYear{kShowa, showa};
  return EraYear{kHeisei, heisei};
}

std::optional<EraYear> ReigningEraOf(CalendarDate date) {
  if (!date.ok() || date < kTaishoFirstDay) return std::nullopt;
  struct Reign {
    std::string_view era;
    CalendarDate firstDay;
  };
  // Newest first, so the first reign that starts on or before the date wins; 1926-12-24 falls
  // before 昭和 begins and counts as 大正 from 1912, year 15.
  constexpr Reign kReigns[] = {{kReiwa, kReiwaFirstDay},
                               {kHeisei, kHeiseiFirstDay},
                               {kShowa, kShowaFirstDay},
                               {kTaisho, kTaishoFirstDay}};
  for (const Reign& reign : kReigns) {
    if (date >= reign.firstDay) {
      return EraYear{reign.era, YearOf(date) - YearOf(reign.firstDay) + 1};
    }
  }
  return std::nullopt;
}

std::string ReigningYearText(const EraYear& year) {
  return std::string{year.era} + (year.year == 1 ? std::string{"元"} : std::to_string(year.year)) +
         "年";
}

std::optional<std::string> EraDatedText(CalendarDate date, std::string_view pattern) {
  const auto era = EraOf(date);
  if (!era) return std::nullopt;
  std::string text{era->era};
  text += std::to_string(era->year);
  text += "年";
  text += FormatDate(date, pattern);
  return text;
}

}  // namespace pelundra
