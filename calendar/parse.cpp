// Reading dates and numbers from what a user types or pastes.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "calendar/calendar.h"
#include "calendar/decimal.h"
#include "calendar/era.h"
#include "calendar/utf8.h"

namespace pelundra {

namespace {

constexpr char32_t kInvalid = 0xFFFFFFFF;

// The character at text[i], advancing i past it; an ill-formed sequence
// gives kInvalid.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  const Utf8Sequence s = FirstUtf8Sequence(text.substr(i));
  i += s.size;
  return s.valid ? s.codePoint : kInvalid;
}

// Full-width ASCII forms (１, ／, Ｈ, …) read as their ASCII letters, the
// ideographic space and the tab as a blank.
constexpr char32_t Narrow(char32_t cp) {
  if (cp >= 0xFF01 && cp <= 0xFF5E) return cp - 0xFEE0;
  if (cp == 0x3000 || cp == U'\t') return U' ';
  return cp;
}

constexpr bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

class DateReader {
 public:
  explicit DateReader(std::u32string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ == text_.size(); }
  std::size_t Position() const { return pos_; }
  char32_t Peek() const { return AtEnd() ? 0 : text_[pos_]; }
  bool Eat(char32_t c) {
    if (Peek() != c || AtEnd()) return false;
    ++pos_;
    return true;
  }
  bool Eat(std::u32string_view word) {
    if (!text_.substr(pos_).starts_with(word)) return false;
    pos_ += word.size();
    return true;
  }
  // A maximal run of digits whose length lies in [min_digits, max_digits].
  std::optional<int> Number(std::size_t min_digits, std::size_t max_digits) {
    std::size_t end = pos_;
    while (end < text_.size() && IsDigit(text_[end])) ++end;
    const std::size_t count = end - pos_;
    if (count < min_digits || count > max_digits) return std::nullopt;
    int value = 0;
    for (; pos_ < end; ++pos_) value = value * 10 + static_cast<int>(text_[pos_] - U'0');
    return value;
  }
  // Exactly `count` digits, whatever follows them.
  std::optional<int> Digits(std::size_t count) {
    if (text_.size() - pos_ < count) return std::nullopt;
    int value = 0;
    for (std::size_t k = 0; k < count; ++k) {
      if (!IsDigit(text_[pos_ + k])) return std::nullopt;
      value = value * 10 + static_cast<int>(text_[pos_ + k] - U'0');
    }
    pos_ += count;
    return value;
  }

