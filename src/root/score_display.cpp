/*
 * Runs the score bar as a clip of 71 frames whose scripts bring a share offer in, hold it and take
 * it away. The root starts an offer by jumping to an "_on" label and ends it through the matching
 * "_off" label, using tweet_on to know whether the mark is up and tweet_ok to tell the bar that
 * the offer still stands. The share button and the bird keep no slide state of their own: when
 * drawn they ask the parent bar how far in they are, which it works out from its current frame.
 * The highlight behind the score runs on its own frames and is told by the bar when to go dark.
 * All the clips are registered by name at the end, since the bar's table asks for its children by
 * those names.
 */
#include "root/score_display.h"

#include <algorithm>
#include <cmath>

#include "clips/class_names.h"
#include "clips/palette.h"
#include "clips/register.h"
#include "online/online.h"
#include "online/sharing.h"
#include "root/bursts.h"
#include "root/game_root.h"
#include "runtime/canvas.h"
#include "runtime/text_field.h"
#include "screens/screen_parts.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;

namespace {
// Parts of the score bar that only it uses.
constexpr const char* kScoreText = "スコア数字";
constexpr const char* kShareButton = "ツイートボタン";
constexpr const char* kHighlight = "スコアパネル";

constexpr rt::Rect kBar{0, 0, 480, 64};
// The glow ends at x 338, and the share button at rest begins at 410 - 62 = 348.
constexpr rt::Rect kGlow{84, 6, 254, 52};  // behind the score, clear of the share button
constexpr rt::Point kButtonAt{410, 32};
constexpr rt::Point kBirdAt{372, 32};
constexpr double kSlideIn = 150;  // how far right the share button starts
}  // namespace

// The bar rests on "stay"; an offer comes in and waits on 30 (quiet) or 57
// (bold), then leaves and comes back to "stay". The share button and the mark
// are made afresh for each offer, so a new offer starts with no click armed.
const rt::ClipTable& ScoreDisplay::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kScoreDisplay;
    t.frames = 71;
    // GameRoot::tweet_on_F and tweet_off_F build these names from the strength plus "_on" or
    // "_off", so both strengths must keep that pattern.
    t.labels = {{"stay", 4},
                {"hikaeme_on", 10},
                {"hikaeme_off", 31},
                {"hakkiri_on", 41},
                {"hakkiri_off", 58}};
    t.scripts = {
        {1, run(&ScoreDisplay::move_into_screen_corner)},
        {4, run(&ScoreDisplay::rest)},
        {30, run(&ScoreDisplay::quiet_mark_shown)},
        {38, run(&ScoreDisplay::mark_gone)},
        {40, run(&ScoreDisplay::back_to_rest)},
        {54, run(&ScoreDisplay::ink_black)},
        {57, run(&ScoreDisplay::bold_mark_shown)},
        {62, run(&ScoreDisplay::bold_mark_leaving)},
        {67, run(&ScoreDisplay::ink_light)},
        {71, run(&ScoreDisplay::back_to_rest)},
    };
    // The quiet offer spans frames 10 to 40 and the bold one 41 to 71. The button and bird are
    // listed once for each span.
    t.children = {
        ChildSpec{"panel", kHighlight, 41, 71},
        ChildSpec{"score_i", kScoreText, 1, 71},
        ChildSpec{"tweet_btn", kShareButton, 10, 40, {kButtonAt.x, kButtonAt.y}},
        ChildSpec{"tweet_btn", kShareButton, 41, 71, {kButtonAt.x, kButtonAt.y}},
        ChildSpec{"t_bird", cls::kShareMark, 10, 40, {kBirdAt.x, kBirdAt.y}},
        ChildSpec{"t_bird", cls::kShareMark, 41, 71, {kBirdAt.x, kBirdAt.y}},
    };
    return t;
  }();
  return t;
}

// Binding lets the root read the member by name, as tweet_on_F and tweet_off_F do.
ScoreDisplay::ScoreDisplay() : rt::Clip(table()) { bind("tweet_on", tweet_on); }

// The bar keeps to the top of the device's screen, past the letterbox band.
void ScoreDisplay::move_into_screen_corner() {
  // The shift adds to the current position, so it must run once. Later returns go to "stay" on
  // frame 4 and never pass frame 1 again.
  if (auto* root = root_of(*this)) {
    set_x(x() + root->kakushukuSlideX);
    set_y(y() - root->kakushukuSlideY);
  }
  goto_and_stop("stay");
}

// Runs on each return to "stay" and puts the ink, the mark flag and the root's tweet_joutai back
// to their idle values, whichever offer came before.
void ScoreDisplay::rest() {
  ink_light();
  tweet_on = 0;
  if (auto* root = root_of(*this)) root->set("tweet_joutai", "off");
}

