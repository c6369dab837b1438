/*
 * Parses the era-dated milestone texts back into their parts and checks them against the shape
 * each milestone's text must have. TakeApart reads the text left to right with Literal and Digits,
 * sharing one position. ShapeFault calls TakeApart, applies the header's calendar arithmetic, then
 * compares the result with what ShapeOf gives for the milestone and, for 節句, the child's sex.
 */
#include "milestones/testing/shown_date.h"

namespace pelundra::testing_support {

namespace {

// pos moves only on a match, so a failed try leaves it in place for the next alternative.
bool Literal(std::string_view s, std::size_t& pos, std::string_view lit) {
  if (s.substr(pos, lit.size()) != lit) return false;
  pos += lit.size();
  return true;
}

// Exactly count digits are required, so a month must be written "04", not "4".
std::optional<int> Digits(std::string_view s, std::size_t& pos, std::size_t count) {
  int value = 0;
  for (std::size_t k = 0; k < count; ++k, ++pos) {
    if (pos >= s.size() || s[pos] < '0' || s[pos] > '9') return std::nullopt;
    value = value * 10 + (s[pos] - '0');
  }
  return value;
}

}  // namespace

std::optional<ShownDate> TakeApart(std::string_view text) {
  ShownDate out;
  std::size_t pos = 0;
  if (Literal(text, pos, "昭和")) {
    out.era = "昭和";
  } else if (Literal(text, pos, "平成")) {
    out.era = "平成";
  } else {
    return std::nullopt;
  }
  const std::size_t start = pos;
  // One to five digits make the era year; a leading zero is refused just below, so "平成1年" passes
  // and "平成01年" does not.
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - start < 5) {
    out.eraYear = out.eraYear * 10 + (text[pos++] - '0');
  }
  if (pos == start || text[start] == '0' || !Literal(text, pos, "年(")) return std::nullopt;
  const auto y = Digits(text, pos, 4);
  if (!y || !Literal(text, pos, "年")) return std::nullopt;
  // Either bracket is accepted here; ShapeFault then judges which one the milestone needs.
  if (Literal(text, pos, "）")) {
    out.fullWidthBracket = true;
  } else if (!Literal(text, pos, ")")) {
    return std::nullopt;
  }
  const auto m = Digits(text, pos, 2);
  if (!m || !Literal(text, pos, "月")) return std::nullopt;
  const auto d = Digits(text, pos, 2);
  if (!d || !Literal(text, pos, "日(")) return std::nullopt;
  static constexpr std::string_view kNames[] = {"日", "月", "火", "水", "木", "金", "土"};
  // The loop stops at the first name that matches, since setting weekday ends it.
  for (int w = 0; w < 7 && out.weekday < 0; ++w) {
    if (Literal(text, pos, kNames[w])) out.weekday = w;
  }
  // The text must end exactly at "曜日)", so anything after it rejects the whole text.
  if (out.weekday < 0 || !Literal(text, pos, "曜日)") || pos != text.size()) return std::nullopt;
  out.day = {*y, *m, *d};
  return out;
}

Shape ShapeOf(MilestoneKey key, bool girl) {
  using K = MilestoneKey;
  switch (key) {
    case K::seven:
    case K::todoke:
    case K::omiya:
    case K::eat:
    case K::birthday:
      return {true};
    case K::adu:
      return {false};
    case K::seku:
      return girl ? Shape{true, 3, 3} : Shape{true, 5, 5};
    case K::san:
      return {false, 11, 15};
    case K::tt:
      return {true, 4, 13};
    case K::you:
    case K::scl:
    case K::jun:
    case K::hig:
    case K::col:
      return {false, 4, 1};
  }
  return {true};
}

std::string ShapeFault(MilestoneKey key, bool girl, std::string_view text) {
  const auto shown = TakeApart(text);
  if (!shown) return "not an era-dated text";
  if (!Exists(shown->day)) return "no such day";
  // Exists runs first, so Weekday and EraFits only ever see a real day.
  if (shown->day.y < 1926) return "before 1926";
  if (shown->weekday != Weekday(shown->day)) return "wrong weekday";
  if (!EraFits(*shown)) return "wrong era";
  const Shape shape = ShapeOf(key, girl);
  if (shown->fullWidthBracket != shape.fullWidthBracket) return "wrong bracket after the year";
  if (shape.month != 0 && (shown->day.m != shape.month || shown->day.d != shape.day)) {
    return "not the milestone's fixed day";
  }
  return {};
}

}  // namespace pelundra::testing_support
