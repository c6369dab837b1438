#include "window/form1.h"

#include "milestones/notes.h"
#include "window/date_box.h"
#include "window/face_button.h"
#include "window/japanese_font.h"
#include "window/layout.h"
#include "window/look.h"
#include "window/message_popup.h"
#include "window/qt8.h"
#include "window/spoken.h"
#include "window/spoken/menus.h"
#include "window/spoken/notifications.h"
#include "window/spoken/text_boxes.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>

// The window as made: its controls, their places, names and texts, its
// actions and their keys.

namespace pelundra {

namespace {

// The sizes a window manager asks a window for; the installed icon theme
// serves every other size. Each is decoded only when it is asked for.
QIcon WatchIcon() {
  QIcon icon;
  for (int size : {16, 32, 48}) {
    icon.addFile(PicturePath(QStringLiteral("watch%1").arg(size)), QSize(size, size));
  }
  return icon;
}

// The margin between an explanation's frame and its text: one pixel, so
// that a line of text fits the 25 pixels of a row.
constexpr int kExplanationMargin = 1;

// How long typing pauses before a fix, or a new reason, is said: past a
// key's echo, before the family moves on.
constexpr int kTypingPauseMs = 1000;

// Explanations: editable multi-line boxes that wrap, kept out of the
// keyboard's Tab chain (Tab inside one moves on, as in a form).
QPlainTextEdit* MakeExplanationBox(QWidget* parent, const Explanation& e, QRect place,
                                   const QString& spoken) {
  auto* box = new QPlainTextEdit(parent);
  SpeakAsTextAlone(box);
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
  box->document()->setPlainText(Qt8(DefaultExplanation(e.key)));
  return box;
}

template <typename Box = QLineEdit>
Box* MakeLineBox(QWidget* parent, const QString& name, QRect place, Colours colours, FontSpec font,
                 bool centred) {
  auto* box = new Box(parent);
  box->setObjectName(name);
  SetColours(box, colours);
  box->setGeometry(place);
  box->setFont(JapaneseFont(font));
  if (centred) box->setAlignment(Qt::AlignCenter);
  // The caret placed once: on a box's first focus Qt would move it before
  // the focus arrives, and Orca, hearing of the move first, says nothing of
  // the box.
  box->setCursorPosition(0);
  return box;
}

// A screen reader and voice control name a button by its caption as read,
// without the blanks that only space its letters out ("成人", "終了").
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, QRect place,
                        const QString& spoken) {
  auto* button = new FaceButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(place);
  button->setAccessibleName(spoken);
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

Form1::~Form1() = default;

Form1::Form1(QWidget* parent) : QWidget(parent) {
  InstallAccessibleRoles();
  SpeakAsFrame(this);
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

  message_ = new MessagePopup(this);
  // What a press wrote, for a screen reader to speak where the user is.
  announcement_ = MakeAnnouncement(this);
  typingPause_ = new QTimer(this);
  typingPause_->setSingleShot(true);
  typingPause_->setInterval(kTypingPauseMs);
  connect(typingPause_, &QTimer::timeout, this, &Form1::Recheck);
  for (QLineEdit* box : std::as_const(boxes_)) {
    connect(box, &QLineEdit::textChanged, this, [this, box] { Edited(box); });
  }
  // A date's note depends on the birthday too (the 出生届 deadline, a
  // school year).
  connect(txthappy_, &QLineEdit::textChanged, this, [this] {
    const auto birthday = Birthday();
    for (DateBox* box : std::as_const(dateBoxes_)) box->SetBirthday(birthday);
  });
  BuildActions();
  txthappy_->setFocus();
}

void Form1::BuildActions() {
  // The background's own menu, and its shortcuts anywhere in the window.
  // The boxes keep their own menus.
  const auto action = [this](const char* name, const QString& text, const QKeySequence& keys,
                             auto slot) {
    auto* a = new QAction(text, this);
    a->setObjectName(QLatin1String(name));
    a->setShortcut(keys);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, slot);
    addAction(a);
  };
  action("print", QStringLiteral("印刷…"), QKeySequence::Print, &Form1::OpenPrintDialog);
  action("exportCalendar", QStringLiteral("カレンダーに書き出す…"),
         QKeySequence(Qt::CTRL | Qt::Key_S), &Form1::OpenExportDialog);
  action("pressAll", QStringLiteral("すべての日付を出す"), QKeySequence(Qt::CTRL | Qt::Key_Return),
         &Form1::PressAll);
  action("steps", QStringLiteral("手続きと予防接種…"), QKeySequence(), &Form1::OpenSteps);

  // The window tells a screen reader how to reach all this by keyboard.
  const auto keys = [this](const char* name) {
    return findChild<QAction*>(QLatin1String(name), Qt::FindDirectChildrenOnly)
        ->shortcut()
        .toString(QKeySequence::NativeText);
  };
  keysSaid_ = QStringLiteral(
                  "メニューは Shift+F10 かメニューキー。印刷は %1、カレンダーに書き出すのは "
                  "%2、すべての日付を出すのは %3")
                  .arg(keys("print"), keys("exportCalendar"), keys("pressAll"));
  TellKeys();
}

QLineEdit* Form1::Box(const char* name) const { return boxes_.value(QLatin1String(name)); }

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
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box, &QWidget::customContextMenuRequested, this,
            [this, box](const QPoint& at) { PopUpBoxMenu(box, at); });
    return box;
  };
  // Named with the caption above the box, as shown (voice control finds a
  // box by it), and in Japanese.
  txtname_ = input("txtname", Twips(480, 600, 2415, 495), {14.25, true, false}, true,
                   QStringLiteral("Baby Name（赤ちゃんの名前）"));
  txthappy_ = input("txthappy", Twips(3120, 600, 3255, 495), kBoldItalic, true,
                    QStringLiteral("Birthday（生年月日）"));
  txtseku2_ = input("txtseku2", Twips(6480, 600, 1095, 495), {18}, true,
                    QStringLiteral("Sex（性別、男性は１、女性は２）"));
  txtomiya2_ = input("txtomiya2", Twips(12600, 240, 735, 375), {14.25}, false,
                     QStringLiteral("お宮参りの生後日数"));
  txteat2_ = input("txteat2", Twips(12600, 720, 735, 375), {14.25}, false,
                   QStringLiteral("お食初めの生後日数"));
  for (const Caption& c : kCaptions) {
    if (c.labels) {
      SetCaptionOf(findChild<QLineEdit*>(QLatin1String(c.name), Qt::FindDirectChildrenOnly),
                   Box(c.labels));
    }
  }

  MakePicture(this, "Image2", Twips(13440, 240, 960, 855), QStringLiteral("baby"),
              QStringLiteral("枕で眠る赤ちゃんの絵"));
}

