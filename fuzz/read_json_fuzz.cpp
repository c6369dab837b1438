// ReadJson on any bytes: it never fails but by saying so, and a value it
// reads, written again, reads back the same; its texts are well-formed UTF-8.

#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/utf8.h"
#include "fuzz/check.h"
#include "plan/json.h"

namespace {

using pelundra::JsonValue;
using pelundra::JsonWriter;

void Write(JsonWriter& w, std::string_view key, const JsonValue& v) {
  switch (v.kind) {
    case JsonValue::Kind::null:
      w.Raw(key, "null");
      break;
    case JsonValue::Kind::flag:
      w.Flag(key, v.flag);
      break;
    case JsonValue::Kind::number:
      w.Number(key, v.number);
      break;
    case JsonValue::Kind::text:
      w.Text(key, v.text);
      break;
    case JsonValue::Kind::array:
      w.Open(key, '[');
      for (const JsonValue& item : v.items) Write(w, {}, item);
      w.Close(']');
      break;
    case JsonValue::Kind::object:
      // The writer takes no empty key; a value that has one is written as
      // an array of its members instead, which compares the same below.
      w.Open(key, '[');
      for (std::size_t i = 0; i < v.items.size(); ++i) {
        w.Text({}, v.keys[i]);
        Write(w, {}, v.items[i]);
      }
      w.Close(']');
      break;
  }
}

bool WellFormed(std::string_view text) {
  while (!text.empty()) {
    const auto c = pelundra::FirstUtf8Sequence(text);
    if (!c.valid) return false;
    text.remove_prefix(c.size);
  }
  return true;
}

bool Same(const JsonValue& a, const JsonValue& b) {
  if (a.kind == JsonValue::Kind::object) {
    // As written above: [key, value, key, value, …].
    if (b.kind != JsonValue::Kind::array || b.items.size() != 2 * a.items.size()) return false;
    for (std::size_t i = 0; i < a.items.size(); ++i) {
      if (b.items[2 * i].text != a.keys[i] || !Same(a.items[i], b.items[2 * i + 1])) return false;
    }
    return true;
  }
  if (a.kind != b.kind || a.flag != b.flag || a.number != b.number || a.text != b.text ||
      a.items.size() != b.items.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.items.size(); ++i) {
    if (!Same(a.items[i], b.items[i])) return false;
  }
  return true;
}

bool TextsWellFormed(const JsonValue& v) {
  if (!WellFormed(v.text)) return false;
  for (const std::string& key : v.keys) {
    if (!WellFormed(key)) return false;
  }
  for (const JsonValue& item : v.items) {
    if (!TextsWellFormed(item)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto value = pelundra::ReadJson(text);
  if (!value) return 0;
  FUZZ_CHECK(TextsWellFormed(*value), "texts read are well-formed UTF-8");
  JsonWriter w;
  Write(w, {}, *value);
  const std::string again = std::move(w).Done();
  const auto back = pelundra::ReadJson(again);
  FUZZ_CHECK(back.has_value(), "what the writer writes is read");
  FUZZ_CHECK(Same(*value, *back), "read back the same");
  return 0;
}
