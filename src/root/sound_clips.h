#pragma once
// The two sound clips of the root (s_se: one labelled section per effect;
// s_bgm: one per piece of music, and "OFF") and the two switches of the
// footer's sound button that turn music and effects off and on.

#include <span>
#include <string>

#include "runtime/clip.h"
#include "runtime/clip_registry.h"

namespace game {

class GameRoot;

// The effect labels of s_se, in the order of their sections.
std::span<const char* const> effect_labels();
// The music labels of s_bgm after "OFF", in the order of their sections.
std::span<const char* const> music_labels();

// s_se: a label's frame starts its effect, the next frame holds.
class SoundEffects : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  SoundEffects() : rt::Clip(table()) {}

  void start_effect(const std::string& label);

 private:
  void hold();
};

// s_bgm: frame 1 goes to "lvl0"; "OFF" stops every sound; each piece starts on
// its first frame and holds on its last, so it plays until another label comes.
class Music : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  Music() : rt::Clip(table()) {}

  void start_piece(const std::string& label);

 private:
  void start_title_music();
  void stop_every_sound();
  void hold();
};

// BGMm_109 and SEm_106: "ON" (frame 1) arms the off button, "OFF" (frame 7)
// arms the on button. Both react to the press itself.
class SoundToggle : public rt::Clip {
 public:
  struct Kind {
    const char* class_name;
    const char* off_button;  // shown in the "ON" state
    const char* on_button;   // shown in the "OFF" state
    const char* off_button_cls;
    const char* on_button_cls;
    bool GameRoot::*is_on;  // the switch it turns
    bool music;             // music also sends s_bgm to "OFF" and restarts now_bgm
  };
  static const Kind& music_kind();
  static const Kind& effects_kind();
  static const rt::ClipTable& table(const Kind& kind);

  explicit SoundToggle(const Kind& kind) : rt::Clip(table(kind)), kind_(kind) {}

 private:
  void show_state();     // frame 1
  void arm_on_button();  // frame 7
  void switch_off();
  void switch_on();

  const Kind& kind_;
};

}  // namespace game
