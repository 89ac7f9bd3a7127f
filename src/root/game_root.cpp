/*
 * Drives the whole game from one 70-frame timeline: the table says which clips exist on which
 * frames, and frame scripts do the work on arrival. Frame 1 attaches the online service and works
 * out the letterbox, frame 2 sets the starting variables and holds the root, and frame 4 starts
 * the sign-up request and wires the title button. Shared state lives in root variables, some tied
 * to typed members and others reached only by name, which child clips find through root_of. The
 * order matters, since later frames rely on what earlier ones set up.
 */
#include "root/game_root.h"

#include "clips/class_names.h"
#include "online/online.h"
#include "online/banner.h"
#include "online/game_service_screens.h"
#include "online/transfer_dialog.h"
#include "online/tsuushin_icon.h"
#include "screens/screen_names.h"
#include "secret/secret_names.h"
#include "runtime/stage.h"
#include "runtime/trace.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;

// The root's timeline. Spans decide what is made afresh: a new game makes a
// fresh tray (from 7) and world (from 16); a retry jumps to "retry" (10),
// keeping the tray and making a fresh world.
const rt::ClipTable& GameRoot::table() {
  // Built once, on first use, and shared from then on.
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kGameRoot;
    t.frames = 70;
    t.labels = {{"title", 4},         {"game_start", 6},  {"retry", 10}, {"tsuujou_stay", 21},
                {"himitsu_pre", 35}, {"himitsu_on", 40}, {"tsuujou_on", 58}};
    t.scripts = {
        {1, run(&GameRoot::frame1_start_up)},   {2, run(&GameRoot::frame2_open)},
        {4, run(&GameRoot::frame4_title)},      {5, run(&GameRoot::frame5_developer_screen)},
        {12, run(&GameRoot::frame12_score_shown)}, {16, run(&GameRoot::frame16_deal_reset)},
        {19, run(&GameRoot::frame19_hold_deal)},   {21, run(&GameRoot::frame21_normal_play)},
        {22, run(&GameRoot::frame22_step_back)},   {35, run(&GameRoot::frame35_world_away)},
        {52, run(&GameRoot::frame52_secret_entry)}, {70, run(&GameRoot::frame70_curtain)},
    };
    // Two runs of seven frames share one script, each leading straight into a frame with its own:
    // 45 to 51 into the secret entry at 52, and 63 to 69 into the curtain at 70.
    for (int f : {45, 46, 47, 48, 49, 50, 51, 63, 64, 65, 66, 67, 68, 69})
      t.scripts.push_back({f, run(&GameRoot::slide_frame)});
    // Back to front.
    t.children = {
        ChildSpec{"backdrop", cls::kBackdrop, 1, 70},
        ChildSpec{"all", cls::kWorld, 16, 70, {237, 0}},
        ChildSpec{"panel", cls::kTray, 7, 70, {240, 640}},
        // The secret cube and its panel are made afresh on each secret entry.
        ChildSpec{"all_himitsu", secret_cls::kCube, 35, 70, {240, 0}},
        ChildSpec{"panel_himitsu", cls::kSecretPanel, 35, 70, {732, 640}},
        ChildSpec{"score_all", cls::kScoreDisplay, 6, 70, {0, 0}},
        ChildSpec{"footer", cls::kFooter, 6, 70, {0, 740}},
        // Lives with the deal's world: the monster's jaw plays it in the first clear.
        ChildSpec{"medal_shoki5", cls::kFirstMedalHolder, 16, 70, {240, 400}},
        ChildSpec{"title_logo", cls::kTitleLogo, 4, 4, {240, 250}},
        ChildSpec{"id_version", cls::kIdVersion, 4, 4, {240, 700}},
        ChildSpec{"title_btn", cls::kTitleButton, 4, 4, {240, 520}},
        ChildSpec{"GooglePlay_btn", cls::kGameServiceButton, 4, 4, {400, 110}},
        ChildSpec{"wendaroBanner", cls::kBannerArea, 4, 4, {240, 740}},
        ChildSpec{"hikitsugi_dialog", cls::kTransferDialog, 4, 4},
        ChildSpec{"btn_1", cls::kDevButton, 5, 5, {120, 200}},
        ChildSpec{"btn_2", cls::kDevButton, 5, 5, {360, 200}},
        ChildSpec{"btn_3", cls::kDevButton, 5, 5, {120, 300}},
        ChildSpec{"btn_4", cls::kDevButton, 5, 5, {360, 300}},
        ChildSpec{"btn_5", cls::kDevButton, 5, 5, {120, 400}},
        ChildSpec{"btn_6", cls::kDevButton, 5, 5, {360, 400}},
        ChildSpec{"btn_7", cls::kDevButton, 5, 5, {120, 500}},
        ChildSpec{"btn_lang", cls::kDevButton, 5, 5, {360, 500}},
        ChildSpec{"splash", cls::kSplash, 2, 3},
        ChildSpec{"s_se", cls::kSoundEffects, 1, 70},
        ChildSpec{"s_bgm", cls::kMusic, 1, 70},
        ChildSpec{"exit_dialog", cls::kExitDialog, 1, 70},
        ChildSpec{"title_dialog", cls::kTitleDialog, 6, 70},
        ChildSpec{"ok_dialog", cls::kMessageDialog, 1, 70},
        ChildSpec{"error_dialog", cls::kMessageDialog, 1, 70},
        ChildSpec{"tsuushin_chu", cls::kTsuushinIcon, 1, 70, {240, 36}},
        ChildSpec{"maku", cls::kCurtain, 1, 70},
        ChildSpec{"maku_s", cls::kSplashCurtain, 1, 70},
    };
    return t;
  }();
  return t;
}

