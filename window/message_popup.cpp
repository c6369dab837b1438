#include "window/message_popup.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>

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

void MessagePopup::ShowBelow(const QRect& place, const QString& text) {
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
  move(left, place.bottom() + 2);
  show();
  raise();
  // Any later press or key in the window takes the message away; the event
  // itself goes on to its control.
  qApp->installEventFilter(this);
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

void MessagePopup::Dismiss() {
  qApp->removeEventFilter(this);
  if (isHidden()) return;
  hide();
  emit dismissed();
}

bool MessagePopup::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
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
