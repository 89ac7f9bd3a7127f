// JSON texts to Values and back, and every kind of bad text failing as a value.

#include "runtime/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace rt {
namespace {

// Same kind and content all the way down (Value::same compares lists by reference).
bool same_tree(const Value& a, const Value& b) {
  // Comparing kinds first means that one switch on a's kind is enough, and that b can be read as
  // the same kind below.
  if (a.kind() != b.kind()) return false;
  switch (a.kind()) {
    case Value::Kind::kList: {
      auto x = a.as_list(), y = b.as_list();
      // Sizes must agree before the loop, which indexes both lists by x's length.
      if (x->size() != y->size()) return false;
      for (size_t i = 0; i < x->size(); ++i) {
        if (!same_tree((*x)[i], (*y)[i])) return false;
      }
      return true;
    }
    case Value::Kind::kObject: {
      auto x = a.as_object(), y = b.as_object();
      // Equal sizes plus every key of x found in y prove that the key sets are the same, so y
      // needs no second pass.
      if (x->size() != y->size()) return false;
      for (const auto& [key, v] : *x) {
        auto it = y->find(key);
        if (it == y->end() || !same_tree(v, it->second)) return false;
      }
      return true;
    }
    default:
      return a.same(b);
  }
}

// One row gives the text to read, the value it must become and the text that value is written as,
// which may differ from the first: "1e3" is written back as "1000".
struct Case {
  std::string text;
  Value value;
  std::string written;  // to_json of the value
};

TEST(Json, TextsToValuesAndBack) {
  // Numbers are doubles written with the fewest digits that read back the same:
  // 18446744073709551615 is rounded to 2^64 and written as 18446744073709552000. From 1e21 on the
  // exponent form is used. Object keys come out sorted, so "message" goes before "result_code",
  // and for a repeated key the last value wins.
  const Case cases[] = {
      {"null", Value::null(), "null"},
      {"true", true, "true"},
      {"false", false, "false"},
      {"0", 0, "0"},
      {"-0", -0.0, "0"},
      {"42", 42, "42"},
      {"-7", -7, "-7"},
      {"3.5", 3.5, "3.5"},
      {"1e3", 1000, "1000"},
      {"0.1", 0.1, "0.1"},
      {"26.666666666666668", 26.666666666666668, "26.666666666666668"},
      {"1e21", 1e21, "1e+21"},
      {"1.5e-7", 1.5e-7, "1.5e-7"},
      {"18446744073709551615", 18446744073709551615.0, "18446744073709552000"},
      {"-9223372036854775808", -9223372036854775808.0, "-9223372036854776000"},
      {"123456789012345678901234567890", 1.2345678901234568e29, "1.2345678901234568e+29"},
      {R"("")", "", R"("")"},
      {R"("a\"b\\c\/d\n\t")", "a\"b\\c/d\n\t", R"("a\"b\\c/d\n\t")"},
      {R"("\u0001")", std::string("\x01"), R"("\u0001")"},
      {R"("\u3042")", "あ", R"("あ")"},
      {R"("通信中")", "通信中", R"("通信中")"},
      {R"("\ud83d\ude00")", "\xf0\x9f\x98\x80", "\"\xf0\x9f\x98\x80\""},
      {"[]", Value::list(), "[]"},
      {R"([1,"a",[true,null]])", Value::list({1, "a", Value::list({true, Value::null()})}),
       R"([1,"a",[true,null]])"},
      {"{}", Value::object(), "{}"},
      {R"({"result_code":1,"message":"ok"})",
       Value::object({{"result_code", 1}, {"message", "ok"}}),
       R"({"message":"ok","result_code":1})"},
      {R"({"order":[{"id":"3"}],"order_count":"12"})",
       Value::object(
           {{"order", Value::list({Value::object({{"id", "3"}})})}, {"order_count", "12"}}),
       R"({"order":[{"id":"3"}],"order_count":"12"})"},
      {" \n[ 1 ,\t2 ]\r\n", Value::list({1, 2}), "[1,2]"},
      {R"({"a":1,"a":2})", Value::object({{"a", 2}}), R"({"a":2})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string why;
    std::optional<Value> v = parse_json(c.text, &why);
    // An ASSERT, because the lines below dereference the optional and must not run when it is
    // empty.
    ASSERT_TRUE(v.has_value()) << why;
    EXPECT_TRUE(same_tree(*v, c.value)) << to_json(*v);
    EXPECT_EQ(to_json(c.value), c.written);
    // The round trip closes here: what was written must parse again to an equal tree. For "-0"
    // this means that 0, read back from "0", has to count as the same as -0.0.
    std::optional<Value> again = parse_json(to_json(*v));
    ASSERT_TRUE(again.has_value());
    EXPECT_TRUE(same_tree(*again, c.value));
  }
}

TEST(Json, MalformedTextIsAFailureWithAReason) {
  const std::string cases[] = {
      "",        " ",       "{",         "[1,]",       R"({"a":})", "tru",
      "01",      "1.",      ".5",        "+1",         "NaN",       "Infinity",
      "'a'",     R"("abc)", "[1] 2",     R"({"a" 1})", "{a:1}",     "\"\x01\"",
      "// c\n1", "[1,2",    R"("\x41")", R"("\u12")",  "\"a\nb\"",  "1e400",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    // Made anew for each text, so a reason left by an earlier row cannot satisfy the check below.
    std::string why;
    EXPECT_FALSE(parse_json(text, &why).has_value());
    EXPECT_FALSE(why.empty());
  }
}

