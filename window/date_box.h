// An output box of the window: a QLineEdit for one milestone row that knows
// where its text came from and what its day means.
//
// A date in the box carries its note (the era that reigned, 六曜, holiday,
// the 出生届 deadline) as tool tip and accessible description; without one
// the box describes its row. A double click, Alt+Down or the menu's
// 「日を選ぶ…」 asks for the day chooser (`chooseDayRequested`); Alt+Down
// asks without a date too, so that the window can say why none opens. Its
// menu's 「決まりの日に戻す」 asks for the row's own day again
// (`backToRuleRequested`). How its text came there is the window's session's
// to keep (plan/session.h).

#ifndef PELUNDRA_WINDOW_DATE_BOX_H_
#define PELUNDRA_WINDOW_DATE_BOX_H_

#include <QLineEdit>

#include <optional>

#include "plan/plan.h"

class QMenu;

namespace pelundra {

class DateBox : public QLineEdit {
  Q_OBJECT

 public:
  DateBox(MilestoneKey key, QWidget* parent);

  MilestoneKey key() const { return key_; }
  std::optional<CalendarDate> day() const;

  // The birthday the note is of (the 出生届 deadline, a school year).
  void SetBirthday(std::optional<CalendarDate> birthday);
  // The note of the day it holds, as tool tip and description, again.
  void UpdateNote();
  // Back from the day chooser with its day: until the focus leaves, the box
  // describes its note without the day, which its text says already.
  void DescribeWithoutTheDay();
  // Its menu: the editing entries and 「日を選ぶ…」, to be popped up (the
  // window adds its own entries) and deleted on close.
  QMenu* MakeMenu();

 signals:
  void chooseDayRequested();
  void backToRuleRequested();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  MilestoneKey key_;
  std::optional<CalendarDate> birthday_;
  bool withoutTheDay_ = false;  // see DescribeWithoutTheDay
};

}  // namespace pelundra

#endif  // PELUNDRA_WINDOW_DATE_BOX_H_
