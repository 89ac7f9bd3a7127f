#pragma once
// Every clip class of the game, by subsystem.

#include "runtime/clip_registry.h"

namespace game {

void register_sound_clips(rt::ClipRegistry& r);   // root/sound_clips.cpp
void register_score_clips(rt::ClipRegistry& r);   // root/score_display.cpp, root/bursts.cpp
void register_tray_clips(rt::ClipRegistry& r);    // root/tray.cpp, root/panel.cpp
void register_world_clips(rt::ClipRegistry& r);   // world/
void register_screen_clips(rt::ClipRegistry& r);  // screens/
void register_secret_clips(rt::ClipRegistry& r);  // secret/
void register_online_clips(rt::ClipRegistry& r);  // online/
void register_transfer_clips(rt::ClipRegistry& r);  // online/transfer_screen.cpp
void register_first_medal_clips(rt::ClipRegistry& r);  // secret/first_medals.cpp

inline void register_game_clips(rt::ClipRegistry& r) {
  register_sound_clips(r);
  register_score_clips(r);
  register_tray_clips(r);
  register_world_clips(r);
  register_screen_clips(r);
  register_secret_clips(r);
  register_transfer_clips(r);  // the real transfer screen in place of the menu's stand-in
  register_online_clips(r);
  register_first_medal_clips(r);
}

}  // namespace game
