#pragma once
// Clip classes by the name the game gives their picture.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace rt {

class Clip;

class ClipRegistry {
 public:
  using Factory = std::function<std::shared_ptr<Clip>()>;

  void add(const std::string& class_name, Factory f) { factories_[class_name] = std::move(f); }
  template <class T>
  void add() {
    add(T::table().class_name, [] { return std::make_shared<T>(); });
  }
  // A new clip of the class, or nullptr when the class is unknown.
  std::shared_ptr<Clip> make(const std::string& class_name) const {
    auto it = factories_.find(class_name);
    return it == factories_.end() ? nullptr : it->second();
  }
  bool has(const std::string& class_name) const { return factories_.count(class_name) != 0; }

 private:
  std::unordered_map<std::string, Factory> factories_;
};

}  // namespace rt
