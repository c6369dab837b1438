#include "calendar/holidays.h"

namespace pelundra {

namespace {

using std::chrono::sys_days;

constexpr unsigned kSunday = 0, kMonday = 1, kSaturday = 6;

unsigned WeekdayOf(CalendarDate date) {
  return std::chrono::weekday{sys_days{date.ymd()}}.c_encoding();
}

CalendarDate Plus(CalendarDate date, int days) {
  return CalendarDate{std::chrono::year_month_day{sys_days{date.ymd()} + std::chrono::days{days}}};
}

// The n-th Monday of a month is the Monday among its days 7n−6 to 7n.
bool IsNthMonday(CalendarDate date, int n) {
  return WeekdayOf(date) == kMonday && (DayOf(date) + 6) / 7 == n;
}

// A 国民の祝日 by its own rule; the days the law adds around them (振替休日,
// 国民の休日) are not among these. The one-off days of 2019 count as
// 国民の祝日 by their own law; those of 1959 to 1993 do not.
std::optional<std::string_view> NationalHoliday(CalendarDate date) {
  if (date < kFirstHolidayDate) return std::nullopt;
  const int y = YearOf(date), m = MonthOf(date), d = DayOf(date);
  switch (m) {
    case 1:
      if (d == 1 && y >= 1949) return "元日";
      if (y >= 1949 && y <= 1999 ? d == 15 : y >= 2000 && IsNthMonday(date, 2)) return "成人の日";
      break;
    case 2:
      if (d == 11 && y >= 1967) return "建国記念の日";
      if (d == 23 && y >= 2020) return "天皇誕生日";
      break;
    case 3:
      if (y >= 1949 && d == VernalEquinoxDay(y)) return "春分の日";
      break;
    case 4:
      if (d == 29) {
        if (y <= 1988) return "天皇誕生日";
        return y <= 2006 ? "みどりの日" : "昭和の日";
      }
      break;
    case 5:
      if (y == 2019 && d == 1) return "天皇の即位の日";
      if (d == 3 && y >= 1949) return "憲法記念日";
      if (d == 4 && y >= 2007) return "みどりの日";
      if (d == 5 && y >= 1949) return "こどもの日";
      break;
    case 7:
      if (y == 2020) {
        if (d == 23) return "海の日";
        if (d == 24) return "スポーツの日";
      } else if (y == 2021) {
        if (d == 22) return "海の日";
        if (d == 23) return "スポーツの日";
      } else if (y >= 1996 && y <= 2002 ? d == 20 : y >= 2003 && IsNthMonday(date, 3)) {
        return "海の日";
      }
      break;
    case 8:
      if (y >= 2016 && d == (y == 2020 ? 10 : y == 2021 ? 8 : 11)) return "山の日";
      break;
    case 9:
      if (y >= 1966 && y <= 2002 ? d == 15 : y >= 2003 && IsNthMonday(date, 3)) return "敬老の日";
      if (d == AutumnalEquinoxDay(y)) return "秋分の日";
      break;
    case 10:
      if (y == 2019 && d == 22) return "即位礼正殿の儀";
      if (y >= 1966 && y <= 1999 && d == 10) return "体育の日";
      if (y >= 2000 && y <= 2019 && IsNthMonday(date, 2)) return "体育の日";
      if (y >= 2022 && IsNthMonday(date, 2)) return "スポーツの日";
      break;
    case 11:
      if (d == 3) return "文化の日";
      if (d == 23) return "勤労感謝の日";
      break;
    case 12:
      if (d == 23 && y >= 1989 && y <= 2018) return "天皇誕生日";
      break;
    default:
      break;
  }
  return std::nullopt;
}

// Days off by their own laws, which move no other day.
std::optional<std::string_view> OneOffHoliday(CalendarDate date) {
  if (date == MakeDate(1959, 4, 10)) return "皇太子明仁親王の結婚の儀";
  if (date == MakeDate(1989, 2, 24)) return "昭和天皇の大喪の礼";
  if (date == MakeDate(1990, 11, 12)) return "即位礼正殿の儀";
  if (date == MakeDate(1993, 6, 9)) return "皇太子徳仁親王の結婚の儀";
  return std::nullopt;
}

constexpr CalendarDate kSubstituteHolidayStart = MakeDate(1973, 4, 12);
constexpr CalendarDate kCitizensHolidayStart = MakeDate(1985, 12, 27);
constexpr CalendarDate kAmendment2007 = MakeDate(2007, 1, 1);

// 振替休日: the day after a holiday on a Sunday; from 2007 the first day
// after it that is no holiday.
bool IsSubstituteHoliday(CalendarDate date) {
  CalendarDate before = Plus(date, -1);
  if (before < kSubstituteHolidayStart) return false;
  if (date < kAmendment2007) return WeekdayOf(before) == kSunday && NationalHoliday(before);
  for (; NationalHoliday(before); before = Plus(before, -1)) {
    if (WeekdayOf(before) == kSunday) return true;
  }
  return false;
}

// 国民の休日: a day between two holidays; before 2007 not a Sunday.
bool IsCitizensHoliday(CalendarDate date) {
  if (date < kCitizensHolidayStart) return false;
  if (date < kAmendment2007 && WeekdayOf(date) == kSunday) return false;
  return NationalHoliday(Plus(date, -1)) && NationalHoliday(Plus(date, 1));
}

// The 暦要項's formula: the day is int(base + 0.242194 (Y − 1980) − leap days),
// the leap days counted from 1983 before 1980 and from 1980 after; both
// integer parts are taken toward zero.
int EquinoxDay(int year, double before1980, double from1980, double from2100) {
  const double base = year <= 1979 ? before1980 : year <= 2099 ? from1980 : from2100;
  const int leapDays = year <= 1979 ? (year - 1983) / 4 : (year - 1980) / 4;
  return static_cast<int>(base + 0.242194 * (year - 1980) - leapDays);
}

// Saturdays closed by law: none before 1989; the second and fourth of each
// month from 1989-01-01 (行政機関の休日に関する法律, 昭和63年法律第91号, and
// 地方自治法 4条の2 as amended that year); every one from 1992-05-01 (平成4年
// 法律第28号). Before 1989 a deadline moved only past Sundays, holidays and
// the year's end (民法 142条 and the offices' custom for 12/29 to 1/3).
constexpr CalendarDate kSecondAndFourthSaturdays = MakeDate(1989, 1, 1);
constexpr CalendarDate kEverySaturday = MakeDate(1992, 5, 1);

bool IsClosedSaturday(CalendarDate date) {
  if (date < kSecondAndFourthSaturdays) return false;
  if (date >= kEverySaturday) return true;
  const int nth = (DayOf(date) + 6) / 7;
  return nth == 2 || nth == 4;
}

}  // namespace

int VernalEquinoxDay(int year) { return EquinoxDay(year, 20.8357, 20.8431, 21.8510); }
int AutumnalEquinoxDay(int year) { return EquinoxDay(year, 23.2588, 23.2488, 24.2488); }

std::optional<std::string_view> HolidayNameOf(CalendarDate date) {
  if (!date.ok() || date < kFirstHolidayDate || kLastHolidayDate < date) return std::nullopt;
  if (auto name = NationalHoliday(date)) return name;
  if (auto name = OneOffHoliday(date)) return name;
  if (IsSubstituteHoliday(date)) return "振替休日";
  if (IsCitizensHoliday(date)) return "国民の休日";
  return std::nullopt;
}

bool IsOfficeClosed(CalendarDate date) {
  const unsigned weekday = WeekdayOf(date);
  if (weekday == kSunday || (weekday == kSaturday && IsClosedSaturday(date))) return true;
  const int m = MonthOf(date), d = DayOf(date);
  if ((m == 12 && d >= 29) || (m == 1 && d <= 3)) return true;
  return HolidayNameOf(date).has_value();
}

std::optional<CalendarDate> BirthRegistrationDeadline(CalendarDate birthday) {
  // The birth day is day 1, so the 14th day is 13 days later.
  auto deadline = AddDays(birthday, 13);
  while (deadline && IsOfficeClosed(*deadline)) deadline = AddDays(*deadline, 1);
  return deadline;
}

}  // namespace pelundra
