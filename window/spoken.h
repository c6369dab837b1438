// What the window says to assistive technology beyond its controls' names.
//
// A notification is spoken by a screen reader the moment it appears, and
// its text is in the accessibility tree: the message beside a box at fault
// ("message", a QLabel, named by its text) and announcements ("announcement",
// a widget that paints nothing, named by what it announces), which say
// where the user is what a press wrote or which day the chooser is on.
// Announcing by a change of a control's description would be simpler, but
// Qt's AT-SPI bridge sends such changes without the new text, and Orca then
// says nothing.
//
//   QWidget* announcement = MakeAnnouncement(window);
//   Announce(announcement, "平成1年(1989年）01月08日(日曜日)");

#ifndef PELUNDRA_WINDOW_SPOKEN_H_
#define PELUNDRA_WINDOW_SPOKEN_H_

#include <QString>

#include <string_view>

class QWidget;

namespace pelundra {

// Once, before the first window is made: the roles above, and Form1 as a
// frame (a plain QWidget would be a nameless filler).
void InstallAccessibleRoles();

QWidget* MakeAnnouncement(QWidget* parent);
// Spoken at once; an empty text only takes the last announcement away.
void Announce(QWidget* announcement, const QString& text);

// UTF-8 from the calendar and milestone code as a QString.
inline QString Qt8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace pelundra

#endif  // PELUNDRA_WINDOW_SPOKEN_H_
