// The plan: what the window holds, as one value that every reader of it
// (the printed page, the calendar file) takes as it is.
//
// A plan is built from the inputs (name, birthday, sex code, the two day
// counts) and from each output box's text together with how the text came
// there: written by the row's button for some birthday, chosen in the day
// chooser, or typed.
//
//   PlanInputs in{.name = "はなこ", .inputs = {"2026/3/15", "2"}};
//   Plan plan = MakePlan(in, {{"txttodoke", {"平成38年(2026年）03月29日(日曜日)",
//                                            BoxOrigin::computed, MakeDate(2026, 3, 15)}}});
//   plan.registrationDeadline            -> 2026-03-30
//   plan.rows[1].dates[0].day            -> 2026-03-29
//   plan.rows[1].dates[0].asTheRuleSays  -> true
//
// Each row has one `PlannedDate` per output box. For each it tells the day
// the text names (if any), the text the row's button would write now, and
// the lines that go with it: the note (the era that reigned, 六曜, holiday,
// the 出生届 deadline), the age of a 七五三 visit, and what the family
// should know of where the day came from:
//
//   computed for this birthday, as the rule gives it   nothing more
//   computed for another birthday or other inputs      「今の入力では …」
//   chosen or typed, not the rule's day                「決まりどおりの日：…」
//
// Legal facts follow the birthday alone: the 出生届 deadline is the
// birth's, whatever day its box holds. A birthday that names no day is said
// once, for the whole plan (`birthdayFault`), never under each row.
//
// The calendar file. `PlanCalendar` gives one all-day event per filled date
// of the rows that belong to this birthday, and for the 出生届 row the legal
// deadline as its own event, named for what it is. Rows computed or chosen
// for another birthday are left out and named in `leftOut`, so that a file
// never mixes two birthdays. An event's UID depends on the birthday, the row
// and the 七五三 visit only, so that a calendar importing the plan again
// after the baby is named or a day is chosen updates its events. The page's
// file has the page's 成人 instead of the 成人 box: 「18歳（成年）」 and
// 「二十歳のつどい」 (adulthood.h), "{id}-adu-majority", "{id}-adu-tsudoi".
//
// Everything here is a pure function of its arguments: no clock, no files.

#ifndef PELUNDRA_PLAN_PLAN_H_
#define PELUNDRA_PLAN_PLAN_H_

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar.h"
#include "milestones/first_steps.h"
#include "milestones/ical.h"
#include "milestones/milestones.h"
#include "plan/good_days.h"

namespace pelundra {

enum class BoxOrigin {
  typed,     // by the family, or pasted: theirs, whatever it says
  computed,  // written by the row's button
  chosen,    // chosen in the day chooser
};

// An output box as it stands.
struct BoxText {
  std::string text;
  BoxOrigin origin = BoxOrigin::typed;
  // The birthday in force when the program wrote the text (computed,
  // chosen); empty for a typed text or when none could be read.
  std::optional<CalendarDate> forBirthday;
  friend bool operator==(const BoxText&, const BoxText&) = default;
};

struct PlanInputs {
  std::string name;
  MilestoneInputs inputs;
  friend bool operator==(const PlanInputs&, const PlanInputs&) = default;
};

struct PlannedDate {
  std::string_view box;  // "txtsan1"
  std::string text;      // as the box holds it
  BoxOrigin origin = BoxOrigin::typed;
  std::optional<CalendarDate> day;  // the day the text names
  // What the row's button would write into this box now; empty when it
  // would empty the box or writes nothing.
  std::string ruleText;
  bool asTheRuleSays = false;  // text == ruleText
  // A day still for the family to choose: the box is empty or holds the
  // rule's own day (every surface offers its suggestions then).
  bool stillToChoose = false;
  // Written, computed or chosen, for a birthday other than the one the
  // birthday box names now, and not what the rule gives now: a text that
  // is what the rule gives belongs to this plan, whoever wrote it when.
  bool forAnotherBirthday = false;
  // A day the family chose for this birthday, not the rule's own: shown
  // with 「（選んだ日）」.
  bool chosen = false;
  // Whether 「決まりの日に戻す」 changes anything: the box holds a day that is
  // not the one its row's button writes now.
  bool canGoBackToRule = false;
  // A day count the family would not mean, when the box holds the day the
  // rule gives from it: 「お宮参りの生後日数が空なので生年月日の日です」.
  std::string countNote;
  // A 七五三 visit: the age the child reaches in the visit's year, by the
  // rule's own counting (the visit's year less the birth year, of the
  // birthday the date was written for); 0 elsewhere.
  int ageInYear = 0;
  std::string ageText;             // 「３歳の年」, or empty
  std::string rokuyoAndHoliday;    // 「大安・春分の日」
  std::vector<std::string> notes;  // the note's lines: era date, deadline, school year
  std::string origins;  // 「決まりどおりの日：…」 or 「今の入力では …」, or empty
  // The days to suggest for this box, best first, in the window of the
  // day the row's button gives now (see good_days.h); empty for a row
  // without a window.
  std::vector<GoodDay> goodDays;
};

struct PlanRow {
  MilestoneKey key;
  std::vector<PlannedDate> dates;  // one per output box, in the row's order
  MilestoneResult now;             // what the button would do now
};

struct Plan {
  std::string name;  // trimmed
  std::string birthdayText;
  std::optional<CalendarDate> birthday;
  std::optional<DateTextFault> birthdayFault;  // when the birthday box names no day
  std::optional<CalendarDate> registrationDeadline;
  std::vector<PlanRow> rows;  // the fourteen, in the window's order
  // The first years' steps for the birthday (none without one), and those
  // the family ticked as done, by id.
  std::vector<FirstStep> steps;
  std::vector<std::string> doneSteps;

