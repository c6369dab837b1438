#include "window/form1.h"

#include "window/explanation_box.h"
#include "window/face_button.h"
#include "window/japanese_font.h"
#include "window/layout.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QResource>
#include <QTranslator>

#include <algorithm>
#include <variant>

namespace pelundra {

namespace {

QString Qt8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A picture compiled in as raw pixels (premultiplied ARGB): nothing is
// decoded, and the pixels are copied once, into the pixmap. A null pixmap if
// the picture is not of that size.
QPixmap RawPicture(const QString& name, QSize size) {
  const QResource pixels(QStringLiteral(":/pictures/%1.argb").arg(name));
  if (pixels.size() != qint64{size.width()} * size.height() * 4) return {};
  return QPixmap::fromImage(
      QImage(pixels.data(), size.width(), size.height(), QImage::Format_ARGB32_Premultiplied));
}

// The watch at every size it is drawn in, so that a taskbar on any screen
// picks one drawn for it rather than scaling another.
QIcon WatchIcon() {
  QIcon icon;
  for (int size : {PELUNDRA_ICON_SIZES}) {
    icon.addPixmap(RawPicture(QStringLiteral("watch%1").arg(size), QSize(size, size)));
  }
  return icon;
}

// Exact colours. Boxes, labels and the window take theirs from the palette,
// which the style paints as given (a flat fill of Base or Window). Buttons
// paint their own flat face (FaceButton), since a style shades the palette's
// Button colour into a gradient.
constexpr QColor kWindowPink{0xFF, 0xC0, 0xC0};
constexpr QColor kWhite{0xFF, 0xFF, 0xFF};
constexpr QColor kInputGrey{0xC0, 0xC0, 0xC0};
constexpr QColor kOutputBlue{0x80, 0x80, 0xFF};
constexpr QColor kCaptionRed{0xFF, 0x00, 0x00};
constexpr QColor kExplanationBlue{0x00, 0x00, 0xFF};

struct Colours {
  QColor background, text;
};
constexpr Colours kInputColours{kInputGrey, kWhite};
constexpr Colours kOutputColours{kOutputBlue, kWhite};
constexpr Colours kCaptionColours{kCaptionRed, kWhite};
constexpr Colours kExplanationColours{kWindowPink, kExplanationBlue};

void SetColours(QWidget* widget, Colours colours) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, colours.background);
  palette.setColor(QPalette::Window, colours.background);
  palette.setColor(QPalette::Text, colours.text);
  palette.setColor(QPalette::WindowText, colours.text);
  widget->setPalette(palette);
}

// Explanations: editable multi-line boxes that wrap, kept out of the
// keyboard's Tab chain; each becomes an editor when first pressed.
ExplanationBox* MakeExplanationBox(QWidget* parent, const char* name, QRect place, FontSpec font,
                                   const QString& text) {
  auto* box = new ExplanationBox(parent);
  box->setObjectName(QLatin1String(name));
  SetColours(box, kExplanationColours);
  box->setGeometry(place);
  box->setFont(JapaneseFont(font));
  box->setPlainText(text);
  return box;
}

QLineEdit* MakeLineBox(QWidget* parent, const QString& name, QRect place, Colours colours,
                       FontSpec font, bool centred) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  SetColours(box, colours);
  box->setGeometry(place);
  box->setFont(JapaneseFont(font));
  if (centred) box->setAlignment(Qt::AlignCenter);
  return box;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, QRect place) {
  auto* button = new FaceButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(place);
  // Enter presses a focused button too, not only Space.
  button->setAutoDefault(true);
  return button;
}

QLabel* MakePicture(QWidget* parent, const char* name, QRect place, const QPixmap& picture) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(place);
  label->setPixmap(picture);
  label->setScaledContents(true);
  return label;
}

}  // namespace

void PrepareApplication() {
  QApplication::setStyle(QStringLiteral("Fusion"));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.pelundra.Pelundra"));
  RegisterFaceSubstitutes();
  QApplication::setFont(JapaneseFont(kDefaultFont));
}

Form1::Form1(QWidget* parent) : QWidget(parent) {
  RegisterFaceSubstitutes();
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Pelundra"));
  setWindowIcon(WatchIcon());
  setFont(JapaneseFont(kDefaultFont));
  QPalette pink = palette();
  pink.setColor(QPalette::Window, kWindowPink);
  setPalette(pink);
  setAutoFillBackground(true);
  resize(kClientSize);
  // Larger, maximised, but never smaller than the layout: controls keep their
  // places and none is cut off.
  setMinimumSize(kClientSize);
}

// The window is put on the screen first and its controls are made right
// after, before its first paint: the desktop shows the window as soon as it
// can, and the first picture it paints is already complete. Making the
// controls lays out their texts and loads their fonts, the work a window
// does anyway when it first paints its texts.
void Form1::setVisible(bool visible) {
  QWidget::setVisible(visible);
  if (!visible || txthappy_) return;
  BuildControls();
  // Controls made inside a visible window are shown one by one; the message
  // stays hidden until there is something to say.
  for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control != message_) control->show();
  }
  txthappy_->setFocus();
}