// An offer withdrawn while it came in leaves at once.
void ScoreDisplay::quiet_mark_shown() {
  // Until this frame tweet_on is 0, so tweet_off_F can only clear tweet_ok and not move the bar.
  // That is why tweet_ok is tested here.
  tweet_on = 1;
  auto* root = root_of(*this);
  if (root && root->get("tweet_ok") == Value(0))
    goto_and_play("hikaeme_off");
  else
    stop();
  // Armed on both paths: the button made at frame 10 lasts to frame 40, so it also answers while
  // it slides out.
  arm_share();
}

// By frame 38 share_shown has reached 0, so the root may start a new offer from here on.
void ScoreDisplay::mark_gone() { tweet_on = 0; }

void ScoreDisplay::back_to_rest() { goto_and_stop("stay"); }

// Dark figures stand out on the highlight, which has been coming up since frame 41. The light ink
// returns at frame 67.
void ScoreDisplay::ink_black() {
  if (auto* text = score_text()) text->style().color = palette::kBlack;
}

void ScoreDisplay::bold_mark_shown() {
  tweet_on = 1;
  auto* root = root_of(*this);
  if (root && root->get("tweet_ok") == Value(0)) {
    goto_and_play("hakkiri_off");
  } else {
    stop();
    // Only the bold offer makes the bird flap; in the quiet one it stays on its resting frame.
    child("t_bird").goto_and_play("patapata");
  }
  arm_share();
}

void ScoreDisplay::bold_mark_leaving() {
  tweet_on = 0;
  // The highlight draws nothing on its "stay" frame, so it goes dark on the same frame at which
  // the button has faded out.
  child("panel").goto_and_stop("stay");
}

void ScoreDisplay::ink_light() {
  if (auto* text = score_text()) text->style().color = palette::kLightBlue;
}

void ScoreDisplay::arm_share() {
  if (auto* button = child("tweet_btn").get()) button->on_click([this] { share(); });
}

// The posted text uses the score as the bar shows it, or "0" when there is no text field.
void ScoreDisplay::share() {
  auto* root = root_of(*this);
  if (!root) return;
  root->se_F("egg_go");
  auto* text = score_text();
  root->platform().online.SNS_SendTwitter(SnsShareText(*root, text ? text->text() : "0"));
}

// Null when the child is absent or is not a text field, so callers test it.
rt::TextField* ScoreDisplay::score_text() const { return child("score_i").as<rt::TextField>(); }

// The frame numbers here repeat those of the table and must move with it. Frame 20 gives (20 - 10)
// / 20 = 0.5, and frame 31 gives 1 - 1/8 = 0.875. The clamp keeps 39 and 40 at 0 after the way out
// has ended at 38.
double ScoreDisplay::share_shown() const {
  auto ramp = [f = current_frame()](int from, int to) {
    return std::clamp(double(f - from) / (to - from), 0.0, 1.0);
  };
  int f = current_frame();
  if (f >= 10 && f <= 30) return ramp(10, 30);
  if (f >= 31 && f <= 40) return 1 - ramp(30, 38);
  if (f >= 41 && f <= 57) return ramp(41, 57);
  if (f >= 58 && f <= 71) return 1 - ramp(57, 62);
  return 0;
}

void ScoreDisplay::draw(rt::Canvas& c) const {
  c.rect(kBar.x, kBar.y, kBar.w, kBar.h);
  c.fill(palette::kInk);
  c.move_to(0, kBar.h - 1.5);
  c.line_to(kBar.w, kBar.h - 1.5);
  c.stroke(palette::kSky, 3);
  c.text("SCORE", {12, 26, 76, 24}, {18, palette::kLightBlue, rt::Align::kLeft, true});
}

std::optional<rt::Rect> ScoreDisplay::art_bounds() const { return kBar; }

// ---- the share button ----------------------------------------------------------

namespace {

// Where the share parts are drawn: slid right and faded while coming in.
struct ShareSlide {
  double dx = 0, alpha = 1;
};

// Half way in, the part is drawn 75 to the right at alpha 0.5. Under any other parent it is drawn
// in place and opaque.
ShareSlide share_slide(const rt::Clip& part) {
  auto* display = rt::as<ScoreDisplay>(part.parent());
  if (!display) return {};
  double shown = display->share_shown();
  return {(1 - shown) * kSlideIn, shown};
}

class ShareButton : public rt::Clip {
 public:
  ShareButton() : rt::Clip(rt::ClipTable::plain()) {}

  void draw(rt::Canvas& c) const override {
    ShareSlide s = share_slide(*this);
    if (s.alpha <= 0) return;
    rt::Rect b = box(s);
    c.rounded_rect(b.x, b.y, b.w, b.h, 14);
    c.fill(rt::Color::hex(0x1DA1F2, s.alpha), true);
    c.stroke(rt::Color::hex(0xFFFFFF, s.alpha), 2);
    rt::TextStyle caption{20, rt::Color::hex(0xFFFFFF, s.alpha), rt::Align::kCenter, true};
    // The caption starts 44 in from the left edge to leave room for the bird, which stands 24 in
    // from that edge.
    c.text(in_language(*this, "シェア", "Share"), {b.x + 44, b.y + 10, b.w - 50, 28}, caption);
  }
  // The bounds follow the slide, so they match what draw paints at this frame.
  std::optional<rt::Rect> art_bounds() const override { return box(share_slide(*this)); }

