#pragma once
// The game's sounds by label: the effects and the looping music pieces, each
// synthesized from a recipe of its own.

#include <span>
#include <string_view>

#include "runtime/sound_book.h"
#include "runtime/synth.h"

namespace game {

// The sound of a label from the table; an unknown label gives a short neutral
// blip and a trace line.
rt::Pcm render_sound(std::string_view label);
bool is_known_sound(std::string_view label);
// True for the pieces made to loop seamlessly (their last sample runs into the first).
bool is_music(std::string_view label);
std::span<const std::string_view> sound_labels();
// The table as the sound player takes it.
rt::SoundBook sound_book();

}  // namespace game
