/*
 * Checks ReadJson on values, member order and typed lookups with defaults; UTF-8 decoding of
 * escapes, surrogates and ill-formed bytes; inputs it must refuse; and the 32-deep limit. It also
 * checks JsonWriter output byte for byte and then reads it back.
 */
#include "plan/json.h"

#include <gtest/gtest.h>

#include <string>

namespace pelundra {
namespace {

TEST(ReadJson, ReadsValuesAndKeepsMembersInOrder) {
  const auto v = ReadJson(R"( {"b":[1,-20,true,false,null],"a":{"x":"y"},"b":"second"} )");
  ASSERT_TRUE(v);
  ASSERT_EQ(v->kind, JsonValue::Kind::object);
  // Duplicate names are all kept, in text order.
  EXPECT_EQ(v->keys, (std::vector<std::string>{"b", "a", "b"}));
  const auto& list = v->ItemsAt("b");  // the first of a name
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list[0].number, 1);
  EXPECT_EQ(list[1].number, -20);
  EXPECT_TRUE(list[2].flag);
  EXPECT_EQ(list[3].kind, JsonValue::Kind::flag);
  EXPECT_FALSE(list[3].flag);
  EXPECT_EQ(list[4].kind, JsonValue::Kind::null);
  EXPECT_EQ(v->Member("a")->TextAt("x"), "y");
  // A member of another kind, or none, is the default given.
  EXPECT_EQ(v->TextAt("b", "none"), "none");
  EXPECT_EQ(v->NumberAt("a", 7), 7);
  EXPECT_FALSE(v->FlagAt("zzz"));
  // "x" holds a text, so ItemsAt returns the shared empty list.
  EXPECT_TRUE(v->Member("a")->ItemsAt("x").empty());
}

TEST(ReadJson, TextsAsUtf8) {
  struct Case {
    const char* json;
    std::string text;
  };
  // Each case pairs a JSON text with the bytes expected after decoding; the surrogate cases cover
  // a pair, each lone half, and a high half followed by an unrelated escape.
  const Case cases[] = {
      {R"("\u65e5本")", "\xe6\x97\xa5\xe6\x9c\xac"},
      {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
      {R"("\ud83d\ude00")", "\xf0\x9f\x98\x80"},  // a pair: U+1F600
      {R"("\ud800")", "\xef\xbf\xbd"},            // a lone high half
      {R"("\ude00x")", "\xef\xbf\xbdx"},          // a lone low half
      {R"("\ud800\u0041")",
       "\xef\xbf\xbd"
       "A"},                                               // a high half, then not a low one
      {"\"a\xff\xe6\x97\"", "a\xef\xbf\xbd\xef\xbf\xbd"},  // ill-formed bytes as typed
      {R"("\u0000")", std::string(1, '\0')},
  };
  for (const Case& c : cases) {
    const auto v = ReadJson(c.json);
    ASSERT_TRUE(v) << c.json;
    EXPECT_EQ(v->kind, JsonValue::Kind::text) << c.json;
    EXPECT_EQ(v->text, c.text) << c.json;
  }
}

TEST(ReadJson, RefusesWhatIsNotJsonAsRead) {
  // 33 nested arrays, one more than the limit.
  const std::string deep = std::string(33, '[') + std::string(33, ']');
  const char* cases[] = {
      "",
      " ",
      "[1,",
      "[1,]",
      "{\"a\"}",
      "{\"a\":1,}",
      "{a:1}",
      "01",
      "-",
      "1.5",
      "1e3",
      "1234567890123456789",  // 19 digits
      "tru",
      "nul",
      "[] []",
      "\"a",
      "\"\\q\"",
      "\"\\u12g4\"",
      "\"tab\there\"",
      "'a'",
  };
  // Each of these fails either inside a value or because End finds bytes left after one.
  for (const char* c : cases) EXPECT_FALSE(ReadJson(c)) << c;
  EXPECT_FALSE(ReadJson(deep));
  EXPECT_TRUE(ReadJson(std::string(32, '[') + std::string(32, ']')));
  // Eighteen digits with a sign is the longest number accepted.
  EXPECT_EQ(ReadJson("-123456789012345678")->number, -123456789012345678LL);
}

TEST(JsonWriter, WritesWhatTheReaderReadsBack) {
  // Holds a quote, a backslash, a newline, a control byte and a three-byte sequence, each taking a
  // different path in AppendJsonString.
  const std::string awkward = "a\"b\\c\n\x01\xe6\x97\xa5";
  JsonWriter w;
  w.Open({}, '{');
  w.Text("text", awkward);
  w.Number("n", -42);
  w.Flag("f", true);
  w.Day("day", MakeDate(2026, 4, 19));
  w.Day("none", std::nullopt);
  w.Texts("list", {"x", "y"});
  w.Open("empty", '[');
  w.Close(']');
  w.Raw("raw", "{\"k\":null}");
  w.Close('}');
  const std::string json = std::move(w).Done();
  EXPECT_EQ(json,
            "{\"text\":\"a\\\"b\\\\c\\u000a\\u0001\xe6\x97\xa5\",\"n\":-42,\"f\":true,"
            "\"day\":\"2026-04-19\",\"none\":\"\",\"list\":[\"x\",\"y\"],\"empty\":[],"
            "\"raw\":{\"k\":null}}");
  const auto v = ReadJson(json);
  ASSERT_TRUE(v);
  // The escaped text decodes back to exactly the original bytes.
  EXPECT_EQ(v->TextAt("text"), awkward);
  EXPECT_EQ(v->NumberAt("n"), -42);
  EXPECT_EQ(v->Member("raw")->Member("k")->kind, JsonValue::Kind::null);
}

}  // namespace
}  // namespace pelundra
