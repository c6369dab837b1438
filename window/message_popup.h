// The message that says what to fix: a small box just below the control it
// speaks of, kept inside the window, that goes at the next press or key
// anywhere in the window. A screen reader hears it at once (a notification
// named by its text); clicks pass through it to what lies beneath.
//
//   popup->ShowBelow(txthappy->geometry(), "2026年2月30日はありません。");

#ifndef PELUNDRA_WINDOW_MESSAGE_POPUP_H_
#define PELUNDRA_WINDOW_MESSAGE_POPUP_H_

#include <QLabel>

namespace pelundra {

class MessagePopup : public QLabel {
  Q_OBJECT

 public:
  explicit MessagePopup(QWidget* window);

  // `place` in the window's coordinates.
  void ShowBelow(const QRect& place, const QString& text);
  void Dismiss();

 signals:
  void dismissed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace pelundra

#endif  // PELUNDRA_WINDOW_MESSAGE_POPUP_H_
