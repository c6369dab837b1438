#include "milestones/testing/content_line.h"

#include <algorithm>

namespace pelundra::testing_support {
namespace {

std::string At(std::size_t octet) { return " at octet " + std::to_string(octet); }

}  // namespace

std::size_t CharacterLength(std::string_view bytes) {
  if (bytes.empty()) return 0;
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0x80) return 1;
  std::size_t size = 0;
  char32_t code = 0;
  char32_t least = 0;  // below this, a shorter form would do
  if ((lead & 0xE0) == 0xC0) {
    size = 2, code = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    size = 3, code = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    size = 4, code = lead & 0x07, least = 0x10000;
  } else {
    // A continuation octet (10xxxxxx) or an octet from F8 up cannot lead a character, so it lands
    // here.
    return 0;
  }
  // A character cut short by the end of the bytes counts as none.
  if (bytes.size() < size) return 0;
  for (std::size_t i = 1; i < size; ++i) {
    const auto octet = static_cast<unsigned char>(bytes[i]);
    if ((octet & 0xC0) != 0x80) return 0;
    // Six payload bits per continuation octet: E3 81 82 gives 3, then 3<<6|1 = 0xC1, then
    // 0xC1<<6|2 = 0x3042.
    code = code << 6 | (octet & 0x3F);
  }
  // An overlong form such as C0 80 decodes to 0, below its least of 0x80, so it is refused, as are
  // values past U+10FFFF and the UTF-16 surrogates.
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return size;
}

bool IsUtf8(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t size = CharacterLength(bytes);
    // One ill-formed character spoils the whole string; an empty string passes.
    if (size == 0) return false;
    bytes.remove_prefix(size);
  }
  return true;
}

std::vector<std::string> FoldProblems(std::string_view line, std::string_view folded) {
  constexpr std::size_t kOctets = 75;
  if (line.find("\r\n") != std::string_view::npos) return {"the line holds a CRLF"};
  std::vector<std::string> problems;
  if (!folded.ends_with("\r\n")) {
    problems.push_back("no CRLF at the end");
    return problems;
  }
  // Dropping the final CRLF lets the last piece end at folded.size(), which is how the loop below
  // finds its end.
  folded.remove_suffix(2);

  // The line's characters: where each starts and how long it is; an
  // ill-formed octet stands alone.
  std::vector<std::size_t> unit(line.size(), 0);  // 0 inside a character
  for (std::size_t i = 0; i < line.size();) {
    const std::size_t size = CharacterLength(line.substr(i));
    // Counting an ill-formed octet as 1 keeps i moving; a size of 0 would never advance the walk.
    unit[i] = size == 0 ? 1 : size;
    i += unit[i];
  }

  std::string unfolded;
  for (std::size_t number = 0, start = 0;; ++number) {
    // For the last piece find gives npos, which min turns into folded.size(); that value also ends
    // the loop at the break.
    const std::size_t end = std::min(folded.find("\r\n", start), folded.size());
    std::string_view piece = folded.substr(start, end - start);
    const std::string which = "line " + std::to_string(number + 1);
    if (piece.size() > kOctets) {
      problems.push_back(which + " has " + std::to_string(piece.size()) + " octets");
    }
    // Only pieces after the first must open with the blank, and it is dropped before joining.
    // Without it, the piece is joined whole, so the unfolded text then usually differs from the
    // line as well.
    if (number > 0) {
      if (!piece.starts_with(' ')) {
        problems.push_back(which + " goes on without a blank");
      } else {
        piece.remove_prefix(1);
      }
    }
    unfolded += piece;
    if (end == folded.size()) break;
    // A fold: at a character's start, and only when that character does not fit.
    const std::size_t at = unfolded.size();
    const std::size_t used = end - start;
    // This guard keeps unit from being indexed past the line when the pieces already hold more
    // than the line does.
    if (at >= line.size()) {
      problems.push_back(which + " is folded at the end of the line");
    } else if (unit[at] == 0) {
      problems.push_back(which + " is folded inside a character" + At(at));
    } else if (used + unit[at] <= kOctets) {
      problems.push_back(which + " is folded with room for the next character" + At(at));
    }
    start = end + 2;
  }
  if (unfolded != line) problems.push_back("it unfolds to another line");
  return problems;
}

std::vector<std::string> TextValueProblems(std::string_view value) {
  std::vector<std::string> problems;
  if (!IsUtf8(value)) problems.push_back("ill-formed UTF-8");
  for (std::size_t i = 0; i < value.size(); ++i) {
    const auto octet = static_cast<unsigned char>(value[i]);
    // The tab is the only control octet allowed; a newline must be written as the \n escape.
    if ((octet < 0x20 && octet != '\t') || octet == 0x7F) {
      problems.push_back("a control character " + std::to_string(octet) + At(i));
    } else if (octet == ';' || octet == ',') {
      problems.push_back(std::string("an unescaped ") + value[i] + At(i));
    } else if (octet == '\\') {
      const std::string_view escapes = "\\;,nN";
      if (i + 1 == value.size() || escapes.find(value[i + 1]) == std::string_view::npos) {
        problems.push_back("a backslash escaping nothing" + At(i));
      } else {
        // Skipping the escaped octet keeps the second octet of "\;" from being reported as an
        // unescaped ;.
        ++i;
      }
    }
  }
  return problems;
}

std::string UnescapeText(std::string_view value) {
  std::string text;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A lone backslash at the end is kept as it is. Any other escaped octet is taken literally, so
    // "\x" becomes "x", which TextValueProblems reports.
    if (value[i] == '\\' && i + 1 < value.size()) {
      ++i;
      text += value[i] == 'n' || value[i] == 'N' ? '\n' : value[i];
    } else {
      text += value[i];
    }
  }
  return text;
}

}  // namespace pelundra::testing_support