  bool anyDate() const;
  // Whether a surface that follows the inputs as they are typed shows the
  // rows: a birthday that names no day shows no dates made from another
  // text (nor days to choose from); they come back when it names one.
  bool showsDates() const { return !birthdayFault && anyDate(); }
};

// The output boxes' texts by control name ("txtseven"); a box not given is
// empty.
using PlanBoxes = std::map<std::string, BoxText, std::less<>>;
Plan MakePlan(const PlanInputs& inputs, const PlanBoxes& boxes);

// The boxes as every row's button writes them for `inputs`, each computed
// for the birthday they name; a row that writes nothing is left out.
PlanBoxes AllPressed(const MilestoneInputs& inputs);

// Blanks as a family types them, at either end: ASCII white space and the
// ideographic space (U+3000), as many as there are.
std::string_view Trimmed(std::string_view text);

// 「はなこちゃんの行事予定」, or 「赤ちゃんの行事予定」 with no name.
std::string PlanHeading(std::string_view name);
// The heading as a file name with the extension (".ics", ".pdf"): what a
// file name cannot hold (/ \ : * ? " < > | and control characters) is
// replaced by its full-width form or dropped; a long name is cut so that
// the whole stays within 255 bytes.
std::string PlanFileName(std::string_view name, std::string_view extension);

// The product the calendar file names: "-//Pelundra//Pelundra 1.0.0//JA".
std::string ProductId();

// The surfaces that export a plan: the window, and the phone page, which
// speaks today's words (page.h) and keeps each plan under an id of its own.
enum class Surface { window, page };

// The plan's calendar file; `stamp` is the DTSTAMP ("20261213T020000Z").
// The page names its events by its plan's id (letters, digits, - and _, at
// most 64): "{id}-omiya@pelundra", so that twins' files never collide and a
// corrected birthday updates its events; the window, which keeps no plan,
// by the birthday: "20260315-omiya@pelundra". An id that is not such a text
// is not used.
struct PlanCalendarFile {
  CalendarFile file;
  // The rows with dates that were left out because they belong to another
  // birthday, by caption ("初誕生日").
  std::vector<std::string> leftOut;
};
PlanCalendarFile PlanCalendar(const Plan& plan, std::string_view product, std::string_view stamp,
                              std::span<const std::string> explanations = {},
                              Surface surface = Surface::window, std::string_view planId = {});
bool IsPlanId(std::string_view id);

// The plan exported, as every surface offers it: the file's name and text,
// or why nothing is written (the text is then empty); and the rows left out
// with how the family brings them back on that surface, when some were.
struct PlanExport {
  std::string fileName;  // 「はなこちゃんの行事予定.ics」
  std::string text;
  std::vector<CalendarEvent> events;
  std::string message;      // why nothing is written
  std::string messageBox;   // the input it names: "txthappy", or empty
  std::string leftOutLine;  // the rows left out, and how to bring them back
};
PlanExport ExportPlan(const Plan& plan, Surface surface, std::string_view stamp,
                      std::span<const std::string> explanations, std::string_view planId = {});

// What a row's boxes hold, as said after its press: the dates with
// 七五三's ages, and the 出生届's legal deadline; empty when the boxes are.
//   「平成38年(2026年）03月29日(日曜日)。届出の期限（戸籍法）：令和8年3月30日(月)（…）」
std::string RowSaid(const Plan& plan, MilestoneKey key);

// What the day chooser says of a day: its note (notes.h's DateNote) and the
// part of the day its 六曜 is good for.
std::string ChooserNote(MilestoneKey key, CalendarDate day, std::optional<CalendarDate> birthday);
// The same as a screen reader hears it, its first line the day: a day the
// month marks as suggested says so after its 六曜 and holiday, as the ◎
// shows it (「令和8年4月19日(日)・大安・おすすめの日」).
std::string SpokenChooserNote(MilestoneKey key, CalendarDate day,
                              std::optional<CalendarDate> birthday, bool marked);
// What a marked day is called, after its date, 六曜 and holiday.
inline constexpr std::string_view kSuggestedDay = "おすすめの日";

// 「出生届の期限（はなこ）」: a summary with its brackets, which hold the name
// and the 七五三 age when there are any.
std::string EventSummary(std::string_view what, std::string_view name, std::string_view age = {});

}  // namespace pelundra

#endif  // PELUNDRA_PLAN_PLAN_H_
