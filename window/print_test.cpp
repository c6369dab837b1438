// Printing the plan, headless: the page as PDF text, and the ways to the
// print dialog.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

#include "milestones/milestones.h"
#include "milestones/testing/ical_check.h"
#include "window/form1.h"
#include "window/spoken/notifications.h"
#include "window/testing/typing.h"

namespace pelundra {
namespace {

// The explanation box of each row, in the window's order.
const char* const kExplanationBoxes[] = {"txtsevenwa", "Text17", "Text18", "Text19", "Text20",
                                         "Text21",     "Text22", "Text24", "Text25", "Text26",
                                         "Text27",     "Text28", "Text29", "Text30"};

// Blanks dropped, and the wave dash read back as the full-width tilde that
// the window writes: the face draws both with one glyph, which a PDF names
// by the first.
QString WithoutBlanks(QString text) {
  text.remove(QRegularExpression(QStringLiteral("\\s")));
  return text.replace(QChar(0x301C), QChar(0xFF5E));
}

// The text of a PDF as pdftotext reads it, page breaks kept as \f: laid
// out as on the page, or (`-raw`) in the order it was drawn.
QString PdfText(const QString& path, const QString& mode = QStringLiteral("-layout")) {
  QProcess pdftotext;
  pdftotext.start(
      QStringLiteral("pdftotext"),
      {mode, QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
  EXPECT_TRUE(pdftotext.waitForFinished(30000));
  EXPECT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().toStdString();
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// Runs `action` on the first modal dialog or popup that opens while `open`
// runs, and tells whether one opened. `open` may block in that dialog's loop.
bool WhileOpen(const std::function<void()>& open, const std::function<void(QWidget*)>& action) {
  bool seen = false;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* w = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                   : QApplication::activeModalWidget();
    if (!w || seen) return;
    seen = true;
    action(w);
  });
  poll.start();
  open();
  poll.stop();
  return seen;
}

class PrintTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scratch.isValid());
    form = std::make_unique<Form1>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }

  QLineEdit* Box(const char* name) { return form->findChild<QLineEdit*>(QLatin1String(name)); }

  // The text of every box of the window, captions and dates alike.
  QStringList AllTexts() {
    QStringList all;
    for (QLineEdit* box : form->findChildren<QLineEdit*>()) all << box->text();
    return all;
  }

  // はなこ, a girl, the birthday given; every button pressed.
  void Fill(const char* birthday = "1989/1/1") {
    for (auto [box, text] : {std::pair{"txtname", "はなこ"},
                             {"txthappy", birthday},
                             {"txtseku2", "2"},
                             {"txtomiya2", "31"},
                             {"txteat2", "100"}}) {
      testing_support::TypeInto(Box(box), QString::fromUtf8(text));
    }
    for (const Milestone& m : kMilestones) {
      form->findChild<QPushButton*>(QString::fromUtf8(m.button.data(), m.button.size()))->click();
    }
  }

  QString PrintToPdf() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const QString path = scratch.filePath(QStringLiteral("plan.pdf"));
    printer.setOutputFileName(path);
    form->PrintPlan(&printer);
    return PdfText(path);
  }

  // The plan is one page, the first; any page after it holds the first
  // years' steps under their heading.
  static void ExpectOnePlanPage(const QString& pdf) {
    QStringList pages = pdf.split('\f');
    ASSERT_GE(pages.size(), 2) << "pdftotext ends every page with a form feed";
    EXPECT_TRUE(pages.takeLast().trimmed().isEmpty());
    EXPECT_FALSE(pages.takeFirst().contains(QStringLiteral("手続き・健診・予防接種")));
    for (const QString& page : pages) {
      EXPECT_TRUE(page.trimmed().startsWith(QStringLiteral("手続き・健診・予防接種")))
          << page.left(200).toStdString();
    }
  }

  // Every text in order, each found after the one before it.
  static void ExpectInOrder(const QString& page, const QStringList& texts) {
    const QString flat = WithoutBlanks(page);
    qsizetype from = 0;
    for (const QString& text : texts) {
      const qsizetype at = flat.indexOf(WithoutBlanks(text), from);
      ASSERT_GE(at, 0) << "not found after the text before it: " << text.toStdString() << "\n"
                       << page.toStdString();
      from = at + WithoutBlanks(text).size();
    }
  }

  QTemporaryDir scratch;
  std::unique_ptr<Form1> form;
};

