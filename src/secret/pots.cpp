// The flower-pot markers and their bodies: the vanilla's steps, the hobbit
// of each step, and the stone.

#include "secret/pots.h"

#include <cmath>
#include <map>

#include "clips/palette.h"
#include "root/game_root.h"
#include "runtime/stage.h"
#include "runtime/trace.h"
#include "secret/cube.h"
#include "secret/trick_host.h"
#include "secret/floor1.h"
#include "secret/pot_hobbits.h"

namespace game {

using rt::ChildSpec;
using rt::Value;

namespace {
constexpr int kMarkerBuilt = 20;
// Step N (1 to 4): its label, its "lv_up", the stop where the hobbit pops
// out; the hobbit plays on the frame after it, pulls back on the next, and
// the rest for level N follows.
constexpr int kGo[] = {0, 30, 75, 120, 165};
constexpr int kLvUp[] = {0, 49, 93, 138, 182};
constexpr int kPopOut[] = {0, 58, 103, 147, 191};
constexpr int kRestFrame[] = {2, 61, 106, 150, 194};
constexpr int kAmadoiKara = 25;
constexpr int kStone = 220, kStoneFirst = 225, kStoneCall = 257, kBodyFrames = 264;
constexpr int kEggGo[] = {238, 242, 246, 250, 254};

PotBody& body(rt::Clip& c) { return static_cast<PotBody&>(c); }
}  // namespace

int vanilla_level(const Value& stored) {
  const double v = stored.to_number();
  if (!(v >= 0)) return 0;
  return v >= 4 ? 4 : static_cast<int>(std::floor(v));
}

// ---- the marker ---------------------------------------------------------------------------

const rt::ClipTable& PotMarker::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = pot_cls::kMarker;
    t.frames = kMarkerBuilt;
    t.labels = {{"on", 2}, {"on_stay", kMarkerBuilt}};
    t.scripts = {{1, rt::run(&PotMarker::register_with_body)},
                 {6,
                  [](rt::Clip& c) {
                    trick_on(c);
                  }},
                 {15, stop_here()},
                 {kMarkerBuilt, stop_here()}};
    // The pot grows up out of the floor as it appears.
    t.motion = {{1, 0, 0, 1, 0.1}, {6, 0, 0, 1, 0.1}, {15}};
    return t;
  }();
  return t;
}

// The body is the side's own clip, made once by code.
void PotMarker::register_with_body() {
  if (!child("ttt").get() && stage()) {
    const bool right = !name().empty() && name().back() == 'R';
    if (auto b = stage()->make_clip(right ? pot_cls::kBodyR : pot_cls::kBodyL)) {
      b->set_name("ttt");
      add_child(b);
    }
  }
  mc_push_once(*this);
  trick_load(*this);
}

// ---- the body -------------------------------------------------------------------------------

const rt::ClipTable& PotBody::right() {
  static const rt::ClipTable t = make(true);
  return t;
}
const rt::ClipTable& PotBody::left() {
  static const rt::ClipTable t = make(false);
  return t;
}

