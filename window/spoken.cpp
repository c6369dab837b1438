#include "window/spoken.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <map>
#include <tuple>

#include "window/form1.h"
#include "window/message_popup.h"

namespace pelundra {

namespace {

// How long an announcement shows: time enough for a screen reader to take
// it from its queue, not enough to be found as new much later.
constexpr int kAnnouncementShowsMs = 3000;

// The dynamic property that ties a caption to its box, by object name.
constexpr const char* kCaptionOf = "pelundraCaptionOf";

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

// What a text box shows, as text to assistive technology. A subclass says
// how its widget keeps its text, caret and selection; geometry is global.
class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
 public:
  explicit TextBoxAccessible(QWidget* widget)
      : QAccessibleWidget(widget, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface) {
      return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return All();
    return QAccessibleWidget::text(t);
  }
  void setText(QAccessible::Text t, const QString& text) override {
    if (t == QAccessible::Value) {
      Replace(0, characterCount(), text);
    } else {
      QAccessibleWidget::setText(t, text);
    }
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (ReadOnly()) {
      state.readOnly = true;
    } else {
      state.editable = true;
    }
    state.selectableText = true;
    return state;
  }

  // The text.
  QString text(int startOffset, int endOffset) const override {
    if (startOffset > endOffset) return {};
    return All().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(All().size()); }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                           int* endOffset) const override {
    return QAccessibleTextInterface::textBeforeOffset(AtCaret(offset), boundary, startOffset,
                                                      endOffset);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                          int* endOffset) const override {
    return QAccessibleTextInterface::textAfterOffset(AtCaret(offset), boundary, startOffset,
                                                     endOffset);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                       int* endOffset) const override {
    return QAccessibleTextInterface::textAtOffset(AtCaret(offset), boundary, startOffset,
                                                  endOffset);
  }
  // The whole text is one run of the box's font, whatever the offset in it.
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    const int count = characterCount();
    if (offset < 0 || offset > count) {
      *startOffset = *endOffset = -1;
      return {};
    }
    *startOffset = 0;
    *endOffset = count;
    const QFont font = widget()->font();
    return QStringLiteral("font-family:%1;font-size:%2pt;font-weight:%3;font-style:%4;")
        .arg(font.family())
        .arg(font.pointSizeF())
        .arg(font.weight())
        .arg(font.italic() ? QStringLiteral("italic") : QStringLiteral("normal"));
  }

  // The caret and the selection: at most one.
  int cursorPosition() const override { return Caret(); }
  void setCursorPosition(int position) override { SetCaret(position); }
  int selectionCount() const override {
    int start = 0, end = 0;
    Selected(&start, &end);
    return start < end ? 1 : 0;
  }
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0) Selected(startOffset, endOffset);
  }
  void addSelection(int startOffset, int endOffset) override {
    setSelection(0, startOffset, endOffset);
  }
  void removeSelection(int selectionIndex) override {
    if (selectionIndex == 0) SetCaret(Caret());
  }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    if (selectionIndex == 0) Select(startOffset, endOffset);
  }

  // Geometry, in global coordinates.
  QRect characterRect(int offset) const override {
    if (offset < 0 || offset >= characterCount()) return {};
    return CharacterRect(offset);
  }
  int offsetAtPoint(const QPoint& point) const override { return OffsetAt(point); }
  void scrollToSubstring(int startIndex, int endIndex) override {
    SetCaret(endIndex);
    SetCaret(startIndex);
  }

  // Editing.
  void deleteText(int startOffset, int endOffset) override { Replace(startOffset, endOffset, {}); }
  void insertText(int offset, const QString& text) override { Replace(offset, offset, text); }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    Replace(startOffset, endOffset, text);
  }

 protected:
  virtual QString All() const = 0;
  virtual bool ReadOnly() const = 0;
  virtual int Caret() const = 0;
  virtual void SetCaret(int offset) = 0;
  virtual void Selected(int* start, int* end) const = 0;
  virtual void Select(int start, int end) = 0;
  virtual QRect CharacterRect(int offset) const = 0;
  virtual int OffsetAt(const QPoint& global) const = 0;
  virtual void Replace(int start, int end, const QString& text) = 0;

 private:
  // AT-SPI asks for the text at the caret with the offset -2.
  int AtCaret(int offset) const { return offset == -2 ? Caret() : offset; }
};

