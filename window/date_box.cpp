#include "window/date_box.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include "milestones/notes.h"
#include "window/layout.h"
#include "window/qt8.h"

namespace pelundra {

DateBox::DateBox(MilestoneKey key, QWidget* parent) : QLineEdit(parent), key_(key) {
  // The caret placed once: on a box's first focus Qt would move it before
  // the focus arrives, and Orca, hearing of the move first, says nothing of
  // the box.
  setCursorPosition(0);
  connect(this, &QLineEdit::textChanged, this, &DateBox::UpdateNote);
  UpdateNote();
}

std::optional<CalendarDate> DateBox::day() const { return ParseDateText(text().toStdString()); }

void DateBox::SetBirthday(std::optional<CalendarDate> birthday) {
  if (birthday == birthday_) return;
  birthday_ = birthday;
  UpdateNote();
}

void DateBox::UpdateNote() {
  withoutTheDay_ = false;
  const auto shown = day();
  const QString note = shown ? Qt8(DateNote(key_, *shown, birthday_)) : QString();
  setToolTip(note);
  setAccessibleDescription(note.isEmpty() ? PresetExplanation(key_) : note);
}

void DateBox::DescribeWithoutTheDay() {
  const auto shown = day();
  if (!shown) return;
  setAccessibleDescription(Qt8(DateNoteAfterTheDay(key_, *shown, birthday_)));
  withoutTheDay_ = true;
}

void DateBox::focusOutEvent(QFocusEvent* event) {
  if (withoutTheDay_) UpdateNote();
  QLineEdit::focusOutEvent(event);
}

void DateBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (day()) {
    emit chooseDayRequested();
    return;
  }
  QLineEdit::mouseDoubleClickEvent(event);
}

void DateBox::keyPressEvent(QKeyEvent* event) {
  // Asked for with no date too: the window says why nothing opens.
  if (event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier) {
    emit chooseDayRequested();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

QMenu* DateBox::MakeMenu() {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->addSeparator();
  QAction* choose = menu->addAction(QStringLiteral("日を選ぶ…"));
  choose->setObjectName(QStringLiteral("chooseDay"));
  choose->setEnabled(day().has_value());
  connect(choose, &QAction::triggered, this, &DateBox::chooseDayRequested);
  QAction* back = menu->addAction(QStringLiteral("決まりの日に戻す"));
  back->setObjectName(QStringLiteral("backToRule"));
  connect(back, &QAction::triggered, this, &DateBox::backToRuleRequested);
  return menu;
}

}  // namespace pelundra
