/*
 * Plays a ten-panel deal through the kit's real frames and fixes the root values that its last
 * step sees. Nine panels are tapped normally, then a mover on the "all" clip rewrites the chosen
 * values while the tenth plays out. The tray must already be dealt, since tap() waits for a panel
 * to reach "on_stay" before clicking it.
 */
#include "support/forced_ending.h"

#include "runtime/stage.h"

namespace testkit {

using rt::Value;

RootValues clear_conditions() {
  return {{"max_i", Value(8)},     {"tsubo_sechi", Value(1)}, {"tsubo_ware", Value(0)},
          {"m3", Value(1)},        {"m7", Value(6)},          {"m8", Value(2)},
          {"m1", Value(5)},        {"ikikaeri", Value(1)},    {"hone", Value(3)},
          {"teashi_ok", Value(1)}, {"bane", Value(1)}};
}

RootValues sub_clear_conditions() { return {{"paip", Value(6)}, {"ball_ok", Value(1)}}; }

namespace {
// True once the step is over, that is, when quorrel_chu is back to 0; each of the two waits has
// 5000 ticks.
bool tap(GameKit& kit, int panel) {
  const std::string path = "panel.p" + std::to_string(panel);
  auto armed = [&] { return kit.find(path) && kit.find(path)->current_label() == "on_stay"; };
  if (!kit.until(armed, 5000) || !kit.click(path)) return false;
  return kit.until([&] { return kit.root().get("quorrel_chu") == Value(0); }, 5000);
}
}  // namespace

bool play_forced_deal(GameKit& kit, const RootValues& values, const std::vector<int>& order) {
  if (order.size() != 10) return false;
  for (size_t i = 0; i + 1 < order.size(); ++i)
    if (!tap(kit, order[i])) return false;
  rt::Clip* world = kit.find("all");
  if (!world) return false;
  kit.stage->add_mover(
      world,
      [&kit, world, values] {
        // Stops writing once kkk reaches 10, so what the game sets after that stands.
        if (world->get("kkk") >= Value(10)) return;
        for (const auto& [name, v] : values) kit.root().set(name, v);
      },
      "forced_ending");
  // The result is kept rather than returned at once, so the mover is removed even when the tap
  // fails.
  const bool tapped = tap(kit, order.back());
  kit.stage->remove_mover(world, "forced_ending");
  return tapped;
}

std::string order_key(const std::vector<int>& order) {
  std::string key = "s_";
  for (int n : order) key += "p" + std::to_string(n);
  return key;
}

}  // namespace testkit