class LineEditAccessible : public TextBoxAccessible {
 public:
  explicit LineEditAccessible(QLineEdit* line) : TextBoxAccessible(line) {}

  QAccessible::State state() const override {
    QAccessible::State state = TextBoxAccessible::state();
    if (Line()->echoMode() != QLineEdit::Normal) state.passwordEdit = true;
    return state;
  }

  // A caption tells which box it labels. The box does not point back,
  // though Qt would answer for it from the caption: Orca speaks a labelling
  // text box's text ("Birthday") in place of the box's own name, which holds
  // the caption and its Japanese.
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto found = QAccessibleWidget::relations(match);
    found.removeIf([this](const QPair<QAccessibleInterface*, QAccessible::Relation>& r) {
      return r.second == QAccessible::Label && r.first->object() &&
             r.first->object()->property(kCaptionOf).toString() == widget()->objectName();
    });
    const QString box = widget()->property(kCaptionOf).toString();
    if (box.isEmpty() || !(match & QAccessible::Labelled) || !widget()->parentWidget()) {
      return found;
    }
    if (auto* labelled =
            widget()->parentWidget()->findChild<QWidget*>(box, Qt::FindDirectChildrenOnly)) {
      found.append({QAccessible::queryAccessibleInterface(labelled), QAccessible::Labelled});
    }
    return found;
  }

 protected:
  QString All() const override {
    return Line()->echoMode() == QLineEdit::Normal ? Line()->text() : QString();
  }
  bool ReadOnly() const override { return Line()->isReadOnly(); }
  int Caret() const override { return Line()->cursorPosition(); }
  void SetCaret(int offset) override { Line()->setCursorPosition(offset); }
  void Selected(int* start, int* end) const override {
    *start = *end = 0;
    if (!Line()->hasSelectedText()) return;
    *start = Line()->selectionStart();
    *end = Line()->selectionEnd();
  }
  void Select(int start, int end) override { Line()->setSelection(start, end - start); }
  // From the caret's place: the text's advance up to the offset less its
  // advance up to the caret.
  QRect CharacterRect(int offset) const override {
    const QLineEdit* line = Line();
    const QString text = All();
    const QFontMetrics metrics(line->font());
    const QRect caret = line->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int x = caret.x() + metrics.horizontalAdvance(text.left(offset)) -
                  metrics.horizontalAdvance(text.left(line->cursorPosition()));
    const QRect local(x, caret.y(), metrics.horizontalAdvance(text.mid(offset, 1)), caret.height());
    return {line->mapToGlobal(local.topLeft()), local.size()};
  }
  int OffsetAt(const QPoint& global) const override {
    return Line()->cursorPositionAt(Line()->mapFromGlobal(global));
  }
  void Replace(int start, int end, const QString& text) override {
    // Through the box's own editing, as keys would: the edit is the
    // family's (textEdited), and can be undone.
    QLineEdit* line = Line();
    if (end > start) {
      line->setSelection(start, end - start);
    } else {
      line->setCursorPosition(start);
    }
    line->insert(text);
  }

 private:
  QLineEdit* Line() const { return static_cast<QLineEdit*>(widget()); }
};

class PlainTextAccessible : public TextBoxAccessible {
 public:
  explicit PlainTextAccessible(QPlainTextEdit* edit) : TextBoxAccessible(edit) {}

  QAccessible::State state() const override {
    QAccessible::State state = TextBoxAccessible::state();
    state.multiLine = true;
    return state;
  }
  // The text is all there is: the viewport and the scroll bars' frames are
  // nameless fillers, and the scroll bars are off.
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

