#include "plan/page.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "calendar/era.h"
#include "calendar/holidays.h"
#include "calendar/lunisolar.h"
#include "calendar/utf8.h"
#include "milestones/notes.h"
#include "plan/messages.h"

namespace pelundra {

namespace {

constexpr std::string_view kDeadlineWhat = "出生届の期限";
constexpr std::string_view kFilingWhat = "出生届を出す日";

// 六曜 in the order a family choosing a day to file looks for them.
constexpr std::array<std::string_view, 6> kFilingOrder = {"大安", "友引", "先勝",
                                                          "先負", "赤口", "仏滅"};

std::size_t FilingRank(std::string_view rokuyo) {
  return static_cast<std::size_t>(std::find(kFilingOrder.begin(), kFilingOrder.end(), rokuyo) -
                                  kFilingOrder.begin());
}

}  // namespace

std::string TodayDateText(CalendarDate day) {
  std::string text;
  if (const auto era = ReigningEraOf(day)) {
    text = ReigningYearText(*era) + "(" + std::to_string(YearOf(day)) + "年)";
  } else {
    text = std::to_string(YearOf(day)) + "年";
  }
  text += std::to_string(MonthOf(day)) + "月" + std::to_string(DayOf(day)) + "日(";
  text += ShortWeekdayName(day);
  return text + ")";
}

std::optional<RegistrationDeadline> RegistrationDeadlineOf(CalendarDate birthday) {
  const auto day = BirthRegistrationDeadline(birthday);
  if (!day) return std::nullopt;
  return RegistrationDeadline{*day, TodayDateText(*day), RegistrationDeadlineReason(birthday)};
}

long DaysFrom(CalendarDate today, CalendarDate day) {
  using std::chrono::sys_days;
  return static_cast<long>((sys_days{day.ymd()} - sys_days{today.ymd()}).count());
}

std::string DaysLeftText(long days) {
  if (days < 0) return {};
  if (days == 0) return "今日";
  if (days == 1) return "明日";
  return "あと" + std::to_string(days) + "日";
}

std::string DeadlineCountdown(long days) {
  if (days < 0) return "期限を過ぎています";
  if (days == 0) return "期限は今日です";
  return "期限まであと" + std::to_string(days) + "日";
}

Counts CustomaryCounts(std::string_view sexText) {
  const bool girl = sexText == "2" || sexText == "２";
  return {girl ? "31" : "30", "100"};
}

MilestoneInputs PageInputs(MilestoneInputs inputs) {
  std::string& sex = inputs.sexText;
  sex = (sex == "1" || sex == "１") ? "1" : (sex == "2" || sex == "２") ? "2" : "";
  const Counts custom = CustomaryCounts(sex);
  if (inputs.omiyaDaysText.empty()) inputs.omiyaDaysText = custom.omiyaDays;
  if (inputs.eatDaysText.empty()) inputs.eatDaysText = custom.eatDays;
  return inputs;
}

MilestoneInputs PageInputs(MilestoneInputs inputs, CustomCounts custom) {
  const std::string omiya = inputs.omiyaDaysText, eat = inputs.eatDaysText;
  inputs = PageInputs(std::move(inputs));
  const Counts counts = CustomaryCounts(inputs.sexText);
  inputs.omiyaDaysText = custom.omiyaDays ? counts.omiyaDays : omiya;
  inputs.eatDaysText = custom.eatDays ? counts.eatDays : eat;
  return inputs;
}

std::vector<PageEvent> PageEvents(const Plan& plan) {
  std::vector<PageEvent> events;
  for (const PlanRow& row : plan.rows) {
    const std::string caption = PlainCaption(row.key);
    for (const PlannedDate& date : row.dates) {
      if (row.key == MilestoneKey::todoke) {
        if (plan.registrationDeadline) {
          events.push_back({row.key, std::string{date.box}, std::string{kDeadlineWhat},
                            *plan.registrationDeadline});
        }
        if (date.day && date.chosen) {
          events.push_back({row.key, std::string{date.box}, std::string{kFilingWhat}, *date.day});
        }
        continue;
      }
      if (!date.day || date.forAnotherBirthday) continue;
      const std::string what =
          date.ageText.empty() ? caption : caption + "（" + date.ageText + "）";
      events.push_back({row.key, std::string{date.box}, what, *date.day});
    }
  }
  // The deadline before a day chosen to file on the same day; otherwise the
  // rows' order stands among events of one day.
  std::stable_sort(events.begin(), events.end(),
                   [](const PageEvent& a, const PageEvent& b) { return a.day < b.day; });
  return events;
}

PageDate PageDateOf(const PlanRow& row, const PlannedDate& date) {
  PageDate out;
  if (!date.day) return out;
  const bool todoke = row.key == MilestoneKey::todoke;
  // The 出生届's 15th day is the rule's, not a deadline: the deadline heads
  // the row, and only a day the family chose is shown.
  if (todoke && !date.chosen && !date.forAnotherBirthday) return out;
  out.headline = TodayDateText(*date.day);
  out.rokuyoAndHoliday = date.rokuyoAndHoliday;
  if (todoke) out.label = std::string{kFilingWhat};
  for (std::size_t i = 1; i < date.notes.size(); ++i) {
    if (date.notes[i].starts_with("届出の期限（")) continue;
    out.notes.push_back(date.notes[i]);
  }
  if (date.forAnotherBirthday) {
    out.origins = date.origin == BoxOrigin::chosen ? "前の生年月日で選んだ日です"
                                                   : "前の生年月日で出した日です";
  } else if (!date.asTheRuleSays && !todoke && std::holds_alternative<Writes>(row.now)) {
    const auto rule = ParseDateText(date.ruleText);
    out.origins = "しきたりの日：" + (rule ? TodayDateText(*rule) : std::string{"なし"});
  }
  return out;
}

std::vector<GoodDay> RegistrationDays(CalendarDate birthday) {
  std::vector<GoodDay> days;
  const auto deadline = BirthRegistrationDeadline(birthday);
  if (!deadline) return days;
  for (auto day = AddDays(birthday, 1); day && *day <= *deadline; day = AddDays(*day, 1)) {
    if (IsOfficeClosed(*day)) continue;
    const auto rokuyo = RokuyoOf(*day);
    if (!rokuyo) continue;
    std::string text = ReigningEraText(*day) + "・" + std::string{*rokuyo};
    const std::string_view part = GoodPartOf(*rokuyo);
    if (!part.empty()) text += "（" + std::string{part} + "）";
    days.push_back({*day, *rokuyo, std::nullopt, false, part, std::move(text)});
  }
  std::stable_sort(days.begin(), days.end(), [](const GoodDay& a, const GoodDay& b) {
    return FilingRank(a.rokuyo) < FilingRank(b.rokuyo);
  });
  return days;
}

std::vector<GoodDay> PageGoodDays(const Plan& plan, MilestoneKey key, const PlannedDate& date,
                                  std::optional<CalendarDate> today) {
  std::vector<GoodDay> days;
  if (key == MilestoneKey::todoke) {
    if (plan.birthday) days = RegistrationDays(*plan.birthday);
  } else {
    days = date.goodDays;
  }
  // A day gone by is no day to choose.
  if (today) std::erase_if(days, [&](const GoodDay& d) { return d.day < *today; });
  return days;
}

std::string RegistrationDayMark(MilestoneKey key, CalendarDate day,
                                std::optional<CalendarDate> birthday) {
  if (key != MilestoneKey::todoke || !birthday) return {};
  const auto deadline = BirthRegistrationDeadline(*birthday);
  if (!deadline) return {};
  if (day == *deadline) return "届出の期限";
  if (day > *deadline) return std::string{kPastDeadline};
  if (const std::string why = OfficeClosedBecause(day); !why.empty()) {
    return "役所は休み（" + why + "）";
  }
  return {};
}

std::string PageDayNote(MilestoneKey key, CalendarDate day, std::optional<CalendarDate> birthday) {
  std::string note = ChooserNote(key, day, birthday);
  if (const std::string mark = RegistrationDayMark(key, day, birthday); mark.starts_with("役所")) {
    note += "\n" + mark;
  }
  return note;
}

bool RowGoneBy(const Plan& plan, const PlanRow& row, CalendarDate today) {
  bool any = false;
  for (const PlannedDate& date : row.dates) {
    if (!date.day) continue;
    // The 出生届's own 15th day is not shown: only a day chosen to file is.
    if (row.key == MilestoneKey::todoke && PageDateOf(row, date).headline.empty()) continue;
    if (!(*date.day < today)) return false;
    any = true;
  }
  if (row.key == MilestoneKey::todoke) {
    if (!plan.birthday) return false;
    const auto deadline = RegistrationDeadlineOf(*plan.birthday);
    return deadline && deadline->day < today;
  }
  return any;
}

namespace {

// What a date's buttons act on: 「お宮参り」, 「七五三（2）」, 「出生届を出す日」.
std::string ChosenWhat(MilestoneKey key, std::size_t index, std::size_t count) {
  if (key == MilestoneKey::todoke) return std::string{kFilingWhat};
  std::string what = PlainCaption(key);
  if (count > 1) what += "（" + std::to_string(index + 1) + "）";
  return what;
}

}  // namespace

std::string PageChooserTitle(MilestoneKey key, std::size_t index, std::size_t count) {
  return ChosenWhat(key, index, count) + (key == MilestoneKey::todoke ? "を選ぶ" : "の日を選ぶ");
}

std::string PageChooseName(MilestoneKey key, std::size_t index, std::size_t count,
                           const PageDate& date, std::string_view deadline) {
  if (date.headline.empty()) {
    std::string title = PageChooserTitle(key, index, count);
    if (key == MilestoneKey::todoke && !deadline.empty()) {
      title += "（届出の期限 " + std::string{deadline} + "）";
    }
    return title;
  }
  std::string day = date.headline;
  if (!date.rokuyoAndHoliday.empty()) day += "・" + date.rokuyoAndHoliday;
  return ChosenWhat(key, index, count) + " " + day +
         (key == MilestoneKey::todoke ? " を選ぶ" : " の日を選ぶ");
}

std::string PageResetName(MilestoneKey key, std::size_t index, std::size_t count) {
  return ChosenWhat(key, index, count) + "を決まりの日に戻す";
}

std::string PrintedHeading(std::string_view name) {
  constexpr std::size_t kLongestName = 120;
  std::string heading = PlanHeading(name);
  const std::string whole = PlanHeading("");
  // The name as the heading holds it (trimmed, on one line).
  const std::string_view shown = std::string_view{heading}.substr(
      0, heading.size() - std::string_view{"ちゃんの行事予定"}.size());
  if (heading == whole || shown.size() <= kLongestName) return heading;
  return std::string{Utf8Prefix(shown, kLongestName)} + "…ちゃんの行事予定";
}

std::string ShareText(const Plan& plan, CalendarDate today, std::string_view link) {
  constexpr std::size_t kShared = 3;
  std::string text = PlanHeading(plan.name) + "\n";
  if (plan.birthday) text += "生年月日：" + TodayDateText(*plan.birthday) + "\n";
  std::size_t shared = 0;
  for (const PageEvent& e : PageEvents(plan)) {
    const long days = DaysFrom(today, e.day);
    if (days < 0) continue;
    if (shared == 0) text += "これからの行事：\n";
    text += "・" + e.what + "　" + TodayDateText(e.day) + "（" + DaysLeftText(days) + "）\n";
    if (++shared == kShared) break;
  }
  if (!link.empty()) text += std::string{link} + "\n";
  return text;
}

}  // namespace pelundra
