#include "window/form1.h"

#include "plan/messages.h"
#include "window/day_chooser.h"
#include "window/look.h"
#include "window/message_popup.h"
#include "window/plan_page.h"
#include "window/qt8.h"
#include "window/spoken/notifications.h"
#include "window/steps_dialog.h"

#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

// The plan out of the window: printed (Ctrl+P), as a calendar file
// (Ctrl+S), each confirmed or said why not, and its first years' steps as a
// list.

namespace pelundra {

bool Form1::PrintPlan(QPrinter* printer) {
  QStringList explanations;
  for (const Milestone& m : kMilestones) explanations << ExplanationText(m.key);
  const QString fault = PaintPlanPage(
      {CurrentPlan(), explanations, QImage(PicturePath(QStringLiteral("baby")))}, *printer);
  if (fault.isEmpty()) {
    Announce(announcement_, printer->outputFormat() == QPrinter::PdfFormat
                                ? QStringLiteral("PDFに保存しました：%1")
                                      .arg(QFileInfo(printer->outputFileName()).fileName())
                                : QStringLiteral("印刷しました"));
    return true;
  }
  // Told where the plan begins, the name; the focus stays where it was.
  ShowMessage(txtname_, QStringLiteral("印刷できませんでした。") + fault, false);
  return false;
}

void Form1::OpenPrintDialog() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  // The dialog proposes a PDF's file name from it.
  printer.setDocName(Qt8(PlanFileName(txtname_->text().toStdString(), "")));
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle(QStringLiteral("印刷"));
  // Qt's box of printers gives a screen reader its printer only as its
  // name, which Orca does not read for a combo box (it reads a combo's
  // text or its selected entry, and Qt gives neither): the printer is its
  // description too, read after the box's caption 「名前」.
  if (auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"))) {
    const auto describe = [printers] {
      printers->setAccessibleDescription(printers->currentText());
    };
    describe();
    connect(printers, &QComboBox::currentTextChanged, printers, describe);
  }
  if (dialog.exec() == QDialog::Accepted) PrintPlan(&printer);
}

bool Form1::ExportCalendar(const QString& path) {
  // Said where it was asked for: at the background menu, else below the name.
  const auto say = [this](const QString& text) {
    if (menuAt_) {
      ShowMessageAt(QRect(*menuAt_, QSize(1, 1)), text);
    } else {
      ShowMessage(txtname_, text, false);
    }
  };
  std::vector<std::string> texts;
  texts.reserve(kMilestones.size());
  for (const Milestone& m : kMilestones) texts.push_back(ExplanationText(m.key).toStdString());
  const PlanExport out = ExportPlan(CurrentPlan(), Surface::window,
                                    QDateTime::currentDateTimeUtc()
                                        .toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"))
                                        .toStdString(),
                                    texts);
  if (out.text.empty()) {
    // A birthday that names no day is fixed in its box.
    if (QLineEdit* atFault = boxes_.value(Qt8(out.messageBox))) {
      ShowMessage(atFault, Qt8(out.message));
    } else {
      say(Qt8(out.message));
    }
    return false;
  }
  const std::string& text = out.text;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(text.data(), static_cast<qint64>(text.size())) !=
          static_cast<qint64>(text.size()) ||
      !file.commit()) {
    say(QStringLiteral("カレンダーに書き出せませんでした。") + file.errorString());
    return false;
  }
  Announce(announcement_,
           QStringLiteral("カレンダーに書き出しました：%1").arg(QFileInfo(path).fileName()));
  if (!out.leftOutLine.empty()) say(Qt8(out.leftOutLine));
  return true;
}

void Form1::OpenExportDialog() {
  // Where the menu was: the menu forgets it while the dialog is open.
  const std::optional<QPoint> askedAt = menuAt_;
  const QString path = QFileDialog::getSaveFileName(
      this, QStringLiteral("カレンダーに書き出す"),
      QDir::home().filePath(Qt8(PlanFileName(txtname_->text().toStdString(), ".ics"))),
      QStringLiteral("iCalendar (*.ics)"));
  if (path.isEmpty()) return;
  menuAt_ = askedAt;
  ExportCalendar(path);
  menuAt_.reset();
}

QDialog* Form1::OpenSteps() {
  const Plan plan = CurrentPlan();
  if (!plan.birthday) {
    // Fixed where it is typed: the box takes the focus, and says why.
    ShowMessage(txthappy_, Qt8(kStepsNeedABirthday) +
                               Qt8(MessageOf(BirthdayUnreadable{
                                   .why = plan.birthdayFault.value_or(DateTextFault{})})));
    return nullptr;
  }
  auto* steps = new StepsDialog(plan, FromQDate(QDate::currentDate()), this);
  steps->setAttribute(Qt::WA_DeleteOnClose);
  steps->open();
  return steps;
}

}  // namespace pelundra
