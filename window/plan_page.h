// The printed plan: one page that puts the plan (plan/plan.h) on paper, for
// the fridge or for the grandparents, and after it, for a plan with a
// birthday, the first years' steps (plan/steps_view.h) on pages of their own.
//
//   はなこちゃんの行事予定                         [baby]
//   生年月日：1989/1/1
//   ───────────────────────────────────────────
//   お七夜/命名   平成1年(1989年）01月08日(日曜日)　大安
//                   平成1年1月8日(日)
//                 生まれてから7日目に赤ちゃんの命名式と…
//   ───────────────────────────────────────────
//   …fourteen rows in the window's order
//
// The page shows the texts as they stand in the window's boxes, an empty date
// where a box is empty. Under each date, small: its note, and where the day
// came from when that matters: a day the family chose is marked as chosen
// with the rule's day beside it (「決まりどおりの日：…」); a date written for
// an older birthday says what the button would write now (「今の入力では …」),
// so that a plan never mixes two birthdays in silence. A birthday that names
// no day is said once, under the birthday. It is drawn as text and lines in
// black on white at the printer's resolution, in the window's Japanese face,
// with margins of at least 10 mm, and always fits one page: a page too full
// is drawn smaller.
//
//   手続き・健診・予防接種
//   日付は予定を立てるための目安です。…
//   ───────────────────────────────────────────
//   児童手当の認定請求  令和8年(2026年)5月7日(木)まで（15日目の…のため）
//   手続き              根拠：児童手当法7条・8条
//                       窓口：お住まいの市区町村（公務員は勤務先）
//                       この日までに出すと、…
//   ───────────────────────────────────────────
//   …every step in its order, never smaller than 9 pt, on as many pages as
//   it takes (「手続き・健診・予防接種（つづき）」)
//
// Paper counts no days down and calls nothing overdue: it stays on the wall
// after the day it was printed.

#ifndef PELUNDRA_WINDOW_PLAN_PAGE_H_
#define PELUNDRA_WINDOW_PLAN_PAGE_H_

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include "plan/plan.h"

class QPrinter;

namespace pelundra {

struct PlanPage {
  Plan plan;
  QStringList explanations;  // each row's explanation box, as the user may have edited it
  QImage picture;            // beside the heading; may be null
};

// Draws the page on the printer, which must not be printing yet. Gives an
// empty text when the page was printed, else why not, in Qt's words.
QString PaintPlanPage(const PlanPage& page, QPrinter& printer);

}  // namespace pelundra

#endif  // PELUNDRA_WINDOW_PLAN_PAGE_H_
