// The loose rules of untyped game values, pinned case by case. Every other part of the runtime
// and the game relies on these, so a change here must be a deliberate one.

#include "runtime/value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "runtime/clip.h"

namespace rt {
namespace {

// NaN compares unequal even to itself, so a row that expects it can't be checked with a plain
// EXPECT_EQ on doubles. Such rows go through same(), same_number() or std::isnan.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

std::string describe(const Value& v) {
  // Indexed by the numeric value of kind(), so the names must stand in the order of the kind
  // enumerators, with one entry for each. A kind added without a name here would read past the end
  // of the array.
  static const char* const kKinds[] = {"unset", "null", "bool", "number",
                                       "text",  "list", "clip", "object"};
  std::string out = kKinds[static_cast<int>(v.kind())];
  // The quotes keep the text "12" apart from the number 12 in a failure trace and make empty text
  // visible. Lists, clips and objects show only their kind, so even a list that contains itself is
  // cheap to describe.
  if (v.is_text()) return out + " \"" + *v.text() + "\"";
  if (v.is_bool() || v.is_number()) return out + " " + v.to_text();
  return out;
}

std::string describe(const Value& a, const Value& b) { return describe(a) + " vs " + describe(b); }

// Equality for expected doubles, with the one addition that two NaNs count as a match. Zero and
// negative zero match as well, because == ignores the sign of zero.
bool same_number(double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); }

TEST(ValueEquality, FollowsTheLooseRulesBothWays) {
  // Copies of this value in the table refer to one list, which is what makes its row equal. Two
  // separate Value::list({1}) calls give equal contents but different lists, and that row expects
  // false.
  Value shared_list = Value::list({1});
  Value shared_object = Value::object({{"a", 1}});
  struct Case {
    Value a, b;
    bool equal;
  };
  // The kind of each operand comes from the C++ literal: 0 makes a number, "0" a text and false a
  // boolean. Swapping one literal for another that looks alike therefore tests a different rule.
  const std::vector<Case> cases = {
      // unset and null equal each other and nothing else.
      {Value(), Value(), true},
      {Value(), Value::null(), true},
      {Value::null(), Value::null(), true},
      {Value(), 0, false},
      {Value(), "0", false},
      {Value(), "", false},
      {Value(), false, false},
      {Value::null(), 0, false},
      {Value::null(), "", false},
      {Value::null(), false, false},
      // Number against text compares numbers.
      {12, " 12 ", true},
      {0, "", true},
      {3, "3.0", true},
      {26, "0x1A", true},
      {12, "12abc", false},
      {0, "MAX", false},
      {3, 4, false},
      // NaN equals nothing, itself included.
      {kNaN, kNaN, false},
      {kNaN, "NaN", false},
      {kNaN, "MAX", false},
      // A boolean becomes 0 or 1 first, then the rules apply again.
      {true, 1, true},
      {true, "1", true},
      {true, " 1 ", true},
      {false, 0, true},
      {false, "", true},
      {false, "0", true},
      {true, 2, false},
      {true, "true", false},
      {true, true, true},
      {true, false, false},
      // Two texts compare exactly.
      {"a", "a", true},
      {"1", "1.0", false},
      {"abc", "ABC", false},
      {"", " ", false},
      // Lists and objects by reference.
      {shared_list, shared_list, true},
      {Value::list({1}), Value::list({1}), false},
      {Value::list(), "", false},
      {shared_object, shared_object, true},
      {Value::object(), Value::object(), false},
      {shared_object, shared_list, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(describe(c.a, c.b));
    EXPECT_EQ(c.a == c.b, c.equal);
    // The swapped check catches a conversion handled on one side only. For true against " 1 ", the
    // boolean becomes 1 and the text parses to 1, and the answer must be the same whichever
    // operand comes first.
    EXPECT_EQ(c.b == c.a, c.equal);
  }
}

// Ordering converts more freely than equality: null orders as 0, so null <= 0 holds although null
// == 0 does not. "10" sorts before "9" as text because '1' precedes '9', yet against the number 9
// it is read as 10 and is greater.
TEST(ValueOrdering, TextsAsTextsOtherwiseNumbersAndNaNIsAlwaysFalse) {
  struct Case {
    Value a, b;
    bool lt, gt, le, ge;
  };
  const std::vector<Case> cases = {
      {1, 2, true, false, true, false},
      {2, 2, false, false, true, true},
      {"10", "9", true, false, true, false},  // as texts
      {"10", 9, false, true, false, true},    // as numbers
      {"abc", "abd", true, false, true, false},
      {"b", "b", false, false, true, true},
      {" 12 ", 12.5, true, false, true, false},
      {"", 0, false, false, true, true},
      {Value::null(), 0, false, false, true, true},
      {Value::null(), 1, true, false, true, false},
      {true, 1, false, false, true, true},
      {true, 2, true, false, true, false},
      {false, "", false, false, true, true},
      // Any NaN makes every comparison false, so <= is not the negation of >.
      {Value(), 0, false, false, false, false},
      {Value(), Value(), false, false, false, false},
      {"MAX", 5, false, false, false, false},
      {kNaN, kNaN, false, false, false, false},
      {Value::object(), 0, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(describe(c.a, c.b));
    EXPECT_EQ(c.a < c.b, c.lt);
    EXPECT_EQ(c.a > c.b, c.gt);
    // Each operator has its own expected column because none can be derived from the others. Two
    // unset values are equal under ==, yet <= between them is false, since unset converts to NaN.
    EXPECT_EQ(c.a <= c.b, c.le);
    EXPECT_EQ(c.a >= c.b, c.ge);
  }
}

// One text operand is enough to turn both into text, so "3" + 4 gives "34" and not 7. Without a
// text, null adds as 0 and true as 1, while unset makes the sum NaN.
TEST(ValuePlus, ConcatenatesWhenEitherSideIsTextOtherwiseAdds) {
  struct Case {
    Value a, b, sum;
  };
  const std::vector<Case> cases = {
      {1, 2, 3},
      {0.5, 0.25, 0.75},
      {true, 1, 2},
      {Value::null(), 1, 1},
      {Value(), 1, kNaN},
      {"a", 1, "a1"},
      {1, "a", "1a"},
      {"3", 4, "34"},
      {80.0 / 3, "", "26.666666666666668"},
      {"", 0.5, "0.5"},
      {true, "x", "truex"},
      {Value(), "x", "undefinedx"},
      {"", Value::null(), "null"},
      {Value::list({1, 2}), "", "1,2"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(describe(c.a, c.b));
    Value sum = c.a + c.b;
    // Checked with same() because == is too forgiving here: it would accept the number 34 where
    // the text "34" is due, and it would reject a correct NaN.
    EXPECT_TRUE(sum.same(c.sum)) << describe(sum) << ", expected " << describe(c.sum);
  }
}

// Truthiness is not the same as comparing with false. The text "0" equals false under ==, yet it
// is truthy because it isn't empty, and an empty list or object is truthy too.
TEST(ValueTruthiness, OnlyUnsetNullFalseZeroNaNAndEmptyTextAreFalse) {
  struct Case {
    Value v;
    bool truthy;
  };
  const std::vector<Case> cases = {
      {Value(), false},
      {Value::null(), false},
      {false, false},
      {0, false},
      {-0.0, false},
      {kNaN, false},
      {"", false},
      {true, true},
      {1, true},
      {-1, true},
      {kInf, true},
      {"0", true},
      {"false", true},
      {" ", true},
      {Value::list(), true},
      {Value::object(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(describe(c.v));
    EXPECT_EQ(c.v.truthy(), c.truthy);
  }
}

TEST(ValueText, NumbersPrintInTheirShortestFormThatReadsBack) {
  struct Case {
    double n;
    const char* text;
  };
  // The rows sit on both sides of each change of notation: 1e20 is written out in full and 1e21
  // takes an exponent, 0.000001 stays decimal and 1e-7 does not. Negative zero prints without its
  // sign and still passes the read-back check, since 0 == -0.0.
  const std::vector<Case> cases = {
      {3, "3"},
      {-2.5, "-2.5"},
      {0.5, "0.5"},
      {80.0 / 3, "26.666666666666668"},
      {0.1 + 0.2, "0.30000000000000004"},
      {-0.0, "0"},
      {1000000, "1000000"},
      {4294967295.0, "4294967295"},
      {1e20, "100000000000000000000"},
      {1e21, "1e+21"},
      {1.5e300, "1.5e+300"},
      {1e-6, "0.000001"},
      {1e-7, "1e-7"},
      {-1.25e-10, "-1.25e-10"},
      {5e-324, "5e-324"},
      {kNaN, "NaN"},
      {kInf, "Infinity"},
      {-kInf, "-Infinity"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(number_to_text(c.n), c.text);
    EXPECT_EQ(Value(c.n).to_text(), c.text);
    // NaN would fail the read-back comparison even when parsed correctly, so only finite numbers
    // take it. The parsing table below covers the infinities.
    if (std::isfinite(c.n)) {
      EXPECT_EQ(text_to_number(c.text), c.n) << c.text << " reads back";
    }
  }
}

TEST(ValueText, EveryKindHasItsText) {
  Value cyclic = Value::list({1});
  // The pushed copy refers to the same list, so the list now contains itself. Its text must still
  // end: the inner occurrence adds nothing after the comma, which gives "1,".
  cyclic.as_list()->push_back(cyclic);
  struct Case {
    Value v;
    const char* text;
  };
  // Nested lists join with the same comma and no brackets, so the inner list's 2.5 and true read
  // like elements of the outer one. A null element prints as "null" and is not left blank.
  const std::vector<Case> cases = {
      {Value(), "undefined"},
      {Value::null(), "null"},
      {true, "true"},
      {false, "false"},
      {"as is ", "as is "},
      {Value::list(), ""},
      {Value::list({1, "a", Value::list({2.5, true}), Value::null()}), "1,a,2.5,true,null"},
      {cyclic, "1,"},
      {Value::object({{"k", 1}}), "[object Object]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(describe(c.v));
    EXPECT_EQ(c.v.to_text(), c.text);
  }
  // This has to wait until the loop is done, because the table's copy shares the list and would
  // read as empty text once it is cleared.
  cyclic.as_list()->clear();  // break the cycle so the list is freed
}

TEST(ValueNumberParsing, TrimsAndReadsDecimalOrHexElseNaN) {
  struct Case {
    const char* text;
    double n;
  };
  // The whole trimmed text must be a number, so "12abc" gives NaN and not 12. Hex needs at least
  // one digit and takes no sign: 0x1A is 1 * 16 + 10 = 26, while "0x" and "-0x1A" fail. Leading
  // zeros stay decimal, and a decimal too large for a double becomes infinity. "inf" and "nan",
  // which strtod accepts, must be refused here.
  const std::vector<Case> cases = {
      {"", 0},
      {"   ", 0},
      {" 12 ", 12},
      {"\t-3.5\n", -3.5},
      {"+7", 7},
      {"1e3", 1000},
      {"2.5E-1", 0.25},
      {".5", 0.5},
      {"5.", 5},
      {"0x1A", 26},
      {"0XfF", 255},
      {"007", 7},
      {"Infinity", kInf},
      {"-Infinity", -kInf},
      {"1e400", kInf},
      {"MAX", kNaN},
      {"12abc", kNaN},
      {"1 2", kNaN},
      {"1,5", kNaN},
      {"1e", kNaN},
      {"0x", kNaN},
      {"0xG", kNaN},
      {"-0x1A", kNaN},
      {"inf", kNaN},
      {"nan", kNaN},
      {"-", kNaN},
      {".", kNaN},
      {"--1", kNaN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    EXPECT_TRUE(same_number(text_to_number(c.text), c.n)) << text_to_number(c.text);
    // The same text goes through Value as well, so the member conversion can't drift from the free
    // function.
    EXPECT_TRUE(same_number(Value(c.text).to_number(), c.n));
  }
  // The other kinds as numbers.
  EXPECT_TRUE(std::isnan(Value().to_number()));
  EXPECT_EQ(Value::null().to_number(), 0);
  EXPECT_EQ(Value(true).to_number(), 1);
  // A list with one element converts to what its text "5" would parse to.
  EXPECT_EQ(Value::list({5}).to_number(), 5);
  EXPECT_TRUE(std::isnan(Value::object().to_number()));
  // Read as a count: what is no number counts as 0, the rest as to_number says.
  for (const Value& none : {Value(), Value("MAX"), Value(kNaN), Value::object()})
    EXPECT_EQ(none.to_number_or_zero(), 0) << describe(none);
  EXPECT_EQ(Value(" 2.5 ").to_number_or_zero(), 2.5);
  // Only NaN is replaced by 0. Infinity and fractions pass through, unlike in to_int(), where
  // infinity becomes 0.
  EXPECT_EQ(Value(-kInf).to_number_or_zero(), -kInf);
}

TEST(ValueIntegers, TruncateAndWrapModulo2To32) {
  struct Case {
    Value v;
    int32_t as_int;
    uint32_t as_uint;
  };
  // The fraction is dropped first, then the result is taken modulo 2 to the 32nd. So -3.9 becomes
  // -3, which is 4294967293 unsigned, and 4294967297 becomes 1. Casting an out-of-range double
  // straight to an integer is undefined in C++, so the wrap has to be computed. NaN and both
  // infinities give 0.
  const std::vector<Case> cases = {
      {3.9, 3, 3u},
      {-3.9, -3, 4294967293u},
      {-1, -1, 4294967295u},
      {2147483647.0, 2147483647, 2147483647u},
      {2147483648.0, -2147483647 - 1, 2147483648u},
      {4294967295.0, -1, 4294967295u},
      {4294967296.0, 0, 0u},
      {4294967297.0, 1, 1u},
      {-4294967297.0, -1, 4294967295u},
      {1e20, 1661992960, 1661992960u},
      {kNaN, 0, 0u},
      {kInf, 0, 0u},
      {-kInf, 0, 0u},
      {" 12 ", 12, 12u},
      {"MAX", 0, 0u},
      {Value(), 0, 0u},
      {Value::null(), 0, 0u},
      {true, 1, 1u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(describe(c.v));
    EXPECT_EQ(c.v.to_int(), c.as_int);
    EXPECT_EQ(c.v.to_uint(), c.as_uint);
  }
}

TEST(ValueContainers, ListsAndObjectsAreSharedReferences) {
  Value list = Value::list({1, 2});
  Value alias = list;
  // The push goes through the alias and is read back through the original, which proves that
  // copying a Value doesn't copy its list.
  alias.as_list()->push_back(3);
  EXPECT_EQ(list.to_text(), "1,2,3");
  EXPECT_TRUE(list.same(alias));
  EXPECT_FALSE(list.same(Value::list({1, 2, 3})));
  // Asking for the wrong container gives a null pointer and no conversion, so a caller must test
  // the result before using it.
  EXPECT_EQ(Value("1,2").as_list(), nullptr);
  EXPECT_EQ(list.as_object(), nullptr);

  Value reply = Value::object({{"score", 120}, {"name", "ann"}});
  Value held = reply;
  (*held.as_object())["score"] = 130;
  EXPECT_TRUE(reply.get("score").same(130));
  EXPECT_TRUE(reply.get("name").same("ann"));
  // A missing key reads as unset, not null, and get() on a value that is no object does the same.
  EXPECT_TRUE(reply.get("missing").is_unset());
  EXPECT_TRUE(Value("score").get("score").is_unset());
  EXPECT_EQ(reply.as_list(), nullptr);
}

// Kind and content must both match, so 1 and "1" differ here although == accepts them. It also
// departs from == the other way: NaN is the same as itself.
TEST(ValueSame, IsExactIdentityNotLooseEquality) {
  struct Case {
    Value a, b;
    bool same;
  };
  const std::vector<Case> cases = {
      {1, 1, true},
      {1, "1", false},
      {kNaN, kNaN, true},
      {true, 1, false},
      {"a", "a", true},
      {"a", "A", false},
      {Value(), Value(), true},
      {Value(), Value::null(), false},
      {0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(describe(c.a, c.b));
    EXPECT_EQ(c.a.same(c.b), c.same);
  }
}

const ClipTable& ball_table() {
  // A function-local static is built on the first call and lives until the program ends, so the
  // clips made from it never outlast their table.
  static const ClipTable table = [] {
    ClipTable t;
    t.class_name = "Ball";
    return t;
  }();
  return table;
}

TEST(ClipRefValue, ReadsTheClipWhileAliveAndNullOnceDestroyed) {
  auto ball = std::make_shared<Clip>(ball_table());
  auto other = std::make_shared<Clip>(ball_table());
  Value held = ball.get();
  ClipRef ref(ball.get());

  EXPECT_EQ(ref.get(), ball.get());
  EXPECT_TRUE(held.is_clip());
  EXPECT_EQ(held.clip(), ball.get());
  EXPECT_EQ(held.to_text(), "[object Ball]");
  EXPECT_TRUE(held.truthy());
  // A value made from the shared_ptr and one made from the raw pointer are equal because they name
  // the same clip. Another clip of the same class is not equal.
  EXPECT_TRUE(held == Value(ball));
  EXPECT_FALSE(held == Value(other.get()));
  EXPECT_FALSE(held == Value::null());

  // Destroyed but still owned (it may be finishing its own script): it already reads none.
  ball->destroy();
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_FALSE(ref);
  // held was made before destroy() and hasn't been assigned since, so the clip's state must be
  // looked up at each read, not captured when the value is made. From here on it follows the rules
  // of null, including equality with unset.
  EXPECT_TRUE(held.is_null());
  EXPECT_EQ(held.clip(), nullptr);
  EXPECT_EQ(held.to_text(), "null");
  EXPECT_FALSE(held.truthy());
  EXPECT_TRUE(held == Value::null());
  EXPECT_TRUE(held == Value());

  // Freed entirely.
  ClipRef to_other(other.get());
  // This clip never had destroy() called on it. Dropping its last owner must be enough to empty
  // the reference, which also shows that a ClipRef doesn't keep a clip alive.
  other.reset();
  EXPECT_EQ(to_other.get(), nullptr);
  EXPECT_EQ(ClipRef(static_cast<Clip*>(nullptr)).get(), nullptr);
}

}  // namespace
}  // namespace rt
