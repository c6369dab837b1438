// The running window, headless: every control as laid out, and every press.

#include "window/form1.h"
#include "window/face_button.h"
#include "window/testing/typing.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace pelundra {
namespace {

// Converts twips to pixels at 15 twips per pixel, rounded to the nearest pixel. For example, 480
// gives 32, 1695 gives 113 and 375 gives 25.
constexpr int kPx(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }
// Each of the four values is rounded on its own. A control's right edge is therefore the rounded
// left plus the rounded width, not the rounded right edge.
QRect FromTwips(int l, int t, int w, int h) { return {kPx(l), kPx(t), kPx(w), kPx(h)}; }

// Picks the widget class a control must have and the checks it gets: line and caption are
// QLineEdit, text is QPlainTextEdit, button is QPushButton and picture is QLabel.
enum class Kind { line, caption, text, button, picture };

// One row of the expected layout, read by TheWindowItself and EveryControlAsLaidOut. The geometry
// fields are twips and always go through FromTwips before they are compared.
struct Control {
  const char* name;
  Kind kind;
  int left, top, width, height;  // twips
  const char* background;        // nullptr for pictures
  const char* colour;            // text colour; nullptr where not checked
  // The point size is compared with EXPECT_DOUBLE_EQ, so a fractional size such as 14.25 must
  // reach the widget's font unrounded.
  double points;
  bool bold, italic;
  const char* preset;  // nullptr: not a fixed text
};

// Colours are #rrggbb names. Each becomes a QColor and is compared with a palette role or with the
// colour MostCommonColour finds in a grab.
constexpr const char* kRed = "#ff0000";
constexpr const char* kWhite = "#ffffff";
constexpr const char* kGrey = "#c0c0c0";
constexpr const char* kOutput = "#8080ff";
constexpr const char* kPink = "#ffc0c0";
constexpr const char* kBlue = "#0000ff";
constexpr const char* kButton = "#ff8080";
constexpr const char* kBlack = "#000000";

// The whole layout, in the twips it was drawn in.
const Control kControls[] = {
    {"Text1", Kind::caption, 480, 240, 1695, 375, kRed, kWhite, 14.25, true, true, "Baby Name"},
    {"txtname", Kind::line, 480, 600, 2415, 495, kGrey, kWhite, 14.25, true, false, ""},
    {"Text2", Kind::caption, 3120, 240, 1335, 375, kRed, kWhite, 14.25, true, true, "Birthday"},
    {"txthappy", Kind::line, 3120, 600, 3255, 495, kGrey, kWhite, 14.25, true, true, ""},
    {"Text3", Kind::caption, 6480, 240, 735, 375, kRed, kWhite, 14.25, true, true, "Sex"},
    {"txtseku2", Kind::line, 6480, 600, 1095, 495, kGrey, kWhite, 18, false, false, ""},
    {"Text4", Kind::caption, 7560, 600, 1455, 270, kRed, kWhite, 9, false, false,
     "男性－「１」を入力"},
    {"Text5", Kind::caption, 7560, 840, 1455, 270, kRed, kWhite, 9, false, false,
     "女性－「２」を入力"},
    {"Text6", Kind::caption, 9120, 240, 3495, 270, kRed, kWhite, 9, false, false,
     "「お宮参り」の生後日数を入力して下さい。→"},
    {"txtomiya2", Kind::line, 12600, 240, 735, 375, kGrey, kWhite, 14.25, false, false, ""},
    {"Text7", Kind::caption, 9120, 720, 3495, 270, kRed, kWhite, 9, false, false,
     "「お食初め」の生後日数を入力して下さい。→"},
    {"txteat2", Kind::line, 12600, 720, 735, 375, kGrey, kWhite, 14.25, false, false, ""},
    {"Image2", Kind::picture, 13440, 240, 960, 855, nullptr, nullptr, 9, false, false, nullptr},
    {"cmdseven", Kind::button, 400, 1200, 1500, 375, kButton, kBlack, 9, false, false,
     "お七夜/命名"},
    {"txtseven", Kind::line, 2000, 1200, 4500, 375, kOutput, kWhite, 12, true, true, ""},
    {"txtsevenwa", Kind::text, 6700, 1200, 7500, 375, kPink, kBlue, 9.75, false, false,
     "生まれてから7日目に赤ちゃんの命名式とお披露目を行う。"},
    {"cmdtodoke", Kind::button, 400, 1680, 1500, 375, kButton, kBlack, 9, false, false,
     "出生届提出期限"},
    {"txttodoke", Kind::line, 2000, 1680, 4500, 375, kOutput, kWhite, 12, true, true, ""},
    {"Text17", Kind::text, 6700, 1680, 7500, 375, kPink, kBlue, 9.75, false, false,
     "役所に出生届を提出。生後２週間が提出期限。出生届、印鑑、母子健康手帳を忘れずに！"},
    {"cmdomiya", Kind::button, 400, 2160, 1500, 375, kButton, kBlack, 9, false, false, "お宮参り"},
    {"txtomiya", Kind::line, 2000, 2160, 4500, 375, kOutput, kWhite, 12, true, true, ""},
    {"Text18", Kind::text, 6700, 2160, 7500, 375, kPink, kBlue, 9, false, false,
     "しきたりでは、男の子は生後３０日目、女の子は３１日目に神社にお参り。\n"},
    {"cmdeat", Kind::button, 400, 2640, 1500, 375, kButton, kBlack, 9, false, false, "お食初め"},
    {"txteat", Kind::line, 2000, 2640, 4500, 375, kOutput, kWhite, 12, true, true, ""},
    {"Text19", Kind::text, 6700, 2640, 7500, 375, kPink, kBlue, 9.75, false, false,
     "一生食べ物に困らないようにと行う行事。生後１００～１２０日目（地域により異なる）。\n"},
    {"cmdseku", Kind::button, 400, 3120, 1500, 375, kButton, kBlack, 9, false, false, "初節句"},
    {"txtseku", Kind::line, 2000, 3120, 4500, 375, kOutput, kWhite, 12, true, true, ""},
    {"Text20", Kind::text, 6700, 3120, 7500, 375, kPink, kBlue, 9.75, false, false,
     "生後はじめて迎える節句（生後１ケ月以内なら翌年に繰り越し）。"},
    {"cmdbirthday", Kind::button, 400, 3600, 1500, 375, kButton, kBlack, 9, false, false,
     "初誕生日"},
    {"txtbirthday", Kind::line, 2000, 3600, 4500, 375, kOutput, kWhite, 12, true, true, ""},
    {"Text21", Kind::text, 6700, 3600, 7500, 375, kPink, kBlue, 9.75, false, false,
     "満１歳のお誕生日。"},
    {"cmdsan", Kind::button, 400, 4080, 1500, 375, kButton, kBlack, 9, false, false, "七五三"},
    {"txtsan1", Kind::line, 2000, 4080, 4500, 375, kOutput, kWhite, 12, true, true, ""},
    {"txtsan2", Kind::line, 2000, 4560, 4500, 375, kOutput, kWhite, 12, true, true, ""},
    {"Text22", Kind::text, 6700, 4080, 7500, 855, kPink, kBlue, 9.75, false, false,
     "女の子は３歳と７歳、男の子は５歳に子供の成長を願って神社にお参りします。"
     "１１月１５日前後の休日か天気のよい日を選んでお参り。"},
    {"cmdtt", Kind::button, 400, 5040, 1500, 375, kButton, kBlack, 9, false, false, "十三参り"},
    {"txttt", Kind::line, 2000, 5040, 4500, 375, kOutput, kWhite, 12, true, true, ""},
    {"Text24", Kind::text, 6700, 5040, 7500, 375, kPink, kBlue, 9.75, false, false,
     "関西地方が中心の行事。１３歳の４月１３日に知恵をつかさどる虚空蔵菩薩にお参り。"},
    {"cmdyou", Kind::button, 400, 5520, 1500, 375, kButton, kBlack, 9, false, false, "幼稚園入園"},
    {"txtyou", Kind::line, 2000, 5520, 4500, 375, kOutput, kWhite, 12, true, true, ""},
    {"Text25", Kind::text, 6700, 5520, 7500, 375, kPink, kBlue, 9.75, false, false,
     "幼稚園に入学（３年保育の場合）"},
    {"cmdscl", Kind::button, 400, 6000, 1500, 375, kButton, kBlack, 9, false, false,
     "小学校に入学"},
    {"txtscl", Kind::line, 2000, 6000, 4500, 375, kOutput, kWhite, 12, true, true, ""},
    {"Text26", Kind::text, 6700, 6000, 7500, 375, kPink, kBlue, 9.75, false, false,
     "はじめての学校。小学校に入学。"},
    {"cmdjun", Kind::button, 400, 6480, 1500, 375, kButton, kBlack, 9, false, false,
     "中学校に入学"},
    {"txtjun", Kind::line, 2000, 6480, 4500, 375, kOutput, kWhite, 12, true, true, ""},
    {"Text27", Kind::text, 6700, 6480, 7500, 375, kPink, kBlue, 9.75, false, false,
     "思春期に突入。中学校に入学。"},
    {"cmdhig", Kind::button, 400, 6960, 1500, 375, kButton, kBlack, 9, false, false,
     "高等学校に入学"},
    {"txthig", Kind::line, 2000, 6960, 4500, 375, kOutput, kWhite, 12, true, true, ""},
    {"Text28", Kind::text, 6700, 6960, 7500, 375, kPink, kBlue, 9.75, false, false,
     "高等学校に入学。"},
    {"cmdcol", Kind::button, 400, 7440, 1500, 375, kButton, kBlack, 9, false, false, "大学に入学"},
    {"txtcol", Kind::line, 2000, 7440, 4500, 375, kOutput, kWhite, 12, true, true, ""},
    {"Text29", Kind::text, 6700, 7440, 7500, 375, kPink, kBlue, 9.75, false, false,
     "大学・短大・専門学校に入学。または高校卒業後社会人に。"},
    {"cmdadu", Kind::button, 400, 7920, 1500, 375, kButton, kBlack, 9, false, false, "成     人"},
    {"txtadu", Kind::line, 2000, 7920, 4500, 375, kOutput, kWhite, 12, true, true, ""},
    {"Text30", Kind::text, 6700, 7920, 7500, 330, kPink, kBlue, 9.75, false, false,
     "いよいよ大人の仲間入り。お父さん、お母さん子育てご苦労様でした。"},
    {"cmdend", Kind::button, 10320, 8400, 1500, 375, kButton, kBlack, 9, false, false, "終 了"},
    {"Image1", Kind::picture, 12480, 8400, 1740, 375, nullptr, nullptr, 9, false, false, nullptr},
};

// The five boxes the user fills. Together with the output boxes they make up the snapshot Boxes()
// takes, so only boxes named in these two lists are checked for unwanted changes.
const char* const kInputBoxes[] = {"txtname", "txthappy", "txtseku2", "txtomiya2", "txteat2"};
// The fifteen boxes the buttons write into. 七五三 is the only row with two of them, txtsan1 and
// txtsan2.
const char* const kOutputBoxes[] = {"txtseven",    "txttodoke", "txtomiya", "txteat", "txtseku",
                                    "txtbirthday", "txtsan1",   "txtsan2",  "txttt",  "txtyou",
                                    "txtscl",      "txtjun",    "txthig",   "txtcol", "txtadu"};

// A picture as drawn into window/resources/.
QString Picture(const QString& name) {
  // Adjacent literals are concatenated, so PELUNDRA_SOURCE_DIR must expand to a string literal.
  // The pictures are read from the source tree, which lets the window's pixmaps be compared with
  // the files as drawn.
  return QStringLiteral(PELUNDRA_SOURCE_DIR "/window/resources/") + name;
}
// Lets tests pass plain char names; they are read as UTF-8 and handed to the QString overload.
QString Picture(const char* name) { return Picture(QString::fromUtf8(name)); }

// The colour that covers most of a widget as drawn.
QColor MostCommonColour(QWidget* w) {
  // grab() renders the widget and its children as they would be painted now, so focus, pressed
  // state and palette all show in the image.
  const QImage image = w->grab().toImage();
  QMap<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    // Alpha is forced to opaque, so pixels that differ only in alpha count as one colour and the
    // result compares equal to an opaque QColor such as QColor(kPink).
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) | 0xFF000000];
  }
  // QMap walks its keys in ascending order and only a strictly greater count replaces the best, so
  // on a tie the lower RGB value wins.
  QRgb best = 0;
  int most = -1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > most) best = it.key(), most = it.value();
  }
  return QColor(best);
}

