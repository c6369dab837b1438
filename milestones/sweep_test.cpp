// Every birthday from 1926 to 2100, every milestone: properties of the texts
// shown, checked with arithmetic of their own rather than the rules' code.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "milestones/milestones.h"
#include "milestones/testing/shown_date.h"

namespace pelundra {
namespace {

using K = MilestoneKey;
using testing_support::Day;
using testing_support::IsLeap;
using testing_support::MonthLength;
using testing_support::Next;

// Days since 1900-01-01, counted by whole years and months.
long Serial(Day d) {
  long n = 0;
  for (int y = 1900; y < d.y; ++y) n += IsLeap(y) ? 366 : 365;
  for (int m = 1; m < d.m; ++m) n += MonthLength(d.y, m);
  return n + d.d;
}

std::string Text(Day d) {
  return std::to_string(d.y) + "/" + std::to_string(d.m) + "/" + std::to_string(d.d);
}

struct Boxes {
  std::string birthday, sex = "", omiya = "", eat = "";
};

// Runs one milestone, checks the shape of every text it writes, and gives the
// days shown by box.
std::map<std::string, Day> Evaluate(K key, const Boxes& boxes) {
  std::map<std::string, Day> shown;
  const auto result = EvaluateMilestone(key, {boxes.birthday, boxes.sex, boxes.omiya, boxes.eat});
  const auto* writes = std::get_if<Writes>(&result);
  EXPECT_NE(writes, nullptr) << MilestoneOf(key).stem << " " << boxes.birthday;
  if (!writes) return shown;
  const auto rowBoxes = MilestoneOf(key).outputBoxes();
  for (const auto& w : writes->writes) {
    EXPECT_NE(std::find(rowBoxes.begin(), rowBoxes.end(), w.box), rowBoxes.end()) << w.box;
    if (w.text.empty()) continue;
    EXPECT_EQ(testing_support::ShapeFault(key, boxes.sex == "2", w.text), "") << w.text;
    if (const auto s = testing_support::TakeApart(w.text)) shown[w.box] = s->day;
  }
  return shown;
}

Day Shown(K key, const Boxes& boxes) {
  return Evaluate(key, boxes)[std::string{MilestoneOf(key).boxNames[0]}];
}

TEST(Sweep, EveryBirthdayFrom1926To2100) {
  const K schools[] = {K::you, K::scl, K::jun, K::hig, K::col};
  std::map<K, int> lastSchoolYear;
  int lastBoysFestival = 0, lastGirlsFestival = 0;
  for (Day b{1926, 1, 1}; b.y <= 2100; b = Next(b)) {
    const std::string text = Text(b);
    const long serial = Serial(b);

    ASSERT_EQ(Serial(Shown(K::seven, {text})) - serial, 7) << text;
    ASSERT_EQ(Serial(Shown(K::todoke, {text})) - serial, 14) << text;
    for (int count : {0, 30, 100}) {
      const std::string n = std::to_string(count);
      ASSERT_EQ(Serial(Shown(K::omiya, {text, "", n})) - serial, count) << text;
      ASSERT_EQ(Serial(Shown(K::eat, {text, "", "", n})) - serial, count) << text;
    }
    for (auto [key, years] : {std::pair{K::birthday, 1}, {K::adu, 20}}) {
      const bool clamped = b.m == 2 && b.d == 29 && !IsLeap(b.y + years);
      ASSERT_EQ(Shown(key, {text}), (Day{b.y + years, b.m, clamped ? 28 : b.d})) << text;
    }

    // School entry: the year steps up exactly from March to April birthdays
    // and not at all from December to January.
    for (K key : schools) {
      const int year = Shown(key, {text}).y;
      if (lastSchoolYear.contains(key)) {
        const bool stepsUp = b.m == 4 && b.d == 1;
        ASSERT_EQ(year - lastSchoolYear[key], stepsUp ? 1 : 0) << text;
      }
      lastSchoolYear[key] = year;
    }

    // First festival: at least about a month after the birth, the year
    // stepping up exactly at the cut-off.
    for (auto [sex, cutoff] : {std::pair{"1", Day{b.y, 4, 5}}, {"2", Day{b.y, 2, 3}}}) {
      const Day d = Shown(K::seku, {text, sex});
      ASSERT_GE(Serial(d) - serial, 29) << text;
      ASSERT_LE(Serial(d) - serial, 366 + 31) << text;
      int& last = *sex == '1' ? lastBoysFestival : lastGirlsFestival;
      if (last != 0) {
        ASSERT_EQ(d.y - last, b == cutoff ? 1 : 0) << text << " sex " << sex;
      }
      last = d.y;
    }

    auto boy = Evaluate(K::san, {text, "1"});
    ASSERT_EQ(boy.size(), 1u);
    ASSERT_EQ(boy["txtsan1"].y, b.y + 5);
    auto girl = Evaluate(K::san, {text, "2"});
    ASSERT_EQ(girl["txtsan1"].y, b.y + 3);
    ASSERT_EQ(girl["txtsan2"].y, b.y + 7);

    // 十三参り: the first 13 April at 13 full years.
    const Day visit = Shown(K::tt, {text});
    const Day thirteen{b.y + 13, b.m, b.d};
    ASSERT_LE(thirteen, visit) << text;
    ASSERT_GT(thirteen, (Day{visit.y - 1, 4, 13})) << text;
  }
}

}  // namespace
}  // namespace pelundra
