// __1F_2m_787: character 2 meets character 1 at the hand-over and carries the
// ball to the nest, or from level 6 to the magic circle.

#include <map>

#include "secret/floor1.h"
#include "secret/floor1_characters.h"

namespace game {

namespace {
constexpr int kRest = 20;
constexpr int kFrames = 290;

template <class F>
rt::Script act(F f) {
  return FloorCharacter::with<Character2>(f);
}
}  // namespace

const rt::ClipTable& Character2::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = floor1_cls::kChar2;
    t.frames = kFrames;
    add_protocol(t, kRest);
    std::map<int, rt::Script> f;
    f[1] = act([](Character2& c) { c.register_trick(); });
    // To the water-side hand-over, and wait there.
    t.labels.emplace_back("ball_mizu1", 21);
    f[32] = stop_here();
    // Carrying to the nest.
    t.labels.emplace_back("ball_mizu1_ukewatashi", 33);
    t.labels.emplace_back("gouryuu", 45);
    f[61] = act([](Character2& c) {
      if (magic_circle_on(c)) c.goto_and_play("mahouen");
    });
    f[92] = act([](Character2& c) { nest_ball_in(c); });
    // Back from the magic circle, the ball in the nest: it hatches.
    t.labels.emplace_back("gouryuu_mahouen", 130);
    f[130] = act([](Character2& c) {
      nest_hatch(c);
      c.goto_and_play("on_stay");
    });
    // To the bedside hand-over; beds 2 and 1 hand over further on.
    t.labels.emplace_back("ball_kadan3", 141);
    f[155] = act([](Character2& c) {
      if (c.ikisaki == "kadan2") c.stop();
    });
    f[157] = stop_here();
    t.labels.emplace_back("ball_kadan3_ukewatashi", 160);
    t.labels.emplace_back("kadan2_gouryuu", 175);
    f[188] = play_from("gouryuu");
    t.labels.emplace_back("ball_kadan2_ukewatashi", 190);
    f[205] = play_from("kadan2_gouryuu");
    // The magic circle.
    t.labels.emplace_back("mahouen", 220);
    f[252] = act([](Character2& c) { nest_ball_in(c); });
    f[282] = play_from("gouryuu_mahouen");
    for (auto& [frame, script] : f) t.scripts.emplace_back(frame, std::move(script));
    return t;
  }();
  return t;
}

bool Character2::carrying() const {
  const int f = current_frame();
  return (f >= 33 && f < 130) || (f >= 160 && f <= 282);
}

rt::Color Character2::coat() const { return rt::Color::hex(0x3D7CC9); }

}  // namespace game
