#pragma once
// The panel tray `_all_144` (the root's `panel`): shuffles and deals the ten
// panels, shows their results and scores the order in which they were tapped.

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/clip.h"
#include "runtime/value.h"

namespace game {

class GameRoot;

class PanelTray : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  PanelTray();

  // Untyped, as the game's scripts treat them; lists are shared references.
  rt::Value p_array_org, p_array, kkk, junban_array, L_s_order, junban_string;
  rt::Value ten, k, max_i, ii, c_all;
  uint32_t c[10] = {};  // c1..c10: the levels counted for the sum

  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void shift_down();
  void shuffle_and_open_orders();
  void turn_next_panel();
  void deal_next_or_ready();
  void start_results();
  void show_next_result_or_score();

  void deal_ready(GameRoot& root);
  void score_deal(GameRoot& root);
  void store_order(GameRoot& root);
  void unlock_achievements(GameRoot& root);
  void cheer_by_level_sum(GameRoot& root);
};

// The order key of a list of panel names: "s_" and the names joined.
std::string order_key(const rt::Value& names);

// For the driver's `deal`: panel n of the root's tray waits on "on_stay", armed.
bool panel_armed(const rt::Clip& root, int n);

}  // namespace game
