// Writes a picture of the window with every box filled for a sample baby,
// the page it prints as a PDF, a picture of the day chooser open on the
// お宮参り date, and a picture of the window after every row is pressed at
// once with both day counts left empty, its message at the お宮参り row.
//
//   pelundra_screenshot OUTPUT.png PLAN.pdf CHOOSER.png MESSAGE.png

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>

#include <cstdio>
#include <utility>

#include "window/form1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  pelundra::PrepareApplication();
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s OUTPUT.png PLAN.pdf CHOOSER.png MESSAGE.png\n", argv[0]);
    return 2;
  }
  pelundra::Form1 form;
  form.show();
  const auto type = [&](const char* box, const char* text) {
    form.findChild<QLineEdit*>(QLatin1String(box))->setText(QString::fromUtf8(text));
  };
  type("txtname", "はなこ");
  type("txthappy", "1989/1/1");
  type("txtseku2", "2");
  type("txtomiya2", "31");
  type("txteat2", "100");
  for (const pelundra::Milestone& m : pelundra::kMilestones) {
    form.findChild<QPushButton*>(QString::fromUtf8(m.button.data(), m.button.size()))->click();
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setOutputFileName(QString::fromLocal8Bit(argv[2]));
  const bool printed = form.PrintPlan(&printer);
  if (!form.grab().save(QString::fromLocal8Bit(argv[1])) || !printed) return 1;

  // The chooser for a birthday of today's parents.
  type("txthappy", "2026/3/15");
  form.findChild<QPushButton*>(QStringLiteral("cmdomiya"))->click();
  QDialog* chooser = form.ChooseDay(form.findChild<QLineEdit*>(QStringLiteral("txtomiya")));
  if (!chooser) return 1;
  chooser->adjustSize();
  if (!chooser->grab().save(QString::fromLocal8Bit(argv[3]))) return 1;
  chooser->reject();

  // Ctrl+Return with both day counts empty: the birthday in both rows, and
  // the message that says why.
  pelundra::Form1 counts;
  counts.show();
  for (auto [box, text] :
       {std::pair{"txtname", "はなこ"}, {"txthappy", "2026/3/15"}, {"txtseku2", "2"}}) {
    counts.findChild<QLineEdit*>(QLatin1String(box))->setText(QString::fromUtf8(text));
  }
  counts.PressAll();
  return counts.grab().save(QString::fromLocal8Bit(argv[4])) ? 0 : 1;
}
