#pragma once
// Orders of the ten panels on the wire: an order key such as
// "s_p3p1p2p4p5p6p7p8p9p10" travels as its rank among all 10! orders, counted
// in lexicographic order from 0 (a Lehmer code with factorial weights).

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace game {

inline constexpr int NumMax_Order = 10;
inline constexpr int32_t kOrderCodeCount = 3628800;  // 10!

// Panel indices 0 to 9 in tap order.
using OrderIndices = std::array<int8_t, NumMax_Order>;

// n! for n >= 1, 0 for n = 0; a negative n gives n itself.
int64_t GetPermutation(int64_t n);

// The rank of a list of panel indices in tap order. An index that is not among
// those still free adds nothing; the weight still goes down.
int64_t EncodeOrderFromVector(std::span<const int> indices);
int32_t EncodeOrderFromIndices(const OrderIndices& indices);

// The ten panel indices of a key that names each panel 1 to 10 exactly once,
// written "s_" then "p" + panel per tap; none for anything else.
std::optional<OrderIndices> ParseOrderKey(std::string_view key);
// The code of a well-formed order key; none for a key that ParseOrderKey refuses.
std::optional<int32_t> EncodeOrderFromString(std::string_view key);

// The order of a code 0 to 3628799; none outside that range.
std::optional<OrderIndices> DecodeOrderIndices(int64_t code);
std::optional<std::string> DecodeOrder(int64_t code);
std::string OrderKey(const OrderIndices& indices);

}  // namespace game
