#pragma once
// The monster in the nest: one colour clip per egg colour whose frames are its
// level forms, the small clips that animate the forms (eyes, mouth, the walking
// white form with its feet, a sparkle), and the two arrows that page through
// the forms at secret level 6.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/canvas.h"
#include "runtime/clip.h"
#include "runtime/clip_registry.h"
#include "secret/egg_colours.h"

namespace game {

namespace monster_cls {
inline constexpr const char* kMonster = "モンスター_all_624";
inline constexpr const char* kLvl1 = "lvl1_628";
inline constexpr const char* kLvl5 = "lvl5_751";
inline constexpr const char* kMouth = "口m_752";
inline constexpr const char* kEyes = "目m_755";
inline constexpr const char* kWalker = "lvl6_白_694";
inline constexpr const char* kFeet = "lvl6_足m_696";
inline constexpr const char* kSparkle = "キランm_lvl2_656";
inline constexpr const char* kArrows = "__all_625";
// Pieces of our own.
inline constexpr const char* kForm = "モンスターの姿";
inline constexpr const char* kEyeWhite = "白目";
inline constexpr const char* kPupils = "黒目";
inline constexpr const char* kEyelids = "まぶた";
inline constexpr const char* kWalkerBody = "lvl6_白の本体";
inline constexpr const char* kArrowButton = "矢印ボタン";
}  // namespace monster_cls

// The choices of the forms' animations: pure rules fed a draw source (the game
// passes the stage's generator).
namespace monster_draws {
// 0 to n-1.
using Draw = std::function<uint32_t(uint32_t n)>;

// The eyes' frame 8: one draw in [0, kakuritsu); on 0 a second draw gives the
// mouth its turn with odds 1/10, else the eyes blink.
enum class EyesTurn { kWait, kBlink, kMouth };
EyesTurn eyes_turn(int kakuritsu, const Draw& draw);

// The eyes' frame 15: frames (from 1) for the two eye whites and the pupils.
struct EyesLook {
  int white_L = 1, white_R = 1, pupils = 1;
};
EyesLook eyes_look(int white_frames, int pupil_frames, const Draw& draw);

// The walking white form. Its frame 33: "go_L" or "go_R".
const char* walk_start(const Draw& draw);
// The end of a stand ("be_C", "be_L", "be_R"): the next label; the stand itself
// when it stays. Any other label walks on from the middle.
const char* walk_after_stand(std::string_view stand, const Draw& draw);
// The feet at the end of "on" or "on2": the next label.
const char* feet_after(std::string_view ended, const Draw& draw);

// The stage's generator as a draw source.
Draw stage_draw(const rt::Clip& clip);
}  // namespace monster_draws

// The form a colour clip rests on for a stored level: 1 up to its top (a level
// above the top shows the top form); below secret level 6 a level of 4 or more
// shows form 3.
int monster_form(double mons_lvl, int top, double himitsu_lvl);

// One browse step from the shown form: down from form 1 goes to the stored
// level, else one back; up at or above the stored level goes to form 1, else
// one on. The stored level counts from 1 up to the top.
int browse_form(int shown, int stored_level, int top, bool up);

// The creature of a colour at a level (1 to 6), standing on the origin; the face
// only where the form has no eyes of its own.
void draw_creature(rt::Canvas& c, const EggColour& colour, int level, bool face);

void register_nest_monster_clips(rt::ClipRegistry& r);
void register_arrow_clips(rt::ClipRegistry& r);

// モンスター_all_624 (monster): a label per colour key holding that colour's
// clip as ppp, and "non" where it leaves; children lvl_data and yazirushi.
class Monster : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  Monster();

  // Called by a colour clip on its frame 1: sets the shown form.
  void load_F();
  // Scores a form's first showing once, under "s_" + label + frame.
  void lvl_up_score_F(const std::string& label, int frame);
  // One browse step ("ddd" or "uuu"), with the card's level texts.
  void browse_F(const std::string& houkou);

  void draw(rt::Canvas& c) const override;

 private:
  void show_colour();  // 1
  void come_back();    // 80, the end of "non"

  rt::Value mons_lvl_;
  int32_t shoki_ = 0;
};

// A colour clip (`_01ノーマルall_627` and the nine others): frame N is the level-N form.
class MonsterColour : public rt::Clip {
 public:
  static const rt::ClipTable& table(const EggColour& colour);
  explicit MonsterColour(const EggColour& colour);
  const EggColour& colour() const { return colour_; }

 private:
  static std::unique_ptr<rt::ClipTable> make_table(const EggColour& colour);
  void load();        // 1
  void score_form();  // 2..top
  void top_form();    // top
  const EggColour& colour_;
};

// The form clips, all drawn by the level and colour of the colour clip they stand in.
class MonsterForm : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  MonsterForm() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;
};

// lvl1_628.
class MonsterFirstForm : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  MonsterFirstForm();
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;
};

// lvl5_751: children kuchi (mouth) and me (eyes).
class MonsterGrownForm : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  MonsterGrownForm();
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void start_mouth();  // 25
};

// 口m_752 (kuchi).
class MonsterMouth : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  MonsterMouth() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
};

// 目m_755 (me): children shiro_me_L, shiro_me_R (eye whites), kuro_me (pupils) and
// the eyelids over them.
class MonsterEyes : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  MonsterEyes();
  int kakuritsu() const { return kakuritsu_; }

 private:
  void wait_for_mouth();  // 1
  void take_turn();       // 8
  void look_around();     // 15
  void blinked();         // 19, 39
  int32_t kakuritsu_ = 50;
};

// The eye whites, the pupils and the eyelids of the eyes.
class MonsterEyePart : public rt::Clip {
 public:
  enum class Kind { kWhite, kPupils, kLids };
  static const rt::ClipTable& table(Kind kind);
  explicit MonsterEyePart(Kind kind) : rt::Clip(table(kind)), kind_(kind) {}
  void draw(rt::Canvas& c) const override;

 private:
  Kind kind_;
};

// lvl6_白_694: the walking white form, children hontai and ashi (feet).
class MonsterWalker : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  MonsterWalker() : rt::Clip(table()) {}
};

class MonsterWalkerBody : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  MonsterWalkerBody() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
};

// lvl6_足m_696 (ashi).
class MonsterFeet : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  MonsterFeet() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
};

// キランm_lvl2_656.
class MonsterSparkle : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  MonsterSparkle() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
};

// __all_625 (yazirushi): buttons ddd (down) and uuu (up), armed at "on".
class BrowseArrows : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  BrowseArrows() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void arm();  // 9 "on"
  void page(const char* houkou);
};

}  // namespace game
