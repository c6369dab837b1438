#include "window/spoken/select_after_focus.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace pelundra {

namespace {

// A box's text is selected as the keyboard comes into it (Tab), as Qt
// does, but only once the box has been told as focused: selected first, it
// would be read as the selection and then again as the box. A box given
// the focus in a window not yet active (a dialog's file name) is selected
// as the window becomes active and tells of it.
class SelectAfterFocus : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::FocusIn) return false;
    auto* line = qobject_cast<QLineEdit*>(watched);
    if (!line || !line->inputMask().isEmpty()) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason && line->property(kSelectOnFocus).toBool()) {
      SelectSoon(line);
      return false;
    }
    if ((reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
         reason != Qt::ShortcutFocusReason) ||
        line->hasSelectedText()) {
      return false;
    }
    QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(line, &plain);
    if (line->isActiveWindow()) {
      SelectSoon(line);
    } else {
      line->setProperty(kSelectOnFocus, true);
    }
    return true;
  }

 private:
  static constexpr const char* kSelectOnFocus = "pelundraSelectOnFocus";

  // After Qt has told of the focus.
  static void SelectSoon(QLineEdit* line) {
    line->setProperty(kSelectOnFocus, false);
    QTimer::singleShot(0, line, [box = QPointer<QLineEdit>(line)] {
      if (box && box->hasFocus() && !box->hasSelectedText()) box->selectAll();
    });
  }
};

}  // namespace

void SelectTextAfterFocus(QCoreApplication* app) {
  app->installEventFilter(new SelectAfterFocus(app));
}

}  // namespace pelundra
