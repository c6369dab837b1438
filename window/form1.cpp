#include "window/form1.h"

#include "calendar/era.h"
#include "milestones/ical.h"
#include "milestones/notes.h"
#include "window/day_chooser.h"
#include "window/face_button.h"
#include "window/japanese_font.h"
#include "window/layout.h"
#include "window/messages.h"
#include "window/spoken.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QTextDocument>
#include <QTranslator>

#include <algorithm>
#include <variant>

namespace pelundra {

namespace {

// The pictures are PNGs compiled in through Qt's resource system.
QString PicturePath(const QString& name) { return QStringLiteral(":/pictures/%1.png").arg(name); }

// The sizes a window manager asks a window for; the installed icon theme
// serves every other size. Each is decoded only when it is asked for.
QIcon WatchIcon() {
  QIcon icon;
  for (int size : {16, 32, 48}) {
    icon.addFile(PicturePath(QStringLiteral("watch%1").arg(size)), QSize(size, size));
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

// The margin between an explanation's frame and its text: one pixel, so
// that a line of text fits the 25 pixels of a row.
constexpr int kExplanationMargin = 1;

// Explanations: editable multi-line boxes that wrap, kept out of the
// keyboard's Tab chain (Tab inside one moves on, as in a form).
QPlainTextEdit* MakeExplanationBox(QWidget* parent, const Explanation& e, QRect place,
                                   const QString& spoken) {
  auto* box = new QPlainTextEdit(parent);
  box->setObjectName(QLatin1String(e.name));
  SetColours(box, kExplanationColours);
  box->setGeometry(place);
  box->setFont(JapaneseFont(e.font));
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setFocusPolicy(Qt::ClickFocus);
  box->setTabChangesFocus(true);
  box->setAccessibleName(spoken + QStringLiteral("の説明"));
  box->document()->setDocumentMargin(kExplanationMargin);
  // Straight into the document: the editor need not scroll its cursor into
  // view (its first layout, for nothing) before it is even shown.
  box->document()->setPlainText(QString::fromUtf8(e.text));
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

// A row's explanation as the layout gives it, for what a screen reader says
// of the row's button and boxes.
QString PresetExplanation(MilestoneKey key) {
  return QString::fromUtf8(ExplanationOf(key).text).trimmed();
}

// A screen reader and voice control name a button by its caption; blanks
// that only space the letters out ("成     人") are not spoken.
QString SpokenCaption(const QString& caption) { return QString(caption).remove(u' '); }

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, QRect place) {
  auto* button = new FaceButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(place);
  button->setAccessibleName(SpokenCaption(caption));
  // Enter presses a focused button too, not only Space.
  button->setAutoDefault(true);
  return button;
}

QLabel* MakePicture(QWidget* parent, const char* name, QRect place, const QString& picture,
                    const QString& spoken) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(place);
  label->setPixmap(QPixmap(PicturePath(picture)));
  label->setScaledContents(true);
  label->setAccessibleName(spoken);
  return label;
}

}  // namespace

void PrepareApplication() {
  QApplication::setStyle(QStringLiteral("Fusion"));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.pelundra.Pelundra"));
  RegisterFaceSubstitutes();
  QApplication::setFont(JapaneseFont(kDefaultFont));
  // Qt's own texts (a box's menu, the print dialog) in Japanese from the
  // start, like the window's.
  auto* translator = new QTranslator(qApp);
  if (translator->load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  }
}

Form1::Form1(QWidget* parent) : QWidget(parent) {
  InstallAccessibleRoles();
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
  // A click on the message lands on the control beneath it.
  message_->setAttribute(Qt::WA_TransparentForMouseEvents);
  message_->hide();

  // What a press wrote, for a screen reader to speak where the user is.
  announcement_ = MakeAnnouncement(this);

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
  auto* exportPlan = new QAction(QStringLiteral("カレンダーに書き出す…"), this);
  exportPlan->setObjectName(QStringLiteral("exportCalendar"));
  connect(exportPlan, &QAction::triggered, this, &Form1::OpenExportDialog);
  addAction(exportPlan);
  setContextMenuPolicy(Qt::ActionsContextMenu);
  // A school row's note depends on the birthday too.
  connect(txthappy_, &QLineEdit::textChanged, this, [this] {
    for (QLineEdit* box : rowOf_.keys()) UpdateNote(box);
  });

  txthappy_->setFocus();
}

void Form1::BuildHeader() {
  for (const Caption& c : kCaptions) {
    QLineEdit* caption =
        MakeLineBox(this, QLatin1String(c.name), c.place, kCaptionColours, c.font, false);
    caption->setFrame(false);
    caption->setFocusPolicy(Qt::ClickFocus);
    caption->setText(QString::fromUtf8(c.text));
    caption->setCursorPosition(0);
    caption->setAccessibleName(QString::fromUtf8(c.spoken));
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

  MakePicture(this, "Image2", Twips(13440, 240, 960, 855), QStringLiteral("baby"),
              QStringLiteral("枕で眠る赤ちゃんの絵"));
}

void Form1::BuildRows() {
  int top = kRowsTop;
  for (const Milestone& m : kMilestones) {
    const QString spoken = Qt8(m.name);
    const Explanation& e = ExplanationOf(m.key);
    const QString explanation = PresetExplanation(m.key);

    QPushButton* button =
        MakeButton(this, Qt8(m.button), Qt8(m.caption), Twips(400, top, 1500, 375));
    button->setAccessibleDescription(explanation);
    connect(button, &QPushButton::clicked, this, [this, key = m.key] { Press(key); });

    MakeExplanationBox(this, e, Twips(6700, top, 7500, e.heightTwips), spoken);

    const auto boxes = m.outputBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      QLineEdit* box = MakeLineBox(this, Qt8(boxes[i]), Twips(2000, top, 4500, 375), kOutputColours,
                                   kOutputFont, false);
      // "七五三の日付（２）" where a row has two boxes.
      box->setAccessibleName(spoken + QStringLiteral("の日付") +
                             (boxes.size() > 1 ? QStringLiteral("（%1）").arg(i + 1) : QString()));
      box->setAccessibleDescription(explanation);
      boxes_.insert(box->objectName(), box);
      rowOf_.insert(box, m.key);
      // A date in the box carries its note; a double click, Alt+Down or its
      // menu opens the day chooser.
      connect(box, &QLineEdit::textChanged, this, [this, box] { UpdateNote(box); });
      box->installEventFilter(this);
      box->setContextMenuPolicy(Qt::CustomContextMenu);
      connect(box, &QWidget::customContextMenuRequested, this,
              [this, box](const QPoint& at) { ShowBoxMenu(box, at); });
      top += kRowPitch;
    }
  }
}

void Form1::BuildFooter() {
  QPushButton* end = MakeButton(this, QStringLiteral("cmdend"), QString::fromUtf8(kEndCaption),
                                Twips(10320, 8400, 1500, 375));
  connect(end, &QPushButton::clicked, this, &QWidget::close);

  QLabel* banner = MakePicture(this, "Image1", Twips(12480, 8400, 1740, 375),
                               QStringLiteral("banner"), QStringLiteral("Pelundra の題字"));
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
  Announce(announcement_, {});
  const MilestoneResult result = EvaluateMilestone(key, Inputs());

  if (const auto* writes = std::get_if<Writes>(&result)) {
    QStringList written;
    for (const BoxWrite& w : writes->writes) {
      if (QLineEdit* box = boxes_.value(QString::fromStdString(w.box))) {
        box->setText(QString::fromStdString(w.text));
        if (!box->text().isEmpty()) written << box->text();
      }
    }
    // Heard where the user is, without a move to the box: the button
    // describes what it wrote, and the announcement speaks it at once.
    const QString spoken = written.join(QStringLiteral("、"));
    if (auto* button = findChild<QPushButton*>(Qt8(MilestoneOf(key).button))) {
      button->setAccessibleDescription(spoken);
    }
    Announce(announcement_, spoken);
  } else if (QLineEdit* atFault = boxes_.value(BoxAtFault(result))) {
    // The result names the input at fault; the message says what to fix.
    ShowMessage(atFault, MessageOf(result));
  }
}

void Form1::ShowMessage(QLineEdit* box, const QString& text, bool focusBox) {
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
  if (!focusBox) return;
  // The box at fault carries the message too, so a screen reader that
  // speaks the newly focused box says what is wrong with it.
  messageBox_ = box;
  box->setAccessibleDescription(text);
  box->setFocus();
  box->selectAll();
}

namespace {

// "３歳" beside each date of a 七五三 pair; empty beside an empty box.
QStringList ShichigosanAgeLabels(const QStringList& pair) {
  const auto ages = ShichigosanAges(pair.value(0).toStdString(), pair.value(1).toStdString());
  QStringList labels;
  for (int age : ages) {
    // Full-width digits, as the window's own texts write ages.
    labels << (age ? QString(QChar(0xFF10 + age)) + QStringLiteral("歳") : QString());
  }
  return labels;
}

}  // namespace

QString Form1::ExplanationText(MilestoneKey key) const {
  return findChild<QPlainTextEdit*>(QLatin1String(ExplanationOf(key).name),
                                    Qt::FindDirectChildrenOnly)
      ->toPlainText();
}

MilestoneInputs Form1::Inputs() const {
  return {txthappy_->text().toStdString(), txtseku2_->text().toStdString(),
          txtomiya2_->text().toStdString(), txteat2_->text().toStdString()};
}

PlanPage Form1::Plan() {
  PlanPage page{boxes_.value(QStringLiteral("txtname"))->text(),
                txthappy_->text(),
                {},
                QImage(PicturePath(QStringLiteral("baby")))};
  // Each box against what its button would write now; the window keeps no
  // other record of how its texts came to be.
  const MilestoneInputs inputs = Inputs();
  for (const Milestone& m : kMilestones) {
    PlanRow row{Qt8(m.caption), {}, {}};
    const MilestoneResult now = EvaluateMilestone(m.key, inputs);
    QStringList texts, wouldWrite;
    for (std::string_view name : m.outputBoxes()) {
      texts << boxes_.value(Qt8(name))->text();
      QString text;
      if (const auto* writes = std::get_if<Writes>(&now)) {
        for (const BoxWrite& w : writes->writes) {
          if (w.box == name) text = QString::fromStdString(w.text);
        }
      }
      wouldWrite << text;
    }
    const QStringList labels =
        m.key == MilestoneKey::san ? ShichigosanAgeLabels(texts) : QStringList();
    const QStringList labelsNow =
        m.key == MilestoneKey::san ? ShichigosanAgeLabels(wouldWrite) : QStringList();
    for (qsizetype i = 0; i < texts.size(); ++i) {
      PlanDate date{texts[i], labels.value(i), {}, {}, {}};
      if (const auto day = ParseDateText(texts[i].toStdString())) {
        date.beside = Qt8(RokuyoAndHoliday(*day));
        date.notes << Qt8(ReigningEraText(*day));
        if (m.key == MilestoneKey::todoke) {
          if (const auto deadline = RegistrationDeadlineLine(*day)) date.notes << Qt8(*deadline);
        }
      }
      if (std::holds_alternative<Writes>(now)) {
        if (wouldWrite[i] != texts[i]) {
          date.now = QStringLiteral("今の入力では ") +
                     (wouldWrite[i].isEmpty() ? QStringLiteral("空欄になります")
                      : labelsNow.value(i).isEmpty()
                          ? wouldWrite[i]
                          : labelsNow.value(i) + QStringLiteral("　") + wouldWrite[i]);
        }
      } else if (!texts[i].isEmpty()) {
        date.now = QStringLiteral("今の入力では 書き込まれません（") + MessageOf(now) +
                   QStringLiteral("）");
      }
      row.dates << date;
    }
    row.explanation = ExplanationText(m.key);
    page.rows << row;
  }
  return page;
}

bool Form1::PrintPlan(QPrinter* printer) {
  const QString fault = PaintPlanPage(Plan(), *printer);
  if (fault.isEmpty()) return true;
  // Told where the plan begins, the name; the focus stays where it was.
  ShowMessage(boxes_.value(QStringLiteral("txtname")),
              QStringLiteral("印刷できませんでした。") + fault, false);
  return false;
}

void Form1::OpenPrintDialog() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setDocName(PlanHeading(boxes_.value(QStringLiteral("txtname"))->text()));
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle(QStringLiteral("印刷"));
  if (dialog.exec() == QDialog::Accepted) PrintPlan(&printer);
}

void Form1::UpdateNote(QLineEdit* box) {
  const MilestoneKey key = rowOf_.value(box);
  const auto day = ParseDateText(box->text().toStdString());
  const QString note =
      day ? Qt8(DateNote(key, *day, ParseDateText(txthappy_->text().toStdString()))) : QString();
  box->setToolTip(note);
  box->setAccessibleDescription(note.isEmpty() ? PresetExplanation(key) : note);
}

void Form1::ShowBoxMenu(QLineEdit* box, const QPoint& at) {
  QMenu* menu = box->createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->addSeparator();
  QAction* choose = menu->addAction(QStringLiteral("日を選ぶ…"));
  choose->setObjectName(QStringLiteral("chooseDay"));
  choose->setEnabled(ParseDateText(box->text().toStdString()).has_value());
  connect(choose, &QAction::triggered, this, [this, box] { ChooseDay(box); });
  menu->popup(box->mapToGlobal(at));
}

QDialog* Form1::ChooseDay(QLineEdit* box) {
  const auto day = ParseDateText(box->text().toStdString());
  if (!day || !rowOf_.contains(box)) return nullptr;
  const MilestoneKey key = rowOf_.value(box);
  auto* chooser = new DayChooser(key, *day, ParseDateText(txthappy_->text().toStdString()), this);
  chooser->setAttribute(Qt::WA_DeleteOnClose);
  connect(chooser, &QDialog::accepted, this, [box, chooser, key] {
    // The user's edit of the box, in its row's own pattern.
    if (const auto text = EraDatedText(chooser->chosen(), DayPatternOf(key))) {
      box->setText(QString::fromStdString(*text));
    }
  });
  chooser->open();
  return chooser;
}

bool Form1::ExportCalendar(const QString& path) {
  const QString name = boxes_.value(QStringLiteral("txtname"))->text().trimmed();
  const auto birthday = ParseDateText(txthappy_->text().toStdString());
  // Events are named for good by the birthday, the box and the name, so the
  // same plan imported again updates its events.
  const QString who = QString::fromLatin1(
      QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
  const std::string born = birthday ? FormatDate(*birthday, "yyyymmdd") : std::string{"nobirthday"};
  CalendarFile file{PlanHeading(name).toStdString(),
                    "-//Pelundra//Pelundra " PELUNDRA_VERSION "//JA",
                    QDateTime::currentDateTimeUtc()
                        .toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"))
                        .toStdString(),
                    {}};
  for (const Milestone& m : kMilestones) {
    const auto names = m.outputBoxes();
    QStringList texts;
    for (std::string_view box : names) texts << boxes_.value(Qt8(box))->text();
    const QStringList ages =
        m.key == MilestoneKey::san ? ShichigosanAgeLabels(texts) : QStringList();
    const QString explanation = ExplanationText(m.key).trimmed();
    for (qsizetype i = 0; i < texts.size(); ++i) {
      const auto day = ParseDateText(texts[i].toStdString());
      if (!day) continue;
      QStringList about;
      if (!name.isEmpty()) about << name;
      if (!ages.value(i).isEmpty()) about << ages.value(i);
      const QString summary =
          QString(Qt8(m.caption)).remove(u' ') +
          (about.isEmpty() ? QString()
                           : QStringLiteral("（") + about.join(u'・') + QStringLiteral("）"));
      const QString description = texts[i] + QStringLiteral("\n") +
                                  Qt8(DateNote(m.key, *day, birthday)) + QStringLiteral("\n") +
                                  explanation;
      file.events.push_back({born + "-" + std::string{names[static_cast<std::size_t>(i)]} + "-" +
                                 who.toStdString() + "@pelundra",
                             *day, summary.toStdString(), description.toStdString()});
    }
  }
  const std::string text = CalendarText(file);
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly) ||
      out.write(text.data(), static_cast<qint64>(text.size())) !=
          static_cast<qint64>(text.size()) ||
      !out.commit()) {
    ShowMessage(boxes_.value(QStringLiteral("txtname")),
                QStringLiteral("カレンダーに書き出せませんでした。") + out.errorString(), false);
    return false;
  }
  return true;
}

void Form1::OpenExportDialog() {
  const QString name = boxes_.value(QStringLiteral("txtname"))->text();
  const QString path = QFileDialog::getSaveFileName(
      this, QStringLiteral("カレンダーに書き出す"),
      QDir::home().filePath(PlanHeading(name) + QStringLiteral(".ics")),
      QStringLiteral("iCalendar (*.ics)"));
  if (!path.isEmpty()) ExportCalendar(path);
}

void Form1::HideMessage() {
  qApp->removeEventFilter(this);
  message_->hide();
  if (messageBox_) {
    // Back to what the box always says of itself.
    messageBox_->setAccessibleDescription(QString());
    messageBox_ = nullptr;
  }
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (auto* box = qobject_cast<QLineEdit*>(watched); box && rowOf_.contains(box)) {
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
    const bool altDown = key && key->key() == Qt::Key_Down && key->modifiers() == Qt::AltModifier;
    if ((doubleClick || altDown) && ChooseDay(box)) return true;
  }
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