TEST_F(PrintTest, AFilledWindowPrintsEveryRowInOrderOnOnePage) {
  Fill();
  const QString page = PrintToPdf();
  QStringList expected{QStringLiteral("はなこちゃんの行事予定"), QStringLiteral("1989/1/1")};
  int dates = 0;
  for (std::size_t row = 0; row < kMilestones.size(); ++row) {
    const Milestone& m = kMilestones[row];
    expected << QString::fromUtf8(m.caption.data(), m.caption.size());
    for (std::string_view name : m.outputBoxes()) {
      const QString date = Box(std::string(name).c_str())->text();
      ASSERT_FALSE(date.isEmpty());
      expected << date;
      ++dates;
    }
    expected << form->findChild<QWidget*>(QLatin1String(kExplanationBoxes[row]))
                    ->property("plainText")
                    .toString()
                    .trimmed();
  }
  EXPECT_EQ(dates, 15);
  ExpectInOrder(page.section('\f', 0, 0), expected);
  ExpectOnePlanPage(page);
}

// A plan never mixes two birthdays in silence: after the birthday changed
// and only お七夜 was pressed again, every row computed for the old one says
// what its button would write now; a day typed by the family names the
// rule's day instead; the current rows say nothing more.
TEST_F(PrintTest, APlanPrintedAfterTheBirthdayChangedSaysWhereEachDayCameFrom) {
  Fill();  // 1989/1/1, a girl
  testing_support::TypeInto(Box("txthappy"), QStringLiteral("2026/3/15"));
  form->findChild<QPushButton*>(QStringLiteral("cmdseven"))->click();
  testing_support::TypeInto(Box("txttodoke"), QStringLiteral("平成38年(2026年）03月27日(金曜日)"));
  const QString page = PrintToPdf();
  const QStringList lines = page.split('\n');
  const auto lineWith = [&](const QString& text) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
      if (WithoutBlanks(lines[i]).contains(WithoutBlanks(text))) return i;
    }
    return qsizetype{-1};
  };
  // Under the date stand its small notes (the era, the deadline), then the
  // line that says where it came from, if any.
  const auto originsAfter = [&](const QString& date) {
    const qsizetype at = lineWith(date);
    EXPECT_GE(at, 0) << date.toStdString() << "\n" << page.toStdString();
    for (qsizetype i = at + 1; at >= 0 && i < std::min(at + 5, lines.size()); ++i) {
      if (lines[i].contains(QStringLiteral("今の入力では")) ||
          lines[i].contains(QStringLiteral("決まりどおりの日"))) {
        return lines[i].trimmed();
      }
      if (lines[i].contains(QStringLiteral("曜日)"))) break;  // the next date
    }
    return QString();
  };
  EXPECT_EQ(originsAfter(QStringLiteral("平成38年(2026年）03月22日(日曜日)")), QString());
  EXPECT_EQ(WithoutBlanks(originsAfter(QStringLiteral("平成38年(2026年）03月27日(金曜日)"))),
            WithoutBlanks(QStringLiteral("決まりどおりの日：平成38年(2026年）03月29日(日曜日)")));
  EXPECT_EQ(WithoutBlanks(originsAfter(QStringLiteral("平成2年(1990年）01月01日(月曜日)"))),
            WithoutBlanks(QStringLiteral("今の入力では 平成39年(2027年）03月15日(月曜日)")));
  // 七五三 says in which year of her age each date is, the old ones and today's.
  EXPECT_EQ(
      WithoutBlanks(originsAfter(QStringLiteral("３歳の年 平成4年(1992年)11月15日(日曜日)"))),
      WithoutBlanks(QStringLiteral("今の入力では ３歳の年 平成41年(2029年)11月15日(木曜日)")));
  EXPECT_EQ(
      WithoutBlanks(originsAfter(QStringLiteral("７歳の年 平成8年(1996年)11月15日(金曜日)"))),
      WithoutBlanks(QStringLiteral("今の入力では ７歳の年 平成45年(2033年)11月15日(火曜日)")));
  EXPECT_EQ(page.count(QStringLiteral("今の入力では")), 13)
      << "every row but お七夜 and 出生届, 七五三 twice";
  // The boxes have not changed.
  EXPECT_EQ(Box("txtsan1")->text(), "平成4年(1992年)11月15日(日曜日)");
  ExpectOnePlanPage(page);

  // A birthday that cannot be read is said once, under the birthday.
  testing_support::TypeInto(Box("txthappy"), QStringLiteral("2026/2/30"));
  const QString unreadable = PrintToPdf();
  EXPECT_EQ(WithoutBlanks(unreadable)
                .count(WithoutBlanks(QStringLiteral(
                    "今の生年月日では日付を出せません：2026年2月30日はありません。"))),
            1)
      << unreadable.toStdString();
  EXPECT_FALSE(unreadable.contains(QStringLiteral("今の入力では")));
  EXPECT_EQ(unreadable.count('\f'), 1) << "no steps without a day to count them from";
}

TEST_F(PrintTest, APlanOfTheCurrentBirthdaySaysNothingMore) {
  Fill();
  const QString page = PrintToPdf();
  EXPECT_FALSE(page.contains(QStringLiteral("今の入力では"))) << page.toStdString();
  EXPECT_TRUE(WithoutBlanks(page).contains(
      WithoutBlanks(QStringLiteral("３歳の年 平成4年(1992年)11月15日"))));
}

