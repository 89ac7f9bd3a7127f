#pragma once
// The clips of the title screen: the start button, the maker's logo, the ID
// and version line, the soft backdrop behind every screen, and the buttons of
// the developer start screen. The root arms the buttons.

#include <optional>
#include <string>

#include "runtime/canvas.h"
#include "runtime/clip.h"

namespace game {

// The big button that starts a game; its hint blinks.
class TitleButton : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  TitleButton() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override { return kPlate; }

 private:
  static constexpr rt::Rect kPlate{-150, -55, 300, 110};
};

// A small labelled button of the developer start screen; its caption comes
// from its instance name ("btn_3" shows 3).
class DevButton : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  DevButton() : rt::Clip(table()) {}
  std::string caption() const;
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override { return kPlate; }

 private:
  static constexpr rt::Rect kPlate{-90, -36, 180, 72};
};

// IDとversion_29: hands its ID field to the root and shows the version.
class IdVersion : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  IdVersion();

  std::string ver_i;  // the version shown

 private:
  void fill_in();  // 1
};

// logo_Orvinde_7: the game's name with the maker's; takes no presses.
class TitleLogo : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  TitleLogo() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void refuse_presses();  // 1
};

// _all_15: the soft background of the whole stage and its bands.
class Backdrop : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  Backdrop() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void settle();  // 1
};

}  // namespace game
