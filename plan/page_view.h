// What the phone page shows, as one value: `ViewOfPage` of the family's
// session, the plans the device keeps, the month view if one is open, and
// today. The page draws it and decides nothing: which lines show, which day
// is still to choose, the next event, the words of every button and the
// flags of every day in the month view are the core's.
//
//   PageView v = ViewOfPage({.session = RestoredSession(inputs, {}),
//                            .plans = {{"k3f9", "はな", "2026/11/28", 0}},
//                            .current = "k3f9",
//                            .today = MakeDate(2026, 12, 13)});
//   v.heading                         -> 「はなちゃんの行事予定」
//   v.nextLine                        -> 「次の行事：お宮参り（あと16日）」
//   v.rows[1].deadline.text           -> 「令和8年(2026年)12月11日(金)」
//   v.rows[6].dates[1].shown          -> false for a boy (one 七五三 visit)
//   v.plans[0].label                  -> 「はな（2026/11/28）」
//
// The 成人 row shows the page's own two days in place of the window's 20th
// birthday: 「18歳（成年）」 and 「二十歳のつどい」 (adulthood.h), days the law
// and the city set, with no day to choose.
//
// A card (one date box of a row) is headed by its day in today's words
// (date_words.h), or 「―」 while there is none; the 出生届's own 15th day
// is no day to show, as the legal deadline heads that row (registration.h).
// A day is still to choose while its box is empty or holds the rule's own
// day. A row has gone by when every day it shows has.
//
// Everything here is a pure function of its arguments.

#ifndef PELUNDRA_PLAN_PAGE_VIEW_H_
#define PELUNDRA_PLAN_PAGE_VIEW_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar.h"
#include "milestones/milestones.h"
#include "plan/good_days.h"
#include "plan/page_inputs.h"
#include "plan/plan.h"
#include "plan/session.h"
#include "plan/sharing.h"
#include "plan/steps_view.h"

