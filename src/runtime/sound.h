#pragma once
// The sound service: effects that overlap, one channel of music, stop-all.

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rt {

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;

  // Starts an effect; effects overlap and each plays to its end.
  virtual void play_effect(const std::string& label) = 0;
  // Starts a piece from its beginning, ending the one playing (even when it is the same).
  virtual void play_music(const std::string& label, bool loop) = 0;
  virtual void stop_all() = 0;
  // Silences the output without stopping anything.
  virtual void set_muted(bool) {}
};

// Keeps the order of what starts (the sound's label, or "stop-all"; the
// driver prints each as `sound=EVENT`) and passes every call on to the player
// it wraps, if any. Alone it is the headless player.
class SoundLog final : public SoundPlayer {
 public:
  explicit SoundLog(std::unique_ptr<SoundPlayer> inner = nullptr) : inner_(std::move(inner)) {}

  void play_effect(const std::string& label) override {
    log_.push_back(label);
    if (inner_) inner_->play_effect(label);
  }
  void play_music(const std::string& label, bool loop) override {
    log_.push_back(label);
    if (inner_) inner_->play_music(label, loop);
  }
  void stop_all() override {
    log_.push_back("stop-all");
    if (inner_) inner_->stop_all();
  }
  void set_muted(bool muted) override {
    if (inner_) inner_->set_muted(muted);
  }

  // The events since the last call, oldest first; the log is empty after.
  std::vector<std::string> take_log() { return std::exchange(log_, {}); }

 private:
  std::unique_ptr<SoundPlayer> inner_;
  std::vector<std::string> log_;
};

}  // namespace rt
