#include "window/spoken/menus.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QWindow>

#include <algorithm>

#include "window/spoken/leaf_accessible.h"

namespace pelundra {

namespace {

// The dynamic property that marks a top-level widget as a frame.
constexpr const char* kFrame = "pelundraFrame";

// The window, as a frame that is not the active one while one of its menus
// is open. A menu takes the keyboard from the window's X window, and Qt
// then tells of the window's activity again: a window that says it is
// active there is heard as activated (its name and keys) over the menu's
// entry, as if the menu had closed.
class WindowAccessible : public QAccessibleWidget {
 public:
  explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (QApplication::activePopupWidget()) state.active = false;
    return state;
  }
};

// An entry of a menu that triggers an action with a shortcut of its own
// (the window's 印刷…, Ctrl+P). AT-SPI gives an entry's keys as one text,
// "mnemonic;key path;shortcut", and a screen reader speaks the third part;
// Qt hands over the shortcut alone, which is read as the first, and so
// never said. Entries whose text carries its keys after a tab (a box's
// 「すべてを選択\tCtrl+A」) are Qt's own and say them in their name.
class MenuEntryAccessible : public LeafAccessible, public QAccessibleActionInterface {
 public:
  explicit MenuEntryAccessible(QAction* action) : action_(action) {}

  bool isValid() const override { return action_ && Menu(); }
  QObject* object() const override { return action_; }
  QWindow* window() const override {
    QMenu* menu = Menu();
    return menu ? menu->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(Menu());
  }
  QString text(QAccessible::Text t) const override {
    if (!action_) return {};
    if (t == QAccessible::Name) {
      QString name = action_->text();
      return name.remove(QRegularExpression(QStringLiteral("&(?!&)")))
          .replace(QStringLiteral("&&"), QStringLiteral("&"));
    }
    if (t == QAccessible::Accelerator) return Keys();
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    QMenu* menu = Menu();
    if (!menu || !action_) return {};
    const QRect local = menu->actionGeometry(action_);
    return {menu->mapToGlobal(local.topLeft()), local.size()};
  }
  QAccessible::Role role() const override {
    return action_ && action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    QMenu* menu = Menu();
    if (!menu || !action_) return state;
    state.invisible = !menu->isVisible() || !action_->isVisible();
    state.focused = menu->activeAction() == action_;
    state.disabled = !action_->isEnabled();
    state.checked = action_->isChecked();
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                             : nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (action_ && action_->isEnabled() && name == pressAction()) action_->trigger();
  }
  QStringList keyBindingsForAction(const QString&) const override {
    return {QStringLiteral(";;") + Keys()};
  }

 private:
  QMenu* Menu() const {
    if (!action_) return nullptr;
    for (QObject* owner : action_->associatedObjects()) {
      if (auto* menu = qobject_cast<QMenu*>(owner)) return menu;
    }
    return nullptr;
  }
  QString Keys() const {
    return action_ ? action_->shortcut().toString(QKeySequence::NativeText) : QString();
  }

  QPointer<QAction> action_;
};

// A menu takes the keyboard from its window's X window, and Qt tells the
// window as deactivated while the menu is open and activated again as it
// closes. A screen reader hears that as another window come and gone, and
// says the window's name and role ("Pelundra フレーム") before the control
// the focus goes back to, or not, as its events happen to fall. Through its
// own menu the window keeps its activity: the pair is not told, the
// deactivation while the menu is open and the activation as it closes.
class ActivityThroughMenus {
 public:
  static void Install() { previous_ = QAccessible::installUpdateHandler(&Update); }
  static void Opening(QMenu* menu) {
    menu_ = menu;
    // A box's menu is its box's window's; the background's has no parent.
    window_ = menu->parentWidget() ? menu->parentWidget()->window() : QApplication::activeWindow();
    QObject::disconnect(closing_);
    closing_ = QObject::connect(menu, &QMenu::aboutToHide, menu, [] { closed_.start(); });
  }

 private:
  static void Update(QAccessibleEvent* event) {
    if (!Held(event)) Pass(event);
  }
  static bool Held(QAccessibleEvent* event) {
    if (event->type() != QAccessible::StateChanged ||
        !static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().active) {
      return false;
    }
    QAccessibleInterface* window = event->accessibleInterface();
    if (!window || window->role() != QAccessible::Window || !window_ ||
        window->object() != window_.data()) {
      return false;
    }
    const bool active = window->state().active;
    if (menu_ && menu_->isVisible() && !active) {
      held_ = true;
      return true;
    }
    // Back at once from the menu (a box's menu may be gone by then). Later,
    // or after a dialog its entry opened, the window comes back from
    // elsewhere and is told so.
    const bool back = held_ && active && closed_.isValid() && closed_.elapsed() < kBackFromMenuMs;
    held_ = false;
    return back;
  }
  // What Qt does without a handler of the program's: the event to the
  // platform's bridge.
  static void Pass(QAccessibleEvent* event) {
    QAccessible::installUpdateHandler(previous_);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&Update);
  }

  static constexpr qint64 kBackFromMenuMs = 1000;
  static inline QAccessible::UpdateHandler previous_ = nullptr;
  static inline QPointer<QMenu> menu_;
  static inline QPointer<QWidget> window_;  // the open menu's
  static inline bool held_ = false;         // the window's deactivation was not told
  static inline QElapsedTimer closed_;      // since the menu last closed
  static inline QMetaObject::Connection closing_;
};

}  // namespace

void SpeakAsFrame(QWidget* window) { window->setProperty(kFrame, true); }

void KeepActivityThroughMenus() { ActivityThroughMenus::Install(); }

QAccessibleInterface* MenuRoles(const QString&, QObject* object) {
  if (auto* window = qobject_cast<QWidget*>(object);
      window && window->isWindow() && window->property(kFrame).toBool()) {
    return new WindowAccessible(window);
  }
  if (auto* action = qobject_cast<QAction*>(object);
      action && !action->shortcut().isEmpty() && !action->text().contains(u'\t')) {
    return new MenuEntryAccessible(action);
  }
  return nullptr;
}

void PopUpWithFirstEntryActive(QMenu* menu, const QPoint& at) {
  ActivityThroughMenus::Opening(menu);
  menu->popup(at);
  const QList<QAction*> entries = menu->actions();
  const auto first = std::find_if(entries.cbegin(), entries.cend(), [](const QAction* a) {
    return a->isEnabled() && a->isVisible() && !a->isSeparator();
  });
  if (first != entries.cend()) menu->setActiveAction(*first);
}

}  // namespace pelundra
