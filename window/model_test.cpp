// A seeded random user against the real window, checked after every action
// against a small model of the window and of the milestone rules of its own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>

#include "window/form1.h"
#include "window/testing/typing.h"

namespace pelundra {
namespace {

using namespace std::chrono;

// The model's own reading of what the random user types: plain Y/M/D dates
// and texts known to be unreadable; counts and sex codes from fixed pools.
std::optional<year_month_day> ModelDate(const QString& text) {
  // Needs exactly three slash-separated numbers, a four-character year and a real day: "89/1/1",
  // "1989/2/30" and "1989/1/1x" all fail.
  const QStringList parts = text.split('/');
  if (parts.size() != 3) return std::nullopt;
  bool ok[3];
  const year_month_day d{year{parts[0].toInt(&ok[0])}, month{parts[1].toUInt(&ok[1])},
                         day{parts[2].toUInt(&ok[2])}};
  if (!ok[0] || !ok[1] || !ok[2] || parts[0].size() != 4 || !d.ok()) return std::nullopt;
  return d;
}

// Every count or sex text the random user types, with the number the model reads it as: "x" and
// "abc" read as 0, "110日" as 110, and 30.5 is floored to 30 later.
const QMap<QString, double> kNumbers{{"", 0},
                                     {"0", 0},
                                     {"1", 1},
                                     {"2", 2},
                                     {"3", 3},
                                     {"１", 1},
                                     {"２", 2},
                                     {"2.0", 2},
                                     {"x", 0},
                                     {"30", 30},
                                     {"31", 31},
                                     {"100", 100},
                                     {"-5", -5},
                                     {"30.5", 30.5},
                                     {"abc", 0},
                                     {"110日", 110},
                                     {"99999999", 99999999},
                                     {"-99999999", -99999999}};

// fills writes dates; nothing is a sex that is not 1 or 2; unreadable is the birthday; outOfRange
// is a computed date that cannot be shown.
struct ModelOutcome {
  enum Kind { fills, nothing, unreadable, outOfRange } kind = nothing;
  QList<QPair<QString, QString>> writes;
  // A day from a count left empty, below zero or over three years (1096
  // days): said on the screen too.
  bool noted = false;
};

// Builds the expected output text, or nullopt outside 1926-01-01 to 9999-12-31. Dates up to
// 1989-01-07 are Showa and all later ones Heisei: 2024/4/1 full width gives
// "平成36年(2024年）04月01日(月曜日)".
std::optional<QString> Shown(year_month_day d, bool fullWidth) {
  if (!d.ok() || d < year{1926} / 1 / 1 || d > year{9999} / 12 / 31) return std::nullopt;
  const int y = static_cast<int>(d.year());
  const unsigned m = static_cast<unsigned>(d.month()), dd = static_cast<unsigned>(d.day());
  const bool showa = d <= year{1989} / 1 / 7;
  static const char* kWeekdays[] = {"日", "月", "火", "水", "木", "金", "土"};
  char text[128];
  std::snprintf(text, sizeof text, "%s%d年(%04d年%s%02u月%02u日(%s曜日)", showa ? "昭和" : "平成",
                showa ? y - 1925 : y - 1988, y, fullWidth ? "）" : ")", m, dd,
                kWeekdays[weekday{sys_days{d}}.c_encoding()]);
  return QString::fromUtf8(text);
}

// Same month and day the given number of years on; a 29 February that doesn't exist becomes the
// 28th, so 2024/2/29 plus one year is 2025/2/28.
year_month_day YearsLater(year_month_day d, int years) {
  year_month_day later = (d.year() + std::chrono::years{years}) / d.month() / d.day();
  return later.ok() ? later : later.year() / February / 28;
}

ModelOutcome Model(const QString& stem, const QMap<QString, QString>& boxes) {
  const auto birthday = ModelDate(boxes["txthappy"]);
  if (!birthday) return {ModelOutcome::unreadable, {}};
  const year_month_day b = *birthday;
  const int by = static_cast<int>(b.year());
  const unsigned bm = static_cast<unsigned>(b.month()), bd = static_cast<unsigned>(b.day());
  // Floors the count and adds that many days; counts beyond 4e6 days, such as 99999999, give
  // nullopt and so outOfRange.
  const auto after = [&](double count) -> std::optional<year_month_day> {
    const double whole = std::floor(count);
    if (std::abs(whole) > 4e6) return std::nullopt;
    return year_month_day{sys_days{b} + days{static_cast<long>(whole)}};
  };
  const auto fixedDay = [](int y, unsigned m, unsigned d) {
    return year_month_day{year{y}, month{m}, day{d}};
  };
  QList<QPair<QString, std::optional<QString>>> texts;
  const double sex = kNumbers.value(boxes["txtseku2"], 0);
  // Seven days always stays within after's bound, so dereferencing is sound here.
  if (stem == "seven") texts = {{"txtseven", Shown(*after(7), true)}};
  if (stem == "todoke") texts = {{"txttodoke", Shown(*after(14), true)}};
  bool noted = false;
  // omiya and eat read their own count box; a count that is blank, negative or over 1096 also sets
  // noted.
  for (auto [name, input] : {std::pair{"omiya", "txtomiya2"}, {"eat", "txteat2"}}) {
    if (stem != name) continue;
    const double count = kNumbers.value(boxes[input], 0);
    const auto d = after(count);
    texts = {{"txt" + stem, d ? Shown(*d, true) : std::nullopt}};
    noted = boxes[input].trimmed().isEmpty() || count < 0 || count > 1096;
  }
  if (stem == "birthday") texts = {{"txtbirthday", Shown(YearsLater(b, 1), true)}};
  if (stem == "adu") texts = {{"txtadu", Shown(YearsLater(b, 20), false)}};
  // The first number applies to a birth in April or later, the second otherwise: for you, born
  // 2020/5/10 gives 2024/4/1 and born 2020/3/10 gives 2023/4/1.
  const QMap<QString, QPair<int, int>> schools{
      {"you", {4, 3}}, {"scl", {7, 6}}, {"jun", {13, 12}}, {"hig", {16, 15}}, {"col", {19, 18}}};
  if (schools.contains(stem)) {
    const int n = bm >= 4 ? schools[stem].first : schools[stem].second;
    texts = {{"txt" + stem, Shown(fixedDay(by + n, 4, 1), false)}};
  }
  if (stem == "seku" || stem == "san") {
    // Without a sex of 1 or 2, seku and san write nothing.
    if (sex != 1 && sex != 2) return {ModelOutcome::nothing, {}};
    const bool boy = sex == 1;
    if (stem == "seku") {
      // A boy whose birth falls on or after 4/5, or a girl on or after 2/3, goes to the next
      // year's festival: a girl born 2020/2/10 gets 2021/3/3, and one born 2020/1/20 gets
      // 2020/3/3.
      const unsigned cm = boy ? 4 : 2, cd = boy ? 5 : 3;
      const bool next = bm > cm || (bm == cm && bd >= cd);
      texts = {{"txtseku", Shown(fixedDay(by + next, boy ? 5 : 3, boy ? 5 : 3), true)}};
    } else if (boy) {
      // A boy's single date goes to txtsan1 and txtsan2 is cleared; a girl gets her third and
      // seventh years.
      texts = {{"txtsan2", QString()}, {"txtsan1", Shown(fixedDay(by + 5, 11, 15), false)}};
    } else {
      texts = {{"txtsan1", Shown(fixedDay(by + 3, 11, 15), false)},
               {"txtsan2", Shown(fixedDay(by + 7, 11, 15), false)}};
    }
  }
  if (stem == "tt") {
    // A birth on or after 4/14 moves the 4/13 date to the fourteenth year instead of the
    // thirteenth.
    const bool later = bm > 4 || (bm == 4 && bd >= 14);
    texts = {{"txttt", Shown(fixedDay(by + (later ? 14 : 13), 4, 13), true)}};
  }
  ModelOutcome outcome{ModelOutcome::fills, {}, noted};
  for (const auto& [box, text] : texts) {
    // One date that cannot be shown makes the whole press outOfRange with no writes, so every box
    // stays as it was.
    if (!text) return {ModelOutcome::outOfRange, {}};
    outcome.writes.append({box, *text});
  }
  return outcome;
}

const QStringList kInputs{"txtname", "txthappy", "txtseku2", "txtomiya2", "txteat2"};
const QStringList kOutputs{"txtseven",    "txttodoke", "txtomiya", "txteat", "txtseku",
                           "txtbirthday", "txtsan1",   "txtsan2",  "txttt",  "txtyou",
                           "txtscl",      "txtjun",    "txthig",   "txtcol", "txtadu"};
const QStringList kStems{"seven", "todoke", "omiya", "eat", "seku", "birthday", "san",
                         "tt",    "you",    "scl",   "jun", "hig",  "col",      "adu"};

TEST(WindowModel, ARandomUserAgreesWithTheModelAfterEveryAction) {
  Form1 form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // A fixed seed replays the same actions on each run.
  std::mt19937 random(20261212);
  const auto pick = [&](const auto& list) {
    return list[std::uniform_int_distribution<int>(0, static_cast<int>(list.size()) - 1)(random)];
  };
  const auto box = [&](const QString& name) { return form.findChild<QLineEdit*>(name); };
  auto* message = form.findChild<QLabel*>(QStringLiteral("message"));

  QMap<QString, QString> model;
  for (const QString& name : kInputs + kOutputs) model[name] = QString();
  bool messageShown = false;
  QMap<ModelOutcome::Kind, int> outcomes;

  const QStringList unreadable{"", "abc", "1989/2/30", "89/1/1", "1989/13/1", "1989/1/1x"};
  const auto randomBirthday = [&]() -> QString {
    const int roll = std::uniform_int_distribution<int>(0, 9)(random);
    if (roll < 2) return pick(unreadable);
    // Edge birthdays: 1925/12/31 lies before the range, and 9980/3/31 or 9993/6/1 push the
    // twenty-year or school dates past 9999.
    if (roll < 3)
      return pick(QStringList{"1926/1/1", "1925/12/31", "9999/12/31", "9980/3/31", "9993/6/1"});
    const int y = std::uniform_int_distribution<int>(1926, 2100)(random);
    const int m = std::uniform_int_distribution<int>(1, 12)(random);
    // Days up to 31 make some dates, such as 2/30, unreadable.
    const int d = std::uniform_int_distribution<int>(1, 31)(random);  // some do not exist
    return QStringLiteral("%1/%2/%3").arg(y).arg(m).arg(d);
  };

  // Typing is a key in the window, so the model drops the message and records the new text.
  const auto type = [&](const QString& name, const QString& text) {
    testing_support::TypeInto(box(name), text);
    // Any key in the window hides the message.
    messageShown = false;
    model[name] = text;
  };
  // Clicks first, then applies the model's writes to its own copy of the boxes; the click itself
  // hides any earlier message before this press decides afresh.
  const auto press = [&](const QString& stem) {
    QTest::mouseClick(form.findChild<QPushButton*>("cmd" + stem), Qt::LeftButton);
    const ModelOutcome outcome = Model(stem, model);
    for (const auto& [name, text] : outcome.writes) model[name] = text;
    // Every outcome but a date says something, and so does a date from an
    // unusual count.
    messageShown = outcome.kind != ModelOutcome::fills || outcome.noted;
    ++outcomes[outcome.kind];
  };

  constexpr int kActions = 1500;
  QMap<int, int> kinds;
  for (int step = 0; step < kActions; ++step) {
    // 0–2 type into an input, 3–6 press once, 7 press twice, 8 empty any box and 9 type into an
    // output; kinds counts all ten values.
    const int action = std::uniform_int_distribution<int>(0, 9)(random);
    QString said;
    if (action < 3) {
      const QString name =
          pick(QStringList{"txthappy", "txthappy", "txtseku2", "txtomiya2", "txteat2", "txtname"});
      const QString text = name == "txthappy"  ? randomBirthday()
                           : name == "txtname" ? QStringLiteral("はなこ")
                                               : pick(kNumbers.keys());
      type(name, text);
      said = "type " + name + " \"" + text + "\"";
    } else if (action < 7) {
      const QString stem = pick(kStems);
      press(stem);
      said = "press " + stem;
    } else if (action < 8) {
      const QString stem = pick(kStems);
      press(stem);
      // The second press sees the first press's writes, as the window does.
      press(stem);
      said = "press twice " + stem;
    } else if (action < 9) {
      const QString name = pick(kInputs + kOutputs);
      type(name, QString());
      said = "empty " + name;
    } else {
      const QString name = pick(kOutputs);
      type(name, QStringLiteral("メモ"));
      said = "type into output " + name;
    }
    ++kinds[action];
    // Compares every box after each action; ASSERT stops at the first disagreement, naming the
    // step and the action.
    for (const QString& name : kInputs + kOutputs) {
      ASSERT_EQ(box(name)->text(), model[name])
          << "step " << step << ": " << said.toStdString() << ", box " << name.toStdString();
    }
    ASSERT_EQ(message->isVisible(), messageShown) << "step " << step << ": " << said.toStdString();
  }
  // Ten values of action and four outcome kinds must all have come up, and more than a quarter of
  // the actions (over 375) must be fills outcomes.
  EXPECT_EQ(kinds.size(), 10) << "every kind of action was tried";
  EXPECT_EQ(outcomes.size(), 4) << "presses met every kind of outcome";
  EXPECT_GT(outcomes[ModelOutcome::fills], kActions / 4);
}

}  // namespace
}  // namespace pelundra
