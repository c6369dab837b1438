#include "milestones/notes.h"

#include <array>
#include <variant>

#include "calendar/era.h"
#include "calendar/holidays.h"
#include "calendar/lunisolar.h"

namespace pelundra {

namespace {

bool IsSchoolRow(MilestoneKey key) {
  return key == MilestoneKey::you || key == MilestoneKey::scl || key == MilestoneKey::jun ||
         key == MilestoneKey::hig || key == MilestoneKey::col;
}

// Why an office is closed on a day, for the deadline's reason.
// The year's end first: a Saturday of it before 1989 was closed for that
// alone, while other Saturdays were open.
std::string ClosedBecause(CalendarDate day) {
  if (const auto holiday = HolidayNameOf(day)) return std::string{*holiday};
  const bool yearEnd =
      (MonthOf(day) == 12 && DayOf(day) >= 29) || (MonthOf(day) == 1 && DayOf(day) <= 3);
  if (yearEnd) return "年末年始";
  const unsigned weekday = std::chrono::weekday{std::chrono::sys_days{day.ymd()}}.c_encoding();
  return weekday == 6 ? "土曜日" : "日曜日";
}

}  // namespace

std::string ReigningEraText(CalendarDate date) {
  std::string text;
  if (const auto era = ReigningEraOf(date)) {
    text = ReigningYearText(*era);
  } else {
    text = std::to_string(YearOf(date)) + "年";
  }
  text += std::to_string(MonthOf(date)) + "月" + std::to_string(DayOf(date)) + "日(";
  text += ShortWeekdayName(date);
  return text + ")";
}

std::string RokuyoAndHoliday(CalendarDate date) {
  std::string text{RokuyoOf(date).value_or("")};
  if (const auto holiday = HolidayNameOf(date)) {
    if (!text.empty()) text += "・";
    text += *holiday;
  }
  return text;
}

std::optional<std::string> RegistrationDeadlineLine(CalendarDate birthday) {
  const auto deadline = BirthRegistrationDeadline(birthday);
  if (!deadline) return std::nullopt;
  std::string line = "届出の期限（戸籍法）：" + ReigningEraText(*deadline);
  if (const std::string reason = RegistrationDeadlineReason(birthday); !reason.empty()) {
    line += "（" + reason + "）";
  }
  return line;
}

std::string RegistrationDeadlineReason(CalendarDate birthday) {
  const auto fourteenth = AddDays(birthday, 13);
  if (!fourteenth || !IsOfficeClosed(*fourteenth)) return {};
  // The 14th day named in full: a family was never told which day that is.
  return "14日目の" + std::to_string(MonthOf(*fourteenth)) + "月" +
         std::to_string(DayOf(*fourteenth)) + "日は" + ClosedBecause(*fourteenth) + "のため";
}

std::string OfficeClosedBecause(CalendarDate day) {
  return IsOfficeClosed(day) ? ClosedBecause(day) : std::string{};
}

std::string DateNoteAfterTheDay(MilestoneKey key, CalendarDate day,
                                std::optional<CalendarDate> birthday) {
  std::string note = RokuyoAndHoliday(day);
  const auto line = [&note](const std::string& text) { note += (note.empty() ? "" : "\n") + text; };
  if (key == MilestoneKey::todoke && birthday) {
    // The deadline is the birth's, whatever day the box holds.
    if (const auto deadline = RegistrationDeadlineLine(*birthday)) {
      line(*deadline);
      if (day > *BirthRegistrationDeadline(*birthday)) line(std::string{kPastDeadline});
    }
  }
  if (IsSchoolRow(key) && birthday && MonthOf(*birthday) == 4 && DayOf(*birthday) == 1) {
    // The rule puts a 1 April birthday in the later school year; the law
    // counts a child born on 1 April with those born before it.
    const auto rule = EvaluateMilestone(key, {FormatDate(*birthday, "yyyy/mm/dd"), "", "", ""});
    const auto* writes = std::get_if<Writes>(&rule);
    const auto shown = EraDatedText(day, DayPatternOf(key));
    if (writes && shown && writes->writes.front().text == *shown) {
      const CalendarDate lawDay = MakeDate(YearOf(day) - 1, 4, 1);
      line("4月1日生まれは法律では1年早い学年です：" + ReigningEraText(lawDay));
    }
  }
  return note;
}

std::string DateNote(MilestoneKey key, CalendarDate day, std::optional<CalendarDate> birthday) {
  std::string note = ReigningEraText(day);
  const std::string after = DateNoteAfterTheDay(key, day, birthday);
  if (!after.empty()) note += (RokuyoAndHoliday(day).empty() ? "\n" : "・") + after;
  return note;
}

}  // namespace pelundra
