// The nest body's small parts: the EXP text and its holder, the hatch lights
// and the egg picture.

#include <string>

#include "runtime/text_field.h"
#include "secret/cube.h"
#include "secret/nest.h"

namespace game {

using rt::ChildSpec;
using rt::Value;

namespace {
// Paired by index with kEggColours: "daidai" is entry 2 and rests on frame 14. The last entry is
// also the clip's length.
constexpr int kTextFrames[] = {3, 10, 14, 21, 28, 35, 41, 46, 50, 57};
constexpr int kHolderFrames = 30, kRiseTo = 12;
constexpr int kLightFrames = 8;

Value cube_colour(const rt::Clip& c) {
  // Climbs through the parents to the nearest SecretCube, so it works at any depth below the cube.
  // With none above, the result is an empty Value.
  for (rt::Clip* p = c.parent(); p; p = p->parent())
    if (rt::as<SecretCube>(p)) return p->get("ball_color");
  return Value();
}

// Rests on the frame labelled by the colour; an unknown colour stays on frame 1.
void rest_on_colour(rt::Clip& c, const Value& colour) {
  const std::string key = colour.to_text();
  if (c.resolve(key)) return c.goto_and_stop(key);
  // Without this stop an unknown colour would play on from frame 1 into the first colour's frame.
  c.stop();
}
}  // namespace

// ---- the holder exp ----------------------------------------------------------------------

const rt::ClipTable& ExpHolder::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = nest_cls::kExpHolder;
    t.frames = kHolderFrames;
    t.labels = {{"on", 2}};
    t.scripts = {{1,
                  [](rt::Clip& c) {
                    // Frame 1 is visited again on each reset, so the default is set only when
                    // k_num is missing and a number written by hatch survives.
                    if (!c.has_var("k_num")) c.set("k_num", 0);
                    c.stop();
                  }},
                 {kHolderFrames, [](rt::Clip& c) { c.stop(); }}};
    // The text starts on frame 2, so a holder resting on frame 1 shows nothing.
    t.children = {ChildSpec{"ttt", nest_cls::kExpText, 2, kHolderFrames}};
    // The text rises out of the nest and stays over it.
    t.motion = {{2, 0, 26, 0.6, 0.6}, {kRiseTo, 0, 0, 1.1, 1.1}, {kRiseTo + 4}};
    return t;
  }();
  return t;
}

// ---- EXP_テキスト_620 --------------------------------------------------------------------

const rt::ClipTable& ExpText::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = nest_cls::kExpText;
    t.frames = kTextFrames[9];
    // Frame 1 only picks the colour; the script on the colour's frame then fills the field. For
    // "ki" that is frame 21, which calls write(3).
    t.scripts = {{1, rt::run(&ExpText::show_colour)}};
    for (int i = 0; i < 10; ++i) {
      t.labels.emplace_back(kEggColours[i], kTextFrames[i]);
      t.scripts.push_back(
          {kTextFrames[i], [i](rt::Clip& c) { static_cast<ExpText&>(c).write(i); }});
    }
    t.children = {ChildSpec{"exp", nest_cls::kExpField, 1, kTextFrames[9]}};
    return t;
  }();
  return t;
}

void ExpText::show_colour() { rest_on_colour(*this, cube_colour(*this)); }

void ExpText::write(int colour_index) {
  // Comes first, so the clip rests on its colour even when the field is not there.
  stop();
  auto* field = child("exp").as<rt::TextField>();
  if (!field) return;
  // The number belongs to the holder, this clip's parent; a k_num of 1 reads "EXP+1".
  const Value k_num = parent() ? parent()->get("k_num") : Value(0);
  field->set_text("EXP+" + k_num.to_text());
  field->style().color = egg_colour(kEggColours[colour_index]);
}

// ---- the hatch lights --------------------------------------------------------------------

const rt::ClipTable& HatchLight::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = nest_cls::kLight;
    t.frames = kLightFrames;
    t.labels = {{"off", 1}, {"on2", 2}};
    // Resting on frame 1 keeps a light dark. "on2" plays 2..8 and holds there, with the glow at
    // full size from frame 6.
    t.scripts = {{1, [](rt::Clip& c) { c.stop(); }}, {kLightFrames, [](rt::Clip& c) { c.stop(); }}};
    return t;
  }();
  return t;
}

// ---- _卵_473 ------------------------------------------------------------------------------

const rt::ClipTable& EggPicture::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = nest_cls::kEgg;
    t.frames = 11;
    t.scripts = {{1, rt::run(&EggPicture::show_colour)}};
    for (int i = 0; i < 10; ++i) {
      // Frame 1 is taken by the colour choice, so colour i sits on i + 2: "normal" on 2, "kuro" on
      // 11, the last frame.
      t.labels.emplace_back(kEggColours[i], i + 2);
      t.scripts.push_back({i + 2, [](rt::Clip& c) { c.stop(); }});
    }
    return t;
  }();
  return t;
}

// The level card's own egg shows the card's colour; any other shows the ball's.
void EggPicture::show_colour() {
  // The card's colour may differ from the ball in the cube, so it is read from the direct parent
  // and not by the climb to the cube.
  if (name() == "data_you")
    return rest_on_colour(*this, parent() ? parent()->get("ball_color") : Value());
  rest_on_colour(*this, cube_colour(*this));
}

}  // namespace game
