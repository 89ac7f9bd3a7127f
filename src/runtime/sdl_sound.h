#pragma once
// The desktop sound player: a game's sounds (its SoundBook) mixed through an
// SDL audio device. Without a device it plays nothing and says so once in the trace.

#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "runtime/mixer.h"
#include "runtime/sound.h"
#include "runtime/sound_book.h"

namespace rt {

class SdlSoundPlayer final : public SoundPlayer {
 public:
  explicit SdlSoundPlayer(SoundBook book, MixLevels levels = {});
  ~SdlSoundPlayer() override;
  SdlSoundPlayer(const SdlSoundPlayer&) = delete;
  SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

  void play_effect(const std::string& label) override;
  void play_music(const std::string& label, bool loop) override;
  void stop_all() override;
  void set_muted(bool muted) override;

  // True when no device could be opened.
  bool silent() const { return device_ == 0; }

 private:
  static void fill(void* self, Uint8* stream, int bytes);
  bool open_device();
  // Each label is rendered once, on first use or up front for the table's.
  std::shared_ptr<const Pcm> sound_for(const std::string& label);

  SoundBook book_;
  Mixer mixer_;
  std::unordered_map<std::string, std::shared_ptr<const Pcm>> cache_;
  bool audio_subsystem_ = false;  // ours to quit
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace rt
