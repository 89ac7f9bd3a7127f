#pragma once
// The footer's transfer screen hikitsugi and inquiry screen toiawase, as the
// other menu opens them: a window over the menu that closes back to it. What
// they hold comes with the transfer and inquiry parts of the game.

#include "runtime/clip.h"

namespace game {

// データ引き継ぎall_135 and 問い合わせall_134: "stay" closed, "on" (13) open.
class LaterScreen : public rt::Clip {
 public:
  struct Kind {
    const char* class_name;
    const char* window_cls;  // the window card, with the screen's title
    const char* open_state;  // game_joutai while it is open; the back key then closes it
    bool close_box;          // a close button besides cancel_btn
  };
  static const Kind& transfer_kind();
  static const Kind& inquiry_kind();
  static const rt::ClipTable& table(const Kind& kind);

  explicit LaterScreen(const Kind& kind) : rt::Clip(table(kind)), kind_(kind) {}

  void close_F();  // back to the menu under it
  // The inquiry screen's OK: the form opens in the browser, then back to the menu.
  void open_form_F();

  const Kind& kind() const { return kind_; }

 private:
  void first_rest();  // 1, "stay" (2) is where it rests
  void opened();      // 13 "on"

  const Kind& kind_;
};

}  // namespace game
