/*
 * Answers the page's questions about the 出生届: the legal deadline with its text and reason, a
 * countdown line, the open days to suggest up to it ranked by 六曜, and what the chooser says of one
 * day. Each function works the deadline out again from the birthday through
 * BirthRegistrationDeadline, so none needs another called first.
 */
#include "plan/registration.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "calendar/era.h"
#include "calendar/holidays.h"
#include "calendar/lunisolar.h"
#include "calendar/order.h"
#include "milestones/notes.h"
#include "plan/date_words.h"

namespace pelundra {

namespace {

// 六曜 in the order a family choosing a day to file looks for them.
constexpr std::array<std::string_view, 6> kFilingOrder = {"大安", "友引", "先勝",
                                                          "先負", "赤口", "仏滅"};

// A 六曜 not in kFilingOrder ranks 6, after 仏滅.
std::size_t FilingRank(std::string_view rokuyo) {
  return static_cast<std::size_t>(std::find(kFilingOrder.begin(), kFilingOrder.end(), rokuyo) -
                                  kFilingOrder.begin());
}

}  // namespace

std::optional<RegistrationDeadline> RegistrationDeadlineOf(CalendarDate birthday) {
  const auto day = BirthRegistrationDeadline(birthday);
  if (!day) return std::nullopt;
  return RegistrationDeadline{*day, TodayDateText(*day), RegistrationDeadlineReason(birthday)};
}

std::string DeadlineCountdown(long days) {
  if (days < 0) return "期限を過ぎています";
  if (days == 0) return "期限は今日です";
  return "期限まであと" + std::to_string(days) + "日";
}

std::vector<GoodDay> RegistrationDays(CalendarDate birthday) {
  std::vector<GoodDay> days;
  const auto deadline = BirthRegistrationDeadline(birthday);
  if (!deadline) return days;
  // From the day after the birth through the deadline itself; the loop also stops if AddDays gives
  // no day.
  for (auto day = AddDays(birthday, 1); day && *day <= *deadline; day = AddDays(*day, 1)) {
    if (IsOfficeClosed(*day)) continue;
    const auto rokuyo = RokuyoOf(*day);
    if (!rokuyo) continue;
    std::string text = ReigningEraText(*day) + "・" + std::string{*rokuyo};
    const std::string_view part = GoodPartOf(*rokuyo);
    if (!part.empty()) text += "（" + std::string{part} + "）";
    days.push_back({*day, *rokuyo, std::nullopt, false, part, std::move(text)});
  }
  // Ranks by kFilingOrder, so 大安 days come before 友引 days, and so on.
  SortByKey(days, [](const GoodDay& d) { return static_cast<long long>(FilingRank(d.rokuyo)); });
  return days;
}

RegistrationDay RegistrationDayOf(MilestoneKey key, CalendarDate day,
                                  std::optional<CalendarDate> birthday) {
  // Another row's day, or no readable birthday, is open with no text.
  if (key != MilestoneKey::todoke || !birthday) return {};
  const auto deadline = BirthRegistrationDeadline(*birthday);
  if (!deadline) return {};
  if (day == *deadline) return {RegistrationDayKind::deadline, "届出の期限"};
  // These checks run before the closed one, so a weekend past the deadline says it is late, not
  // that offices are closed.
  if (day > *deadline) return {RegistrationDayKind::pastDeadline, std::string{kPastDeadline}};
  if (const std::string why = OfficeClosedBecause(day); !why.empty()) {
    return {RegistrationDayKind::closed, "役所は休み（" + why + "）"};
  }
  return {};
}

}  // namespace pelundra
