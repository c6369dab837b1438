/*
 * Checks EraOf on both sides of each edge of its two eras, and checks EraDatedText against whole
 * expected strings; the EraOf table names the date of any failing case.
 */
#include "calendar/era.h"

#include <gtest/gtest.h>

namespace pelundra {
namespace {

// The pattern opens with a half-width parenthesis and closes with a full-width one after 年, and
// the expected texts copy that exactly.
constexpr std::string_view kPattern = "(yyyy年）mm月dd日(aaaa)";

// The cases cover 1926's first day, 1989-01-07 against 01-08, and the last supported day, where
// 9999 − 1989 + 1 = 8011 because no era follows 平成.
TEST(EraOf, TwoErasSplitAfterTheBoundaryDay) {
  const struct {
    CalendarDate date;
    EraYear era;
  } cases[] = {
      {MakeDate(1926, 1, 1), {kShowa, 1}},    {MakeDate(1926, 12, 25), {kShowa, 1}},
      {MakeDate(1926, 12, 31), {kShowa, 1}},  {MakeDate(1927, 1, 1), {kShowa, 2}},
      {MakeDate(1988, 12, 31), {kShowa, 63}}, {MakeDate(1989, 1, 1), {kShowa, 64}},
      {MakeDate(1989, 1, 7), {kShowa, 64}},   {MakeDate(1989, 1, 8), {kHeisei, 1}},
      {MakeDate(1989, 12, 31), {kHeisei, 1}}, {MakeDate(1990, 1, 1), {kHeisei, 2}},
      {MakeDate(2019, 5, 1), {kHeisei, 31}},  {MakeDate(2020, 1, 1), {kHeisei, 32}},
      {kLastSupportedDate, {kHeisei, 8011}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EraOf(c.date), c.era)
        << YearOf(c.date) << "-" << MonthOf(c.date) << "-" << DayOf(c.date);
  }
}

TEST(EraOf, TheBoundaryTextNamesTheBoundaryDay) {
  // Ties the system's text form of the boundary to the date the rule compares, and that date's day
  // of year to the 7 that EraOf tests against.
  EXPECT_EQ(ParseDateText(EraBoundaryText), kEraBoundary);
  EXPECT_EQ(DayOfYear(kEraBoundary), 7);
}

TEST(EraOf, NoEraBefore1926) {
  EXPECT_EQ(EraOf(MakeDate(1925, 12, 31)), std::nullopt);
  EXPECT_EQ(EraOf(MakeDate(1, 1, 1)), std::nullopt);
  EXPECT_EQ(EraDatedText(MakeDate(1925, 12, 31), kPattern), std::nullopt);
  // An impossible date such as 30 February fails date.ok() and gets no era, though its year lies
  // in range.
  EXPECT_EQ(EraOf(MakeDate(1989, 2, 30)), std::nullopt);
}

TEST(EraDatedText, JoinsEraYearAndFormattedDate) {
  const struct {
    CalendarDate date;
    std::string_view pattern;
    std::string_view text;
  } cases[] = {
      {MakeDate(1989, 1, 7), kPattern, "昭和64年(1989年）01月07日(土曜日)"},
      {MakeDate(1989, 1, 8), kPattern, "平成1年(1989年）01月08日(日曜日)"},
      {MakeDate(1926, 12, 25), kPattern, "昭和1年(1926年）12月25日(土曜日)"},
      {MakeDate(2020, 4, 1), "(yyyy年)04月01日(aaaa)", "平成32年(2020年)04月01日(水曜日)"},
      {MakeDate(1989, 11, 15), "(yyyy年)11月15日(aaaa)", "平成1年(1989年)11月15日(水曜日)"},
      {kLastSupportedDate, kPattern, "平成8011年(9999年）12月31日(金曜日)"},
  };
  for (const auto& c : cases) EXPECT_EQ(EraDatedText(c.date, c.pattern), c.text);
}

}  // namespace
}  // namespace pelundra
