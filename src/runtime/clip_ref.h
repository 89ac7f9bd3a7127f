#pragma once
// A weak reference to a clip: it reads none once the clip is destroyed, even
// while the destroyed clip is still finishing its own script. The runtime runs on
// one thread, so a reference is a plain counted anchor that the clip clears when
// it goes: reading one is a load, not an atomic lock.

#include <cstdint>
#include <memory>
#include <utility>

namespace rt {

class Clip;

// Shared by a clip and its references; outlives the clip while references remain.
struct ClipAnchor {
  Clip* clip;
  std::uint32_t refs;
};

class ClipRef {
 public:
  ClipRef() = default;
  ClipRef(std::nullptr_t) {}
  explicit ClipRef(const std::shared_ptr<Clip>& c) : ClipRef(c.get()) {}
  ClipRef(Clip* c);
  ClipRef(const ClipRef& o) : a_(o.a_) {
    if (a_) ++a_->refs;
  }
  ClipRef(ClipRef&& o) noexcept : a_(std::exchange(o.a_, nullptr)) {}
  ClipRef& operator=(ClipRef o) noexcept {
    std::swap(a_, o.a_);
    return *this;
  }
  ~ClipRef() { release(a_); }

  Clip* get() const { return a_ ? a_->clip : nullptr; }
  Clip* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ClipRef& o) const { return get() == o.get(); }

  static void release(ClipAnchor* a) {
    if (a && --a->refs == 0) delete a;
  }

 private:
  ClipAnchor* a_ = nullptr;
};

}  // namespace rt
