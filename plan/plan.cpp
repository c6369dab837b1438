/*
 * Turns a birthday, milestone inputs and the texts held in each date box into a Plan, and turns
 * that Plan into calendar events, an .ics text, a heading and a file name. MakePlan reads the
 * birthday and evaluates every milestone. For each output box it compares the held text with what
 * the rule writes now and sets flags such as asTheRuleSays, chosen, forAnotherBirthday and
 * stillToChoose. A second pass then adds each box's origins line. PlanCalendar walks the finished
 * rows to build events with stable UIDs, and ExportPlan wraps it with the messages shown when
 * nothing or only part can be exported.
 */
#include "plan/plan.h"

#include <algorithm>
#include <variant>

#include "calendar/holidays.h"
#include "calendar/utf8.h"
#include "milestones/notes.h"
#include "plan/adulthood.h"
#include "plan/date_words.h"
#include "plan/messages.h"
#include "plan/steps_view.h"

namespace pelundra {

namespace {

// Splits on '\n' only and keeps empty pieces, so the result always has at least one element:
// "a\nb\n" gives {"a", "b", ""} and "" gives {""}.
std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1) {
    lines.emplace_back(text.substr(start, end - start));
  }
  lines.emplace_back(text.substr(start));
  return lines;
}

// "３歳の年": full-width digits, as the window's own texts write ages.
std::string AgeInYearText(int age) {
  // Each ASCII digit becomes one three-byte full-width character, so age 12 yields two characters
  // and six bytes before the suffix.
  std::string digits;
  for (const char c : std::to_string(age)) {
    // U+FF10 + digit, in UTF-8: EF BC 90..99.
    digits += "\xEF\xBC";
    digits += static_cast<char>(0x90 + (c - '0'));
  }
  return digits + "歳の年";
}

// The age a 七五三 visit on `day` is for: the rule puts each visit in the
// year the child reaches that age.
int AgeInYear(CalendarDate day, CalendarDate birthday) { return YearOf(day) - YearOf(birthday); }

// Returns the text the current rule result writes into `box`, taking the first matching write. It
// returns empty when the result is not Writes or when no write names this box.
std::string RuleTextFor(const MilestoneResult& now, std::string_view box) {
  if (const auto* writes = std::get_if<Writes>(&now)) {
    for (const BoxWrite& w : writes->writes) {
      if (w.box == box) return w.text;
    }
  }
  return {};
}

// Where the text came from, when the reader should know it.
std::string OriginsLine(const Plan& plan, const PlanRow& row, const PlannedDate& date) {
  // An empty box, an unreadable birthday or a text equal to the rule's gives no line.
  if (date.text.empty() || plan.birthdayFault || date.asTheRuleSays) return {};
  // The rule now writes nothing for this milestone, so MessageOf explains why.
  if (!std::holds_alternative<Writes>(row.now)) {
    // Only the program's own older text is out of date; the family's stays theirs.
    if (date.origin == BoxOrigin::typed) return {};
    return "今の入力では 書き込まれません（" + MessageOf(row.now) + "）";
  }
  // Text the program wrote, or wrote for a different birthday: show what the current inputs would
  // give, with the age-in-year prefix for the 七五三 row.
  if (date.origin == BoxOrigin::computed || date.forAnotherBirthday) {
    if (date.ruleText.empty()) return "今の入力では 空欄になります";
    std::string age;
    if (row.key == MilestoneKey::san) {
      if (const auto day = ParseDateText(date.ruleText)) {
        // birthdayFault was checked empty above, and MakePlan sets either it or birthday, so
        // birthday holds a value here.
        age = AgeInYearText(AgeInYear(*day, *plan.birthday)) + "　";
      }
    }
    return "今の入力では " + age + date.ruleText;
  }
  // Remaining case: a day the family chose that differs from the rule. Show the rule's day, or なし
  // when the rule gives none.
  return "決まりどおりの日：" + (date.ruleText.empty() ? std::string{"なし"} : date.ruleText);
}

// Line ends and tabs inside a name as one blank each run.
std::string OneLine(std::string_view text) {
  // Collapses each run of CR, LF and tab into one space, so "a\r\n\tb" becomes "a b"; every other
  // byte is kept.
  std::string line;
  bool inBreak = false;
  for (const char c : text) {
    if (c == '\r' || c == '\n' || c == '\t') {
      if (!inBreak) line += ' ';
      inBreak = true;
    } else {
      line += c;
      inBreak = false;
    }
  }
  return line;
}

