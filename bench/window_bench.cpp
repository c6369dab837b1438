// Building and first painting Form1, against a bare QWidget holding the same
// number of plain controls of the same kinds; the ratio is what to watch.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "window/form1.h"

namespace {

// Counts paint events of the widget it watches.
class PaintWatch : public QObject {
 public:
  // Set by the first paint event the filter sees and never reset, so each watch serves one
  // showing.
  bool painted = false;
  // Returns false, so the paint event still reaches the widget; the filter only observes.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return false;
  }
};

// Shows the widget and pumps the event loop until its first paint event arrives, so the caller's
// timing covers layout and painting, not just show(). The loop has no timeout. The filter is
// detached before the local watch goes out of scope.
void ShowUntilPainted(QWidget& w) {
  PaintWatch watch;
  w.installEventFilter(&watch);
  w.show();
  while (!watch.painted) QCoreApplication::processEvents();
  w.removeEventFilter(&watch);
}

// Builds, shows and paints a fresh Form1, which is destroyed on return, so every call pays
// construction, first paint and teardown.
void Form1FirstPaint() {
  pelundra::Form1 form;
  ShowUntilPainted(form);
}

void BM_Form1FirstPaint(benchmark::State& state) {
  for (auto _ : state) Form1FirstPaint();
}
BENCHMARK(BM_Form1FirstPaint)->Unit(benchmark::kMillisecond)->MinTime(2);

// Form1's controls as plain widgets: the same kinds, places and texts, with
// nothing else set on them (no fonts, colours, pictures, names or order).
struct PlainControl {
  enum Kind { line, plainText, button, label } kind;
  QRect place;
  QString caption;
};

// Reads kinds, geometry and texts off a real Form1's direct children. Children of other kinds, and
// grandchildren, are left out, and labels are copied without their text.
std::vector<PlainControl> PlainCopyOfForm1() {
  pelundra::Form1 form;
  std::vector<PlainControl> controls;
  for (QWidget* w : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
      controls.push_back({PlainControl::line, w->geometry(), line->text()});
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(w)) {
      controls.push_back({PlainControl::plainText, w->geometry(), text->toPlainText()});
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
      controls.push_back({PlainControl::button, w->geometry(), button->text()});
    } else if (qobject_cast<QLabel*>(w)) {
      controls.push_back({PlainControl::label, w->geometry(), QString()});
    }
  }
  return controls;
}

// Rebuilds the copied controls as default widgets on a bare QWidget of Form1's client size; the
// parent owns them and deletes them when bare leaves scope. Every Kind has a case, so w is set
// before setGeometry.
void BareWidgetFirstPaint(const std::vector<PlainControl>& controls) {
  QWidget bare;
  bare.resize(pelundra::Form1::kClientSize);
  for (const PlainControl& c : controls) {
    QWidget* w = nullptr;
    switch (c.kind) {
      case PlainControl::line:
        w = new QLineEdit(c.caption, &bare);
        break;
      case PlainControl::plainText:
        w = new QPlainTextEdit(c.caption, &bare);
        break;
      case PlainControl::button:
        w = new QPushButton(c.caption, &bare);
        break;
      case PlainControl::label:
        w = new QLabel(&bare);
        break;
    }
    w->setGeometry(c.place);
  }
  ShowUntilPainted(bare);
}

void BM_BareWidgetFirstPaint(benchmark::State& state) {
  // The copy is made once, outside the timed loop, so only building and painting the bare widget
  // is measured.
  const std::vector<PlainControl> controls = PlainCopyOfForm1();
  for (auto _ : state) BareWidgetFirstPaint(controls);
  state.counters["controls"] = static_cast<double>(controls.size());
}
BENCHMARK(BM_BareWidgetFirstPaint)->Unit(benchmark::kMillisecond)->MinTime(2);

// The two, alternating round by round so that the machine's drift touches
// both alike; the ratio of their medians.
double InterleavedRatio(int rounds) {
  const std::vector<PlainControl> controls = PlainCopyOfForm1();
  std::vector<double> form, bare;
  const auto time = [](auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  for (int i = 0; i < rounds; ++i) {
    form.push_back(time([] { Form1FirstPaint(); }));
    bare.push_back(time([&] { BareWidgetFirstPaint(controls); }));
  }
  // nth_element reorders the vector in place and picks the upper middle element: with 200 rounds,
  // index 100.
  const auto median = [](std::vector<double>& v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
  };
  const double f = median(form), b = median(bare);
  std::printf("Form1 %.2f ms, bare widget %.2f ms (medians of %d alternating rounds)\n", f * 1e3,
              b * 1e3, rounds);
  // A value above 1 means Form1 is slower than its bare copy.
  return f / b;
}

}  // namespace

int main(int argc, char** argv) {
  // Set before QApplication is constructed, so Qt uses the offscreen platform and the benchmarks
  // need no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Runs after the registered benchmarks. The ratio is only printed, and the exit status is 0
  // whatever it is.
  const double ratio = InterleavedRatio(200);
  std::printf("Form1 / bare widget, first paint: %.2fx (target at most 1.50x)\n", ratio);
  return 0;
}
