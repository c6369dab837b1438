#include "plan/page_notices.h"

namespace pelundra {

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
    case PageNotice::calendarSaved:
      return "「" + named + "」を保存しました。開くとカレンダーに入ります。";
    case PageNotice::calendarNotShared:
      return "共有できませんでした。カレンダーファイルを保存して下さい。";
    case PageNotice::sendThis:
      return "次の文を送って下さい：" + named;
    case PageNotice::linkCopied:
      return "リンクをコピーしました。LINE やメールに貼り付けて送れます。";
    case PageNotice::textCopied:
      break;
  }
  return "送る文をコピーしました。LINE に貼り付けて送れます。";
}

}  // namespace pelundra
