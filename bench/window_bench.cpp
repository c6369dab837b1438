// Building and first painting Form1, against a bare QWidget holding the same
// number of plain controls of the same kinds; the ratio is what to watch.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cstdio>
#include <map>
#include <memory>

#include "window/form1.h"

namespace {

// Counts paint events of the widget it watches.
class PaintWatch : public QObject {
 public:
  bool painted = false;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return false;
  }
};

void ShowUntilPainted(QWidget& w) {
  PaintWatch watch;
  w.installEventFilter(&watch);
  w.show();
  while (!watch.painted) QCoreApplication::processEvents();
  w.removeEventFilter(&watch);
}

void BM_Form1FirstPaint(benchmark::State& state) {
  for (auto _ : state) {
    pelundra::Form1 form;
    ShowUntilPainted(form);
  }
}
BENCHMARK(BM_Form1FirstPaint)->Unit(benchmark::kMillisecond)->MinTime(3);

// As many controls of each kind as Form1 has, with nothing set on them.
void BM_BareWidgetFirstPaint(benchmark::State& state) {
  for (auto _ : state) {
    QWidget bare;
    bare.resize(963, 589);
    int n = 0;
    const auto place = [&](QWidget* w) {
      w->setGeometry((n % 4) * 240, (n / 4) * 32, 230, 25), ++n;
    };
    for (int i = 0; i < 20; ++i) place(new QLineEdit(&bare));
    for (int i = 0; i < 21; ++i) place(new QPlainTextEdit(QStringLiteral("説明"), &bare));
    for (int i = 0; i < 15; ++i) place(new QPushButton(QStringLiteral("ボタン"), &bare));
    for (int i = 0; i < 2; ++i) place(new QLabel(&bare));
    ShowUntilPainted(bare);
  }
}
BENCHMARK(BM_BareWidgetFirstPaint)->Unit(benchmark::kMillisecond)->MinTime(3);

// Prints the ratio of the two after the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const double form = times_["BM_Form1FirstPaint"], bare = times_["BM_BareWidgetFirstPaint"];
    if (form > 0 && bare > 0) {
      std::printf("Form1 / bare widget, first paint: %.2fx (target at most 1.50x)\n", form / bare);
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
