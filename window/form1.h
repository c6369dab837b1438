// The main window: the baby's birthday and other inputs across the top, one
// row per milestone below (button, output box, explanation), the quit button
// and the banner at the bottom right.
//
// Every control's objectName is its name in the layout (txthappy, cmdseven,
// Text22, Image2, …). The window holds no rules: a press hands the input
// boxes' texts to EvaluateMilestone and applies what it returns; printing
// and the calendar file read the plan (plan/plan.h) that the boxes make.
//
// The window is whole when made: every control exists, with its text, before
// the first show, and every public member works from then on.
//
// Its members by concept: made in form1.cpp (controls, places, names,
// actions); its keys and menus in form1_menus.cpp; the family's actions
// sent to the core and the result drawn and said in form1_dispatch.cpp;
// printing, the calendar file and the list of steps in form1_files.cpp.

#ifndef PELUNDRA_WINDOW_FORM1_H_
#define PELUNDRA_WINDOW_FORM1_H_

#include <QHash>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include "milestones/milestones.h"
#include "plan/plan.h"
#include "plan/session.h"

#include <array>
#include <memory>
#include <optional>

class QLineEdit;
class QMenu;
class QDialog;
class QPrinter;
class QTimer;

namespace pelundra {

class DateBox;
class MessagePopup;

class Form1 : public QWidget {
  Q_OBJECT

 public:
  explicit Form1(QWidget* parent = nullptr);
  ~Form1() override;

  // The client area, in logical pixels.
  static constexpr QSize kClientSize{963, 589};

  // The plan as the window holds it now.
  Plan CurrentPlan() const;

  // The plan as the window shows it, on one page of the printer. When the
  // printer or file cannot be written, says so in a message and gives false.
  bool PrintPlan(QPrinter* printer);
  // The system's print dialog (Ctrl+P); the plan is printed when accepted.
  void OpenPrintDialog();

  // The plan as an iCalendar file (plan.h's PlanCalendar). Writes nothing
  // and says why when there is nothing to write or the birthday names no
  // day; says which rows it left out for belonging to another birthday.
  bool ExportCalendar(const QString& path);
  // Asks where to write the plan's calendar file, then writes it.
  void OpenExportDialog();

  // Every row's button in order (Ctrl+Return); a message at most, for the
  // first input at fault.
  void PressAll();

  // The dialog to choose the day of a date box (double click, its menu's
  // 「日を選ぶ…」 or Alt+Down); OK writes the day into the box in its row's
  // pattern. Opened without blocking; nullptr when the box holds no date.
  QDialog* ChooseDay(QLineEdit* box);

  // The first years' steps for the birthday, as of today by the clock (the
  // window's one look at it), in a dialog opened without blocking (the
  // background menu's 「手続きと予防接種…」). With no birthday to count
  // from, says why at the birthday box and gives nullptr.
  QDialog* OpenSteps();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The window's keys, told to a screen reader (see TellKeys).
  void TellKeys();
  void BuildHeader();
  void BuildRows();
  void BuildFooter();
  void BuildActions();
  void SetTabOrder();
  // The family's action: the session after it, drawn, and its message
  // shown (see ShowStepMessage).
  void Dispatch(const Action& action);
  // What an action said, as Apply gave it: shown at the input at fault when
  // it names one (the box takes the focus, and says it); otherwise
  // announced where the family is, and, when it says more than the boxes
  // show (an empty or unusual day count, the days press all kept, the rows
  // it wrote), shown too at the row it speaks of (see MessagePlace).
  void ShowStepMessage(const Said& said);
  // Where a message that names no input at fault is shown:
  // a row's press, that row when its day comes from an empty or unusual
  // count; press all, the first row with such a count, else the first row
  // whose own day it kept, else where it was asked for (the background
  // menu, else the control with the focus). Nothing for the rest: the
  // boxes show what they say.
  std::optional<QRect> MessagePlace(const Said& said) const;
  // Just below the row's last date box.
  QRect RowPlace(const PlanRow& row) const;
  // The output boxes as the session holds them, and each row's button's
  // description: its explanation, then the row's dates or why its last
  // press wrote nothing.
  void Render();
  // An input or output box's text changed: an edit, unless the window
  // wrote it.
  void Edited(QLineEdit* box);
  void ShowMessage(QLineEdit* box, const QString& text, bool focusBox = true);
  // Not `notice`: shown without being spoken, for a message a screen
  // reader hears otherwise.
  void ShowMessageAt(const QRect& place, const QString& text, bool notice = true);
  void ForgetMessage();
  // Once the family pauses typing in the input its message spoke of: the
  // fix said in one short notice, or the new reason (plan/wording.h's
  // WindowRecheck).
  void Recheck();
  // A box's menu: its own entries, then the window's (a screen reader user
  // in an empty box still finds entries to hear and use).
  void PopUpBoxMenu(QLineEdit* box, const QPoint& at);
  // Opens the menu of `at` when `event` lets Shift+F10 up there.
  bool MenuKeyReleased(QObject* at, QKeyEvent* event);
  std::optional<CalendarDate> Birthday() const;
  QString ExplanationText(MilestoneKey key) const;
  QLineEdit* Box(const char* name) const;

  QLineEdit* txtname_ = nullptr;
  QLineEdit* txthappy_ = nullptr;
  QLineEdit* txtseku2_ = nullptr;
  QLineEdit* txtomiya2_ = nullptr;
  QLineEdit* txteat2_ = nullptr;
  QHash<QString, QLineEdit*> boxes_;  // input and output boxes by name
  QList<DateBox*> dateBoxes_;         // in the rows' order
  MessagePopup* message_ = nullptr;
  QWidget* announcement_ = nullptr;  // what the last press wrote, for screen readers
  QLineEdit* messageBox_ = nullptr;  // the box the message speaks of
  // The input whose message was said and the words said last, until the
  // input is fixed or the next press; rechecked when typing in it pauses.
  std::optional<Input> recheck_;
  std::string heard_;
  QTimer* typingPause_ = nullptr;
  // What the family has done: the inputs, the boxes with their origins,
  // each row's fault.
  Session session_;
  bool rendering_ = false;        // the window, not the family, is writing the boxes
  std::optional<QPoint> menuAt_;  // where the open background menu was asked for
  QPointer<QWidget> menuKeyAt_;   // where Shift+F10 went down
  // The background's menu, made at its first opening. Not a child: the
  // window's children are its controls.
  std::unique_ptr<QMenu> menu_;
  QString keysSaid_;  // the window's keys, as a screen reader is told them
};

// What the program sets before it makes its window: the Fusion style, which
// paints the window's colours exactly whatever the desktop's style; the
// desktop entry the window belongs to, for its icon; and the window's face
// for menus and the print dialog, which is also the one font the window
// loads for them.
void PrepareApplication();

}  // namespace pelundra

#endif  // PELUNDRA_WINDOW_FORM1_H_