// The page keeps at least 10 mm of paper on every side.
TEST_F(PrintTest, MarginsOfAtLeastTenMillimetres) {
  Fill();
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  const QString path = scratch.filePath(QStringLiteral("margins.pdf"));
  printer.setOutputFileName(path);
  ASSERT_TRUE(form->PrintPlan(&printer));
  QProcess bbox;
  bbox.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
  ASSERT_TRUE(bbox.waitForFinished(30000));
  const QString html = QString::fromUtf8(bbox.readAllStandardOutput());
  // Words' boxes in points; A4 is 595 x 842 points, 10 mm is 28.3 points.
  const QRegularExpression word(QStringLiteral(
      "xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\""));
  int words = 0;
  for (auto it = word.globalMatch(html); it.hasNext(); ++words) {
    const auto m = it.next();
    EXPECT_GE(m.captured(1).toDouble(), 28.3);
    EXPECT_GE(m.captured(2).toDouble(), 28.3);
    EXPECT_LE(m.captured(3).toDouble(), 595.3 - 28.3);
    EXPECT_LE(m.captured(4).toDouble(), 841.9 - 28.3);
  }
  EXPECT_GT(words, 50);
}

// Every public member works before the window is first shown, as after:
// the same page, and the window then opens as it always does.
TEST(PrintBeforeShow, TheWindowIsWholeBeforeItIsShown) {
  QTemporaryDir scratch;
  Form1 hidden;
  for (auto [box, text] : {std::pair{"txthappy", "2026/3/15"}, {"txtseku2", "2"}}) {
    hidden.findChild<QLineEdit*>(QLatin1String(box))->setText(QString::fromUtf8(text));
  }
  for (const Milestone& m : kMilestones) {
    hidden.findChild<QPushButton*>(QString::fromUtf8(m.button.data(), m.button.size()))->click();
  }
  const auto print = [&](const QString& name) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(scratch.filePath(name));
    EXPECT_TRUE(hidden.PrintPlan(&printer));
    return PdfText(scratch.filePath(name));
  };
  const QString before = print(QStringLiteral("before.pdf"));
  EXPECT_TRUE(before.contains(QStringLiteral("行事予定")));
  EXPECT_TRUE(hidden.ExportCalendar(scratch.filePath(QStringLiteral("before.ics"))));
  QDialog* chooser = hidden.ChooseDay(hidden.findChild<QLineEdit*>(QStringLiteral("txtseven")));
  ASSERT_NE(chooser, nullptr);
  chooser->reject();
  hidden.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&hidden));
  EXPECT_EQ(print(QStringLiteral("after.pdf")), before);
  EXPECT_EQ(hidden.focusWidget(), hidden.findChild<QLineEdit*>(QStringLiteral("txthappy")));
  // The print dialog opens before the first show too, and closes.
  Form1 other;
  bool seen = false;
  QTimer::singleShot(0, [&] {
    QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
    seen = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()) != nullptr;
    QApplication::activeModalWidget()->close();
  });
  other.OpenPrintDialog();
  EXPECT_TRUE(seen);
}

// A file that cannot be written is told in a message; nothing else changes,
// and Qt does not fill the terminal with warnings.
TEST_F(PrintTest, PrintingIntoAPathThatCannotBeWrittenSaysSo) {
  Fill();
  const QStringList before = AllTexts();
  static int warnings = 0;
  warnings = 0;
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
        warnings += type != QtDebugMsg;
      });
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(scratch.filePath(QStringLiteral("no-such-folder/plan.pdf")));
  const bool printed = form->PrintPlan(&printer);
  qInstallMessageHandler(previous);
  EXPECT_FALSE(printed);
  EXPECT_EQ(warnings, 0);
  auto* message = form->findChild<QLabel*>(QStringLiteral("message"));
  ASSERT_TRUE(message->isVisible());
  EXPECT_TRUE(message->text().startsWith(QStringLiteral("印刷できませんでした。")))
      << message->text().toStdString();
  EXPECT_GT(message->text().size(), QStringLiteral("印刷できませんでした。").size()) << "and why";
  EXPECT_EQ(AllTexts(), before);
}

TEST_F(PrintTest, AnEmptyWindowPrintsTheCaptionsWithEmptyDates) {
  const QString page = PrintToPdf();
  QStringList expected{QStringLiteral("赤ちゃんの行事予定"), QStringLiteral("生年月日：")};
  for (const Milestone& m : kMilestones) {
    expected << QString::fromUtf8(m.caption.data(), m.caption.size());
  }
  ExpectInOrder(page, expected);
  EXPECT_FALSE(page.contains(QStringLiteral("曜日"))) << "no date";
  EXPECT_EQ(page.count('\f'), 1);
}

