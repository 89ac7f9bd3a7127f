#pragma once
// The nest su on the cube's roof and its body: a ball that ends there hatches,
// the monster of its colour gains experience and may level up, and from secret
// level 6 the magic circle stands under it.

#include <optional>
#include <string>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/clip.h"
#include "runtime/clip_registry.h"

namespace game {

class GameRoot;

namespace nest_cls {
inline constexpr const char* kNest = "_巣m_615";
inline constexpr const char* kBody = "_巣元_616";
inline constexpr const char* kExpHolder = "EXPの台";
inline constexpr const char* kExpText = "EXP_テキスト_620";
inline constexpr const char* kExpField = "EXPの文字";
inline constexpr const char* kLight = "孵化ランプ";
inline constexpr const char* kEgg = "_卵_473";
// Clips of other parts of the secret mode, placed here by class name.
inline constexpr const char* kMonster = "モンスター_all_624";
inline constexpr const char* kCircle = "_魔法円all_769";
}  // namespace nest_cls

// The ten egg colours, in the order of the EXP text's frames.
inline constexpr const char* kEggColours[] = {"normal", "aka",  "daidai", "ki", "murasaki",
                                              "shiro",  "momo", "sekika", "ao", "kuro"};

// One colour's progress and its level table, as a hatch reads them.
struct ColourProgress {
  double now_lvl = 0, now_exp = 0, max_lvl = 6;
  double threshold[7] = {};  // total EXP of levels 1..6 at [1]..[6]
  double threshold_of(double level) const;
};
ColourProgress read_progress(GameRoot& root, const std::string& colour);

// What one hatch does to a colour (the rule of the body's frame 55).
struct HatchResult {
  double now_lvl = 0, now_exp = 0, next_exp = 0;
  double k_num = 0;          // EXP shown as gained, never below 0
  bool gave_exp = false;     // the EXP text plays and the EXP key is saved
  bool level_saved = false;  // the level key is saved
  bool reached_max = false;  // ball_max_i rises
  bool tokushu = false, lvl_up_ok = false;
  uint32_t score(uint32_t ten_exp_ari, uint32_t ten_exp_nashi) const;
};
HatchResult hatch_rule(const ColourProgress& p, double himitsu_lvl);
// One more step of the level-6 jump, or nothing when the colour is at level 4.
bool jump_step(ColourProgress& p);

void add_nest_children(std::vector<rt::ChildSpec>& out, int from, int last);
// The bird's egg flight and the nest.
void register_egg_clips(rt::ClipRegistry& r);

// _巣m_615 (su): a trick of level 5; from level 6 it stands over the magic circle.
class Nest : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  Nest() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void begin();   // 1
  void appear();  // 6
  void built();   // 20 "on_stay"
  void rise(int frame);
};

// _巣元_616 (ttt of su).
class NestBody : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  NestBody() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void begin();          // 1
  void hatch();          // 55
  void circle_branch();  // 66
  void to_hatch_on();    // 111
  void light(int n);     // 124, 133, 142, 151, 160
  void hatched();        // 179
  void reshow();         // 180 "tokushu_on"
  void next_or_end();    // 188
  void blink();          // 194
  void step_shown();     // 205
  void browse();         // 209
  void clear_last();     // 216 "reset"
  void cover_off();      // 219
  void swap_back();      // 232
  void rest();           // 238
  void circle_ended();   // "mahouen_shoki"
  void end_hatch(GameRoot& root);
  void save_progress(GameRoot& root, bool exp, bool level);

  ColourProgress progress_;
  bool swapped_ = false;
};

// The holder exp of the EXP text, with the number k_num.
class ExpHolder : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  ExpHolder() : rt::Clip(table()) {}
};

// EXP_テキスト_620: one frame per colour, "EXP+" and the holder's number.
class ExpText : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  ExpText() : rt::Clip(table()) {}

 private:
  void show_colour();  // 1
  void write(int colour_index);
};

// h1 .. h5: the hatch lights, "on2" lights one, "off" puts it out.
class HatchLight : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  HatchLight() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
};

// _卵_473: an egg in its colour.
class EggPicture : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  EggPicture() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void show_colour();  // 1
};

// The drawing colour of an egg colour key (white for an unknown key).
rt::Color egg_colour(const std::string& key);

}  // namespace game
