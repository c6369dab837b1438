#include "window/spoken.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QWidget>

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

QAccessibleInterface* AccessibleRoles(const QString& className, QObject* object) {
  if (object->objectName() == QLatin1String("message") ||
      object->objectName() == QLatin1String("announcement")) {
    return new NotificationAccessible(static_cast<QWidget*>(object));
  }
  if (className == QLatin1String("pelundra::Form1")) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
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
  auto* announcement = new QWidget(parent);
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
