// The game server's strict reading of form variables and its secrets: what a
// field must look like to count, and what a transfer code and password are.

#include <gtest/gtest.h>

#include <limits>
#include <regex>
#include <set>

#include "server/credentials.h"
#include "server/form.h"

namespace {

using server::Form;

// Checks how text from a form body becomes typed values, and how ids, transfer codes and passwords
// are made and verified. A body is parsed whole, one field is then read out of it, and integers
// are tested apart through a table of text, bounds and result. The credential tests draw many
// samples and check their shape, then hash a password and try near misses against the hash.
struct IntegerCase {
  const char* text;
  // Both ends count as inside: "10" passes with a max of 10 and "11" does not.
  std::int64_t min, max;
  std::optional<std::int64_t> expected;
};

TEST(ServerForm, IntegersAreDigitsInRangeAndNothingElse) {
  constexpr std::int64_t kBig = std::numeric_limits<std::int64_t>::max();
  const IntegerCase cases[] = {
      {"0", 0, 10, 0},
      {"10", 0, 10, 10},
      {"11", 0, 10, std::nullopt},
      {"-1", 0, 10, std::nullopt},
      {"-2147483648", -2147483648LL, 0, -2147483648LL},
      {"007", 0, 10, 7},
      {"", 0, 10, std::nullopt},
      {"-", -5, 5, std::nullopt},
      {"+1", 0, 10, std::nullopt},
      {" 1", 0, 10, std::nullopt},
      {"1 ", 0, 10, std::nullopt},
      {"1.0", 0, 10, std::nullopt},
      {"1e3", 0, 10000, std::nullopt},
      {"0x1", 0, 10, std::nullopt},
      {"9223372036854775807", 0, kBig, kBig},
      {"9223372036854775808", 0, kBig, std::nullopt},
      {"000000000000000000001", 0, 10, std::nullopt},  // longer than any integer needs
  };
  for (const IntegerCase& c : cases) {
    EXPECT_EQ(server::parse_integer(c.text, c.min, c.max), c.expected) << '"' << c.text << '"';
  }
}

TEST(ServerForm, BodiesDecodeOrFailWhole) {
  // Covers a repeated name, a plus for a space, escapes in name and value, an empty piece between
  // two ampersands, and a name without an equals sign.
  auto form = server::parse_form("a=1&b=x+y&order%5B0%5D=%E3%81%82&&c&a=2");
  ASSERT_TRUE(form);
  EXPECT_EQ(form->count("a"), 2u);
  EXPECT_EQ(server::single(*form, "a"), std::nullopt);  // repeated
  EXPECT_EQ(server::single(*form, "b"), "x y");
  EXPECT_EQ(server::single(*form, "order[0]"), "\xE3\x81\x82");
  // A name without a value is present and empty, which differs from the nullopt of a missing one.
  EXPECT_EQ(server::single(*form, "c"), "");
  EXPECT_EQ(server::single(*form, "d"), std::nullopt);  // missing
  EXPECT_TRUE(server::parse_form("")->empty());
  // Cut or non-hex escapes and empty names fail the body, even after a good field as in "a=1&=2".
  for (const char* broken : {"a=%", "a=%4", "a=%zz", "%=1", "=1", "a=1&=2"}) {
    EXPECT_EQ(server::parse_form(broken), std::nullopt) << broken;
  }
}

TEST(ServerCredentials, CodesAndPasswordsHaveTheirShapesAndDiffer) {
  ASSERT_TRUE(server::credentials_ready());
  std::set<std::string> codes, passwords, ids;
  for (int i = 0; i < 200; ++i) {
    codes.insert(server::new_transfer_code());
    passwords.insert(server::new_transfer_password());
    ids.insert(server::new_user_id());
  }
  // Random codes may repeat by chance among 900,000,000 values, so a few duplicates are allowed.
  EXPECT_GT(codes.size(), 195u);
  EXPECT_EQ(passwords.size(), 200u);
  const std::regex nine_digits("[1-9][0-9]{8}"), eight_letters_and_digits("[A-Za-z0-9]{8}");
  for (const std::string& code : codes) EXPECT_TRUE(std::regex_match(code, nine_digits)) << code;
  for (const std::string& id : ids) EXPECT_TRUE(std::regex_match(id, nine_digits)) << id;
  std::set<char> seen;
  for (const std::string& p : passwords) {
    EXPECT_TRUE(std::regex_match(p, eight_letters_and_digits)) << p;
    seen.insert(p.begin(), p.end());
  }
  for (char lookalike : {'0', 'O', 'o', '1', 'I', 'l'}) EXPECT_EQ(seen.count(lookalike), 0u);
  // The 62 letters and digits less six lookalikes leave at most 56, and 1600 characters are drawn.
  EXPECT_GT(seen.size(), 40u);  // the whole alphabet is used
}

TEST(ServerCredentials, OnlyTheRightPasswordMatchesItsSaltedHash) {
  ASSERT_TRUE(server::credentials_ready());
  // Matching is given no cost, so a hash made at either cost must verify from its own text.
  for (server::HashCost cost : {server::HashCost::lowest(), server::HashCost::interactive()}) {
    auto hash = server::hash_password("Ab3dEf7h", cost);
    ASSERT_TRUE(hash);
    EXPECT_EQ(hash->find("Ab3dEf7h"), std::string::npos);
    EXPECT_NE(server::hash_password("Ab3dEf7h", cost), hash);  // a fresh salt each time
    EXPECT_TRUE(server::password_matches(*hash, "Ab3dEf7h"));
    for (const char* wrong : {"ab3dEf7h", "Ab3dEf7", "Ab3dEf7hh", ""}) {
      EXPECT_FALSE(server::password_matches(*hash, wrong)) << wrong;
    }
  }
  EXPECT_FALSE(server::password_matches("", "x"));
  // Equal texts must not match, which rules out a plain comparison with the stored value.
  EXPECT_FALSE(server::password_matches("not a hash", "not a hash"));
  EXPECT_FALSE(server::password_matches(std::string(500, '$'), "x"));
}

}  // namespace
