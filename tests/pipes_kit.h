#pragma once
// The secret cube at level 5, where every pipe and the gutter stand, and
// stand-ins put in front of the cube's clips along a dotted path.

#include <string>
#include <vector>

#include "secret_kit.h"

namespace pipeskit {

using secretkit::Keys;
using secretkit::Receiver;
using testkit::GameKit;

inline const std::string kCube = "all_himitsu";

inline Keys level5(Keys more) {
  more.emplace("himitsu_lvl", 5);
  more.emplace("next_lvl", 30);
  return more;
}

// A stand-in at the cube-relative dotted path, in front of any real clip of
// the same name; the holders on the way are stand-ins too (reused when there).
inline Receiver* stand_in(GameKit& kit, secretkit::Receivers& r, const std::string& dotted,
                          const std::vector<std::string>& labels) {
  std::string at = kCube;
  Receiver* made = nullptr;
  size_t from = 0;
  while (from <= dotted.size()) {
    const size_t dot = dotted.find('.', from);
    const std::string name = dotted.substr(from, dot == std::string::npos ? dot : dot - from);
    const bool last = dot == std::string::npos;
    auto* there = dynamic_cast<Receiver*>(kit.find(at + "." + name));
    made = there && !last ? there : secretkit::in_front(r.add(at, name, last ? labels : std::vector<std::string>{}));
    at += "." + name;
    if (last) break;
    from = dot + 1;
  }
  return made;
}

}  // namespace pipeskit
