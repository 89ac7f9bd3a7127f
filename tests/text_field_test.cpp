// Input fields: the character filter, the length limit and backspace.

#include "runtime/text_field.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

// One row: `typed` is entered into a field already holding `before`. An empty filter lets every
// character through and a max_chars of 0 means no limit.
struct TypeCase {
  const char* filter;
  size_t max_chars;
  const char* before;
  const char* typed;
  const char* after;
};

// Rejected characters do not use up the limit: with "0-9" and 2, "a1b2c3" gives "12". Text already
// present does count, so "ab" plus "cd" under a limit of 3 gives "abc".
TEST(InputField, TypedTextPassesThroughTheFilterAndTheLimit) {
  const TypeCase cases[] = {
      {"0-9", 0, "", "12ab3", "123"},
      {"0-9", 0, "7", "8", "78"},
      {"a-zA-Z0-9", 0, "", "ab-C_9! z", "abC9z"},
      {"a-zA-Z0-9", 0, "", "ペルミラ", ""},
      {"0-9", 0, "", "\xef\xbc\x91\xef\xbc\x92", ""},  // full-width digits
      {"", 0, "", "x y!ペ", "x y!ペ"},
      {"-0-9", 0, "", "-1+2-", "-12-"},  // a leading '-' stands for itself
      {"abc", 0, "", "abcd", "abc"},
      {"", 3, "", "abcdef", "abc"},
      {"", 3, "ab", "cd", "abc"},
      {"", 2, "", "ペルミ", "ペル"},  // the limit counts characters, not bytes
      {"0-9", 2, "", "a1b2c3", "12"},
      {"", 0, "",
       "a\xff"
       "b",
       "ab"},  // a malformed byte is dropped
  };
  for (const TypeCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "filter '" << c.filter << "' max " << c.max_chars
                                      << " typed '" << c.typed << "'");
    InputField field(c.filter, c.max_chars);
    field.set_text(c.before);
    field.type(c.typed);
    EXPECT_EQ(field.text(), c.after);
  }
}

// '/' and ':' are the direct neighbours of '0' and '9' in ASCII, so an off-by-one at either end of
// the range fails here.
TEST(InputField, AcceptsOnlyCharactersInItsRanges) {
  InputField digits("0-9");
  EXPECT_TRUE(digits.accepts(U'0'));
  EXPECT_TRUE(digits.accepts(U'9'));
  EXPECT_FALSE(digits.accepts(U'/'));
  EXPECT_FALSE(digits.accepts(U':'));
  EXPECT_FALSE(digits.accepts(U'ペ'));
  EXPECT_TRUE(InputField().accepts(U'ペ'));
}

// "ペ" takes three bytes in UTF-8 and must go in one backspace. The third call checks that an empty
// field stays empty.
TEST(InputField, BackspaceRemovesTheLastCharacter) {
  InputField field;
  field.set_text("aペ");
  field.backspace();
  EXPECT_EQ(field.text(), "a");
  field.backspace();
  EXPECT_EQ(field.text(), "");
  field.backspace();
  EXPECT_EQ(field.text(), "");
}

}  // namespace
}  // namespace rt
