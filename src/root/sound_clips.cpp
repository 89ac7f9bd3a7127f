/*
 * Turns sound into clips: jumping to a label on the effects or music clip runs a frame script that
 * asks the platform to play the sound of that name, and the next frame holds the clip still. The
 * frame numbers come from the position of each name in the two lists, so labels, scripts and clip
 * length are all built from them. The two on/off buttons share one toggle type, told apart by a
 * Kind that names the buttons and points at the root's switch. The toggles change that switch, and
 * the root's se_F and bgm_F test it before they move a sound clip.
 */
#include "root/sound_clips.h"

#include <array>

#include "clips/button.h"
#include "clips/class_names.h"
#include "clips/palette.h"
#include "clips/register.h"
#include "root/game_root.h"
#include "runtime/sound.h"

namespace game {

using rt::ChildSpec;
using rt::run;

namespace {

// The position sets the frames: "egg_go" is at index 1, so it starts on frame 4 and holds on 5.
// Each name is both the label and the key given to play_effect.
constexpr std::array<const char*, 17> kEffects = {
    "f_push", "egg_go", "p_push", "p_over", "shutsugen", "lv_up",  "medal_get", "braboo", "boo",
    "hatch",  "seisei", "bound1", "bound2", "bound3",    "h_push", "f_over",    "skip",
};
constexpr std::array<const char*, 4> kPieces = {"lvl0", "game_start", "lvl2", "lvl3"};

// Frame 1 rests; each effect has two frames from 2 on: start, hold.
constexpr int effect_frame(size_t i) { return 2 + 2 * static_cast<int>(i); }
// 1 goes to "lvl0"; "OFF" is 2-3; each piece has two frames from 4 on.
constexpr int kOffFrame = 2;
// "lvl2" is at index 2, so it starts on frame 8 and holds on 9.
constexpr int piece_frame(size_t i) { return 4 + 2 * static_cast<int>(i); }

}  // namespace

// The spans point into arrays that last as long as the program, so callers may keep them.
std::span<const char* const> effect_labels() { return kEffects; }
std::span<const char* const> music_labels() { return kPieces; }

// ---- s_se ----------------------------------------------------------------------

const rt::ClipTable& SoundEffects::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kSoundEffects;
    t.frames = effect_frame(kEffects.size());
    // The clip stops on its first frame; otherwise it would run on into the first effect when it
    // is made.
    t.scripts.push_back({1, run(&SoundEffects::hold)});
    for (size_t i = 0; i < kEffects.size(); ++i) {
      std::string label = kEffects[i];
      t.labels.push_back({label, effect_frame(i)});
      // The script owns its copy of the label. The cast relies on this table being used by
      // SoundEffects alone.
      t.scripts.push_back({effect_frame(i), [label](rt::Clip& c) {
                             static_cast<SoundEffects&>(c).start_effect(label);
                           }});
      t.scripts.push_back({effect_frame(i) + 1, run(&SoundEffects::hold)});
    }
    return t;
  }();
  return t;
}

// Steps on to the hold at once, so the same effect sent again, even in the
// next tick, is a real move and sounds again.
void SoundEffects::start_effect(const std::string& label) {
  // The effects switch is not tested here but in GameRoot::se_F, so a direct jump to a label plays
  // whatever the switch says.
  if (auto* root = root_of(*this)) root->platform().sound.play_effect(label);
  next_frame();
}

void SoundEffects::hold() { stop(); }

// ---- s_bgm ---------------------------------------------------------------------

const rt::ClipTable& Music::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kMusic;
    t.frames = piece_frame(kPieces.size()) - 1;
    t.labels.push_back({"OFF", kOffFrame});
    // Playing from "OFF" silences the sound on frame 2 and stops on frame 3, before the first
    // piece at 4.
    t.scripts = {
        {1, run(&Music::start_title_music)},
        {kOffFrame, run(&Music::stop_every_sound)},
        {kOffFrame + 1, run(&Music::hold)},
    };
    for (size_t i = 0; i < kPieces.size(); ++i) {
      std::string label = kPieces[i];
      t.labels.push_back({label, piece_frame(i)});
      t.scripts.push_back(
          {piece_frame(i), [label](rt::Clip& c) { static_cast<Music&>(c).start_piece(label); }});
      t.scripts.push_back({piece_frame(i) + 1, run(&Music::hold)});
    }
    return t;
  }();
  return t;
}

// The title music starts as soon as the clip exists.
void Music::start_title_music() { goto_and_stop("lvl0"); }

void Music::stop_every_sound() {
  if (auto* root = root_of(*this)) root->platform().sound.stop_all();
}

// Unlike start_effect this does not step on by itself; a clip sent here with goto_and_play reaches
// the hold frame by playing on.
void Music::start_piece(const std::string& label) {
  if (auto* root = root_of(*this)) root->platform().sound.play_music(label, true);
}

void Music::hold() { stop(); }

// ---- BGMm_109 and SEm_106 ------------------------------------------------------

