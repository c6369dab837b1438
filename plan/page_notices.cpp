/*
 * Turns a PageNotice into the sentence the page shows. The subject goes into 「」 for labels and
 * file names, or becomes a plan's name taken from the printed heading.
 */
#include "plan/page_notices.h"

#include "plan/plan.h"
#include "plan/sharing.h"

namespace pelundra {

namespace {

// A plan named in a notice: 「さくらちゃん」, or 「名前なし」; a long name is cut
// as the heading cuts it.
std::string PlanNamed(std::string_view name) {
  // The heading has already cut a long name and marked it with 「…」. Dropping its fixed 「の行事予定」
  // tail leaves 「…ちゃん」, so a notice names the plan just as its heading does. A name that trims to
  // nothing is 「名前なし」 instead.
  const std::string heading = PrintedHeading(name);
  return Trimmed(name).empty()
             ? "名前なし"
             : heading.substr(0, heading.size() - std::string_view{"の行事予定"}.size());
}

}  // namespace

std::string PageNoticeText(PageNotice notice, std::string_view subject) {
  const std::string named{subject};
  switch (notice) {
    case PageNotice::planMade:
      return "新しい予定を作りました。";
    case PageNotice::planDeleted:
      return "「" + named + "」の予定を消しました。";
    case PageNotice::planBack:
      return "元に戻しました。";
    case PageNotice::planSwitched:
      return "「" + named + "」の予定にしました。";
    case PageNotice::planLinked:
      return PlanNamed(subject) + "の予定を追加しました。";
    case PageNotice::planRelinked:
      return PlanNamed(subject) + "の予定を、リンクの内容にしました。";
    case PageNotice::daysKept:
      return "この端末で選んだ日のままにしました。";
    case PageNotice::calendarSaved:
      return "「" + named + "」を保存しました。開くとカレンダーに入ります。";
    case PageNotice::calendarNotShared:
      return "共有できませんでした。カレンダーファイルを保存して下さい。";
    case PageNotice::sendThis:
      return "次の文を送って下さい：" + named;
    case PageNotice::linkCopied:
      return "リンクをコピーしました。LINE やメールに貼り付けて送れます。";
    case PageNotice::textCopied:
      // textCopied leaves the switch and takes the closing return, as does any value outside the
      // listed cases.
      break;
  }
  return "送る文をコピーしました。LINE に貼り付けて送れます。";
}

}  // namespace pelundra
