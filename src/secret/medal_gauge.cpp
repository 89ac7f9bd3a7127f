/*
 * Shows how many won medals have been placed and runs the placing of new ones. On their first
 * frame the gauge and its slots pick a resting look from the S_medal store. A slot sent to "go"
 * drops its medal, and on landing raises the stored count, records a level-up if one is due, and
 * starts the next slot by name, so the run passes from slot to slot until the won medals or the
 * slots run out. The last slot to land then hands the panel back through end_run. The slots share
 * the flag next_lvl_ok on their holder, as one slot may reach the level and a later one end the
 * run.
 */
#include "secret/medal_gauge.h"

#include <cmath>
#include <string>

#include "clips/palette.h"
#include "root/game_root.h"
#include "runtime/trace.h"
#include "secret/level_up_button.h"
#include "secret/secret_names.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;

namespace {
constexpr int kSlots = 25;
constexpr double kSpacing = 18, kSlotRadius = 7.5;
constexpr rt::Point kLastSlotAt{128, 0};

// Gauge frames: "stay" 2, "cong" 3..14, "cong_stay" 15, "comp_stay" 16.
constexpr int kStay = 2, kCong = 3, kCongEnd = 14, kCongStay = 15, kCompStay = 16;
// Slot frames: "go" 2, the landing 14, lit 23, "on_stay" 24.
constexpr int kGo = 2, kLands = 14, kLit = 23, kOnStay = 24;

// Callers still have to handle the null; the trace only tells which clip was off the stage.
GameRoot* root_or_trace(const rt::Clip& c) {
  GameRoot* root = root_of(c);
  if (!root) rt::trace(c.path() + ": not on the stage");
  return root;
}

void draw_medal(rt::Canvas& c, rt::Point at, double r, bool lit) {
  c.circle(at.x, at.y, r);
  if (lit) {
    c.fill(palette::kGold, true);
    c.stroke(palette::kButtonDark, 1.6);
    c.circle(at.x - r * 0.3, at.y - r * 0.3, r * 0.3);
    c.fill(rt::Color::hex(0xFFFFFF, 0.7));
  } else {
    c.fill(rt::Color::hex(0x241C3A), true);
    c.stroke(rt::Color::hex(0x6B5E8A), 1.2);
  }
}
}  // namespace

rt::Point last_slot_position() { return kLastSlotAt; }

// Both rows are centred on x = 0. Slots 1 to 13 run from -108 to 108 in the upper row; slots 14 to
// 25 run from -99 to 99 in the lower, half a spacing inwards.
rt::Point slot_position(int n) {
  const int row = n <= 13 ? 0 : 1;
  const int column = row == 0 ? n - 1 : n - 14;
  const double first = row == 0 ? -6 * kSpacing : -5.5 * kSpacing;
  return {first + column * kSpacing, row == 0 ? -11.0 : 11.0};
}

// ---- _メダルゲージ_all_1058 ---------------------------------------------------------

const rt::ClipTable& MedalGauge::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = secret_cls::kGauge;
    t.frames = kCompStay;
    t.labels = {
        {"stay", kStay}, {"cong", kCong}, {"cong_stay", kCongStay}, {"comp_stay", kCompStay}};
    // "stay" has no script here, so it has to be reached with goto_and_stop, as pick_rest does; by
    // play the gauge would run on into "cong".
    t.scripts = {{1, run(&MedalGauge::pick_rest)},
                 {kCongEnd, run(&MedalGauge::congratulated)},
                 {kCongStay, run(&MedalGauge::rest_cong)},
                 {kCompStay, run(&MedalGauge::rest_complete)}};
    // m26 exists from frame 3 on, so only scripts of later frames may show or hide it.
    t.children = {
        ChildSpec{"memori", secret_cls::kSlotHolder, 1, kCompStay},
        ChildSpec{"m26", secret_cls::kLastSlot, kCong, kCompStay, {kLastSlotAt.x, kLastSlotAt.y}}};
    return t;
  }();
  return t;
}