void Form1::BuildControls() {
  BuildHeader();
  BuildRows();
  BuildFooter();
  SetTabOrder();

  message_ = new QLabel(this);
  message_->setObjectName(QStringLiteral("message"));
  SetColours(message_, {QColor(0xFF, 0xFF, 0xE0), QColor(0xC0, 0x00, 0x00)});
  message_->setAutoFillBackground(true);
  message_->setFrameStyle(QFrame::Box | QFrame::Plain);  // drawn in the text colour
  message_->setMargin(2);
  message_->setWordWrap(true);
  message_->setAccessibleName(QStringLiteral("お知らせ"));
  // A click on the message lands on the control beneath it.
  message_->setAttribute(Qt::WA_TransparentForMouseEvents);
  message_->hide();

  for (QLineEdit* box : std::as_const(boxes_)) {
    connect(box, &QLineEdit::textEdited, this, &Form1::HideMessage);
  }

  // Printing: Ctrl+P anywhere in the window, and the background's own menu.
  // The boxes keep their own menus.
  auto* print = new QAction(QStringLiteral("印刷…"), this);
  print->setObjectName(QStringLiteral("print"));
  print->setShortcut(QKeySequence::Print);
  print->setShortcutContext(Qt::WindowShortcut);
  connect(print, &QAction::triggered, this, &Form1::OpenPrintDialog);
  addAction(print);
  setContextMenuPolicy(Qt::ActionsContextMenu);
}

void Form1::BuildHeader() {
  for (const Caption& c : kCaptions) {
    QLineEdit* caption =
        MakeLineBox(this, QLatin1String(c.name), c.place, kCaptionColours, c.font, false);
    caption->setFrame(false);
    caption->setFocusPolicy(Qt::ClickFocus);
    caption->setText(QString::fromUtf8(c.text));
    caption->setCursorPosition(0);
  }

  const auto input = [this](const char* name, QRect place, FontSpec font, bool centred,
                            const QString& spoken) {
    QLineEdit* box = MakeLineBox(this, QLatin1String(name), place, kInputColours, font, centred);
    box->setAccessibleName(spoken);
    boxes_.insert(box->objectName(), box);
    return box;
  };
  input("txtname", Twips(480, 600, 2415, 495), {14.25, true, false}, true,
        QStringLiteral("赤ちゃんの名前"));
  txthappy_ =
      input("txthappy", Twips(3120, 600, 3255, 495), kBoldItalic, true, QStringLiteral("生年月日"));
  txtseku2_ = input("txtseku2", Twips(6480, 600, 1095, 495), {18}, true,
                    QStringLiteral("性別（男性は１、女性は２）"));
  txtomiya2_ = input("txtomiya2", Twips(12600, 240, 735, 375), {14.25}, false,
                     QStringLiteral("お宮参りの生後日数"));
  txteat2_ = input("txteat2", Twips(12600, 720, 735, 375), {14.25}, false,
                   QStringLiteral("お食初めの生後日数"));

  MakePicture(this, "Image2", Twips(13440, 240, 960, 855),
              RawPicture(QStringLiteral("baby"), {120, 97}));
}

void Form1::BuildRows() {
  int top = kRowsTop;
  for (const Milestone& m : kMilestones) {
    const QString spoken = Qt8(m.name);
    const Explanation& e = ExplanationOf(m.key);
    const QString explanation = QString::fromUtf8(e.text).trimmed();

    QPushButton* button =
        MakeButton(this, Qt8(m.button), Qt8(m.caption), Twips(400, top, 1500, 375));
    button->setAccessibleName(spoken);
    button->setAccessibleDescription(explanation);
    connect(button, &QPushButton::clicked, this, [this, key = m.key] { Press(key); });

    MakeExplanationBox(this, e.name, Twips(6700, top, 7500, e.heightTwips), e.font,
                       QString::fromUtf8(e.text));

    const auto boxes = m.outputBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      QLineEdit* box = MakeLineBox(this, Qt8(boxes[i]), Twips(2000, top, 4500, 375), kOutputColours,
                                   kOutputFont, false);
      // "七五三の日付（２）" where a row has two boxes.
      box->setAccessibleName(spoken + QStringLiteral("の日付") +
                             (boxes.size() > 1 ? QStringLiteral("（%1）").arg(i + 1) : QString()));
      box->setAccessibleDescription(explanation);
      boxes_.insert(box->objectName(), box);
      top += kRowPitch;
    }
  }
}

