// Writes a picture of the window with every box filled for a sample baby,
// and the page it prints as a PDF.
//
//   pelundra_screenshot OUTPUT.png PLAN.pdf

#include <QApplication>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>

#include <cstdio>

#include "window/form1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  pelundra::PrepareApplication();
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s OUTPUT.png PLAN.pdf\n", argv[0]);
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
  form.PrintPlan(&printer);
  return form.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
