// The printed plan: one page that puts the filled window on paper, for the
// fridge or for the grandparents.
//
//   はなこちゃんの行事予定                         [baby]
//   生年月日：1989/1/1
//   ───────────────────────────────────────────
//   お七夜/命名   平成1年(1989年）01月08日(日曜日)
//                 生まれてから7日目に赤ちゃんの命名式と…
//   ───────────────────────────────────────────
//   …fourteen rows in the window's order
//
// The page shows the texts as they stand in the window's boxes, an empty date
// where a box is empty; a date that is not what its button would write now
// (an older birthday's, or one typed by hand) is followed by a line that
// says what it would write ("今の入力では …"), so that a plan never mixes two
// birthdays in silence. It is drawn as text and lines in black on white at
// the printer's resolution, in the window's Japanese face, with margins of
// at least 10 mm, and always fits one page: a page too full is drawn smaller.

#ifndef PELUNDRA_WINDOW_PLAN_PAGE_H_
#define PELUNDRA_WINDOW_PLAN_PAGE_H_

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

class QPrinter;

namespace pelundra {

struct PlanDate {
  QString text;       // the output box's text
  QString label;      // before it: the age of a 七五三 visit ("３歳"), or empty
  QString beside;     // after it on its line: 六曜 and holiday ("大安・春分の日")
  QStringList notes;  // under it, small: the reigning-era date, the 出生届 deadline
  QString now;        // then: "今の入力では …" when the button would write another text
};

struct PlanRow {
  QString caption;        // the button's caption
  QList<PlanDate> dates;  // one for each of the row's output boxes
  QString explanation;    // the text of the row's explanation box
};

struct PlanPage {
  QString name;      // the baby's name box
  QString birthday;  // the birthday box, as typed
  QList<PlanRow> rows;
  QImage picture;  // beside the heading; may be null
};

// 「はなこちゃんの行事予定」, or 「赤ちゃんの行事予定」 without a name.
QString PlanHeading(const QString& name);

// Draws the page on the printer, which must not be printing yet. Gives an
// empty text when the page was printed, else why not, in Qt's words.
QString PaintPlanPage(const PlanPage& page, QPrinter& printer);

}  // namespace pelundra

#endif  // PELUNDRA_WINDOW_PLAN_PAGE_H_
