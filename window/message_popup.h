// The message that says what to fix, or what a press did beyond the dates
// it wrote: a small box just below the control or row it speaks of (above
// it where the window has no room below), kept inside the window, that goes
// at the next press or key anywhere in the window. A screen reader hears it
// at once (a notification named by its text) unless it hears it otherwise;
// clicks pass through it to what lies beneath.
//
//   popup->ShowBelow(txthappy->geometry(), "2026年2月30日はありません。");
//   popup->ShowBelow(txtomiya->geometry(), "平成38年…（生後日数が空なので生年月日の日です）",
//                    false);  // announced by the window

#ifndef PELUNDRA_WINDOW_MESSAGE_POPUP_H_
#define PELUNDRA_WINDOW_MESSAGE_POPUP_H_

#include <QLabel>

namespace pelundra {

class MessagePopup : public QLabel {
  Q_OBJECT

 public:
  explicit MessagePopup(QWidget* window);

  // `place` in the window's coordinates. Not `notice`: shown without
  // being spoken, for a message that a screen reader hears otherwise (with
  // the box the focus goes to, which carries it).
  void ShowBelow(const QRect& place, const QString& text, bool notice = true);
  bool IsNotice() const { return notice_; }
  void Dismiss();

 signals:
  void dismissed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool notice_ = true;
};

}  // namespace pelundra

#endif  // PELUNDRA_WINDOW_MESSAGE_POPUP_H_
