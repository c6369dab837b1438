/*
 * Turns a milestone result into the text of the message to show and names the box it concerns.
 * MessageOf visits the result variant with an overloaded Say, where Writes gives an empty string:
 * nothing to say. A birthday fault is spelled out by its kind, and any case that breaks out of the
 * switch gets the general hint with an example date. An out-of-range count names the milestone
 * whose count box is at fault; otherwise the message says which end of the calendar range was
 * crossed. BoxAtFault gives the box named by a fault, and an empty string for Writes.
 */
#include "window/messages.h"

#include "calendar/era.h"
#include "window/spoken.h"

namespace pelundra {

namespace {

QString DayText(const DateTextFault& f) {
  return QStringLiteral("%1年%2月%3日").arg(f.year).arg(f.month).arg(f.day);
}

QString Say(const BirthdayUnreadable& u) {
  const DateTextFault& f = u.why;
  switch (f.kind) {
    case DateTextFault::Kind::unreadable:
      break;
    case DateTextFault::Kind::noSuchDay:
      return DayText(f) + QStringLiteral("はありません。");
    case DateTextFault::Kind::eraNotThen:
      // Reiwa and Heisei have their own start dates; any other era is answered as Showa, with
      // beforeEra choosing its start or its end.
      if (f.era == kReiwa) return QStringLiteral("令和は2019年5月1日からです。");
      if (f.era == kHeisei) return QStringLiteral("平成は1989年1月8日からです。");
      return f.beforeEra ? QStringLiteral("昭和は1926年からです。")
                         : QStringLiteral("昭和は1989年1月7日までです。");
    case DateTextFault::Kind::weekdayDisagrees: {
      const CalendarDate day = MakeDate(f.year, f.month, f.day);
      return DayText(f) + QStringLiteral("は") + Qt8(WeekdayName(day)) + QStringLiteral("です。");
    }
    case DateTextFault::Kind::eraYearDisagrees: {
      const CalendarDate day = MakeDate(f.year, f.month, f.day);
      // A date written in Reiwa is checked against the reigning era, others against EraOf; when no
      // era holds for the day, the general hint is used.
      const auto era = f.era == kReiwa ? ReigningEraOf(day) : EraOf(day);
      if (!era) break;
      return DayText(f) + QStringLiteral("は") + Qt8(era->era) + QString::number(era->year) +
             QStringLiteral("年です。");
    }
  }
  return QStringLiteral("生年月日を読み取れません。2024/4/1 のように入力して下さい。");
}

QString Say(const DateOutOfRange& o) {
  for (const Milestone& m : kMilestones) {
    // Skips milestones with an empty countBox, so an empty box name never matches one.
    if (!m.countBox.empty() && m.countBox == o.box) {
      return QStringLiteral("%1の生後日数は、この生年月日では %2～%3 日の間で入力して下さい。")
          .arg(Qt8(m.name))
          .arg(o.fewestDays)
          .arg(o.mostDays);
    }
  }
  return o.beforeFirst
             ? QStringLiteral("計算した日付が1926年より前になります。生年月日を確かめて下さい。")
             : QStringLiteral("計算した日付が9999年より後になります。生年月日を確かめて下さい。");
}

QString Say(const NoChange&) {
  return QStringLiteral("性別の欄に、男の子は１、女の子は２を入力して下さい。");
}

QString Say(const Writes&) { return {}; }

}  // namespace

QString MessageOf(const MilestoneResult& result) {
  return std::visit([](const auto& r) { return Say(r); }, result);
}

QString BoxAtFault(const MilestoneResult& result) {
  return std::visit(
      [](const auto& r) {
        // Writes returns empty in this branch, and r.box is never compiled for it.
        if constexpr (std::is_same_v<std::decay_t<decltype(r)>, Writes>) {
          return QString();
        } else {
          return QString::fromStdString(r.box);
        }
      },
      result);
}

}  // namespace pelundra