TEST_F(PrintTest, HugePastedTextsStillPrintOnePage) {
  Fill();
  const QString megabyte(1 << 20, QChar(u'あ'));
  Box("txtname")->setText(megabyte);
  Box("txtseven")->setText(megabyte);
  form->findChild<QWidget*>(QStringLiteral("Text22"))->setProperty("plainText", megabyte);
  const QString page = PrintToPdf();
  ExpectOnePlanPage(page);
  ExpectInOrder(page, {QStringLiteral("行事予定"), QStringLiteral("成人"),
                       QStringLiteral("いよいよ大人の仲間入り")});
}

TEST_F(PrintTest, CtrlPOpensThePrintDialogAndCancellingChangesNothing) {
  Fill();
  const QStringList before = AllTexts();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  bool wasPrintDialog = false;
  QStringList buttons;
  const bool opened =
      WhileOpen([&] { QTest::keyClick(Box("txthappy"), Qt::Key_P, Qt::ControlModifier); },
                [&](QWidget* w) {
                  wasPrintDialog = qobject_cast<QPrintDialog*>(w) != nullptr;
                  for (auto* button : w->findChildren<QPushButton*>()) buttons << button->text();
                  static_cast<QDialog*>(w)->reject();
                });
  EXPECT_TRUE(opened);
  EXPECT_TRUE(wasPrintDialog);
  // In Japanese, as the window is.
  EXPECT_TRUE(buttons.contains(QStringLiteral("キャンセル"))) << buttons.join(' ').toStdString();
  EXPECT_EQ(AllTexts(), before);
  EXPECT_EQ(Box("txthappy")->text(), "1989/1/1") << "Ctrl+P typed nothing";
}

TEST_F(PrintTest, ThroughTheDialogIntoAPdfFileWithNoPrinter) {
  Fill();
  const QString path = scratch.filePath(QStringLiteral("through-the-dialog.pdf"));
  const bool opened = WhileOpen([&] { form->OpenPrintDialog(); },
                                [&](QWidget* w) {
                                  // Qt's own dialog: print to a file, named here.
                                  auto* file = w->findChild<QLineEdit*>(QStringLiteral("filename"));
                                  ASSERT_NE(file, nullptr);
                                  file->setText(path);
                                  static_cast<QDialog*>(w)->accept();
                                });
  ASSERT_TRUE(opened);
  ExpectInOrder(PdfText(path), {QStringLiteral("はなこちゃんの行事予定"),
                                QStringLiteral("平成1年(1989年）01月08日(日曜日)")});
}

// A plan printed into a file or written as a calendar file is announced,
// with the file's name.
TEST_F(PrintTest, PrintingAndExportingAreAnnounced) {
  Fill();
  auto* announcement = form->findChild<QWidget*>(QStringLiteral("announcement"));
  const auto said = [&] {
    return QAccessible::queryAccessibleInterface(announcement)->text(QAccessible::Name);
  };
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(scratch.filePath(QStringLiteral("はなこちゃんの行事予定.pdf")));
  ASSERT_TRUE(form->PrintPlan(&printer));
  EXPECT_EQ(said(), "PDFに保存しました：はなこちゃんの行事予定.pdf");
  EXPECT_TRUE(announcement->isVisible());
  ASSERT_TRUE(form->ExportCalendar(scratch.filePath(QStringLiteral("plan.ics"))));
  EXPECT_EQ(said(), "カレンダーに書き出しました：plan.ics");
  // Nothing written, nothing announced.
  Announce(announcement, {});
  EXPECT_FALSE(form->ExportCalendar(scratch.filePath(QStringLiteral("no/such/folder/plan.ics"))));
  EXPECT_FALSE(announcement->isVisible());
}

