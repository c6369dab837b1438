// The window as laid out, headless: its size and pictures, every control
// where it was drawn, the buttons' faces, the explanations, the start state,
// the tab order, and a window never smaller than its layout.

#include "window/face_button.h"
#include "window/testing/window_fixture.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include <cmath>
#include <string>

namespace pelundra {
namespace {

using namespace testing_support;

// Converts twips to pixels at 15 twips per pixel, rounded to the nearest: 480 gives 32, 2415 gives
// 161 and 400 (26.67) gives 27, so FromTwips(400, 1200, 1500, 375) is 27,80 sized 100×25.
constexpr int kPx(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }
QRect FromTwips(int l, int t, int w, int h) { return {kPx(l), kPx(t), kPx(w), kPx(h)}; }

// Picks the widget type a row must have and which checks it gets: line and caption are QLineEdit,
// text is QPlainTextEdit, button is QPushButton and picture is QLabel.
enum class Kind { line, caption, text, button, picture };

// One row of the table: where the control sits, the colours and font it must show and its starting
// text; kind decides which of these are checked.
struct Control {
  const char* name;
  Kind kind;
  int left, top, width, height;  // twips
  const char* background;        // nullptr for pictures
  const char* colour;            // text colour; nullptr where not checked
  // Font size in points; the rows for pictures carry 9, but pictures never have their font
  // checked.
  double points;
  bool bold, italic;
  const char* preset;  // nullptr: not a fixed text
};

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

// Checks the window's name, title, size, background, font and icons, and that each table rectangle
// fits in it.
TEST_F(WindowTest, TheWindowItself) {
  EXPECT_EQ(form->objectName(), "Form1");
  EXPECT_EQ(form->windowTitle(), "Pelundra");
  // 963×589 pixels holds the farthest controls: Image2 ends at x 896+64=960 and cmdend at y
  // 560+25=585.
  EXPECT_EQ(form->size(), QSize(963, 589));
  EXPECT_EQ(MostCommonColour(form.get()), QColor(kPink));
  // Compares the requested family by name; whether a face with Japanese glyphs really stands in is
  // checked for each control in EveryControlAsLaidOut.
  EXPECT_EQ(form->font().family(), "ＭＳ Ｐゴシック");
  EXPECT_EQ(form->font().pointSizeF(), 9);
  // Built in ascending order and compared whole after the loop, so the icon must offer exactly 16,
  // 32 and 48, in that order.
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
    // form->rect() starts at 0,0, so a row moved past the right or bottom edge fails here under
    // its own name.
    EXPECT_TRUE(form->rect().contains(FromTwips(c.left, c.top, c.width, c.height))) << c.name;
  }
}

// Finds each row by object name, checks that it sits directly on the window at its converted
// rectangle, then runs the checks for its kind, its background and its font.
TEST_F(WindowTest, EveryControlAsLaidOut) {
  int found = 0;
  for (const auto& c : kControls) {
    SCOPED_TRACE(c.name);
    // findChild searches all descendants by object name; the parent check below then insists on a
    // direct child.
    QWidget* w = form->findChild<QWidget*>(QLatin1String(c.name));
    // ASSERT ends the whole test at the first missing control, so the rows after it go unchecked.
    ASSERT_NE(w, nullptr);
    ++found;
    // Only for a direct child is geometry() in the window's coordinates, the ones the table's
    // twips convert to.
    EXPECT_EQ(w->parentWidget(), form.get());
    EXPECT_EQ(w->geometry(), FromTwips(c.left, c.top, c.width, c.height));
    switch (c.kind) {
      case Kind::line: {
        auto* line = qobject_cast<QLineEdit*>(w);
        ASSERT_NE(line, nullptr);
        // Input lines must start empty: their preset is the empty string.
        EXPECT_EQ(line->text(), c.preset);
        EXPECT_FALSE(line->isReadOnly());
        EXPECT_EQ(line->palette().color(QPalette::Text), QColor(c.colour));
        break;
      }
      case Kind::caption: {
        auto* caption = qobject_cast<QLineEdit*>(w);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), QString::fromUtf8(c.preset));
        EXPECT_FALSE(caption->isReadOnly());
        // Only the Tab bit is tested, so a caption may still take focus from a click.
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
        // Wrapping at the widget's width is what ExplanationsWrapInsideTheirWidth relies on for
        // Text22.
        EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        EXPECT_EQ(box->focusPolicy() & Qt::TabFocus, 0) << "not in the Tab chain";
        // Makes Tab move on instead of inserting a tab character;
        // AnExplanationIsEditedWhereItIsPressed presses Tab to check this.
        EXPECT_TRUE(box->tabChangesFocus());
        EXPECT_EQ(box->palette().color(QPalette::Text), QColor(c.colour));
        // With wrapping at the widget's width no horizontal bar is needed, and one would cover
        // part of a box only 25 pixels high.
        EXPECT_EQ(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        break;
      }
      case Kind::button: {
        auto* button = qobject_cast<QPushButton*>(w);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf8(c.preset));
        // Qt reads a single & in a button's text as a mnemonic marker and hides it, so none may
        // appear.
        EXPECT_FALSE(button->text().contains('&')) << "no access keys";
        // Buttons are checked on ButtonText, the role their label is painted in; the other kinds
        // are checked on Text.
        EXPECT_EQ(button->palette().color(QPalette::ButtonText), QColor(c.colour));
        break;
      }
      case Kind::picture: {
        auto* picture = qobject_cast<QLabel*>(w);
        ASSERT_NE(picture, nullptr);
        // Scaled contents stretch the picture to the label, such as Image2's 120×97 pixmap into a
        // 64×57 box.
        EXPECT_TRUE(picture->hasScaledContents());
        EXPECT_FALSE(picture->pixmap().isNull());
        break;
      }
    }
    // Pictures have a null background in the table, so they skip this check.
    if (c.background) {
      EXPECT_EQ(MostCommonColour(w), QColor(c.background));
    }
    // Pictures draw no text, so their font goes unchecked.
    if (c.kind != Kind::picture) {
      const QFont font = w->font();
      EXPECT_EQ(font.family(), "ＭＳ Ｐゴシック");
      // Sizes such as 14.25 and 9.75 are compared as doubles.
      EXPECT_DOUBLE_EQ(font.pointSizeF(), c.points);
      EXPECT_EQ(font.bold(), c.bold);
      EXPECT_EQ(font.italic(), c.italic);
      // The face that stands in has Japanese glyphs.
      EXPECT_TRUE(QFontMetrics(font).inFontUcs4(U'年')) << QFontInfo(font).family().toStdString();
    }
  }
  // found counts the rows that passed the ASSERTs, and any failed ASSERT ends the test, so this
  // pins the table at 58 rows.
  EXPECT_EQ(found, 58);
}

