#include "plan/good_days.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <variant>

#include "calendar/era.h"
#include "calendar/holidays.h"
#include "calendar/lunisolar.h"
#include "calendar/order.h"
#include "milestones/notes.h"

namespace pelundra {

namespace {

using std::chrono::sys_days;

struct RokuyoPart {
  std::string_view rokuyo, goodPart;
};
// In the order they are suggested; those after 先負 are never suggested.
constexpr std::array<RokuyoPart, 6> kGoodParts = {{
    {"大安", "一日中よい"},
    {"友引", "朝と夕方がよい"},
    {"先勝", "午前がよい"},
    {"先負", "午後がよい"},
    {"赤口", "正午ごろだけよい"},
    {"仏滅", ""},
}};
constexpr std::size_t kSuggested = 4;

// The place of a 六曜 in kGoodParts; kGoodParts.size() for none.
std::size_t RankOf(std::string_view rokuyo) {
  std::size_t i = 0;
  while (i < kGoodParts.size() && kGoodParts[i].rokuyo != rokuyo) ++i;
  return i;
}

// The order in which 六曜 follow one another.
constexpr std::array<std::string_view, 6> kCycle = {"先勝", "友引", "先負", "仏滅", "大安", "赤口"};

std::size_t CycleOf(std::string_view rokuyo) {
  std::size_t i = 0;
  while (i < kCycle.size() && kCycle[i] != rokuyo) ++i;
  return i % kCycle.size();
}

long DayNumber(CalendarDate d) {
  return static_cast<long>(sys_days{d.ymd()}.time_since_epoch().count());
}

bool IsWeekend(CalendarDate d) {
  const unsigned weekday = std::chrono::weekday{sys_days{d.ymd()}}.c_encoding();
  return weekday == 0 || weekday == 6;
}

// ReigningEraText for the days of a window, the era looked up once when one
// era holds both ends: an era holds every day between two days it holds,
// and its years go with the Gregorian years.
class EraTexts {
 public:
  EraTexts(CalendarDate first, CalendarDate last) : first_(first) {
    const auto a = ReigningEraOf(first), b = ReigningEraOf(last);
    if (a && b && a->era == b->era) era_ = a;
  }

  std::string operator()(CalendarDate day) const {
    if (!era_) return ReigningEraText(day);
    std::string text;
    text.reserve(80);
    text += ReigningYearText({era_->era, era_->year + YearOf(day) - YearOf(first_)});
    AppendNumber(text, MonthOf(day));
    text += "月";
    AppendNumber(text, DayOf(day));
    text += "日(";
    text.append(ShortWeekdayName(day));
    text += ")";
    return text;
  }

 private:
  static void AppendNumber(std::string& text, int n) {
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    text.append(digits, end);
  }

