#include "window/message_popup.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>

#include <algorithm>

#include "window/look.h"

namespace pelundra {

MessagePopup::MessagePopup(QWidget* window) : QLabel(window) {
  setObjectName(QStringLiteral("message"));
  SetColours(this, kMessageColours);
  setAutoFillBackground(true);
  setFrameStyle(QFrame::Box | QFrame::Plain);  // drawn in the text colour
  setMargin(2);
  setWordWrap(true);
  // A click on the message lands on the control beneath it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

void MessagePopup::ShowBelow(const QRect& place, const QString& text, bool notice) {
  if (notice != notice_ && QAccessible::isActive()) {
    // A screen reader keeps what an object is once it has asked: told as a
    // notice, or not, it is another object.
    QAccessible::deleteAccessibleInterface(
        QAccessible::uniqueId(QAccessible::queryAccessibleInterface(this)));
  }
  notice_ = notice;
  setText(text);
  QWidget* window = parentWidget();
  // One line where the window is wide enough; just below the place, kept
  // inside the window.
  const int margin = 4;
  const int width =
      std::min(fontMetrics().horizontalAdvance(text) + 12, window->width() - 2 * margin);
  setFixedWidth(width);
  adjustSize();
  const int left =
      std::clamp(place.x(), margin, std::max(margin, window->width() - width - margin));
  // Above the place where the window has no room below it (the last rows).
  int top = place.bottom() + 2;
  if (top + height() > window->height() - margin) {
    top = std::max(margin, place.top() - 2 - height());
  }
  move(left, top);
  show();
  raise();
  // Any later press or key in the window takes the message away; the event
  // itself goes on to its control.
  qApp->installEventFilter(this);
  if (notice) {
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
  }
}

void MessagePopup::Dismiss() {
  qApp->removeEventFilter(this);
  if (isHidden()) return;
  hide();
  emit dismissed();
}

namespace {

bool IsModifierOnly(int key) {
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool MessagePopup::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      // A modifier alone is the start of a shortcut (or of a screen
      // reader's command), not a reply: the message stays to be heard.
      if (IsModifierOnly(static_cast<QKeyEvent*>(event)->key())) break;
      [[fallthrough]];
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (auto* widget = qobject_cast<QWidget*>(watched);
          widget && widget->window() == parentWidget()->window()) {
        Dismiss();
      }
      break;
    default:
      break;
  }
  return false;
}

}  // namespace pelundra
