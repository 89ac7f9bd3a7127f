// Sound and music by label, and muting while the app is in the background.

#include "online/online.h"
#include "root/game_root.h"

namespace game {

void GameRoot::se_F(const std::string& label) {
  if (se_on) child("s_se").goto_and_play(std::string_view(label));
}

void GameRoot::bgm_F(const std::string& label) {
  if (bgm_on) {
    if (auto music = child("s_bgm")) music.goto_and_play(std::string_view(label));
  }
  now_bgm = label;  // picked while music is off, it starts when music comes back
}

void GameRoot::deactivate_F() {
  // A second deactivate before an activate keeps the switches saved by the first.
  if (!deactivated_) {
    back_mae_bgm = bgm_on;
    back_mae_se = se_on;
  }
  deactivated_ = true;
  bgm_on = se_on = false;
  if (auto music = child("s_bgm")) music.goto_and_play("OFF");
  platform_.sound.stop_all();
}

void GameRoot::activate_F() {
  platform_.online.ReqSignUp([this](const rt::Value& r) { ResSignUp(r); });
  if (deactivated_) {
    se_on = back_mae_se;
    bgm_on = back_mae_bgm;
  }
  deactivated_ = false;
  if (bgm_on) bgm_F(now_bgm);
  platform_.online.GameServices_ShowGooglePlayBtn();
}

}  // namespace game
