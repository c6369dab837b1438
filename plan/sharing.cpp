#include "plan/sharing.h"

#include <algorithm>

#include "calendar/order.h"
#include "calendar/utf8.h"
#include "milestones/explanations.h"
#include "plan/adulthood.h"
#include "plan/date_words.h"

namespace pelundra {

namespace {

constexpr std::string_view kDeadlineWhat = "出生届の期限";
constexpr std::string_view kFilingWhat = "出生届を出す日";

// A query value as a form encodes it: letters, digits and -._* as they are,
// a space as +, every other byte as %XX.
std::string FormEncoded(std::string_view text) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || c == '-' ||
        c == '.' || c == '_' || c == '*') {
      out += c;
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
    }
  }
  return out;
}

}  // namespace

std::vector<PageEvent> PageEvents(const Plan& plan) {
  std::vector<PageEvent> events;
  for (const PlanRow& row : plan.rows) {
    const std::string caption = PlainCaption(row.key);
    if (row.key == MilestoneKey::adu) {
      // The page's own two days in place of the window's 20th birthday.
      if (!plan.showsDates()) continue;
      for (const AdultDate& adult : PageAdultDates(plan.birthday)) {
        if (adult.day) events.push_back({row.key, adult.box, adult.label, *adult.day});
      }
      continue;
    }
    for (const PlannedDate& date : row.dates) {
      if (row.key == MilestoneKey::todoke) {
        if (plan.registrationDeadline) {
          events.push_back({row.key, std::string{date.box}, std::string{kDeadlineWhat},
                            *plan.registrationDeadline});
        }
        if (date.day && date.chosen) {
          events.push_back({row.key, std::string{date.box}, std::string{kFilingWhat}, *date.day});
        }
        continue;
      }
      if (!date.day || date.forAnotherBirthday) continue;
      const std::string what =
          date.ageText.empty() ? caption : caption + "（" + date.ageText + "）";
      events.push_back({row.key, std::string{date.box}, what, *date.day});
    }
  }
  // The deadline before a day chosen to file on the same day; otherwise the
  // rows' order stands among events of one day.
  SortByKey(events, [](const PageEvent& e) { return DayKey(e.day); });
  return events;
}

std::string PrintedHeading(std::string_view name) {
  constexpr std::size_t kLongestName = 40;
  std::string heading = PlanHeading(name);
  // The name as the heading holds it (trimmed, on one line).
  const std::string_view shown = std::string_view{heading}.substr(
      0, heading.size() - std::string_view{"ちゃんの行事予定"}.size());
  std::size_t at = 0;
  for (std::size_t n = 0; n < kLongestName && at < shown.size(); ++n) {
    at += FirstUtf8Sequence(shown.substr(at)).size;
  }
  if (heading == PlanHeading("") || at >= shown.size()) return heading;
  return std::string{shown.substr(0, at)} + "…ちゃんの行事予定";
}

std::string ShareText(const Plan& plan, CalendarDate today, std::string_view link) {
  constexpr std::size_t kShared = 3;
  std::string text = PlanHeading(plan.name) + "\n";
  if (plan.birthday) text += "生年月日：" + TodayDateText(*plan.birthday) + "\n";
  std::size_t shared = 0;
  for (const PageEvent& e : PageEvents(plan)) {
    const long days = DaysFrom(today, e.day);
    if (days < 0) continue;
    if (shared == 0) text += "これからの行事：\n";
    // The day only: a count of days left is stale once the text is sent.
    text += "・" + e.what + "　" + TodayDateText(e.day) + "\n";
    if (++shared == kShared) break;
  }
  if (!link.empty()) text += std::string{link} + "\n";
  return text;
}

std::string GoogleDates(CalendarDate day) {
  const auto next = AddDays(day, 1);
  return FormatDate(day, "yyyymmdd") + "/" + FormatDate(next.value_or(day), "yyyymmdd");
}

std::string_view PageExplanation(MilestoneKey key) {
  switch (key) {
    case MilestoneKey::todoke:
      // 戸籍法 第49条第1項: within 14 days, the birth day the first
      // (第43条第1項); the doctor's or midwife's 出生証明書 goes with the form
      // (第49条第3項). The offices ask for the 母子健康手帳, to note the
      // filing in it, and for the filer's identity document. No seal since
      // 2021-09-01 (see sharing.h).
      return "役所に出生届を提出。生まれた日を含めて１４日以内が提出期限。"
             "医師か助産師が出生証明書を書いた出生届、母子健康手帳、"
             "届け出る人の本人確認書類を忘れずに！";
    // The celebrations count the birth day as the first, as families do
    // (page_inputs.h): お七夜 on the 7th day, お宮参り on a boy's 31st and a
    // girl's 32nd.
    case MilestoneKey::seven:
      return "生まれた日を１日目として７日目の夜に、赤ちゃんの命名式とお披露目を行う。";
    case MilestoneKey::omiya:
      return "しきたりでは、男の子は生後３１日目、女の子は３２日目に神社にお参り（地域により異なる"
             "）。";
    case MilestoneKey::seku:
      return "生後はじめて迎える節句（生後１か月以内なら翌年に繰り越し）。";
    case MilestoneKey::you:
      return "幼稚園に入園（３年保育の場合）。";
    default:
      return OneLineExplanation(key);
  }
}

PageCalendar PageCalendarOf(const Plan& plan, std::string_view stamp, std::string_view planId) {
  std::vector<std::string> explanations;
  explanations.reserve(kMilestones.size());
  for (const Milestone& m : kMilestones) explanations.emplace_back(PageExplanation(m.key));
  const PlanExport out = ExportPlan(plan, Surface::page, stamp, explanations, planId);
  PageCalendar v;
  v.fileName = out.fileName;
  v.text = out.text;
  v.message = out.message.empty() ? out.leftOutLine : out.message;
  for (const CalendarEvent& e : out.events) {
    PageCalendarEvent event{e.uid, e.day, e.summary, e.description, {}, GoogleDates(e.day), {}};
    event.linkText = e.summary + "　" + TodayDateText(e.day);
    event.link = "https://calendar.google.com/calendar/render?action=TEMPLATE&text=" +
                 FormEncoded(e.summary) + "&dates=" + FormEncoded(event.dates) +
                 "&details=" + FormEncoded(e.description);
    v.events.push_back(std::move(event));
  }
  return v;
}

}  // namespace pelundra
