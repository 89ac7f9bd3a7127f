#pragma once
// The score bar at the top of the screen (the root's score_all): the total
// score, and the share offer that comes in quietly ("hikaeme") or boldly
// ("hakkiri") with its button and flapping bird mark.

#include <cstdint>
#include <string>

#include "runtime/clip.h"

namespace rt {
class TextField;
}

namespace game {

class ScoreDisplay : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  ScoreDisplay();

  // 1 while the share mark is shown.
  int32_t tweet_on = 0;

  // How far the share button and mark have come in, 0 to 1, at this frame.
  double share_shown() const;
  rt::TextField* score_text() const;
  // The text posted by the share button.

  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void move_into_screen_corner();  // 1
  void rest();                     // 4 "stay"
  void quiet_mark_shown();         // 30
  void mark_gone();                // 38
  void back_to_rest();             // 40, 71
  void ink_black();                // 54
  void bold_mark_shown();          // 57
  void bold_mark_leaving();        // 62
  void ink_light();                // 67
  void arm_share();
  void share();
};

// ツイートマーク_59: the bird on the share button; "patapata" flaps its wings.
class ShareMark : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  ShareMark();

  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void rest();        // 1
  void flap_again();  // 91
};

}  // namespace game
