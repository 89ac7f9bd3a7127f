#pragma once
// The communicating icon (root field tsuushin_chu): hidden at "off", shown at
// "on" while a request to the game server is out. While it shows, the close
// areas of the two transfer screens are dimmed.

#include <optional>

#include "runtime/clip.h"
#include "runtime/clip_registry.h"

namespace game {

namespace cls {
inline constexpr const char* kTsuushinIcon = "通信中アイコンm_2";
inline constexpr const char* kTsuushinCaption = "通信中____4";
}  // namespace cls

class TsuushinIcon : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  // Information only: taps go to whatever is under it.
  TsuushinIcon() : rt::Clip(table()) {
    set_takes_touches(false);
    set_children_take_touches(false);
  }

  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void settle();        // 1
  void dim_closes();    // 6 "on"
  void clear_closes();  // 15 "off"
  void set_close_alpha(double alpha);
  bool showing() const;
};

// The icon and its caption.
void register_online_clips(rt::ClipRegistry& registry);

}  // namespace game
