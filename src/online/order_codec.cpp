#include "online/order_codec.h"

#include <bit>
#include <utility>

namespace game {

namespace {

constexpr std::array<int32_t, NumMax_Order> kFactorial = {1,   1,   2,    6,     24,
                                                          120, 720, 5040, 40320, 362880};
constexpr uint32_t kAllPanels = (1u << NumMax_Order) - 1;
constexpr uint64_t kNibbleIdentity = 0x9876543210;
constexpr uint64_t kNibbleOnes = 0x1111111111;

// Position of `index` among the free indices below it.
int rank_in(uint32_t free, int index) { return std::popcount(free & ((1u << index) - 1)); }

}  // namespace

int64_t GetPermutation(int64_t n) {
  if (n <= 0) return n;
  int64_t product = 1;
  // 20! is the last that a signed 64-bit word holds.
  for (int64_t i = 2; i <= n && i <= 20; ++i) product *= i;
  return product;
}

int64_t EncodeOrderFromVector(std::span<const int> indices) {
  uint32_t free = kAllPanels;
  int64_t code = 0;
  int64_t k = NumMax_Order - 1;
  for (int index : indices) {
    if (index >= 0 && index < NumMax_Order && (free & (1u << index))) {
      code += rank_in(free, index) * GetPermutation(k);
      free &= ~(1u << index);
    }
    --k;
  }
  return code;
}

// Positions kept as ten 4-bit fields of one word, so that each step is a few
// shifts with no branch and no bit count.
int32_t EncodeOrderFromIndices(const OrderIndices& indices) {
  uint64_t position = kNibbleIdentity;  // field v: where index v stands among the free ones
  int32_t code = 0;
  for (int at = 0; at < NumMax_Order; ++at) {
    const int index = indices[at];
    code +=
        static_cast<int32_t>((position >> (4 * index)) & 0xF) * kFactorial[NumMax_Order - 1 - at];
    // Every free index above this one moves one place forward.
    position -= kNibbleOnes & (~uint64_t{0} << (4 * (index + 1)));
  }
  return code;
}

std::optional<OrderIndices> ParseOrderKey(std::string_view key) {
  if (!key.starts_with("s_")) return std::nullopt;
  key.remove_prefix(2);
  OrderIndices indices{};
  uint32_t seen = 0;
  for (int at = 0; at < NumMax_Order; ++at) {
    if (key.size() < 2 || key[0] != 'p' || key[1] < '1' || key[1] > '9') return std::nullopt;
    int panel = key[1] - '0';
    size_t used = 2;
    if (key.size() > 2 && key[2] >= '0' && key[2] <= '9') {
      panel = panel * 10 + (key[2] - '0');
      used = 3;
    }
    if (panel > NumMax_Order || (seen & (1u << (panel - 1)))) return std::nullopt;
    seen |= 1u << (panel - 1);
    indices[at] = static_cast<int8_t>(panel - 1);
    key.remove_prefix(used);
  }
  if (!key.empty()) return std::nullopt;
  return indices;
}

std::optional<int32_t> EncodeOrderFromString(std::string_view key) {
  auto indices = ParseOrderKey(key);
  if (!indices) return std::nullopt;
  return EncodeOrderFromIndices(*indices);
}

std::optional<OrderIndices> DecodeOrderIndices(int64_t code) {
  if (code < 0 || code >= kOrderCodeCount) return std::nullopt;
  OrderIndices indices{};
  uint64_t free = kNibbleIdentity;  // field p: the p-th free index
  int32_t rest = static_cast<int32_t>(code);
  // Each weight a constant, so no step pays for a true division.
  auto step = [&]<int At>() {
    constexpr int32_t weight = kFactorial[NumMax_Order - 1 - At];
    const int digit = rest / weight;
    rest -= digit * weight;
    const int shift = 4 * digit;
    indices[At] = static_cast<int8_t>((free >> shift) & 0xF);
    free = (free & ((uint64_t{1} << shift) - 1)) | ((free >> (shift + 4)) << shift);
  };
  [&]<int... At>(std::integer_sequence<int, At...>) { (step.template operator()<At>(), ...); }
  (std::make_integer_sequence<int, NumMax_Order>());
  return indices;
}

std::string OrderKey(const OrderIndices& indices) {
  std::string key = "s_";
  key.reserve(2 + 3 * NumMax_Order);
  for (int8_t index : indices) {
    key += 'p';
    if (index == 9) {
      key += "10";
    } else {
      key += static_cast<char>('1' + index);
    }
  }
  return key;
}

std::optional<std::string> DecodeOrder(int64_t code) {
  auto indices = DecodeOrderIndices(code);
  if (!indices) return std::nullopt;
  return OrderKey(*indices);
}

}  // namespace game
