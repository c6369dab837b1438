// Test support: folded content lines and escaped text values judged by RFC
// 5545's rules, with a UTF-8 decoder of their own, so that tests and fuzzers
// check FoldLine and EscapeText without the code that wrote them.
//
//   FoldProblems("SUMMARY:a", "SUMMARY:a\r\n")          -> {}
//   TextValueProblems("a;b")                           -> {"an unescaped ; at octet 1"}
//   UnescapeText("a\\;b\\nc")                          -> "a;b\nc"

#ifndef PELUNDRA_MILESTONES_TESTING_CONTENT_LINE_H_
#define PELUNDRA_MILESTONES_TESTING_CONTENT_LINE_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pelundra::testing_support {

// The octets of the well-formed UTF-8 character at the front of `bytes`
// (the shortest form of U+0000..U+10FFFF, no surrogate); 0 when there is none.
std::size_t CharacterLength(std::string_view bytes);
bool IsUtf8(std::string_view bytes);

// What is wrong with `folded` as the folding of `line`: a line over 75
// octets, a continuation without its blank, a fold inside a well-formed
// character or before a character that would have fitted, no CRLF at the
// end, or an unfolding other than `line`. `line` holds no CRLF, as no content
// line can; with one, that is the only problem told.
std::vector<std::string> FoldProblems(std::string_view line, std::string_view folded);

// What is wrong with `value` as an escaped TEXT value: ill-formed UTF-8, a
// control character other than the tab, a ; or , without its backslash, a
// backslash before anything but \ ; , n N.
std::vector<std::string> TextValueProblems(std::string_view value);
// The text that an escaped TEXT value stands for.
std::string UnescapeText(std::string_view value);

}  // namespace pelundra::testing_support

#endif  // PELUNDRA_MILESTONES_TESTING_CONTENT_LINE_H_