// Which 七五三 visit a box holds, named by the rule's own visit (3, 5, 7)
// so that a day chosen in another year is still the same event.
std::string VisitOf(const Plan& plan, const PlannedDate& date, std::size_t index) {
  // For a birthday in 2024 and a rule day in 2027 this gives "3". Without a rule day or a birthday
  // it falls back to the 1-based box number, such as "box1" for index 0.
  if (const auto rule = ParseDateText(date.ruleText); rule && plan.birthday) {
    return std::to_string(AgeInYear(*rule, *plan.birthday));
  }
  return "box" + std::to_string(index + 1);
}

}  // namespace

// Each pass cuts at most one ASCII blank and one kIdeographicSpace from each end. The loop repeats
// until a pass cuts nothing, so mixed runs are removed. The result views the caller's text, which
// must outlive it.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";
  for (bool cut = true; cut;) {
    cut = false;
    if (!text.empty() &&
        std::string_view{" \t\r\n\v\f"}.find(text.front()) != std::string_view::npos) {
      text.remove_prefix(1);
      cut = true;
    }
    if (!text.empty() &&
        std::string_view{" \t\r\n\v\f"}.find(text.back()) != std::string_view::npos) {
      text.remove_suffix(1);
      cut = true;
    }
    if (text.starts_with(kIdeographicSpace)) {
      text.remove_prefix(kIdeographicSpace.size());
      cut = true;
    }
    if (text.ends_with(kIdeographicSpace)) {
      text.remove_suffix(kIdeographicSpace.size());
      cut = true;
    }
  }
  return text;
}

// True when any box in any row holds text, even text that is not a readable date.
bool Plan::anyDate() const {
  return std::any_of(rows.begin(), rows.end(), [](const PlanRow& row) {
    return std::any_of(row.dates.begin(), row.dates.end(),
                       [](const PlannedDate& d) { return !d.text.empty(); });
  });
}

// Acts as if every milestone's button were pressed: each box a rule writes gets that text, marked
// computed and tied to the birthday read now. If two milestones write the same box, the later one
// wins.
PlanBoxes AllPressed(const MilestoneInputs& inputs) {
  PlanBoxes boxes;
  const auto birthday = ParseDateText(inputs.birthdayText);
  for (const Milestone& m : kMilestones) {
    const MilestoneResult result = EvaluateMilestone(m.key, inputs);
    if (const auto* writes = std::get_if<Writes>(&result)) {
      for (const BoxWrite& w : writes->writes) {
        boxes[w.box] = {w.text, BoxOrigin::computed, birthday};
      }
    }
  }
  return boxes;
}

