// The 出生届 on the page: its legal deadline and the days to file.
//
// The law (戸籍法 第49条第1項: within 14 days of the birth, the birth day
// counted as the first by 第43条第1項; a last day on which offices are
// closed moves to the next open day, 行政機関の休日に関する法律 第2条) gives
// the deadline; the row's own 15th day is not shown as one. A day the family
// picks in that month is 「出生届を出す日」, and the days suggested for it are
// the open days from the day after the birth up to the deadline, 大安 first.
//
//   RegistrationDeadlineOf(MakeDate(2026, 3, 15))
//       -> {2026-03-30, 「令和8年(2026年)3月30日(月)」, 「14日目の3月28日は土曜日のため」}
//   DeadlineCountdown(5)  -> 「期限まであと5日」
//   RegistrationDayOf(MilestoneKey::todoke, MakeDate(2026, 3, 28), birthday)
//       -> {closed, 「役所は休み（土曜日）」}
//
// Everything here is a pure function of its arguments.

#ifndef PELUNDRA_PLAN_REGISTRATION_H_
#define PELUNDRA_PLAN_REGISTRATION_H_

#include <optional>
#include <string>
#include <vector>

#include "calendar/calendar.h"
#include "milestones/milestones.h"
#include "plan/good_days.h"

namespace pelundra {

struct RegistrationDeadline {
  CalendarDate day;
  std::string text;    // TodayDateText(day)
  std::string reason;  // 「14日目の3月28日は土曜日のため」, or empty
};
std::optional<RegistrationDeadline> RegistrationDeadlineOf(CalendarDate birthday);

// Under the 出生届's deadline: 「期限まであと5日」, 「期限は今日です」,
// 「期限を過ぎています」.
std::string DeadlineCountdown(long days);

// The open days from the day after the birth up to the deadline, 大安 first.
std::vector<GoodDay> RegistrationDays(CalendarDate birthday);

// What the 出生届's month says of a day, after its date, 六曜 and holiday;
// `open` with no text for an open day before the deadline and for every
// day of another row's month.
enum class RegistrationDayKind { open, deadline, closed, pastDeadline };
struct RegistrationDay {
  RegistrationDayKind kind = RegistrationDayKind::open;
  // 「届出の期限」, 「役所は休み（土曜日）」, 「この日は届出の期限を過ぎています」
  std::string text;
  friend bool operator==(const RegistrationDay&, const RegistrationDay&) = default;
};
RegistrationDay RegistrationDayOf(MilestoneKey key, CalendarDate day,
                                  std::optional<CalendarDate> birthday);

}  // namespace pelundra

#endif  // PELUNDRA_PLAN_REGISTRATION_H_
