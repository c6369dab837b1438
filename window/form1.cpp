#include "window/form1.h"

#include "calendar/era.h"
#include "milestones/notes.h"
#include "plan/messages.h"
#include "plan/wording.h"
#include "window/date_box.h"
#include "window/day_chooser.h"
#include "window/face_button.h"
#include "window/japanese_font.h"
#include "window/layout.h"
#include "window/look.h"
#include "window/message_popup.h"
#include "window/plan_page.h"
#include "window/spoken.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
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
#include <QTimer>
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

// The margin between an explanation's frame and its text: one pixel, so
// that a line of text fits the 25 pixels of a row.
constexpr int kExplanationMargin = 1;

// A key that only modifies the next (or starts a screen reader's command).
bool IsModifierKey(int key) {
  return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
         key == Qt::Key_AltGr || key == Qt::Key_Meta || key == Qt::Key_Super_L ||
         key == Qt::Key_Super_R || key == Qt::Key_CapsLock || key == Qt::Key_NumLock;
}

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
                             void (Form1::*slot)()) {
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

// Said with the window as it becomes active, until the family first does
// something in it: not again after each of its menus or dialogs, which
// give the window back its activity, but again once the window comes back
// from another program.
void Form1::TellKeys() {
  setAccessibleDescription(keysSaid_);
  qApp->installEventFilter(this);
}

void Form1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && !isActiveWindow() &&
      !QApplication::activeWindow()) {
    TellKeys();
  }
  QWidget::changeEvent(event);
}

// Shift+F10 opens the menu of the control that has the focus, as the Menu
// key does: a box's own, else the background's. Opened as F10 comes up, as
// the Menu key's menu is: while the key is held down, the desktop's
// keyboard grab would keep the menu from the keys. Shift may come up first,
// and a box keeps the key's release to itself: the release is watched for
// on the control that had the focus.
void Form1::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
    QWidget* focused = QApplication::focusWidget();
    menuKeyAt_ = focused && focused->window() == this ? focused : this;
    if (menuKeyAt_ != this) menuKeyAt_->installEventFilter(this);
    return;
  }
  QWidget::keyPressEvent(event);
}