// The labels keep the pictures' own pixels and sizes, and the picture files keep their colour
// depths.
TEST_F(WindowTest, PicturesAtTheirSizes) {
  // The label's pixmap holds the picture at its own size even though the label scales it on
  // screen.
  const auto pixmap = [&](const char* name) {
    return form->findChild<QLabel*>(QLatin1String(name))->pixmap();
  };
  // Shown pixel for pixel as drawn: the build's raw copies are faithful.
  const auto rgb = [](const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); };
  // Converting both sides to RGB32 compares colour values only, not storage format or alpha.
  EXPECT_EQ(rgb(pixmap("Image2").toImage()), rgb(QImage(Picture("baby.png"))));
  EXPECT_EQ(rgb(pixmap("Image1").toImage()), rgb(QImage(Picture("banner.png"))));
  // These native sizes are larger than the labels (64×57 and 116×25), which scale the pictures
  // only when drawing them.
  EXPECT_EQ(pixmap("Image2").size(), QSize(120, 97));
  EXPECT_EQ(pixmap("Image1").size(), QSize(332, 59));
  // As drawn: a 256-colour baby, a 24-bit banner, a 16-colour watch.
  const QImage baby(Picture("baby.png"));
  // The baby picture is Indexed8, with more than 16 and at most 256 palette entries.
  EXPECT_EQ(baby.format(), QImage::Format_Indexed8);
  EXPECT_LE(baby.colorCount(), 256);
  EXPECT_GT(baby.colorCount(), 16);
  EXPECT_EQ(QImage(Picture("banner.png")).format(), QImage::Format_RGB32);
  // The two smallest watches keep a palette of at most 16 colours.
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
    EXPECT_EQ(qAlpha(watch.pixel(0, size - 1)), 0) << size;
  }
}

// The buttons' faces in every state a button shows: the face colour over
// most of it, the edge around it, black while it has the focus, darker while
// it is held down. Counted in device pixels, so it holds at any scale.
TEST_F(WindowTest, ButtonFacesInEveryState) {
  // cmdseven is the one button drawn in all four states.
  auto* button = Button("cmdseven");
  // Moves focus to the button or away to the window and holds the button down only for the grab.
  // It then releases it, so the next state starts with the button up.
  const auto look = [&](bool focused, bool down) {
    if (focused)
      button->setFocus();
    else
      form->setFocus();
    button->setDown(down);
    // The grab is in device pixels; RGB32 gives opaque colours that pixelColor can compare
    // exactly.
    const QImage image = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    button->setDown(false);
    return image;
  };
  // Counts pixels exactly equal to the colour; blended pixels of near colours don't count.
  const auto count = [](const QImage& image, QColor colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
    }
    return n;
  };
  for (bool focused : {false, true}) {
    for (bool down : {false, true}) {
      SCOPED_TRACE(std::string(focused ? "focused" : "") + (down ? " down" : ""));
      const QImage image = look(focused, down);
      // At scale 1 a 100×25 button has 2500 pixels, so the face must cover more than 1250 of them.
      const int all = image.width() * image.height();
      // Down darkens the face to E0,68,68, and focus turns the edge from A0,50,50 to black.
      const QColor face = down ? QColor(0xE0, 0x68, 0x68) : QColor(kButton);
      const QColor edge = focused ? QColor(kBlack) : QColor(0xA0, 0x50, 0x50);
      EXPECT_GT(count(image, face), all / 2);
      // The corners and the middle of each side are the edge.
      for (QPoint p : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1),
                       QPoint(image.width() / 2, 0), QPoint(0, image.height() / 2)}) {
        EXPECT_EQ(image.pixelColor(p), edge) << p.x() << "," << p.y();
      }
    }
  }
}

