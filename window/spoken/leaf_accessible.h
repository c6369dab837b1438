// An accessible item that stands alone in a view: no children, no
// relations (a day of a calendar's grid, an entry of a menu).

#ifndef PELUNDRA_WINDOW_SPOKEN_LEAF_ACCESSIBLE_H_
#define PELUNDRA_WINDOW_SPOKEN_LEAF_ACCESSIBLE_H_

#include <QAccessibleInterface>

namespace pelundra {

// An item of an accessible view that has no children nor relations.
class LeafAccessible : public QAccessibleInterface {
 public:
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation) const override {
    return {};
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

}  // namespace pelundra

#endif  // PELUNDRA_WINDOW_SPOKEN_LEAF_ACCESSIBLE_H_