void Form1::BuildFooter() {
  QPushButton* end = MakeButton(this, QStringLiteral("cmdend"), QString::fromUtf8(kEndCaption),
                                Twips(10320, 8400, 1500, 375));
  end->setAccessibleName(QStringLiteral("終了"));
  connect(end, &QPushButton::clicked, this, &QWidget::close);

  QLabel* banner = MakePicture(this, "Image1", Twips(12480, 8400, 1740, 375),
                               RawPicture(QStringLiteral("banner"), {332, 59}));
  SetColours(banner, {kWindowPink, QColor(Qt::black)});
  banner->setFrameStyle(QFrame::Box | QFrame::Plain);  // a thin black border
}

void Form1::SetTabOrder() {
  QList<QWidget*> chain{boxes_.value(QStringLiteral("txtname")), txthappy_, txtseku2_, txtomiya2_,
                        txteat2_};
  for (const Milestone& m : kMilestones) {
    chain << findChild<QPushButton*>(Qt8(m.button), Qt::FindDirectChildrenOnly);
    for (std::string_view name : m.outputBoxes()) chain << boxes_.value(Qt8(name));
  }
  chain << findChild<QPushButton*>(QStringLiteral("cmdend"), Qt::FindDirectChildrenOnly);
  for (qsizetype i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void Form1::Press(MilestoneKey key) {
  HideMessage();
  const MilestoneInputs inputs{txthappy_->text().toStdString(), txtseku2_->text().toStdString(),
                               txtomiya2_->text().toStdString(), txteat2_->text().toStdString()};
  const MilestoneResult result = EvaluateMilestone(key, inputs);

  if (const auto* writes = std::get_if<Writes>(&result)) {
    for (const BoxWrite& w : writes->writes) {
      if (QLineEdit* box = boxes_.value(QString::fromStdString(w.box))) {
        box->setText(QString::fromStdString(w.text));
      }
    }
  } else if (std::holds_alternative<NoChange>(result)) {
    ShowMessage(txtseku2_, QStringLiteral("性別の欄に、男の子は１、女の子は２を入力して下さい。"));
  } else if (std::holds_alternative<BirthdayUnreadable>(result)) {
    ShowMessage(txthappy_,
                QStringLiteral("生年月日を読み取れません。2024/4/1 のように入力して下さい。"));
  } else if (std::holds_alternative<DateOutOfRange>(result)) {
    const std::string_view countBox = MilestoneOf(key).countBox;
    QLineEdit* atFault = countBox.empty() ? txthappy_ : boxes_.value(Qt8(countBox));
    ShowMessage(atFault, QStringLiteral("計算した日付が1926年～9999年の範囲外です。"));
  }
}

void Form1::ShowMessage(QLineEdit* box, const QString& text) {
  message_->setText(text);
  // One line where the window is wide enough; just below the box at fault,
  // kept inside the window.
  const int margin = 4;
  const int width =
      std::min(message_->fontMetrics().horizontalAdvance(text) + 12, this->width() - 2 * margin);
  message_->setFixedWidth(width);
  message_->adjustSize();
  const int left = std::clamp(box->x(), margin, std::max(margin, this->width() - width - margin));
  message_->move(left, box->geometry().bottom() + 2);
  message_->show();
  message_->raise();
  // Any later press or key in the window takes the message away; the event
  // itself goes on to its control.
  qApp->installEventFilter(this);
  QAccessibleEvent alert(message_, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
  box->setFocus();
  box->selectAll();
}

PlanPage Form1::Plan() {
  if (!txthappy_) BuildControls();  // a window never shown prints its empty boxes
  PlanPage page{boxes_.value(QStringLiteral("txtname"))->text(),
                txthappy_->text(),
                {},
                RawPicture(QStringLiteral("baby"), {120, 97}).toImage()};
  for (const Milestone& m : kMilestones) {
    PlanRow row{Qt8(m.caption), {}, {}};
    for (std::string_view name : m.outputBoxes()) row.dates << boxes_.value(Qt8(name))->text();
    const auto* explanation = findChild<ExplanationBox*>(QLatin1String(ExplanationOf(m.key).name),
                                                         Qt::FindDirectChildrenOnly);
    row.explanation = explanation->toPlainText();
    page.rows << row;
  }
  return page;
}

void Form1::PrintPlan(QPrinter* printer) { PaintPlanPage(Plan(), *printer); }

void Form1::OpenPrintDialog() {
  // The print dialog is Qt's own: it speaks Japanese like the window, with
  // Qt's translations, loaded the first time it is needed.
  static const bool translated = [] {
    auto* translator = new QTranslator(qApp);
    const bool loaded =
        translator->load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return loaded && QCoreApplication::installTranslator(translator);
  }();
  (void)translated;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setDocName(PlanHeading(boxes_.value(QStringLiteral("txtname"))->text()));
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle(QStringLiteral("印刷"));
  if (dialog.exec() == QDialog::Accepted) PrintPlan(&printer);
}

void Form1::HideMessage() {
  qApp->removeEventFilter(this);
  message_->hide();
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
      if (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this) {
        HideMessage();
      }
      break;
    default:
      break;
  }
  return false;
}

}  // namespace pelundra
