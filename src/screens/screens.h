#pragma once
// Registration of the screens' clip classes, one function per file;
// register_screen_clips (clips/register.h) calls them all.

#include "runtime/clip_registry.h"

namespace game {

void register_screen_parts(rt::ClipRegistry& r);   // register_screens.cpp: shared buttons, shade
void register_footer_clips(rt::ClipRegistry& r);   // footer.cpp
void register_medal_button(rt::ClipRegistry& r);   // medal_button.cpp
void register_skip_button(rt::ClipRegistry& r);    // skip_button.cpp
void register_sound_button(rt::ClipRegistry& r);   // sound_button.cpp
void register_retry_button(rt::ClipRegistry& r);   // retry_button.cpp
void register_other_menu(rt::ClipRegistry& r);     // other_menu.cpp
void register_menu_list(rt::ClipRegistry& r);      // menu_list.cpp
void register_how_to(rt::ClipRegistry& r);         // how_to.cpp
void register_later_screens(rt::ClipRegistry& r);  // later_screens.cpp
void register_curtains(rt::ClipRegistry& r);               // curtains.cpp
void register_splash(rt::ClipRegistry& r);                 // splash.cpp
void register_dialogs(rt::ClipRegistry& r);                // dialogs.cpp
void register_title_clips(rt::ClipRegistry& r);            // title.cpp

}  // namespace game