GameRoot::GameRoot(Platform& platform) : rt::Clip(table()), platform_(platform) {
  bind_variables();
}

// Ties typed members to variable names, so code that works by name and code that uses the member
// reach the same variable. A new member that clips should find by name needs its line here.
void GameRoot::bind_variables() {
  bind("mode_i", mode_i), bind("game_id", game_id), bind("lang_i", lang_i);
  bind("S_ww", S_ww), bind("S_hh", S_hh), bind("f_ww", f_ww), bind("f_hh", f_hh);
  bind("wwScale", wwScale), bind("hhScale", hhScale);
  bind("kakushukuSlideX", kakushukuSlideX), bind("kakushukuSlideY", kakushukuSlideY);
  bind("fps_org", fps_org), bind("fps_fff", fps_fff), bind("fps_i", fps_i);
  bind("se_on", se_on), bind("bgm_on", bgm_on), bind("now_bgm", now_bgm);
  bind("back_mae_se", back_mae_se), bind("back_mae_bgm", back_mae_bgm);
  bind("local_score", local_score), bind("local_get_medal_i", local_get_medal_i);
  bind("local_now_medal_i", local_now_medal_i), bind("local_himitsu_lvl", local_himitsu_lvl);
  bind("local_next_lvl", local_next_lvl), bind("local_shokubutsu_i", local_shokubutsu_i);
  bind("user_agent", user_agent);
  set("panel_i", panel_i);
}

// Null when the clip is not under a GameRoot, since the cast then fails. Callers in the icon and
// the bursts test for that before using the result.
GameRoot* root_of(const rt::Clip& clip) { return dynamic_cast<GameRoot*>(clip.root()); }

// Only "S_medal" selects the medal store; every other name, a misspelled one included, opens
// "iroiro".
rt::Store& GameRoot::store(const std::string& name) {
  return platform_.stores.open(name == "S_medal" ? "medal" : "iroiro");
}

// Uses stage() without a test, so the root must already be on a stage when this is called.
void GameRoot::set_frame_rate(uint32_t fps) { stage()->set_frame_rate(fps); }

// ---- frame 1: start-up -------------------------------------------------------

