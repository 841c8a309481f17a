/*
 * Checks the exact text TJsonWriter builds from chained calls: separators, nesting and escapes.
 */
#include "cli/json_writer.h"

#include <gtest/gtest.h>

namespace {

TEST(JsonWriter, NestsObjectsAndArraysWithSeparators) {
  TJsonWriter json;
  json.BeginObject().Key("ok").Bool(true).Key("error").Null();
  // UINT64_MAX does not fit a signed 64-bit integer, hence the separate unsigned call.
  json.Key("words").BeginArray().Number(4112).Number(-1).UnsignedNumber(UINT64_MAX).EndArray();
  json.Key("empty").BeginArray().EndArray();
  json.Key("lines").BeginArray();
  json.BeginObject().Key("line").Number(0).EndObject();
  json.BeginObject().Key("line").Number(1).Key("label").String("A").EndObject();
  json.EndArray().EndObject();
  EXPECT_EQ(
      json.Text(),
      R"({"ok": true, "error": null, "words": [4112, -1, 18446744073709551615], "empty": [], )"
      R"("lines": [{"line": 0}, {"line": 1, "label": "A"}]})");
}

TEST(JsonWriter, EscapesQuotesBackslashesAndControlCharacters) {
  TJsonWriter json;
  // The zero byte is appended on its own because a C string would end there. 0x7F and the UTF-8
  // character must come through unescaped.
  json.String(std::string("a\"b\\c\r\n\t\x01\x1f\x7f", 11) + std::string(1, '\0') + "漢");
  EXPECT_EQ(json.Text(), "\"a\\\"b\\\\c\\r\\n\\t\\u0001\\u001f\x7f\\u0000漢\"");
}

}  // namespace