// Text22 is 500×57 pixels (7500×855 twips); its two sentences must break into at least two lines,
// none wider than the viewport.
TEST_F(WindowTest, ExplanationsWrapInsideTheirWidth) {
  auto* text22 = form->findChild<QPlainTextEdit*>(QStringLiteral("Text22"));
  const QTextBlock block = text22->document()->firstBlock();
  EXPECT_GE(block.layout()->lineCount(), 2);
  // Every line it wraps into is inside the box.
  const QRectF text = text22->document()->documentLayout()->blockBoundingRect(block);
  EXPECT_LE(text.width(), text22->viewport()->width());
}

// Tests a click, typing, an input method's commit and Tab in explanation boxes that start with
// preset text.
TEST_F(WindowTest, AnExplanationIsEditedWhereItIsPressed) {
  auto* box = form->findChild<QPlainTextEdit*>(QStringLiteral("Text21"));  // 満１歳のお誕生日。
  // A press after the end of the text puts the cursor there.
  ClickWindowAt(form.get(), box->geometry().center());
  EXPECT_EQ(QApplication::focusWidget(), box);
  // The preset text is no edit to undo.
  EXPECT_FALSE(box->document()->isUndoAvailable());
  // With nothing to undo, Ctrl+Z leaves the preset as it was.
  QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(box->toPlainText(), "満１歳のお誕生日。");
  // A key event with Key_unknown and a text delivers only the text, sent to whatever has focus, so
  // this also checks that the click gave the box focus.
  QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                      QStringLiteral("おめでとう"), Qt::NoModifier);
  EXPECT_EQ(box->toPlainText(), "満１歳のお誕生日。おめでとう");
  // A press at the very start of another puts it before the first character.
  auto* other = form->findChild<QPlainTextEdit*>(QStringLiteral("Text28"));
  // Three pixels right and four down from the top-left corner lies before the first glyph.
  ClickWindowAt(form.get(), other->geometry().topLeft() + QPoint(3, 4));
  QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                      QStringLiteral("春、"), Qt::NoModifier);
  EXPECT_EQ(other->toPlainText(), "春、高等学校に入学。");
  // An input method's text lands in it as typed text does.
  QInputMethodEvent composed;
  composed.setCommitString(QStringLiteral("桜"));
  QApplication::sendEvent(other, &composed);
  EXPECT_EQ(other->toPlainText(), "春、桜高等学校に入学。");
  // Tab leaves it for the next control rather than typing a tab.
  QTest::keyClick(other, Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), other);
  EXPECT_FALSE(other->toPlainText().contains('\t'));
}

// Every box from Boxes() starts empty, focus starts in the birthday box txthappy rather than in
// txtname, and no message shows.
TEST_F(WindowTest, StartState) {
  for (const auto& [name, text] : Boxes().asKeyValueRange())
    EXPECT_EQ(text, "") << name.toStdString();
  EXPECT_EQ(form->focusWidget(), Box("txthappy"));
  EXPECT_FALSE(Message()->isVisible());
}

TEST_F(WindowTest, TabOrder) {
  // Tab runs through the five inputs, then through each milestone's button and its output boxes in
  // kMilestones order, and ends at cmdend.
  QStringList expected{"txtname", "txthappy", "txtseku2", "txtomiya2", "txteat2"};
  for (const Milestone& m : kMilestones) {
    expected << QString::fromUtf8(m.button.data(), m.button.size());
    for (auto box : m.outputBoxes()) expected << QString::fromUtf8(box.data(), box.size());
  }
  expected << "cmdend";
  QStringList chain;
  // Walks the focus chain once round from txtname and keeps only widgets with Tab focus, so
  // captions and explanations drop out. The loop ends on coming back to txtname.
  QWidget* w = Box("txtname");
  do {
    if (w->focusPolicy() & Qt::TabFocus) chain << w->objectName();
    w = w->nextInFocusChain();
  } while (w != Box("txtname"));
  EXPECT_EQ(chain, expected);
}

TEST_F(WindowTest, NeverSmallerThanTheLayoutButFreeToGrow) {
  // The minimum is the client size, so a smaller resize is clamped up to it.
  EXPECT_EQ(form->minimumSize(), Form1::kClientSize);
  form->resize(400, 300);
  EXPECT_EQ(form->size(), Form1::kClientSize);
  // The window can grow without limit and has a maximize button.
  EXPECT_TRUE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(form->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  form->resize(1200, 800);
  EXPECT_EQ(form->size(), QSize(1200, 800));
  // Controls keep their fixed places when the window grows: txtadu stays at 133,528, sized 300×25.
  EXPECT_EQ(Box("txtadu")->geometry(), FromTwips(2000, 7920, 4500, 375)) << "controls stay";
}

}  // namespace
}  // namespace pelundra
