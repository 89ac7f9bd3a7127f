// The nest on the cube's roof: a trick of level 5 that rises over the magic
// circle at level 6.

#include "secret/nest.h"

#include "root/game_root.h"
#include "runtime/text_field.h"
#include "screens/screen_parts.h"
#include "secret/bird_body.h"
#include "secret/cube.h"
#include "secret/trick_host.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;

namespace {
// "on" 2..15; "on_stay" 20; "mahouen_on" 30..34; "su_up" 35..55; "mahouen_stay" 56;
// "tenmetsu" 57..74.
constexpr int kOnStay = 20, kCircleOn = 30, kRiseFrom = 35, kRiseTo = 55, kCircleStay = 56,
              kBlink = 57, kFrames = 74;
constexpr double kRise = 34;  // how far the body stands above the circle

// Without a game root this is false, so such a nest behaves as it does below level 6.
bool at_circle_level(const rt::Clip& c) {
  GameRoot* root = root_of(c);
  return root && root->S_medal().get("himitsu_lvl") >= Value(6);
}
}  // namespace

void add_nest_children(std::vector<ChildSpec>& out, int from, int last) {
  out.push_back(ChildSpec{"su", nest_cls::kNest, from, last, {-90, 190}});
}

void register_egg_clips(rt::ClipRegistry& r) {
  register_bird_clips(r);
  r.add<Nest>();
  r.add<NestBody>();
  r.add<ExpHolder>();
  r.add<ExpText>();
  register_text(r, nest_cls::kExpField, {-40, -12, 80, 22},
                {17, rt::Color::hex(0xFFFFFF), rt::Align::kCenter, true});
  r.add<HatchLight>();
  r.add<EggPicture>();
}

// ---- _巣m_615 -----------------------------------------------------------------------------

const rt::ClipTable& Nest::table() {
  // Built once and shared by every Nest, so the scripts keep no instance of their own: each casts
  // the clip it is handed.
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = nest_cls::kNest;
    t.frames = kFrames;
    t.labels = {{"on", 2},
                {"on_stay", kOnStay},
                {"mahouen_on", kCircleOn},
                {"su_up", kRiseFrom},
                {"mahouen_stay", kCircleStay},
                {"tenmetsu", kBlink}};
    t.scripts = {{1, run(&Nest::begin)},
                 {6, run(&Nest::appear)},
                 {15, [](rt::Clip& c) { c.stop(); }},
                 {kOnStay, run(&Nest::built)},
                 {34, [](rt::Clip& c) { c.stop(); }},
                 {kCircleStay,
                  [](rt::Clip& c) {
                    // Frame 56 is also entered by jumps from frames 1 and 20 that skip the climb,
                    // so the body is put at full height here.
                    static_cast<Nest&>(c).rise(kRiseTo);
                    c.stop();
                  }},
                 {kFrames, [](rt::Clip& c) { c.goto_and_play("tenmetsu"); }}};
    // Each frame of the climb captures its own f by value. Frame 40 is a quarter of the way, so
    // the body stands at y = -8.5.
    for (int f = kRiseFrom; f <= kRiseTo; ++f)
      t.scripts.push_back({f, [f](rt::Clip& c) {
                             static_cast<Nest&>(c).rise(f);
                             if (f == kRiseTo) c.stop();
                           }});
    // The circle exists only from frame 30, while the body spans the whole timeline and so keeps
    // its hatch state through the nest's jumps between labels.
    t.children = {ChildSpec{"mahouen", nest_cls::kCircle, kCircleOn, kFrames, {0, 14}},
                  ChildSpec{"ttt", nest_cls::kBody, 1, kFrames}};
    return t;
  }();
  return t;
}

void Nest::begin() {
  mc_push_once(*this);
  rt::Clip* cube = parent();
  if (cube && cube->get("slide_on") == Value(0)) return trick_load(*this);
  goto_and_stop(at_circle_level(*this) ? "mahouen_stay" : "on_stay");
}

void Nest::appear() { trick_on(*this); }

void Nest::built() {
  // Frame 35 means t = 0, which puts the body on the roof; at level 6 the jump below then lifts it
  // to -34.
  rise(kRiseFrom);
  if (at_circle_level(*this)) return goto_and_stop("mahouen_stay");
  stop();
}

// The body climbs over the circle on "su_up" and stays up from then on.
void Nest::rise(int frame) {
  // Nothing is clamped here: callers must pass 35..55 to keep t within 0..1.
  const double t = double(frame - kRiseFrom) / (kRiseTo - kRiseFrom);
  if (rt::Clip* body = child("ttt").get()) body->set_y(-kRise * t);
}

}  // namespace game
