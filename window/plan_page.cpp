#include "window/plan_page.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>

#include <algorithm>

#include "window/japanese_font.h"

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

// The heading, its name cut to fit `width` when metrics are given: a long
// name loses its end, the heading keeps its own words.
QString Heading(const QString& name, const QFontMetricsF* metrics, double width) {
  const QString shown = OneLine(name);
  if (shown.isEmpty()) return QStringLiteral("赤ちゃんの行事予定");
  const QString suffix = QStringLiteral("ちゃんの行事予定");
  if (!metrics) return shown + suffix;
  return metrics->elidedText(shown, Qt::ElideRight, width - metrics->horizontalAdvance(suffix)) +
         suffix;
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

}  // namespace

QString PlanHeading(const QString& name) { return Heading(name, nullptr, 0); }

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

  // Heights first, so that a page too full can be drawn smaller.
  QList<double> explanationHeights;
  double rowsHeight = 0;
  for (const PlanRow& row : page.rows) {
    const double explanation =
        explanationMetrics
            .boundingRect(QRectF(0, 0, textWidth, 1e9), Qt::TextWordWrap, Shown(row.explanation))
            .height();
    explanationHeights << explanation;
    double dates = row.dates.isEmpty() ? dateLine : 0;
    for (const PlanDate& date : row.dates) {
      dates += dateLine + nowLine * static_cast<double>(date.notes.size()) +
               (date.now.isEmpty() ? 0 : nowLine);
    }
    rowsHeight += dates + explanation + 2 * gap;
  }
  const double pictureHeight = page.picture.isNull() ? 0 : 24 * perMm;
  const double headHeight = std::max(headingLine + birthdayLine, pictureHeight) + gap;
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
  DrawLine(p, QRectF(0, 0, headWidth, headingLine), Heading(page.name, &headingMetrics, headWidth));
  p.setFont(birthdayFont);
  DrawLine(p, QRectF(0, headingLine, headWidth, birthdayLine),
           QStringLiteral("生年月日：") + page.birthday);

  double top = headHeight;
  p.setPen(QPen(Qt::black, 0.4 * perMm));
  p.drawLine(QPointF(0, top), QPointF(width, top));
  for (qsizetype i = 0; i < page.rows.size(); ++i) {
    const PlanRow& row = page.rows[i];
    double y = top + gap;
    p.setFont(captionFont);
    DrawLine(p, QRectF(0, y, captionWidth - gap, dateLine), row.caption);
    for (const PlanDate& date : row.dates) {
      p.setFont(dateFont);
      QString shown =
          date.label.isEmpty() ? date.text : date.label + QStringLiteral("　") + date.text;
      if (!date.beside.isEmpty()) shown += QStringLiteral("　") + date.beside;
      DrawLine(p, QRectF(captionWidth, y, textWidth, dateLine), shown);
      y += dateLine;
      p.setFont(nowFont);
      for (const QString& note : date.notes) {
        DrawLine(p, QRectF(captionWidth + 4 * perMm, y, textWidth - 4 * perMm, nowLine), note);
        y += nowLine;
      }
      if (!date.now.isEmpty()) {
        p.setFont(nowFont);
        DrawLine(p, QRectF(captionWidth + 4 * perMm, y, textWidth - 4 * perMm, nowLine), date.now);
        y += nowLine;
      }
    }
    if (row.dates.isEmpty()) y += dateLine;
    p.setFont(explanationFont);
    const QRectF explanation(captionWidth, y, textWidth, explanationHeights[i]);
    p.drawText(explanation, Qt::TextWordWrap, Shown(row.explanation));
    top = explanation.bottom() + gap;
    p.setPen(QPen(Qt::gray, 0.2 * perMm));
    p.drawLine(QPointF(0, top), QPointF(width, top));
    p.setPen(Qt::black);
  }
  if (!p.end()) return QStringLiteral("印刷を終えられませんでした。");
  return {};
}

}  // namespace pelundra