rt::ClipTable PotBody::make(bool right) {
  rt::ClipTable t;
  t.class_name = right ? pot_cls::kBodyR : pot_cls::kBodyL;
  t.frames = kBodyFrames;
  std::map<int, rt::Script> f;
  t.labels.emplace_back("stay", 1);
  f[1] = rt::run(&PotBody::rest_on_level);
  for (int n = 0; n <= 4; ++n) {
    t.labels.emplace_back("stay" + std::to_string(n), kRestFrame[n]);
    f[kRestFrame[n]] = [n](rt::Clip& c) { body(c).rest(n); };
  }
  // The gutter's ball lands in the empty pot and raises the first step.
  if (right) t.labels.emplace_back("amadoi_kara", kAmadoiKara);
  for (int n = 1; n <= 4; ++n) {
    t.labels.emplace_back("go" + std::to_string(n), kGo[n]);
    f[kGo[n]] = [n](rt::Clip& c) { body(c).grow(n); };
    f[kLvUp[n]] = [](rt::Clip& c) {
      if (GameRoot* root = root_of(c)) root->se_F("lv_up");
    };
    for (int k = 0; k < 3; ++k) f[kPopOut[n] + k] = stop_here();
    t.children.push_back({"tobidashi", pot_cls::kPopOut, kPopOut[n], kPopOut[n], {0, -20}});
    t.children.push_back(
        {"hobbit", hobbit_class(right, n), kPopOut[n] + 1, kPopOut[n] + 1, {0, -20}});
    t.children.push_back({"hikkomu", pot_cls::kPullBack, kPopOut[n] + 2, kPopOut[n] + 2, {0, -20}});
  }
  t.labels.emplace_back("go5", kStone);
  f[kStoneFirst] = [](rt::Clip& c) { body(c).turn_to_stone(4); };
  f[kStoneFirst + 2] = [](rt::Clip& c) { body(c).turn_to_stone(3); };
  f[kStoneFirst + 4] = [](rt::Clip& c) { body(c).turn_to_stone(2); };
  f[kStoneFirst + 6] = [](rt::Clip& c) { body(c).turn_to_stone(1); };
  for (int frame : kEggGo)
    f[frame] = [](rt::Clip& c) {
      if (GameRoot* root = root_of(c)) root->se_F("egg_go");
    };
  f[kStoneCall] = rt::run(&PotBody::call_for_stone);
  f[kBodyFrames] = stop_here();
  for (auto& [frame, script] : f) t.scripts.emplace_back(frame, std::move(script));

  t.children.push_back({"cover", pot_cls::kCover, 1, kBodyFrames});
  t.children.push_back({"ball", pot_cls::kPotBall, 1, kBodyFrames, {0, -14}});
  for (int n = 1; n <= 4; ++n)
    t.children.push_back(
        {"v" + std::to_string(n), pot_cls::kStem, 1, kBodyFrames, {-9.0 + 6 * (n - 1), -16}});
  if (right) t.children.push_back({"ball_amadoi_kara", floor1_cls::kGutterBall, 1, kBodyFrames});
  return t;
}

std::string PotBody::side() const {
  const rt::Clip* marker = parent();
  return marker && !marker->name().empty() && marker->name().back() == 'L' ? "L" : "R";
}

int PotBody::level() const { return vanilla_level(medal_key(*this, "vanilla_" + side() + "_lvl")); }

void PotBody::save_level(int n) {
  if (GameRoot* root = root_of(*this)) root->save_F("S_medal", "vanilla_" + side() + "_lvl", n);
}

void PotBody::rest_on_level() { goto_and_stop("stay" + std::to_string(level())); }

// The stems of the steps reached stand grown, the others wait hidden. Pieces
// made with this frame place themselves on their own first frame.
void PotBody::rest(int n) {
  stop();
  for (const char* piece : {"cover", "ball"})
    if (rt::Clip* p = child(piece).get(); p && p->current_frame() != 1) p->goto_and_stop(1);
  for (int i = 1; i <= 4; ++i) {
    rt::Clip* stem = child("v" + std::to_string(i)).get();
    if (!stem || stem->get("ready") != Value(1)) continue;
    stem->set_visible(i <= n);
    if (i <= n)
      stem->goto_and_stop("on_stay");
    else
      stem->goto_and_stop(1);
  }
}

void PotBody::grow(int n) {
  rt::Handle stem = child("v" + std::to_string(n));
  stem.set_visible(true);
  stem.goto_and_play("on");
}

// From the top stem down; the first also turns the rim, the ball and the egg.
void PotBody::turn_to_stone(int stem) {
  if (stem == 4) {
    child("ball").goto_and_stop("sekika");
    if (SecretCube* cube = cube_above(*this)) cube->set("ball_color", Value("sekika"));
  }
  if (stem == 4 || side() == "R") child("cover").goto_and_stop("sekika");
  child("v" + std::to_string(stem)).goto_and_stop("sekika");
}

void PotBody::call_for_stone() {
  const bool right = side() == "R";
  send_character(*this, right ? "zobbit_1F_4" : "zobbit_1F_3",
                 right ? "uekibachi_R" : "uekibachi_L", "vanilla");
  if (GameRoot* root = root_of(*this))
    root->score_F(10, right ? "s_vanilla_sekika_R" : "s_vanilla_sekika_L");
}

std::optional<rt::Rect> PotBody::art_bounds() const { return rt::Rect{-16, -16, 32, 16}; }

// The soil in the pot; the rim is the cover's picture.
void PotBody::draw(rt::Canvas& c) const {
  c.ellipse(0, -14, 12, 3);
  c.fill(rt::Color::hex(0x5A3A22));
}

}  // namespace game
