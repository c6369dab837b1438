#include "window/day_chooser.h"

#include "plan/plan.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCharFormat>
#include <QTimer>
#include <QVBoxLayout>

#include "calendar/era.h"
#include "calendar/holidays.h"
#include "calendar/lunisolar.h"
#include "milestones/notes.h"
#include "window/japanese_font.h"
#include "window/qt8.h"
#include "window/spoken/calendar_grid.h"

namespace pelundra {

namespace {

constexpr QColor kSaturdayBlue{0x00, 0x40, 0xC0};
constexpr QColor kHolidayRed{0xC0, 0x00, 0x00};
constexpr QColor kGoodDayGreen{0x00, 0x80, 0x40};

// 「おすすめの日」: it follows the calendar without a word to a screen
// reader while the calendar has the focus, so that only the calendar's day
// is heard as it moves (an entry said then would pass for the calendar's
// day); in the list, the entries are told as usual.
class GoodDayList : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
    if (hasFocus()) {
      QListWidget::currentChanged(current, previous);
    } else {
      QAbstractItemView::currentChanged(current, previous);  // NOLINT(bugprone-parent-virtual-call)
    }
  }
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override {
    if (hasFocus()) {
      QListWidget::selectionChanged(selected, deselected);
    } else {
      QAbstractItemView::selectionChanged(selected,  // NOLINT(bugprone-parent-virtual-call)
                                          deselected);
    }
  }
};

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
  NameCalendarParts(this);
}

void RokuyoCalendar::SetGoodDays(const std::vector<GoodDay>& days) {
  goodDays_.clear();
  for (const GoodDay& d : days) {
    if (IsMarkedInMonth(d)) goodDays_.insert(ToQDate(d.day));
  }
  updateCells();
}

// The day's number, and its 六曜 in small text under it; a suggested day
// also a ◎ in its corner and a frame, seen without telling colours apart.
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
  if (goodDays_.contains(date)) {
    QFont mark = font();
    mark.setPointSizeF(font().pointSizeF() * 0.72);
    painter->setFont(mark);
    painter->setPen(selected ? ink : kGoodDayGreen);
    painter->drawText(rect.adjusted(2, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("◎"));
    painter->setPen(QPen(selected ? ink : kGoodDayGreen, 2));
    painter->drawRect(QRectF(rect).adjusted(1.5, 1.5, -1.5, -1.5));
  }
  painter->restore();
}

DayChooser::DayChooser(MilestoneKey key, CalendarDate day, std::optional<CalendarDate> birthday,
                       const std::vector<GoodDay>& goodDays, QWidget* parent)
    : QDialog(parent),
      key_(key),
      birthday_(birthday),
      calendar_(new RokuyoCalendar(this)),
      goodDayList_(new GoodDayList(this)) {
  setObjectName(QStringLiteral("dayChooser"));
  const Milestone& m = MilestoneOf(key);
  setWindowTitle(Qt8(m.name) + QStringLiteral("の日を選ぶ"));
  setFont(JapaneseFont({10.5}));
  calendar_->setFont(font());
  calendar_->setSelectedDate(ToQDate(day));
  calendar_->setMinimumSize(460, 330);
  calendar_->SetGoodDays(goodDays);

  // The best suggestions: moving through them shows each in the calendar
  // (and its note); Enter or a double click chooses it. The list follows
  // the calendar, never the other way round until the family moves in it:
  // focus entering the list changes no day.
  auto* goodDaysLabel = new QLabel(QStringLiteral("おすすめの日"), this);
  goodDaysLabel->setObjectName(QStringLiteral("goodDaysLabel"));
  goodDaysLabel->setBuddy(goodDayList_);
  goodDayList_->setObjectName(QStringLiteral("goodDays"));
  goodDayList_->setAccessibleName(QStringLiteral("おすすめの日"));
  for (std::size_t i = 0; i < goodDays.size() && i < kChooserGoodDays; ++i) {
    auto* item = new QListWidgetItem(Qt8(goodDays[i].text), goodDayList_);
    item->setData(Qt::UserRole, ToQDate(goodDays[i].day));
  }
  goodDayList_->setFixedHeight(goodDayList_->sizeHintForRow(0) * goodDayList_->count() +
                               2 * goodDayList_->frameWidth());
  goodDaysLabel->setVisible(goodDayList_->count() > 0);
  goodDayList_->setVisible(goodDayList_->count() > 0);
  connect(goodDayList_, &QListWidget::itemSelectionChanged, this, [this] {
    // Moved in the list: the entries are the days chosen.
    for (int i = 0; i < goodDayList_->count(); ++i) {
      QListWidgetItem* entry = goodDayList_->item(i);
      if (entry->data(Qt::AccessibleDescriptionRole).isValid()) {
        entry->setData(Qt::AccessibleDescriptionRole, QVariant());
      }
    }
    const QList<QListWidgetItem*> selected = goodDayList_->selectedItems();
    if (!selected.isEmpty())
      calendar_->setSelectedDate(selected.front()->data(Qt::UserRole).toDate());
  });
  connect(goodDayList_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    calendar_->setSelectedDate(item->data(Qt::UserRole).toDate());
    accept();
  });

  note_ = new QLabel(this);
  note_->setObjectName(QStringLiteral("note"));
  note_->setWordWrap(true);
  note_->setTextFormat(Qt::PlainText);
  note_->setMinimumHeight(note_->fontMetrics().lineSpacing() * 4);
  // Coming into the list, a screen reader hears the entry the arrows move
  // from, not only the list.
  goodDayList_->installEventFilter(this);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("この日にする"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Enter on a day, or a double click, chooses it.
  connect(calendar_, &QCalendarWidget::activated, this, &QDialog::accept);
  connect(calendar_, &QCalendarWidget::selectionChanged, this, &DayChooser::ShowNote);
  connect(calendar_, &QCalendarWidget::selectionChanged, this, &DayChooser::FollowCalendar);
  FollowCalendar();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(calendar_);
  layout->addWidget(goodDaysLabel);
  layout->addWidget(goodDayList_);
  layout->addWidget(note_);
  layout->addWidget(buttons);
  ShowNote();
  calendar_->setFocus();
}

