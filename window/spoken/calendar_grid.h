// A calendar's parts named for a screen reader: the month buttons, the
// year box, the bar that holds them, and the grid of days. The grid stands
// for the day it is on, as told by the calendar's description (the day's
// note, its first line the day): coming into the grid, a screen reader
// hears 「カレンダー」 with the day, then the rest of the note; as the day
// changes by any key (Page Down to the same cell of the next month too),
// the day and the rest of its note, once each, rather than a table's or a
// list's size and a row of bare numbers at every new week.
//
//   NameCalendarParts(calendar);
//   calendar->setAccessibleDescription("令和8年3月22日(日)・大安\n大安：…");

#ifndef PELUNDRA_WINDOW_SPOKEN_CALENDAR_GRID_H_
#define PELUNDRA_WINDOW_SPOKEN_CALENDAR_GRID_H_

#include <QString>

class QAccessibleInterface;
class QCalendarWidget;
class QObject;

namespace pelundra {

void NameCalendarParts(QCalendarWidget* calendar);

// The accessibility factory for a calendar's grid of days.
QAccessibleInterface* CalendarGridRoles(const QString& className, QObject* object);

}  // namespace pelundra

#endif  // PELUNDRA_WINDOW_SPOKEN_CALENDAR_GRID_H_