// A press through the window, as the pointer gives it: the widget under the
// point gets it, whatever lies on top.
void ClickWindowAt(QWidget* window, QPoint point) {
  // The click goes to the QWindow, not to a widget, so Qt chooses the receiver from the widget
  // tree at that point as it would for a real pointer. A label lying on top would receive it
  // unless it passes mouse events through.
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
}

// Each test gets a new window that is shown and exposed before its body runs, so grabs, focus and
// clicks see a painted, laid-out window. The window is destroyed with the fixture.
class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<Form1>();
    form->show();
    // A fatal failure in SetUp skips the test body, so an unexposed window gives one failure
    // instead of a run of misleading ones.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }

  // findChild searches all descendants by object name and gives nullptr when no widget matches, so
  // every name passed here must exist on the form.
  QLineEdit* Box(const char* name) { return form->findChild<QLineEdit*>(QLatin1String(name)); }
  QPushButton* Button(const char* name) {
    return form->findChild<QPushButton*>(QLatin1String(name));
  }
  // The message label, looked up by its object name. Tests check its visibility, text, position
  // and accessible role.
  QLabel* Message() { return form->findChild<QLabel*>(QStringLiteral("message")); }

  // Press clicks at the button's own centre and sends the event straight to it, so it ignores
  // anything lying over the button, unlike ClickWindowAt.
  void Type(const char* box, const QString& text) { testing_support::TypeInto(Box(box), text); }
  void Press(const char* button) { QTest::mouseClick(Button(button), Qt::LeftButton); }

  // The text of every input and output box.
  QMap<QString, QString> Boxes() {
    // Keyed by object name. Two snapshots compare equal only when every listed box holds the same
    // text, so tests take one before a press and one after it.
    QMap<QString, QString> texts;
    for (const char* name : kInputBoxes) texts[name] = Box(name)->text();
    for (const char* name : kOutputBoxes) texts[name] = Box(name)->text();
    return texts;
  }

  std::unique_ptr<Form1> form;
};

TEST_F(WindowTest, TheWindowItself) {
  EXPECT_EQ(form->objectName(), "Form1");
  EXPECT_EQ(form->windowTitle(), "Pelundra");
  // The opening client size is compared exactly, so any change to the window's size breaks this
  // check.
  EXPECT_EQ(form->size(), QSize(963, 589));
  // The window's pink covers more of the grab than any control's own colour.
  EXPECT_EQ(MostCommonColour(form.get()), QColor(kPink));
  // The family as requested. The face actually used may be a substitute, and EveryControlAsLaidOut
  // checks that face through glyph coverage.
  EXPECT_EQ(form->font().family(), "ＭＳ Ｐゴシック");
  EXPECT_EQ(form->font().pointSizeF(), 9);
  QList<QSize> iconSizes;
  // The sizes a window manager asks for; the icon theme has the others.
  for (int size : {16, 32, 48}) {
    iconSizes << QSize(size, size);
    // Each size is the picture drawn for it, not another one scaled.
    EXPECT_EQ(form->windowIcon()
                  .pixmap(QSize(size, size), 1.0)
                  .toImage()
                  .convertToFormat(QImage::Format_ARGB32),
              QImage(Picture(QStringLiteral("watch%1.png").arg(size)))
                  .convertToFormat(QImage::Format_ARGB32))
        << size;
  }
  EXPECT_EQ(form->windowIcon().availableSizes(), iconSizes);
  // Every control fits inside the client area.
  for (const auto& c : kControls) {
    // Checked after rounding to pixels. The farthest right edge is Image2's, 13440 + 960 twips =
    // 896 + 64 = 960 ≤ 963, and the lowest bottom is cmdend's, 8400 + 375 = 560 + 25 = 585 ≤ 589.
    EXPECT_TRUE(form->rect().contains(FromTwips(c.left, c.top, c.width, c.height))) << c.name;
  }
}

