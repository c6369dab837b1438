/*
 * Rewrites a message for the phone page. For a date box, the date it quotes is put in today's
 * words; for a count or sex box, the box's fault text at the end is replaced by the page's own
 * guidance.
 */
#include "plan/page.h"

#include <optional>

#include "milestones/milestones.h"
#include "plan/date_words.h"
#include "plan/messages.h"

namespace pelundra {

namespace {

bool IsCountBox(std::string_view box) { return box == "txtomiya2" || box == "txteat2"; }

std::string CountWords(std::string_view box) {
  const std::string_view name = box == "txtomiya2" ? "お宮参り" : "お食初め";
  return std::string{name} + "の日数は、0から" + std::to_string(static_cast<int>(kMostCountDays)) +
         "までの数で入れて下さい（生まれた日を0日目として数えます）。";
}

constexpr std::string_view kSexWords = "男の子か女の子を選ぶと、初節句と七五三の日も出ます。";

}  // namespace

std::string PageWords(const Session& session, std::string_view box, std::string text) {
  // The message is returned unchanged if the box is missing, its text does not parse, or its text
  // does not appear in the message.
  if (MilestoneKeyOfBox(box)) {
    // A date box's message names its day as the window writes it.
    const auto it = session.boxes.find(box);
    if (it == session.boxes.end()) return text;
    const auto day = ParseDateText(it->second.text);
    // An empty box text is skipped, because find("") would match at the start.
    const std::size_t at = it->second.text.empty() ? std::string::npos : text.find(it->second.text);
    if (!day || at == std::string::npos) return text;
    return text.replace(at, it->second.text.size(), TodayDateText(*day));
  }
  if (!IsCountBox(box) && box != "txtseku2") return text;
  const auto fault = FaultAt(session, box);
  // Only a message that ends with the box's fault text is rewritten, by cutting that tail off.
  // CountWords gives the range 0 to kMostCountDays.
  if (!fault || !text.ends_with(*fault)) return text;
  text.resize(text.size() - fault->size());
  return text + (box == "txtseku2" ? std::string{kSexWords} : CountWords(box));
}

}  // namespace pelundra
