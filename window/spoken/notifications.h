// A notification is spoken by a screen reader the moment it appears, and
// its text is in the accessibility tree: the message beside a box
// ("message", a MessagePopup, named by its text) and announcements
// ("announcement", a widget that paints nothing, named by what it
// announces), which say where the user is what a press wrote or which day
// the chooser is on. An announcement shows only for a moment, so that it is
// not found later as if it were new; it keeps its name until the next one.
// Announcing by a change of a control's description would be simpler, but
// Qt's AT-SPI bridge sends such changes without the new text, and Orca then
// says nothing.
//
//   QWidget* announcement = MakeAnnouncement(window);
//   Announce(announcement, "平成1年(1989年）01月08日(日曜日)");
//
// A message shown as no notice (MessagePopup::ShowBelow) is plain text in
// the tree, which appears unspoken: a screen reader hears it otherwise.

#ifndef PELUNDRA_WINDOW_SPOKEN_NOTIFICATIONS_H_
#define PELUNDRA_WINDOW_SPOKEN_NOTIFICATIONS_H_

#include <QString>

class QAccessibleInterface;
class QObject;
class QWidget;

namespace pelundra {

QWidget* MakeAnnouncement(QWidget* parent);
// Spoken at once; an empty text only takes the last announcement away.
void Announce(QWidget* announcement, const QString& text);

// The accessibility factory for messages and announcements.
QAccessibleInterface* NotificationRoles(const QString& className, QObject* object);

}  // namespace pelundra

#endif  // PELUNDRA_WINDOW_SPOKEN_NOTIFICATIONS_H_
