// The dialog a family chooses the actual day in: a month calendar on the
// day of a row's date, each day with its 六曜 in small text under its number,
// Saturdays blue, Sundays and holidays red, and the chosen day's whole note
// (era, 六曜, holiday, the 出生届 deadline) under the calendar.
//
// It is a QDialog named "dayChooser" holding a QCalendarWidget: arrows and
// Page Up/Down move by day and month, Enter or OK chooses, Escape or
// Cancel changes nothing. Outside 1926–2100 the days have no 六曜.

#ifndef PELUNDRA_WINDOW_DAY_CHOOSER_H_
#define PELUNDRA_WINDOW_DAY_CHOOSER_H_

#include <QCalendarWidget>
#include <QDialog>

#include <optional>

#include "milestones/milestones.h"

class QLabel;

namespace pelundra {

class RokuyoCalendar : public QCalendarWidget {
  Q_OBJECT

 public:
  explicit RokuyoCalendar(QWidget* parent = nullptr);

 protected:
  void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;
};

class DayChooser : public QDialog {
  Q_OBJECT

 public:
  DayChooser(MilestoneKey key, CalendarDate day, std::optional<CalendarDate> birthday,
             QWidget* parent = nullptr);

  CalendarDate chosen() const;
  QCalendarWidget* calendar() const { return calendar_; }

 private:
  void ShowNote();

  MilestoneKey key_;
  std::optional<CalendarDate> birthday_;
  RokuyoCalendar* calendar_;
  QLabel* note_;
  QWidget* announcement_;
};

QDate ToQDate(CalendarDate date);
CalendarDate FromQDate(QDate date);

}  // namespace pelundra

#endif  // PELUNDRA_WINDOW_DAY_CHOOSER_H_
