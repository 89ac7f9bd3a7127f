/*
 * Draws a small map of the cube with a ring at one medal's place. A table row names the world
 * child that holds the medal and an offset from it; the child's position is looked up in
 * NormalWorld's table, the offset is added and the sum is mapped into the picture. Cube, landmarks
 * and marker go through that same mapping, so they stay aligned when the world's table moves a
 * child. The clip's current frame doubles as the medal number and picks the row again on each
 * draw.
 */
#include "secret/hint_pictures.h"

#include <algorithm>
#include <cmath>

#include "clips/palette.h"
#include "screens/screen_parts.h"
#include "secret/hidden_medal.h"
#include "secret/medal_names.h"
#include "world/blocks.h"
#include "world/world.h"

namespace game {

using rt::run;
using rt::Value;

namespace {

// Offsets are the medal's own placement inside its holder's timeline.
constexpr HintPlace kPlaces[] = {
    {6, "m6", 0, 0, "つぼのそば", "by the pot"},
    {7, "m7", 0, 0, "パイプの上", "above the pipes"},
    {8, "p6", 14, -30, "花びんの花", "a flower in the vase"},
    {9, "m9", 0, 0, "地下のトンネル", "deep under the ground"},
    {10, "m10", 0, 0, "地下のおく", "at the bottom"},
    {11, "ball_rakka", 0, -24, "ボールが落ちる", "the ball falls"},
    {12, "p8", 0, -24, "台の上のバネ", "the spring on the pedestal"},
    {13, "paip4_5", 0, -24, "バネでけとばす", "the kick through the springs"},
    {14, "hobbit_shoki", 14, -20, "つぼがはじける", "the pot bursts"},
    {15, "p8", 30, -50, "バネがとぶ", "the spring kicked away"},
    {16, "t7", 6, -100, "頭のない怪獣", "the headless bone monster"},
    {17, "o1", 0, -20, "橋がもえる", "the bridge burns"},
    {18, "p8", -46, -24, "バネ7連にボール", "the ball in the seven springs"},
    {19, "p4", 0, -70, "たてもの", "the building"},
    {20, "suigen", 0, -24, "黄金の水", "the golden water"},
    {21, "p10", -70, 10, "炎が池に", "the fire in the pond"},
    {22, "hone", 0, -70, "がいこつ", "the skeleton"},
    {23, "h1", 10, -42, "ホビットが眠る", "the hobbit sleeps"},
    {24, "h_catch", 0, -20, "キャッチボール", "a throw of catch-ball"},
    {25, "t7", 0, -24, "パイプの輪", "the ring of pipes"},
};

// The part of the world's units the picture shows.
constexpr rt::Rect kWorldView{-236, 30, 424, 482};
// The caption's band along the bottom of the picture.
constexpr double kCaptionH = 40;

// The tighter axis decides, so the whole view fits undistorted. Width would allow 400/424 = 0.94,
// height only (280 - 40)/482 = 0.498, so height governs and the view is about 211 units wide.
double view_scale() {
  return std::min(kHintPictureBox.w / kWorldView.w, (kHintPictureBox.h - kCaptionH) / kWorldView.h);
}

// Sends the view's centre (-24, 271) to (0, -20), the middle of the box above the caption. World y
// 30 lands on the box's top edge at -140, and y 512 at 100, where the caption's 40 units begin.
rt::Point to_picture(rt::Point world) {
  const double s = view_scale();
  const double cx = kWorldView.x + kWorldView.w / 2, cy = kWorldView.y + kWorldView.h / 2;
  return {(world.x - cx) * s, -kCaptionH / 2 + (world.y - cy) * s};
}

void draw_cube(rt::Canvas& c) {
  using namespace cube;
  auto p = [](double x, double y) { return to_picture({x, y}); };
  auto poly = [&](std::initializer_list<rt::Point> pts) {
    bool first = true;
    for (rt::Point q : pts) {
      if (first)
        c.move_to(q.x, q.y);
      else
        c.line_to(q.x, q.y);
      first = false;
    }
    c.close_path();
  };
  // The back edge is the front's top edge moved by kBackShift and set at kBack. The far lower
  // corner drops from it by the front's full height, which keeps the right face a parallelogram.
  const rt::Point tl = p(kLeft, kTop), tr = p(kRight, kTop), br = p(kRight, kBottom),
                  bl = p(kLeft, kBottom), bk_l = p(kLeft + kBackShift, kBack),
                  bk_r = p(kRight + kBackShift, kBack),
                  bk_br = p(kRight + kBackShift, kBack + (kBottom - kTop));
  poly({tl, tr, bk_r, bk_l});
  c.fill(rt::Color::hex(0x7CB342), true);
  c.stroke(palette::kInk, 2);
  poly({tl, tr, br, bl});
  c.fill(rt::Color::hex(0x8D6E63), true);
  c.stroke(palette::kInk, 2);
  poly({tr, bk_r, bk_br, br});
  c.fill(rt::Color::hex(0x5D4037), true);
  c.stroke(palette::kInk, 2);
  // Faint rows, so depth reads.
  for (int r = 1; r < kFrontRows; r += 3) {
    const rt::Point a = p(kLeft, kTop + kRowH * r), b = p(kRight, kTop + kRowH * r);
    c.move_to(a.x, a.y), c.line_to(b.x, b.y);
  }
  c.stroke(rt::Color::hex(0x3E2A1C, 0.35), 1);
}

// Takes the first child of that name in table order, so a name listed more than once yields its
// first position. An unknown name gives no point, and the callers then leave the landmark or
// marker out.
std::optional<rt::Point> world_place(const char* name) {
  for (const rt::ChildSpec& s : NormalWorld::table().children)
    if (s.name == name) return rt::Point{s.at.x, s.at.y};
  return std::nullopt;
}

// A few items where the world keeps them, so a player finds the marked place.
void draw_landmarks(rt::Canvas& c) {
  if (auto w = world_place("suigen")) {
    // Landmark sizes are added after the mapping, in picture units; only the anchor point follows
    // the view's scale.
    const rt::Point p = to_picture(*w);
    c.ellipse(p.x, p.y + 4, 16, 6);
    c.fill(rt::Color::hex(0x4FC3F7), true);
    c.stroke(palette::kInk, 1.5);
  }
  if (auto w = world_place("p4")) {
    const rt::Point p = to_picture(*w);
    c.rect(p.x - 10, p.y - 16, 20, 16);
    c.fill(rt::Color::hex(0xB0BEC5), true);
    c.stroke(palette::kInk, 1.5);
  }
  if (auto w = world_place("p10")) {
    const rt::Point p = to_picture(*w);
    c.move_to(p.x - 8, p.y), c.line_to(p.x, p.y - 18), c.line_to(p.x + 8, p.y), c.close_path();
    c.fill(rt::Color::hex(0xFF7043), true);
    c.stroke(palette::kInk, 1.5);
  }
  if (auto w = world_place("p8")) {
    const rt::Point p = to_picture(*w);
    // The coils sit 4, 9 and 14 units above the anchor and share the single stroke below.
    for (int i = 0; i < 3; ++i) c.ellipse(p.x, p.y - 4 - 5 * i, 7, 2.5);
    c.stroke(rt::Color::hex(0x78909C), 2);
  }
  if (auto w = world_place("hone")) {
    const rt::Point p = to_picture(*w);
    c.rounded_rect(p.x - 10, p.y - 3, 20, 6, 3);
    c.fill(palette::kWhite, true);
    c.stroke(palette::kInk, 1);
  }
}

void draw_marker(rt::Canvas& c, rt::Point at) {
  // Radius 26 plus half the white stroke's width of 8 reaches exactly kHintMarkerRadius, 30. The
  // accent stroke covers 24 to 28 and leaves a white rim 2 units wide on each side of it.
  c.circle(at.x, at.y, kHintMarkerRadius - 4);
  c.fill(rt::Color::hex(0xFFFFFF, 0.45));
  c.circle(at.x, at.y, kHintMarkerRadius - 4);
  c.stroke(rt::Color::hex(0xFFFFFF), 8);
  c.circle(at.x, at.y, kHintMarkerRadius - 4);
  c.stroke(palette::kAccent, 4);
  c.save();
  // draw_medal is given no position, so the origin is moved to the marker; the restore keeps that
  // shift from reaching the caption drawn later.
  c.transform(rt::Matrix::translate(at.x, at.y));
  draw_medal(c, 11);
  c.restore();
}

}  // namespace

// The pointer leads into the constant table and stays valid for the whole run. Null is how
// take_number and draw recognise a number without a picture.
const HintPlace* hint_place(int medal) {
  for (const HintPlace& p : kPlaces)
    if (p.medal == medal) return &p;
  return nullptr;
}

// The offset is added as it stands, in world units: medal 21 is p10's position plus (-70, 10).
std::optional<rt::Point> hint_point(const HintPlace& place) {
  if (auto at = world_place(place.holder)) return rt::Point{at->x + place.dx, at->y + place.dy};
  return std::nullopt;
}

std::optional<rt::Point> hint_marker_point(const HintPlace& place) {
  if (auto at = hint_point(place)) return to_picture(*at);
  return std::nullopt;
}

void draw_hint_picture(rt::Canvas& c, const HintPlace& place, const std::string& caption) {
  const rt::Rect& box = kHintPictureBox;
  c.rounded_rect(box.x, box.y, box.w, box.h, 14);
  c.fill(palette::kSky, true);
  c.stroke(palette::kInk, 3);
  draw_cube(c);
  draw_landmarks(c);
  // When the holder is not found, the picture and caption still appear, without a marker. The
  // caption band is painted afterwards, so it covers the marker where the two meet.
  if (auto at = hint_marker_point(place)) draw_marker(c, *at);
  const rt::Rect band{box.x + 8, box.y + box.h - kCaptionH, box.w - 16, kCaptionH - 6};
  c.rounded_rect(band.x, band.y, band.w, band.h, 10);
  c.fill(rt::Color::hex(0xFFFFFF, 0.9));
  draw_centred_text(c, "No." + std::to_string(place.medal) + "  " + caption, band,
                    {20, palette::kInk, rt::Align::kCenter, true});
}

// ---- ヒント絵 -----------------------------------------------------------------------

const rt::ClipTable& HintPicture::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = medal_cls::kHintPicture;
    t.frames = kFrames;
    t.scripts = {{1, run(&HintPicture::take_number)}};
    return t;
  }();
  return t;
}

HintPicture::HintPicture() : rt::Clip(table()) {
  set_takes_touches(false);
  set_children_take_touches(false);
}

// Stopping first leaves the clip on its blank frame when there is no parent or no usable number.
// The hint_place test also keeps the jump inside the timeline: 21 goes to frame 21, while 3 or 40
// stays on frame 1.
void HintPicture::take_number() {
  stop();
  const Value n = parent() ? parent()->get("kataban") : Value();
  if (n.is_number() && hint_place(n.to_int())) goto_and_stop(n.to_int());
}

void HintPicture::draw(rt::Canvas& c) const {
  const HintPlace* place = hint_place(current_frame());
  if (!place) return;
  draw_hint_picture(c, *place, in_language(*this, place->ja, place->en));
}

}  // namespace game
