/*
 * Parses JSON text into a JsonValue tree with a recursive-descent Reader, and writes JSON with
 * JsonWriter and AppendJsonString. Reader keeps one cursor into the borrowed text. Value
 * dispatches on the first non-blank byte to Object, Array, String, Word or Number; each advances
 * the cursor past what it consumed and returns false at the first byte it cannot accept. ReadJson
 * succeeds only when one value is read and nothing but blanks follows. On the writing side, every
 * value in the output string ends with a comma, and Close and Done remove the comma left by the
 * last value.
 */
#include "plan/json.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar.h"
#include "calendar/utf8.h"

namespace pelundra {

namespace {

// Nesting limit: the top value is read at depth 0 and each object or array passes depth + 1 to its
// items, so 32 nested brackets pass and a 33rd fails the depth < kDeepest test.
constexpr int kDeepest = 32;

// Encodes one code point as 1 to 4 UTF-8 bytes chosen by its range; U+65E5, below 0x10000, gives
// E6 97 A5.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // The kind is set before the body is read, so a failed value may be left partly filled; the
  // false return travels up and ReadJson discards everything. 'n' leaves kind at its default null,
  // 'f' relies on flag's default false, and anything else is tried as a number.
  bool Value(JsonValue& v, int depth) {
    Blanks();
    if (at_ >= text_.size()) return false;
    switch (text_[at_]) {
      case '{':
        return depth < kDeepest && Object(v, depth + 1);
      case '[':
        return depth < kDeepest && Array(v, depth + 1);
      case '"':
        v.kind = JsonValue::Kind::text;
        return String(v.text);
      case 't':
        v.kind = JsonValue::Kind::flag;
        v.flag = true;
        return Word("true");
      case 'f':
        v.kind = JsonValue::Kind::flag;
        return Word("false");
      case 'n':
        return Word("null");
      default:
        v.kind = JsonValue::Kind::number;
        return Number(v.number);
    }
  }

  // True only when trailing blanks reach the end of the text, so "[] []" is refused.
  bool End() {
    Blanks();
    return at_ == text_.size();
  }

