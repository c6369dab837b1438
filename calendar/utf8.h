// UTF-8 as the program reads it: one decoder for every text a family types,
// pastes or opens (dates, names, calendar lines, file names).
//
// Well formed are the shortest forms of U+0000..U+10FFFF without the
// surrogates. An ill-formed sequence is the longest start of a well-formed
// one (at least one octet), which Unicode recommends replacing by a single
// U+FFFD:
//
//   FirstUtf8Sequence("\xE6\x97\xA5…") -> {3, true, U+65E5}   (日)
//   FirstUtf8Sequence("\xE6\x97")      -> {2, false}          (cut short)
//   FirstUtf8Sequence("\xC0\xAF")      -> {1, false}          (overlong)

#ifndef PELUNDRA_CALENDAR_UTF8_H_
#define PELUNDRA_CALENDAR_UTF8_H_

#include <cstddef>
#include <string_view>

namespace pelundra {

struct Utf8Sequence {
  std::size_t size = 0;  // octets taken; at least one of a text that is not empty
  bool valid = false;
  char32_t codePoint = 0;  // when valid
};

// The character at the front of `bytes`; {0, false} for the empty text.
constexpr Utf8Sequence FirstUtf8Sequence(std::string_view bytes) noexcept {
  if (bytes.empty()) return {};
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0x80) return {1, true, lead};
  std::size_t size = 0;
  char32_t cp = 0;
  unsigned char low = 0x80;  // the range of the second octet; the others are 0x80..0xBF
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    size = 2, cp = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    size = 3, cp = lead & 0x0Fu;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    size = 4, cp = lead & 0x07u;
    if (lead == 0xF0) low = 0x90;   // no overlong forms
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return {1, false};  // a continuation octet, C0, C1 or F5..FF
  }
  for (std::size_t i = 1; i < size; ++i) {
    if (i >= bytes.size()) return {i, false};
    const auto octet = static_cast<unsigned char>(bytes[i]);
    if (octet < low || octet > high) return {i, false};
    cp = (cp << 6) | (octet & 0x3Fu);
    low = 0x80;
    high = 0xBF;
  }
  return {size, true, cp};
}

// `text` cut to at most `bytes` octets without cutting a character in two.
constexpr std::string_view Utf8Prefix(std::string_view text, std::size_t bytes) noexcept {
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t size = FirstUtf8Sequence(text.substr(end)).size;
    if (end + size > bytes) break;
    end += size;
  }
  return text.substr(0, end);
}

}  // namespace pelundra

#endif  // PELUNDRA_CALENDAR_UTF8_H_
