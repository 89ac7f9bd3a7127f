// The order code: an order of the ten panels as its rank among all 10! orders,
// both ways, and which keys count as orders at all.

#include "online/order_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace {

using game::DecodeOrder;
using game::EncodeOrderFromString;
using game::EncodeOrderFromVector;
using game::OrderIndices;

// Indices count from 0 while keys count panels from 1, so index 0 stands for p1 and this order is
// the one with code 0.
OrderIndices identity() {
  OrderIndices o{};
  std::iota(o.begin(), o.end(), 0);
  return o;
}

TEST(OrderCodec, WorkedExamplesGoBothWays) {
  struct Case {
    const char* key;
    int32_t code;
  };
  const Case cases[] = {
      {"s_p1p2p3p4p5p6p7p8p9p10", 0},       {"s_p1p2p3p4p5p6p7p8p10p9", 1},
      {"s_p2p1p3p4p5p6p7p8p9p10", 362880},  {"s_p3p1p2p4p5p6p7p8p9p10", 725760},
      {"s_p10p9p8p7p6p5p4p3p2p1", 3628799}, {"s_p1p2p3p4p5p6p7p8p9p10", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(EncodeOrderFromString(c.key), c.code);
    EXPECT_EQ(DecodeOrder(c.code), c.key);
  }
}

TEST(OrderCodec, CodesOutsideTheRangeDecodeToNothing) {
  // 3628800 is 10!, the first code past the end. 1 << 40 has 32 zero low bits, so a cut to 32 bits
  // before the range check would turn it into the valid code 0.
  for (int64_t code : {-1LL, 3628800LL, -3628800LL, 1LL << 40})
    EXPECT_FALSE(DecodeOrder(code).has_value()) << code;
}

// A factorial from 1 up, while 0 and negatives come back unchanged, so 0 gives 0 and not the usual
// 1. A full order's code does not feel this: its last panel is the only one left, at position 0.
TEST(OrderCodec, GetPermutation) {
  const std::pair<int64_t, int64_t> cases[] = {{0, 0},      {1, 1},        {2, 2},  {3, 6},
                                               {9, 362880}, {10, 3628800}, {-4, -4}};
  for (auto [n, expected] : cases) EXPECT_EQ(game::GetPermutation(n), expected) << n;
}

TEST(OrderCodec, FirstTapWeighsNineFactorialAndTheLastNothing) {
  // Index 2 first: position 2 of the ten, 2 x 9!; the rest each first of what is left.
  const std::vector<int> order = {2, 0, 1, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(EncodeOrderFromVector(order), 725760);
  // Index taken already or out of range: adds nothing, the weight still goes down.
  EXPECT_EQ(EncodeOrderFromVector(std::vector<int>{1, 1, 2}), 362880 + 1 * 5040);
  // Index 10 is no panel, so it adds nothing and takes nothing away: 3 still stands at position 3
  // of what is left, and as the second entry it weighs 8! = 40320.
  EXPECT_EQ(EncodeOrderFromVector(std::vector<int>{10, 3}), 3 * 40320);
  EXPECT_EQ(EncodeOrderFromVector(std::vector<int>{}), 0);
}

TEST(OrderCodec, OnlyKeysOfTheTenPanelsEachOnceAreOrders) {
  const char* bad[] = {
      "",
      "s_",
      "s_p1p2p3p4p5p6p7p8p9",       // nine panels
      "s_p1p2p3p4p5p6p7p8p9p10p1",  // eleven
      "s_p1p1p3p4p5p6p7p8p9p10",    // a panel twice
      "s_p0p2p3p4p5p6p7p8p9p10",    // no panel 0
      "s_p11p2p3p4p5p6p7p8p9p1",    // nor 11
      "s_p01p2p3p4p5p6p7p8p9p10",   // a leading zero
      "p1p2p3p4p5p6p7p8p9p10",      // no "s_"
      "s_p1p2p3p4p5p6p7p8p9p10p",   // a trailing "p"
      "s_p1p2p3p4p5p6p7p8p9p10 ",   // a trailing blank
      "s_p1p2p3p4p5p6p7p8p9p-10",
      "s_P1p2p3p4p5p6p7p8p9p10",
      "s_p１p2p3p4p5p6p7p8p9p10",  // a full-width digit
  };
  for (const char* key : bad) {
    // The string side is strict where the vector side is lenient: an incomplete or repeated order
    // gets no code here, not a partial sum.
    EXPECT_FALSE(game::ParseOrderKey(key).has_value()) << key;
    EXPECT_FALSE(EncodeOrderFromString(key).has_value()) << key;
  }
}

TEST(OrderCodec, NeighbouringOrdersHaveNeighbouringCodesAtBothEnds) {
  OrderIndices order = identity();
  // 2000 codes lie below 7! = 5040, so this walk moves only the last seven panels; the first three
  // stay in place.
  for (int32_t code = 0; code < 2000; ++code) {
    ASSERT_EQ(game::EncodeOrderFromIndices(order), code);
    ASSERT_EQ(game::DecodeOrderIndices(code), order);
    std::next_permutation(order.begin(), order.end());
  }
  order = identity();
  std::reverse(order.begin(), order.end());
  for (int32_t code = game::kOrderCodeCount - 1; code > game::kOrderCodeCount - 2000; --code) {
    ASSERT_EQ(game::EncodeOrderFromIndices(order), code);
    ASSERT_EQ(game::DecodeOrderIndices(code), order);
    std::prev_permutation(order.begin(), order.end());
  }
}

TEST(OrderCodec, SeededSampleRoundTripsAndKeepsTheLexicographicOrder) {
  // The fixed seed makes a failure repeat with the same standard library; std::shuffle may draw
  // differently in another.
  std::mt19937 random(20240611);
  std::vector<std::pair<OrderIndices, int32_t>> sample;
  for (int i = 0; i < 10000; ++i) {
    OrderIndices order = identity();
    std::shuffle(order.begin(), order.end(), random);
    const std::string key = game::OrderKey(order);
    const std::vector<int> as_ints(order.begin(), order.end());
    const auto code = EncodeOrderFromString(key);
    ASSERT_TRUE(code.has_value()) << key;
    ASSERT_GE(*code, 0);
    ASSERT_LT(*code, game::kOrderCodeCount);
    ASSERT_EQ(EncodeOrderFromVector(as_ints), *code) << key;
    ASSERT_EQ(DecodeOrder(*code), key);
    sample.emplace_back(order, *code);
  }
  // Pairs sort by the order first, compared index by index, so the codes must now rise along the
  // sample.
  std::sort(sample.begin(), sample.end());
  for (size_t i = 1; i < sample.size(); ++i) {
    // Among 10000 draws from 3628800 orders about 14 pairs are expected to be equal, and equal
    // orders share a code, which the strict comparison would refuse.
    if (sample[i].first == sample[i - 1].first) continue;
    ASSERT_LT(sample[i - 1].second, sample[i].second);
  }
}

}  // namespace
