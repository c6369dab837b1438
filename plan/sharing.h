// Taking the page's plan along: its dated events, the heading as paper
// prints it, the calendar file with a link per event to Google's calendar,
// and a short text to send to the family.
//
//   PageEvents(plan)         -> {出生届の期限 2026-03-30, お七夜 2026-03-21, …} by day
//   PrintedHeading("じゅげむ…") -> 「じゅげむ…（40字）…ちゃんの行事予定」
//   GoogleDates(MakeDate(2026, 4, 19)) -> "20260419/20260420"
//   ShareText(plan, today, link)
//       -> 「はなちゃんの行事予定\n生年月日：…\nこれからの行事：\n
//            ・お宮参り　令和8年(2026年)12月29日(火)\n…」
//
// Everything here is a pure function of its arguments.

#ifndef PELUNDRA_PLAN_SHARING_H_
#define PELUNDRA_PLAN_SHARING_H_

#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar.h"
#include "milestones/milestones.h"
#include "plan/plan.h"

namespace pelundra {

// A row's explanation on the page, in today's practice; the window keeps
// its own (milestones/explanations.h's DefaultExplanation). The 出生届's
// says what to take, with no seal: 戸籍法 第29条 has asked only for the
// filer's signature since 2021-09-01 (デジタル社会の形成を図るための関係法律の
// 整備に関する法律, 令和3年法律第37号), and the form's seal box has been
// optional since the same day (戸籍法施行規則 附録第11号様式, 令和3年法務省令
// 第40号).
//   PageExplanation(MilestoneKey::you) -> 「幼稚園に入園（３年保育の場合）。」
std::string_view PageExplanation(MilestoneKey key);

// One dated event of the page's plan, in the order of the days: each date a
// row shows, for the 出生届 the deadline (and the day chosen to file), and
// for 成人 the page's two days (adulthood.h).
struct PageEvent {
  MilestoneKey key;
  std::string box;   // the date box it stands in: "txtomiya"
  std::string what;  // 「お宮参り」, 「出生届の期限」, 「七五三（３歳の年）」, 「二十歳のつどい」
  CalendarDate day;
};
std::vector<PageEvent> PageEvents(const Plan& plan);

// The heading as the screen and paper show it: a name of more than 40
// characters (the page's name box takes no more) cut after the 40th, with 「…」.
std::string PrintedHeading(std::string_view name);

// A short text to send to the family: the heading, the birthday, the next
// three events from today with their days (no count of days left, which
// would be stale once the text is read), and the link.
std::string ShareText(const Plan& plan, CalendarDate today, std::string_view link);

// An all-day event as Google's calendar takes it: the day and the next.
std::string GoogleDates(CalendarDate day);

// The calendar file as the page offers it: the file (or why there is none),
// and each event with its day in today's words and a link that adds it to
// Google's calendar.
struct PageCalendarEvent {
  std::string uid;
  CalendarDate day;
  std::string summary, description;
  std::string linkText;  // 「お宮参り（はな）　令和8年(2026年)4月19日(日)」
  std::string dates;     // GoogleDates(day)
  std::string link;      // https://calendar.google.com/calendar/render?action=TEMPLATE&…
};
struct PageCalendar {
  std::string text;  // the .ics file, empty when there is nothing to write
  std::string fileName;
  std::string message;  // why nothing is written, or the rows left out
  std::vector<PageCalendarEvent> events;
};
// `stamp` is the DTSTAMP ("20261213T020000Z"), `planId` the plan's own id.
PageCalendar PageCalendarOf(const Plan& plan, std::string_view stamp, std::string_view planId);

}  // namespace pelundra

#endif  // PELUNDRA_PLAN_SHARING_H_