TEST(Json, TextThatIsNotUtf8IsAFailure) {
  const std::string cases[] = {
      "\"\xff\"",               // never valid
      "\"\xc3\x28\"",           // a lead byte without its follower
      "\"\xc0\xaf\"",           // overlong '/'
      "\"\xed\xa0\x80\"",       // a surrogate written out
      "\"\xf4\x90\x80\x80\"",   // past U+10FFFF
      "[\"ok\",\"\xe3\x81\"]",  // cut off in the middle
      "\xff{}",                 // outside any text
      R"("\ud800")",            // a lone surrogate escape
      R"("\udc00\ud800")",      // surrogates the wrong way round
  };
  for (const std::string& text : cases) {
    // PrintToString escapes the bad bytes, which keeps the failure message readable.
    SCOPED_TRACE(testing::PrintToString(text));
    std::string why;
    EXPECT_FALSE(parse_json(text, &why).has_value());
    EXPECT_FALSE(why.empty());
  }
}

TEST(Json, NestingIsBoundedSoNothingRecursesWithoutEnd) {
  // nested(3) gives "[[[]]]". The limit itself is still allowed; one level more fails with a
  // reason that says "deeper".
  auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_TRUE(parse_json(nested(kMaxJsonDepth)).has_value());
  std::string why;
  EXPECT_FALSE(parse_json(nested(kMaxJsonDepth + 1), &why).has_value());
  EXPECT_NE(why.find("deeper"), std::string::npos) << why;
  // A run of brackets that is never closed must be stopped by the depth limit, long before 100000
  // nested calls could use up the stack.
  EXPECT_FALSE(parse_json(std::string(100000, '['), &why).has_value());
}

TEST(Json, WhatJsonCannotHoldIsWrittenAsNull) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(to_json(Value()), "null");
  EXPECT_EQ(to_json(Value(std::nan(""))), "null");
  // Inside a list each such value turns into null in its own place, so the length and the
  // positions of the others stay the same.
  EXPECT_EQ(to_json(Value::list({inf, -inf, Value()})), "[null,null,null]");
  EXPECT_EQ(to_json(Value(static_cast<Clip*>(nullptr))), "null");

  Value self = Value::list({1});
  // A list value is a reference, so the list now contains itself. The writer has to notice that it
  // is already inside this list and put null there; otherwise it would never end.
  self.as_list()->push_back(self);
  EXPECT_EQ(to_json(self), "[1,null]");
  self.as_list()->clear();  // break the cycle so the list can go
}

TEST(Json, BadBytesInTextAreReplacedWhenWritten) {
  // The literal is split because a hex escape takes in every hex digit that follows, and "\xffb"
  // would be read as one escape. The bad byte becomes U+FFFD, the bytes EF BF BD. Writing repairs
  // what parsing would refuse, for object keys as well as for strings.
  EXPECT_EQ(to_json(Value(std::string("a\xff"
                                      "b"))),
            "\"a\xef\xbf\xbd"
            "b\"");
  EXPECT_EQ(to_json(Value::object({{std::string("k\xfe"), 1}})), "{\"k\xef\xbf\xbd\":1}");
}

}  // namespace
}  // namespace rt
