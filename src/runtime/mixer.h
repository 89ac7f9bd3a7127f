#pragma once
// The voices that are sounding and their sum, one block of samples at a time.
// No device here: the audio callback calls render, and so do tests. Not
// thread-safe; the caller locks around changes.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "runtime/synth.h"

namespace rt {

struct MixLevels {
  float effects = 0.7f;
  float music = 0.45f;
};

class Mixer {
 public:
  // A voice cut off (a replaced piece, a stop-all) fades over this many
  // samples instead of clicking.
  static constexpr size_t kFadeSamples = 256;
  // The oldest effect gives way when one more starts.
  static constexpr size_t kMaxEffects = 16;

  explicit Mixer(MixLevels levels = {}) : levels_(levels) {}

  void play_effect(std::shared_ptr<const Pcm> pcm);
  void play_music(std::string label, std::shared_ptr<const Pcm> pcm, bool loop);
  void stop_all();
  void set_muted(bool muted) { muted_ = muted; }

  // Overwrites out with the next samples of the mix, each within [-1, 1].
  void render(std::span<float> out);

  size_t effects_playing() const { return effects_.size(); }
  bool music_playing() const { return music_.pcm != nullptr; }
  const std::string& music_label() const { return music_label_; }
  // Samples into the current piece.
  size_t music_position() const { return music_.pos; }

 private:
  struct Voice {
    std::shared_ptr<const Pcm> pcm;
    size_t pos = 0;
    bool loop = false;
    float gain = 1;
    bool fading = false;
    size_t fade_left = 0;
  };
  // Adds the voice's next samples into out; false once it has ended.
  static bool mix_into(Voice& v, std::span<float> out);
  void fade_out(Voice&& v);

  MixLevels levels_;
  bool muted_ = false;
  std::vector<Voice> effects_;
  std::vector<Voice> fading_;
  Voice music_;
  std::string music_label_;
};

}  // namespace rt
