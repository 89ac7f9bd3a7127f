/*
 * Mixes the sounding voices into a block of floats. Starting or stopping a sound only edits the
 * voices; render() then advances them and drops the ended ones. A voice cut short moves to
 * fading_, where it plays on until its ramp or its samples run out.
 */
#include "runtime/mixer.h"

#include <algorithm>

namespace rt {

void Mixer::play_effect(std::shared_ptr<const Pcm> pcm) {
  if (!pcm) return;
  if (effects_.size() >= kMaxEffects) {
    // New effects go to the back, so the front is the oldest.
    fade_out(std::move(effects_.front()));
    effects_.erase(effects_.begin());
  }
  effects_.push_back({std::move(pcm), 0, false, levels_.effects});
}

void Mixer::play_music(std::string label, std::shared_ptr<const Pcm> pcm, bool loop) {
  if (music_.pcm) fade_out(std::move(music_));
  music_ = {std::move(pcm), 0, loop, levels_.music};
  music_label_ = music_.pcm ? std::move(label) : std::string();
}

void Mixer::stop_all() {
  for (Voice& v : effects_) fade_out(std::move(v));
  effects_.clear();
  if (music_.pcm) fade_out(std::move(music_));
  music_ = {};
  music_label_.clear();
}

void Mixer::fade_out(Voice&& v) {
  if (!v.fading) {
    v.fading = true;
    v.fade_left = kFadeSamples;
  }
  fading_.push_back(std::move(v));
}

bool Mixer::mix_into(Voice& v, std::span<float> out) {
  const Pcm& pcm = *v.pcm;
  for (float& o : out) {
    if (v.pos >= pcm.size()) {
      if (!v.loop || pcm.empty()) return false;
      v.pos = 0;
    }
    float gain = v.gain;
    if (v.fading) {
      if (v.fade_left == 0) return false;
      // The ramp goes from 256/256 down to 1/256, one step per sample, across blocks if need be.
      gain *= static_cast<float>(v.fade_left--) / kFadeSamples;
    }
    o += pcm[v.pos++] * gain;
  }
  if (v.fading && v.fade_left == 0) return false;
  return v.loop || v.pos < pcm.size();
}

void Mixer::render(std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  auto mix_all = [&](std::vector<Voice>& voices) {
    std::erase_if(voices, [&](Voice& v) { return !mix_into(v, out); });
  };
  mix_all(effects_);
  mix_all(fading_);
  if (music_.pcm && !mix_into(music_, out)) {
    music_ = {};
    music_label_.clear();
  }
  // Muting comes after mixing, so positions and fades still advance.
  if (muted_) std::fill(out.begin(), out.end(), 0.0f);
  for (float& o : out) o = std::clamp(o, -1.0f, 1.0f);
}

}  // namespace rt
