#pragma once
// What a game tells the sound player about its sounds: every label it plays,
// and how one is rendered. The runtime mixes and plays; the table is the game's.

#include <functional>
#include <span>
#include <string_view>

#include "runtime/synth.h"

namespace rt {

struct SoundBook {
  std::span<const std::string_view> labels;  // rendered up front
  std::function<Pcm(std::string_view label)> render;
};

}  // namespace rt
