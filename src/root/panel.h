#pragma once
// One panel of the tray (all ten are this class, told apart by their instance
// names "p1".."p10"), the item picture on its face, the max mark inside the
// picture, and the tray's blinking board.

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/canvas.h"
#include "runtime/clip.h"
#include "runtime/clip_registry.h"
#include "runtime/text_field.h"

namespace game {

class GameRoot;

// The face of a panel in its own space, around its origin.
inline constexpr rt::Rect kPanelFace{-42, -32, 84, 64};

// Panel n's item: "p1".."p10" -> 1..10; 0 for any other name.
int panel_number(const std::string& name);
// The symbol of item 1..10, centred on (cx, cy), about 2 * unit across.
void draw_item_symbol(rt::Canvas& c, int item, double cx, double cy, double unit);
// The tile colour of item 1..10.
rt::Color item_tile_colour(int item);

// パネル元_145: face down, turned over, armed, held, tapped, finished.
class Panel : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  Panel();

  // 100 + the tap number, so its last two characters are the number.
  uint32_t panel_zumi_i = 0;

  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override { return kPanelFace; }

  // Armed: waiting on "on_stay" with its button live.
  bool armed() const;

 private:
  void face_down();
  void turned_over();
  void arm();
  void disarm();
  void show_tap_number();
  void start_turn();
  void show_result();
  void tap();

  std::string tap_number() const;
};

// _0パネル絵all_151: the item picture, on the frame its panel's name says.
class PanelPicture : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  PanelPicture();
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void pick_item();
};

// The picture's child `p`: nothing until its frame "max" shows the max mark.
class MaxMark : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  MaxMark();
  void draw(rt::Canvas& c) const override;
};

// パネル_60: the board behind the panels; blinks from "tenmetsu".
class BlinkingPanel : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  BlinkingPanel();
  void draw(rt::Canvas& c) const override;

 private:
  void rest();
  void loop_blink();
};

// The panel's button `p_btn`: an invisible hit area over the face.
class PanelButton : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  PanelButton();
  std::optional<rt::Rect> art_bounds() const override { return kPanelFace; }
};

// The panel's texts `junban_txt` and `lvl_txt`; they take no touches.
class PanelText : public rt::TextField {
 public:
  static constexpr const char* kClassName = "パネル文字";
  explicit PanelText(rt::Rect box, double size);
};

// The panel's gloss `eee`, drawing only.
class PanelGloss : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  PanelGloss();
  void draw(rt::Canvas& c) const override;
};

void register_panel_clips(rt::ClipRegistry& registry);

}  // namespace game
