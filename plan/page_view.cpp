/*
 * Builds the page's view model from a session and the device's plans. ViewOfPage derives the Plan
 * once and fills a RowCard for each row: CardOf makes the date cards, or AdultCardOf for 成人. It
 * also collects the next event, the 出生届 deadline line, kept chosen days, step cards, input faults,
 * the plan list, an optional month grid and the calendar. The exported helpers carry the 出生届's
 * special cases: its rule day is hidden and the legal deadline heads the row, its suggestions are
 * open office days up to that deadline, and its month opens on the deadline. When `today` is
 * given, past suggestions are dropped and countdowns are filled in.
 */
#include "plan/page_view.h"

#include <algorithm>

#include "calendar/utf8.h"
#include "milestones/explanations.h"
#include "milestones/notes.h"
#include "plan/adulthood.h"
#include "plan/date_words.h"
#include "plan/messages.h"
#include "plan/month.h"
#include "plan/registration.h"
#include "plan/wording.h"

namespace pelundra {

namespace {

// Names the 出生届 box by the act of filing, in place of its caption, on labels and buttons.
constexpr std::string_view kFilingWhat = "出生届を出す日";
// Shown as the day text of a card that has no day to print.
constexpr std::string_view kNoDay = "―";

// What a date's buttons act on: 「お宮参り」, 「七五三（３歳の年）」, 「出生届を出す日」.
// A row of several boxes names each by the age its card shows.
std::string ChosenWhat(MilestoneKey key, std::size_t count, std::string_view age) {
  if (key == MilestoneKey::todoke) return std::string{kFilingWhat};
  std::string what = PlainCaption(key);
  // The age is added only when the row has several boxes and the card shows an age. So
  // PageChooserTitle(san, 2) with no age stays 「七五三の日を選ぶ」.
  if (count > 1 && !age.empty()) what += "（" + std::string{age} + "）";
  return what;
}

// `text` cut after `most` characters, with 「…」 when it was longer.
std::string CutAfter(std::string_view text, std::size_t most, bool mark) {
  // Steps over whole UTF-8 sequences, so `most` counts characters, not bytes. A 25-character name
  // with most 20 stops after its 20th character.
  std::size_t at = 0;
  for (std::size_t n = 0; n < most && at < text.size(); ++n) {
    at += FirstUtf8Sequence(text.substr(at)).size;
  }
  // Text of at most `most` characters comes back whole, with no 「…」.
  if (at >= text.size()) return std::string{text};
  return std::string{text.substr(0, at)} + (mark ? "…" : "");
}

// Builds one card for the date at `index` of a non-成人 row. It joins the planned date, PageDateOf's
// wording, the countdown from `today` and the first suggested days.
DateCard CardOf(const Plan& plan, const PlanRow& row, std::size_t index,
                std::optional<CalendarDate> today, std::string_view deadlineText) {
  const PlannedDate& date = row.dates[index];
  const PageDate page = PageDateOf(row, date);
  DateCard c;
  c.box = std::string{date.box};
  // A box the rule leaves empty after the first (a boy's one 七五三 visit)
  // has no line.
  c.shown = index == 0 || !date.text.empty();
  // An unchosen 出生届 box, hidden by PageDateOf, is a rule day. It gets no day text and no countdown
  // text, because the row's deadline line speaks for it.
  c.ruleDay = row.key == MilestoneKey::todoke && page.headline.empty();
  c.toChoose = date.stillToChoose;
  c.hasDay = date.day.has_value() && plan.showsDates();
  c.label = page.label;
  c.ageText = date.ageText;
  // A date that PageDateOf gave no headline shows 「―」.
  if (!c.ruleDay) c.dayText = page.headline.empty() ? std::string{kNoDay} : page.headline;
  if (today && date.day) {
    c.daysLeft = DaysFrom(*today, *date.day);
    // A negative count marks a past day. DaysLeftText gives no text for it, so whenText stays
    // empty.
    c.past = c.daysLeft < 0;
    if (!c.ruleDay) c.whenText = DaysLeftText(c.daysLeft);
  }
  c.rokuyoAndHoliday = page.rokuyoAndHoliday;
  c.chosen = date.chosen;
  c.notes = page.notes;
  c.origins = page.origins;
  c.countNote = date.countNote;
  c.canGoBackToRule = date.canGoBackToRule;
  const std::size_t count = row.dates.size();
  c.chooseName = PageChooseName(row.key, count, page, deadlineText, date.ageText);
  c.resetName = PageResetName(row.key, count, date.ageText);
  c.chooserTitle = PageChooserTitle(row.key, count, date.ageText);
  c.filingNote = row.key == MilestoneKey::todoke;
  // An unchosen 出生届 box opens its month on the deadline; every other box opens on its own day.
  c.day = PageMonthOpensOn(plan, row.key, date);
  const std::vector<GoodDay> good = PageGoodDays(plan, row.key, date, today);
  // `good` already lacks past days. The chooser keeps the first kChooserGoodDays of them, and the
  // row's line keeps the first kRowGoodDays within those.
  for (std::size_t i = 0; i < good.size() && i < kChooserGoodDays; ++i) {
    c.goodDays.push_back(good[i]);
    if (i < kRowGoodDays) c.rowGoodDays.push_back(good[i].text);
  }
  return c;
}

// The page's 成人 lines: fixed days, shown while the plan shows its dates.
DateCard AdultCardOf(const Plan& plan, const AdultDate& adult, std::optional<CalendarDate> today) {
  DateCard c;
  c.box = adult.box;
  c.fixed = true;
  c.label = adult.label;
  // While the plan hides its dates, the card is built as if the day were unknown: 「―」, with no
  // countdown, 六曜, notes or month day.
  const auto day = plan.showsDates() ? adult.day : std::nullopt;
  c.hasDay = day.has_value();
  c.dayText = day ? TodayDateText(*day) : std::string{kNoDay};
  if (day) {
    if (today) {
      c.daysLeft = DaysFrom(*today, *day);
      c.past = c.daysLeft < 0;
      c.whenText = DaysLeftText(c.daysLeft);
    }
    c.rokuyoAndHoliday = RokuyoAndHoliday(*day);
    c.notes = adult.notes;
    c.day = day;
  }
  return c;
}

MonthView MonthViewOf(const Plan& plan, const OpenMonth& open, std::optional<CalendarDate> today) {
  MonthView v;
  const auto key = MilestoneKeyOfBox(open.box);
  // No month given: the selected day's.
  if (open.month == 0 && open.selected) {
    OpenMonth of = open;
    of.year = YearOf(*open.selected);
    of.month = MonthOf(*open.selected);
    return MonthViewOf(plan, of, today);
  }
  // No month to choose from while the birthday names no day.
  if (!key || !plan.birthday) return v;
  const PlannedDate* date = nullptr;
  // The last box of the row whose name matches open.box is used. With no match the view stays
  // closed.
  for (const PlannedDate& d : plan.rows[static_cast<std::size_t>(*key)].dates) {
    if (d.box == open.box) date = &d;
  }
  if (!date) return v;
  const std::vector<GoodDay> goodDays = PageGoodDays(plan, *key, *date, today);
  for (const MonthDay& d : MonthDays(open.year, open.month, goodDays)) {
    MonthCell c;
    // Cells outside the month or the chooser's range are still pushed as default, empty
    // MonthCells.
    if (d.inMonth && d.inRange) {
      c.day = d.day;
      c.number = DayOf(d.day);
      c.rokuyo = std::string{d.rokuyo};
      // Sundays and named holidays take the holiday tone. A Saturday gets its own tone only when
      // it is no holiday.
      c.tone = d.weekday == 0 || !d.holiday.empty() ? DayTone::holiday
               : d.weekday == 6                     ? DayTone::saturday
                                                    : DayTone::plain;
      c.dayOff = d.dayOff;
      c.suggested = d.marked;
      if (c.suggested) c.mark = "◎";
      // For rows other than the 出生届, RegistrationDayOf gives an empty mark, so 期限 and 休 tags
      // appear only in the 出生届's month.
      const RegistrationDay filing = RegistrationDayOf(*key, d.day, plan.birthday);
      c.deadline = filing.kind == RegistrationDayKind::deadline;
      c.closed = filing.kind == RegistrationDayKind::closed;
      c.tag = c.deadline ? "期限" : c.closed ? "休" : "";
      // A cell is marked chosen only when the box holds a chosen day and that day is this one.
      c.chosen = date->chosen && date->day == d.day;
      // An absent today or selection never equals a day, so those flags stay false.
      c.today = today == d.day;
      c.selected = open.selected == d.day;
      c.label = d.label;
      if (!filing.text.empty()) c.label += "・" + filing.text;
      c.title = std::string{d.holiday};
      if (!filing.text.empty()) c.title += (c.title.empty() ? "" : "・") + filing.text;
    }
    v.cells.push_back(std::move(c));
  }
  // With no cells the view stays closed, and year, month and title are left unset.
  if (v.cells.empty()) return v;
  v.open = true;
  v.box = open.box;
  v.year = open.year;
  v.month = open.month;
  v.title = MonthTitle(open.year, open.month);
  v.hasPrevious = HasMonthBefore(open.year, open.month);
  v.hasNext = HasMonthAfter(open.year, open.month);
  if (open.selected) v.note = PageDayNote(*key, *open.selected, plan.birthday);
  return v;
}

}  // namespace

std::optional<CalendarDate> PageMonthOpensOn(const Plan& plan, MilestoneKey key,
                                             const PlannedDate& date) {
  // A chosen 出生届 day, any other row, or a plan with no birthday opens on the date's own day.
  if (key != MilestoneKey::todoke || date.origin == BoxOrigin::chosen || !plan.birthday) {
    return date.day;
  }
  const auto deadline = RegistrationDeadlineOf(*plan.birthday);
  return deadline ? std::optional{deadline->day} : date.day;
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
  // Notes are read from the second one on. A deadline note is dropped because the row's own
  // deadline line already carries it.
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

std::vector<GoodDay> PageGoodDays(const Plan& plan, MilestoneKey key, const PlannedDate& date,
                                  std::optional<CalendarDate> today) {
  std::vector<GoodDay> days;
  // The 出生届 ignores the date's own suggestions and lists open days up to the legal deadline.
  // Without a birthday it has none.
  if (key == MilestoneKey::todoke) {
    if (plan.birthday) days = RegistrationDays(*plan.birthday);
  } else {
    days = date.goodDays;
  }
  // A day gone by is no day to choose.
  if (today) std::erase_if(days, [&](const GoodDay& d) { return d.day < *today; });
  return days;
}

std::string PageDayNote(MilestoneKey key, CalendarDate day, std::optional<CalendarDate> birthday) {
  std::string note = ChooserNote(key, day, birthday);
  // Only the office-closed mark is appended here; any other 出生届 wording comes from ChooserNote.
  if (const RegistrationDay filing = RegistrationDayOf(key, day, birthday);
      filing.kind == RegistrationDayKind::closed) {
    note += "\n" + filing.text;
  }
  return note;
}

// A row is gone by only when every day it shows is before today and at least one is shown. The 出生届
// follows its own rule below.
bool RowGoneBy(const Plan& plan, const PlanRow& row, CalendarDate today) {
  bool any = false;
  if (row.key == MilestoneKey::adu) {
    // 成人 is judged by the page's adult dates rather than the row's boxes. While dates are hidden,
    // it never counts as gone by.
    if (!plan.showsDates()) return false;
    for (const AdultDate& adult : PageAdultDates(plan.birthday)) {
      if (!adult.day) continue;
      if (!(*adult.day < today)) return false;
      any = true;
    }
    return any;
  }
  for (const PlannedDate& date : row.dates) {
    if (!date.day) continue;
    // The 出生届's own 15th day is not shown: only a day chosen to file is.
    if (row.key == MilestoneKey::todoke && PageDateOf(row, date).headline.empty()) continue;
    if (!(*date.day < today)) return false;
    any = true;
  }
  // Once no shown day is still to come, the 出生届 is gone by when its deadline is. For example, born
  // 2026/11/1 with 11/20 chosen, on 11/17 the row is not gone by, though the 11/16 deadline has
  // passed.
  if (row.key == MilestoneKey::todoke) {
    if (!plan.birthday) return false;
    const auto deadline = RegistrationDeadlineOf(*plan.birthday);
    return deadline && deadline->day < today;
  }
  return any;
}

std::string PageChooserTitle(MilestoneKey key, std::size_t count, std::string_view age) {
  // The 出生届's name already ends in 日, so it takes 「を選ぶ」 rather than 「の日を選ぶ」.
  return ChosenWhat(key, count, age) + (key == MilestoneKey::todoke ? "を選ぶ" : "の日を選ぶ");
}

std::string PageChooseName(MilestoneKey key, std::size_t count, const PageDate& date,
                           std::string_view deadline, std::string_view age) {
  // With no day shown, the name is the chooser title. A given deadline is appended only for the
  // 出生届.
  if (date.headline.empty()) {
    std::string title = PageChooserTitle(key, count, age);
    if (key == MilestoneKey::todoke && !deadline.empty()) {
      title += "（届出の期限 " + std::string{deadline} + "）";
    }
    return title;
  }
  std::string day = date.headline;
  if (!date.rokuyoAndHoliday.empty()) day += "・" + date.rokuyoAndHoliday;
  // For example 「お宮参り 令和9年(2027年)1月31日(日)・大安 の日を選ぶ」, with the 六曜 and holiday joined by 「・」 when
  // there are any.
  return ChosenWhat(key, count, age) + " " + day +
         (key == MilestoneKey::todoke ? " を選ぶ" : " の日を選ぶ");
}

std::string PageResetName(MilestoneKey key, std::size_t count, std::string_view age) {
  return ChosenWhat(key, count, age) + "を決まりの日に戻す";
}

// Names a plan in the device's plan list. The trimmed name, or 「名前なし」, is cut to 20 characters
// with 「…」; the birthday text follows in 「（）」, cut to 20 characters with no mark.
std::string PlanLabel(std::string_view name, std::string_view birthday) {
  constexpr std::size_t kShown = 20;
  name = Trimmed(name);
  birthday = Trimmed(birthday);
  std::string shortName = CutAfter(name.empty() ? "名前なし" : name, kShown, true);
  if (birthday.empty()) return shortName;
  return shortName + "（" + CutAfter(birthday, kShown, false) + "）";
}

PageView ViewOfPage(const PageViewInputs& in) {
  const Plan plan = PlanOf(in.session);
  const std::optional<CalendarDate> today = in.today;
  PageView v;
  v.heading = PrintedHeading(plan.name);
  v.title = v.heading + "｜Pelundra";
  v.planEmpty = !plan.anyDate();
  v.showsDates = plan.showsDates();
  std::optional<RegistrationDeadline> deadline;
  if (plan.birthday) {
    v.birthdayLine = "生年月日：" + TodayDateText(*plan.birthday);
    deadline = RegistrationDeadlineOf(*plan.birthday);
  }
  // A birthday fault is shown only while the plan still has some date.
  if (plan.birthdayFault && plan.anyDate())
    v.birthdayFault = BirthdayFaultLine(*plan.birthdayFault);

  // Only the first event on or after today is taken, so an event today reads 「今日」. The events come
  // from PageEvents in day order.
  if (today && v.showsDates) {
    for (const PageEvent& e : PageEvents(plan)) {
      const long days = DaysFrom(*today, e.day);
      if (days < 0) continue;
      v.nextBox = e.box;
      v.nextLine = "次の行事：" + e.what + "（" + DaysLeftText(days) + "）";
      break;
    }
  }

  // With no birthday there is no deadline, and the buttons get an empty text.
  const std::string_view deadlineText = deadline ? std::string_view{deadline->text} : "";
  for (const PlanRow& row : plan.rows) {
    const Milestone& m = MilestoneOf(row.key);
    RowCard r;
    r.key = row.key;
    r.stem = std::string{m.stem};
    r.caption = PlainCaption(row.key);
    r.explanation = std::string{PageExplanation(row.key)};
    if (row.key == MilestoneKey::adu) {
      for (const AdultDate& adult : PageAdultDates(plan.birthday)) {
        r.dates.push_back(AdultCardOf(plan, adult, today));
      }
    } else {
      for (std::size_t i = 0; i < row.dates.size(); ++i) {
        r.dates.push_back(CardOf(plan, row, i, today, deadlineText));
      }
    }
    for (const DateCard& c : r.dates) {
      // The row holding the next event's box is marked as next.
      if (c.box == v.nextBox) r.next = true;
    }
    r.goneBy = v.showsDates && today && RowGoneBy(plan, row, *today);
    if (r.goneBy) ++v.pastRows;
    if (row.key == MilestoneKey::todoke && deadline) {
      r.deadline.shown = true;
      r.deadline.label = "届出の期限";
      r.deadline.text = deadline->text;
      if (!deadline->reason.empty()) r.deadline.reason = "（" + deadline->reason + "）";
      // The countdown is dropped once the deadline has passed; on the day itself it reads
      // 「期限は今日です」.
      if (today && DaysFrom(*today, deadline->day) >= 0) {
        r.deadline.countdown = DeadlineCountdown(DaysFrom(*today, deadline->day));
      }
    }
    v.rows.push_back(std::move(r));

    // Every chosen box that has a day, in every row, is listed as kept. The birthday it was chosen
    // for is added when the session records one for that box.
    for (const PlannedDate& date : row.dates) {
      if (date.origin != BoxOrigin::chosen || !date.day) continue;
      const auto box = in.session.boxes.find(date.box);
      v.kept.push_back({std::string{date.box}, *date.day,
                        box == in.session.boxes.end() ? std::nullopt : box->second.forBirthday});
    }
  }

  v.doneSteps = in.session.doneSteps;
  if (v.showsDates) {
    v.steps = StepCardsOf(plan, in.today);
    if (!v.steps.empty()) {
      v.stepsHeading = kStepsHeading;
      v.stepsCaveat = kStepsCaveat;
    }
  }

  // Faults are collected in this fixed input order, each under its input's name.
  for (const Input input : {Input::birthday, Input::sex, Input::omiyaDays, Input::eatDays}) {
    if (auto text = PageFaultAt(in.session, input)) {
      v.messages.push_back({std::string{NameOf(input)}, std::move(*text)});
    }
  }

  for (const DevicePlan& p : in.plans) {
    v.plans.push_back({p.id, PlanLabel(p.name, p.birthday)});
    // The plan list is shown when any device plan is WorthKeeping, judged from its name, birthday
    // and chosen days alone.
    if (WorthKeeping({p.name, {p.birthday, "", "", ""}}, p.chosenDays)) v.showsPlans = true;
  }

  // The month grid is built only when one is asked for and the plan shows its dates.
  if (in.month && v.showsDates) v.month = MonthViewOf(plan, *in.month, today);
  v.calendar = PageCalendarOf(plan, in.stamp, in.current);
  return v;
}

}  // namespace pelundra