 private:
  std::u32string_view text_;
  std::size_t pos_ = 0;
};

// The eras a user may write a year in. 昭和 and 平成 are the eras this system
// writes, and a year of theirs is read only where the era rule gives that
// same era. 令和 is read, never written: its first day is 2019-05-01, and
// every later day is shown as a year of 平成.
struct EraReading {
  std::u32string_view word;  // 平成
  char32_t square;           // ㍻, as input methods offer it
  char32_t letter;           // H, in either case
  std::string_view era;
  int firstYear;  // the Gregorian year of the era's first year
};

constexpr EraReading kEraReadings[] = {
    {U"昭和", U'\u337C', U'S', kShowa, kShowaFirstYear},
    {U"平成", U'\u337B', U'H', kHeisei, kHeiseiFirstYear},
    {U"令和", U'\u32FF', U'R', kReiwa, 2019},
};

// The era a day has, written in `reading`'s era: the system's own rule for
// 昭和 and 平成, the reign for 令和.
std::optional<EraYear> EraOfDayIn(const EraReading& reading, CalendarDate date) {
  return reading.era == kReiwa ? ReigningEraOf(date) : EraOf(date);
}

// Whether the day is one of the era's, written with that era year.
bool NamesADayOf(const EraReading& reading, int eraYear, CalendarDate date) {
  const auto era = EraOfDayIn(reading, date);
  return era && *era == EraYear{reading.era, eraYear};
}

struct YearPart {
  int year;  // Gregorian, or the era year when era is set
  const EraReading* era = nullptr;
};

constexpr char32_t Upper(char32_t c) { return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c; }

std::optional<YearPart> ReadYear(DateReader& in) {
  for (const EraReading& reading : kEraReadings) {
    const bool written = in.Eat(reading.word) || in.Eat(reading.square);
    if (written || Upper(in.Peek()) == reading.letter) {
      if (!written) in.Eat(in.Peek());
      if (in.Eat(U'元')) return YearPart{1, &reading};
      if (auto y = in.Number(1, 4)) return YearPart{*y, &reading};
      return std::nullopt;
    }
  }
  if (auto y = in.Number(4, 4)) return YearPart{*y};
  return std::nullopt;
}

// How the month and day were written after the year.
struct MonthDay {
  int month, day;
  bool iso;  // "-MM-DD": two digits each, after hyphens
};

// "年M月D日" or, with one of / - ., "sepMsepD" (the same separator twice).
std::optional<MonthDay> ReadMonthDay(DateReader& in) {
  if (in.Eat(U'年')) {
    auto m = in.Number(1, 2);
    if (!m || !in.Eat(U'月')) return std::nullopt;
    auto d = in.Number(1, 2);
    if (!d || !in.Eat(U'日')) return std::nullopt;
    return MonthDay{*m, *d, false};
  }
  const char32_t sep = in.Peek();
  if (sep != U'/' && sep != U'-' && sep != U'.') return std::nullopt;
  in.Eat(sep);
  const std::size_t monthAt = in.Position();
  auto m = in.Number(1, 2);
  const bool twoDigitMonth = in.Position() - monthAt == 2;
  if (!m || !in.Eat(sep)) return std::nullopt;
  const std::size_t dayAt = in.Position();
  auto d = in.Number(1, 2);
  if (!d) return std::nullopt;
  const bool twoDigitDay = in.Position() - dayAt == 2;
  return MonthDay{*m, *d, sep == U'-' && twoDigitMonth && twoDigitDay};
}

// A weekday's first letter, 日 to 土, then 曜日 (always, or only if
// `long_only` is false, when it may be left out). 0 is Sunday.
std::optional<unsigned> ReadWeekdayName(DateReader& in, bool long_only) {
  constexpr std::u32string_view kWeekdays = U"日月火水木金土";
  const std::size_t weekday = kWeekdays.find(in.Peek());
  if (weekday == std::u32string_view::npos || in.AtEnd()) return std::nullopt;
  in.Eat(in.Peek());
  if (!in.Eat(std::u32string_view{U"曜日"}) && long_only) return std::nullopt;
  return static_cast<unsigned>(weekday);
}

// The rest of the system's own era-dated text after "年(" (either bracket,
// both narrowed to '(' or ')' by then): "YYYY年)MM月DD日(W曜日)". Gives the
// bracketed date's numbers and the weekday named.
struct OwnText {
  int year, month, day;
  unsigned weekday;  // 0 Sunday .. 6 Saturday
};
std::optional<OwnText> ReadOwnText(DateReader& in) {
  const auto y = in.Number(4, 4);
  if (!y || !in.Eat(std::u32string_view{U"年)"})) return std::nullopt;
  const auto m = in.Number(2, 2);
  if (!m || !in.Eat(U'月')) return std::nullopt;
  const auto d = in.Number(2, 2);
  if (!d || !in.Eat(std::u32string_view{U"日("})) return std::nullopt;
  const auto weekday = ReadWeekdayName(in, true);
  if (!weekday || !in.Eat(U')')) return std::nullopt;
  return OwnText{*y, *m, *d, *weekday};
}

// Blanks; whether there was one.
bool SkipBlanks(DateReader& in) {
  bool any = false;
  while (in.Eat(U' ')) any = true;
  return any;
}

// A time of day, "H:MM" or "H:MM:SS", read and ignored.
bool ReadClock(DateReader& in) {
  auto hour = in.Number(1, 2);
  if (!hour || *hour > 23 || !in.Eat(U':')) return false;
  auto minute = in.Number(2, 2);
  if (!minute || *minute > 59) return false;
  if (in.Eat(U':')) {
    auto second = in.Number(2, 2);
    if (!second || *second > 59) return false;
  }
  return true;
}

// What may follow a date, to the end of the text: a weekday in brackets,
// "(木)" or "(木曜日)", with or without a blank before it; then, after a
// blank, a time of day. Sets the weekday written.
bool ReadAfterDate(DateReader& in, std::optional<unsigned>& weekday) {
  bool blank = SkipBlanks(in);
  if (in.Eat(U'(')) {
    weekday = ReadWeekdayName(in, false);
    if (!weekday || !in.Eat(U')')) return false;
    blank = SkipBlanks(in);
  }
  if (in.AtEnd()) return true;
  return blank && ReadClock(in) && in.AtEnd();
}

constexpr int kMinutesPerDay = 24 * 60;
constexpr int kJapanOffsetMinutes = 9 * 60;

// The time after an ISO date, to the end of the text: "Thh:mm", "Thh:mm:ss"
// or with a fraction of a second, then maybe "Z" or an offset ("+09:00",
// "-0500"). Gives how many days the day in Japan lies from the date
// written: none without an offset, where the time is Japan's own.
std::optional<int> ReadIsoTime(DateReader& in) {
  if (!in.Eat(U'T') && !in.Eat(U't')) return std::nullopt;
  const auto hour = in.Number(2, 2);
  if (!hour || *hour > 23 || !in.Eat(U':')) return std::nullopt;
  const auto minute = in.Number(2, 2);
  if (!minute || *minute > 59) return std::nullopt;
  if (in.Eat(U':')) {
    const auto second = in.Number(2, 2);
    if (!second || *second > 59) return std::nullopt;
    if (in.Eat(U'.') && !in.Number(1, 9)) return std::nullopt;
  }
  if (in.AtEnd()) return 0;
  int offset = 0;  // minutes ahead of UTC
  if (!in.Eat(U'Z') && !in.Eat(U'z')) {
    const char32_t sign = in.Peek();
    if (sign != U'+' && sign != U'-') return std::nullopt;
    in.Eat(sign);
    const auto hours = in.Digits(2);
    if (!hours || *hours > 23) return std::nullopt;
    in.Eat(U':');
    const auto minutes = in.Digits(2);
    if (!minutes || *minutes > 59) return std::nullopt;
    offset = (sign == U'-' ? -1 : 1) * (*hours * 60 + *minutes);
  }
  if (!in.AtEnd()) return std::nullopt;
  const int inJapan = *hour * 60 + *minute - offset + kJapanOffsetMinutes;
  return inJapan >= 0 ? inJapan / kMinutesPerDay : -1;  // an offset is less than a day
}

// White space of any kind around a pasted date: blanks, tabs, line ends,
// the no-break and the ideographic space, and the other Unicode spaces.
constexpr bool IsSpaceAround(char32_t c) {
  return c == U' ' || (c >= U'\t' && c <= U'\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200B) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000 || c == 0xFEFF;
}

// What a text says, before it is checked against the calendar.
struct Reading {
  int year = 0, month = 0, day = 0;  // Gregorian, as written
  const EraReading* era = nullptr;   // the era written, if any
  int eraYear = 0;                   // the era year written
  std::optional<unsigned> weekday;   // the weekday written in brackets
  bool own = false;                  // the system's own era-dated text
  int daysToJapan = 0;               // an ISO time with an offset: to the day in Japan
};

std::optional<Reading> Read(std::u32string_view text) {
  DateReader in{text};
  Reading r;
  if (const auto compact = in.Number(8, 8)) {
    // YYYYMMDD, as many forms print a date.
    r.year = *compact / 10000, r.month = *compact / 100 % 100, r.day = *compact % 100;
    if (!ReadAfterDate(in, r.weekday)) return std::nullopt;
    return r;
  }
  const auto part = ReadYear(in);
  if (!part) return std::nullopt;
  r.era = part->era;
  r.eraYear = part->year;
  if (part->era && in.Eat(std::u32string_view{U"年("})) {
    // No other form has a bracket after the year: this is the system's own
    // text, where the bracketed date is the day, or no date at all.
    const auto own = ReadOwnText(in);
    if (!own || !in.AtEnd()) return std::nullopt;
    r.year = own->year, r.month = own->month, r.day = own->day;
    r.weekday = own->weekday;
    r.own = true;
    return r;
  }
  const auto md = ReadMonthDay(in);
  if (!md) return std::nullopt;
  r.year = part->era ? part->era->firstYear + part->year - 1 : part->year;
  r.month = md->month, r.day = md->day;
  if (!part->era && md->iso && (in.Peek() == U'T' || in.Peek() == U't')) {
    const auto days = ReadIsoTime(in);
    if (!days) return std::nullopt;
    r.daysToJapan = *days;
    return r;
  }
  if (!ReadAfterDate(in, r.weekday)) return std::nullopt;
  return r;
}

// What a date text names: the day, or why it names none.
std::variant<CalendarDate, DateTextFault> Judge(std::u32string_view date_text) {
  using Kind = DateTextFault::Kind;
  const auto r = Read(date_text);
  if (!r || r->year < kFirstSupportedYear || r->year > kLastSupportedYear) return DateTextFault{};
  const CalendarDate date = MakeDate(r->year, r->month, r->day);
  if (!date.ok()) return DateTextFault{Kind::noSuchDay, r->year, r->month, r->day, {}, false};
  if (r->weekday &&
      std::chrono::weekday{std::chrono::sys_days{date.ymd()}}.c_encoding() != *r->weekday) {
    return DateTextFault{Kind::weekdayDisagrees, r->year, r->month, r->day, {}, false};
  }
  if (r->era && !NamesADayOf(*r->era, r->eraYear, date)) {
    if (r->own) {
      return DateTextFault{Kind::eraYearDisagrees, r->year, r->month, r->day, r->era->era, false};
    }
    // A day the era does not have: before its first day, or after its last.
    const auto first = r->era->era == kReiwa   ? kReiwaFirstDay
                       : r->era->era == kShowa ? kFirstEraDate
                                               : kHeiseiFirstDay;
    return DateTextFault{Kind::eraNotThen, r->year, r->month, r->day, r->era->era, date < first};
  }
  if (r->daysToJapan != 0) {
    const auto inJapan = AddDays(date, r->daysToJapan);
    if (!inJapan) return DateTextFault{};
    return *inJapan;
  }
  return date;
}

constexpr bool IsAsciiLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// Where a date may begin inside a sentence: a digit, or an era's word,
// square or letter, not in the middle of a number or a word of letters.
bool MayBeginDate(std::u32string_view text, std::size_t i) {
  if (i > 0 && (IsDigit(text[i - 1]) || IsAsciiLetter(text[i - 1]))) return false;
  const char32_t c = text[i];
  if (IsDigit(c)) return true;
  for (const EraReading& reading : kEraReadings) {
    if (c == reading.square || Upper(c) == reading.letter ||
        text.substr(i).starts_with(reading.word)) {
      return true;
    }
  }
  return false;
}

// Where a date may end: after a digit, 日, a closing bracket or a time's
// zone, and not before another digit.
bool MayEndDate(std::u32string_view text, std::size_t end) {
  if (end < text.size() && IsDigit(text[end])) return false;
  const char32_t last = text[end - 1];
  return IsDigit(last) || last == U'日' || last == U')' || last == U'Z' || last == U'z';
}

// A sentence longer than this is no birthday to look for a date in.
constexpr std::size_t kLongestSentence = 120;
constexpr std::size_t kLongestDate = 48;

// Where a date stood in the words around it.
constexpr char32_t kDateMark = U'\uFFFC';

struct DatesFound {
  std::vector<std::variant<CalendarDate, DateTextFault>> readings;  // different ones
  std::u32string around;  // the text with each date in it as kDateMark
};

// The dates a sentence holds, each the longest text from where it begins
// that reads as a date (or as a day that does not exist): 「2026年12月17日生まれ
// です」 holds one, and 「生まれです」 around it.
DatesFound DatesInSentence(std::u32string_view text) {
  DatesFound found;
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::size_t end = i;
    if (MayBeginDate(text, i)) {
      for (end = std::min(text.size(), i + kLongestDate); end > i; --end) {
        if (!MayEndDate(text, end)) continue;
        auto judged = Judge(text.substr(i, end - i));
        const auto* fault = std::get_if<DateTextFault>(&judged);
        if (fault && fault->kind == DateTextFault::Kind::unreadable) continue;
        if (std::find(found.readings.begin(), found.readings.end(), judged) ==
            found.readings.end()) {
          found.readings.push_back(judged);
        }
        break;
      }
    }
    if (end > i) {
      found.around += kDateMark;
      i = end - 1;
    } else {
      found.around += text[i];
    }
  }
  return found;
}

constexpr bool IsKana(char32_t c) { return c >= 0x3041 && c <= 0x30FA; }

// What may stand between a date and a number that still makes them one
// form gone wrong: blanks, a date's separators and its brackets.
constexpr bool JoinsToADate(char32_t c) {
  return std::u32string_view{U" /-.:,()年月日"}.find(c) != std::u32string_view::npos;
}

// Whether a digit or letter is joined to a date by nothing but JoinsToADate
// characters, reading on from a date (or back from it, `backwards`).
bool NumberAgainstADate(std::u32string_view around, bool backwards) {
  bool joined = false;
  for (std::size_t k = 0; k < around.size(); ++k) {
    const char32_t c = around[backwards ? around.size() - 1 - k : k];
    if (c == kDateMark) {
      joined = true;
    } else if (IsDigit(c) || IsAsciiLetter(c)) {
      if (joined) return true;
    } else if (!JoinsToADate(c)) {
      joined = false;
    }
  }
  return false;
}

// Whether the words around a date make a sentence about a birth: they hold
// kana or name the birth (生年月日：, 誕生日, 出生), and no letters or digits
// against a date, which would make it a form gone wrong ("2026/12/24x",
// "2026/12/1 7日", "3 2026/12/17"); a number apart from it is another
// matter (「3人目、2026/12/17生まれ」).
bool WordsAroundABirthday(std::u32string_view around) {
  if (NumberAgainstADate(around, false) || NumberAgainstADate(around, true)) return false;
  for (std::size_t i = 0; i < around.size(); ++i) {
    const std::u32string_view rest = around.substr(i);
    if (IsKana(around[i]) || rest.starts_with(U"誕生") || rest.starts_with(U"生年") ||
        rest.starts_with(U"出生")) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::variant<CalendarDate, DateTextFault> ReadDateText(std::string_view text) {
  using Kind = DateTextFault::Kind;
  std::u32string chars;
  chars.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char32_t cp = NextCodePoint(text, i);
    if (cp == kInvalid) return DateTextFault{};
    chars.push_back(cp);
  }
  const auto trim = [](std::u32string_view& body) {
    while (!body.empty() && IsSpaceAround(body.front())) body.remove_prefix(1);
    while (!body.empty() && IsSpaceAround(body.back())) body.remove_suffix(1);
  };
  std::u32string_view body{chars};
  trim(body);
  // Inside, only blanks, tabs and ideographic spaces may stand (before a
  // weekday or a time of day): a line break inside means two lines, not one
  // date.
  std::u32string narrowed{body};
  for (char32_t& c : narrowed) c = Narrow(c);
  std::u32string_view date_text{narrowed};
  if (date_text.size() >= 2 && date_text.front() == U'"' && date_text.back() == U'"') {
    // A cell of a CSV file, quoted.
    date_text = date_text.substr(1, date_text.size() - 2);
    trim(date_text);
  }

  auto whole = Judge(date_text);
  const auto* fault = std::get_if<DateTextFault>(&whole);
  if (!fault || fault->kind != Kind::unreadable || date_text.size() > kLongestSentence ||
      std::none_of(date_text.begin(), date_text.end(), IsDigit) ||
      date_text.find_first_of(U"\n\r") != std::u32string_view::npos ||
      date_text.find(U"年(") != std::u32string_view::npos) {
    // Two lines are two texts; one of the program's own era-dated texts is
    // whole or no date.
    return whole;
  }
  // A date inside a sentence, as pasted from a message: read when it is the
  // only one; two different ones are named, not guessed between.
  const DatesFound found = DatesInSentence(date_text);
  if (found.readings.empty()) return whole;
  if (found.readings.size() == 1) {
    return WordsAroundABirthday(found.around) ? found.readings.front() : whole;
  }
  const auto day = [](const std::variant<CalendarDate, DateTextFault>& r) {
    if (const auto* d = std::get_if<CalendarDate>(&r)) {
      return std::array<int, 3>{YearOf(*d), MonthOf(*d), DayOf(*d)};
    }
    const auto& f = std::get<DateTextFault>(r);
    return std::array<int, 3>{f.year, f.month, f.day};
  };
  const auto first = day(found.readings[0]), second = day(found.readings[1]);
  DateTextFault two{Kind::twoDates, first[0], first[1], first[2], {}, false};
  two.otherYear = second[0], two.otherMonth = second[1], two.otherDay = second[2];
  return two;
}

std::optional<CalendarDate> ParseDateText(std::string_view text) {
  const auto reading = ReadDateText(text);
  if (const auto* date = std::get_if<CalendarDate>(&reading)) return *date;
  return std::nullopt;
}

double LeadingNumber(std::string_view text) noexcept {
  std::size_t i = 0;
  char32_t cp = 0;
  const auto next = [&] { cp = i < text.size() ? Narrow(NextCodePoint(text, i)) : 0; };
  next();
  while (cp == U' ') next();
  bool negative = false;
  if (cp == U'+' || cp == U'-') {
    negative = cp == U'-';
    next();
  }
  std::string number;  // ASCII digits with at most one '.'
  bool point = false;
  bool integer_nonzero = false;
  for (;; next()) {
    if (IsDigit(cp)) {
      if (!point && cp != U'0') integer_nonzero = true;
      number += static_cast<char>(cp);
    } else if (cp == U'.' && !point) {
      point = true;
      number += '.';
    } else {
      break;
    }
  }
  if (number.find_first_of("0123456789") == std::string::npos) return 0.0;
  double value = NearestDouble(number);
  if (!std::isfinite(value)) {
    // Hundreds of digits: too large for a double, or too small to be told from 0.
    value = integer_nonzero ? std::numeric_limits<double>::infinity() : 0.0;
  }
  if (negative) value = -value;
  // Day counts are taken by their whole part, so the nearest double must not
  // cross an integer: 0.99999999999999999 days is 0 whole days, not 1.
  const std::size_t point_at = std::min(number.find('.'), number.size());
  const std::size_t first_digit = std::min(number.find_first_not_of('0'), point_at);
  if (point_at - first_digit <= 15) {
    long long whole = 0;
    for (std::size_t k = first_digit; k < point_at; ++k) whole = whole * 10 + (number[k] - '0');
    const bool fraction = number.find_first_of("123456789", point_at) != std::string::npos;
    const long long floor = negative ? -whole - (fraction ? 1 : 0) : whole;
    if (std::floor(value) != static_cast<double>(floor)) {
      value =
          std::nextafter(static_cast<double>(floor + 1), -std::numeric_limits<double>::infinity());
    }
  }
  return value;
}

}  // namespace pelundra
