/*
 * Plays labelled sounds through an SDL device whose callback pulls blocks from the mixer on SDL's
 * audio thread. Each play call fetches the samples first, then changes the voices under
 * DeviceLock, which keeps that callback out. If the device cannot be opened, the constructor
 * traces it and renders nothing; a silent player's calls return at once.
 */
#include "runtime/sdl_sound.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <span>
#include <utility>

#include "runtime/trace.h"

namespace rt {
namespace {

// Holds the audio callback off while the voices change.
class DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID id) : id_(id) { SDL_LockAudioDevice(id_); }
  ~DeviceLock() { SDL_UnlockAudioDevice(id_); }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID id_;
};

// ALSA's library writes its complaints about a missing device straight to
// standard error; the one trace line of the constructor says it instead.
class QuietStderr {
 public:
  QuietStderr() {
    // Flushed before the switch, so text already buffered still reaches the real stderr.
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Redirects only if the old descriptor was saved, or it could not be put back.
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

SdlSoundPlayer::SdlSoundPlayer(SoundBook book, MixLevels levels)
    : book_(std::move(book)), mixer_(levels) {
  if (!open_device()) {
    trace(std::string("sound: no audio device (") + SDL_GetError() + "), the game runs silent");
    return;
  }
  // Rendering up front keeps the first play of each sound from stalling a frame.
  for (std::string_view label : book_.labels) sound_for(std::string(label));
  // SDL opens devices paused; the callback starts here, after the sounds are cached.
  SDL_PauseAudioDevice(device_, 0);
}

SdlSoundPlayer::~SdlSoundPlayer() {
  // Closing the device first ends the callbacks, which use mixer_ through this object.
  if (device_) SDL_CloseAudioDevice(device_);
  if (audio_subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSoundPlayer::open_device() {
  // Undone on return, so stderr works again before the constructor traces a failure.
  QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // Set only on success, so the destructor quits just what was started.
  audio_subsystem_ = true;
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = &SdlSoundPlayer::fill;
  want.userdata = this;
  SDL_AudioSpec got{};
  // No changes allowed: SDL converts to whatever the hardware wants.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
  return device_ != 0;
}

void SdlSoundPlayer::fill(void* self, Uint8* stream, int bytes) {
  auto* out = reinterpret_cast<float*>(stream);
  // SDL counts bytes: 4096 of them are 1024 mono floats.
  static_cast<SdlSoundPlayer*>(self)->mixer_.render(
      std::span<float>(out, static_cast<size_t>(bytes) / sizeof(float)));
}

std::shared_ptr<const Pcm> SdlSoundPlayer::sound_for(const std::string& label) {
  auto& pcm = cache_[label];
  // Each label is rendered once. A book without a renderer gives empty samples, and the cache's
  // reference keeps samples alive after a voice ends.
  if (!pcm) pcm = std::make_shared<const Pcm>(book_.render ? book_.render(label) : Pcm{});
  return pcm;
}

void SdlSoundPlayer::play_effect(const std::string& label) {
  if (silent()) return;
  // A first render may be slow, so it happens before the lock, not while the callback waits.
  auto pcm = sound_for(label);
  DeviceLock lock(device_);
  mixer_.play_effect(std::move(pcm));
}

void SdlSoundPlayer::play_music(const std::string& label, bool loop) {
  if (silent()) return;
  auto pcm = sound_for(label);
  DeviceLock lock(device_);
  mixer_.play_music(label, std::move(pcm), loop);
}

void SdlSoundPlayer::stop_all() {
  if (silent()) return;
  DeviceLock lock(device_);
  mixer_.stop_all();
}

void SdlSoundPlayer::set_muted(bool muted) {
  if (silent()) return;
  DeviceLock lock(device_);
  mixer_.set_muted(muted);
}

}  // namespace rt