void GameRoot::frame1_start_up() {
  // Services.
  platform_.online.attach(*this);
  set("GameServices_reserveCommand", 0);
  set("GameServices_reserveUnlockAchivement", 0);
  set("GameServices_SendedUnlockAchivement", false);
  set("wendaroUsrId", "");
  // Server client state.
  set("All_OrderCount", -1);
  set("Flag_Maintenance", false);
  set("Temp_relation_code", "");
  set("Temp_relation_pass", "");
  set("checkTimeOut", false);
  set("g_id_txt", Value::null());
  // The request user agent, with every "iOS" said as "iPhone".
  if (platform_.http) {
    std::string agent = platform_.http->user_agent();
    // The search resumes 6 characters on, the length of "iPhone", so it continues just past the
    // text it has put in.
    for (size_t at = agent.find("iOS"); at != std::string::npos; at = agent.find("iOS", at + 6))
      agent.replace(at, 3, "iPhone");
    user_agent = agent;
    // Done on frame 1 so that the sign-up request of frame 4 already goes out with the changed
    // agent.
    platform_.http->set_user_agent(agent);
    rt::trace("user agent: " + agent);
  }
  // Letterbox offsets, in stage units.
  S_ww = 480, S_hh = 800;
  f_ww = platform_.screen_w, f_hh = platform_.screen_h;
  // The smaller scale is the one at which the whole 480 by 800 stage fits, and the other direction
  // has room to spare.
  wwScale = f_ww / S_ww, hhScale = f_hh / S_hh;
  // Both are cleared first because only one branch below assigns an offset. On a 960 by 2000
  // screen the scales are 2 and 2.5, so the vertical offset is (2000 - 2 * 800) * 0.5 / 2 = 100
  // stage units and the horizontal one stays 0. Equal scales take the else branch and give 0 as
  // well.
  kakushukuSlideX = kakushukuSlideY = 0;
  if (wwScale < hhScale)
    kakushukuSlideY = (f_hh - wwScale * S_hh) * 0.5 / wwScale;
  else
    kakushukuSlideX = (f_ww - hhScale * S_ww) * 0.5 / hhScale;
}

// ---- frame 2: keys, constants, stores -----------------------------------------

void GameRoot::frame2_open() {
  set("game_joutai", "kinshi");
  // These callbacks capture this, so the root has to be alive whenever the stage calls them.
  stage()->on_back = [this] { back_key_F(); };
  stage()->on_deactivate = [this] { deactivate_F(); };
  stage()->on_activate = [this] { activate_F(); };
  stop();  // the splash plays over the held root
  game_id = "pelm010";
  set("test_i", 0);
  // fps_i starts at the lower rate, 21; fps_fff only holds the 60 here.
  fps_org = 21, fps_fff = 60, fps_i = fps_org;
  se_on = true, bgm_on = true;
  now_bgm = "lvl0";
  mode_i = "tsuujou";
  set("tweet_ok", 0);
  // Taken from the platform at start-up; OpenWeb_zandrel later reads it to choose the partner
  // site.
  lang_i = platform_.lang;
  set("lang_array", Value::list({"ja", "en", "fr", "es", "zh-TW", "ko"}));
  set("lang_k", 0);
  const std::pair<const char*, uint32_t> points[] = {
      {"ten_panel10_ari", 30},    {"ten_panel10_nashi", 10},    {"ten_cong", 1000},
      {"ten_medal", 50},          {"ten_himitsu_lvl_up", 300},  {"ten_himitsu_lvl_max", 1000},
      {"ten_last_medal", 100},    {"ten_mahouen", 1000},        {"ten_exp_ari", 10},
      {"ten_exp_nashi", 5},       {"ten_mons_lvl_up", 50},      {"ten_full_comp", 100000000},
  };
  // Each amount becomes a root variable under its own name, so it is looked up by that text and a
  // renamed entry needs its readers changed too.
  for (auto& [name, value] : points) set(name, value);
  // Comes last, when all the variables above have their starting values.
  shoki_all_F();
}

// ---- frame 4: the title --------------------------------------------------------

void GameRoot::frame4_title() {
  // The reply comes back through the callback, which captures this. ResSignUp has to cope with an
  // unset value, which is what an empty or unreadable body yields.
  platform_.online.ReqSignUp([this](const Value& r) { ResSignUp(r); });
  set("game_joutai", "title_gamen");
  // The button exists on frame 4 alone, so each return to the title makes a new one and the
  // handler has to be set again here.
  if (auto* btn = child("title_btn").get()) btn->on_click([this] { click_title_F(); });
}

}  // namespace game
