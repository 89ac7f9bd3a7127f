#pragma once
// GameRoot: the outermost clip of the game. Its 70-frame timeline carries the
// screen flow; it holds every global variable and the functions all clips call.
// Untyped variables (levels, flags, the deal's lists) live in the clip's own
// variables, by the names the game gives them; typed ones are members.

#include <functional>
#include <map>
#include <string>

#include "root/platform.h"
#include "runtime/clip.h"
#include "runtime/store.h"

namespace game {

class GameRoot : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  explicit GameRoot(Platform& platform);

  Platform& platform() { return platform_; }
  rt::Stage& stage_ref() { return *stage(); }

  // ---- 1. screen and mode
  std::string mode_i = "tsuujou";
  std::string game_id;
  std::string lang_i;
  // ---- 2. display
  int32_t S_ww = 480, S_hh = 800;
  double f_ww = 480, f_hh = 800, wwScale = 1, hhScale = 1;
  double kakushukuSlideX = 0, kakushukuSlideY = 0;
  // ---- 3. frame clock
  uint32_t fps_org = 21, fps_fff = 60, fps_i = 21;
  // ---- 4. sound
  bool se_on = true, bgm_on = true, back_mae_se = true, back_mae_bgm = true;
  std::string now_bgm = "lvl0";
  // ---- 5. cached counters
  uint32_t local_score = 0, local_get_medal_i = 0, local_now_medal_i = 0;
  uint32_t local_himitsu_lvl = 0, local_next_lvl = 0;
  rt::Value local_shokubutsu_i;
  // ---- 7. the deal
  static constexpr uint32_t panel_i = 10;
  // ---- 10. online
  std::string user_agent;

  // Stores by the name of the root variable that holds them: "S_iroiro", "S_medal".
  rt::Store& store(const std::string& name);
  rt::Store& S_iroiro() { return store("S_iroiro"); }
  rt::Store& S_medal() { return store("S_medal"); }

  // ---- stores
  void save_F(const std::string& store_name, const std::string& key, const rt::Value& v);
  void shoki_F(const std::string& store_name, const std::string& key, const rt::Value& v);
  void clear_F(const std::string& store_name);
  void shoki_all_F();
  void data_reset_F();
  // ---- sound
  void se_F(const std::string& label);
  void bgm_F(const std::string& label);
  void deactivate_F();
  void activate_F();
  // ---- score
  void score_common_F(uint32_t points);
  void score_mugen_F(uint32_t points);
  void score_gentei_F(uint32_t points, const std::string& mark);
  void score_F(uint32_t, const std::string&) {}
  void medal_get_F(uint32_t points, const std::string& medal_key);
  void dupli(double x, double y);
  void dupli_medal(double x, double y);
  void tweet_on_F(const std::string& strength);
  void tweet_off_F();
  // ---- screen flow
  void back_key_F();  // does nothing while a curtain runs
  bool curtain_running() const;
  void click_title_F();
  void ResSignUp_Title(const rt::Value& reply);
  void ResSignUp(const rt::Value& reply);
  void GameStart();
  void skip_stop_F();
  void panel_ido_F(double tray_x, double secret_panel_x);
  void mc_push_F(rt::Clip* clip);
  void lang_F();
  void remove_F();
  void set_frame_rate(uint32_t fps);
  // What the back key does in a state whose handler belongs to a screen clip
  // ("sonota", "sonota_toiawase", "sonota_hikitsugi", and "himitsu" after its own steps);
  // it lapses with the owner.
  void set_back_handler(const std::string& state, rt::Clip& owner, std::function<void()> fn);

  // A store value is "missing" for shoki_F and the title tap: unset, null or "".
  static bool missing(const rt::Value& v);
  // Writes the user id and flushes "iroiro", so a new id is never lost.
  void store_user_id(const rt::Value& id);

 private:
  // Start-up and flow, by frame.
  void frame1_start_up();
  void frame2_open();
  void frame4_title();
  void frame5_developer_screen();
  void frame12_score_shown();
  void frame16_deal_reset();
  void frame19_hold_deal();
  void frame21_normal_play();
  void frame22_step_back();
  void frame35_world_away();
  void slide_frame();
  void frame52_secret_entry();
  void frame70_curtain();
  void developer_start(int test, bool reset);
  void write_developer_preset();
  void bind_variables();

  struct BackHandler {
    rt::ClipRef owner;
    std::function<void()> fn;
  };
  Platform& platform_;
  std::map<std::string, BackHandler> back_handlers_;
  bool signup_from_title_out_ = false;
  bool deactivated_ = false;
};

// The game root of a clip on the stage, or nullptr.
GameRoot* root_of(const rt::Clip& clip);

}  // namespace game