TEST_F(WindowTest, EveryControlAsLaidOut) {
  // An ASSERT inside the loop leaves the whole test, so reaching the final count proves both that
  // every row was found and how many rows there are.
  int found = 0;
  for (const auto& c : kControls) {
    // Tags every failure in this iteration with the control's object name.
    SCOPED_TRACE(c.name);
    QWidget* w = form->findChild<QWidget*>(QLatin1String(c.name));
    ASSERT_NE(w, nullptr);
    ++found;
    // Each control sits directly on the form, so geometry() is relative to the client area, the
    // same frame the twips use.
    EXPECT_EQ(w->parentWidget(), form.get());
    EXPECT_EQ(w->geometry(), FromTwips(c.left, c.top, c.width, c.height));
    switch (c.kind) {
      case Kind::line: {
        auto* line = qobject_cast<QLineEdit*>(w);
        ASSERT_NE(line, nullptr);
        // preset is empty for every line box, so each input and output box starts empty.
        EXPECT_EQ(line->text(), c.preset);
        // Output boxes are not read-only either, which lets the user edit a written date.
        EXPECT_FALSE(line->isReadOnly());
        EXPECT_EQ(line->palette().color(QPalette::Text), QColor(c.colour));
        break;
      }
      case Kind::caption: {
        auto* caption = qobject_cast<QLineEdit*>(w);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), QString::fromUtf8(c.preset));
        EXPECT_FALSE(caption->isReadOnly());
        // Captions can be edited by clicking but are left out of the Tab chain. TabOrder checks
        // the same chain from the other side.
        EXPECT_EQ(caption->focusPolicy() & Qt::TabFocus, 0) << "not in the Tab chain";
        EXPECT_EQ(caption->palette().color(QPalette::Text), QColor(c.colour));
        // Shown from its first character.
        EXPECT_EQ(caption->cursorPosition(), 0);
        break;
      }
      case Kind::text: {
        // A standard editor from the start: multi-line, wrapping, editable.
        auto* box = qobject_cast<QPlainTextEdit*>(w);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->toPlainText(), QString::fromUtf8(c.preset));
        EXPECT_FALSE(box->isReadOnly());
        // Wraps at the widget's width with the horizontal scroll bar off, so long explanations
        // break into lines. Tab moves the focus instead of typing a tab character.
        EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        EXPECT_EQ(box->focusPolicy() & Qt::TabFocus, 0) << "not in the Tab chain";
        EXPECT_TRUE(box->tabChangesFocus());
        EXPECT_EQ(box->palette().color(QPalette::Text), QColor(c.colour));
        EXPECT_EQ(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        break;
      }
      case Kind::button: {
        auto* button = qobject_cast<QPushButton*>(w);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf8(c.preset));
        // An '&' would be read as an access-key marker and drawn as an underline, not shown as
        // text.
        EXPECT_FALSE(button->text().contains('&')) << "no access keys";
        EXPECT_EQ(button->palette().color(QPalette::ButtonText), QColor(c.colour));
        break;
      }
      case Kind::picture: {
        auto* picture = qobject_cast<QLabel*>(w);
        ASSERT_NE(picture, nullptr);
        // Scaled contents stretch the pixmap to the label's twip geometry. PicturesAtTheirSizes
        // checks the pixmaps themselves.
        EXPECT_TRUE(picture->hasScaledContents());
        EXPECT_FALSE(picture->pixmap().isNull());
        break;
      }
    }
    // Pictures have no background entry and are skipped. For every other control, the colour
    // covering most of its grab must be its background.
    if (c.background) {
      EXPECT_EQ(MostCommonColour(w), QColor(c.background));
    }
    if (c.kind != Kind::picture) {
      const QFont font = w->font();
      EXPECT_EQ(font.family(), "ＭＳ Ｐゴシック");
      EXPECT_DOUBLE_EQ(font.pointSizeF(), c.points);
      EXPECT_EQ(font.bold(), c.bold);
      EXPECT_EQ(font.italic(), c.italic);
      // The face that stands in has Japanese glyphs.
      EXPECT_TRUE(QFontMetrics(font).inFontUcs4(U'年')) << QFontInfo(font).family().toStdString();
    }
  }
  // 58 is the row count of kControls: 13 in the header, 43 in the fourteen milestone rows (七五三 has
  // four controls), plus the quit button and the banner.
  EXPECT_EQ(found, 58);
}

TEST_F(WindowTest, PicturesAtTheirSizes) {
  const auto pixmap = [&](const char* name) {
    return form->findChild<QLabel*>(QLatin1String(name))->pixmap();
  };
  // Shown pixel for pixel as drawn: the build's raw copies are faithful.
  const auto rgb = [](const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); };
  EXPECT_EQ(rgb(pixmap("Image2").toImage()), rgb(QImage(Picture("baby.png"))));
  EXPECT_EQ(rgb(pixmap("Image1").toImage()), rgb(QImage(Picture("banner.png"))));
  // These are the stored pixmap sizes. The labels stretch them to their twip geometry, for example
  // Image2's 960 × 855 twips become 64 × 57 pixels.
  EXPECT_EQ(pixmap("Image2").size(), QSize(120, 97));
  EXPECT_EQ(pixmap("Image1").size(), QSize(332, 59));
  // As drawn: a 256-colour baby, a 24-bit banner, a 16-colour watch.
  const QImage baby(Picture("baby.png"));
  // An indexed format with 17 to 256 colours: more than a 16-colour palette holds, and no more
  // than an 8-bit index addresses.
  EXPECT_EQ(baby.format(), QImage::Format_Indexed8);
  EXPECT_LE(baby.colorCount(), 256);
  EXPECT_GT(baby.colorCount(), 16);
  EXPECT_EQ(QImage(Picture("banner.png")).format(), QImage::Format_RGB32);
  // The two small watches keep a palette of at most 16 colours.
  for (const char* icon : {"watch16.png", "watch32.png"}) {
    const QImage watch(Picture(icon));
    EXPECT_EQ(watch.format(), QImage::Format_Indexed8) << icon;
    EXPECT_LE(watch.colorCount(), 16) << icon;
  }
  // The larger watches are drawn in full colour, with a transparent corner.
  for (int size : {22, 24, 48, 64, 128, 256}) {
    const QImage watch(Picture(QStringLiteral("watch%1.png").arg(size)));
    EXPECT_EQ(watch.size(), QSize(size, size));
    EXPECT_TRUE(watch.hasAlphaChannel()) << size;
    // Pixel (0, size − 1) is the bottom-left corner, which must be fully transparent.
    EXPECT_EQ(qAlpha(watch.pixel(0, size - 1)), 0) << size;
  }
}

// The buttons' faces in every state a button shows: the face colour over
// most of it, the edge around it, black while it has the focus, darker while
// it is held down. Counted in device pixels, so it holds at any scale.
TEST_F(WindowTest, ButtonFacesInEveryState) {
  auto* button = Button("cmdseven");
  // Moves the focus to the button or to the form first. The button is then held down only for the
  // grab and let up again, so each state starts from an unpressed button.
  const auto look = [&](bool focused, bool down) {
    if (focused)
      button->setFocus();
    else
      form->setFocus();
    button->setDown(down);
    const QImage image = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    button->setDown(false);
    return image;
  };
  // Counts exact colour matches only, so blended or antialiased pixels count neither as face nor
  // as edge.
  const auto count = [](const QImage& image, QColor colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
    }
    return n;
  };
  // Visits all four combinations of focus and held-down state.
  for (bool focused : {false, true}) {
    for (bool down : {false, true}) {
      SCOPED_TRACE(std::string(focused ? "focused" : "") + (down ? " down" : ""));
      const QImage image = look(focused, down);
      const int all = image.width() * image.height();
      // The face and edge colours are compared exactly against the grab converted to RGB32.
      const QColor face = down ? QColor(0xE0, 0x68, 0x68) : QColor(kButton);
      const QColor edge = focused ? QColor(kBlack) : QColor(0xA0, 0x50, 0x50);
      // More than half of the pixels must be face colour. For cmdseven's 1500 × 375 twips, that is
      // over 1250 of 100 × 25 pixels at scale 1.
      EXPECT_GT(count(image, face), all / 2);
      // The corners and the middle of each side are the edge.
      for (QPoint p : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1),
                       QPoint(image.width() / 2, 0), QPoint(0, image.height() / 2)}) {
        EXPECT_EQ(image.pixelColor(p), edge) << p.x() << "," << p.y();
      }
    }
  }
}

TEST_F(WindowTest, ExplanationsWrapInsideTheirWidth) {
  // Text22 holds the longest explanation, in a box 7500 twips (500 pixels) wide.
  auto* text22 = form->findChild<QPlainTextEdit*>(QStringLiteral("Text22"));
  const QTextBlock block = text22->document()->firstBlock();
  // Two or more lines in the first block show that the text wraps instead of running on as one
  // line.
  EXPECT_GE(block.layout()->lineCount(), 2);
  // Every line it wraps into is inside the box.
  const QRectF text = text22->document()->documentLayout()->blockBoundingRect(block);
  // The block's bounding width stays within the viewport, so no wrapped line runs past the visible
  // edge.
  EXPECT_LE(text.width(), text22->viewport()->width());
}

