#include "window/spoken/notifications.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include "window/message_popup.h"

namespace pelundra {

namespace {

// How long an announcement shows: time enough for a screen reader to take
// it from its queue, not enough to be found as new much later.
constexpr int kAnnouncementShowsMs = 3000;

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
  // A message heard otherwise is plain text, which appears unspoken.
  QAccessible::Role role() const override {
    auto* message = qobject_cast<MessagePopup*>(widget());
    return message && !message->IsNotice() ? QAccessible::StaticText : QAccessible::Notification;
  }
};

// A widget that paints nothing and exists to be spoken.
class Announcement : public QWidget {
  Q_OBJECT

 public:
  explicit Announcement(QWidget* parent) : QWidget(parent) {
    hideLater_.setSingleShot(true);
    hideLater_.setInterval(kAnnouncementShowsMs);
    connect(&hideLater_, &QTimer::timeout, this, &QWidget::hide);
  }
  void Show() {
    show();
    hideLater_.start();
  }

 private:
  QTimer hideLater_;
};

}  // namespace

QAccessibleInterface* NotificationRoles(const QString&, QObject* object) {
  if (auto* message = qobject_cast<MessagePopup*>(object)) {
    return new NotificationAccessible(message);
  }
  if (auto* announcement = qobject_cast<Announcement*>(object)) {
    return new NotificationAccessible(announcement);
  }
  return nullptr;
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
  if (auto* own = qobject_cast<Announcement*>(announcement)) {
    own->Show();
  } else {
    announcement->show();
  }
}

}  // namespace pelundra

#include "notifications.moc"
