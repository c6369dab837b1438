#include "window/day_chooser.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextCharFormat>
#include <QVBoxLayout>

#include "calendar/era.h"
#include "calendar/holidays.h"
#include "calendar/lunisolar.h"
#include "milestones/notes.h"
#include "window/japanese_font.h"
#include "window/spoken.h"

namespace pelundra {

namespace {

constexpr QColor kSaturdayBlue{0x00, 0x40, 0xC0};
constexpr QColor kHolidayRed{0xC0, 0x00, 0x00};

}  // namespace

QDate ToQDate(CalendarDate date) { return {YearOf(date), MonthOf(date), DayOf(date)}; }
CalendarDate FromQDate(QDate date) { return MakeDate(date.year(), date.month(), date.day()); }

RokuyoCalendar::RokuyoCalendar(QWidget* parent) : QCalendarWidget(parent) {
  setObjectName(QStringLiteral("calendar"));
  setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
  setFirstDayOfWeek(Qt::Sunday);
  setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  setGridVisible(true);
  // The days an era-dated text can name.
  setDateRange(ToQDate(kFirstEraDate), ToQDate(kLastSupportedDate));
  // The weekday headings in the days' colours.
  QTextCharFormat saturday;
  saturday.setForeground(kSaturdayBlue);
  setWeekdayTextFormat(Qt::Saturday, saturday);
  QTextCharFormat sunday;
  sunday.setForeground(kHolidayRed);
  setWeekdayTextFormat(Qt::Sunday, sunday);
  setAccessibleName(QStringLiteral("日を選ぶカレンダー"));
}

// The day's number, and its 六曜 in small text under it.
void RokuyoCalendar::paintCell(QPainter* painter, const QRect& rect, QDate date) const {
  const CalendarDate day = FromQDate(date);
  const bool selected = date == selectedDate();
  const bool inMonth = date.month() == monthShown();
  painter->save();
  painter->fillRect(rect, selected ? palette().highlight() : palette().base());
  QColor ink = palette().text().color();
  if (date.dayOfWeek() == Qt::Sunday || HolidayNameOf(day)) {
    ink = kHolidayRed;
  } else if (date.dayOfWeek() == Qt::Saturday) {
    ink = kSaturdayBlue;
  }
  if (selected) ink = palette().highlightedText().color();
  if (!inMonth) ink.setAlpha(110);
  painter->setPen(ink);
  QFont number = font();
  painter->setFont(number);
  const QRect top(rect.left(), rect.top() + 2, rect.width(), rect.height() * 3 / 5 - 2);
  painter->drawText(top, Qt::AlignCenter, QString::number(date.day()));
  if (const auto rokuyo = RokuyoOf(day)) {
    QFont small = font();
    small.setPointSizeF(font().pointSizeF() * 0.72);
    painter->setFont(small);
    const QRect bottom(rect.left(), top.bottom(), rect.width(), rect.bottom() - top.bottom());
    painter->drawText(bottom, Qt::AlignHCenter | Qt::AlignTop, Qt8(*rokuyo));
  }
  painter->restore();
}

DayChooser::DayChooser(MilestoneKey key, CalendarDate day, std::optional<CalendarDate> birthday,
                       QWidget* parent)
    : QDialog(parent), key_(key), birthday_(birthday), calendar_(new RokuyoCalendar(this)) {
  setObjectName(QStringLiteral("dayChooser"));
  const Milestone& m = MilestoneOf(key);
  setWindowTitle(Qt8(m.name) + QStringLiteral("の日を選ぶ"));
  setFont(JapaneseFont({10.5}));
  calendar_->setFont(font());
  calendar_->setSelectedDate(ToQDate(day));
  calendar_->setMinimumSize(460, 330);

  note_ = new QLabel(this);
  note_->setObjectName(QStringLiteral("note"));
  note_->setWordWrap(true);
  note_->setTextFormat(Qt::PlainText);
  note_->setMinimumHeight(note_->fontMetrics().lineSpacing() * 3);

  // The chosen day's note, spoken as it changes (the calendar's cells give a
  // screen reader only the day's number).
  announcement_ = MakeAnnouncement(this);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("この日にする"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Enter on a day, or a double click, chooses it.
  connect(calendar_, &QCalendarWidget::activated, this, &QDialog::accept);
  connect(calendar_, &QCalendarWidget::selectionChanged, this, &DayChooser::ShowNote);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(calendar_);
  layout->addWidget(note_);
  layout->addWidget(buttons);
  ShowNote();
  calendar_->setFocus();
}

CalendarDate DayChooser::chosen() const { return FromQDate(calendar_->selectedDate()); }

void DayChooser::ShowNote() {
  const QString note = Qt8(DateNote(key_, chosen(), birthday_));
  note_->setText(note);
  // Read out with the day a screen reader lands on.
  calendar_->setAccessibleDescription(note);
  Announce(announcement_, note);
}

}  // namespace pelundra
