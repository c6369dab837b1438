#include "window/plan_page.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>

#include <algorithm>

#include "plan/messages.h"
#include "plan/steps_view.h"
#include "window/japanese_font.h"
#include "window/qt8.h"
#include "window/steps_dialog.h"

namespace pelundra {

namespace {

// A page holds a few thousand characters; a box may hold a pasted megabyte.
// What could never show is cut before it is laid out.
constexpr qsizetype kMostCharacters = 2000;

QString Shown(const QString& text) { return text.left(kMostCharacters).trimmed(); }

// Line breaks and tabs as blanks; the blanks of "成     人" stay.
QString OneLine(const QString& text) {
  return Shown(text).replace(QRegularExpression(QStringLiteral("[\\r\\n\\t]+")),
                             QStringLiteral(" "));
}

// One line of text, cut with an ellipsis where it is wider than the space.
void DrawLine(QPainter& p, const QRectF& box, const QString& text) {
  const QString fitted =
      QFontMetricsF(p.font()).elidedText(OneLine(text), Qt::ElideRight, box.width());
  p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, fitted);
}

// The heading, its name cut to fit `width`: a long name loses its end, the
// heading keeps its own words.
QString Heading(const QString& name, const QFontMetricsF& metrics, double width) {
  QString heading = Qt8(PlanHeading(name.left(kMostCharacters).toStdString()));
  const QString suffix = QStringLiteral("ちゃんの行事予定");
  if (Shown(name).isEmpty()) return heading;  // 「赤ちゃんの行事予定」
  const QString shown = heading.chopped(suffix.size());
  return metrics.elidedText(shown, Qt::ElideRight, width - metrics.horizontalAdvance(suffix)) +
         suffix;
}

// What the page shows of one date: its line, and the small lines under it.
struct PrintedDate {
  QString line;
  QStringList small;
};

PrintedDate Printed(const PlannedDate& date) {
  PrintedDate printed;
  printed.line = Shown(Qt8(date.text));
  if (!date.ageText.empty()) printed.line = Qt8(date.ageText) + QStringLiteral("　") + printed.line;
  if (!date.rokuyoAndHoliday.empty()) {
    printed.line += QStringLiteral("　") + Qt8(date.rokuyoAndHoliday);
  }
  if (date.chosen) printed.line += QStringLiteral("（選んだ日）");
  for (const std::string& note : date.notes) printed.small << Qt8(note);
  if (!date.origins.empty()) printed.small << Qt8(date.origins);
  if (!date.countNote.empty()) printed.small << Qt8(date.countNote);
  // A day still to choose: the best two of its window, a line each.
  if (!date.goodDays.empty() && date.stillToChoose) {
    const QString label = QStringLiteral("おすすめの日：");
    for (std::size_t i = 0; i < date.goodDays.size() && i < kPrintedGoodDays; ++i) {
      printed.small << (i == 0 ? label : QString(label.size(), QChar(0x3000))) +
                           Qt8(date.goodDays[i].text);
    }
  }
  return printed;
}

// Why the printer cannot take a page; empty when it can. A file is opened
// here first, so that a path that cannot be written is told as such rather
// than by Qt's warnings on every drawing call.
QString PrinterFault(QPrinter& printer) {
  if (!printer.outputFileName().isEmpty()) {
    QFile file(printer.outputFileName());
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  }
  return {};
}

// The first years' steps, from the top of a new page on as many pages as
// they take: each step's name and kind at the left, its lines at the right,
// never smaller than 9 pt. Paper counts no days down: it stays on the wall
// after today.
bool PaintSteps(QPainter& p, QPrinter& printer, const Plan& plan) {
  const double perMm = printer.resolution() / 25.4;
  const QRectF paper = printer.pageLayout().paintRectPixels(printer.resolution());
  const double width = paper.width();
  const QFont headingFont = JapaneseFont({16, true});
  const QFont nameFont = JapaneseFont({10.5, true});
  const QFont whenFont = JapaneseFont({10});
  const QFont lineFont = JapaneseFont({9});
  const double gap = 2 * perMm;
  const double nameWidth = 44 * perMm;
  const double textLeft = nameWidth + gap;
  const double textWidth = width - textLeft;
  const auto height = [&](const QFont& font, double w, const QString& text) {
    return QFontMetricsF(font, &printer)
        .boundingRect(QRectF(0, 0, w, 1e9), Qt::TextWordWrap, text)
        .height();
  };
  // Draws `text` wrapped at `w` from `y`; gives the next line's top.
  const auto draw = [&](const QFont& font, double x, double y, double w, const QString& text) {
    const double h = height(font, w, text);
    p.setFont(font);
    p.drawText(QRectF(x, y, w, h), Qt::TextWordWrap, text);
    return y + h;
  };

  double top = 0;
  const auto head = [&](const QString& heading) {
    p.setPen(Qt::black);
    top = draw(headingFont, 0, 0, width, heading) + gap / 2;
  };
  head(Qt8(kStepsHeading));
  top = draw(lineFont, 0, top, width, Qt8(kStepsCaveat)) + gap;
  const auto rule = [&](double at, const QPen& pen) {
    p.setPen(pen);
    p.drawLine(QPointF(0, at), QPointF(width, at));
    p.setPen(Qt::black);
  };
  rule(top, QPen(Qt::black, 0.4 * perMm));

  for (const StepCard& card : StepCardsOf(plan, std::nullopt)) {
    const QStringList lines = StepLinesOf(card).mid(1);  // the first is kind and name
    const QString name = Qt8(card.name);
    const QString kind = Qt8(card.kind);
    const double left = height(nameFont, nameWidth, name) + height(lineFont, nameWidth, kind);
    double right = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
      right += height(i == 0 ? whenFont : lineFont, textWidth, lines[i]);
    }
    const double needed = std::max(left, right) + 2 * gap;
    if (top + needed > paper.height()) {
      if (!printer.newPage()) return false;
      head(Qt8(kStepsHeading) + Qt8(kStepsContinued));
      rule(top, QPen(Qt::black, 0.4 * perMm));
    }
    const double y = top + gap;
    draw(lineFont, 0, draw(nameFont, 0, y, nameWidth, name), nameWidth, kind);
    double at = y;
    for (qsizetype i = 0; i < lines.size(); ++i) {
      at = draw(i == 0 ? whenFont : lineFont, textLeft, at, textWidth, lines[i]);
    }
    top += needed;
    rule(top, QPen(Qt::gray, 0.2 * perMm));
  }
  return true;
}

}  // namespace