void Form1::keyReleaseEvent(QKeyEvent* event) {
  if (!MenuKeyReleased(this, event)) QWidget::keyReleaseEvent(event);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  const bool acted = (event->type() == QEvent::KeyPress &&
                      !IsModifierKey(static_cast<QKeyEvent*>(event)->key())) ||
                     event->type() == QEvent::MouseButtonPress;
  if (acted && !accessibleDescription().isEmpty()) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->window() == this) {
      qApp->removeEventFilter(this);
      setAccessibleDescription(QString());
    }
  }
  if (event->type() == QEvent::KeyRelease &&
      MenuKeyReleased(watched, static_cast<QKeyEvent*>(event))) {
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void Form1::PopUpBoxMenu(QLineEdit* box, const QPoint& at) {
  auto* dateBox = qobject_cast<DateBox*>(box);
  QMenu* menu = dateBox ? dateBox->MakeMenu() : box->createStandardContextMenu();
  if (QAction* back = dateBox ? menu->findChild<QAction*>(QStringLiteral("backToRule")) : nullptr) {
    // Back from a day of the family's, or of other inputs, to the rule's.
    bool away = false;
    for (const PlanRow& row : CurrentPlan().rows) {
      for (const PlannedDate& date : row.dates) {
        if (Qt8(date.box) == box->objectName()) away = date.canGoBackToRule;
      }
    }
    back->setEnabled(away);
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->addSeparator();
  // Entries of this menu's own that trigger the window's actions: an action
  // shared with a menu that is deleted would go unheard in the next one.
  for (QAction* action : actions()) {
    QAction* entry = menu->addAction(action->text());
    connect(entry, &QAction::triggered, action, &QAction::trigger);
    entry->setObjectName(action->objectName());
    entry->setShortcut(action->shortcut());
    entry->setShortcutContext(Qt::WidgetShortcut);
  }
  // Closed, the menu leaves the keyboard where it was, and Qt tells no
  // focus change: the box is told again, or a screen reader goes silent.
  connect(menu, &QMenu::aboutToHide, box, [box] {
    QTimer::singleShot(0, box, [box] {
      if (!box->hasFocus()) return;
      QAccessibleEvent focus(box, QAccessible::Focus);
      QAccessible::updateAccessibility(&focus);
    });
  });
  PopUpWithFirstEntryActive(menu, box->mapToGlobal(at));
}

bool Form1::MenuKeyReleased(QObject* at, QKeyEvent* event) {
  if (event->key() != Qt::Key_F10 || event->isAutoRepeat() || at != menuKeyAt_) return false;
  if (menuKeyAt_ != this) menuKeyAt_->removeEventFilter(this);
  QWidget* target = menuKeyAt_;
  menuKeyAt_ = nullptr;
  const QPoint place = target->rect().center();
  QContextMenuEvent menu(QContextMenuEvent::Keyboard, place, target->mapToGlobal(place));
  QApplication::sendEvent(target, &menu);
  return true;
}

void Form1::contextMenuEvent(QContextMenuEvent* event) {
  // From the keyboard, below the control that has the focus.
  QPoint at = event->globalPos();
  if (QWidget* focused = focusWidget();
      event->reason() == QContextMenuEvent::Keyboard && focused && focused != this) {
    at = focused->mapToGlobal(QPoint(0, focused->height()));
  }
  menuAt_ = mapFromGlobal(at);
  // Opened as the boxes' menus are, with its first entry active, so that a
  // screen reader speaks the entry at once. One menu for the window's
  // life: Qt keeps an action's accessible entry after its menu is deleted,
  // and a new menu with the same actions would speak nothing.
  if (!menu_) {
    menu_ = std::make_unique<QMenu>();
    menu_->setObjectName(QStringLiteral("backgroundMenu"));
    menu_->addActions(actions());
    // Forgotten once the key or click that closed it is through; a chosen
    // entry runs within it (and an entry that opens a dialog keeps the
    // place through the dialog itself).
    connect(menu_.get(), &QMenu::aboutToHide, this, [this] {
      QTimer::singleShot(0, this, [this] {
        if (!menu_->isVisible()) menuAt_.reset();
      });
    });
  }
  PopUpWithFirstEntryActive(menu_.get(), at);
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

void Form1::Edited(QLineEdit* box) {
  if (rendering_) return;
  const std::string name = box->objectName().toStdString();
  const std::string text = box->text().toStdString();
  if (const auto input = InputNamed(name)) {
    if (InputText(session_, *input) != text) Dispatch(EditInput{*input, text});
    return;
  }
  const auto dateBox = DateBoxNamed(name);
  const auto it = session_.boxes.find(name);
  if (dateBox && (it == session_.boxes.end() ? std::string{} : it->second.text) != text) {
    Dispatch(EditDateBox{*dateBox, text});
  }
}

void Form1::Dispatch(const Action& action) {
  const bool edit =
      std::holds_alternative<EditInput>(action) || std::holds_alternative<EditDateBox>(action);
  if (edit) {
    // A message stays while what it says of its input holds.
    const auto faultAtMessage = [this]() -> std::optional<std::string> {
      const auto input =
          messageBox_ ? InputNamed(messageBox_->objectName().toStdString()) : std::nullopt;
      return input ? WindowFaultAt(session_, *input) : std::nullopt;
    };
    const auto standing = faultAtMessage();
    Step step = Apply(std::move(session_), action);
    session_ = std::move(step.session);
    const auto still = standing ? faultAtMessage() : std::nullopt;
    if (still) {
      messageBox_->setAccessibleDescription(Qt8(*still));
    } else {
      message_->Dismiss();
      ForgetMessage();
    }
    Render();
    return;
  }
  message_->Dismiss();
  ForgetMessage();
  Announce(announcement_, {});
  Step step = Apply(std::move(session_), action);
  session_ = std::move(step.session);
  Render();
  if (!step.said) return;
  const QString said = Qt8(WindowMessage(session_, *step.said));
  // A message that names an input at fault is shown there; the rest is
  // said where the family is.
  const auto input = InputAtFault(*step.said);
  if (QLineEdit* atFault =
          input && FaultAt(session_, *input) ? boxes_.value(Qt8(NameOf(*input))) : nullptr) {
    ShowMessage(atFault, said);
  } else {
    Announce(announcement_, said);
  }
}

void Form1::Render() {
  rendering_ = true;
  for (DateBox* box : std::as_const(dateBoxes_)) {
    const auto it = session_.boxes.find(box->objectName().toStdString());
    const QString text = it == session_.boxes.end() ? QString() : Qt8(it->second.text);
    if (box->text() != text) box->setText(text);
  }
  rendering_ = false;
  const Plan plan = CurrentPlan();
  for (const Milestone& m : kMilestones) {
    auto* button = findChild<QPushButton*>(Qt8(m.button), Qt::FindDirectChildrenOnly);
    if (!button) continue;
    const auto& fault = session_.faults[static_cast<std::size_t>(m.key)];
    const QString latest = Qt8(fault ? WindowFaultWords(*fault) : RowSaid(plan, m.key));
    const QString explanation = PresetExplanation(m.key);
    const QString description =
        latest.isEmpty() ? explanation : explanation + QStringLiteral("　") + latest;
    if (button->accessibleDescription() != description) {
      button->setAccessibleDescription(description);
    }
  }
}

void Form1::PressAll() { Dispatch(pelundra::PressAll{}); }

void Form1::ShowMessage(QLineEdit* box, const QString& text, bool focusBox) {
  ForgetMessage();
  // Heard once: with the box the focus goes to, else as a notice.
  message_->ShowBelow(box->geometry(), text, !focusBox || box->hasFocus());
  if (!focusBox) return;
  // The box at fault carries the message too, so a screen reader that
  // speaks the newly focused box says what is wrong with it.
  messageBox_ = box;
  box->setAccessibleDescription(text);
  box->setFocus();
  box->selectAll();
  // It says so until the box is fixed or the next press, however often the
  // user reads the box again.
}

void Form1::ShowMessageAt(const QRect& place, const QString& text) {
  ForgetMessage();
  message_->ShowBelow(place, text);
}

void Form1::ForgetMessage() {
  if (!messageBox_) return;
  // Back to what the box always says of itself.
  if (auto* box = qobject_cast<DateBox*>(messageBox_)) {
    box->UpdateNote();
  } else {
    messageBox_->setAccessibleDescription(QString());
  }
  messageBox_ = nullptr;
}

QString Form1::ExplanationText(MilestoneKey key) const {
  return findChild<QPlainTextEdit*>(QLatin1String(ExplanationOf(key).name),
                                    Qt::FindDirectChildrenOnly)
      ->toPlainText();
}

std::optional<CalendarDate> Form1::Birthday() const {
  return ParseDateText(session_.inputs.inputs.birthdayText);
}

Plan Form1::CurrentPlan() const { return PlanOf(session_); }

bool Form1::PrintPlan(QPrinter* printer) {
  QStringList explanations;
  for (const Milestone& m : kMilestones) explanations << ExplanationText(m.key);
  const QString fault = PaintPlanPage(
      {CurrentPlan(), explanations, QImage(PicturePath(QStringLiteral("baby")))}, *printer);
  if (fault.isEmpty()) {
    Announce(announcement_, printer->outputFormat() == QPrinter::PdfFormat
                                ? QStringLiteral("PDFに保存しました：%1")
                                      .arg(QFileInfo(printer->outputFileName()).fileName())
                                : QStringLiteral("印刷しました"));
    return true;
  }
  // Told where the plan begins, the name; the focus stays where it was.
  ShowMessage(txtname_, QStringLiteral("印刷できませんでした。") + fault, false);
  return false;
}

void Form1::OpenPrintDialog() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  // The dialog proposes a PDF's file name from it.
  printer.setDocName(Qt8(PlanFileName(txtname_->text().toStdString(), "")));
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle(QStringLiteral("印刷"));
  // Qt's box of printers gives a screen reader its printer only as its
  // name, which Orca does not read for a combo box (it reads a combo's
  // text or its selected entry, and Qt gives neither): the printer is its
  // description too, read after the box's caption 「名前」.
  if (auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"))) {
    const auto describe = [printers] {
      printers->setAccessibleDescription(printers->currentText());
    };
    describe();
    connect(printers, &QComboBox::currentTextChanged, printers, describe);
  }
  if (dialog.exec() == QDialog::Accepted) PrintPlan(&printer);
}

QDialog* Form1::ChooseDay(QLineEdit* box) {
  auto* dateBox = qobject_cast<DateBox*>(box);
  if (!dateBox || !dateBox->day()) return nullptr;
  const MilestoneKey key = dateBox->key();
  std::vector<GoodDay> goodDays;
  for (const PlanRow& row : CurrentPlan().rows) {
    for (const PlannedDate& date : row.dates) {
      if (Qt8(date.box) == dateBox->objectName()) goodDays = date.goodDays;
    }
  }
  auto* chooser = new DayChooser(key, *dateBox->day(), Birthday(), goodDays, this);
  chooser->setAttribute(Qt::WA_DeleteOnClose);
  const auto id = DateBoxNamed(dateBox->objectName().toStdString());
  connect(chooser, &QDialog::accepted, this, [this, id, chooser] {
    if (id) Dispatch(pelundra::ChooseDay{*id, chooser->chosen()});
  });
  chooser->open();
  return chooser;
}

bool Form1::ExportCalendar(const QString& path) {
  // Said where it was asked for: at the background menu, else below the name.
  const auto say = [this](const QString& text) {
    if (menuAt_) {
      ShowMessageAt(QRect(*menuAt_, QSize(1, 1)), text);
    } else {
      ShowMessage(txtname_, text, false);
    }
  };
  std::vector<std::string> texts;
  texts.reserve(kMilestones.size());
  for (const Milestone& m : kMilestones) texts.push_back(ExplanationText(m.key).toStdString());
  const PlanExport out = ExportPlan(CurrentPlan(), Surface::window,
                                    QDateTime::currentDateTimeUtc()
                                        .toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"))
                                        .toStdString(),
                                    texts);
  if (out.text.empty()) {
    // A birthday that names no day is fixed in its box.
    if (QLineEdit* atFault = boxes_.value(Qt8(out.messageBox))) {
      ShowMessage(atFault, Qt8(out.message));
    } else {
      say(Qt8(out.message));
    }
    return false;
  }
  const std::string& text = out.text;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(text.data(), static_cast<qint64>(text.size())) !=
          static_cast<qint64>(text.size()) ||
      !file.commit()) {
    say(QStringLiteral("カレンダーに書き出せませんでした。") + file.errorString());
    return false;
  }
  Announce(announcement_,
           QStringLiteral("カレンダーに書き出しました：%1").arg(QFileInfo(path).fileName()));
  if (!out.leftOutLine.empty()) say(Qt8(out.leftOutLine));
  return true;
}

void Form1::OpenExportDialog() {
  // Where the menu was: the menu forgets it while the dialog is open.
  const std::optional<QPoint> askedAt = menuAt_;
  const QString path = QFileDialog::getSaveFileName(
      this, QStringLiteral("カレンダーに書き出す"),
      QDir::home().filePath(Qt8(PlanFileName(txtname_->text().toStdString(), ".ics"))),
      QStringLiteral("iCalendar (*.ics)"));
  if (path.isEmpty()) return;
  menuAt_ = askedAt;
  ExportCalendar(path);
  menuAt_.reset();
}

}  // namespace pelundra
