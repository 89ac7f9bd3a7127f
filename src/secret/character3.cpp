// __1F_3m_809: character 3 takes the left pot's ball from its hobbit, the
// left ground's ball, the stone pot's ball and the empty waterfall's ball to
// the nest, or from level 6 to the magic circle in front of or behind it.

#include <map>

#include "secret/floor1.h"
#include "secret/floor1_characters.h"

namespace game {

namespace {
constexpr int kRest = 20;
constexpr int kFrames = 560;

template <class F>
rt::Script act(F f) {
  return FloorCharacter::with<Character3>(f);
}
rt::Script to_magic_circle(const char* route) {
  return [route](rt::Clip& c) {
    if (magic_circle_on(c)) c.goto_and_play(route);
  };
}
}  // namespace

const rt::ClipTable& Character3::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = floor1_cls::kChar3;
    t.frames = kFrames;
    add_protocol(t, kRest);
    std::map<int, rt::Script> f;
    f[1] = act([](Character3& c) { c.register_trick(); });
    t.labels.emplace_back("uekibachi_L", 21);
    f[40] = act([](Character3& c) { c.branch("taki_kara", "ball_taki_kara"); });
    f[44] = act([](Character3& c) { c.branch("vanilla", "ball_vanilla"); });
    f[46] = act([](Character3& c) { c.branch("zimen_L", "ball_zimen_L"); });
    // No destination: the pot's hobbit hands the ball over.
    f[51] = act([](Character3& c) {
      c.stop();
      cube_child(c, "uekibachi_L.ttt.hobbit").play();
    });
    t.labels.emplace_back("uekibachi_L_catch", 52);
    f[84] = to_magic_circle("mahouen_mae");
    t.labels.emplace_back("gouryuu_taki_kara", 100);
    f[113] = act([](Character3& c) { nest_ball_in(c); });
    // Back from the magic circle in front, the ball in the nest: it hatches.
    t.labels.emplace_back("gouryuu_mahouen_mae", 144);
    f[144] = act([](Character3& c) {
      nest_hatch(c);
      c.goto_and_play("on_stay");
    });
    // The left ground.
    t.labels.emplace_back("ball_zimen_L", 150);
    f[197] = send_to_stay("zimen_L");
    t.labels.emplace_back("gouryuu_vanilla", 200);
    f[217] = to_magic_circle("mahouen_ushiro");
    f[249] = act([](Character3& c) { nest_ball_in(c); });
    // Back from the magic circle behind: it hatches.
    t.labels.emplace_back("gouryuu_mahouen_ushiro", 279);
    f[279] = act([](Character3& c) {
      nest_hatch(c);
      c.goto_and_play("on_stay");
    });
    // The pot turned to stone.
    t.labels.emplace_back("ball_vanilla", 285);
    f[293] = send_to_stay("uekibachi_L.ttt");
    f[308] = play_from("gouryuu_vanilla");
    // The empty waterfall: below level 6 it joins the nest route, else the
    // magic circle's in front.
    t.labels.emplace_back("ball_taki_kara", 330);
    f[352] = send_to_stay("taki_kara");
    f[402] = act([](Character3& c) {
      if (!magic_circle_on(c)) c.goto_and_play("gouryuu_taki_kara");
    });
    f[408] = to_magic_circle("mahouen_mae");
    t.labels.emplace_back("mahouen_mae", 410);
    f[440] = act([](Character3& c) { nest_ball_in(c); });
    f[463] = play_from("gouryuu_mahouen_mae");
    t.labels.emplace_back("mahouen_ushiro", 465);
    f[467] = send_to_stay("zimen_L");
    f[501] = act([](Character3& c) { nest_ball_in(c); });
    f[528] = play_from("gouryuu_mahouen_ushiro");
    for (auto& [frame, script] : f) t.scripts.emplace_back(frame, std::move(script));
    return t;
  }();
  return t;
}

bool Character3::carrying() const {
  const int f = current_frame();
  return (f >= 52 && f < 144) || (f >= 197 && f < 279) || (f >= 293 && f < 308) ||
         (f >= 352 && f <= 528);
}

rt::Color Character3::coat() const { return rt::Color::hex(0xD9822B); }

}  // namespace game