 protected:
  QString All() const override { return Edit()->toPlainText(); }
  bool ReadOnly() const override { return Edit()->isReadOnly(); }
  int Caret() const override { return Edit()->textCursor().position(); }
  void SetCaret(int offset) override {
    QTextCursor cursor = Edit()->textCursor();
    cursor.setPosition(std::clamp(offset, 0, characterCount()));
    Edit()->setTextCursor(cursor);
  }
  void Selected(int* start, int* end) const override {
    const QTextCursor cursor = Edit()->textCursor();
    *start = cursor.selectionStart();
    *end = cursor.selectionEnd();
  }
  void Select(int start, int end) override {
    QTextCursor cursor = Edit()->textCursor();
    cursor.setPosition(std::clamp(start, 0, characterCount()));
    cursor.setPosition(std::clamp(end, 0, characterCount()), QTextCursor::KeepAnchor);
    Edit()->setTextCursor(cursor);
  }
  QRect CharacterRect(int offset) const override {
    QTextCursor cursor(Edit()->document());
    cursor.setPosition(offset);
    const QRect caret = Edit()->cursorRect(cursor);
    const QFontMetrics metrics(Edit()->font());
    const QRect local(caret.x(), caret.y(), metrics.horizontalAdvance(All().mid(offset, 1)),
                      caret.height());
    return {Edit()->viewport()->mapToGlobal(local.topLeft()), local.size()};
  }
  int OffsetAt(const QPoint& global) const override {
    return Edit()->cursorForPosition(Edit()->viewport()->mapFromGlobal(global)).position();
  }
  void Replace(int start, int end, const QString& text) override {
    QTextCursor cursor(Edit()->document());
    cursor.setPosition(std::clamp(start, 0, characterCount()));
    cursor.setPosition(std::clamp(end, 0, characterCount()), QTextCursor::KeepAnchor);
    cursor.insertText(text);
  }

 private:
  QPlainTextEdit* Edit() const { return static_cast<QPlainTextEdit*>(widget()); }
};

// An item of an accessible view that has no children nor relations.
class LeafAccessible : public QAccessibleInterface {
 public:
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation) const override {
    return {};
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

// The day a calendar's grid is on, as the grid tells of it when the day
// changes: named by the day (its 六曜, holiday, whether it is suggested),
// described by the rest of its note. One for each day the grid has been
// on (a cell of a month's page), so that a screen reader hears the focus go
// from day to day.
class DayAccessible : public LeafAccessible {
 public:
  DayAccessible(QAbstractItemView* view, const QModelIndex& cell) : view_(view), cell_(cell) {}

  bool isValid() const override { return view_ != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(view_.data());
  }
  QString text(QAccessible::Text t) const override {
    const QString note = CalendarNoteOf(view_);
    if (t == QAccessible::Name) return note.section(u'\n', 0, 0);
    if (t == QAccessible::Description) return note.section(u'\n', 1);
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!view_) return {};
    const QRect cell = view_->visualRect(cell_);
    return {view_->viewport()->mapToGlobal(cell.topLeft()), cell.size()};
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    state.focused = view_ && view_->hasFocus() && view_->currentIndex() == cell_;
    return state;
  }

  // What the calendar says of its day: its description (see
  // NameCalendarParts).
  static QString CalendarNoteOf(const QWidget* view) {
    auto* calendar = view ? qobject_cast<QCalendarWidget*>(view->parentWidget()) : nullptr;
    return calendar ? calendar->accessibleDescription() : QString();
  }

 private:
  QPointer<QAbstractItemView> view_;
  QPersistentModelIndex cell_;
};

// A calendar's grid of days, as one control that stands for the day it is
// on (see NameCalendarParts).
class DayGridAccessible : public QAccessibleWidget {
 public:
  explicit DayGridAccessible(QWidget* view) : QAccessibleWidget(view, QAccessible::List) {}
  ~DayGridAccessible() override {
    for (const auto& [day, id] : days_) QAccessible::deleteAccessibleInterface(id);
  }
  DayGridAccessible(const DayGridAccessible&) = delete;
  DayGridAccessible& operator=(const DayGridAccessible&) = delete;