Plan MakePlan(const PlanInputs& inputs, const PlanBoxes& boxes) {
  Plan plan;
  // The name is trimmed first, then its inner line breaks and tabs collapse to single spaces.
  plan.name = OneLine(Trimmed(inputs.name));
  plan.birthdayText = inputs.inputs.birthdayText;
  // The reading holds either a date or a fault; the deadline and first steps are set only for a
  // date.
  const auto reading = ReadDateText(inputs.inputs.birthdayText);
  if (const auto* day = std::get_if<CalendarDate>(&reading)) {
    plan.birthday = *day;
    plan.registrationDeadline = BirthRegistrationDeadline(*day);
    plan.steps = FirstStepsOf(*day);
  } else {
    plan.birthdayFault = std::get<DateTextFault>(reading);
  }

  for (const Milestone& m : kMilestones) {
    PlanRow row{m.key, {}, EvaluateMilestone(m.key, inputs.inputs)};
    for (std::string_view box : m.outputBoxes()) {
      PlannedDate date;
      date.box = box;
      std::optional<CalendarDate> forBirthday;
      // A box missing from `boxes` stays empty, with the default origin and no birthday.
      if (const auto it = boxes.find(box); it != boxes.end()) {
        date.text = it->second.text;
        date.origin = it->second.origin;
        forBirthday = it->second.forBirthday;
      }
      date.day = ParseDateText(date.text);
      date.ruleText = RuleTextFor(row.now, box);
      // Two empty strings compare equal, so an empty box also counts when the rule writes nothing
      // into it.
      date.asTheRuleSays = std::holds_alternative<Writes>(row.now) && date.text == date.ruleText;
      // True for program-written text made under a different birthday, or when either birthday is
      // missing. A text that happens to equal today's rule is excluded.
      date.forAnotherBirthday = !date.text.empty() && date.origin != BoxOrigin::typed &&
                                forBirthday != plan.birthday && !date.asTheRuleSays;
      // Only a chosen day that still belongs to the current birthday and differs from the rule
      // counts as chosen.
      date.chosen = date.origin == BoxOrigin::chosen && !date.text.empty() && !date.asTheRuleSays &&
                    !date.forAnotherBirthday;
      date.canGoBackToRule = !date.text.empty() && !date.asTheRuleSays;
      date.stillToChoose = date.text.empty() || date.asTheRuleSays;
      // The count note goes only with the rule's own day.
      if (date.asTheRuleSays && !date.text.empty()) {
        if (const std::string note = CountNote(m.key, inputs.inputs); !note.empty()) {
          date.countNote = std::string{m.name} + "の" + note;
        }
      }
      date.goodDays = GoodDaysOf(m.key, row.now, box, plan.birthday);
      if (date.day) {
        // An older birthday's visit is that birthday's age.
        const auto born = date.forAnotherBirthday && forBirthday ? forBirthday : plan.birthday;
        if (m.key == MilestoneKey::san && born) {
          date.ageInYear = AgeInYear(*date.day, *born);
          if (date.ageInYear > 0) date.ageText = AgeInYearText(date.ageInYear);
        }
        date.rokuyoAndHoliday = RokuyoAndHoliday(*date.day);
        // Lines always returns at least one element, so front() below always has a line to
        // replace.
        date.notes = Lines(DateNote(m.key, *date.day, plan.birthday));
        // The first line's 六曜 and holiday stand beside the date itself.
        date.notes.front() = ReigningEraText(*date.day);
      }
      row.dates.push_back(std::move(date));
    }
    plan.rows.push_back(std::move(row));
  }
  // OriginsLine reads the whole plan and each finished row, so it runs once every row is in place.
  for (PlanRow& row : plan.rows) {
    for (PlannedDate& date : row.dates) date.origins = OriginsLine(plan, row, date);
  }
  return plan;
}

std::string PlanHeading(std::string_view name) {
  const std::string shown = OneLine(Trimmed(name));
  // An empty or blank-only name falls back to the heading without a name.
  return shown.empty() ? std::string{"赤ちゃんの行事予定"} : shown + "ちゃんの行事予定";
}

// Reserved path characters become full-width forms, control bytes are dropped, and a leading '.'
// turns full-width. With ".ics" the suffix is eight three-byte characters plus four bytes, 28 in
// all, so the name keeps at most 227 bytes.
std::string PlanFileName(std::string_view name, std::string_view extension) {
  constexpr std::size_t kMostBytes = 255;
  // The suffix and extension are always whole; the name gives way.
  const std::string suffix = "ちゃんの行事予定" + std::string{extension};
  std::string shown;
  const std::string_view trimmed = Trimmed(name);
  for (std::size_t i = 0; i < trimmed.size(); ++i) {
    const auto c = static_cast<unsigned char>(trimmed[i]);
    std::string piece;
    switch (c) {
      case '/':
        piece = "／";
        break;
      case '\\':
        piece = "＼";
        break;
      case ':':
        piece = "：";
        break;
      case '*':
        piece = "＊";
        break;
      case '?':
        piece = "？";
        break;
      case '"':
        piece = "＂";
        break;
      case '<':
        piece = "＜";
        break;
      case '>':
        piece = "＞";
        break;
      case '|':
        piece = "｜";
        break;
      default:
        if (c < 0x20 || c == 0x7F) break;  // no control character in a file name
        // A hidden file only by accident of the name.
        piece = (c == '.' && shown.empty()) ? std::string{"．"} : std::string(1, trimmed[i]);
    }
    shown += piece;
  }
  // Cut between characters, never inside one.
  shown = std::string{Utf8Prefix(shown, kMostBytes - suffix.size())};
  // A name reduced to nothing drops the ちゃん suffix and uses the nameless title.
  if (Trimmed(shown).empty()) return "赤ちゃんの行事予定" + std::string{extension};
  return shown + suffix;
}

