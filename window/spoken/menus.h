// Menus as a screen reader hears them.
//
// A menu pops up with its first enabled entry active, so that a screen
// reader says an entry at once; a menu whose entries are all off would be
// heard as nothing. An entry with a shortcut of its own is read with it
// ("印刷… Ctrl+P"). While a menu is open the window it belongs to, a frame
// (a plain QWidget would be a nameless filler), is not the active one.
//
//   SpeakAsFrame(window);
//   PopUpWithFirstEntryActive(menu, box->mapToGlobal(at));

#ifndef PELUNDRA_WINDOW_SPOKEN_MENUS_H_
#define PELUNDRA_WINDOW_SPOKEN_MENUS_H_

#include <QString>

class QAccessibleInterface;
class QMenu;
class QObject;
class QPoint;
class QWidget;

namespace pelundra {

void PopUpWithFirstEntryActive(QMenu* menu, const QPoint& at);
// A top-level widget as a frame; before it is first asked for by
// assistive technology.
void SpeakAsFrame(QWidget* window);

// A window keeps its activity, as assistive technology is told it, while
// one of its menus is open; installed once, before the first menu opens.
void KeepActivityThroughMenus();

// The accessibility factory for menu entries with shortcuts and frames.
QAccessibleInterface* MenuRoles(const QString& className, QObject* object);

}  // namespace pelundra

#endif  // PELUNDRA_WINDOW_SPOKEN_MENUS_H_
