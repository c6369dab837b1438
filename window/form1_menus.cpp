#include "window/form1.h"

#include "window/date_box.h"
#include "window/qt8.h"
#include "window/spoken/menus.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

// The window's keys and menus: the keys told to a screen reader, Shift+F10
// as the Menu key, a box's menu and the background's.

namespace pelundra {

namespace {

// A key that only modifies the next (or starts a screen reader's command).
bool IsModifierKey(int key) {
  return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
         key == Qt::Key_AltGr || key == Qt::Key_Meta || key == Qt::Key_Super_L ||
         key == Qt::Key_Super_R || key == Qt::Key_CapsLock || key == Qt::Key_NumLock;
}

}  // namespace

// Said with the window as it becomes active, until the family first does
// something in it: not again after each of its menus or dialogs, which
// give the window back its activity, but again once the window comes back
// from another program.
void Form1::TellKeys() {
  setAccessibleDescription(keysSaid_);
  qApp->installEventFilter(this);
}

void Form1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && !isActiveWindow() &&
      !QApplication::activeWindow()) {
    TellKeys();
  }
  QWidget::changeEvent(event);
}

// Shift+F10 opens the menu of the control that has the focus, as the Menu
// key does: a box's own, else the background's. Opened as F10 comes up, as
// the Menu key's menu is: while the key is held down, the desktop's
// keyboard grab would keep the menu from the keys. Shift may come up first,
// and a box keeps the key's release to itself: the release is watched for
// on the control that had the focus.
void Form1::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
    QWidget* focused = QApplication::focusWidget();
    menuKeyAt_ = focused && focused->window() == this ? focused : this;
    if (menuKeyAt_ != this) menuKeyAt_->installEventFilter(this);
    return;
  }
  QWidget::keyPressEvent(event);
}

void Form1::keyReleaseEvent(QKeyEvent* event) {
  if (!MenuKeyReleased(this, event)) QWidget::keyReleaseEvent(event);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  const bool acted = (event->type() == QEvent::KeyPress &&
                      !IsModifierKey(static_cast<QKeyEvent*>(event)->key())) ||
                     event->type() == QEvent::MouseButtonPress;
  if (acted && !accessibleDescription().isEmpty()) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->window() == this) {
      qApp->removeEventFilter(this);
      setAccessibleDescription(QString());
    }
  }
  if (event->type() == QEvent::KeyRelease &&
      MenuKeyReleased(watched, static_cast<QKeyEvent*>(event))) {
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void Form1::PopUpBoxMenu(QLineEdit* box, const QPoint& at) {
  auto* dateBox = qobject_cast<DateBox*>(box);
  QMenu* menu = dateBox ? dateBox->MakeMenu() : box->createStandardContextMenu();
  if (QAction* back = dateBox ? menu->findChild<QAction*>(QStringLiteral("backToRule")) : nullptr) {
    // Back from a day of the family's, or of other inputs, to the rule's.
    bool away = false;
    for (const PlanRow& row : CurrentPlan().rows) {
      for (const PlannedDate& date : row.dates) {
        if (Qt8(date.box) == box->objectName()) away = date.canGoBackToRule;
      }
    }
    back->setEnabled(away);
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->addSeparator();
  // Entries of this menu's own that trigger the window's actions: an action
  // shared with a menu that is deleted would go unheard in the next one.
  for (QAction* action : actions()) {
    QAction* entry = menu->addAction(action->text());
    connect(entry, &QAction::triggered, action, &QAction::trigger);
    entry->setObjectName(action->objectName());
    entry->setShortcut(action->shortcut());
    entry->setShortcutContext(Qt::WidgetShortcut);
  }
  // Closed, the menu leaves the keyboard where it was, and Qt tells no
  // focus change: the box is told again, or a screen reader goes silent.
  connect(menu, &QMenu::aboutToHide, box, [box] {
    QTimer::singleShot(0, box, [box] {
      if (!box->hasFocus()) return;
      QAccessibleEvent focus(box, QAccessible::Focus);
      QAccessible::updateAccessibility(&focus);
    });
  });
  PopUpWithFirstEntryActive(menu, box->mapToGlobal(at));
}

bool Form1::MenuKeyReleased(QObject* at, QKeyEvent* event) {
  if (event->key() != Qt::Key_F10 || event->isAutoRepeat() || at != menuKeyAt_) return false;
  if (menuKeyAt_ != this) menuKeyAt_->removeEventFilter(this);
  QWidget* target = menuKeyAt_;
  menuKeyAt_ = nullptr;
  const QPoint place = target->rect().center();
  QContextMenuEvent menu(QContextMenuEvent::Keyboard, place, target->mapToGlobal(place));
  QApplication::sendEvent(target, &menu);
  return true;
}

void Form1::contextMenuEvent(QContextMenuEvent* event) {
  // From the keyboard, below the control that has the focus.
  QPoint at = event->globalPos();
  if (QWidget* focused = focusWidget();
      event->reason() == QContextMenuEvent::Keyboard && focused && focused != this) {
    at = focused->mapToGlobal(QPoint(0, focused->height()));
  }
  menuAt_ = mapFromGlobal(at);
  // Opened as the boxes' menus are, with its first entry active, so that a
  // screen reader speaks the entry at once. One menu for the window's
  // life: Qt keeps an action's accessible entry after its menu is deleted,
  // and a new menu with the same actions would speak nothing.
  if (!menu_) {
    menu_ = std::make_unique<QMenu>();
    menu_->setObjectName(QStringLiteral("backgroundMenu"));
    menu_->addActions(actions());
    // Forgotten once the key or click that closed it is through; a chosen
    // entry runs within it (and an entry that opens a dialog keeps the
    // place through the dialog itself).
    connect(menu_.get(), &QMenu::aboutToHide, this, [this] {
      QTimer::singleShot(0, this, [this] {
        if (!menu_->isVisible()) menuAt_.reset();
      });
    });
  }
  PopUpWithFirstEntryActive(menu_.get(), at);
}

}  // namespace pelundra