// Below level 5, or without a root, the gauge rests plain. From level 5 it rests on "cong_stay",
// where rest_cong decides about m26.
void MedalGauge::pick_rest() {
  GameRoot* root = root_or_trace(*this);
  const bool high = root && root->S_medal().get("himitsu_lvl") >= Value(5);
  goto_and_stop(high ? "cong_stay" : "stay");
}

// Below level 6 the gauge stays on frame 14 itself, whose rail is already gold, and does not go on
// to "cong_stay".
void MedalGauge::congratulated() {
  GameRoot* root = root_or_trace(*this);
  if (root && root->S_medal().get("himitsu_lvl") >= Value(6)) return goto_and_stop("comp_stay");
  child("m26").set_visible(false);
  stop();
}

// The last slot shows only once level 6 is reached.
void MedalGauge::rest_cong() {
  stop();
  GameRoot* root = root_of(*this);
  child("m26").set_visible(root && root->S_medal().get("himitsu_lvl") >= Value(6));
}

void MedalGauge::rest_complete() {
  stop();
  child("m26").set_visible(true);
}

// Reaches to x = 146 so that it takes in m26, whose own bounds end at 128 + 13 = 141.
std::optional<rt::Rect> MedalGauge::art_bounds() const { return rt::Rect{-130, -26, 276, 52}; }

// The rail, with a glow while it congratulates or is complete.
void MedalGauge::draw(rt::Canvas& c) const {
  const int f = current_frame();
  c.rounded_rect(-124, -22, 240, 44, 10);
  c.fill(rt::Color::hex(0x15102A), true);
  c.stroke(f >= kCong ? palette::kGold : rt::Color::hex(0x6B5E8A), f >= kCong ? 3 : 2);
  // The outline grows 2 units a frame while it pales: alpha 0.8 at the rail on frame 3, 0.14 at 22
  // units out on frame 14.
  if (f >= kCong && f <= kCongEnd) {
    const double grow = (f - kCong) * 2.0;
    c.rounded_rect(-124 - grow, -22 - grow, 240 + 2 * grow, 44 + 2 * grow, 12);
    c.stroke(rt::Color::hex(0xF5C542, 0.8 - 0.06 * (f - kCong)), 2);
  }
}

// ---- memori --------------------------------------------------------------------------

const rt::ClipTable& SlotHolder::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = secret_cls::kSlotHolder;
    // lands() looks up the next slot by these names, so they have to run from m1 without a gap.
    for (int n = 1; n <= kSlots; ++n) {
      const rt::Point p = slot_position(n);
      t.children.push_back(ChildSpec{"m" + std::to_string(n), secret_cls::kSlot, 1, 1, {p.x, p.y}});
    }
    return t;
  }();
  return t;
}

// ---- メダル_all_1060 -------------------------------------------------------------------

const rt::ClipTable& GaugeSlot::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = secret_cls::kSlot;
    t.frames = kOnStay;
    t.labels = {{"go", kGo}, {"on_stay", kOnStay}};
    t.scripts = {{1, run(&GaugeSlot::lit_or_dark)},
                 {kLands, run(&GaugeSlot::lands)},
                 {kLit, run(&GaugeSlot::landed)}};
    return t;
  }();
  return t;
}

// "m12" gives 12; "m" alone or "m1x" gives 0.
int GaugeSlot::number() const {
  const std::string& n = name();
  if (n.size() < 2 || n[0] != 'm') return 0;
  int v = 0;
  for (size_t i = 1; i < n.size(); ++i) {
    if (n[i] < '0' || n[i] > '9') return 0;
    v = v * 10 + (n[i] - '0');
  }
  return v;
}

// With 7 medals placed, m1 to m7 rest lit and m8 stays dark on frame 1 until it is sent to "go".
void GaugeSlot::lit_or_dark() {
  GameRoot* root = root_or_trace(*this);
  if (root && root->S_medal().get("now_medal_i") >= Value(number()))
    return goto_and_stop("on_stay");
  stop();
}