TEST_F(WindowTest, AnExplanationIsEditedWhereItIsPressed) {
  auto* box = form->findChild<QPlainTextEdit*>(QStringLiteral("Text21"));  // 満１歳のお誕生日。
  // A press after the end of the text puts the cursor there.
  ClickWindowAt(form.get(), box->geometry().center());
  EXPECT_EQ(QApplication::focusWidget(), box);
  // The preset text is no edit to undo.
  EXPECT_FALSE(box->document()->isUndoAvailable());
  QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(box->toPlainText(), "満１歳のお誕生日。");
  // Key_unknown carrying text arrives as typing with no key meaning, so the whole string goes in
  // at the cursor in one event.
  QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                      QStringLiteral("おめでとう"), Qt::NoModifier);
  EXPECT_EQ(box->toPlainText(), "満１歳のお誕生日。おめでとう");
  // A press at the very start of another puts it before the first character.
  auto* other = form->findChild<QPlainTextEdit*>(QStringLiteral("Text28"));
  // A point 3 by 4 pixels inside the top-left corner falls before the first character of Text28.
  ClickWindowAt(form.get(), other->geometry().topLeft() + QPoint(3, 4));
  QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                      QStringLiteral("春、"), Qt::NoModifier);
  EXPECT_EQ(other->toPlainText(), "春、高等学校に入学。");
  // An input method's text lands in it as typed text does.
  QInputMethodEvent composed;
  // The committed string goes in at the cursor, which is now after the "春、" just typed.
  composed.setCommitString(QStringLiteral("桜"));
  QApplication::sendEvent(other, &composed);
  EXPECT_EQ(other->toPlainText(), "春、桜高等学校に入学。");
  // Tab leaves it for the next control rather than typing a tab.
  QTest::keyClick(other, Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), other);
  EXPECT_FALSE(other->toPlainText().contains('\t'));
}

TEST_F(WindowTest, StartState) {
  for (const auto& [name, text] : Boxes().asKeyValueRange())
    EXPECT_EQ(text, "") << name.toStdString();
  // The birthday box holds the focus at start, not txtname, even though txtname comes first in the
  // Tab chain.
  EXPECT_EQ(form->focusWidget(), Box("txthappy"));
  EXPECT_FALSE(Message()->isVisible());
}

TEST_F(WindowTest, TabOrder) {
  // The five inputs come first, then each milestone's button followed by its output boxes in
  // kMilestones order, then the quit button.
  QStringList expected{"txtname", "txthappy", "txtseku2", "txtomiya2", "txteat2"};
  for (const Milestone& m : kMilestones) {
    expected << QString::fromUtf8(m.button.data(), m.button.size());
    for (auto box : m.outputBoxes()) expected << QString::fromUtf8(box.data(), box.size());
  }
  expected << "cmdend";
  QStringList chain;
  QWidget* w = Box("txtname");
  // Walks the focus chain once, from txtname round to itself, keeping only widgets that Tab can
  // reach. The order of the chain decides the result, not the geometry.
  do {
    if (w->focusPolicy() & Qt::TabFocus) chain << w->objectName();
    w = w->nextInFocusChain();
  } while (w != Box("txtname"));
  EXPECT_EQ(chain, expected);
}

TEST_F(WindowTest, EachButtonFillsExactlyItsOwnBoxes) {
  // A girl born 1989/1/1, with 31 days entered for お宮参り and 100 for お食初め.
  Type("txthappy", "1989/1/1");
  Type("txtseku2", "2");
  Type("txtomiya2", "31");
  Type("txteat2", "100");
  // The dates follow from those inputs: txtseven is 7 days on (1/8), txttodoke 14 (1/15), txtomiya
  // 31 (2/1), and txteat 100 (31 + 28 + 31 = 90 to 4/1, plus 10 is 4/11). Each row's own closing
  // bracket, full-width or ASCII, is pinned.
  const QMap<QString, QString> expected{
      {"txtseven", "平成1年(1989年）01月08日(日曜日)"},
      {"txttodoke", "平成1年(1989年）01月15日(日曜日)"},
      {"txtomiya", "平成1年(1989年）02月01日(水曜日)"},
      {"txteat", "平成1年(1989年）04月11日(火曜日)"},
      {"txtseku", "平成1年(1989年）03月03日(金曜日)"},
      {"txtbirthday", "平成2年(1990年）01月01日(月曜日)"},
      {"txtsan1", "平成4年(1992年)11月15日(日曜日)"},
      {"txtsan2", "平成8年(1996年)11月15日(金曜日)"},
      {"txttt", "平成14年(2002年）04月13日(土曜日)"},
      {"txtyou", "平成4年(1992年)04月01日(水曜日)"},
      {"txtscl", "平成7年(1995年)04月01日(土曜日)"},
      {"txtjun", "平成13年(2001年)04月01日(日曜日)"},
      {"txthig", "平成16年(2004年)04月01日(木曜日)"},
      {"txtcol", "平成19年(2007年)04月01日(日曜日)"},
      {"txtadu", "平成21年(2009年)01月01日(木曜日)"},
  };
  // Buttons are pressed in kMilestones order and each press is compared with the state just before
  // it, so dates written by earlier rows belong to the part that must not change.
  for (const Milestone& m : kMilestones) {
    SCOPED_TRACE(m.button);
    QMap<QString, QString> before = Boxes();
    Press(m.button.data());
    QMap<QString, QString> after = Boxes();
    for (auto box : m.outputBoxes()) {
      const QString name = QString::fromUtf8(box.data(), box.size());
      EXPECT_EQ(after[name], expected[name]) << box;
      // With the row's own boxes removed from both snapshots, what remains are the boxes this
      // press must leave alone.
      after.remove(name);
      before.remove(name);
    }
    EXPECT_EQ(after, before) << "no other box changes";
  }
  EXPECT_FALSE(Message()->isVisible());
}