// With what "七五三", name "はな" and age "３歳の年" this gives "七五三（はな・３歳の年）". With name and age both
// empty it is `what` alone.
std::string EventSummary(std::string_view what, std::string_view name, std::string_view age) {
  std::string about{name};
  if (!age.empty()) {
    if (!about.empty()) about += "・";
    about += age;
  }
  return std::string{what} + (about.empty() ? std::string{} : "（" + about + "）");
}

// PELUNDRA_VERSION is joined into the literal at compile time; the result becomes the calendar's
// product id.
std::string ProductId() { return "-//Pelundra//Pelundra " PELUNDRA_VERSION "//JA"; }

PlanExport ExportPlan(const Plan& plan, Surface surface, std::string_view stamp,
                      std::span<const std::string> explanations, std::string_view planId) {
  PlanExport out;
  out.fileName = PlanFileName(plan.name, ".ics");
  // The file name is always set. Dates beside an unreadable birthday are refused with the box to
  // point at. An unreadable birthday with no dates falls through, and PlanCalendar then returns no
  // events.
  if (plan.birthdayFault && plan.anyDate()) {
    const BirthdayUnreadable fault{*plan.birthdayFault};
    out.message = MessageOf(fault);
    out.messageBox = fault.box;
    return out;
  }
  const PlanCalendarFile calendar =
      PlanCalendar(plan, ProductId(), stamp, explanations, surface, planId);
  if (!calendar.leftOut.empty()) {
    // The window's buttons write over any day; the page writes every row
    // as its inputs change, so only a chosen day can be left out there.
    out.leftOutLine =
        LeftOutLine(calendar.leftOut) + (surface == Surface::window
                                             ? "ボタンを押し直すと書き出せます。"
                                             : "日を選び直すか決まりの日に戻すと書き出せます。");
  }
  // No events gives the nothing-to-export message, followed by any left-out line.
  if (calendar.file.events.empty()) {
    out.message = std::string{kNothingToExport} + out.leftOutLine;
    return out;
  }
  out.text = CalendarText(calendar.file);
  out.events = calendar.file.events;
  return out;
}

std::string RowSaid(const Plan& plan, MilestoneKey key) {
  // Indexes rows by the key's numeric value, so rows must sit in key order.
  const PlanRow& row = plan.rows[static_cast<std::size_t>(key)];
  std::string said;
  for (const PlannedDate& date : row.dates) {
    if (date.text.empty()) continue;
    if (!said.empty()) said += "、";
    said += date.text;
    if (!date.ageText.empty()) said += "（" + date.ageText + "）";
  }
  if (said.empty()) return said;
  // The rule's day may fall on a closed day; the law's deadline is what counts.
  if (key == MilestoneKey::todoke && plan.birthday) {
    if (const auto deadline = RegistrationDeadlineLine(*plan.birthday)) said += "。" + *deadline;
  }
  return said;
}

// The good-part note, when there is one, follows DateNote on a new line.
std::string ChooserNote(MilestoneKey key, CalendarDate day, std::optional<CalendarDate> birthday) {
  std::string note = DateNote(key, day, birthday);
  if (const std::string part = GoodPartNote(day); !part.empty()) note += "\n" + part;
  return note;
}

std::string SpokenChooserNote(MilestoneKey key, CalendarDate day,
                              std::optional<CalendarDate> birthday, bool marked) {
  std::string note = ChooserNote(key, day, birthday);
  // The mark goes at the end of the first line. With no newline, find gives npos and std::min
  // turns it into the end of the note.
  if (marked)
    note.insert(std::min(note.find('\n'), note.size()), "・" + std::string{kSuggestedDay});
  return note;
}

// Accepts 1 to 64 ASCII letters, digits, '-' and '_', so an id used inside a UID holds no other
// characters.
bool IsPlanId(std::string_view id) {
  constexpr std::size_t kLongestId = 64;
  return !id.empty() && id.size() <= kLongestId && std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
  });
}

