// What the page tells the family after it did something for them: a plan
// made, deleted or put back, a file saved, a text copied.
//
//   PageNoticeText(PageNotice::planDeleted, "はな（2026/11/28）")
//       -> 「「はな（2026/11/28）」の予定を消しました。」
//   PageNoticeText(PageNotice::planSwitched, "はな（2026/11/28）")
//       -> 「「はな（2026/11/28）」の予定にしました。」
//   PageNoticeText(PageNotice::planLinked, "さくら")
//       -> 「さくらちゃんの予定を追加しました。」
//   PageNoticeText(PageNotice::calendarSaved, "はなちゃんの行事予定.ics")
//       -> 「「はなちゃんの行事予定.ics」を保存しました。開くとカレンダーに入ります。」
//
// `subject` is what the notice names: the plan's label, the file's name,
// the text to send; it is ignored by a notice that names nothing.

#ifndef PELUNDRA_PLAN_PAGE_NOTICES_H_
#define PELUNDRA_PLAN_PAGE_NOTICES_H_

#include <string>
#include <string_view>

namespace pelundra {

enum class PageNotice {
  planMade,
  planDeleted,  // subject: the plan's label
  planBack,
  planSwitched,   // subject: the plan's label
  planLinked,     // a link's plan added; subject: its name (「名前なし」 when none)
  planRelinked,   // a kept plan made the link's; subject: its name
  daysKept,       // a link's days left for those chosen on this device
  calendarSaved,  // subject: the file's name
  calendarNotShared,
  sendThis,  // subject: the text or link, when nothing could copy it
  linkCopied,
  textCopied,
};
std::string PageNoticeText(PageNotice notice, std::string_view subject = {});

}  // namespace pelundra

#endif  // PELUNDRA_PLAN_PAGE_NOTICES_H_
