#include "screens/curtains.h"

#include <algorithm>
#include <string>

#include "clips/class_names.h"
#include "clips/palette.h"
#include "root/game_root.h"
#include "screens/screen_parts.h"
#include "screens/screens.h"

namespace game {

using rt::run;
using rt::Value;

namespace {

// The stage and its letterbox bands.
constexpr rt::Rect kCoverBox{-400, -600, 1280, 2000};

// A run of a curtain: it fades in from `from` to `full`, covers until `hold`,
// and fades out until `to`. It takes every tap from `from` until the root has
// moved (`hold`); while it fades out the new screen is live.
struct Run {
  int from, full, hold, to;
};

double cover_of(const Run* runs, size_t n, int f) {
  for (size_t k = 0; k < n; ++k) {
    const Run& r = runs[k];
    if (f < r.from || f > r.to) continue;
    if (f < r.full) return double(f - r.from) / (r.full - r.from);
    if (f <= r.hold) return 1;
    return double(r.to - f) / (r.to - r.hold);
  }
  return 0;
}

bool shielding(const Run* runs, size_t n, int f) {
  for (size_t k = 0; k < n; ++k)
    if (f >= runs[k].from && f < runs[k].hold) return true;
  return false;
}

void draw_cover(rt::Canvas& c, double cover, rt::Color colour, rt::Color ink) {
  if (cover <= 0) return;
  c.begin_group();
  c.rect(kCoverBox.x, kCoverBox.y, kCoverBox.w, kCoverBox.h);
  c.fill(colour);
  draw_centred_text(c, "QUORREL BOX", {0, 370, 480, 60}, {34, ink, rt::Align::kCenter, true});
  c.end_group(std::clamp(cover, 0.0, 1.0));
}

// ---- the mode-switch curtain's runs
constexpr int kModeStay = 2, kModeOn = 4, kModeRetry = 27, kModeFrames = 40;
constexpr Run kModeRuns[] = {{kModeOn, 11, 18, 25}, {kModeRetry, 30, 31, kModeFrames}};
// ---- the splash curtain's runs
constexpr int kSplashStay = 2, kSplashOn = 5, kSplashBack = 28, kSplashFrames = 44;
constexpr Run kSplashRuns[] = {{kSplashOn, 12, 18, 25}, {kSplashBack, 35, 40, kSplashFrames}};

}  // namespace

void stop_registered_clips(GameRoot& root, uint32_t& i) {
  auto list = root.get("mc_array").as_list();
  if (!list) return;
  for (i = 0; i < list->size(); ++i)
    if (rt::Clip* c = (*list)[i].clip()) c->stop();
}

// ---- 幕m_12 ----------------------------------------------------------------------

// "on" covers from 4, switches the mode on 18 and is clear again on 25;
// "retry" covers from 27 and plays on to the end, back to "stay".
const rt::ClipTable& ModeCurtain::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kCurtain;
    t.frames = kModeFrames;
    t.labels = {{"stay", kModeStay}, {"on", kModeOn}, {"retry", kModeRetry}};
    t.scripts = {
        {1, run(&ModeCurtain::rest)},          {11, run(&ModeCurtain::freeze)},
        {12, run(&ModeCurtain::freeze_again)}, {17, run(&ModeCurtain::forget_registered)},
        {18, run(&ModeCurtain::move_root)},    {25, run(&ModeCurtain::finish_switch)},
        {30, run(&ModeCurtain::freeze_again)}, {31, run(&ModeCurtain::restart_deal)},
    };
    return t;
  }();
  return t;
}

ModeCurtain::ModeCurtain() : rt::Clip(table()) { bind("i", i); }

void ModeCurtain::all_mc_stop_F() {
  if (GameRoot* root = root_of(*this)) stop_registered_clips(*root, i);
}

void ModeCurtain::rest() { goto_and_stop("stay"); }

void ModeCurtain::freeze() {
  all_mc_stop_F();
  GameRoot* root = root_of(*this);
  if (!root) return;
  root->set("game_joutai", "kinshi");
  root->child("footer").child("sonota").goto_and_stop("off");
}

// A second stop catches the clips that moved on in between.
void ModeCurtain::freeze_again() { all_mc_stop_F(); }

// Emptied after both stops and before the root moves, so the new screen's
// clips register into a fresh list.
void ModeCurtain::forget_registered() {
  if (GameRoot* root = root_of(*this)) root->set("mc_array", Value::list());
}

void ModeCurtain::move_root() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  if (root->mode_i == "tsuujou") {
    root->goto_and_stop("himitsu_pre");
    return;
  }
  root->goto_and_stop("tsuujou_stay");
  if (root->get("cong_chu") == Value(1)) put_back_clear_scene(*root);
}

