// LeadingNumber on any bytes: never NaN, blind to what follows the number,
// to full-width digits and to a plus sign, and exact in its whole part.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "calendar/calendar.h"
#include "fuzz/check.h"

namespace {

// Each ASCII digit and point written full-width, as a Japanese keyboard types them.
std::string Widened(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      out += "\xEF\xBC";
      out += static_cast<char>(0x90 + (c - '0'));
    } else if (c == '.') {
      out += "\xEF\xBC\x8E";
    } else {
      out += c;
    }
  }
  return out;
}

// The whole part of an ASCII decimal prefix, counted digit by digit; empty
// when there is no digit or it is too long to count exactly.
std::optional<long long> ExactFloor(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  long long whole = 0;
  int significant = 0;
  bool digit = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    digit = true;
    if (whole != 0 || text[i] != '0') ++significant;
    if (significant > 15) return std::nullopt;
    whole = whole * 10 + (text[i] - '0');
  }
  bool fraction = false;
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      digit = true;
      fraction = fraction || text[i] != '0';
    }
  }
  if (!digit || (i < text.size() && static_cast<unsigned char>(text[i]) >= 0x80)) {
    return std::nullopt;  // no number, or a full-width character may go on with it
  }
  return negative ? -whole - (fraction ? 1 : 0) : whole;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using pelundra::LeadingNumber;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const double value = LeadingNumber(text);
  FUZZ_CHECK(!std::isnan(value), "never NaN");
  FUZZ_CHECK(LeadingNumber(text + "x") == value, "what follows the number is ignored");
  FUZZ_CHECK(LeadingNumber(Widened(text)) == value, "full-width digits read the same");
  if (!text.empty() && text[0] >= '0' && text[0] <= '9') {
    FUZZ_CHECK(LeadingNumber("+" + text) == value, "a plus sign changes nothing");
    FUZZ_CHECK(LeadingNumber("-" + text) <= 0, "a minus sign makes it negative");
  }
  if (const auto floor = ExactFloor(text)) {
    FUZZ_CHECK(std::floor(value) == static_cast<double>(*floor), "the whole part is exact");
  }
  return 0;
}