  // Named with the day it is on too: a screen reader speaks a list's name
  // as the grid takes the focus, then its description, the rest of the
  // day's note; the day is said once.
  QString text(QAccessible::Text t) const override {
    const QString note = DayAccessible::CalendarNoteOf(widget());
    if (t == QAccessible::Description) return note.section(u'\n', 1);
    QString text = QAccessibleWidget::text(t);
    if (t != QAccessible::Name || note.isEmpty()) return text;
    return text + QStringLiteral("　") + note.section(u'\n', 0, 0);
  }
  // No children to list (a screen reader would count them): the day it is
  // on is found only as the view tells of it, but has its place.
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (const auto& [day, id] : days_) {
      if (QAccessible::accessibleInterface(id) == child) return 0;
    }
    return -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  // The view tells of the day it moves to as of its child at that cell:
  // that child is the day.
  QAccessibleInterface* child(int) const override {
    auto* view = qobject_cast<QAbstractItemView*>(widget());
    auto* calendar = qobject_cast<QCalendarWidget*>(widget()->parentWidget());
    if (!view || !calendar || !view->currentIndex().isValid()) return nullptr;
    const QModelIndex cell = view->currentIndex();
    const Day day{calendar->yearShown(), calendar->monthShown(), cell.row(), cell.column()};
    const auto found = days_.find(day);
    if (found != days_.end()) return QAccessible::accessibleInterface(found->second);
    auto* made = new DayAccessible(view, cell);
    days_.emplace(day, QAccessible::registerAccessibleInterface(made));
    return made;
  }

 private:
  // A day as shown: the page's year and month, the cell's row and column.
  using Day = std::tuple<int, int, int, int>;
  mutable std::map<Day, QAccessible::Id> days_;
};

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

// The window's own explanation boxes, as Form1 made them.
bool InWindow(const QObject* object) {
  return object->parent() && qobject_cast<const Form1*>(object->parent());
}

QAccessibleInterface* AccessibleRoles(const QString& className, QObject* object) {
  if (auto* message = qobject_cast<MessagePopup*>(object)) {
    return new NotificationAccessible(message);
  }
  if (auto* announcement = qobject_cast<Announcement*>(object)) {
    return new NotificationAccessible(announcement);
  }
  if (auto* form = qobject_cast<Form1*>(object)) return new WindowAccessible(form);
  if (auto* action = qobject_cast<QAction*>(object);
      action && !action->shortcut().isEmpty() && !action->text().contains(u'\t')) {
    return new MenuEntryAccessible(action);
  }
  // Every line edit, the dialogs' too (a file name is read whole as well).
  if (auto* line = qobject_cast<QLineEdit*>(object)) {
    return new LineEditAccessible(line);
  }
  if (auto* edit = qobject_cast<QPlainTextEdit*>(object); edit && InWindow(edit)) {
    return new PlainTextAccessible(edit);
  }
  if (className == QLatin1String("QCalendarView") &&
      qobject_cast<QCalendarWidget*>(object->parent())) {
    return new DayGridAccessible(static_cast<QWidget*>(object));
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleRoles() {
  static const bool installed = [] {
    QAccessible::installFactory(AccessibleRoles);
    qApp->installEventFilter(new SelectAfterFocus(qApp));
    return true;
  }();
  (void)installed;
}

void PopUpWithFirstEntryActive(QMenu* menu, const QPoint& at) {
  menu->popup(at);
  const QList<QAction*> entries = menu->actions();
  const auto first = std::find_if(entries.cbegin(), entries.cend(), [](const QAction* a) {
    return a->isEnabled() && a->isVisible() && !a->isSeparator();
  });
  if (first != entries.cend()) menu->setActiveAction(*first);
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

void SetCaptionOf(QWidget* caption, QWidget* box) {
  caption->setProperty(kCaptionOf, box->objectName());
}

void NameCalendarParts(QCalendarWidget* calendar) {
  const auto name = [calendar](const char* part, const QString& spoken) {
    if (auto* w = calendar->findChild<QWidget*>(QLatin1String(part))) w->setAccessibleName(spoken);
  };
  name("qt_calendar_navigationbar", QStringLiteral("月と年"));
  name("qt_calendar_prevmonth", QStringLiteral("前の月"));
  name("qt_calendar_nextmonth", QStringLiteral("次の月"));
  name("qt_calendar_yearedit", QStringLiteral("年"));
  name("qt_calendar_calendarview", QStringLiteral("日付"));
}

}  // namespace pelundra

#include "spoken.moc"