CalendarDate DayChooser::chosen() const { return FromQDate(calendar_->selectedDate()); }

void DayChooser::accept() {
  emit dayChosen(chosen());
  QDialog::accept();
}

void DayChooser::FollowCalendar() {
  if (goodDayList_->count() == 0) return;
  // What the list does here is the calendar's doing, not the family's.
  const QSignalBlocker quiet(goodDayList_);
  const QDate day = calendar_->selectedDate();
  for (int i = 0; i < goodDayList_->count(); ++i) {
    if (goodDayList_->item(i)->data(Qt::UserRole).toDate() == day) {
      goodDayList_->setCurrentRow(i);
      return;
    }
  }
  // A day not listed: none selected, but a current entry all the same, so
  // that focus coming into the list does not make its first entry current
  // (and with it the calendar's day).
  goodDayList_->clearSelection();
  goodDayList_->selectionModel()->setCurrentIndex(goodDayList_->model()->index(0, 0),
                                                  QItemSelectionModel::NoUpdate);
}

void DayChooser::ShowNote() {
  const QString note = Qt8(ChooserNote(key_, chosen(), birthday_));
  note_->setText(note);
  // Read out with the day a screen reader lands on (its grid names the day
  // by the first line): a suggested day says so, as its ◎ and frame show.
  calendar_->setAccessibleDescription(Qt8(SpokenChooserNote(
      key_, chosen(), birthday_, calendar_->IsMarked(calendar_->selectedDate()))));
}

bool DayChooser::eventFilter(QObject* watched, QEvent* event) {
  if (watched == goodDayList_ && event->type() == QEvent::FocusIn) {
    // After Qt has told of the list itself.
    QTimer::singleShot(0, goodDayList_, [this] {
      const int row = goodDayList_->currentRow();
      if (!goodDayList_->hasFocus() || row < 0) return;
      // With a day not listed, the entry is only where the arrows move
      // from: heard with the day that stays chosen.
      QListWidgetItem* entry = goodDayList_->item(row);
      const QString day = Qt8(ChooserNote(key_, chosen(), birthday_)).section(u'\n', 0, 0);
      entry->setData(Qt::AccessibleDescriptionRole,
                     entry->isSelected()
                         ? QVariant()
                         : QVariant(QStringLiteral("選んでいる日は%1のままです").arg(day)));
      QAccessibleEvent told(goodDayList_, QAccessible::Focus);
      told.setChild(row);
      QAccessible::updateAccessibility(&told);
    });
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace pelundra
