/*
 * Turns a plan's first-year steps into what the surfaces show and write. StepCardsOf builds one
 * card per step with its days in words, a countdown or overdue text, and the family's tick.
 * StepLines and SpokenStep flatten a card into lines or one read-aloud string. StepEvents builds
 * calendar events from the same steps, sharing Span and StepWhen so both word days alike. Ticks
 * are found by binary search in plan.doneSteps, so that list must stay sorted.
 */
#include "plan/steps_view.h"

#include <algorithm>

#include "plan/date_words.h"

namespace pelundra {
namespace {

// A value outside the three kinds falls past the switch to an empty string.
std::string_view KindWords(StepKind kind) {
  switch (kind) {
    case StepKind::paperwork:
      return "手続き";
    case StepKind::checkup:
      return "健診";
    case StepKind::vaccination:
      return "予防接種";
  }
  return {};
}

// A window reads 「…から…まで」 and a lone last day 「…まで」; a start alone, or no days at all, gives an
// empty string so callers can fall back to other text.
std::string Span(std::optional<CalendarDate> from, std::optional<CalendarDate> last) {
  if (from && last) return TodayDateText(*from) + "から" + TodayDateText(*last) + "まで";
  if (last) return TodayDateText(*last) + "まで";
  return {};
}

// Binary search needs plan.doneSteps sorted ascending, which the session keeps even when ticks
// come out of order.
bool Done(const Plan& plan, std::string_view id) {
  return std::binary_search(plan.doneSteps.begin(), plan.doneSteps.end(), id);
}

}  // namespace

// A reminder with no days shows its usual form, step.counting, instead of an empty line.
std::string StepWhen(const FirstStep& step) {
  const std::string span = Span(step.from, step.last);
  return span.empty() ? std::string{step.counting} : span;
}

std::vector<StepCard> StepCardsOf(const Plan& plan, std::optional<CalendarDate> today) {
  std::vector<StepCard> cards;
  cards.reserve(plan.steps.size());
  for (const FirstStep& step : plan.steps) {
    StepCard card;
    card.id = step.id;
    card.kind = KindWords(step.kind);
    card.name = step.name;
    card.reminder = step.basis == StepBasis::reminder;
    card.when = StepWhen(step);
    if (step.standardFrom || step.standardLast) {
      card.standard = "標準：" + Span(step.standardFrom, step.standardLast);
    }
    card.counting = step.counting;
    card.moved = step.moved;
    card.law = "根拠：" + std::string{step.law};
    card.who = "窓口：" + std::string{step.who};
    card.note = step.note;
    // The local-check sentence goes on its own line, so StepLines later splits it out as the
    // card's last line.
    if (card.reminder) {
      if (!card.note.empty()) card.note += "\n";
      card.note += std::string{kCheckLocally} + "。";
    }
    card.done = Done(plan, step.id);
    card.doneName = card.name + "を済にする";
    card.from = step.from;
    card.last = step.last;
    // No countdown without today, without a last day, or once done. Overdue wins, then a start
    // still ahead, then the last day itself; with no start toFirst is 0, so that branch never
    // fires. Birthday 2026/4/18, today 4/20: allowance (last 5/7) gives toLast 17, so 「あと17日」; the
    // one-month checkup gives toFirst 26, so 「あと26日で始まります」.
    if (today && step.last && !card.done) {
      const long toLast = DaysFrom(*today, *step.last);
      const long toFirst = step.from ? DaysFrom(*today, *step.from) : 0;
      if (toLast < 0) {
        card.overdue = true;
        card.overdueText = step.kind == StepKind::paperwork ? "期限を過ぎています"
                           : step.kind == StepKind::checkup ? "期間を過ぎました"
                                                            : "接種できる期間を過ぎました";
      } else if (toFirst > 0) {
        card.countdown = "あと" + std::to_string(toFirst) + "日で始まります";
      } else if (toLast == 0) {
        card.countdown = "今日まで";
      } else {
        // A window's end, or a last day's days left.
        card.countdown = step.from ? "終わりまであと" + std::to_string(toLast) + "日"
                                   : "あと" + std::to_string(toLast) + "日";
      }
    }
    cards.push_back(std::move(card));
  }
  return cards;
}

std::vector<std::string> StepLines(const StepCard& card) {
  std::vector<std::string> lines{card.kind + "　" + card.name};
  lines.push_back(card.moved.empty() ? card.when : card.when + "（" + card.moved + "）");
  if (!card.standard.empty()) lines.push_back(card.standard);
  if (card.done) {
    lines.emplace_back("済");
  } else if (card.overdue) {
    lines.push_back(card.overdueText);
  } else if (!card.countdown.empty()) {
    lines.push_back(card.countdown);
  }
  lines.push_back(card.law);
  lines.push_back(card.who);
  // npos is clamped to the size, empty pieces from repeated or trailing newlines are dropped, and
  // at steps past each newline: 「a\n\nb」 gives 「a」 and 「b」.
  for (std::size_t at = 0; at < card.note.size();) {
    const std::size_t end = std::min(card.note.find('\n', at), card.note.size());
    if (end > at) lines.push_back(card.note.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

std::string SpokenStep(const StepCard& card) {
  std::string spoken;
  for (std::string_view line : StepLines(card)) {
    // At most one trailing 「。」 is dropped before one is added, so every line ends in exactly one.
    if (line.ends_with("。")) line.remove_suffix(std::string_view{"。"}.size());
    spoken += std::string{line} + "。";
  }
  return spoken;
}

std::vector<CalendarEvent> StepEvents(const Plan& plan, std::string_view named) {
  std::vector<CalendarEvent> events;
  for (const FirstStep& step : plan.steps) {
    // Only steps with a last day become events; a reminder with no day writes none.
    if (!step.last) continue;
    const bool done = Done(plan, step.id);
    std::string about = StepWhen(step) + "\n" + std::string{step.counting};
    if (!step.moved.empty()) about += "（" + step.moved + "）";
    if (step.standardFrom || step.standardLast) {
      about += "\n標準：" + Span(step.standardFrom, step.standardLast);
    }
    about += "\n根拠：" + std::string{step.law} + "\n窓口：" + std::string{step.who};
    if (!step.note.empty()) about += "\n" + std::string{step.note};
    if (step.basis == StepBasis::reminder) about += "\n" + std::string{kCheckLocally} + "。";
    // Reminders are TENTATIVE; for a done step, 【済】 leads the summary and !done turns off its
    // reminders.
    const std::string status = step.basis == StepBasis::reminder ? "TENTATIVE" : "CONFIRMED";
    const std::string_view period = step.kind == StepKind::vaccination ? "の接種期間" : "の期間";
    const auto summary = [&](std::string_view part) {
      std::string text = done ? "【済】" : "";
      text += std::string{step.name} + std::string{part};
      if (!plan.name.empty()) text += "（" + plan.name + "）";
      return text;
    };
    // The window's start adds 「-from」, so its two events never share a UID.
    const std::string uid = std::string{named} + "-step-" + std::string{step.id};
    if (step.from) {
      events.push_back({uid + "-from@pelundra", *step.from,
                        summary(std::string{period} + "のはじまり"), about, status, !done});
      events.push_back({uid + "@pelundra", *step.last, summary(std::string{period} + "のおわり"),
                        about, status, !done});
    } else {
      events.push_back({uid + "@pelundra", *step.last, summary("の期限"), about, status, !done});
    }
  }
  return events;
}

}  // namespace pelundra
