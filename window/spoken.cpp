#include "window/spoken.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QWidget>

#include "window/form1.h"
#include "window/message_popup.h"

namespace pelundra {

namespace {

class NotificationAccessible : public QAccessibleWidget {
 public:
  explicit NotificationAccessible(QWidget* widget)
      : QAccessibleWidget(widget, QAccessible::Notification) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      if (auto* label = qobject_cast<QLabel*>(widget())) return label->text();
    }
    return QAccessibleWidget::text(t);
  }
};

// A widget that paints nothing and exists to be spoken.
class Announcement : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;
};

QAccessibleInterface* AccessibleRoles(const QString&, QObject* object) {
  if (auto* message = qobject_cast<MessagePopup*>(object)) {
    return new NotificationAccessible(message);
  }
  if (auto* announcement = qobject_cast<Announcement*>(object)) {
    return new NotificationAccessible(announcement);
  }
  if (auto* form = qobject_cast<Form1*>(object)) {
    return new QAccessibleWidget(form, QAccessible::Window);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleRoles() {
  static const bool installed = [] {
    QAccessible::installFactory(AccessibleRoles);
    return true;
  }();
  (void)installed;
}

QWidget* MakeAnnouncement(QWidget* parent) {
  auto* announcement = new Announcement(parent);
  announcement->setObjectName(QStringLiteral("announcement"));
  announcement->setGeometry(0, 0, 1, 1);
  announcement->setAttribute(Qt::WA_TransparentForMouseEvents);
  announcement->hide();
  return announcement;
}

void Announce(QWidget* announcement, const QString& text) {
  // Appearing is what a screen reader speaks.
  announcement->hide();
  if (text.isEmpty()) return;
  announcement->setAccessibleName(text);
  announcement->show();
}

}  // namespace pelundra

#include "spoken.moc"