// The clear scene's clips rest again as they were before it played.
void ModeCurtain::put_back_clear_scene(GameRoot& root) {
  auto world = root.child("all");
  auto pipes = world.child("paip4_5");
  pipes.child("paip4").child("ball2").goto_and_stop("stay");
  pipes.child("paip4").child("ball1").goto_and_stop("stay");
  pipes.child("paip5").goto_and_stop("stay");
  world.child("quorrel").goto_and_stop(1);
  auto t7 = world.child("t7");
  t7.goto_and_stop("on_stay");
  t7.child("kubi").goto_and_stop("on_stay");
  t7.child("paip02").child("ball").goto_and_stop("on_stay");
  t7.child("paip02").goto_and_play("kick");
  t7.child("kubi").child("shita_ago").goto_and_stop("stay");
}

void ModeCurtain::finish_switch() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  auto footer = root->child("footer");
  footer.child("sonota").goto_and_stop("stay");
  if (root->mode_i == "tsuujou") {
    root->mode_i = "himitsu";
    root->goto_and_play("himitsu_on");
  } else {
    root->mode_i = "tsuujou";
    footer.child("retry").goto_and_stop("on");
    root->tweet_on_F("hikaeme");
    footer.child("f_medal").goto_and_stop("on_stay");
    stop_untapped_panels(*root, "on_stay");
  }
  goto_and_stop("stay");
}

void ModeCurtain::restart_deal() {
  all_mc_stop_F();
  GameRoot* root = root_of(*this);
  if (!root) return;
  root->child("panel").goto_and_play("retry");
  root->goto_and_play("retry");
}

double ModeCurtain::cover() const { return cover_of(kModeRuns, 2, current_frame()); }

std::optional<rt::Rect> ModeCurtain::art_bounds() const {
  if (!shielding(kModeRuns, 2, current_frame())) return std::nullopt;
  return kCoverBox;
}

void ModeCurtain::draw(rt::Canvas& c) const {
  draw_cover(c, cover(), rt::Color::hex(0x24405E), palette::kWhite);
}

// ---- 幕_スプラッシュ_m_14 -------------------------------------------------------

// "on" covers from 5 and shows the title on 18; "on_back" covers from 28,
// freezes the deal and shows the title on 40.
const rt::ClipTable& SplashCurtain::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kSplashCurtain;
    t.frames = kSplashFrames;
    t.labels = {{"stay", kSplashStay}, {"on", kSplashOn}, {"on_back", kSplashBack}};
    t.scripts = {
        {1, run(&SplashCurtain::rest)},           {18, run(&SplashCurtain::show_title)},
        {25, run(&SplashCurtain::rest)},          {35, run(&SplashCurtain::freeze)},
        {36, run(&SplashCurtain::freeze_again)},  {39, run(&SplashCurtain::forget_registered)},
        {40, run(&SplashCurtain::back_to_title)}, {kSplashFrames, run(&SplashCurtain::rest)},
    };
    return t;
  }();
  return t;
}

SplashCurtain::SplashCurtain() : rt::Clip(table()) {}

void SplashCurtain::rest() { goto_and_stop("stay"); }

void SplashCurtain::show_title() {
  if (GameRoot* root = root_of(*this)) root->goto_and_stop("title");
}

namespace {
// The stop-all is the mode-switch curtain's.
void stop_all_through_maku(GameRoot& root) {
  if (auto* maku = root.child("maku").as<ModeCurtain>()) return maku->all_mc_stop_F();
  uint32_t i = 0;
  stop_registered_clips(root, i);
}
}  // namespace

void SplashCurtain::freeze() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  stop_all_through_maku(*root);
  root->set("game_joutai", "kinshi");
}

void SplashCurtain::freeze_again() {
  if (GameRoot* root = root_of(*this)) stop_all_through_maku(*root);
}

void SplashCurtain::forget_registered() {
  if (GameRoot* root = root_of(*this)) root->set("mc_array", Value::list());
}

// Whatever was playing, the title comes with its own music.
void SplashCurtain::back_to_title() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  root->bgm_F("lvl0");
  root->goto_and_stop("title");
}

double SplashCurtain::cover() const { return cover_of(kSplashRuns, 2, current_frame()); }

std::optional<rt::Rect> SplashCurtain::art_bounds() const {
  if (!shielding(kSplashRuns, 2, current_frame())) return std::nullopt;
  return kCoverBox;
}

void SplashCurtain::draw(rt::Canvas& c) const {
  draw_cover(c, cover(), palette::kPaper, palette::kInk);
}

void register_curtains(rt::ClipRegistry& r) {
  r.add<ModeCurtain>();
  r.add<SplashCurtain>();
}

}  // namespace game