void Form1::BuildRows() {
  int top = kRowsTop;
  for (const Milestone& m : kMilestones) {
    const QString spoken = Qt8(m.name);
    const Explanation& e = ExplanationOf(m.key);

    QPushButton* button = MakeButton(this, Qt8(m.button), Qt8(m.caption),
                                     Twips(400, top, 1500, 375), Qt8(PlainCaption(m.key)));
    button->setAccessibleDescription(PresetExplanation(m.key));
    connect(button, &QPushButton::clicked, this, [this, key = m.key] { Dispatch(PressRow{key}); });

    MakeExplanationBox(this, e, Twips(6700, top, 7500, e.heightTwips), spoken);

    const auto boxes = m.outputBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      auto* box = new DateBox(m.key, this);
      box->setObjectName(Qt8(boxes[i]));
      SetColours(box, kOutputColours);
      box->setGeometry(Twips(2000, top, 4500, 375));
      box->setFont(JapaneseFont(kOutputFont));
      // 七五三's two boxes by the visits they hold.
      box->setAccessibleName(spoken + QStringLiteral("の日付") +
                             (boxes.size() == 1 ? QString()
                              : i == 0 ? QStringLiteral("（女の子は３歳、男の子は５歳）")
                                       : QStringLiteral("（女の子は７歳）")));
      boxes_.insert(box->objectName(), box);
      dateBoxes_ << box;
      box->setContextMenuPolicy(Qt::CustomContextMenu);
      connect(box, &QWidget::customContextMenuRequested, this,
              [this, box](const QPoint& at) { PopUpBoxMenu(box, at); });
      connect(box, &DateBox::chooseDayRequested, this, [this, box] {
        if (!ChooseDay(box)) {
          Announce(announcement_,
                   QStringLiteral("日付がないので日を選べません。先にボタンで日付を出して下さい"));
        }
      });
      connect(box, &DateBox::backToRuleRequested, this,
              [this, id = DateBoxId{m.key, i}] { Dispatch(BackToRule{id}); });
      top += kRowPitch;
    }
  }
}

void Form1::BuildFooter() {
  QPushButton* end = MakeButton(this, QStringLiteral("cmdend"), QString::fromUtf8(kEndCaption),
                                Twips(10320, 8400, 1500, 375), QStringLiteral("終了"));
  connect(end, &QPushButton::clicked, this, &QWidget::close);

  QLabel* banner = MakePicture(this, "Image1", Twips(12480, 8400, 1740, 375),
                               QStringLiteral("banner"), QStringLiteral("Pelundra の題字"));
  SetColours(banner, {kWindowPink, QColor(Qt::black)});
  banner->setFrameStyle(QFrame::Box | QFrame::Plain);  // a thin black border
}

void Form1::SetTabOrder() {
  QList<QWidget*> chain{txtname_, txthappy_, txtseku2_, txtomiya2_, txteat2_};
  for (const Milestone& m : kMilestones) {
    chain << findChild<QPushButton*>(Qt8(m.button), Qt::FindDirectChildrenOnly);
    for (std::string_view name : m.outputBoxes()) chain << boxes_.value(Qt8(name));
  }
  chain << findChild<QPushButton*>(QStringLiteral("cmdend"), Qt::FindDirectChildrenOnly);
  for (qsizetype i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

QString Form1::ExplanationText(MilestoneKey key) const {
  return findChild<QPlainTextEdit*>(QLatin1String(ExplanationOf(key).name),
                                    Qt::FindDirectChildrenOnly)
      ->toPlainText();
}

}  // namespace pelundra
