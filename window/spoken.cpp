#include "window/spoken.h"

#include <QAccessible>
#include <QApplication>

#include "window/spoken/calendar_grid.h"
#include "window/spoken/menus.h"
#include "window/spoken/notifications.h"
#include "window/spoken/select_after_focus.h"
#include "window/spoken/text_boxes.h"

namespace pelundra {

void InstallAccessibleRoles() {
  static const bool installed = [] {
    // Each answers for widgets of its own kinds only, so their order does
    // not matter.
    QAccessible::installFactory(NotificationRoles);
    QAccessible::installFactory(TextBoxRoles);
    QAccessible::installFactory(CalendarGridRoles);
    QAccessible::installFactory(MenuRoles);
    KeepActivityThroughMenus();
    SelectTextAfterFocus(qApp);
    return true;
  }();
  (void)installed;
}

}  // namespace pelundra
