// What the window says to assistive technology beyond its controls' names:
// a handful of fixes to what Qt tells a screen reader, each in a file of
// its own under spoken/, installed here once for the whole program.
//
//   spoken/notifications.h     the message beside a box and announcements,
//                              spoken as they appear
//   spoken/text_boxes.h        a text box's text as one run, a caption that
//                              labels its box, an explanation as its text alone
//   spoken/calendar_grid.h     a calendar's grid of days as the day it is on
//   spoken/menus.h             menus that open on an entry, an entry's own
//                              keys, the window not active under its menu
//   spoken/select_after_focus.h  a box's text selected after its focus is told

#ifndef PELUNDRA_WINDOW_SPOKEN_H_
#define PELUNDRA_WINDOW_SPOKEN_H_

namespace pelundra {

// Once, before the first window is made.
void InstallAccessibleRoles();

}  // namespace pelundra

#endif  // PELUNDRA_WINDOW_SPOKEN_H_
