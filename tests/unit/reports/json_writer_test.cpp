// The streaming JSON writer against the JSON library's indented dump of the same
// document, across its buffer's flushes and with texts longer than one piece.
#include "reports/json_writer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace qm {
namespace {

// Runs one writing function on a fresh writer and returns its text. The inner block ends the
// writer's life before the stream is read, because the writer buffers its output and the last part
// may not have arrived earlier. The lambdas below capture nothing, so they convert to this plain
// function pointer.
std::string Written(void (*write)(JsonWriter&)) {
  std::ostringstream out;
  {
    JsonWriter w(out);
    write(w);
  }
  return out.str();
}

TEST(JsonWriter, SmallDocumentsAsTheLibraryIndentsThem) {
  struct Case {
    const char* name;
    void (*write)(JsonWriter&);
    const char* expected;
  } cases[] = {
      {"empty object", [](JsonWriter& w) { w.BeginObject(); w.EndObject(); }, "{}"},
      {"empty array", [](JsonWriter& w) { w.BeginArray(); w.EndArray(); }, "[]"},
      {"a bare value", [](JsonWriter& w) { w.Int(-12); }, "-12"},
      {"members and nesting",
       [](JsonWriter& w) {
         w.BeginObject();
         w.Key("a");
         w.BeginArray();
         w.Int(0);
         w.Bool(true);
         w.BeginObject();
         w.EndObject();
         w.BeginArray();
         w.EndArray();
         w.EndArray();
         w.Member("b", false);
         // A string literal converts to bool more readily than to a string class, so the overloads
         // of Member have to take it as text; otherwise this would print true.
         w.Member("c", "x");
         w.Key("d");
         // The float is widened to double before printing, which brings out 1.100000023841858
         // rather than 1.1. A whole number given to Double keeps its fraction, as 4.0.
         w.Double(1.1f);
         w.Key("e");
         w.Double(4);
         w.EndObject();
       },
       "{\n \"a\": [\n  0,\n  true,\n  {},\n  []\n ],\n \"b\": false,\n \"c\": \"x\",\n"
       " \"d\": 1.100000023841858,\n \"e\": 4.0\n}"},
      {"escapes",
       [](JsonWriter& w) { w.String("\"\\/\b\f\n\r\t\x01\x1F\x7F caf\xC3\xA9"); },
       "\"\\\"\\\\/\\b\\f\\n\\r\\t\\u0001\\u001f\x7F caf\xC3\xA9\""},
  };
  for (const Case& c : cases) EXPECT_EQ(Written(c.write), c.expected) << c.name;
}

// More bytes than the buffer holds, a text longer than a piece, numbers at their limits.
TEST(JsonWriter, LargeDocumentMatchesTheLibrary) {
  std::string longText;
  // The mixture makes escapes of different lengths fall at changing places: \x02 grows to six
  // bytes and a quote to two. The 30,000 characters hold 4,286 and 5,142 of them, giving 56,572
  // bytes between the quotes.
  for (int i = 0; i < 30000; ++i) longText += i % 7 == 0 ? '\x02' : i % 5 == 0 ? '"' : 'a';
  nlohmann::json tree = nlohmann::json::object();
  tree["long"] = longText;
  // INT64_MIN is the hard case, as its magnitude does not fit in a signed 64-bit number and cannot
  // be had by plain negation.
  tree["numbers"] = {INT64_MIN, INT64_MAX, 9, 10, -1, 0};
  nlohmann::json rows = nlohmann::json::array();
  for (int i = 0; i < 5000; ++i) rows.push_back({{"Index", i}, {"Name", "row" + std::to_string(i)}});
  tree["rows"] = rows;

  std::ostringstream out;
  {
    JsonWriter w(out);
    // The library sorts keys, while the writer puts them out as they come, so the calls below have
    // to follow byte order: long, numbers, rows, and Index before Name.
    w.BeginObject();
    w.Member("long", longText);
    w.Key("numbers");
    w.BeginArray();
    for (std::int64_t n : {INT64_MIN, INT64_MAX, std::int64_t{9}, std::int64_t{10}, std::int64_t{-1},
                           std::int64_t{0}})
      w.Int(n);
    w.EndArray();
    w.Key("rows");
    w.BeginArray();
    for (int i = 0; i < 5000; ++i) {
      w.BeginObject();
      w.Member("Index", i);
      w.Member("Name", "row" + std::to_string(i));
      w.EndObject();
    }
    w.EndArray();
    w.EndObject();
  }
  EXPECT_EQ(out.str(), tree.dump(1));
}

}  // namespace
}  // namespace qm