  CalendarDate first_;
  std::optional<EraYear> era_;
};

// A month and day in the year of `day`.
CalendarDate InYearOf(CalendarDate day, int month, int dayOfMonth) {
  return MakeDate(YearOf(day), month, dayOfMonth);
}

}  // namespace

std::optional<GoodDayWindow> GoodDayWindowOf(MilestoneKey key, CalendarDate birthday,
                                             CalendarDate ruleDay) {
  std::optional<CalendarDate> first, last;
  bool daysOffOnly = false;
  switch (key) {
    case MilestoneKey::omiya:
      first = ruleDay;
      last = AddDays(birthday, 100);
      break;
    case MilestoneKey::eat:
      first = AddDays(birthday, 100);
      last = AddDays(birthday, 120);
      break;
    case MilestoneKey::seku:
      first = AddDays(ruleDay, -14);
      last = ruleDay;
      break;
    case MilestoneKey::birthday:
      first = AddDays(ruleDay, -7);
      last = ruleDay;
      daysOffOnly = true;
      break;
    case MilestoneKey::san:
      first = InYearOf(ruleDay, 10, 1);
      last = InYearOf(ruleDay, 11, 30);
      break;
    case MilestoneKey::tt:
      first = InYearOf(ruleDay, 3, 13);
      last = InYearOf(ruleDay, 5, 13);
      break;
    default:
      return std::nullopt;
  }
  if (!first || !last) return std::nullopt;
  // Never before the birth, nor on the day itself: a family celebrates a
  // child that is there.
  if (const auto dayAfterBirth = AddDays(birthday, 1); dayAfterBirth && *first < *dayAfterBirth) {
    first = dayAfterBirth;
  }
  if (*last < *first) return std::nullopt;
  return GoodDayWindow{*first, *last, ruleDay, daysOffOnly};
}

std::optional<GoodDayWindow> GoodDayWindowOf(MilestoneKey key, const MilestoneResult& now,
                                             std::string_view box,
                                             std::optional<CalendarDate> birthday) {
  const auto* writes = std::get_if<Writes>(&now);
  if (!writes || !birthday) return std::nullopt;
  for (const BoxWrite& w : writes->writes) {
    if (w.box != box) continue;
    const auto ruleDay = ParseDateText(w.text);
    if (!ruleDay) return std::nullopt;  // the box is emptied
    return GoodDayWindowOf(key, *birthday, *ruleDay);
  }
  return std::nullopt;
}

std::vector<GoodDay> GoodDaysIn(const GoodDayWindow& window) {
  struct Candidate {
    CalendarDate day;
    std::size_t rank;
    std::optional<std::string_view> holiday;
    bool dayOff;
    long distance;
  };
  std::vector<Candidate> candidates;
  const long ruleDay = DayNumber(window.ruleDay);
  const long last = DayNumber(window.last);
  // 六曜 goes on by one a day within a 旧暦 month, and no month is shorter
  // than 29 days: the calendar is asked again only after a month's 29th day
  // (and past the end of its range, where a day has no 六曜).
  std::optional<LunisolarDate> lunar;
  std::size_t cycle = 0;  // the place in kCycle
  for (long n = DayNumber(window.first); n <= last; ++n) {
    const CalendarDate day{std::chrono::year_month_day{sys_days{std::chrono::days{n}}}};
    if (lunar && lunar->day < 29 && day <= kLastLunisolarDate) {
      ++lunar->day;
      cycle = (cycle + 1) % kCycle.size();
    } else {
      lunar = LunisolarDateOf(day);
      if (!lunar) continue;  // no 六曜 outside 1926–2100
      cycle = CycleOf(*RokuyoOf(day));
    }
    const std::size_t rank = RankOf(kCycle[cycle]);
    if (rank >= kSuggested) continue;
    const auto holiday = HolidayNameOf(day);
    const bool dayOff = holiday || IsWeekend(day);
    if (window.daysOffOnly && !dayOff && n != ruleDay) continue;
    candidates.push_back({day, rank, holiday, dayOff, n > ruleDay ? n - ruleDay : ruleDay - n});
  }
  // Days off first, then by rank, then the nearest to the rule's day; the
  // candidates came in the order of their days, which ties keep.
  SortByKey(candidates, [](const Candidate& c) {
    return (static_cast<long long>(c.dayOff ? 0 : kSuggested) + static_cast<long long>(c.rank)) *
               (1LL << 32) +
           c.distance;
  });

  const EraTexts eraText(window.first, window.last);
  std::vector<GoodDay> days;
  days.reserve(candidates.size());
  for (const Candidate& c : candidates) {
    const RokuyoPart& part = kGoodParts[c.rank];
    std::string text = eraText(c.day);
    // 六曜 before the holiday, as every note of a day says them.
    text.append("・").append(part.rokuyo).append("（").append(part.goodPart).append("）");
    if (c.holiday) text.append("・").append(*c.holiday);
    days.push_back({c.day, part.rokuyo, c.holiday, c.dayOff, part.goodPart, std::move(text)});
  }
  return days;
}

std::vector<GoodDay> GoodDaysOf(MilestoneKey key, const MilestoneResult& now, std::string_view box,
                                std::optional<CalendarDate> birthday) {
  const auto window = GoodDayWindowOf(key, now, box, birthday);
  return window ? GoodDaysIn(*window) : std::vector<GoodDay>{};
}

std::string_view GoodPartOf(std::string_view rokuyo) {
  const std::size_t rank = RankOf(rokuyo);
  return rank < kGoodParts.size() ? kGoodParts[rank].goodPart : std::string_view{};
}

std::string GoodPartNote(CalendarDate day) {
  const auto rokuyo = RokuyoOf(day);
  if (!rokuyo) return {};
  const std::string_view part = GoodPartOf(*rokuyo);
  return std::string{*rokuyo} + "：" + std::string{part.empty() ? "よい時間はない" : part};
}

bool IsMarkedInMonth(const GoodDay& day) { return day.dayOff || day.rokuyo == "大安"; }

bool IsGoodDay(std::span<const GoodDay> goodDays, CalendarDate day) {
  return std::any_of(goodDays.begin(), goodDays.end(),
                     [&](const GoodDay& g) { return g.day == day; });
}

}  // namespace pelundra