 private:
  void Blanks() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) {
      ++at_;
    }
  }
  // Skips blanks first, so separators and closing brackets may follow whitespace.
  bool Take(char c) {
    Blanks();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  // substr clips at the end of the text, so a truncated word such as "tru" compares unequal
  // instead of reading past it.
  bool Word(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  // at_ starts on the opening bracket. An empty array closes at once; otherwise items are read
  // while a comma follows, so "[1,]" fails when Value meets ']'.
  bool Array(JsonValue& v, int depth) {
    v.kind = JsonValue::Kind::array;
    ++at_;
    if (Take(']')) return true;
    do {
      if (!Value(v.items.emplace_back(), depth)) return false;
    } while (Take(','));
    return Take(']');
  }

  // Keys and items are appended in step, so keys[i] names items[i]; duplicate names are all kept
  // in text order.
  bool Object(JsonValue& v, int depth) {
    v.kind = JsonValue::Kind::object;
    ++at_;
    if (Take('}')) return true;
    do {
      Blanks();
      if (at_ >= text_.size() || text_[at_] != '"' || !String(v.keys.emplace_back())) return false;
      if (!Take(':') || !Value(v.items.emplace_back(), depth)) return false;
    } while (Take(','));
    return Take('}');
  }

  // -?(0|[1-9][0-9]*), at most 18 digits.
  bool Number(long long& n) {
    // For "-20": start is at '-', digits is one past it, count is 2, value is 20, and digits >
    // start makes it -20. "-" alone has count 0 and "01" has a leading zero, so both are refused;
    // a '.' or 'e' ends the digit run and then fails the caller.
    const std::size_t start = at_;
    if (at_ < text_.size() && text_[at_] == '-') ++at_;
    const std::size_t digits = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
    const std::size_t count = at_ - digits;
    if (count == 0 || count > 18 || (count > 1 && text_[digits] == '0')) return false;
    // At most 18 digits: no overflow.
    long long value = 0;
    for (std::size_t i = digits; i < at_; ++i) value = value * 10 + (text_[i] - '0');
    n = digits > start ? -value : value;
    return true;
  }

  bool Hex4(char32_t& c) {
    // Needs four bytes left and reads them as hex digits, most significant first, so "65e5" gives
    // 0x65E5; any other byte fails.
    if (text_.size() - at_ < 4) return false;
    c = 0;
    for (int i = 0; i < 4; ++i) {
      const char h = text_[at_++];
      c <<= 4;
      if (h >= '0' && h <= '9') {
        c |= static_cast<char32_t>(h - '0');
      } else if (h >= 'a' && h <= 'f') {
        c |= static_cast<char32_t>(h - 'a' + 10);
      } else if (h >= 'A' && h <= 'F') {
        c |= static_cast<char32_t>(h - 'A' + 10);
      } else {
        return false;
      }
    }
    return true;
  }

  // After "\u": one code point, a surrogate pair's two halves together; a
  // lone half is U+FFFD.
  bool Escaped(std::string& out) {
    char32_t c = 0;
    if (!Hex4(c)) return false;
    if (c >= 0xD800 && c <= 0xDBFF && text_.substr(at_, 2) == "\\u") {
      const std::size_t back = at_;
      at_ += 2;
      char32_t low = 0;
      if (!Hex4(low)) return false;
      if (low >= 0xDC00 && low <= 0xDFFF) {
        AppendUtf8(out, 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00));
        return true;
      }
      at_ = back;  // the next escape is read on its own
    }
    // Any half still here, a high one without a low or a low on its own, becomes U+FFFD.
    AppendUtf8(out, c >= 0xD800 && c <= 0xDFFF ? char32_t{0xFFFD} : c);
    return true;
  }

  // Raw control bytes below 0x20 are refused. Other bytes are copied as sequences, as
  // FirstUtf8Sequence measures them, with an ill-formed one replaced by U+FFFD. A backslash starts
  // an escape. Reaching the end without a closing quote fails.
  bool String(std::string& out) {
    ++at_;  // the opening quote
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == '"') {
        ++at_;
        return true;
      }
      if (static_cast<unsigned char>(c) < 0x20) return false;
      if (c != '\\') {
        const Utf8Sequence s = FirstUtf8Sequence(text_.substr(at_));
        if (s.valid) {
          out.append(text_.substr(at_, s.size));
        } else {
          out += "\xef\xbf\xbd";
        }
        at_ += s.size;
        continue;
      }
      // A backslash as the last byte fails rather than reading past the end.
      if (++at_ >= text_.size()) return false;
      const char e = text_[at_++];
      switch (e) {
        case '"':
        case '\\':
        case '/':
          out += e;
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u':
          if (!Escaped(out)) return false;
          break;
        default:
          return false;
      }
    }
    return false;
  }

  // Borrowed view: the text must outlive the Reader, which ReadJson keeps local.
  std::string_view text_;
  std::size_t at_ = 0;
};

// A shared empty list, so ItemsAt can return a reference when the member is missing or is not an
// array.
const std::vector<JsonValue> kNoItems;

}  // namespace

// Linear search in member order, so with duplicate names the first wins; a non-object has no
// members.
const JsonValue* JsonValue::Member(std::string_view key) const {
  if (kind != Kind::object) return nullptr;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == key) return &items[i];
  }
  return nullptr;
}

std::string_view JsonValue::TextAt(std::string_view key, std::string_view otherwise) const {
  const JsonValue* m = Member(key);
  return m && m->kind == Kind::text ? std::string_view{m->text} : otherwise;
}

long long JsonValue::NumberAt(std::string_view key, long long otherwise) const {
  const JsonValue* m = Member(key);
  return m && m->kind == Kind::number ? m->number : otherwise;
}

