// EscapeText and FoldLine on any bytes. FoldLine ends, in lines of at most
// 75 octets, each as full as it can be without splitting a character, that
// unfold to the line. EscapeText gives a TEXT value of valid UTF-8 with no
// control character but the tab, no ; or , without its backslash, that
// stands for the text's characters with line ends as LF, the other control
// characters left out and U+FFFD for the ill-formed UTF-8; and that value
// folds into lines of valid UTF-8 each.

#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/check.h"
#include "milestones/ical.h"
#include "milestones/testing/content_line.h"

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

std::string WithoutReplacements(std::string_view text) {
  std::string out;
  for (std::size_t at; (at = text.find(kReplacement)) != std::string_view::npos;) {
    out += text.substr(0, at);
    text.remove_prefix(at + kReplacement.size());
  }
  return out += text;
}

std::size_t Replacements(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = text.find(kReplacement); at != std::string_view::npos;
       at = text.find(kReplacement, at + kReplacement.size())) {
    ++count;
  }
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pelundra;
  using namespace pelundra::testing_support;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  // Any octets, CRLFs too: it ends, with at most one fold per 71 octets.
  const std::string anyFolded = FoldLine(text);
  FUZZ_CHECK(anyFolded.ends_with("\r\n"), "CRLF at the end");
  FUZZ_CHECK(anyFolded.size() <= size + 2 + 3 * (size / 71), "no more folds than needed");

  // A content line holds no CRLF (EscapeText writes line ends as \n).
  std::string line{text};
  for (std::size_t at = line.find("\r\n"); at != std::string::npos; at = line.find("\r\n", at)) {
    line[at + 1] = ' ';
  }
  const auto foldProblems = FoldProblems(line, FoldLine(line));
  FUZZ_CHECK(foldProblems.empty(), foldProblems.front().c_str());

  const std::string escaped = EscapeText(text);
  const auto valueProblems = TextValueProblems(escaped);
  FUZZ_CHECK(valueProblems.empty(), valueProblems.front().c_str());

  // The characters it stands for, but where the U+FFFD go: line ends as LF,
  // control characters left out, ill-formed octets counted.
  std::string characters;
  std::size_t illFormed = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = CharacterLength(text.substr(i));
    if (length == 0) {
      ++illFormed;
      ++i;
      continue;
    }
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      characters += '\n';
      if (text.substr(i, 2) == "\r\n") ++i;
    } else if (length > 1 || c == '\t' || (c >= 0x20 && c != 0x7F)) {
      characters += text.substr(i, length);
    }
    i += length;
  }
  const std::string unescaped = UnescapeText(escaped);
  FUZZ_CHECK(WithoutReplacements(unescaped) == WithoutReplacements(characters),
             "the escaped text stands for the text's characters");
  const std::size_t given = Replacements(characters);
  const std::size_t written = Replacements(unescaped);
  FUZZ_CHECK(written >= given + (illFormed > 0 ? 1 : 0), "ill-formed octets give a U+FFFD");
  FUZZ_CHECK(written <= given + illFormed, "at most one U+FFFD per ill-formed octet");

  const std::string property = "DESCRIPTION:" + escaped;
  const std::string folded = FoldLine(property);
  const auto propertyProblems = FoldProblems(property, folded);
  FUZZ_CHECK(propertyProblems.empty(), propertyProblems.front().c_str());
  for (std::size_t start = 0, end; (end = folded.find("\r\n", start)) != std::string::npos;
       start = end + 2) {
    FUZZ_CHECK(IsUtf8(std::string_view(folded).substr(start, end - start)),
               "each line of a folded value is valid UTF-8");
  }
  return 0;
}
