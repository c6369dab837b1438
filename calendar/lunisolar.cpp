#include "calendar/lunisolar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "calendar/astronomy.h"

namespace pelundra {

namespace {

using std::chrono::sys_days;

long DayNumber(CalendarDate date) { return sys_days{date.ymd()}.time_since_epoch().count(); }
int GregorianYearOf(long day) {
  return static_cast<int>(std::chrono::year_month_day{sys_days{std::chrono::days{day}}}.year());
}

struct Month {
  long first;  // the day in Japan holding its new moon, as a day number
  int year;    // of the 旧正月 that began its 旧暦 year
  int number;
  bool leap;
};

// The months from the one before the 11th month of 1924 to past 2100: every
// month of the range has both neighbouring winter solstices in the table.
std::vector<Month> ComputeMonths() {
  using namespace astronomy;
  constexpr double kJ2000 = 2451545.0;
  const auto jdeOfYear = [&](double year) { return kJ2000 + (year - 2000) * 365.2422; };

  // New moons, as the days in Japan that hold them.
  std::vector<Month> months;
  for (long k = static_cast<long>(std::floor((1924.8 - 2000) * 12.3685));; ++k) {
    const long day = JapanDayOf(UniversalTime(NewMoonJde(k)));
    months.push_back({day, 0, 0, false});
    if (GregorianYearOf(day) > 2101) break;
  }
  const auto monthHolding = [&](long day) {
    const auto after = std::upper_bound(months.begin(), months.end(), day,
                                        [](long d, const Month& m) { return d < m.first; });
    return static_cast<std::size_t>(after - months.begin()) - 1;
  };

  // The 中気 (the sun at a multiple of 30°) each month holds, and the months
  // that hold a winter solstice (270°).
  std::vector<bool> holdsChuki(months.size(), false);
  std::vector<std::size_t> solsticeMonths;
  double jde = jdeOfYear(1924.9);
  double degrees = std::ceil(ApparentSolarLongitude(jde) / 30) * 30;
  while (true) {
    degrees = std::fmod(degrees, 360.0);
    const double ahead = std::fmod(degrees - ApparentSolarLongitude(jde) + 360.0, 360.0);
    jde = SolarLongitudeJde(degrees, jde + ahead * 365.2422 / 360);
    const long day = JapanDayOf(UniversalTime(jde));
    if (day >= months.back().first) break;
    const std::size_t m = monthHolding(day);
    holdsChuki[m] = true;
    if (degrees == 270) solsticeMonths.push_back(m);
    jde += 1;
    degrees += 30;
  }

  // Numbers: 11 at each solstice month, then on; in a span of 13 months the
  // first without a 中気 is the leap month.
  for (std::size_t s = 0; s + 1 < solsticeMonths.size(); ++s) {
    const std::size_t from = solsticeMonths[s], to = solsticeMonths[s + 1];
    bool leapToPlace = to - from == 13;
    int number = 11;
    months[from].number = 11;
    for (std::size_t m = from + 1; m < to; ++m) {
      if (leapToPlace && !holdsChuki[m]) {
        months[m] = {months[m].first, 0, number, true};
        leapToPlace = false;
      } else {
        number = number % 12 + 1;
        months[m].number = number;
      }
    }
  }
  // Years: each 旧正月 begins one; the months before the first 旧正月 in the
  // table belong to the year before it.
  const auto firstNewYear =
      std::find_if(months.begin(), months.end(), [](const Month& m) { return m.number == 1; });
  int year = GregorianYearOf(firstNewYear->first) - 1;
  for (Month& m : months) {
    if (m.number == 1 && !m.leap) year = GregorianYearOf(m.first);
    m.year = year;
  }
  // Only the months whose numbers were settled: between the first and the
  // last solstice month.
  return {months.begin() + static_cast<long>(solsticeMonths.front()),
          months.begin() + static_cast<long>(solsticeMonths.back()) + 1};
}

const std::vector<Month>& Months() {
  static const std::vector<Month> months = ComputeMonths();
  return months;
}

constexpr std::array<std::string_view, 6> kRokuyo = {"大安", "赤口", "先勝",
                                                     "友引", "先負", "仏滅"};

}  // namespace

std::optional<LunisolarDate> LunisolarDateOf(CalendarDate date) {
  if (!date.ok() || date < kFirstLunisolarDate || kLastLunisolarDate < date) return std::nullopt;
  const std::vector<Month>& months = Months();
  const long day = DayNumber(date);
  const auto after = std::upper_bound(months.begin(), months.end(), day,
                                      [](long d, const Month& m) { return d < m.first; });
  const Month& m = *(after - 1);
  return LunisolarDate{m.year, m.number, m.leap, static_cast<int>(day - m.first) + 1};
}

std::optional<std::string_view> RokuyoOf(CalendarDate date) {
  const auto lunisolar = LunisolarDateOf(date);
  if (!lunisolar) return std::nullopt;
  return kRokuyo[static_cast<std::size_t>((lunisolar->month + lunisolar->day) % 6)];
}

}  // namespace pelundra
