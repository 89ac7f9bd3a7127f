#pragma once
// What a trolley trip is judged by: the stored positions of the stands and the
// 3F pipe, and which receiver those positions send the ball to.

#include <string>

#include "secret_kit.h"

namespace trolleykit {

using secretkit::Keys;
using testkit::GameKit;

inline Keys positions(GameKit& kit) {
  Keys k;
  for (const char* key : {"slide1_ichi", "slide2_ichi", "slide3_ichi", "suikomi_ichi"})
    k[key] = secretkit::medal(kit, key);
  return k;
}

// Whether the store's positions, as they were when the ball left the car, send
// it to `taker` (a receiver's name, or "suction" for the 3F pipe).
inline bool named_by_positions(const std::string& taker, const Keys& at) {
  auto is = [&](const char* key, int v) { return at.at(key) == rt::Value(v); };
  if (taker == "ball_kadan1") return is("slide2_ichi", 1);
  if (taker == "ball_kadan2") return is("slide2_ichi", 0);
  if (taker == "ball_kadan3") return is("slide1_ichi", 1);
  if (taker == "ball_kadan4") return is("slide1_ichi", 0);
  if (taker == "ball_mizu1") return is("slide3_ichi", 0);
  if (taker == "suction") return is("suikomi_ichi", 1);
  return taker == "zimen_L";
}

}  // namespace trolleykit
