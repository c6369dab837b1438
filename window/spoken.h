// What the window says to assistive technology beyond its controls' names.
//
// A notification is spoken by a screen reader the moment it appears, and
// its text is in the accessibility tree: the message beside a box at fault
// ("message", a QLabel, named by its text) and announcements ("announcement",
// a widget that paints nothing, named by what it announces), which say
// where the user is what a press wrote or which day the chooser is on. An
// announcement shows only for a moment, so that it is not found later as
// if it were new; it keeps its name until the next one.
// Announcing by a change of a control's description would be simpler, but
// Qt's AT-SPI bridge sends such changes without the new text, and Orca then
// says nothing.
//
//   QWidget* announcement = MakeAnnouncement(window);
//   Announce(announcement, "平成1年(1989年）01月08日(日曜日)");
//
// A menu pops up with its first enabled entry active, so that a screen
// reader says an entry at once; a menu whose entries are all off would be
// heard as nothing. While it is open the window is not the active one, and
// an entry with a shortcut of its own is read with it ("印刷… Ctrl+P").
//
// A text box selects its text as the keyboard comes into it only once it
// has been told as focused, so that its value is read once.
//
// The program's line edits have an interface of their own. Qt's for a line
// edit answers every offset's text attributes with an empty run, and Orca,
// which builds the line it speaks from those runs, leaves out the box's last
// character; here a box's whole text is one run, in the box's font. An
// explanation box (a QPlainTextEdit) is its text alone, without the scroll
// area's viewport, scroll bars and their frames, which scroll nothing there.
// A caption labels the box it stands over, as a QLabel's buddy would; the
// box keeps its own name, which holds the caption:
//
//   SetCaptionOf(text2, txthappy);  // "Birthday" labels "Birthday（生年月日）"

#ifndef PELUNDRA_WINDOW_SPOKEN_H_
#define PELUNDRA_WINDOW_SPOKEN_H_

#include <QString>

#include <string_view>

class QCalendarWidget;
class QMenu;
class QPoint;
class QWidget;

namespace pelundra {

// Once, before the first window is made: the roles above, the text boxes'
// interface, and Form1 as a frame (a plain QWidget would be a nameless
// filler).
void InstallAccessibleRoles();

QWidget* MakeAnnouncement(QWidget* parent);
// Spoken at once; an empty text only takes the last announcement away.
void Announce(QWidget* announcement, const QString& text);

void PopUpWithFirstEntryActive(QMenu* menu, const QPoint& at);

// `caption` and `box` are line edits of the same window.
void SetCaptionOf(QWidget* caption, QWidget* box);

// Names the parts of a calendar for a screen reader: the month buttons, the
// year box, the bar that holds them, and the grid of days. The grid stands
// for the day it is on, as told by the calendar's description (the day's
// note, its first line the day): coming into the grid, a screen reader
// hears its name with the day, then the rest of the note; as the day
// changes, the day and the rest of its note, once each, rather than a
// table's size and a row of bare numbers at every new week.
void NameCalendarParts(QCalendarWidget* calendar);

// UTF-8 from the calendar and milestone code as a QString.
inline QString Qt8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace pelundra

#endif  // PELUNDRA_WINDOW_SPOKEN_H_
