// The first years' steps as a list the family reads and moves through: the
// paperwork, checkups and routine vaccinations dated from the birthday, as
// plan/steps_view.h words them, in their order.
//
//   手続き　児童手当の認定請求
//   令和8年(2026年)5月7日(木)まで（15日目の5月3日は役所の休み（憲法記念日）のため）
//   あと17日
//   根拠：児童手当法7条・8条
//   窓口：お住まいの市区町村（公務員は勤務先）
//   この日までに出すと、…
//
// It is a QDialog named "stepsDialog" holding a QListWidget "steps" (named
// 「手続き・健診・予防接種」 for a screen reader), one entry per step whose
// text is the whole step, a line a part; a screen reader hears the entry
// as one sentence. The arrows, Page Up/Down, Home and End move through it;
// Escape or 閉じる closes it. Under the list, the line that the dates are
// for planning. It opens on the first step whose day is still ahead (one
// that counts down), else on the first.
//
// The dialog reads no clock: `today` is given (the window reads it as it
// opens the list).

#ifndef PELUNDRA_WINDOW_STEPS_DIALOG_H_
#define PELUNDRA_WINDOW_STEPS_DIALOG_H_

#include <QDialog>
#include <QStringList>

#include "calendar/calendar.h"
#include "plan/plan.h"
#include "plan/steps_view.h"

class QListWidget;

namespace pelundra {

// A step's lines as the list and the printed plan show them (the core's
// StepLines).
QStringList StepLinesOf(const StepCard& card);

class StepsDialog : public QDialog {
  Q_OBJECT

 public:
  StepsDialog(const Plan& plan, CalendarDate today, QWidget* parent = nullptr);

  QListWidget* list() const { return list_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QListWidget* list_;
};

}  // namespace pelundra

#endif  // PELUNDRA_WINDOW_STEPS_DIALOG_H_
