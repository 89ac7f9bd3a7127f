#pragma once
// The secret cube world all_himitsu: a container of five floors that repairs
// the "medal" store and rebuilds the level reached each time it is made, and
// reveals the tricks and blocks that register with it, one per loop on a
// level-up or all at once at rest.

#include <string>

#include "runtime/canvas.h"
#include "runtime/clip.h"
#include "secret/blocks.h"
#include "secret/trick_host.h"

namespace game {

class GameRoot;

// _シークレットall_468.
class SecretCube : public rt::Clip, public TrickHost, public BlockHost {
 public:
  static const rt::ClipTable& table();
  SecretCube() : rt::Clip(table()) {}

  // The trick protocol, called by the children through their parent.
  void t_load_F(const std::string& name) override;
  void t_on_F(const std::string& name) override;
  void t_sort_F();
  void t_tanjou_F();
  void block_tanjou_F();
  void stay_F();
  void end_F();
  void j_chousei_hantei_F();

  // The level the cube's own picture shows on a frame, and whether its walls
  // are drawn as a picture there (on the level-up stretches) or stand as block
  // clips (at rest).
  struct Look {
    int level = 0;      // floors built
    double rising = 0;  // 0..1: the next floor growing in on a level-up stretch
    bool walls_drawn = false;
    int slide = 0;  // 0, 1 sideways, 2 vertical
  };
  static Look look_at(int frame);

  // On the slide frames nothing reveals registered blocks: the blocks made
  // there stand built at once.
  bool shows_blocks_at_once() const override;

  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  // Frame scripts, in frame order.
  void build();        // 1
  void rest_level0();  // 8
  void bounce1();      // the bounce frames
  void bounce2();
  void bounce3();
  void rest();           // 81, 156, 242, 328
  void call_bird();      // 368
  void rest_level5();    // 374
  void slid_sideways();  // 443
  void slid_upright();   // 474
  void rest_sideways();  // 494
  void slid_back();      // 513
  void remove_relayout_set();

  // The build's steps.
  void repair_store(GameRoot& root);
  void reset_fields(GameRoot& root);
};

// The level label of a rebuild, its number kept in 0..6.
std::string rebuild_label(uint32_t himitsu_lvl);

// Registers a clip with the curtain's clip registry once, guarded by its MC_shoki.
void mc_push_once(rt::Clip& clip);

// The nearest secret cube above a clip, or nullptr.
SecretCube* cube_above(const rt::Clip& clip);

// Finds a clip by instance name anywhere under a clip (itself excluded), or nullptr.
rt::Clip* find_descendant(const rt::Clip& under, const std::string& name);

// The nearest ancestor of a clip that holds a block list (the secret cube or
// a container offering the same protocol), or nullptr.
rt::Clip* block_list_holder(const rt::Clip& clip);

}  // namespace game
