#include "milestones/milestones.h"

#include <utility>

#include "calendar/calendar.h"
#include "calendar/era.h"

namespace pelundra {

namespace {

// The bracket after 年 is full-width in some patterns and ASCII in others;
// each is written exactly as the window has always shown it.
constexpr std::string_view kDayPattern = "(yyyy年）mm月dd日(aaaa)";
constexpr std::string_view kComingOfAgePattern = "(yyyy年)mm月dd日(aaaa)";
constexpr std::string_view kSchoolPattern = "(yyyy年)04月01日(aaaa)";
constexpr std::string_view kBoysFestivalPattern = "(yyyy年）05月05日(aaaa)";
constexpr std::string_view kGirlsFestivalPattern = "(yyyy年）03月03日(aaaa)";
constexpr std::string_view kShichigosanPattern = "(yyyy年)11月15日(aaaa)";
constexpr std::string_view kJusanmairiPattern = "(yyyy年）04月13日(aaaa)";

struct MonthDay {
  int month, day;
};

bool OnOrAfter(CalendarDate b, MonthDay cutoff) {
  return MonthOf(b) != cutoff.month ? MonthOf(b) > cutoff.month : DayOf(b) >= cutoff.day;
}

// `day` in the year of the anniversary `years` after the birthday.
std::optional<CalendarDate> DayInAnniversaryYear(CalendarDate b, int years, MonthDay day) {
  const auto anniversary = AddYears(b, years);
  if (!anniversary) return std::nullopt;
  return MakeDate(YearOf(*anniversary), day.month, day.day);
}

constexpr std::string_view kBirthdayBox = "txthappy";

// The text of each date, or DateOutOfRange when any cannot be shown: a row is
// written whole or not at all. The birthday is at fault: every date here is
// a fixed distance after it, so a date that cannot be shown is too early
// when the birthday is before 1926 and too late otherwise.
MilestoneResult WriteAll(
    CalendarDate b,
    std::initializer_list<std::pair<std::string_view, std::optional<std::string>>> texts) {
  Writes result;
  for (const auto& [box, text] : texts) {
    if (!text) return DateOutOfRange{std::string{kBirthdayBox}, b < kFirstEraDate};
    result.writes.push_back({std::string{box}, *text});
  }
  return result;
}

std::optional<std::string> TextOf(std::optional<CalendarDate> date, std::string_view pattern) {
  if (!date) return std::nullopt;
  return EraDatedText(*date, pattern);
}

MilestoneResult WriteOne(CalendarDate b, MilestoneKey key, std::optional<CalendarDate> date,
                         std::string_view pattern) {
  return WriteAll(b, {{MilestoneOf(key).boxNames[0], TextOf(date, pattern)}});
}

long DaysBetween(CalendarDate from, CalendarDate to) {
  using std::chrono::sys_days;
  return static_cast<long>((sys_days{to.ymd()} - sys_days{from.ymd()}).count());
}

// お宮参り and お食初め: the birthday moved by the days typed into the row's
// count box. When the date cannot be shown, the count is at fault, unless no
// count could help because the birthday itself cannot be shown.
MilestoneResult CountedDays(CalendarDate b, MilestoneKey key, const std::string& countText,
                            DayCount counting) {
  const double days = DaysAfterBirth(countText, counting);
  MilestoneResult result = WriteOne(b, key, AddDays(b, days), kDayPattern);
  if (!std::holds_alternative<DateOutOfRange>(result) || b < kFirstEraDate) return result;
  const long first = counting == DayCount::fromOne ? 1 : 0;
  return DateOutOfRange{std::string{MilestoneOf(key).countBox}, days < 0,
                        DaysBetween(b, kFirstEraDate) + first,
                        DaysBetween(b, kLastSupportedDate) + first};
}

// School entry on 1 April; a child born January to March takes the earlier year.
struct SchoolEntry {
  MilestoneKey key;
  int later, earlier;
};
constexpr SchoolEntry kSchoolEntries[] = {
    {MilestoneKey::you, 4, 3},   {MilestoneKey::scl, 7, 6},   {MilestoneKey::jun, 13, 12},
    {MilestoneKey::hig, 16, 15}, {MilestoneKey::col, 19, 18},
};

enum class Sex { boy, girl };

std::optional<Sex> SexOf(const MilestoneInputs& inputs) {
  const double code = LeadingNumber(inputs.sexText);
  if (code == 1) return Sex::boy;
  if (code == 2) return Sex::girl;
  return std::nullopt;
}

MilestoneResult FirstFestival(CalendarDate b, Sex sex) {
  const MonthDay day = sex == Sex::boy ? MonthDay{5, 5} : MonthDay{3, 3};
  // The cut-off lies a month before the festival: a festival within about a
  // month of the birth moves to the next year.
  const MonthDay cutoff = sex == Sex::boy ? MonthDay{4, 5} : MonthDay{2, 3};
  const auto pattern = sex == Sex::boy ? kBoysFestivalPattern : kGirlsFestivalPattern;
  return WriteOne(b, MilestoneKey::seku, DayInAnniversaryYear(b, OnOrAfter(b, cutoff) ? 1 : 0, day),
                  pattern);
}

MilestoneResult Shichigosan(CalendarDate b, Sex sex) {
  constexpr MonthDay kDay{11, 15};
  const auto& [first, second] = MilestoneOf(MilestoneKey::san).boxNames;
  const auto visit = [&](int age) {
    return TextOf(DayInAnniversaryYear(b, age, kDay), kShichigosanPattern);
  };
  // A boy has one visit: the second box is emptied so no girl's date stays beside it.
  if (sex == Sex::boy) return WriteAll(b, {{second, ""}, {first, visit(5)}});
  return WriteAll(b, {{first, visit(3)}, {second, visit(7)}});
}

MilestoneResult Jusanmairi(CalendarDate b) {
  // The first 13 April on which the child is at least 13 full years old.
  const int years = OnOrAfter(b, {4, 14}) ? 14 : 13;
  return WriteOne(b, MilestoneKey::tt, DayInAnniversaryYear(b, years, {4, 13}), kJusanmairiPattern);
}

}  // namespace

std::string_view DayPatternOf(MilestoneKey key) {
  switch (key) {
    case MilestoneKey::san:
    case MilestoneKey::adu:
    case MilestoneKey::you:
    case MilestoneKey::scl:
    case MilestoneKey::jun:
    case MilestoneKey::hig:
    case MilestoneKey::col:
      return kComingOfAgePattern;  // the ASCII bracket after 年
    default:
      return kDayPattern;
  }
}

std::array<int, 2> ShichigosanAges(std::string_view first, std::string_view second) {
  const bool girl = !second.empty();
  return {first.empty() ? 0 : girl ? 3 : 5, girl ? 7 : 0};
}

std::optional<MilestoneKey> MilestoneKeyFromStem(std::string_view stem) {
  for (const auto& m : kMilestones) {
    if (m.stem == stem) return m.key;
  }
  return std::nullopt;
}

std::optional<MilestoneKey> MilestoneKeyOfBox(std::string_view box) {
  for (const auto& m : kMilestones) {
    for (std::string_view name : m.outputBoxes()) {
      if (name == box) return m.key;
    }
  }
  return std::nullopt;
}

double DaysAfterBirth(std::string_view countText, DayCount counting) {
  const double count = LeadingNumber(countText);
  if (counting == DayCount::fromZero) return count;
  return BlankCount(countText) ? 0 : count - 1;
}

bool BlankCount(std::string_view countText) {
  // ASCII blanks or ideographic ones (U+3000, E3 80 80).
  return countText.find_first_not_of(" \t\r\n\v\f\xE3\x80\x80") == std::string_view::npos;
}

std::string PlainCaption(MilestoneKey key) {
  std::string text{MilestoneOf(key).caption};
  std::erase(text, ' ');
  return text;
}

MilestoneResult EvaluateMilestone(MilestoneKey key, const MilestoneInputs& inputs) {
  const auto reading = ReadDateText(inputs.birthdayText);
  if (const auto* fault = std::get_if<DateTextFault>(&reading)) {
    return BirthdayUnreadable{*fault};
  }
  const CalendarDate b = std::get<CalendarDate>(reading);

  switch (key) {
    case MilestoneKey::seven:
      // The seventh night: the birthday + 7 counted from day 0, 7日目 counted
      // from 1日目.
      return WriteOne(b, key, AddDays(b, inputs.counting == DayCount::fromOne ? 6 : 7),
                      kDayPattern);
    case MilestoneKey::todoke:
      return WriteOne(b, key, AddDays(b, 14), kDayPattern);
    case MilestoneKey::omiya:
      return CountedDays(b, key, inputs.omiyaDaysText, inputs.counting);
    case MilestoneKey::eat:
      return CountedDays(b, key, inputs.eatDaysText, inputs.counting);
    case MilestoneKey::birthday:
      return WriteOne(b, key, AddYears(b, 1), kDayPattern);
    case MilestoneKey::adu:
      return WriteOne(b, key, AddYears(b, 20), kComingOfAgePattern);
    case MilestoneKey::seku:
    case MilestoneKey::san: {
      const auto sex = SexOf(inputs);
      if (!sex) return NoChange{};
      return key == MilestoneKey::seku ? FirstFestival(b, *sex) : Shichigosan(b, *sex);
    }
    case MilestoneKey::tt:
      return Jusanmairi(b);
    case MilestoneKey::you:
    case MilestoneKey::scl:
    case MilestoneKey::jun:
    case MilestoneKey::hig:
    case MilestoneKey::col:
      for (const auto& entry : kSchoolEntries) {
        if (entry.key != key) continue;
        // Only the month is compared: a 1 April birthday takes the later year.
        const int years = MonthOf(b) >= 4 ? entry.later : entry.earlier;
        return WriteOne(b, key, DayInAnniversaryYear(b, years, {4, 1}), kSchoolPattern);
      }
      break;
  }
  return NoChange{};
}

}  // namespace pelundra