TEST_F(PrintTest, TheBackgroundMenuHoldsPrintAndABoxKeepsItsOwn) {
  // The entries of the menu that a right click opens there, blocking (the
  // window's) or not (a box's).
  const auto menuAt = [&](QPoint point) {
    QStringList entries;
    const auto read = [&](QWidget* w) {
      if (auto* menu = qobject_cast<QMenu*>(w)) {
        for (QAction* a : menu->actions()) entries << a->text();
      }
      w->close();
    };
    const bool blocked = WhileOpen(
        [&] { QTest::mouseClick(form->windowHandle(), Qt::RightButton, Qt::NoModifier, point); },
        read);
    if (!blocked && QApplication::activePopupWidget()) read(QApplication::activePopupWidget());
    return entries;
  };
  const QStringList windowEntries{QStringLiteral("印刷…"), QStringLiteral("カレンダーに書き出す…"),
                                  QStringLiteral("すべての日付を出す"),
                                  QStringLiteral("手続きと予防接種…")};
  EXPECT_EQ(menuAt(QPoint(4, 4)), windowEntries) << "the background";
  const QStringList boxMenu = menuAt(Box("txthappy")->geometry().center());
  EXPECT_FALSE(boxMenu.isEmpty()) << "the box's own editing menu";
  EXPECT_TRUE(std::any_of(boxMenu.cbegin(), boxMenu.cend(),
                          [](const QString& entry) { return entry.startsWith("元に戻す"); }))
      << "in Japanese from the start: " << boxMenu.join(' ').toStdString();
  // Then the window's entries, so that an empty box's menu has some to use.
  EXPECT_EQ(boxMenu.mid(boxMenu.size() - windowEntries.size()), windowEntries)
      << boxMenu.join(' ').toStdString();
  EXPECT_FALSE(boxMenu.contains(QStringLiteral("日を選ぶ…")));
  // A date box keeps its editing menu and adds the day chooser, in Japanese.
  Fill();
  const QStringList dateMenu = menuAt(Box("txtomiya")->geometry().center());
  EXPECT_TRUE(dateMenu.contains(QStringLiteral("日を選ぶ…"))) << dateMenu.join(' ').toStdString();
  EXPECT_TRUE(dateMenu.endsWith(windowEntries.constLast())) << dateMenu.join(' ').toStdString();
  EXPECT_TRUE(std::any_of(dateMenu.cbegin(), dateMenu.cend(), [](const QString& entry) {
    return entry.startsWith("コピー");
  })) << dateMenu.join(' ').toStdString();
}

// The printed plan carries the notes: each date its 六曜 and holiday, the
// reigning-era date in small text, the 出生届 row its legal deadline; a day
// chosen in the chooser prints as chosen, beside the rule's day.
TEST_F(PrintTest, ThePrintedPlanCarriesTheNotes) {
  Fill("2026/3/15");
  QDialog* chooser = form->ChooseDay(Box("txtomiya"));
  ASSERT_NE(chooser, nullptr);
  chooser->findChild<QCalendarWidget*>()->setSelectedDate(QDate(2026, 4, 19));
  chooser->accept();
  const QString page = WithoutBlanks(PrintToPdf());
  for (const char* expected : {
           "平成38年(2026年）03月22日(日曜日)大安令和8年3月22日(日)",
           "平成38年(2026年）03月29日(日曜日)赤口令和8年3月29日(日)"
           "届出の期限（戸籍法）：令和8年3月30日(月)（14日目の3月28日は土曜日のため）",
           "平成38年(2026年）04月19日(日曜日)大安（選んだ日）",
           "決まりどおりの日：平成38年(2026年）04月15日(水曜日)",
       }) {
    EXPECT_TRUE(page.contains(WithoutBlanks(QString::fromUtf8(expected)))) << expected << "\n"
                                                                           << page.toStdString();
  }
}

// Under each day still to choose, the best two of its window in small
// text; a chosen day has none, nor has a row without a window.
TEST_F(PrintTest, ThePrintedPlanSuggestsTheBestDaysStillToChoose) {
  Fill("2026/3/15");
  const QString page = WithoutBlanks(PrintToPdf());
  const Plan plan = form->CurrentPlan();
  const auto best = [&](std::size_t row, std::size_t box = 0) {
    const auto& days = plan.rows[row].dates[box].goodDays;
    return page.contains(WithoutBlanks(QStringLiteral("おすすめの日：") +
                                       QString::fromStdString(days[0].text))) &&
           page.contains(WithoutBlanks(QString::fromStdString(days[1].text)));
  };
  EXPECT_TRUE(page.contains(
      WithoutBlanks(QStringLiteral("おすすめの日：令和8年4月19日(日)・大安（一日中よい）"))))
      << page.toStdString();
  for (std::size_t row : {2u, 3u, 4u, 5u, 7u}) EXPECT_TRUE(best(row)) << row;
  EXPECT_TRUE(best(6, 0));
  EXPECT_TRUE(best(6, 1));
  // お宮参り, お食初め, 初節句, 初誕生日, 七五三 twice, 十三参り.
  EXPECT_EQ(page.count(QStringLiteral("おすすめの日：")), 7);
  ExpectOnePlanPage(PrintToPdf());

  QDialog* chooser = form->ChooseDay(Box("txtomiya"));
  ASSERT_NE(chooser, nullptr);
  chooser->findChild<QCalendarWidget*>()->setSelectedDate(QDate(2026, 4, 26));
  chooser->accept();
  EXPECT_EQ(WithoutBlanks(PrintToPdf()).count(QStringLiteral("おすすめの日：")), 6);
}