// Ctrl+Return presses every row in order: the rows that can be written are,
// and one message at most names the first input at fault.
TEST_F(WindowTest, AllDatesAtOnceWithOneMessageAtTheFirstFault) {
  // No sex code is typed, so rows that need one cannot be written, while the other rows still are.
  Type("txthappy", "1989/1/1");
  Type("txtomiya2", "31");
  // Ctrl+Return in an input box presses every row in one go.
  QTest::keyClick(Box("txtomiya2"), Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(Box("txtseven")->text(), "平成1年(1989年）01月08日(日曜日)");
  EXPECT_EQ(Box("txtomiya")->text(), "平成1年(1989年）02月01日(水曜日)");
  EXPECT_EQ(Box("txtadu")->text(), "平成21年(2009年)01月01日(木曜日)");
  EXPECT_EQ(Box("txtseku")->text(), "") << "no sex code";
  EXPECT_EQ(Box("txtsan1")->text(), "");
  EXPECT_TRUE(Message()->isVisible());
  EXPECT_EQ(Message()->text(), "性別の欄に、男の子は１、女の子は２を入力して下さい。");
  // The focus moves to the input at fault, the sex box.
  EXPECT_EQ(form->focusWidget(), Box("txtseku2"));

  // The same as pressing each button; an unreadable birthday is said once.
  Type("txtseku2", "2");
  // PressAll called directly must behave as the key does.
  form->PressAll();
  EXPECT_FALSE(Message()->isVisible());
  EXPECT_EQ(Box("txtsan2")->text(), "平成8年(1996年)11月15日(金曜日)");
  const auto before = Boxes();
  // 2026/2/30 is not a date. Every row needs the birthday, yet the single message names it once.
  Type("txthappy", "2026/2/30");
  form->PressAll();
  EXPECT_EQ(Message()->text(), "2026年2月30日はありません。");
  EXPECT_EQ(form->focusWidget(), Box("txthappy"));
  auto after = Boxes();
  // The birthday box itself was retyped, so its old text is copied back to leave only the other
  // boxes in the comparison, and those must be unchanged.
  after["txthappy"] = before["txthappy"];
  EXPECT_EQ(after, before);
}

TEST_F(WindowTest, ShichigosanForABoyAfterAGirl) {
  // For a girl, 1989 + 3 = 1992 and 1989 + 7 = 1996, filling both boxes.
  Type("txthappy", "1989/12/31");
  Type("txtseku2", "2");
  Press("cmdsan");
  EXPECT_EQ(Box("txtsan1")->text(), "平成4年(1992年)11月15日(日曜日)");
  EXPECT_EQ(Box("txtsan2")->text(), "平成8年(1996年)11月15日(金曜日)");
  // For a boy, 1989 + 5 = 1994 goes in the first box, and the second box is emptied rather than
  // keeping the girl's seven-year date.
  Type("txtseku2", "1");
  Press("cmdsan");
  EXPECT_EQ(Box("txtsan1")->text(), "平成6年(1994年)11月15日(火曜日)");
  EXPECT_EQ(Box("txtsan2")->text(), "");
}

TEST_F(WindowTest, ASexCodeThatSelectsNothingChangesNoBoxAndSaysWhatToType) {
  Type("txthappy", "1989/4/4");
  Type("txtseku2", "1");
  // Two valid presses first, so the failed presses below have dates to keep.
  Press("cmdseku");
  Press("cmdsan");
  const auto before = Boxes();
  // The codes tried are empty, a digit other than 1 or 2, a non-digit and two digits.
  for (const char* sex : {"", "3", "男", "12"}) {
    for (const char* button : {"cmdseku", "cmdsan"}) {
      SCOPED_TRACE(std::string(button) + " \"" + sex + "\"");
      // The snapshot is taken after typing, so the typed code is part of it and only the press
      // itself is judged.
      Type("txtseku2", QString::fromUtf8(sex));
      auto expected = Boxes();
      Press(button);
      EXPECT_EQ(Boxes(), expected);
      EXPECT_EQ(Box("txtseku")->text(), before["txtseku"]);
      EXPECT_TRUE(Message()->isVisible());
      EXPECT_EQ(Message()->text(), "性別の欄に、男の子は１、女の子は２を入力して下さい。");
      EXPECT_EQ(form->focusWidget(), Box("txtseku2"));
      // The whole text is selected, so the next thing typed replaces it.
      EXPECT_EQ(Box("txtseku2")->selectedText(), Box("txtseku2")->text());
      // Next to the sex box.
      EXPECT_LE(std::abs(Message()->y() - Box("txtseku2")->geometry().bottom()), 4);
    }
  }
  // Typing a valid code hides the message before any press.
  Type("txtseku2", "2");
  EXPECT_FALSE(Message()->isVisible());
  Press("cmdsan");
  EXPECT_EQ(Box("txtsan2")->text(), "平成8年(1996年)11月15日(金曜日)");
}

TEST_F(WindowTest, OutputsStayWhenTheBirthdayChangesAndRepeatPressesAgree) {
  Type("txthappy", "1989/1/1");
  Press("cmdseven");
  const QString first = Box("txtseven")->text();
  EXPECT_EQ(first, "平成1年(1989年）01月08日(日曜日)");
  Press("cmdseven");
  EXPECT_EQ(Box("txtseven")->text(), first);
  // A new birthday recomputes nothing until a press. For 2000/2/29 in a leap year, adding 7 days
  // gives 3/7.
  Type("txthappy", "2000/2/29");
  EXPECT_EQ(Box("txtseven")->text(), first);
  Press("cmdseven");
  EXPECT_EQ(Box("txtseven")->text(), "平成12年(2000年）03月07日(火曜日)");
}

TEST_F(WindowTest, UnreadableBirthdayChangesNoBoxAndSaysSo) {
  Type("txthappy", "1989/1/1");
  // Every row is filled first, so unchanged snapshots show that failed presses keep the old dates
  // instead of clearing them.
  for (const Milestone& m : kMilestones) Press(m.button.data());
  for (const char* birthday : {"", "1989/2/30", "あいう"}) {
    Type("txthappy", QString::fromUtf8(birthday));
    const auto before = Boxes();
    for (const Milestone& m : kMilestones) {
      Press(m.button.data());
      EXPECT_EQ(Boxes(), before) << m.button << " \"" << birthday << "\"";
      EXPECT_TRUE(Message()->isVisible());
      EXPECT_EQ(form->focusWidget(), Box("txthappy"));
      EXPECT_EQ(Box("txthappy")->selectedText(), Box("txthappy")->text());
    }
    // Next to the birthday box.
    EXPECT_LE(std::abs(Message()->y() - Box("txthappy")->geometry().bottom()), 4);
  }
  // A key typed into the birthday box hides the message.
  QTest::keyClick(Box("txthappy"), Qt::Key_1);
  EXPECT_FALSE(Message()->isVisible()) << "typing hides the message";
}

// Each failure's message, at the box the result names, says what to fix.
TEST_F(WindowTest, MessagesSayWhatToFixAtTheBoxAtFault) {
  // Each case retypes three inputs and presses one button, then names the box that must take the
  // focus and the selection, and the exact message shown.
  const struct {
    const char* birthday;
    const char* sex;
    const char* omiya;
    const char* button;
    const char* box;
    const char* message;
  } cases[] = {
      {"2026/2/30", "", "", "cmdseven", "txthappy", "2026年2月30日はありません。"},
      {"20250229", "", "", "cmdtodoke", "txthappy", "2025年2月29日はありません。"},
      {"abc", "", "", "cmdseven", "txthappy",
       "生年月日を読み取れません。2024/4/1 のように入力して下さい。"},
      {"26/3/15", "", "", "cmdseven", "txthappy",
       "生年月日を読み取れません。2024/4/1 のように入力して下さい。"},
      {"令和元年4月30日", "", "", "cmdseven", "txthappy", "令和は2019年5月1日からです。"},
      {"昭和65年1月1日", "", "", "cmdseven", "txthappy", "昭和は1989年1月7日までです。"},
      {"平成38年(2026年）03月22日(月曜日)", "", "", "cmdseven", "txthappy",
       "2026年3月22日は日曜日です。"},
      {"平成37年(2026年）03月22日(日曜日)", "", "", "cmdseven", "txthappy",
       "2026年3月22日は平成38年です。"},
      // The birthday itself is before 1926: no count could help.
      {"1925/12/31", "", "", "cmdomiya", "txthappy",
       "計算した日付が1926年より前になります。生年月日を確かめて下さい。"},
      {"9999/12/31", "", "", "cmdseven", "txthappy",
       "計算した日付が9999年より後になります。生年月日を確かめて下さい。"},
      // A count that leaves the range: which count, and the days that work.
      {"1989/1/1", "", "99999999", "cmdomiya", "txtomiya2",
       "お宮参りの生後日数は、この生年月日では -23011～2925956 日の間で入力して下さい。"},
      {"", "", "", "cmdseku", "txthappy",
       "生年月日を読み取れません。2024/4/1 のように入力して下さい。"},
      {"1989/4/4", "", "", "cmdseku", "txtseku2",
       "性別の欄に、男の子は１、女の子は２を入力して下さい。"},
  };
  // The count range in the お宮参り case is exact for a 1989/1/1 birthday. 63 × 365 + 16 leap days =
  // 23011 days back reaches 1926/1/1, and 8011 × 365 + 1942 leap days − 1 = 2925956 days forward
  // reaches 9999/12/31.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + c.birthday);
    // All three inputs are retyped in every case, so nothing carries over from the case before.
    Type("txthappy", QString::fromUtf8(c.birthday));
    Type("txtseku2", QString::fromUtf8(c.sex));
    Type("txtomiya2", QString::fromUtf8(c.omiya));
    const auto before = Boxes();
    Press(c.button);
    EXPECT_EQ(Boxes(), before);
    ASSERT_TRUE(Message()->isVisible());
    EXPECT_EQ(Message()->text(), QString::fromUtf8(c.message));
    EXPECT_EQ(form->focusWidget(), Box(c.box));
    // The box at fault has all of its text selected, ready to be typed over.
    EXPECT_EQ(Box(c.box)->selectedText(), Box(c.box)->text());
    EXPECT_LE(std::abs(Message()->y() - Box(c.box)->geometry().bottom()), 4);
  }
}

// What a parent pastes from a spreadsheet, a mail or the program itself.
TEST_F(WindowTest, PastedDatesAreRead) {
  // The forms tried are a trailing LF, a trailing CRLF, a leading no-break space, and the
  // program's own output with era, brackets and weekday.
  for (const QString& pasted :
       {QStringLiteral("2026/3/15\n"), QStringLiteral("2026/3/15\r\n"),
        QStringLiteral("\u00a02026/3/15"), QStringLiteral("平成38年(2026年）03月15日(日曜日)")}) {
    // setText puts the whole text in at once, as a paste would.
    Box("txthappy")->setText(pasted);
    Press("cmdseven");
    // Every form reads as 2026/3/15, and adding 7 days gives 3/22.
    EXPECT_EQ(Box("txtseven")->text(), "平成38年(2026年）03月22日(日曜日)") << pasted.toStdString();
    EXPECT_FALSE(Message()->isVisible());
  }
}

