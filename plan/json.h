// JSON as the core reads and writes it where a surface hands it values as
// text (the web page: its session, its actions, its view).
//
// `ReadJson` takes one JSON text (RFC 8259) and gives its value, or none
// when the text is not JSON. Numbers are integers of at most 18 digits (a
// fraction or an exponent is not read: the values handed over have none);
// texts are UTF-8, every escape read, a lone surrogate as U+FFFD; at most 32
// arrays and objects deep. An object's members keep their order; `Member`
// finds the first of a name.
//
//   ReadJson(R"(["apply",{"inputs":{"birthday":"2026/3/15"}},[]])")
//       ->items[1].Member("inputs")->Member("birthday")->text == "2026/3/15"
//   ReadJson("[1,")  -> nullopt
//
// `JsonWriter` writes one value, its members in the order given: texts as
// well-formed UTF-8 strings ('"', '\' and control characters escaped, each
// ill-formed sequence as U+FFFD, calendar/utf8.h), days as ISO text
// ("2026-04-19", "" for none).
//
//   JsonWriter w;
//   w.Open({}, '{'); w.Text("a", "x\n"); w.Number("b", 3); w.Close('}');
//   std::move(w).Done() -> {"a":"x\u000a","b":3}

#ifndef PELUNDRA_PLAN_JSON_H_
#define PELUNDRA_PLAN_JSON_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar.h"

namespace pelundra {

struct JsonValue {
  enum class Kind { null, flag, number, text, array, object };
  Kind kind = Kind::null;
  bool flag = false;
  long long number = 0;
  std::string text;
  std::vector<JsonValue> items;   // an array's items, an object's values
  std::vector<std::string> keys;  // an object's names, one per item

  const JsonValue* Member(std::string_view key) const;
  // A member's value if it is of that kind, else `otherwise`.
  std::string_view TextAt(std::string_view key, std::string_view otherwise = {}) const;
  long long NumberAt(std::string_view key, long long otherwise = 0) const;
  bool FlagAt(std::string_view key, bool otherwise = false) const;
  // An array member's items; none when it is not an array.
  const std::vector<JsonValue>& ItemsAt(std::string_view key) const;
};

std::optional<JsonValue> ReadJson(std::string_view text);

// `text` as a JSON string, quotes included.
void AppendJsonString(std::string& out, std::string_view text);

// Each value is written followed by a comma; closing an object or an array
// takes the last one back. A key is given inside an object, {} elsewhere.
class JsonWriter {
 public:
  void Open(std::string_view key, char bracket);
  void Close(char bracket);
  void Text(std::string_view key, std::string_view text);
  void Flag(std::string_view key, bool flag);
  void Number(std::string_view key, long long number);
  void Day(std::string_view key, std::optional<CalendarDate> day);
  void Texts(std::string_view key, const std::vector<std::string>& texts);
  // A value already written as JSON.
  void Raw(std::string_view key, std::string_view json);
  void Reserve(std::size_t bytes) { out_.reserve(bytes); }
  std::string Done() &&;

 private:
  void Key(std::string_view key);
  std::string out_;
};

}  // namespace pelundra

#endif  // PELUNDRA_PLAN_JSON_H_
