#pragma once
// The protocol a clip offers the tricks placed in it: a trick registers on its
// first frame and shows itself when its turn to appear comes. The secret cube
// and the magic circle both offer it; a trick always talks to its nearest host.

#include <string>

#include "runtime/clip.h"

namespace game {

class TrickHost {
 public:
  virtual void t_load_F(const std::string& name) = 0;
  virtual void t_on_F(const std::string& name) = 0;

 protected:
  ~TrickHost() = default;
};

inline TrickHost* trick_host_of(const rt::Clip& trick) {
  for (rt::Clip* p = trick.parent(); p; p = p->parent())
    if (auto* host = dynamic_cast<TrickHost*>(p)) return host;
  return nullptr;
}

inline void trick_load(const rt::Clip& trick) {
  if (TrickHost* host = trick_host_of(trick)) host->t_load_F(trick.name());
}

inline void trick_on(const rt::Clip& trick) {
  if (TrickHost* host = trick_host_of(trick)) host->t_on_F(trick.name());
}

}  // namespace game