namespace {
constexpr const char* kMusicOffButton = "BGMオフボタン";
constexpr const char* kMusicOnButton = "BGMオンボタン";
constexpr const char* kEffectsOffButton = "SEオフボタン";
constexpr const char* kEffectsOnButton = "SEオンボタン";
// The on state covers frames 1 to 6 and the off state 7 to 12.
constexpr int kOnFrame = 1, kOffStateFrame = 7, kToggleFrames = 12;
}  // namespace

// There is one object for each kind, and table() tells them apart by address. Pass this reference
// on, since a copy would be given the effects table.
const SoundToggle::Kind& SoundToggle::music_kind() {
  static const Kind k{cls::kMusicToggle, "bgm_off_btn",     "bgm_on_btn", kMusicOffButton,
                      kMusicOnButton,    &GameRoot::bgm_on, true};
  return k;
}

const SoundToggle::Kind& SoundToggle::effects_kind() {
  static const Kind k{cls::kEffectsToggle, "se_off_btn",     "se_on_btn", kEffectsOffButton,
                      kEffectsOnButton,    &GameRoot::se_on, false};
  return k;
}

const rt::ClipTable& SoundToggle::table(const Kind& kind) {
  auto build = [](const Kind& k) {
    rt::ClipTable t;
    t.class_name = k.class_name;
    t.frames = kToggleFrames;
    t.labels = {{"ON", kOnFrame}, {"OFF", kOffStateFrame}};
    t.scripts = {
        {kOnFrame, run(&SoundToggle::show_state)},
        {kOffStateFrame, run(&SoundToggle::arm_on_button)},
    };
    // Each state has its own button, made afresh whenever the state is entered.
    t.children = {
        ChildSpec{k.off_button, k.off_button_cls, kOnFrame, kOffStateFrame - 1},
        ChildSpec{k.on_button, k.on_button_cls, kOffStateFrame, kToggleFrames},
    };
    return t;
  };
  // Both tables are built once, on the first call, and shared by every toggle of that kind.
  static const rt::ClipTable music = build(music_kind());
  static const rt::ClipTable effects = build(effects_kind());
  return &kind == &music_kind() ? music : effects;
}

void SoundToggle::show_state() {
  auto* root = root_of(*this);
  // A toggle made while its switch is off must open in the off state. The early return keeps the
  // code below from arming the button of the state just left.
  if (root && !(root->*kind_.is_on)) {
    goto_and_stop("OFF");
    return;
  }
  goto_and_stop("ON");
  if (auto* off = child(kind_.off_button).get()) off->on_press([this] { switch_off(); });
}

// Runs on frame 7, where the on button has just been made and has no press handler yet.
void SoundToggle::arm_on_button() {
  if (auto* on = child(kind_.on_button).get()) on->on_press([this] { switch_on(); });
}

// The click sounds before the switch changes: switching effects off still
// clicks, switching them on is silent.
void SoundToggle::switch_off() {
  auto* root = root_of(*this);
  if (!root) return;
  root->se_F("f_push");
  root->*kind_.is_on = false;
  // Goes to the clip directly and not through bgm_F, which would store "OFF" in now_bgm and lose
  // the piece that switch_on has to bring back.
  if (kind_.music) root->child("s_bgm").goto_and_play("OFF");
  // Disarmed before leaving, so a further press on the old button does nothing.
  if (auto* off = child(kind_.off_button).get()) off->disarm_press();
  goto_and_stop("OFF");
}

void SoundToggle::switch_on() {
  auto* root = root_of(*this);
  if (!root) return;
  root->se_F("f_push");
  // Must be set before bgm_F, which starts the music only while bgm_on is true.
  root->*kind_.is_on = true;
  if (kind_.music) root->bgm_F(std::string(root->now_bgm));
  if (auto* on = child(kind_.on_button).get()) on->disarm_press();
  goto_and_stop("ON");
}

// ---- registration --------------------------------------------------------------

void register_sound_clips(rt::ClipRegistry& r) {
  r.add<SoundEffects>();
  r.add<Music>();
  // Capturing the pointer is enough, because both kinds are static and outlive the registry's use
  // of them.
  for (const SoundToggle::Kind* k : {&SoundToggle::music_kind(), &SoundToggle::effects_kind()})
    r.add(k->class_name, [k] { return std::make_shared<SoundToggle>(*k); });
  const rt::Rect box{-70, -26, 140, 52};
  // Each caption tells the present state, not what a press does: the button that switches music
  // off reads "BGM ON". The names must be the ones the kinds give to the toggle's table.
  register_button(r, kMusicOffButton, {box, "♪ BGM ON", palette::kGood, palette::kWhite});
  register_button(r, kMusicOnButton, {box, "♪ BGM OFF", palette::kDisabled, palette::kInk});
  register_button(r, kEffectsOffButton, {box, "SE ON", palette::kGood, palette::kWhite});
  register_button(r, kEffectsOnButton, {box, "SE OFF", palette::kDisabled, palette::kInk});
}

}  // namespace game