 private:
  static rt::Rect box(const ShareSlide& s) { return {-62 + s.dx, -24, 124, 48}; }
};

// The bold offer lights the bar behind the score, pulsing until it leaves.
class Highlight : public rt::Clip {
 public:
  static const rt::ClipTable& table() {
    static const rt::ClipTable t = [] {
      rt::ClipTable t;
      t.class_name = kHighlight;
      t.frames = 25;
      t.labels = {{"loop", 13}, {"stay", 25}};
      t.scripts = {{24, run(&Highlight::pulse_again)}};
      return t;
    }();
    return t;
  }
  Highlight() : rt::Clip(table()) { set_takes_touches(false); }

  void draw(rt::Canvas& c) const override {
    int f = current_frame();
    if (f >= 25) return;
    // Fades in over frames 1 to 12, then swings between 1.0 at frame 13 and 0.7 at frame 19. The
    // swing takes 12 frames, so the jump from 24 back to 13 shows no step.
    double alpha = f < 13 ? f / 12.0 : 0.85 + 0.15 * std::cos((f - 13) * M_PI / 6);
    c.rounded_rect(kGlow.x, kGlow.y, kGlow.w, kGlow.h, 10);
    c.fill(rt::Color::hex(0xF5C542, alpha));
  }
  std::optional<rt::Rect> art_bounds() const override { return kGlow; }

 private:
  void pulse_again() { goto_and_play("loop"); }
};

std::shared_ptr<rt::Clip> make_score_text() {
  auto text = std::make_shared<rt::TextField>(
      "0", rt::Rect{94, 13, 240, 48},
      rt::TextStyle{34, palette::kLightBlue, rt::Align::kLeft, true});
  text->set_takes_touches(false);
  return text;
}

}  // namespace

// ---- ツイートマーク_59 ------------------------------------------------------------

const rt::ClipTable& ShareMark::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kShareMark;
    t.frames = 91;
    t.labels = {{"stay", 1}, {"patapata", 11}};
    t.scripts = {{1, run(&ShareMark::rest)}, {91, run(&ShareMark::flap_again)}};
    return t;
  }();
  return t;
}

ShareMark::ShareMark() : rt::Clip(table()) {
  // The bird overlaps the button, so it must let touches through for the button to get them.
  set_takes_touches(false);
  set_children_take_touches(false);
}

void ShareMark::rest() { goto_and_stop("stay"); }

void ShareMark::flap_again() { goto_and_play("patapata"); }

void ShareMark::draw(rt::Canvas& c) const {
  ShareSlide s = share_slide(*this);
  if (s.alpha <= 0) return;
  int f = current_frame();
  bool flapping = f >= 11;
  // Wings up and down every few frames, with a small hop while flapping.
  double wing = flapping ? std::sin((f - 11) * M_PI / 3) : 0.3;
  // The hop lifts the bird by up to 2, as at frame 14, and returns to 0 every six frames.
  double hop = flapping ? -2 * std::abs(std::sin((f - 11) * M_PI / 6)) : 0;
  rt::Color white = rt::Color::hex(0xFFFFFF, s.alpha);
  rt::Color ink = rt::Color::hex(0x1DA1F2, s.alpha);
  c.save();
  // Uses the same slide as the button so the two move as one. The save and restore around it keep
  // the shift from later drawing.
  c.transform(rt::Matrix::translate(s.dx, hop));
  c.ellipse(0, 2, 14, 10);
  c.fill(white);
  c.circle(9, -7, 7);
  c.fill(white);
  c.move_to(15, -8);
  c.line_to(22, -6);
  c.line_to(15, -4);
  c.close_path();
  c.fill(rt::Color::hex(0xF5C542, s.alpha));
  c.circle(10, -8, 1.6);
  c.fill(ink);
  c.move_to(-4, 0);
  c.line_to(-16, -4 - 10 * wing);
  c.line_to(2, -2);
  c.close_path();
  c.fill(white, true);
  c.stroke(ink, 1.5);
  c.restore();
}

std::optional<rt::Rect> ShareMark::art_bounds() const {
  return rt::Rect{-16 + share_slide(*this).dx, -16, 40, 30};
}

// ---- registration --------------------------------------------------------------

void register_score_clips(rt::ClipRegistry& r) {
  r.add<ScoreDisplay>();
  r.add<ShareMark>();
  r.add(kScoreText, make_score_text);
  r.add(kShareButton, [] { return std::make_shared<ShareButton>(); });
  r.add<Highlight>();
  register_burst_clips(r);
}

}  // namespace game