// After the plan's page, the first years' steps on pages of their own, in
// the order of their days, each with its days, its law and whom to go to;
// no word on paper smaller than 9 pt, and no countdown, which would be
// wrong the day after. Born on Saturday 2026-04-18: 健康保険 5 days (4/23);
// 児童手当 15 days, past the closed days 5/3–5/6 (5/7); 1か月児健診 the 28th
// to the 41st day; 出産育児一時金 two years on.
TEST_F(PrintTest, TheStepsFollowThePlanOnPagesOfTheirOwn) {
  Fill("2026/4/18");
  const QString path = scratch.filePath(QStringLiteral("steps.pdf"));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setOutputFileName(path);
  ASSERT_TRUE(form->PrintPlan(&printer));
  const QString pdf = PdfText(path);
  ExpectOnePlanPage(pdf);
  // A long name wraps in its column beside the step's lines: read in the
  // order drawn.
  const QString steps = PdfText(path, QStringLiteral("-raw")).section('\f', 1);
  ExpectInOrder(steps,
                {
                    QStringLiteral("手続き・健診・予防接種"),
                    QStringLiteral("日付は予定を立てるための目安です。"),
                    QStringLiteral("健康保険の被扶養者（異動）届"),
                    QStringLiteral("令和8年(2026年)4月23日(木)まで"),
                    QStringLiteral("児童手当の認定請求"),
                    QStringLiteral("令和8年(2026年)5月7日(木)まで"),
                    QStringLiteral("根拠：児童手当法"),
                    QStringLiteral("1か月児健診"),
                    QStringLiteral("令和8年(2026年)5月16日(土)から令和8年(2026年)5月29日(金)まで"),
                    QStringLiteral("出産育児一時金（差額の請求）"),
                    QStringLiteral("令和10年(2028年)4月18日(火)まで"),
                });
  for (const char* countdown : {"あと", "過ぎています", "今日まで"}) {
    EXPECT_FALSE(WithoutBlanks(steps).contains(QString::fromUtf8(countdown))) << countdown;
  }
  // Words' boxes in points from the second page on: a 9 pt face's box is
  // 9 pt high.
  QProcess bbox;
  bbox.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"),
                                           QStringLiteral("2"), path, QStringLiteral("-")});
  ASSERT_TRUE(bbox.waitForFinished(30000));
  const QRegularExpression word(
      QStringLiteral("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\""));
  int words = 0;
  double smallest = 1e9;
  for (auto it = word.globalMatch(QString::fromUtf8(bbox.readAllStandardOutput())); it.hasNext();
       ++words) {
    const auto m = it.next();
    smallest = std::min(smallest, m.captured(2).toDouble() - m.captured(1).toDouble());
  }
  EXPECT_GT(words, 100);
  EXPECT_GE(smallest, 8.9);
}

// Runs a program and gives what it printed; the test fails when it fails.
QString RunProgram(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForFinished(60000));
  EXPECT_EQ(process.exitCode(), 0)
      << program.toStdString() << ": " << process.readAllStandardError().toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

// A calendar file as Debian's python3-icalendar reads it: the calendar's
// version and product, then one line per event, UID|start|summary|the
// reminder's offset in seconds|the description's first line.
QStringList ReadWithPythonIcalendar(const QString& path) {
  const QString read =
      RunProgram(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral(R"(
import sys, icalendar
calendar = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
print(calendar['VERSION'], calendar['PRODID'])
for event in calendar.walk('VEVENT'):
    alarm = event.walk('VALARM')[0]
    print('|'.join([str(event['UID']), event['DTSTART'].dt.isoformat(), str(event['SUMMARY']),
                    str(int(alarm['TRIGGER'].dt.total_seconds())),
                    str(event['DESCRIPTION']).split('\n')[0]]))
)"),
                                                      path});
  return read.trimmed().split('\n');
}

// khal, a calendar client from Debian, with a calendar of its own.
class Khal {
 public:
  explicit Khal(const QString& folder)
      : store_(folder + "/calendar"), config_(folder + "/khal.conf") {
    EXPECT_TRUE(QDir().mkpath(store_));
    QFile conf(config_);
    EXPECT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write(
        QStringLiteral("[calendars]\n[[plan]]\npath = %1\ntype = calendar\n[sqlite]\npath = %2\n"
                       "[locale]\ndateformat = %Y-%m-%d\nlongdateformat = %Y-%m-%d\n"
                       "datetimeformat = %Y-%m-%d %H:%M\nlongdatetimeformat = %Y-%m-%d %H:%M\n"
                       "timeformat = %H:%M\n")
            .arg(store_, folder + "/khal.db")
            .toUtf8());
  }
  void Import(const QString& path) {
    RunProgram(QStringLiteral("khal"),
               {QStringLiteral("-c"), config_, QStringLiteral("import"), QStringLiteral("--batch"),
                QStringLiteral("-a"), QStringLiteral("plan"), path});
  }
  QString List(const char* from, const char* to) {
    return RunProgram(
        QStringLiteral("khal"),
        {QStringLiteral("-c"), config_, QStringLiteral("list"), QStringLiteral("--format"),
         QStringLiteral("{start-date} {title}"), QLatin1String(from), QLatin1String(to)});
  }
  qsizetype Events() const { return QDir(store_).entryList({QStringLiteral("*.ics")}).size(); }

