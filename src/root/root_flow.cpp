// The root's screen flow from the title on: the title tap, the deal reset, the
// slides between the two modes, the back key and the developer start screen.

#include <array>

#include "online/online.h"
#include "online/signup.h"
#include "root/game_root.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"
#include "runtime/trace.h"
#include "secret/level_up_button.h"

namespace game {

using rt::Value;

// ---- the title -------------------------------------------------------------

void GameRoot::click_title_F() {
  // An id of "0" counts as no id, like a missing one. With a real id the game starts at once,
  // without the network.
  Value id = S_iroiro().get("s_usrId");
  if (!missing(id) && id != Value("0")) return GameStart();
  // One sign-up per tap: taps while it is out send nothing.
  if (signup_from_title_out_) return;
  // Raised before the request goes out. It is lowered by the last callback handed to ReqSignUp and
  // not by ResSignUp_Title, which does not touch it.
  signup_from_title_out_ = true;
  platform_.online.ReqSignUp([this](const Value& r) { ResSignUp_Title(r); }, true,
                             [this] { signup_from_title_out_ = false; });
}

void GameRoot::ResSignUp_Title(const Value& reply) {
  // Stored only when the reply is good, its id well formed and none arrived meanwhile.
  if (TakeSignUpReply(*this, reply, true) != SignUpReply::kStored) return;
  platform_.online.Wendaro_ShowBanner();
  GameStart();
}

// The check-in's reply.
void GameRoot::ResSignUp(const Value& reply) { game::ResSignUp(*this, reply); }

void GameRoot::GameStart() {
  set("test_i", 0);
  // With the click gone, a second tap cannot send the timeline back to "game_start". The zero in
  // test_i makes frame 19 skip the presets.
  if (auto* btn = child("title_btn").get()) btn->disarm_click();
  goto_and_play("game_start");
}

// ---- developer start screen ------------------------------------------------

void GameRoot::frame5_developer_screen() {
  stop();
  // The number is the preset frame 19 will write. "btn_1" and "btn_7" both start without one and
  // differ in the reset: "btn_7" keeps the stored data.
  const std::array<std::pair<const char*, int>, 7> starts = {
      {{"btn_1", 0}, {"btn_2", 2}, {"btn_3", 3}, {"btn_4", 4}, {"btn_5", 5}, {"btn_6", 6},
       {"btn_7", 0}}};
  for (auto& [name, test] : starts) {
    bool reset = std::string(name) != "btn_7";
    // The click comes after this function has returned and its table is gone, so the handler takes
    // plain copies.
    int preset = test;
    if (auto* b = child(name).get()) b->on_click([this, preset, reset] {
        developer_start(preset, reset);
      });
  }
  if (auto* b = child("btn_lang").get()) b->on_click([this] { lang_F(); });
}

void GameRoot::developer_start(int test, bool reset) {
  set("test_i", test);
  // The reset comes before the jump, because the preset is written on frame 19 and has to land on
  // stores that are already cleared.
  if (reset) data_reset_F();
  remove_F();
  goto_and_play("game_start");
}

void GameRoot::remove_F() {
  for (const char* name : {"btn_1", "btn_2", "btn_3", "btn_4", "btn_5", "btn_6", "btn_7",
                           "btn_lang"})
    if (auto* b = child(name).get()) b->disarm_click();
}

void GameRoot::lang_F() {
  static const char* const codes[] = {"ja", "en", "fr", "es", "zh-TW", "ko"};
  // Steps through the six codes and wraps: from 5 the sum is 6, the remainder 0, and "ja" comes
  // again. The 6 must equal the length of the table.
  int k = (get("lang_k").to_int() + 1) % 6;
  set("lang_k", k);
  lang_i = codes[k];
  rt::trace("language: " + lang_i);
}

// The presets of the developer start buttons, written on frame 19.
void GameRoot::write_developer_preset() {
  const int t = get("test_i").to_int();
  // The arrays below have five entries for presets 2 to 6, so any other number must leave before i
  // = t - 2 is used as an index.
  if (t < 2 || t > 6) return;
  auto iroiro = [this](const char* k, Value v) { save_F("S_iroiro", k, v); };
  auto medal = [this](const std::string& k, Value v) { save_F("S_medal", k, v); };
  iroiro("cong_ok", 1);
  medal("medal_ok", 1);
  const int himitsu[] = {0, 5, 6, 0, 6}, got[] = {5, 25, 25, 25, 25}, placed[] = {0, 25, 25, 25, 25};
  const int i = t - 2;
  medal("himitsu_lvl", himitsu[i]);
  medal("get_medal_i", got[i]);
  medal("now_medal_i", placed[i]);
  // Preset 2 has 5 medals got and 0 placed, so this flag makes the secret entry on frame 52 start
  // filling the gauge at "m1". In the other presets the two counts are equal and nothing is left
  // to place.
  medal("get_ari", t == 2 ? 1 : 0);
  medal("lvl_up_ari", t == 5 ? 1 : 0);
  // The cached counters are written beside the store, so code that reads the members sees the
  // preset too.
  local_get_medal_i = got[i];
  local_himitsu_lvl = himitsu[i];
  if (t == 3) medal("akuma_lvl", 1);
  if (t == 4 || t == 6) {
    const bool four = t == 4;
    medal("akuma_lvl", four ? 5 : 4);
    medal("slide_lvl", four ? 2 : 0);
    medal("suigen", 1);
    medal("nyoubou", four ? 1 : 0);
    medal("key_get", 1);
    medal("takara_get", 1);
    medal("vanilla_R_lvl", 1);
    medal("vanilla_L_lvl", 3);
    medal("torokko_ichi", 0);
    medal("lever_ichi", four ? 1 : 0);
    // The first four entries are the single plants and the fifth is how many of them are set: 1,
    // 1, 1, 0 goes with 3, and 1, 1, 1, 1 with 4. Change them together.
    const int plants4[] = {1, 1, 1, 0, 3}, plants6[] = {1, 1, 1, 1, 4};
    for (int p = 0; p < 4; ++p)
      medal("shokubutsu" + std::to_string(p + 1), four ? plants4[p] : plants6[p]);
    medal("shokubutsu_i", four ? plants4[4] : plants6[4]);
    const char* colours[] = {"normal", "kuro", "sekika", "momo", "aka",
                             "daidai", "murasaki", "shiro", "ki", "ao"};
    const int lvl4[] = {5, 3, 6, 6, 6, 6, 6, 6, 5, 4}, lvl6[] = {6, 5, 6, 6, 6, 6, 6, 6, 5, 6};
    for (int c = 0; c < 10; ++c) {
      // The level arrays follow the order of the colours: entry 1 is "kuro", so "kuro_now_lvl"
      // becomes 3 in preset 4 and 5 in preset 6. Experience is written for preset 4 alone.
      medal(std::string(colours[c]) + "_now_lvl", four ? lvl4[c] : lvl6[c]);
      if (four) medal(std::string(colours[c]) + "_now_exp", c == 0 ? 34 : c == 1 ? 50 : 60);
    }
    medal("ball_max_i", four ? 9 : 10);
  }
}

// ---- the start of a deal ---------------------------------------------------

void GameRoot::frame12_score_shown() {
  set("game_joutai", "kinshi");
  if (auto* text = child("score_all").child("score_i").as<rt::TextField>())
    text->set_text(std::to_string(local_score));
}

void GameRoot::frame16_deal_reset() {
  set("game_joutai", "tsuujou");
  set("how_to_on", 0);
  // Three p's on purpose: the panels build the key as "pp" plus their own name, so "p3" looks for
  // "ppp3". A 1 means not yet tapped, and the levels in "m1" to "m10" start again at 1.
  for (int n = 1; n <= 10; ++n) {
    set("ppp" + std::to_string(n), 1);
    set("m" + std::to_string(n), 1);
  }
  // The fresh lists set after this are what the panels' taps and mc_push_F append to; a new deal
  // must not go on with the last one's entries.
  mode_i = "tsuujou";
  set("mc_array", Value::list());
  set("junban", Value::list());
  set("panel_zumi_i", 0);
  for (const char* k : {"quorrel_chu", "game_owari", "t_max_i", "hobbit", "hobbit_paip_in"})
    set(k, 0);
  set("taki_go", "mae");
  for (const char* k :
       {"suigen", "ike_ok", "taki", "dandan_taki", "tane", "flower", "hashi_ok", "hashi",
        "hashigo_ok", "hashigo", "vase", "tsubo_flower", "tsubo_tsuta", "tsubo", "tsubo_ware",
        "tsubo_sechi", "fire", "bigfire", "taimatsu_on", "bane", "bane_ok"})
    set(k, 0);
  set("mochiageru", 1);
  set("mochiageru2", 1);
  for (const char* k : {"paip", "paip_hole", "paip5_ok", "paip6_ok", "paip_wakka", "ball_ok",
                        "tsuukoudome", "hone", "ikikaeri", "hone_rakka", "teashi_ok", "ana_ok",
                        "dodai", "tounyu", "kick_first", "seiki", "cong_chu"})
    set(k, 0);
  set("lv6_frame", 1195);
  set("max_i", 0);
  // Entry n - 1 belongs to panel n, so "m1max" is 5 and "m10max" is 3.
  const int maxima[] = {5, 5, 2, 4, 9, 7, 6, 2, 6, 3};
  for (int n = 1; n <= 10; ++n) set("m" + std::to_string(n) + "max", maxima[n - 1]);
  struct Colour {
    const char* key;
    int max_lvl;
    int exp[6];
  };
  static const Colour colours[] = {
      {"normal", 6, {1, 3, 6, 10, 20, 30}},   {"aka", 6, {1, 3, 6, 10, 13, 16}},
      {"murasaki", 6, {1, 3, 6, 10, 13, 16}}, {"shiro", 6, {1, 3, 6, 10, 13, 16}},
      {"daidai", 6, {1, 3, 6, 10, 13, 16}},   {"ki", 5, {1, 3, 6, 10, 14, 16}},
      {"momo", 6, {1, 3, 6, 10, 13, 16}},     {"sekika", 6, {1, 3, 6, 10, 13, 16}},
      {"ao", 6, {1, 3, 6, 10, 12, 14}},       {"kuro", 5, {1, 3, 6, 10, 12, 15}},
  };
  for (const Colour& c : colours) {
    set(std::string(c.key) + "_max_lvl", c.max_lvl);
    // Six thresholds are written even for "ki" and "kuro", whose top level is 5. For example,
    // "ki_lvl5_exp" becomes 14.
    for (int l = 1; l <= 6; ++l)
      set(std::string(c.key) + "_lvl" + std::to_string(l) + "_exp", c.exp[l - 1]);
  }
}

void GameRoot::frame19_hold_deal() {
  stop();
  // The ordinary start and the buttons with preset 0 leave test_i at 0, so nothing is written for
  // them.
  if (get("test_i") != Value(0)) {
    write_developer_preset();
    child("footer").child("f_medal").goto_and_play("on");
  }
}

// ---- normal play and the slides between the modes ---------------------------

void GameRoot::frame21_normal_play() {
  set("game_joutai", "tsuujou");
  if (auto* world = child("all").get()) world->set_x(237);
}

// Goes back to frame 21, so that normal play does not run on into the frames of the slide.
void GameRoot::frame22_step_back() { prev_frame(); }

void GameRoot::frame35_world_away() {
  if (auto* world = child("all").get()) world->set_x(-623);
}

void GameRoot::panel_ido_F(double tray_x, double secret_panel_x) {
  if (auto* tray = child("panel").get()) tray->set_x(tray_x);
  if (auto* secret = child("panel_himitsu").get()) secret->set_x(secret_panel_x);
}

void GameRoot::slide_frame() {
  struct Step {
    int frame;
    double tray, secret;
  };
  // Absolute places for each frame, so a repeated or skipped frame adds up no error. Going in, the
  // secret panel overshoots to 222 and settles at 232; coming back, the tray overshoots to 250 and
  // settles at 240. Frames not listed move nothing.
  static const Step steps[] = {
      {45, 240, 732},     {46, 225.85, 717.85}, {47, 183.35, 675.35}, {48, 112.5, 604.5},
      {49, 13.35, 505.35}, {50, -114.15, 377.85}, {51, -270, 222},     {52, -620, 232},
      {63, -270, 232},    {64, -255.55, 245.9}, {65, -212.2, 287.55}, {66, -140, 357},
      {67, -38.9, 454.25}, {68, 91.1, 579.2},    {69, 250, 732},       {70, 240, 732},
  };
  for (const Step& s : steps)
    if (s.frame == current_frame()) return panel_ido_F(s.tray, s.secret);
}

void GameRoot::frame52_secret_entry() {
  slide_frame();
  stop();
  rt::Store& medal = S_medal();
  // When the medals got and placed are equal none is waiting, so the pending flag is cleared
  // before it is tested below.
  if (medal.get("get_medal_i") == medal.get("now_medal_i")) save_F("S_medal", "get_ari", 0);
  auto secret = child("panel_himitsu");
  // Fills the gauge while a medal waits, fewer than 25 are placed and the secret level is below 5.
  // With 7 placed, "m8" plays. The way back is off meanwhile, and the early return leaves
  // game_joutai as it was.
  if (medal.get("get_ari") == Value(1) && medal.get("now_medal_i") < Value(25) &&
      medal.get("himitsu_lvl") < Value(5)) {
    secret.child("modoru").goto_and_stop("off");
    auto memori = secret.child("medal_gauge").child("memori");
    memori.set("next_lvl_ok", 0);
    memori.child("m" + std::to_string(medal.get("now_medal_i").to_int() + 1))
        .goto_and_play("go");
    return;
  }
  // Nothing to place: the way back opens, and the state "himitsu" lets the back key reach its
  // handler.
  secret.child("modoru").goto_and_stop("on");
  child("footer").child("f_medal").goto_and_stop("push_stay");
  set("game_joutai", "himitsu");
  if (medal.get("lvl_up_ari") == Value(1))
    if (auto* level_up = secret.child("lvl_up").as<LevelUpButton>()) level_up->active_F();
  tweet_on_F("hikaeme");
}

void GameRoot::frame70_curtain() {
  slide_frame();
  // While this curtain plays, curtain_running() is true and the back key does nothing.
  child("maku").goto_and_play("on");
  stop();
}

// ---- shared helpers of the flow --------------------------------------------

void GameRoot::skip_stop_F() {
  child("footer").child("f_skip").goto_and_stop("off");
  // The stage's rate and fps_i change together, so the variable keeps telling the rate in force.
  set_frame_rate(fps_org);
  fps_i = fps_org;
}

void GameRoot::mc_push_F(rt::Clip* clip) {
  auto list = get("mc_array").as_list();
  if (!list) {
    set("mc_array", Value::list());
    // Fetched again after the set, since the first lookup gave no list to push to.
    list = get("mc_array").as_list();
  }
  list->push_back(Value(clip));
}

// ---- the back key ------------------------------------------------------------

// A curtain that runs has a screen change under way: the state still names the
// screen it leaves (the input lock comes a few frames after the curtain starts).
bool GameRoot::curtain_running() const {
  for (const char* name : {"maku", "maku_s"}) {
    rt::Clip* c = child(name).get();
    if (c && c->is_playing()) return true;
  }
  return false;
}

void GameRoot::back_key_F() {
  if (curtain_running()) return;
  const std::string state = get("game_joutai").to_text();
  if (state == "title_gamen") {
    se_F("egg_go");
    child("exit_dialog").goto_and_stop("on");
  } else if (state == "dialog") {
    if (platform_.exit_app) platform_.exit_app();
  } else if (state == "hikitsugi_on") {
    se_F("f_push");
    child("hikitsugi_dialog").goto_and_stop("stay");
  } else if (state == "tsuujou") {
    se_F("egg_go");
    child("title_dialog").goto_and_stop("on");
  } else if (state == "sonota_hikitsugi2") {
    se_F("f_push");
    child("footer").child("hikitsugi").goto_and_stop("on");
  } else {
    // The secret screen first ends the fast-forward and puts the footer's "sonota" to "stay", then
    // falls through to its registered handler like the other states.
    if (state == "himitsu") {
      skip_stop_F();
      child("footer").child("sonota").goto_and_stop("stay");
    }
    // The screens' own close handlers: the menus, the transfer and inquiry screens, the
    // secret panel's way back.
    auto handler = back_handlers_.find(state);
    // The owner is checked first because the function belongs to a screen clip that may be gone;
    // its entry stays in the map but is not called.
    if (handler != back_handlers_.end() && handler->second.owner) handler->second.fn();
  }
  // "kinshi", "dialog_title" and unknown states: nothing.
}

void GameRoot::set_back_handler(const std::string& state, rt::Clip& owner,
                                std::function<void()> fn) {
  // One handler per state: a later registration replaces the earlier one, so a screen that is
  // built again takes over from its old clip.
  back_handlers_[state] = {rt::ClipRef(&owner), std::move(fn)};
}

}  // namespace game