TEST_F(WindowTest, DateOutOfRangeChangesNoBoxAndSaysSo) {
  Type("txthappy", "1989/1/1");
  Type("txtomiya2", "30");
  // A first valid press fills txtomiya, so the failed press has a date to keep.
  Press("cmdomiya");
  Type("txtomiya2", "99999999");
  const auto before = Boxes();
  Press("cmdomiya");
  EXPECT_EQ(Boxes(), before);
  EXPECT_TRUE(Message()->isVisible());
  // This is the range worked out for a 1989/1/1 birthday in MessagesSayWhatToFixAtTheBoxAtFault.
  EXPECT_TRUE(Message()->text().contains("-23011～2925956"));
  EXPECT_EQ(form->focusWidget(), Box("txtomiya2"));
  EXPECT_EQ(Box("txtomiya2")->selectedText(), "99999999");
  // Any later press hides the message, including one that succeeds.
  Press("cmdseven");
  EXPECT_FALSE(Message()->isVisible()) << "the next press hides the message";

  // A birthday whose milestone falls past 9999 points at the birthday box.
  Type("txthappy", "9999/12/31");
  const auto again = Boxes();
  Press("cmdseven");
  EXPECT_EQ(Boxes(), again);
  EXPECT_TRUE(Message()->isVisible());
  EXPECT_EQ(form->focusWidget(), Box("txthappy"));
}

TEST_F(WindowTest, AMessageNeverTakesAClick) {
  // Each message, and a control that lies under it.
  const struct {
    const char* birthday;
    const char* omiya;
    const char* button;
    const char* under;
  } cases[] = {
      {"", "", "cmdseven", "txtseven"},
      {"1989/1/1", "99999999", "cmdomiya", "txteat2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " over " + c.under);
    Type("txthappy", QString::fromUtf8(c.birthday));
    Type("txtomiya2", QString::fromUtf8(c.omiya));
    Press(c.button);
    ASSERT_TRUE(Message()->isVisible());
    QWidget* under = form->findChild<QWidget*>(QLatin1String(c.under));
    // The test requires the message and the control to overlap, so a change in layout cannot make
    // it pass without testing anything.
    const QRect overlap = Message()->geometry() & under->geometry();
    ASSERT_FALSE(overlap.isEmpty()) << "the message lies over the control";
    // Clicked through the window, so Qt picks the widget under the point. The click must remove
    // the message and also reach the control beneath it.
    ClickWindowAt(form.get(), overlap.center());
    EXPECT_FALSE(Message()->isVisible()) << "a press takes the message away";
    EXPECT_EQ(QApplication::focusWidget(), under) << "and reaches the control beneath";
  }

  // A click on the explanation under the message edits it at once.
  Type("txthappy", "");
  Press("cmdseven");
  auto* explanation = form->findChild<QPlainTextEdit*>(QStringLiteral("txtsevenwa"));
  const QRect overlap = Message()->geometry() & explanation->geometry();
  ASSERT_FALSE(overlap.isEmpty());
  // The explanation under the message takes the focus with a single click.
  ClickWindowAt(form.get(), overlap.center());
  EXPECT_EQ(QApplication::focusWidget(), explanation);
}

TEST_F(WindowTest, AMessageGoesAtTheNextKeyButStaysForThePressThatShowedIt) {
  Type("txthappy", "");
  Button("cmdseven")->setFocus();
  // Return is pressed and released on the focused button. The message shown on the press must
  // survive the release.
  QTest::keyClick(Button("cmdseven"), Qt::Key_Return);
  ASSERT_TRUE(Message()->isVisible()) << "shown by the key press, kept past its release";
  // Even a modifier key alone, pressed in the window, hides the message.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Shift);
  EXPECT_FALSE(Message()->isVisible());
  // A key in another window leaves it alone.
  Press("cmdseven");
  // A separate top-level window. A key typed there must leave the message where it is.
  QLineEdit elsewhere;
  elsewhere.show();
  QTest::keyClick(&elsewhere, Qt::Key_A);
  EXPECT_TRUE(Message()->isVisible());
}

TEST_F(WindowTest, NeverSmallerThanTheLayoutButFreeToGrow) {
  EXPECT_EQ(form->minimumSize(), Form1::kClientSize);
  // A resize below the minimum is clamped to the minimum.
  form->resize(400, 300);
  EXPECT_EQ(form->size(), Form1::kClientSize);
  // The window can be maximized, and no maximum size limits it.
  EXPECT_TRUE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(form->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  form->resize(1200, 800);
  EXPECT_EQ(form->size(), QSize(1200, 800));
  // Controls keep their twip geometry when the window grows: 2000, 7920, 4500, 375 twips stay
  // (133, 528, 300, 25) pixels.
  EXPECT_EQ(Box("txtadu")->geometry(), FromTwips(2000, 7920, 4500, 375)) << "controls stay";
}

// Pasted and typed extremes: each press gives a date, nothing, or a message,
// and no box but the row's own ever changes.
TEST_F(WindowTest, ExtremeInputsChangeOnlyTheirOwnBoxes) {
  // 1 << 20 = 1048576 sevens, one mebi-character of digits.
  const QString megabyte(1 << 20, QChar('7'));
  const QString digits400(400, QChar('9'));
  // The birthday plus a trailing NUL, a lone high surrogate, and a leading ESC control character.
  const QString nul = QStringLiteral("1989/1/1") + QChar(0);
  const QString surrogate = QStringLiteral("1989/1/1") + QChar(0xD800);
  const QString control = QChar(0x1B) + QStringLiteral("1989/1/1");
  // In the cases, full-width digits and slashes read as the ASCII date. nan, inf and −0 give the
  // birthday itself, and 1e999 gives the next day. 1926/1/31 − 30 reaches 1926/1/1 but − 31 fails,
  // and 9999/12/1 + 30 reaches 9999/12/31 but + 31 fails.
  const struct {
    QString birthday, sex, omiya, eat;
    const char* button;
    // A non-null box and text mean the press succeeds there. A non-null faultBox means it fails
    // with a message at that box.
    const char* box;  // the row's box that gets a date, or
    const char* text;
    const char* faultBox;  // the box the message points at
  } cases[] = {
      {megabyte, "", "", "", "cmdseven", nullptr, nullptr, "txthappy"},
      {nul, "", "", "", "cmdseven", nullptr, nullptr, "txthappy"},
      {surrogate, "", "", "", "cmdtodoke", nullptr, nullptr, "txthappy"},
      {control, "", "", "", "cmdadu", nullptr, nullptr, "txthappy"},
      {"１９８９／１／１", "", "", "", "cmdseven", "txtseven", "平成1年(1989年）01月08日(日曜日)",
       nullptr},
      {"1989/1/1", "", megabyte, "", "cmdomiya", nullptr, nullptr, "txtomiya2"},
      {"1989/1/1", "", digits400, "", "cmdomiya", nullptr, nullptr, "txtomiya2"},
      {"1989/1/1", "", "", "-" + digits400, "cmdeat", nullptr, nullptr, "txteat2"},
      {"1989/1/1", "", "1e999", "", "cmdomiya", "txtomiya", "昭和64年(1989年）01月02日(月曜日)",
       nullptr},
      {"1989/1/1", "", "", "nan", "cmdeat", "txteat", "昭和64年(1989年）01月01日(日曜日)", nullptr},
      {"1989/1/1", "", "inf", "", "cmdomiya", "txtomiya", "昭和64年(1989年）01月01日(日曜日)",
       nullptr},
      {"1989/1/1", "", "", "-0", "cmdeat", "txteat", "昭和64年(1989年）01月01日(日曜日)", nullptr},
      {"1989/1/1", "", "３0", "", "cmdomiya", "txtomiya", "平成1年(1989年）01月31日(火曜日)",
       nullptr},
      {"1989/4/4", "１", "", "", "cmdseku", "txtseku", "平成1年(1989年）05月05日(金曜日)", nullptr},
      {"1989/4/4", digits400, "", "", "cmdseku", nullptr, nullptr, "txtseku2"},
      {"1926/1/31", "", "-30", "", "cmdomiya", "txtomiya", "昭和1年(1926年）01月01日(金曜日)",
       nullptr},
      {"1926/1/31", "", "-31", "", "cmdomiya", nullptr, nullptr, "txtomiya2"},
      {"9999/12/1", "", "", "30", "cmdeat", "txteat", "平成8011年(9999年）12月31日(金曜日)",
       nullptr},
      {"9999/12/1", "", "", "31", "cmdeat", nullptr, nullptr, "txteat2"},
  };
  for (const auto& c : cases) {
    // Only the first 20 characters go into the trace, so the megabyte input does not flood failure
    // output.
    SCOPED_TRACE(std::string(c.button) + " " + c.birthday.left(20).toStdString() + " / " +
                 c.omiya.left(20).toStdString() + " / " + c.eat.left(20).toStdString());
    // Pasted, as a user would bring a long text in.
    for (auto [name, text] : {std::pair{"txthappy", c.birthday},
                              {"txtseku2", c.sex},
                              {"txtomiya2", c.omiya},
                              {"txteat2", c.eat}}) {
      Box(name)->setFocus();
      Box(name)->selectAll();
      // Select-all followed by Ctrl+V replaces the box's text through the clipboard, as a user's
      // paste would.
      QApplication::clipboard()->setText(text);
      QTest::keyClick(Box(name), Qt::Key_V, Qt::ControlModifier);
      // For an empty value, Delete removes any text still selected, so the box ends up empty
      // however an empty paste behaves.
      if (text.isEmpty()) QTest::keyClick(Box(name), Qt::Key_Delete);
    }
    // Taken after pasting, so only the press is judged. On success, the row's box is the only
    // expected change.
    auto expected = Boxes();
    if (c.box) expected[c.box] = QString::fromUtf8(c.text);
    Press(c.button);
    EXPECT_EQ(Boxes(), expected);
    // A message shows exactly when the case names a box at fault.
    EXPECT_EQ(Message()->isVisible(), c.faultBox != nullptr);
    if (c.faultBox) {
      EXPECT_EQ(form->focusWidget(), Box(c.faultBox));
    }
  }
}

TEST_F(WindowTest, KeyboardPressesTheFocusedButton) {
  Type("txthappy", "1989/1/1");
  Button("cmdseven")->setFocus();
  // Space, Return and Enter each press the button that holds the focus.
  QTest::keyClick(Button("cmdseven"), Qt::Key_Space);
  EXPECT_EQ(Box("txtseven")->text(), "平成1年(1989年）01月08日(日曜日)");
  Button("cmdtodoke")->setFocus();
  QTest::keyClick(Button("cmdtodoke"), Qt::Key_Return);
  EXPECT_EQ(Box("txttodoke")->text(), "平成1年(1989年）01月15日(日曜日)");
  Button("cmdbirthday")->setFocus();
  QTest::keyClick(Button("cmdbirthday"), Qt::Key_Enter);
  EXPECT_EQ(Box("txtbirthday")->text(), "平成2年(1990年）01月01日(月曜日)");
}

// Every control has a Japanese name, and a name holds what the control
// shows (voice control finds a button by its caption).
TEST_F(WindowTest, EveryControlHasAJapaneseAccessibleNameHoldingItsCaption) {
  const auto accessible = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w); };
  const auto japanese = [](const QString& name) {
    // Any character at or above U+3000 counts, which covers Japanese punctuation, kana, kanji and
    // full-width forms. A purely ASCII name fails.
    return std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() >= 0x3000; });
  };
  // Strips ASCII spaces and trims, so a caption of "成     人" matches a name "成人" and "終 了" matches
  // "終了".
  const auto blanksOut = [](QString text) { return text.remove(u' ').trimmed(); };
  int named = 0;
  for (QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // The message and the announcement are skipped. Every other direct child must be one of the
    // laid-out controls.
    if (w == Message() || w->objectName() == "announcement") continue;
    SCOPED_TRACE(w->objectName().toStdString());
    QAccessibleInterface* a = accessible(w);
    ASSERT_NE(a, nullptr);
    const QString name = a->text(QAccessible::Name);
    EXPECT_TRUE(japanese(name)) << name.toStdString();
    if (auto* button = qobject_cast<QPushButton*>(w)) {
      EXPECT_EQ(a->role(), QAccessible::Button);
      EXPECT_TRUE(name.contains(blanksOut(button->text()))) << name.toStdString();
    } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
      EXPECT_EQ(a->role(), QAccessible::EditableText);
      // Among line edits, only the captions Text1 to Text7 have names starting with "Text". Their
      // accessible name holds their text without the trailing arrow.
      if (w->objectName().startsWith("Text")) {
        EXPECT_TRUE(name.contains(line->text().remove(u'→'))) << name.toStdString();
      }
    } else if (qobject_cast<QPlainTextEdit*>(w)) {
      EXPECT_EQ(a->role(), QAccessible::EditableText);
      // Explanations are named after their row followed by "の説明".
      EXPECT_TRUE(name.endsWith("の説明")) << name.toStdString();
    } else {
      EXPECT_TRUE(qobject_cast<QLabel*>(w));
      EXPECT_EQ(a->role(), QAccessible::Graphic);
    }
    ++named;
  }
  // Matches the 58 rows of kControls, so apart from the message and the announcement, the form has
  // no other direct child.
  EXPECT_EQ(named, 58);
  // Exact names for a sample of controls. Text1's English caption gets a Japanese gloss, and
  // button names drop the spaces of their captions.
  const QMap<QString, QString> names{
      {"Text1", "Baby Name（赤ちゃんの名前）"},
      {"txthappy", "生年月日"},
      {"txtomiya2", "お宮参りの生後日数"},
      {"cmdseven", "お七夜/命名"},
      {"txtseven", "お七夜の日付"},
      {"txtsevenwa", "お七夜の説明"},
      {"cmdsan", "七五三"},
      {"txtsan1", "七五三の日付（1）"},
      {"txtsan2", "七五三の日付（2）"},
      {"cmdscl", "小学校に入学"},
      {"cmdadu", "成人"},
      {"cmdend", "終了"},
  };
  for (const auto& [object, name] : names.asKeyValueRange()) {
    EXPECT_EQ(accessible(form->findChild<QWidget*>(object))->text(QAccessible::Name), name)
        << object.toStdString();
  }
  // The button's description carries a phrase from Text24, its row's explanation.
  EXPECT_TRUE(accessible(Button("cmdtt"))->text(QAccessible::Description).contains("虚空蔵菩薩"));
}

