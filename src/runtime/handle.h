#pragma once
// A nullable reference to a clip, as `child(name)` gives it. Calls through an
// empty handle are traced no-ops: a script that looks up a child a move has
// destroyed goes on without crashing.

#include <string>
#include <string_view>

#include "runtime/clip_ref.h"

namespace rt {

class Clip;
class Value;

class Handle {
 public:
  Handle() = default;
  Handle(Clip* c, std::string what = {});

  Clip* get() const { return ref_.get(); }
  explicit operator bool() const { return get() != nullptr; }
  template <class T>
  T* as() const {
    return dynamic_cast<T*>(get());
  }

  void goto_and_stop(int frame) const;
  void goto_and_stop(std::string_view label) const;
  void goto_and_play(int frame) const;
  void goto_and_play(std::string_view label) const;
  void goto_and_stop(const char* label) const { goto_and_stop(std::string_view(label)); }
  void goto_and_play(const char* label) const { goto_and_play(std::string_view(label)); }
  void goto_and_stop(const std::string& label) const { goto_and_stop(std::string_view(label)); }
  void goto_and_play(const std::string& label) const { goto_and_play(std::string_view(label)); }
  void next_frame() const;
  void prev_frame() const;
  void play() const;
  void stop() const;
  void set_visible(bool v) const;
  Handle child(std::string_view name) const;
  Value get(const std::string& name) const;
  void set(const std::string& name, const Value& v) const;
  int current_frame() const;

 private:
  Clip* need(const char* call) const;
  ClipRef ref_;
  std::string what_;  // the name that was looked up, for traces
};

}  // namespace rt
