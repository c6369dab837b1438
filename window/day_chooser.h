// The dialog a family chooses the actual day in: a month calendar on the
// day of a row's date, each day with its 六曜 in small text under its number,
// Saturdays blue, Sundays and holidays red, and the chosen day's whole note
// (era, 六曜, holiday, the 出生届 deadline) under the calendar.
//
// It is a QDialog named "dayChooser" holding a QCalendarWidget: arrows and
// Page Up/Down move by day and month, Enter or OK chooses, Escape or
// Cancel changes nothing. Outside 1926–2100 the days have no 六曜.
//
// For a row with good days (plan/good_days.h) the suggested days off and
// 大安 days carry a mark, a ◎ in the cell's corner and a frame (seen
// without telling colours apart), and under the calendar a short
// list 「おすすめの日」 gives the best of them: moving through it shows each
// day in the calendar, and Enter or a double click chooses it. The note
// says which part of the chosen day its 六曜 is good for.

#ifndef PELUNDRA_WINDOW_DAY_CHOOSER_H_
#define PELUNDRA_WINDOW_DAY_CHOOSER_H_

#include <QCalendarWidget>
#include <QDialog>

#include <QSet>

#include <optional>
#include <vector>

#include "milestones/milestones.h"
#include "plan/good_days.h"

class QLabel;
class QListWidget;

namespace pelundra {

class RokuyoCalendar : public QCalendarWidget {
  Q_OBJECT

 public:
  explicit RokuyoCalendar(QWidget* parent = nullptr);

  // Marks the suggestions that are days off or 大安.
  void SetGoodDays(const std::vector<GoodDay>& days);
  bool IsMarked(QDate date) const { return goodDays_.contains(date); }

 protected:
  void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;

 private:
  QSet<QDate> goodDays_;
};

class DayChooser : public QDialog {
  Q_OBJECT

 public:
  DayChooser(MilestoneKey key, CalendarDate day, std::optional<CalendarDate> birthday,
             const std::vector<GoodDay>& goodDays = {}, QWidget* parent = nullptr);

  // The most suggestions the list shows.
  static constexpr int kListedGoodDays = static_cast<int>(kChooserGoodDays);

  CalendarDate chosen() const;
  QCalendarWidget* calendar() const { return calendar_; }
  // 「おすすめの日」; empty and hidden for a row without good days.
  QListWidget* goodDayList() const { return goodDayList_; }

  // Tells of the day chosen (dayChosen), then closes.
  void accept() override;

 signals:
  // OK, Enter or a double click, while the dialog is still open: the day is
  // written into its box before the focus goes back there, so that a screen
  // reader does not read the new text out as if typed.
  void dayChosen(CalendarDate day);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowNote();
  void FollowCalendar();

  MilestoneKey key_;
  std::optional<CalendarDate> birthday_;
  RokuyoCalendar* calendar_;
  QListWidget* goodDayList_;
  QLabel* note_;
};

QDate ToQDate(CalendarDate date);
CalendarDate FromQDate(QDate date);

}  // namespace pelundra

#endif  // PELUNDRA_WINDOW_DAY_CHOOSER_H_
