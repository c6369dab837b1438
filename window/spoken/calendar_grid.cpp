#include "window/spoken/calendar_grid.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QCalendarWidget>
#include <QPointer>
#include <QWindow>

#include <map>

#include "window/spoken/leaf_accessible.h"

namespace pelundra {

namespace {

// The calendar a grid of days belongs to.
QCalendarWidget* CalendarOf(const QWidget* view) {
  return view ? qobject_cast<QCalendarWidget*>(view->parentWidget()) : nullptr;
}

// What the calendar says of its day: its description (see
// NameCalendarParts).
QString CalendarNoteOf(const QWidget* view) {
  const QCalendarWidget* calendar = CalendarOf(view);
  return calendar ? calendar->accessibleDescription() : QString();
}

// A day of a calendar's grid, as the grid tells of it when the day
// changes: named by the day (its 六曜, holiday, whether it is suggested),
// described by the rest of its note. One for each day the grid has been
// on, each named by its own day, so that a screen reader hears the focus
// go from day to day, from a cell to the same cell of the next month too.
class DayAccessible : public LeafAccessible {
 public:
  DayAccessible(QAbstractItemView* view, QDate day, const QModelIndex& cell)
      : view_(view), day_(day), cell_(cell) {}

  bool isValid() const override { return view_ != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(view_.data());
  }
  QString text(QAccessible::Text t) const override {
    const QString note = Note();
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
    state.focused = view_ && view_->hasFocus() && IsCurrent();
    return state;
  }

 private:
  bool IsCurrent() const {
    const QCalendarWidget* calendar = CalendarOf(view_);
    return calendar && calendar->selectedDate() == day_;
  }
  // The calendar's note while the calendar is on this day; after, the
  // note as it was last read.
  QString Note() const {
    if (IsCurrent()) note_ = CalendarNoteOf(view_);
    return note_;
  }

  QPointer<QAbstractItemView> view_;
  QDate day_;
  QPersistentModelIndex cell_;
  mutable QString note_;
};

// A calendar's grid of days, as one control that stands for the day it is
// on (see NameCalendarParts).
class DayGridAccessible : public QAccessibleWidget {
 public:
  // A filler, whose role a screen reader does not say: the grid is heard
  // by its name, the calendar's, not as a list or a table.
  explicit DayGridAccessible(QWidget* view) : QAccessibleWidget(view, QAccessible::Client) {}
  ~DayGridAccessible() override {
    for (const auto& [day, id] : days_) QAccessible::deleteAccessibleInterface(id);
  }
  DayGridAccessible(const DayGridAccessible&) = delete;
  DayGridAccessible& operator=(const DayGridAccessible&) = delete;

  // Named with the day it is on too: a screen reader speaks the grid's
  // name as it takes the focus, then its description, the rest of the
  // day's note; the day is said once.
  QString text(QAccessible::Text t) const override {
    const QString note = CalendarNoteOf(widget());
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
    const QCalendarWidget* calendar = CalendarOf(widget());
    if (!view || !calendar || !view->currentIndex().isValid()) return nullptr;
    const QDate day = calendar->selectedDate();
    const auto found = days_.find(day);
    if (found != days_.end()) return QAccessible::accessibleInterface(found->second);
    auto* made = new DayAccessible(view, day, view->currentIndex());
    days_.emplace(day, QAccessible::registerAccessibleInterface(made));
    return made;
  }

 private:
  mutable std::map<QDate, QAccessible::Id> days_;
};

}  // namespace

QAccessibleInterface* CalendarGridRoles(const QString& className, QObject* object) {
  if (className == QLatin1String("QCalendarView") &&
      qobject_cast<QCalendarWidget*>(object->parent())) {
    return new DayGridAccessible(static_cast<QWidget*>(object));
  }
  return nullptr;
}

void NameCalendarParts(QCalendarWidget* calendar) {
  const auto name = [calendar](const char* part, const QString& spoken) {
    if (auto* w = calendar->findChild<QWidget*>(QLatin1String(part))) w->setAccessibleName(spoken);
  };
  name("qt_calendar_navigationbar", QStringLiteral("月と年"));
  name("qt_calendar_prevmonth", QStringLiteral("前の月"));
  name("qt_calendar_nextmonth", QStringLiteral("次の月"));
  name("qt_calendar_yearedit", QStringLiteral("年"));
  name("qt_calendar_calendarview", QStringLiteral("カレンダー"));
}

}  // namespace pelundra