// What a screen reader hears where the user is: a press announces the
// dates it wrote and leaves them as the button's description, and a message
// is a notification whose text is in the tree and on the box at fault.
TEST_F(WindowTest, PressesAndMessagesAreSpokenWhereTheUserIs) {
  Type("txthappy", "1989/1/1");
  Type("txtseku2", "2");
  Button("cmdsan")->setFocus();
  QTest::keyClick(Button("cmdsan"), Qt::Key_Space);
  // Both dates are joined by "、" in box order, txtsan1 first.
  const QString both = "平成4年(1992年)11月15日(日曜日)、平成8年(1996年)11月15日(金曜日)";
  QAccessibleInterface* button = QAccessible::queryAccessibleInterface(Button("cmdsan"));
  EXPECT_EQ(button->text(QAccessible::Description), both);
  auto* announcement = form->findChild<QWidget*>(QStringLiteral("announcement"));
  QAccessibleInterface* announced = QAccessible::queryAccessibleInterface(announcement);
  EXPECT_EQ(announced->role(), QAccessible::Notification);
  EXPECT_EQ(announced->text(QAccessible::Name), both);
  EXPECT_TRUE(announcement->isVisible());
  // The announcement never takes the focus from the button that was pressed.
  EXPECT_EQ(QApplication::focusWidget(), Button("cmdsan")) << "the focus stays where it was";
  // It paints nothing over the window.
  EXPECT_EQ(announcement->grab().toImage().pixelColor(0, 0), QColor(kPink));

  // "ab" cannot be read as a birthday, so nothing is written and a message appears.
  Type("txthappy", "ab");
  Press("cmdseven");
  EXPECT_FALSE(announcement->isVisible()) << "nothing was written this time";
  QAccessibleInterface* message = QAccessible::queryAccessibleInterface(Message());
  EXPECT_EQ(message->role(), QAccessible::Notification);
  EXPECT_EQ(message->text(QAccessible::Name), Message()->text());
  // The message is exposed as visible to assistive tools, not only drawn.
  EXPECT_FALSE(message->state().invisible);
  QAccessibleInterface* birthday = QAccessible::queryAccessibleInterface(Box("txthappy"));
  // The box at fault carries the message as its accessible description, and typing clears it
  // together with the message.
  EXPECT_EQ(birthday->text(QAccessible::Description), Message()->text());
  QTest::keyClick(Box("txthappy"), Qt::Key_1);
  EXPECT_TRUE(birthday->text(QAccessible::Description).isEmpty()) << "gone with the message";
}