 private:
  QString store_, config_;
};

// The plan into a phone's calendar, for a girl and for a boy: exported
// before the baby is named, after, and after days are chosen, each file is
// read by python3-icalendar and by libical (with its restriction check)
// and imported by khal, which updates its events rather than adding any:
// the UIDs hold.
TEST_F(PrintTest, ThePlanIntoTheCalendar) {
  struct Export {
    QStringList events;  // the rows': start and summary
    QStringList steps;   // the first years' steps': start and summary
    QSet<QString> uids;
  };
  for (const char* sex : {"2", "1"}) {
    SCOPED_TRACE(sex);
    form = std::make_unique<Form1>();
    for (auto [box, text] : {std::pair{"txthappy", "2026/3/15"},
                             {"txtseku2", sex},
                             {"txtomiya2", "31"},
                             {"txteat2", "100"}}) {
      testing_support::TypeInto(Box(box), QString::fromUtf8(text));
    }
    form->PressAll();
    QTemporaryDir folder;
    Khal khal(folder.path());
    const auto exportAs = [&](const QString& name) {
      const QString path = folder.filePath(name);
      EXPECT_TRUE(form->ExportCalendar(path));
      QFile file(path);
      EXPECT_TRUE(file.open(QIODevice::ReadOnly));
      const QByteArray bytes = file.readAll();
      EXPECT_EQ(testing_support::LibicalProblems(bytes.toStdString()), std::vector<std::string>{})
          << name.toStdString();
      QStringList read = ReadWithPythonIcalendar(path);
      EXPECT_EQ(read.takeFirst(), "2.0 -//Pelundra//Pelundra 1.0.0//JA");
      Export out;
      for (const QString& line : read) {
        const QStringList f = line.split('|');
        EXPECT_EQ(f.size(), 5) << line.toStdString();
        if (f.size() != 5) continue;
        out.uids << f[0];
        (f[0].contains(QStringLiteral("-step-")) ? out.steps : out.events) << f[1] + " " + f[2];
        EXPECT_EQ(f[3], "-572400") << "9:00 a week before: " << line.toStdString();
      }
      EXPECT_EQ(out.uids.size(), read.size()) << "one UID per event";
      khal.Import(path);
      EXPECT_EQ(khal.Events(), read.size()) << "no event twice in khal";
      return out;
    };
    const Export unnamed = exportAs(QStringLiteral("unnamed.ics"));
    testing_support::TypeInto(Box("txtname"), QStringLiteral("はなこ"));
    const Export named = exportAs(QStringLiteral("named.ics"));
    EXPECT_EQ(named.uids, unnamed.uids);
    // 14 rows, 七五三 twice for a girl; 出生届 as its legal deadline.
    EXPECT_EQ(named.events.size(), sex[0] == '2' ? 15 : 14);
    // After them the steps, 児童手当 among them: 3/15 + 15 days, a Monday.
    EXPECT_TRUE(
        named.steps.contains(QStringLiteral("2026-03-30 児童手当の認定請求の期限（はなこ）")))
        << named.steps.join('\n').toStdString();
    for (const char* expected :
         {"2026-03-22 お七夜/命名（はなこ）", "2026-03-30 出生届の期限（はなこ）",
          "2046-03-15 成人（はなこ）"}) {
      EXPECT_TRUE(named.events.contains(QString::fromUtf8(expected))) << expected;
    }
    EXPECT_TRUE(named.events.contains(
        sex[0] == '2' ? QStringLiteral("2029-11-15 七五三（はなこ・３歳の年）")
                      : QStringLiteral("2031-11-15 七五三（はなこ・５歳の年）")));

    // Days chosen: お宮参り a Sunday, the 出生届 filed early.
    for (auto [box, day] :
         {std::pair{"txtomiya", QDate(2026, 4, 19)}, {"txttodoke", QDate(2026, 3, 25)}}) {
      QDialog* chooser = form->ChooseDay(Box(box));
      EXPECT_NE(chooser, nullptr);
      if (!chooser) continue;
      chooser->findChild<QCalendarWidget*>()->setSelectedDate(day);
      chooser->accept();
    }
    const Export chosen = exportAs(QStringLiteral("chosen.ics"));
    QSet<QString> uids = chosen.uids;
    EXPECT_TRUE(uids.remove(QStringLiteral("20260315-todoke-day@pelundra")));
    EXPECT_EQ(uids, unnamed.uids);
    EXPECT_TRUE(chosen.events.contains(QStringLiteral("2026-04-19 お宮参り（はなこ）")));
    EXPECT_TRUE(chosen.events.contains(QStringLiteral("2026-03-25 出生届を出す日（はなこ）")));
    EXPECT_TRUE(chosen.events.contains(QStringLiteral("2026-03-30 出生届の期限（はなこ）")));
    EXPECT_TRUE(
        khal.List("2026-04-19", "2026-04-19").contains(QStringLiteral("お宮参り（はなこ）")));
    EXPECT_FALSE(khal.List("2026-04-15", "2026-04-15").contains(QStringLiteral("お宮参り")))
        << "moved, not added";
  }
}

