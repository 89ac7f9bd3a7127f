/*
 * Turns the lists a clip class writes into arrays indexed by frame, so a frame lookup is a bounds
 * check and a load. The first lookup that needs the index builds it, and later ones reuse it. It
 * holds pointers into the table's own lists, so those must not change once it exists. Frame
 * lookups answer null or -1 outside the timeline.
 */
#include "runtime/clip_table.h"

namespace rt {

const ClipTable::Index& ClipTable::index() const {
  if (index_) return *index_;
  auto ix = std::make_unique<Index>();
  // Slot 0 is padding so that frame numbers index directly: 10 frames give 11 slots. A count below
  // 1 is treated as one frame.
  const size_t n = static_cast<size_t>(frames < 1 ? 1 : frames) + 1;
  ix->script.assign(n, nullptr);
  ix->sound.assign(n, nullptr);
  ix->label_before.assign(n, nullptr);
  // When two scripts name one frame, the later entry wins; sounds behave the same.
  for (auto& [f, s] : scripts)
    if (f >= 1 && static_cast<size_t>(f) < n) ix->script[f] = &s;
  for (auto& [f, s] : sounds)
    if (f >= 1 && static_cast<size_t>(f) < n) ix->sound[f] = &s;
  std::vector<const std::string*> at(n, nullptr);
  for (auto& [name, f] : labels) {
    ix->labels.emplace(name, f);  // the first of two equal labels wins
    if (f >= 1 && static_cast<size_t>(f) < n && !at[f]) at[f] = &name;
  }
  const std::string* last = nullptr;
  for (size_t f = 1; f < n; ++f) {
    if (at[f]) last = at[f];
    ix->label_before[f] = last;
  }
  // A new stretch starts at every frame where a span starts or the one after a span ends.
  std::vector<bool> edge(n + 1, false);
  // A span of 3 to 5 in 8 frames marks edges at 3 and 6, so frames 1-2 get stretch 0, 3-5 get 1
  // and 6-8 get 2.
  for (const ChildSpec& c : children) {
    if (c.first >= 1 && static_cast<size_t>(c.first) < n) edge[c.first] = true;
    if (c.last >= 0 && static_cast<size_t>(c.last) + 1 < n) edge[c.last + 1] = true;
  }
  ix->stretch.assign(n, 0);
  for (size_t f = 2; f < n; ++f) ix->stretch[f] = ix->stretch[f - 1] + (edge[f] ? 1 : 0);
  index_ = std::move(ix);
  return *index_;
}

int ClipTable::span_stretch(int frame) const {
  auto& s = index().stretch;
  return frame >= 1 && static_cast<size_t>(frame) < s.size() ? s[frame] : -1;
}

const Script* ClipTable::script_at(int frame) const {
  auto& s = index().script;
  return frame >= 1 && static_cast<size_t>(frame) < s.size() ? s[frame] : nullptr;
}

const std::string* ClipTable::sound_at(int frame) const {
  if (sounds.empty()) return nullptr;
  auto& s = index().sound;
  return frame >= 1 && static_cast<size_t>(frame) < s.size() ? s[frame] : nullptr;
}

const int* ClipTable::label_frame(std::string_view label) const {
  auto& m = index().labels;
  auto it = m.find(label);
  return it == m.end() ? nullptr : &it->second;
}

const std::string* ClipTable::label_at_or_before(int frame) const {
  auto& l = index().label_before;
  return frame >= 1 && static_cast<size_t>(frame) < l.size() ? l[frame] : nullptr;
}

const ClipTable& ClipTable::plain() {
  static const ClipTable t = [] {
    ClipTable p;
    p.class_name = "Clip";
    return p;
  }();
  return t;
}

}  // namespace rt
