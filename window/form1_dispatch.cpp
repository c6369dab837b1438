#include "window/form1.h"

#include "plan/wording.h"
#include "window/date_box.h"
#include "window/day_chooser.h"
#include "window/layout.h"
#include "window/message_popup.h"
#include "window/qt8.h"
#include "window/spoken/notifications.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <variant>
#include <vector>

// What the family does, as the core's actions, and the window drawn from
// the session after each: the output boxes, the buttons' descriptions, and
// the step's message shown or announced.

namespace pelundra {

void Form1::Edited(QLineEdit* box) {
  if (rendering_) return;
  const std::string name = box->objectName().toStdString();
  const std::string text = box->text().toStdString();
  if (const auto input = InputNamed(name)) {
    if (InputText(session_, *input) != text) Dispatch(EditInput{*input, text});
    return;
  }
  const auto dateBox = DateBoxNamed(name);
  const auto it = session_.boxes.find(name);
  if (dateBox && (it == session_.boxes.end() ? std::string{} : it->second.text) != text) {
    Dispatch(EditDateBox{*dateBox, text});
  }
}

void Form1::Dispatch(const Action& action) {
  const bool edit =
      std::holds_alternative<EditInput>(action) || std::holds_alternative<EditDateBox>(action);
  if (edit) {
    // A message stays while what it says of its input holds.
    const auto faultAtMessage = [this]() -> std::optional<std::string> {
      const auto input =
          messageBox_ ? InputNamed(messageBox_->objectName().toStdString()) : std::nullopt;
      return input ? WindowFaultAt(session_, *input) : std::nullopt;
    };
    const auto standing = faultAtMessage();
    Step step = Apply(std::move(session_), action);
    session_ = std::move(step.session);
    const auto still = standing ? faultAtMessage() : std::nullopt;
    if (const auto* edit = std::get_if<EditInput>(&action); edit && edit->input == recheck_) {
      typingPause_->start();
    }
    if (still) {
      messageBox_->setAccessibleDescription(Qt8(*still));
    } else {
      message_->Dismiss();
      ForgetMessage();
    }
    Render();
    return;
  }
  message_->Dismiss();
  ForgetMessage();
  Announce(announcement_, {});
  // A press says what it says itself.
  typingPause_->stop();
  recheck_.reset();
  Step step = Apply(std::move(session_), action);
  session_ = std::move(step.session);
  Render();
  if (step.said) ShowStepMessage(*step.said);
}

void Form1::ShowStepMessage(const Said& said) {
  // A day chosen in the chooser is said by its box, which the focus goes
  // back to, once.
  if (std::holds_alternative<DayChosen>(said)) return;
  const QString text = Qt8(WindowMessage(session_, said));
  const auto input = InputAtFault(said);
  if (QLineEdit* atFault =
          input && FaultAt(session_, *input) ? boxes_.value(Qt8(NameOf(*input))) : nullptr) {
    ShowMessage(atFault, text);
    return;
  }
  // Heard once: as the announcement, which a screen reader speaks where the
  // family is; the message on the screen is plain text to it.
  if (const auto place = MessagePlace(said)) ShowMessageAt(*place, text, false);
  Announce(announcement_, text);
}

std::optional<QRect> Form1::MessagePlace(const Said& said) const {
  const Plan plan = CurrentPlan();
  const auto rowPlace = [&](MilestoneKey key) {
    return RowPlace(plan.rows[static_cast<std::size_t>(key)]);
  };
  if (const auto* written = std::get_if<RowWritten>(&said)) {
    return written->count ? std::optional(rowPlace(written->key)) : std::nullopt;
  }
  const auto* all = std::get_if<EveryRowPressed>(&said);
  if (!all) return std::nullopt;
  if (!all->counts.empty()) return rowPlace(all->counts.front().key);
  // The first row, in the rows' order, whose day of the family's it kept.
  std::vector<MilestoneKey> kept = all->keptChosen;
  kept.insert(kept.end(), all->keptTyped.cbegin(), all->keptTyped.cend());
  if (!kept.empty()) return rowPlace(*std::min_element(kept.cbegin(), kept.cend()));
  if (menuAt_) return QRect(*menuAt_, QSize(1, 1));
  const QWidget* focused = focusWidget();
  return focused && focused->parentWidget() == this ? focused->geometry() : txtname_->geometry();
}

QRect Form1::RowPlace(const PlanRow& row) const {
  return boxes_.value(Qt8(row.dates.back().box))->geometry();
}

void Form1::Render() {
  rendering_ = true;
  for (DateBox* box : std::as_const(dateBoxes_)) {
    const auto it = session_.boxes.find(box->objectName().toStdString());
    const QString text = it == session_.boxes.end() ? QString() : Qt8(it->second.text);
    if (box->text() != text) box->setText(text);
  }
  rendering_ = false;
  const Plan plan = CurrentPlan();
  for (const Milestone& m : kMilestones) {
    auto* button = findChild<QPushButton*>(Qt8(m.button), Qt::FindDirectChildrenOnly);
    if (!button) continue;
    const auto& fault = session_.faults[static_cast<std::size_t>(m.key)];
    const QString latest = Qt8(fault ? WindowFaultWords(*fault) : RowSaid(plan, m.key));
    const QString explanation = PresetExplanation(m.key);
    const QString description =
        latest.isEmpty() ? explanation : explanation + QStringLiteral("　") + latest;
    if (button->accessibleDescription() != description) {
      button->setAccessibleDescription(description);
    }
  }
}

void Form1::PressAll() { Dispatch(pelundra::PressAll{}); }

void Form1::ShowMessage(QLineEdit* box, const QString& text, bool focusBox) {
  ForgetMessage();
  // Heard once: with the box the focus goes to, else as a notice.
  message_->ShowBelow(box->geometry(), text, !focusBox || box->hasFocus());
  if (!focusBox) return;
  // The box at fault carries the message too, so a screen reader that
  // speaks the newly focused box says what is wrong with it.
  messageBox_ = box;
  box->setAccessibleDescription(text);
  if (const auto input = InputNamed(box->objectName().toStdString())) {
    if (auto words = WindowFaultAt(session_, *input)) {
      recheck_ = input;
      heard_ = std::move(*words);
    }
  }
  box->setFocus();
  box->selectAll();
  // It says so until the box is fixed or the next press, however often the
  // user reads the box again.
}

void Form1::ShowMessageAt(const QRect& place, const QString& text, bool notice) {
  ForgetMessage();
  message_->ShowBelow(place, text, notice);
}

void Form1::Recheck() {
  if (!recheck_) return;
  const auto said = WindowRecheck(session_, *recheck_, heard_);
  if (!said) return;
  if (WindowFaultAt(session_, *recheck_)) {
    heard_ = *said;
  } else {
    recheck_.reset();
  }
  Announce(announcement_, Qt8(*said));
}

void Form1::ForgetMessage() {
  if (!messageBox_) return;
  // Back to what the box always says of itself.
  if (auto* box = qobject_cast<DateBox*>(messageBox_)) {
    box->UpdateNote();
  } else {
    messageBox_->setAccessibleDescription(QString());
  }
  messageBox_ = nullptr;
}

std::optional<CalendarDate> Form1::Birthday() const {
  return ParseDateText(session_.inputs.inputs.birthdayText);
}

Plan Form1::CurrentPlan() const { return PlanOf(session_); }

QDialog* Form1::ChooseDay(QLineEdit* box) {
  auto* dateBox = qobject_cast<DateBox*>(box);
  if (!dateBox || !dateBox->day()) return nullptr;
  const MilestoneKey key = dateBox->key();
  std::vector<GoodDay> goodDays;
  for (const PlanRow& row : CurrentPlan().rows) {
    for (const PlannedDate& date : row.dates) {
      if (Qt8(date.box) == dateBox->objectName()) goodDays = date.goodDays;
    }
  }
  auto* chooser = new DayChooser(key, *dateBox->day(), Birthday(), goodDays, this);
  chooser->setAttribute(Qt::WA_DeleteOnClose);
  const auto id = DateBoxNamed(dateBox->objectName().toStdString());
  connect(chooser, &DayChooser::dayChosen, this, [this, id, dateBox](CalendarDate day) {
    if (id) Dispatch(pelundra::ChooseDay{*id, day});
    dateBox->DescribeWithoutTheDay();
  });
  chooser->open();
  return chooser;
}

}  // namespace pelundra
