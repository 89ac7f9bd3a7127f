#pragma once
// A weak reference to a clip: it reads none once the clip is destroyed, even
// while the destroyed clip is still finishing its own script.

#include <memory>

namespace rt {

class Clip;

class ClipRef {
 public:
  ClipRef() = default;
  ClipRef(std::nullptr_t) {}
  explicit ClipRef(const std::shared_ptr<Clip>& c) : w_(c) {}
  ClipRef(Clip* c);

  Clip* get() const;
  Clip* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ClipRef& o) const { return get() == o.get(); }

 private:
  std::weak_ptr<Clip> w_;
};

}  // namespace rt