// The window's calendar file carries the first years' steps, each on the
// day its law gives. Born 2026-12-17: 児童手当's 15th day is 2027-01-01,
// in the office's closed days 12/29–1/3 (地方自治法4条の2), so Monday 1/4;
// 1か月児健診 from the 28th day (1/14) to the 41st (1/27), an event on
// each; 出産育児一時金 two years from the day after the birth (健康保険法
// 193条).
TEST_F(PrintTest, TheCalendarFileCarriesTheStepsOnTheirDays) {
  Fill("2026/12/17");
  const QString path = scratch.filePath(QStringLiteral("steps.ics"));
  ASSERT_TRUE(form->ExportCalendar(path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(testing_support::LibicalProblems(file.readAll().toStdString()),
            std::vector<std::string>{});
  QStringList read = ReadWithPythonIcalendar(path);
  read.removeFirst();
  QStringList events;
  for (const QString& line : read) events << line.section('|', 1, 2).replace('|', ' ');
  for (const char* expected : {
           "2026-12-24 お七夜/命名（はなこ）",
           "2027-01-04 児童手当の認定請求の期限（はなこ）",
           "2027-01-14 1か月児健診の期間のはじまり（はなこ）",
           "2027-01-27 1か月児健診の期間のおわり（はなこ）",
           "2028-12-17 出産育児一時金（差額の請求）の期限（はなこ）",
       }) {
    EXPECT_TRUE(events.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                              << events.join('\n').toStdString();
  }
  // Every step's event reminds as the rows' do (checked by the reader
  // above: each event has its alarm), under a UID of the plan's.
  const QStringList steps = read.filter(QStringLiteral("-step-allowance@pelundra|"));
  ASSERT_EQ(steps.size(), 1);
  EXPECT_EQ(steps[0].section('|', 3, 3), QStringLiteral("-572400"));
}

// A plan with no date writes no file, and says so.
TEST_F(PrintTest, AnEmptyPlanWritesNoCalendarFile) {
  testing_support::TypeInto(Box("txthappy"), QStringLiteral("2026/3/15"));
  const QString path = scratch.filePath(QStringLiteral("empty.ics"));
  EXPECT_FALSE(form->ExportCalendar(path));
  EXPECT_FALSE(QFile::exists(path));
  auto* message = form->findChild<QLabel*>(QStringLiteral("message"));
  ASSERT_TRUE(message->isVisible());
  EXPECT_EQ(message->text(), QStringLiteral("書き出す日付がありません。"));
}

// Rows computed for an older birthday stay out of the file, by name.
TEST_F(PrintTest, TheCalendarFileLeavesOutAnOlderBirthdaysRowsAndSaysWhich) {
  Fill("2026/3/15");
  testing_support::TypeInto(Box("txthappy"), QStringLiteral("2026/3/16"));
  for (const char* button : {"cmdseven", "cmdtodoke", "cmdomiya", "cmdeat", "cmdseku", "cmdsan",
                             "cmdtt", "cmdyou", "cmdscl", "cmdjun", "cmdhig", "cmdcol"}) {
    form->findChild<QPushButton*>(QLatin1String(button))->click();
  }
  const QString path = scratch.filePath(QStringLiteral("mixed.ics"));
  ASSERT_TRUE(form->ExportCalendar(path));
  auto* message = form->findChild<QLabel*>(QStringLiteral("message"));
  ASSERT_TRUE(message->isVisible());
  EXPECT_TRUE(message->text().contains(QStringLiteral("（初誕生日、成人）")))
      << message->text().toStdString();
  const QStringList read = ReadWithPythonIcalendar(path);
  EXPECT_FALSE(read.join('\n').contains(QStringLiteral("初誕生日")));
  EXPECT_TRUE(read.join('\n').contains(QStringLiteral("2026-03-23|お七夜/命名（はなこ）")))
      << read.join('\n').toStdString();
}

TEST_F(PrintTest, ACalendarFileThatCannotBeWrittenSaysSo) {
  Fill();
  EXPECT_FALSE(form->ExportCalendar(scratch.filePath(QStringLiteral("no-such-folder/plan.ics"))));
  auto* message = form->findChild<QLabel*>(QStringLiteral("message"));
  ASSERT_TRUE(message->isVisible());
  EXPECT_TRUE(message->text().startsWith(QStringLiteral("カレンダーに書き出せませんでした。")))
      << message->text().toStdString();
}

}  // namespace
}  // namespace pelundra