TEST_F(WindowTest, KeyboardOnlyFromStartToResult) {
  // The window is made active before keys are sent to whatever has the focus, as for a real user.
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  ASSERT_EQ(QApplication::focusWidget(), Box("txthappy"));
  QTest::keyClicks(QApplication::focusWidget(), "1989/1/1");
  // Tab: the sex box, both day counts, then the first row's button.
  for (int i = 0; i < 4; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), Button("cmdseven"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(Box("txtseven")->text(), "平成1年(1989年）01月08日(日曜日)");
  // Past the output box to the next button, and Enter.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  // The first Tab lands on txtseven and the second on cmdtodoke.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), Button("cmdtodoke"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(Box("txttodoke")->text(), "平成1年(1989年）01月15日(日曜日)");
  // Shift+Tab goes back the same way.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  // Shift+Tab from cmdtodoke lands back on the output box txtseven.
  EXPECT_EQ(QApplication::focusWidget(), Box("txtseven"));
}

TEST_F(WindowTest, QuitButtonEndsTheProgram) {
  // Queued, so the click runs only once exec() has started its loop. Ending the program then makes
  // exec() return 0.
  QMetaObject::invokeMethod(Button("cmdend"), &QPushButton::click, Qt::QueuedConnection);
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(form->isVisible());
}

TEST_F(WindowTest, ClosingTheFrameEndsTheProgram) {
  // Closing the frame must end the event loop in the same way as the quit button.
  QMetaObject::invokeMethod(form.get(), &QWidget::close, Qt::QueuedConnection);
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(form->isVisible());
}

// A note on every filled date: its reigning-era date, 六曜 and holiday; the
// 出生届 deadline; a 1 April birthday's school year; nothing for no date.
TEST_F(WindowTest, ANoteOnEveryFilledDate) {
  // The note is the box's tooltip, and its accessible description must match it.
  const auto note = [&](const char* box) { return Box(box)->toolTip(); };
  const auto described = [&](const char* box) {
    return QAccessible::queryAccessibleInterface(Box(box))->text(QAccessible::Description);
  };
  Type("txthappy", "2026/3/15");
  // 5 days after 2026/3/15 is 3/20, which the note marks as 春分の日.
  Type("txtomiya2", "5");
  Press("cmdseven");
  EXPECT_EQ(note("txtseven"), "令和8年3月22日(日)・大安");
  EXPECT_EQ(described("txtseven"), note("txtseven"));
  Press("cmdomiya");
  EXPECT_EQ(note("txtomiya"), "令和8年3月20日(金)・先負・春分の日");
  Press("cmdtodoke");
  // Only the end of the note is pinned: the legal deadline, moved past a Saturday or the year-end
  // holidays, with the reason in brackets.
  EXPECT_TRUE(
      note("txttodoke").endsWith("届出の期限（戸籍法）：令和8年3月30日(月)（28日は土曜日のため）"))
      << note("txttodoke").toStdString();
  Type("txthappy", "2026/12/17");
  Press("cmdtodoke");
  EXPECT_TRUE(
      note("txttodoke").endsWith("届出の期限（戸籍法）：令和9年1月4日(月)（30日は年末年始のため）"))
      << note("txttodoke").toStdString();
  // A 1 April birthday's school rows give the year the law gives.
  Type("txthappy", "2020/4/1");
  Press("cmdscl");
  // With a 1 April birthday, the note gives the school year the law assigns, one year earlier than
  // the row's own date.
  EXPECT_TRUE(note("txtscl").contains("4月1日生まれは法律では1年早い学年です：令和8年4月1日(水)"))
      << note("txtscl").toStdString();
  // The note follows the text as it stands: an edit, or no date at all.
  Type("txtseven", "平成38年(2026年）05月05日(火曜日)");
  EXPECT_EQ(note("txtseven"), "令和8年5月5日(火)・先負・こどもの日");
  Type("txtseven", "晴れたら");
  EXPECT_EQ(note("txtseven"), "");
  EXPECT_TRUE(described("txtseven").contains("命名式")) << "back to the row's explanation";
  EXPECT_EQ(Box("txtseven")->text(), "晴れたら") << "the text itself never changes";
}

// The day chooser: on the date's month with that date selected, its note
// beneath; the keyboard or the mouse chooses, Escape changes nothing; OK
// writes the day in the row's own pattern.
TEST_F(WindowTest, ChoosingTheDayByKeyboardAndMouse) {
  Type("txthappy", "2026/3/15");
  Type("txtomiya2", "31");
  Press("cmdomiya");
  // 2026/3/15 + 31 days = 4/15 in the row's own pattern.
  ASSERT_EQ(Box("txtomiya")->text(), "平成38年(2026年）04月15日(水曜日)");
  // Looked up by object name each time, since a chooser exists only while it is open.
  const auto chooser = [&] { return form->findChild<QDialog*>(QStringLiteral("dayChooser")); };
  const auto calendarOf = [](QDialog* d) { return d->findChild<QCalendarWidget*>(); };

  // Alt+Down, the arrows, Enter.
  Box("txtomiya")->setFocus();
  // Alt+Down in a dated output box opens the chooser.
  QTest::keyClick(Box("txtomiya"), Qt::Key_Down, Qt::AltModifier);
  QDialog* dialog = chooser();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  EXPECT_EQ(calendarOf(dialog)->selectedDate(), QDate(2026, 4, 15));
  EXPECT_EQ(calendarOf(dialog)->monthShown(), 4);
  auto* note = dialog->findChild<QLabel*>(QStringLiteral("note"));
  EXPECT_EQ(note->text(), "令和8年4月15日(水)・大安");  // 旧2月28日
  QWidget* days = dialog->focusWidget();
  // The keyboard starts inside the calendar, so the arrow keys move the day without a click.
  ASSERT_TRUE(days && calendarOf(dialog)->isAncestorOf(days)) << "the keyboard is in the calendar";
  // Four Right arrows move the selection from 4/15 to 4/19, and the note follows it.
  for (int i = 0; i < 4; ++i) QTest::keyClick(days, Qt::Key_Right);
  EXPECT_EQ(note->text(), "令和8年4月19日(日)・大安");
  // Spoken as it changes: a notification that names the note.
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(
      dialog->findChild<QWidget*>(QStringLiteral("announcement")));
  EXPECT_EQ(spoken->role(), QAccessible::Notification);
  EXPECT_EQ(spoken->text(QAccessible::Name), note->text());
  // Return accepts the chosen day and writes it in the row's pattern.
  QTest::keyClick(days, Qt::Key_Return);
  EXPECT_EQ(Box("txtomiya")->text(), "平成38年(2026年）04月19日(日曜日)");
  // QTRY_VERIFY runs the event loop until no dialog of that name remains on the form.
  QTRY_VERIFY(chooser() == nullptr);

  // Escape changes nothing.
  QMetaObject::invokeMethod(form.get(), [&] { form->ChooseDay(Box("txtomiya")); });
  QTRY_VERIFY(chooser() != nullptr);
  dialog = chooser();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  QWidget* inDialog = dialog->focusWidget();
  ASSERT_NE(inDialog, nullptr);
  QTest::keyClick(inDialog, Qt::Key_Left);
  // Left moves the selection, and Escape then discards it, leaving the box as it was.
  QTest::keyClick(inDialog, Qt::Key_Escape);
  EXPECT_EQ(Box("txtomiya")->text(), "平成38年(2026年）04月19日(日曜日)");
  QTRY_VERIFY(chooser() == nullptr);

  // A double click, a click on a day, OK; a school row keeps its own brackets.
  Press("cmdscl");
  // A double click on a dated box opens the chooser too.
  QTest::mouseDClick(Box("txtscl"), Qt::LeftButton);
  dialog = chooser();
  ASSERT_NE(dialog, nullptr);
  auto* view = dialog->findChild<QTableView*>();
  ASSERT_NE(view, nullptr);
  QModelIndex sixth;
  // Searches only the first three rows, so the "6" found belongs to the month shown and not to the
  // next month's days in the bottom rows.
  for (int row = 0; row < view->model()->rowCount() && !sixth.isValid(); ++row) {
    for (int column = 0; column < view->model()->columnCount(); ++column) {
      const QModelIndex index = view->model()->index(row, column);
      if (row < 3 && index.data().toString() == "6") sixth = index;
    }
  }
  ASSERT_TRUE(sixth.isValid());
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(sixth).center());
  // The school date for a 2026/3/15 birthday is 2032/4/1, so the chooser shows April 2032 and the
  // clicked 6th is 2032/4/6.
  EXPECT_EQ(calendarOf(dialog)->selectedDate(), QDate(2032, 4, 6));
  dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  // The school row writes its ASCII brackets, unlike the full-width ones in the お宮参り row.
  EXPECT_EQ(Box("txtscl")->text(), "平成44年(2032年)04月06日(火曜日)");
  QTRY_VERIFY(chooser() == nullptr);

  // No date, no chooser.
  Type("txtseven", "未定");
  // A box whose text is not a date gives no chooser, whether it is asked for directly or by a
  // double click.
  EXPECT_EQ(form->ChooseDay(Box("txtseven")), nullptr);
  QTest::mouseDClick(Box("txtseven"), Qt::LeftButton);
  EXPECT_EQ(chooser(), nullptr);
}

}  // namespace
}  // namespace pelundra