PlanCalendarFile PlanCalendar(const Plan& plan, std::string_view product, std::string_view stamp,
                              std::span<const std::string> explanations, Surface surface,
                              std::string_view planId) {
  PlanCalendarFile out{{PlanHeading(plan.name), std::string{product}, std::string{stamp}, {}}, {}};
  // Without a birthday the file has its heading and no events.
  if (!plan.birthday) return out;
  // The UID prefix is the page's plan id when valid, otherwise the birthday. For 2024-05-01 in the
  // window this gives "20240501-<what>@pelundra".
  const std::string named = surface == Surface::page && IsPlanId(planId)
                                ? std::string{planId}
                                : FormatDate(*plan.birthday, "yyyymmdd");
  const auto uid = [&](std::string_view what) {
    return named + "-" + std::string{what} + "@pelundra";
  };
  for (std::size_t r = 0; r < plan.rows.size(); ++r) {
    const PlanRow& row = plan.rows[r];
    const Milestone& m = MilestoneOf(row.key);
    // Explanations pair with rows by index; a missing one is empty.
    const std::string explanation =
        r < explanations.size() ? std::string{Trimmed(explanations[r])} : std::string{};
    const auto description = [&](const PlannedDate& date) {
      // The page's own words: the day as today's calendars write it, and
      // the notes but the era date it already says.
      const bool page = surface == Surface::page;
      std::string text = page ? TodayDateText(*date.day) : date.text;
      if (!date.rokuyoAndHoliday.empty()) text += "\n" + date.rokuyoAndHoliday;
      // The page skips notes[0], the era line, since TodayDateText already states the day; the
      // window keeps it.
      for (std::size_t i = page ? 1 : 0; i < date.notes.size(); ++i) text += "\n" + date.notes[i];
      if (!explanation.empty()) text += "\n" + explanation;
      return text;
    };
    if (surface == Surface::page && row.key == MilestoneKey::adu) {
      // The page's 成人 is its own two days (adulthood.h), whatever the
      // window's box holds.
      if (!plan.showsDates()) continue;
      for (const AdultDate& adult : PageAdultDates(plan.birthday)) {
        if (!adult.day) continue;
        std::string about = TodayDateText(*adult.day);
        if (const std::string said = RokuyoAndHoliday(*adult.day); !said.empty()) {
          about += "\n" + said;
        }
        for (const std::string& line : adult.notes) about += "\n" + line;
        if (!explanation.empty()) about += "\n" + explanation;
        out.file.events.push_back(
            {uid(adult.box), *adult.day, EventSummary(adult.label, plan.name), about});
      }
      continue;
    }
    bool leftOut = false;
    for (std::size_t i = 0; i < row.dates.size(); ++i) {
      const PlannedDate& date = row.dates[i];
      // Boxes without a readable date are never exported.
      if (!date.day || date.text.empty()) continue;
      // A day made for another birthday is not written; the row's caption is reported in leftOut
      // instead.
      if (date.forAnotherBirthday) {
        leftOut = true;
        continue;
      }
      std::vector<CalendarEvent>& events = out.file.events;
      if (row.key == MilestoneKey::todoke) {
        // The legal deadline is an event of its own, on its own day; a day
        // the family chose to file on is another.
        if (plan.registrationDeadline) {
          std::string about = *RegistrationDeadlineLine(*plan.birthday);
          if (!explanation.empty()) about += "\n" + explanation;
          events.push_back({uid("todoke-deadline"), *plan.registrationDeadline,
                            EventSummary("出生届の期限", plan.name), about});
        }
        // When the box holds the rule's own day, only the deadline event is written; a different
        // day adds a second event.
        if (!date.asTheRuleSays) {
          events.push_back({uid("todoke-day"), *date.day, EventSummary("出生届を出す日", plan.name),
                            description(date)});
        }
        continue;
      }
      // Each 七五三 visit gets its own UID, keyed by VisitOf, so moving a visit's day keeps the same
      // id.
      const std::string what = row.key == MilestoneKey::san
                                   ? std::string{m.stem} + "-" + VisitOf(plan, date, i)
                                   : std::string{m.stem};
      events.push_back({uid(what), *date.day,
                        EventSummary(PlainCaption(m.key), plan.name, date.ageText),
                        description(date)});
    }
    if (leftOut) out.leftOut.push_back(PlainCaption(m.key));
  }
  // The first years' steps go with the plan's days, not instead of them.
  if (!out.file.events.empty()) {
    // StepEvents gets the same UID prefix as the plan's own events.
    for (CalendarEvent& e : StepEvents(plan, named)) out.file.events.push_back(std::move(e));
  }
  return out;
}

}  // namespace pelundra
