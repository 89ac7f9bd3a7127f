#pragma once
// The secret cube at level 5, where every pipe and the gutter stand, and
// stand-ins put in front of the cube's clips along a dotted path.

#include <sstream>
#include <string>
#include <vector>

#include "secret_kit.h"

namespace pipeskit {

using secretkit::Keys;
using secretkit::Receiver;
using testkit::GameKit;

inline const std::string kCube = "all_himitsu";

// A stand-in at the cube-relative dotted path, in front of any real clip of
// the same name; the holders on the way are stand-ins too (reused when there).
inline Receiver* stand_in(GameKit& kit, secretkit::Receivers& r, const std::string& dotted,
                          const std::vector<std::string>& labels) {
  std::vector<std::string> names;
  std::istringstream parts(dotted);
  for (std::string part; std::getline(parts, part, '.');) names.push_back(part);
  std::string at = kCube;
  Receiver* made = nullptr;
  for (size_t i = 0; i < names.size(); ++i) {
    const bool last = i + 1 == names.size();
    auto* there = dynamic_cast<Receiver*>(kit.find(at + "." + names[i]));
    made =
        there && !last
            ? there
            : secretkit::in_front(r.add(at, names[i], last ? labels : std::vector<std::string>{}));
    at += "." + names[i];
  }
  return made;
}

}  // namespace pipeskit
