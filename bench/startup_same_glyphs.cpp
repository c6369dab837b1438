// The second floor of start-up: the empty window drawing every preset text of
// Form1 once, in the face, size and weight it has there, in plain labels, one
// for each font. These glyphs are what any window with this content must lay
// out and rasterise; what the program spends beyond this goes to its
// controls.

#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QWidget>

#include <tuple>

#include "window/form1.h"
#include "window/layout.h"

using namespace pelundra;

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  RegisterFaceSubstitutes();

  // The texts, gathered by the font they are drawn in.
  QMap<std::tuple<double, bool, bool>, QString> texts;
  const auto add = [&](FontSpec font, const char* text) {
    texts[{font.points, font.bold, font.italic}] += QString::fromUtf8(text) + QLatin1Char(' ');
  };
  for (const Caption& c : kCaptions) add(c.font, c.text);
  for (const Milestone& m : kMilestones) add(kDefaultFont, std::string(m.caption).c_str());
  add(kDefaultFont, kEndCaption);
  for (const Explanation& e : kExplanations)
    add(e.font, std::string(DefaultExplanation(e.key)).c_str());

  QWidget window;
  window.setWindowTitle(QStringLiteral("Pelundra"));
  window.resize(Form1::kClientSize);
  int top = 0;
  const int height = Form1::kClientSize.height() / static_cast<int>(texts.size());
  for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
    const auto [points, bold, italic] = it.key();
    auto* label = new QLabel(it.value(), &window);
    label->setFont(JapaneseFont({points, bold, italic}));
    label->setWordWrap(true);
    label->setGeometry(0, top, Form1::kClientSize.width(), height);
    top += height;
  }
  window.show();
  return app.exec();
}
