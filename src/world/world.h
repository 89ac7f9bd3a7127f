#pragma once
// The normal cube world `all_160` (the root's `all`): the container of the
// cube's blocks, its ground, the ten items, the hobbit and the order clip
// `junban`. Its own 1610-frame timeline is the hobbit's program; `end` closes
// each step and, after the tenth, picks the deal's ending.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/clip.h"

namespace game {

class GameRoot;

class NormalWorld : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  NormalWorld();

  // Closes a step; after the tenth it starts the deal's ending once the
  // calling script has returned. A second call in one step is dropped.
  void end();
  // Turns every level equal to its maximum into "MAX".
  void max_check();
  // Plays the order clip on from where it stands.
  void junbanNext();
  // The hobbit's idle turn.
  void hima_F();

  // The turn log, kept by the order clip and `end`.
  void begin_step(const std::string& arriving);
  void log_replay(const std::string& item);
  void log_hobbit_turn();
  int step() const { return step_; }
  int ends_in_step() const { return ends_in_step_; }
  int ends_dropped() const { return ends_dropped_; }

  void draw(rt::Canvas& c) const override;

 private:
  using Frames = std::map<int, std::vector<rt::Script>>;
  static void add_head_scripts(Frames& frames);      // frames 1-15
  static void add_timeline_scripts(Frames& frames);  // frames 15-1610
  static std::vector<rt::ChildSpec> children_table();

  // ---- the head of the timeline (world.cpp)
  void enter_world();       // 1
  void close_early_play();  // 2
  void hobbit_arrived();    // 12
  void take_waiting_job();  // 13
  void hobbit_decides();    // 14
  void start_digging();     // 15

  // ---- the hobbit's program (world_timeline.cpp)
  void pond_ready();          // 248
  void wait_for_water();      // 250
  void start_river();         // 410
  void river_greens();        // 421
  void river_music();         // 423
  void stop_and_end();        // 428, 699, 957, 1196, 1241, 1350, 1352, 1410
  void bridge_at_deep_dig();  // 756
  void level5_decision();     // 958
  void hole_open();           // 1195
  void level6_decision();     // 1197
  void fire_grows();          // 1237
  void pipe5_ready();         // 1329
  void pedestals_stand();     // 1349
  void waterfall_or_lvl8();   // 1351
  void wait_for_bone();       // 1353
  void bone_down();           // 1402
  void last_item_or_wait();   // 1409
  void skip_limbs();          // 1411
  void limbs_done();          // 1425
  void last_turn();           // 1427
  void end_and_stop();        // 1428
  void scene_play();          // 1429, 1552
  void scene_cong();          // 1446
  void scene_stop();          // 1540
  void scene_last();          // 1610
  void grounds_to_non();
  void send_turn(const char* clip, const char* label);
  bool ladder_may_go(bool test_bridge) const;

  void start_ending();
  void trace_turn(const std::string& what) const;

  int step_ = 0;
  int ends_in_step_ = 0;
  int ends_dropped_ = 0;
};

}  // namespace game
