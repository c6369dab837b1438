/*
 * Builds a dialog listing a plan's steps: one list entry per StepCard from StepCardsOf(plan,
 * today), shown as the card's lines joined by newlines and spoken as SpokenStep's single text. The
 * constructor makes current the first card that has a countdown, else row 0, and gives the list
 * the focus. Each time the list then takes the focus, eventFilter posts an accessibility Focus
 * event for the current entry once Qt has told of the list itself.
 */
#include "window/steps_dialog.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "milestones/first_steps.h"
#include "window/japanese_font.h"
#include "window/qt8.h"

namespace pelundra {

// Each line is converted by Qt8, in the order StepLines gives.
QStringList StepLinesOf(const StepCard& card) {
  QStringList lines;
  for (const std::string& line : StepLines(card)) lines << Qt8(line);
  return lines;
}

StepsDialog::StepsDialog(const Plan& plan, CalendarDate today, QWidget* parent)
    : QDialog(parent), list_(new QListWidget(this)) {
  // The window and its tests find the dialog and its parts by these object names.
  setObjectName(QStringLiteral("stepsDialog"));
  const QString heading = Qt8(kStepsHeading);
  setWindowTitle(heading);
  setFont(JapaneseFont({10.5}));
  const QString caveat = Qt8(kStepsCaveat);
  // The same caveat is the dialog's description and the label under the list.
  setAccessibleDescription(caveat);

  auto* label = new QLabel(heading, this);
  label->setObjectName(QStringLiteral("stepsLabel"));
  // The buddy makes the heading the list's label for assistive technology.
  label->setBuddy(list_);
  list_->setObjectName(QStringLiteral("steps"));
  list_->setAccessibleName(heading);
  // Each entry wraps at the list's width; the entries alternate in shade so
  // that one step is told from the next.
  list_->setWordWrap(true);
  // Adjust lays the entries out again on each resize, so wrapped text reflows to the new width.
  list_->setResizeMode(QListView::Adjust);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  list_->setAlternatingRowColors(true);
  list_->setSpacing(2);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  int first = -1;  // the first step whose day is still ahead
  const std::vector<StepCard> cards = StepCardsOf(plan, today);
  for (const StepCard& card : cards) {
    auto* item = new QListWidgetItem(StepLinesOf(card).join(QLatin1Char('\n')), list_);
    // The spoken text is separate from the shown one, which has newlines.
    item->setData(Qt::AccessibleTextRole, Qt8(SpokenStep(card)));
    // The card's id travels with its entry.
    item->setData(Qt::UserRole, Qt8(card.id));
    if (card.overdue) item->setForeground(QColor(0xC0, 0x00, 0x00));
    // Set once, on the first card with a countdown; if none has one, first stays -1 and row 0 is
    // chosen below.
    if (first < 0 && !card.countdown.empty()) first = list_->count() - 1;
  }
  // With no cards there is no current row.
  if (list_->count() > 0) list_->setCurrentRow(first < 0 ? 0 : first);
  // Coming into the list, a screen reader hears the entry the arrows move
  // from, not only the list.
  list_->installEventFilter(this);

  auto* note = new QLabel(caveat, this);
  note->setObjectName(QStringLiteral("stepsCaveat"));
  note->setWordWrap(true);
  note->setTextFormat(Qt::PlainText);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("閉じる"));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(list_, 1);
  layout->addWidget(note);
  layout->addWidget(buttons);
  resize(760, 600);
  list_->setFocus();
}

bool StepsDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::FocusIn) {
    // After Qt has told of the list itself.
    QTimer::singleShot(0, list_, [list = list_] {
      const int row = list->currentRow();
      // The focus may have left, or no row be current, by the time the call runs.
      if (!list->hasFocus() || row < 0) return;
      QAccessibleEvent entry(list, QAccessible::Focus);
      entry.setChild(row);
      QAccessible::updateAccessibility(&entry);
    });
  }
  // Nothing is consumed: the focus-in goes on to the list as usual.
  return QDialog::eventFilter(watched, event);
}

}  // namespace pelundra