QString PaintPlanPage(const PlanPage& page, QPrinter& printer) {
  if (QString fault = PrinterFault(printer); !fault.isEmpty()) return fault;
  // At least 10 mm of paper on every side, whatever the printer allows.
  const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
  constexpr qreal kMinimumMargin = 12;  // 10 mm and the glyphs' overhang
  printer.setPageMargins(
      QMarginsF(std::max(margins.left(), kMinimumMargin), std::max(margins.top(), kMinimumMargin),
                std::max(margins.right(), kMinimumMargin),
                std::max(margins.bottom(), kMinimumMargin)),
      QPageLayout::Millimeter);
  QPainter p;
  if (!p.begin(&printer)) return QStringLiteral("プリンターを開けませんでした。");
  // Device pixels at the printer's resolution; fonts in points follow it.
  const double perMm = printer.resolution() / 25.4;
  const QRectF paper = printer.pageLayout().paintRectPixels(printer.resolution());
  const QRectF area(0, 0, paper.width(), paper.height());
  p.setPen(Qt::black);

  const QFont headingFont = JapaneseFont({20, true});
  const QFont birthdayFont = JapaneseFont({12});
  const QFont captionFont = JapaneseFont({12, true});
  const QFont dateFont = JapaneseFont({12});
  const QFont explanationFont = JapaneseFont({10});
  const QFont nowFont = JapaneseFont({9});
  const double nowLine = QFontMetricsF(nowFont, &printer).height() * 1.1;
  const QFontMetricsF headingMetrics(headingFont, &printer);
  const double headingLine = headingMetrics.height();
  const double birthdayLine = QFontMetricsF(birthdayFont, &printer).height();
  const double dateLine = QFontMetricsF(dateFont, &printer).height() * 1.15;
  const double gap = 2.2 * perMm;
  const double captionWidth = 42 * perMm;
  const double textWidth = area.width() - captionWidth;
  const QFontMetricsF explanationMetrics(explanationFont, &printer);

  // What each row prints, then the heights, so that a page too full can be
  // drawn smaller.
  const Plan& plan = page.plan;
  QList<QList<PrintedDate>> printed;
  QList<double> explanationHeights;
  double rowsHeight = 0;
  for (std::size_t r = 0; r < plan.rows.size(); ++r) {
    const QString explanation = Shown(page.explanations.value(static_cast<qsizetype>(r)));
    const double explanationHeight =
        explanationMetrics.boundingRect(QRectF(0, 0, textWidth, 1e9), Qt::TextWordWrap, explanation)
            .height();
    explanationHeights << explanationHeight;
    QList<PrintedDate> dates;
    double datesHeight = plan.rows[r].dates.empty() ? dateLine : 0;
    for (const PlannedDate& date : plan.rows[r].dates) {
      dates << Printed(date);
      datesHeight += dateLine + nowLine * static_cast<double>(dates.back().small.size());
    }
    printed << dates;
    rowsHeight += datesHeight + explanationHeight + 2 * gap;
  }
  // A birthday that names no day, said once under it.
  const bool anyText = !Shown(Qt8(plan.birthdayText)).isEmpty() || plan.anyDate();
  const QString birthdayFault =
      plan.birthdayFault && anyText ? Qt8(BirthdayFaultLine(*plan.birthdayFault)) : QString();
  const double faultLine = birthdayFault.isEmpty() ? 0 : nowLine;
  const double pictureHeight = page.picture.isNull() ? 0 : 24 * perMm;
  const double headHeight = std::max(headingLine + birthdayLine + faultLine, pictureHeight) + gap;
  const double needed = headHeight + rowsHeight;
  const double scale = needed > area.height() ? area.height() / needed : 1.0;
  p.scale(scale, scale);
  const double width = area.width() / scale;

  // Heading, birthday and the picture at the right.
  double pictureWidth = 0;
  if (!page.picture.isNull()) {
    pictureWidth = pictureHeight * page.picture.width() / page.picture.height();
    p.drawImage(QRectF(width - pictureWidth, 0, pictureWidth, pictureHeight), page.picture);
  }
  const double headWidth = width - pictureWidth - gap;
  p.setFont(headingFont);
  DrawLine(p, QRectF(0, 0, headWidth, headingLine),
           Heading(Qt8(plan.name), headingMetrics, headWidth));
  p.setFont(birthdayFont);
  DrawLine(p, QRectF(0, headingLine, headWidth, birthdayLine),
           QStringLiteral("生年月日：") + Qt8(plan.birthdayText));
  if (!birthdayFault.isEmpty()) {
    p.setFont(nowFont);
    DrawLine(p, QRectF(0, headingLine + birthdayLine, headWidth, nowLine), birthdayFault);
  }

  double top = headHeight;
  p.setPen(QPen(Qt::black, 0.4 * perMm));
  p.drawLine(QPointF(0, top), QPointF(width, top));
  for (std::size_t r = 0; r < plan.rows.size(); ++r) {
    const auto i = static_cast<qsizetype>(r);
    double y = top + gap;
    p.setFont(captionFont);
    DrawLine(p, QRectF(0, y, captionWidth - gap, dateLine),
             Qt8(MilestoneOf(plan.rows[r].key).caption));
    for (const PrintedDate& date : printed[i]) {
      p.setFont(dateFont);
      DrawLine(p, QRectF(captionWidth, y, textWidth, dateLine), date.line);
      y += dateLine;
      p.setFont(nowFont);
      for (const QString& line : date.small) {
        DrawLine(p, QRectF(captionWidth + 4 * perMm, y, textWidth - 4 * perMm, nowLine), line);
        y += nowLine;
      }
    }
    if (printed[i].isEmpty()) y += dateLine;
    p.setFont(explanationFont);
    const QRectF explanation(captionWidth, y, textWidth, explanationHeights[i]);
    p.drawText(explanation, Qt::TextWordWrap, Shown(page.explanations.value(i)));
    top = explanation.bottom() + gap;
    p.setPen(QPen(Qt::gray, 0.2 * perMm));
    p.drawLine(QPointF(0, top), QPointF(width, top));
    p.setPen(Qt::black);
  }
  // Then the first years' steps, for a plan with a birthday to count them
  // from, on pages of their own at their own size.
  if (!plan.steps.empty()) {
    p.resetTransform();
    if (!printer.newPage() || !PaintSteps(p, printer, plan)) {
      p.end();
      return QStringLiteral("次のページに進めませんでした。");
    }
  }
  if (!p.end()) return QStringLiteral("印刷を終えられませんでした。");
  return {};
}

}  // namespace pelundra
