/*
 * Turns each kind of MilestoneResult into one Japanese sentence. MessageOf does this through the
 * overloaded Say functions and std::visit, and BoxAtFault visits the same variant to name the box.
 * UnusualCountOf evaluates a row again and sorts its typed day count into a class, and the
 * CountNote overloads turn that class into a fixed note. BirthdayFaultLine reuses the birthday
 * message, and LeftOutLine lists rows an export skipped. No state is kept between calls.
 */
#include "plan/messages.h"

#include <type_traits>
#include <variant>

#include "calendar/era.h"

namespace pelundra {

namespace {

// Writes the fault's numbers without checking them, so it can name a day that does not exist, such
// as 2026年2月30日.
std::string DayText(const DateTextFault& f) {
  return std::to_string(f.year) + "年" + std::to_string(f.month) + "月" + std::to_string(f.day) +
         "日";
}

std::string Say(const BirthdayUnreadable& u) {
  const DateTextFault& f = u.why;
  // The unreadable kind, and eraYearDisagrees when no era covers the day, leave the switch and get
  // the general sentence at the end.
  switch (f.kind) {
    case DateTextFault::Kind::unreadable:
      break;
    case DateTextFault::Kind::noSuchDay:
      return DayText(f) + "はありません。";
    case DateTextFault::Kind::eraNotThen:
      if (f.era == kReiwa) return "令和は2019年5月1日からです。";
      if (f.era == kHeisei) return "平成は1989年1月8日からです。";
      // Any era other than 令和 and 平成 is answered as 昭和, and beforeEra picks between its first year
      // and its last day.
      return f.beforeEra ? "昭和は1926年からです。" : "昭和は1989年1月7日までです。";
    case DateTextFault::Kind::weekdayDisagrees:
      // The weekday comes from the typed date itself, so the message gives the true one; 2026-3-22
      // gives 日曜日.
      return DayText(f) + "は" + std::string{WeekdayName(MakeDate(f.year, f.month, f.day))} +
             "です。";
    case DateTextFault::Kind::twoDates:
      return "日付が2つあります（" + DayText(f) + "と" + std::to_string(f.otherYear) + "年" +
             std::to_string(f.otherMonth) + "月" + std::to_string(f.otherDay) +
             "日）。生年月日だけを入力して下さい。";
    case DateTextFault::Kind::eraYearDisagrees: {
      const CalendarDate day = MakeDate(f.year, f.month, f.day);
      // 令和 is looked up with ReigningEraOf and every other era with EraOf; an empty result breaks
      // out to the general sentence.
      const auto era = f.era == kReiwa ? ReigningEraOf(day) : EraOf(day);
      if (!era) break;
      return DayText(f) + "は" + std::string{era->era} + std::to_string(era->year) + "年です。";
    }
  }
  return "生年月日を読み取れません。2024/4/1 のように入力して下さい。";
}

std::string Say(const DateOutOfRange& o) {
  // A box that matches a milestone's count box means the count is out of range, and the message
  // gives fewestDays to mostDays. Rows with an empty count box are skipped. With no match, the
  // birthday itself moved the date out of range, and beforeFirst picks which end.
  for (const Milestone& m : kMilestones) {
    if (!m.countBox.empty() && m.countBox == o.box) {
      return std::string{m.name} + "の生後日数は、この生年月日では " +
             std::to_string(o.fewestDays) + "～" + std::to_string(o.mostDays) +
             " 日の間で入力して下さい。";
    }
  }
  return o.beforeFirst ? "計算した日付が1926年より前になります。生年月日を確かめて下さい。"
                       : "計算した日付が9999年より後になります。生年月日を確かめて下さい。";
}

// NoChange gets the sex-box sentence whatever it holds.
std::string Say(const NoChange&) { return "性別の欄に、男の子は１、女の子は２を入力して下さい。"; }

std::string Say(const Writes&) { return {}; }

}  // namespace

std::string MessageOf(const MilestoneResult& result) {
  // The generic lambda picks the Say overload at compile time, so every alternative of the variant
  // needs one.
  return std::visit([](const auto& r) { return Say(r); }, result);
}

std::string BoxAtFault(const MilestoneResult& result) {
  return std::visit(
      [](const auto& r) -> std::string {
        // Writes alone has no box; every other alternative must have a box member.
        if constexpr (std::is_same_v<std::decay_t<decltype(r)>, Writes>) {
          return {};
        } else {
          return r.box;
        }
      },
      result);
}

std::optional<UnusualCount> UnusualCountOf(MilestoneKey key, const MilestoneInputs& inputs) {
  const Milestone& m = MilestoneOf(key);
  // Rows without a count box get nothing. So do rows that do not write, because those show their
  // error message instead of a note.
  if (m.countBox.empty() || !std::holds_alternative<Writes>(EvaluateMilestone(key, inputs))) {
    return std::nullopt;
  }
  const std::string& count = m.countBox == "txtomiya2" ? inputs.omiyaDaysText : inputs.eatDaysText;
  // The checks run in order: blank, then below zero, then above kMostCountDays (1096). Any count
  // from 0 to 1096 inclusive gives nothing.
  if (BlankCount(count)) return UnusualCount::empty;
  const double days = DaysAfterBirth(count, inputs.counting);
  if (days < 0) return UnusualCount::negative;
  if (days > kMostCountDays) return UnusualCount::overThreeYears;
  return std::nullopt;
}

std::string_view CountNote(UnusualCount count, DayCount counting) {
  const bool fromOne = counting == DayCount::fromOne;
  switch (count) {
    case UnusualCount::empty:
      return "生後日数が空なので生年月日の日です";
    case UnusualCount::negative:
      return fromOne ? "生後日数が1日目より前なので生まれる前の日です"
                     : "生後日数が負の数なので生まれる前の日です";
    case UnusualCount::overThreeYears:
      break;
  }
  return fromOne ? "生後日数が3年（1097日目）を超えています"
                 : "生後日数が3年（1096日）を超えています";
}

std::string CountNote(MilestoneKey key, const MilestoneInputs& inputs) {
  const auto count = UnusualCountOf(key, inputs);
  // An empty string means the count is usual.
  return count ? std::string{CountNote(*count, inputs.counting)} : std::string{};
}

std::string BirthdayFaultLine(const DateTextFault& fault) {
  // Wraps the fault the way the birthday box's result holds it, so this line uses the same words.
  return "今の生年月日では日付を出せません：" + MessageOf(BirthdayUnreadable{fault});
}

std::string LeftOutLine(std::span<const std::string> rows) {
  if (rows.empty()) return {};
  std::string line = "生年月日が変わる前に出した日付は書き出していません（";
  // Adds 、 only between names; {"初誕生日","成人"} becomes 初誕生日、成人.
  for (std::size_t i = 0; i < rows.size(); ++i) line += (i == 0 ? "" : "、") + rows[i];
  return line + "）。";
}

}  // namespace pelundra