bool JsonValue::FlagAt(std::string_view key, bool otherwise) const {
  const JsonValue* m = Member(key);
  return m && m->kind == Kind::flag ? m->flag : otherwise;
}

const std::vector<JsonValue>& JsonValue::ItemsAt(std::string_view key) const {
  const JsonValue* m = Member(key);
  return m && m->kind == Kind::array ? m->items : kNoItems;
}

// The value is read from depth 0, then End requires only blanks after it.
std::optional<JsonValue> ReadJson(std::string_view text) {
  Reader reader{text};
  JsonValue v;
  if (!reader.Value(v, 0) || !reader.End()) return std::nullopt;
  return v;
}

// Runs of bytes that stand as they are go in whole.
void AppendJsonString(std::string& out, std::string_view text) {
  constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  std::size_t done = 0;  // the bytes before are written
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // Printable ASCII other than the quote and backslash stays in the pending run.
    if (byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\') {
      ++i;
      continue;
    }
    const Utf8Sequence c = FirstUtf8Sequence(text.substr(i));
    // A well-formed multi-byte sequence also stays in the run untouched.
    if (c.valid && c.codePoint >= 0x80) {
      i += c.size;
      continue;
    }
    // Anything else breaks the run: the pending bytes are flushed first, then this byte's
    // replacement is written.
    out.append(text.substr(done, i - done));
    if (!c.valid) {
      out += "\xef\xbf\xbd";  // U+FFFD
    } else if (byte == '"' || byte == '\\') {
      out += '\\';
      out += static_cast<char>(byte);
    } else {
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
    i += c.size;
    done = i;
  }
  out.append(text.substr(done));
  out += '"';
}

void JsonWriter::Key(std::string_view key) {
  // An empty key means no key, for array items and the top value; a key is written between quotes
  // as it stands, without the escaping Text applies to values.
  if (key.empty()) return;
  out_ += '"';
  out_ += key;
  out_ += "\":";
}

void JsonWriter::Open(std::string_view key, char bracket) {
  Key(key);
  out_ += bracket;
}

void JsonWriter::Close(char bracket) {
  // Needs an earlier Open, so out_ is not empty here. It removes the comma after the last member;
  // in an empty container the last byte is the open bracket, so Open then Close gives "[]". The
  // added comma makes the whole container one value.
  if (out_.back() == ',') out_.pop_back();
  out_ += bracket;
  out_ += ',';
}

void JsonWriter::Text(std::string_view key, std::string_view text) {
  Key(key);
  AppendJsonString(out_, text);
  out_ += ',';
}

void JsonWriter::Flag(std::string_view key, bool flag) {
  Key(key);
  out_ += flag ? "true," : "false,";
}

void JsonWriter::Number(std::string_view key, long long number) {
  Key(key);
  // 24 bytes hold any long long, at most 19 digits plus a sign, so to_chars has room.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  out_.append(digits, end);
  out_ += ',';
}

void JsonWriter::Day(std::string_view key, std::optional<CalendarDate> day) {
  // A missing day is written as an empty string, not as null.
  Text(key, day ? FormatDate(*day, "yyyy-mm-dd") : std::string{});
}

void JsonWriter::Texts(std::string_view key, const std::vector<std::string>& texts) {
  Open(key, '[');
  for (const std::string& text : texts) Text({}, text);
  Close(']');
}

void JsonWriter::Raw(std::string_view key, std::string_view json) {
  Key(key);
  // Appended unchanged, so it has to be one complete JSON value for the result to read back.
  out_ += json;
  out_ += ',';
}

// Callable only on an rvalue, since it moves out_ away; it drops the comma after the top value.
std::string JsonWriter::Done() && {
  if (!out_.empty() && out_.back() == ',') out_.pop_back();
  return std::move(out_);
}

}  // namespace pelundra
