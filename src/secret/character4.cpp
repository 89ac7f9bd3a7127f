// __1F_4m_805: character 4 takes the right pot's ball from its hobbit, the
// right ground's and the gutter's ball and the stone pot's ball to the nest;
// from level 6 to the magic circle, where it may trip and recolour the ball.

#include <map>

#include "root/game_root.h"
#include "runtime/stage.h"
#include "secret/cube.h"
#include "secret/floor1.h"
#include "secret/floor1_characters.h"
#include "secret/trip.h"

namespace game {

using rt::Value;

namespace {
constexpr int kRest = 16;
constexpr int kBuilt = 20;
constexpr int kFrames = 350;

// Lets the frame scripts below be written as lambdas on a Character4 and call its own methods.
template <class F>
rt::Script act(F f) {
  return FloorCharacter::with<Character4>(f);
}
}  // namespace

const rt::ClipTable& Character4::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = floor1_cls::kChar4;
    t.frames = kFrames;
    add_protocol(t, kRest);
    // Keyed by frame, so scripts may be added in any order, but a second assignment to the same
    // frame replaces the first.
    std::map<int, rt::Script> f;
    f[1] = act([](Character4& c) { c.register_trick(); });
    f[2] = act([](Character4& c) { c.ikisaki.clear(); });
    // Holds here, or the timeline would run on into the pot's run at 21.
    f[kBuilt] = [](rt::Clip& c) { c.stop(); };
    t.labels.emplace_back("uekibachi_R", 21);
    f[44] = act([](Character4& c) { c.branch("vanilla", "ball_vanilla"); });
    f[45] = act([](Character4& c) { c.branch("zimen_R", "ball_zimen_R"); });
    // The timeline waits here while the hobbit plays; the catch at 53 needs a jump or play from
    // elsewhere.
    f[52] = act([](Character4& c) {
      c.stop();
      cube_child(c, "uekibachi_R.ttt.hobbit").play();
    });
    t.labels.emplace_back("uekibachi_R_catch", 53);
    t.labels.emplace_back("gouryuu_zimen_R", 62);
    t.labels.emplace_back("gouryuu_vanilla", 64);
    // The three pickups meet here: the catch plays through from 53, the ground's ball joins at 62
    // and the stone pot's at 64. With the circle off, play goes on to the nest at 106. With it on,
    // decide_trip must jump away, and the ball reaches the nest at 171 instead.
    f[83] = act([](Character4& c) {
      if (magic_circle_on(c)) c.decide_trip();
    });
    f[106] = act([](Character4& c) { nest_ball_in(c); });
    // Back from the magic circle, the ball in the nest: it hatches.
    t.labels.emplace_back("gouryuu_mahouen", 135);
    // Without the jump, play would run on from here into the circle's run at 150.
    f[135] = act([](Character4& c) {
      nest_hatch(c);
      c.goto_and_play("on_stay");
    });
    t.labels.emplace_back("mahouen", 150);
    f[171] = act([](Character4& c) { nest_ball_in(c); });
    f[201] = play_from("gouryuu_mahouen");
    // The right ground, and the ball from the gutter in the pot.
    t.labels.emplace_back("ball_zimen_R", 210);
    f[232] = act([](Character4& c) {
      cube_child(c, "zimen_R").goto_and_stop("stay");
      cube_child(c, "uekibachi_R.ttt.ball_amadoi_kara").goto_and_stop("stay");
    });
    f[261] = play_from("gouryuu_zimen_R");
    // The pot turned to stone.
    t.labels.emplace_back("ball_vanilla", 265);
    f[279] = send_to_stay("uekibachi_R.ttt");
    f[287] = play_from("gouryuu_vanilla");
    // The trip.
    t.labels.emplace_back("kokeru", 300);
    f[325] = act([](Character4& c) { c.recolour(); });
    // A trip rejoins the circle's run, so the new colour of 325 is set before the ball goes into
    // the nest: 300, 325, 347, 150, 171, 201, 135.
    f[347] = play_from("mahouen");
    for (auto& [frame, script] : f) t.scripts.emplace_back(frame, std::move(script));
    return t;
  }();
  return t;
}

namespace {
// The result keeps a reference to root, so it must not outlive it.
trip::LevelsOf levels_in(GameRoot& root) {
  return [&root](const std::string& colour) {
    return trip::Levels{root.S_medal().get(colour + "_now_lvl"), root.get(colour + "_max_lvl")};
  };
}
}  // namespace

// Both ways out jump, and without a cube, root or stage there is no trip. The colour is stored
// before the draw because recolour needs it at frame 325.
void Character4::decide_trip() {
  SecretCube* cube = cube_above(*this);
  GameRoot* root = root_of(*this);
  if (!cube || !root || !stage()) return goto_and_play("mahouen");
  b_color = cube->get("ball_color").to_text();
  // The cube's build saves here how many of the ten colours are at their top level.
  const double n = root->S_medal().get("ball_max_i").to_number();
  koke_kakuritsu = trip::koke_draw(n, stage()->random());
  goto_and_play(trip::trips(koke_kakuritsu, levels_in(*root)(b_color)) ? "kokeru" : "mahouen");
}

// If a guard fails, the ball keeps its colour and the run plays on.
void Character4::recolour() {
  SecretCube* cube = cube_above(*this);
  GameRoot* root = root_of(*this);
  if (!cube || !root || !stage()) return;
  rt::Store& m = root->S_medal();
  const auto choices =
      trip::recolour_choices(b_color, m.get("ball_max_i").to_number(), levels_in(*root),
                             m.get("kuro_now_exp"), root->get("kuro_lvl5_exp"));
  rt::List list;
  for (const std::string& c : choices) list.push_back(Value(c));
  irokae_array = Value::list(std::move(list));
  // The draw is below the size: three choices give 0, 1 or 2.
  const auto pick = stage()->random().draw(static_cast<uint32_t>(choices.size()));
  cube->set("ball_color", Value(choices[pick]));
}

// The gaps are the hatching from 135 and the walk to the ground's ball, 210 to 231.
bool Character4::carrying() const {
  const int f = current_frame();
  return (f >= 53 && f < 135) || (f >= 150 && f <= 201) || (f >= 232 && f <= 347);
}
// Frames 310 to 339 of the run from 300, around the recolouring at 325.
bool Character4::tripping() const { return current_frame() >= 310 && current_frame() < 340; }

rt::Color Character4::coat() const { return rt::Color::hex(0xB04A8C); }

}  // namespace game
