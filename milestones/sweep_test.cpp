// Every birthday from 1926 to 2100, every milestone: properties of the texts
// shown, checked with arithmetic of their own rather than the rules' code.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <optional>
#include <string>

#include "milestones/milestones.h"

namespace pelundra {
namespace {

using K = MilestoneKey;

struct Day {
  int y, m, d;
  auto operator<=>(const Day&) const = default;
};

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int MonthLength(int y, int m) {
  constexpr int kLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return kLength[m - 1] + (m == 2 && IsLeap(y) ? 1 : 0);
}
Day Next(Day d) {
  if (d.d < MonthLength(d.y, d.m)) return {d.y, d.m, d.d + 1};
  if (d.m < 12) return {d.y, d.m + 1, 1};
  return {d.y + 1, 1, 1};
}
// Days since 0000-03-01, counted by whole years and months.
long Serial(Day d) {
  long n = 0;
  for (int y = 1900; y < d.y; ++y) n += IsLeap(y) ? 366 : 365;
  for (int m = 1; m < d.m; ++m) n += MonthLength(d.y, m);
  return n + d.d;
}
// Sakamoto's method, 0 = Sunday.
int Weekday(Day d) {
  static const int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  int y = d.y - (d.m < 3);
  return (y + y / 4 - y / 100 + y / 400 + t[d.m - 1] + d.d) % 7;
}

// An era-dated text taken apart: 平成1年(1989年）01月08日(日曜日).
struct Shown {
  std::string era;
  int eraYear;
  Day day;
  bool fullWidthBracket;
  int weekday;
};

std::optional<int> Digits(const std::string& s, std::size_t& pos, std::size_t count) {
  int value = 0;
  for (std::size_t k = 0; k < count; ++k, ++pos) {
    if (pos >= s.size() || s[pos] < '0' || s[pos] > '9') return std::nullopt;
    value = value * 10 + (s[pos] - '0');
  }
  return value;
}
bool Literal(const std::string& s, std::size_t& pos, std::string_view lit) {
  if (s.compare(pos, lit.size(), lit) != 0) return false;
  pos += lit.size();
  return true;
}

std::optional<Shown> TakeApart(const std::string& text) {
  Shown out;
  std::size_t pos = 0;
  if (Literal(text, pos, "昭和")) {
    out.era = "昭和";
  } else if (Literal(text, pos, "平成")) {
    out.era = "平成";
  } else {
    return std::nullopt;
  }
  if (pos >= text.size() || text[pos] == '0') return std::nullopt;
  out.eraYear = 0;
  std::size_t start = pos;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    out.eraYear = out.eraYear * 10 + (text[pos++] - '0');
  }
  if (pos == start || !Literal(text, pos, "年(")) return std::nullopt;
  const auto y = Digits(text, pos, 4);
  if (!y || !Literal(text, pos, "年")) return std::nullopt;
  if (Literal(text, pos, "）")) {
    out.fullWidthBracket = true;
  } else if (Literal(text, pos, ")")) {
    out.fullWidthBracket = false;
  } else {
    return std::nullopt;
  }
  const auto m = Digits(text, pos, 2);
  if (!m || !Literal(text, pos, "月")) return std::nullopt;
  const auto d = Digits(text, pos, 2);
  if (!d || !Literal(text, pos, "日(")) return std::nullopt;
  static const std::string kNames[] = {"日", "月", "火", "水", "木", "金", "土"};
  out.weekday = -1;
  for (int w = 0; w < 7; ++w) {
    if (Literal(text, pos, kNames[w])) {
      out.weekday = w;
      break;
    }
  }
  if (out.weekday < 0 || !Literal(text, pos, "曜日)") || pos != text.size()) return std::nullopt;
  out.day = {*y, *m, *d};
  return out;
}

// The era a shown date must carry: 昭和 up to 7 January 1989, then 平成.
bool EraFits(const Shown& s) {
  if (s.day <= Day{1989, 1, 7}) return s.era == "昭和" && s.eraYear == s.day.y - 1925;
  return s.era == "平成" && s.eraYear == s.day.y - 1988;
}

std::string Text(Day d) {
  return std::to_string(d.y) + "/" + std::to_string(d.m) + "/" + std::to_string(d.d);
}

struct Boxes {
  std::string birthday, sex = "", omiya = "", eat = "";
};

// Runs one milestone and checks the shape of every text it writes.
std::map<std::string, Shown> Evaluate(K key, const Boxes& boxes, bool fullWidth) {
  std::map<std::string, Shown> shown;
  const auto result = EvaluateMilestone(key, {boxes.birthday, boxes.sex, boxes.omiya, boxes.eat});
  const auto* writes = std::get_if<Writes>(&result);
  EXPECT_NE(writes, nullptr) << MilestoneOf(key).stem << " " << boxes.birthday;
  if (!writes) return shown;
  const auto rowBoxes = MilestoneOf(key).outputBoxes();
  for (const auto& w : writes->writes) {
    EXPECT_NE(std::find(rowBoxes.begin(), rowBoxes.end(), w.box), rowBoxes.end()) << w.box;
    if (w.text.empty()) continue;
    const auto s = TakeApart(w.text);
    EXPECT_TRUE(s) << w.text;
    if (!s) continue;
    const bool ok = s->day.m >= 1 && s->day.m <= 12 && s->day.d >= 1 &&
                    s->day.d <= MonthLength(s->day.y, s->day.m);
    EXPECT_TRUE(ok) << w.text;
    EXPECT_EQ(s->weekday, Weekday(s->day)) << w.text;
    EXPECT_TRUE(EraFits(*s)) << w.text;
    EXPECT_EQ(s->fullWidthBracket, fullWidth) << w.text;
    shown[w.box] = *s;
  }
  return shown;
}

TEST(Sweep, EveryBirthdayFrom1926To2100) {
  const K schools[] = {K::you, K::scl, K::jun, K::hig, K::col};
  std::map<K, int> lastSchoolYear;
  int lastBoysFestival = 0, lastGirlsFestival = 0;
  for (Day b{1926, 1, 1}; b.y <= 2100; b = Next(b)) {
    const std::string text = Text(b);
    const long serial = Serial(b);

    for (auto [key, offset] : {std::pair{K::seven, 7}, {K::todoke, 14}}) {
      auto s = Evaluate(key, {text}, true);
      ASSERT_EQ(Serial(s[std::string{MilestoneOf(key).boxNames[0]}].day) - serial, offset);
    }
    for (int count : {0, 30, 100}) {
      const std::string n = std::to_string(count);
      EXPECT_EQ(Serial(Evaluate(K::omiya, {text, "", n}, true)["txtomiya"].day) - serial, count);
      EXPECT_EQ(Serial(Evaluate(K::eat, {text, "", "", n}, true)["txteat"].day) - serial, count);
    }
    for (auto [key, years, fullWidth] : {std::tuple{K::birthday, 1, true}, {K::adu, 20, false}}) {
      const Day d = Evaluate(key, {text}, fullWidth)[std::string{MilestoneOf(key).boxNames[0]}].day;
      const bool clamped = b.m == 2 && b.d == 29 && !IsLeap(b.y + years);
      ASSERT_EQ(d, (Day{b.y + years, b.m, clamped ? 28 : b.d})) << text;
    }

    // School entry: 1 April, the year stepping up exactly from March to April
    // birthdays and not at all from December to January.
    for (K key : schools) {
      const Day d = Evaluate(key, {text}, false)[std::string{MilestoneOf(key).boxNames[0]}].day;
      ASSERT_EQ(d.m * 100 + d.d, 401) << text;
      if (lastSchoolYear.contains(key)) {
        const bool stepsUp = b.m == 4 && b.d == 1;
        ASSERT_EQ(d.y - lastSchoolYear[key], stepsUp ? 1 : 0) << text;
      }
      lastSchoolYear[key] = d.y;
    }

    // First festival: after the birth by about a month at least, stepping up
    // exactly at the cut-off.
    for (auto [sex, festival, cutoff] : {std::tuple{"1", 505, Day{b.y, 4, 5}},
                                        {"2", 303, Day{b.y, 2, 3}}}) {
      const Day d = Evaluate(K::seku, {text, sex}, true)["txtseku"].day;
      ASSERT_EQ(d.m * 100 + d.d, festival);
      ASSERT_GE(Serial(d) - serial, 29) << text;
      ASSERT_LE(Serial(d) - serial, 366 + 31) << text;
      int& last = *sex == '1' ? lastBoysFestival : lastGirlsFestival;
      if (last != 0) {
        ASSERT_EQ(d.y - last, b == cutoff ? 1 : 0) << text << " sex " << sex;
      }
      last = d.y;
    }

    auto boy = Evaluate(K::san, {text, "1"}, false);
    ASSERT_EQ(boy.size(), 1u);
    ASSERT_EQ(boy["txtsan1"].day, (Day{b.y + 5, 11, 15}));
    auto girl = Evaluate(K::san, {text, "2"}, false);
    ASSERT_EQ(girl["txtsan1"].day, (Day{b.y + 3, 11, 15}));
    ASSERT_EQ(girl["txtsan2"].day, (Day{b.y + 7, 11, 15}));

    // 十三参り: the first 13 April at 13 full years.
    const Day visit = Evaluate(K::tt, {text}, true)["txttt"].day;
    const Day thirteen{b.y + 13, b.m, b.d};
    ASSERT_EQ(visit.m * 100 + visit.d, 413);
    ASSERT_LE(thirteen, visit) << text;
    ASSERT_GT(thirteen, (Day{visit.y - 1, 4, 13})) << text;
  }
}

}  // namespace
}  // namespace pelundra