namespace pelundra {

// How a date is headed on the page: the day in today's words, or for the
// 出生届 row the day chosen to file (the deadline heads the row itself).
struct PageDate {
  std::string headline;          // 「令和8年(2026年)12月5日(土)」, or empty
  std::string label;             // 「出生届を出す日」 for a chosen 出生届 day, or empty
  std::string rokuyoAndHoliday;  // beside the headline, when there is one
  // Where the text came from, in the page's words: 「しきたりの日：…」 for a
  // day the family chose, 「前の生年月日で選んだ日です」 for one chosen
  // for another birthday; empty for the rule's own day.
  std::string origins;
  std::vector<std::string> notes;  // the notes less the era date and the deadline
};
PageDate PageDateOf(const PlanRow& row, const PlannedDate& date);

// The suggestions the page offers for a box, best first: for the 出生届 the
// open days up to the deadline; elsewhere the plan's (good_days.h); from
// today on, when today is known.
std::vector<GoodDay> PageGoodDays(const Plan& plan, MilestoneKey key, const PlannedDate& date,
                                  std::optional<CalendarDate> today = std::nullopt);

// What the page's month view says of a day: the day chooser's note, and in
// the 出生届's month an office's closed day.
std::string PageDayNote(MilestoneKey key, CalendarDate day, std::optional<CalendarDate> birthday);

// The day a date box's month view opens on, the card's `day`: the box's
// own day; for the 出生届, a day the family chose, else the legal deadline,
// the last day they can file (the row's own 15th day may be a closed day
// after it: born 2026-12-17, 12/31 in 年末年始, the deadline 2027-01-04).
std::optional<CalendarDate> PageMonthOpensOn(const Plan& plan, MilestoneKey key,
                                             const PlannedDate& date);

// The month view's title: 「出生届を出す日を選ぶ」, 「お宮参りの日を選ぶ」,
// 「七五三（７歳の年）の日を選ぶ」. A 七五三 visit is named by its age as its
// card says it (`age`, PlannedDate's ageText), or plainly while it has none.
std::string PageChooserTitle(MilestoneKey key, std::size_t count, std::string_view age = {});
// Whether a row's days have all gone by on `today`: for the 出生届 row,
// its legal deadline and any day chosen to file; for 成人, the page's two
// days (adulthood.h); for the others, every date it shows. A row without a
// day has not.
bool RowGoneBy(const Plan& plan, const PlanRow& row, CalendarDate today);

// The names a screen reader gives a date's two buttons, which say the row
// and the day they act on:
//   「お宮参り 令和9年(2027年)1月31日(日)・大安 の日を選ぶ」 (the title while
//   there is no day), 「お宮参りを決まりの日に戻す」; the 出生届's, until a day
//   is chosen, with the deadline (RegistrationDeadline's text):
//   「出生届を出す日を選ぶ（届出の期限 令和8年(2026年)12月11日(金)）」.
std::string PageChooseName(MilestoneKey key, std::size_t count, const PageDate& date,
                           std::string_view deadline = {}, std::string_view age = {});
std::string PageResetName(MilestoneKey key, std::size_t count, std::string_view age = {});

// A plan in the page's switcher: its name (or 「名前なし」) cut after 20
// characters with 「…」, and the birthday as typed, cut the same way.
//   PlanLabel("はな", "2026/11/28") -> 「はな（2026/11/28）」
std::string PlanLabel(std::string_view name, std::string_view birthday);

// ---------------------------------------------------------------------------
// The view.

// A plan the device keeps, as far as the view needs it.
struct DevicePlan {
  std::string id;
  std::string name, birthday;  // as typed
  std::size_t chosenDays = 0;
};

// The month view, while it is open: the date box it chooses for, the month
// shown (none: the selected day's) and the day selected.
struct OpenMonth {
  std::string box;
  int year = 0, month = 0;
  std::optional<CalendarDate> selected;
};

struct PageViewInputs {
  Session session;
  std::vector<DevicePlan> plans;
  std::string current;  // the id of the plan shown
  std::optional<OpenMonth> month;
  std::optional<CalendarDate> today;
  std::string stamp;  // the calendar file's DTSTAMP, "20261213T020000Z"
};

struct DateCard {
  std::string box;
  bool shown = true;      // a line of its own (a boy's second 七五三 box has none)
  bool ruleDay = false;   // the 出生届's own day: the line says no day
  bool toChoose = false;  // empty, or the rule's own day: a day to choose
  bool hasDay = false;    // it has a day, and its chooser can open unless fixed
  // A day the law or the city sets (the page's 成人 lines): no day to choose
  // and no rule's day to go back to, so neither button shows.
  bool fixed = false;
  std::string label;     // 「出生届を出す日」
  std::string ageText;   // 「３歳の年」
  std::string dayText;   // the headline; 「―」 while there is none; empty for the rule's day
  std::string whenText;  // 「あと12日」, 「明日」, 「今日」, or empty
  long daysLeft = 0;     // from today, when both are known
  bool past = false;
  std::string rokuyoAndHoliday;
  bool chosen = false;  // shown with chosenMark
  std::vector<std::string> notes;
  std::string origins;
  std::string countNote;
  std::vector<std::string> rowGoodDays;  // as many as a row lists
  bool canGoBackToRule = false;
  std::string chooseName, resetName;
  // The month view's, when it opens on this box.
  std::string chooserTitle;
  bool filingNote = false;          // the note on filing the 出生届
  std::optional<CalendarDate> day;  // the day the month view opens on
  std::vector<GoodDay> goodDays;    // as many as the chooser lists, from today
};

struct RowDeadline {
  bool shown = false;
  std::string label;      // 「届出の期限」
  std::string text;       // 「令和8年(2026年)12月11日(金)」
  std::string reason;     // 「（14日目の3月28日は土曜日のため）」, or empty
  std::string countdown;  // 「期限まであと5日」, until it has gone by
};

struct RowCard {
  MilestoneKey key;
  std::string stem;  // "omiya"
  std::string caption;
  std::string explanation;
  bool goneBy = false;  // among the days gone by
  bool next = false;    // holds the next event
  RowDeadline deadline;
  std::vector<DateCard> dates;
};

enum class DayTone { plain, saturday, holiday };  // Sundays are holidays' colour

struct MonthCell {
  std::optional<CalendarDate> day;  // none for a cell outside the month or the range
  int number = 0;
  std::string rokuyo;
  DayTone tone = DayTone::plain;
  bool dayOff = false;
  bool suggested = false;  // marked 「◎」
  bool deadline = false;   // the 出生届's deadline
  bool closed = false;     // an office is closed (the 出生届's month)
  bool chosen = false;     // the day the box holds, chosen by the family
  bool today = false;
  bool selected = false;
  std::string mark;  // 「◎」 or empty
  std::string tag;   // 「期限」, 「休」, or empty
  std::string title;  // 「春分の日・届出の期限」: the holiday and the mark, for a pointer
  std::string label;  // what a screen reader says of the cell
};

struct MonthView {
  bool open = false;
  std::string box;
  int year = 0, month = 0;
  std::string title;  // 「2026年（令和8年）4月」
  bool hasPrevious = false, hasNext = false;
  std::vector<MonthCell> cells;  // whole weeks, Sunday first
  std::string note;              // what the chooser says of the day selected
};

struct InputMessage {
  std::string box;  // the input box at fault: "txthappy", "txtseku2", …
  std::string text;
};

struct PlanChoice {
  std::string id;
  std::string label;
};

// The words every card shares.
struct CardWords {
  std::string nextMark = "次の行事";  // on the row of the next event
  std::string chooseButton = "日を選ぶ";
  std::string resetButton = "決まりの日に戻す";
  std::string chosenMark = "（選んだ日）";
  std::string goodDays = "おすすめの日";  // over a row's suggestions
  std::string doneMark = "済";            // beside a step's tick, whose name says the step
};

struct PageView {
  CardWords words;
  std::string heading;        // 「はなちゃんの行事予定」, a long name cut
  std::string title;          // the document's
  std::string birthdayLine;   // 「生年月日：令和8年(2026年)11月28日(土)」
  std::string birthdayFault;  // the printed line when the birthday names no day
  bool planEmpty = true;      // no day at all: the empty plan's words show
  bool showsDates = false;    // a birthday that names no day shows none
  std::string nextLine;       // 「次の行事：お宮参り（あと12日）」
  std::string nextBox;
  std::vector<RowCard> rows;
  std::size_t pastRows = 0;
  std::vector<InputMessage> messages;  // what stands at each input box at fault
  std::vector<PlanChoice> plans;
  bool showsPlans = false;  // some plan holds something of the family's
  MonthView month;
  PageCalendar calendar;
  // What the plan keeps of the session: each day the family chose, with the
  // birthday it was chosen under, and the steps ticked as done
  // (RestoredSession makes the session again).
  std::vector<KeptChoice> kept;
  std::vector<std::string> doneSteps;
  // The first years' steps, after the celebrations, in the order of their days.
  std::string stepsHeading;  // 「手続き・健診・予防接種」, while there are steps
  std::string stepsCaveat;   // first_steps.h's kStepsCaveat
  std::vector<StepCard> steps;
};
PageView ViewOfPage(const PageViewInputs& in);

}  // namespace pelundra

#endif  // PELUNDRA_PLAN_PAGE_VIEW_H_
