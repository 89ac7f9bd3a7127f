#pragma once
// A clip class made of one frame table and one look. The registry's factory
// owns both, and every clip it makes keeps them too, so a clip outlives the
// registry that made it and nothing is kept once both are gone.

#include <memory>
#include <string>
#include <utility>

#include "runtime/clip_registry.h"
#include "runtime/clip_table.h"

namespace game {

// Clip must be constructible from (const rt::ClipTable&, const Look&).
template <class Clip, class Look>
void register_owned_class(rt::ClipRegistry& registry, rt::ClipTable table, Look look) {
  struct Class {
    rt::ClipTable table;
    Look look;
  };
  struct Made : Clip {
    explicit Made(std::shared_ptr<const Class> k) : Clip(k->table, k->look), kept(std::move(k)) {}
    std::shared_ptr<const Class> kept;
  };
  auto k = std::make_shared<const Class>(Class{std::move(table), std::move(look)});
  const std::string name = k->table.class_name;
  registry.add(name, [k] { return std::make_shared<Made>(k); });
}

}  // namespace game