// One medal placed. Its count and an earned level-up go to the store in one
// flush, so no crash can keep the one without the other.
void GaugeSlot::lands() {
  GameRoot* root = root_or_trace(*this);
  if (!root) return;
  root->se_F("f_over");
  rt::Store& m = root->S_medal();
  // The count comes from the store and not from the slot's own number, so slots have to land one
  // at a time and in order.
  const Value placed = m.get("now_medal_i") + Value(1);
  root->local_now_medal_i = placed.to_uint();
  m.set("now_medal_i", placed);
  rt::Clip* memori = parent();
  auto level_up = root->child("panel_himitsu").child("lvl_up");
  bool level_reached = false;
  // An equality test: the level is noticed only by the medal that brings the count exactly to
  // next_lvl. With 7 placed and next_lvl 8, this landing reaches it.
  if (placed == m.get("next_lvl")) {
    level_reached = true;
    if (memori) memori->set("next_lvl_ok", 1);
    // A level-up already waiting is neither announced nor stored a second time.
    if (m.get("lvl_up_ari") == Value(0)) {
      level_up.goto_and_play("lvl_up_kurun");
      m.set("lvl_up_ari", 1);
    }
  }
  // A failed flush is traced but does not halt the run.
  if (!m.flush()) rt::trace(path() + ": the placed medal is not yet on the device");
  // A restore may say more than 25 were won; the run ends with the last slot.
  if (m.get("get_medal_i") > placed && placed < Value(kSlots)) {
    // The next medal sets off on this slot's frame 14, while this one plays on to frame 23. With
    // 10 won and 8 placed, m9 goes; once 10 are placed, 10 > 10 fails and the run ends.
    if (memori) memori->child("m" + std::to_string(placed.to_int() + 1)).goto_and_play("go");
    return;
  }
  end_run(*root, level_reached || (memori && memori->get("next_lvl_ok") == Value(1)));
}

// get_ari is cleared only here, after the last landing, and not medal by medal.
void GaugeSlot::end_run(GameRoot& root, bool level_reached) {
  root.save_F("S_medal", "get_ari", 0);
  auto panel = root.child("panel_himitsu");
  // The stored lvl_up_ari also wakes the button for a level-up left over from an earlier run, when
  // this one reached none.
  if (level_reached || root.S_medal().get("lvl_up_ari") == Value(1))
    if (auto* button = panel.child("lvl_up").as<LevelUpButton>()) button->active_F();
  panel.child("modoru").goto_and_stop("on");
  root.child("footer").child("f_medal").goto_and_stop("push_stay");
  root.set("game_joutai", "himitsu");
  root.tweet_on_F("hikaeme");
}

void GaugeSlot::landed() { stop(); }

std::optional<rt::Rect> GaugeSlot::art_bounds() const {
  return rt::Rect{-kSlotRadius, -kSlotRadius, 2 * kSlotRadius, 2 * kSlotRadius};
}

// A medal falls in from above on "go" and lands on frame 14.
void GaugeSlot::draw(rt::Canvas& c) const {
  const int f = current_frame();
  draw_medal(c, {0, 0}, kSlotRadius, f >= kLands);
  if (f >= kGo && f < kLands) {
    // The falling medal starts 60 units up on frame 2 and is 5 units up on frame 13; the slot
    // beneath stays dark until frame 14 lights it.
    const double drop = (kLands - f) * 5.0;
    draw_medal(c, {0, -drop}, kSlotRadius, true);
  }
}

// ---- m26 -----------------------------------------------------------------------------

const rt::ClipTable& LastSlot::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = secret_cls::kLastSlot;
    return t;
  }();
  return t;
}

// Radius 12 plus half the 1.6 stroke comes to 12.8, just inside these bounds.
std::optional<rt::Rect> LastSlot::art_bounds() const { return rt::Rect{-13, -13, 26, 26}; }

// The last medal: larger, with a star.
void LastSlot::draw(rt::Canvas& c) const {
  draw_medal(c, {0, 0}, 12, true);
  for (int i = 0; i < 5; ++i) {
    // Steps of 144 degrees join every second point of a pentagon, which gives the star; close_path
    // draws the fifth edge.
    const double a = (-90 + i * 144) * M_PI / 180;
    if (i == 0)
      c.move_to(7 * std::cos(a), 7 * std::sin(a));
    else
      c.line_to(7 * std::cos(a), 7 * std::sin(a));
  }
  c.close_path();
  c.fill(palette::kAccent);
}

}  // namespace game
