// The root's store functions: write-through saves, defaults, clearing.

#include "root/game_root.h"

namespace game {

using rt::Value;

// Strict: a stored 0 equals "" under the loose rules, and it is a value.
bool GameRoot::missing(const Value& v) {
  // Unset, null and empty text count as missing. A stored 0 has no text to test, so it is kept and
  // no default replaces it.
  if (v.is_unset() || v.is_null()) return true;
  const std::string* text = v.text();
  return text && text->empty();
}

// Each call flushes, so the value is written through at once. Code that sets many keys should set
// them all and flush once, as shoki_all_F does.
void GameRoot::save_F(const std::string& store_name, const std::string& key, const Value& v) {
  rt::Store& s = store(store_name);
  s.set(key, v);
  s.flush();
}

// Writes only when the key is missing, so a value saved earlier wins over the default.
void GameRoot::shoki_F(const std::string& store_name, const std::string& key, const Value& v) {
  if (missing(store(store_name).get(key))) save_F(store_name, key, v);
}

void GameRoot::clear_F(const std::string& store_name) { store(store_name).clear(); }

// Overwrites whatever is there, including the 0 that shoki_all_F fills in for s_usrId.
void GameRoot::store_user_id(const Value& id) {
  S_iroiro().set("s_usrId", id);
  S_iroiro().flush();
}

namespace {
// Each name is the first part of two store keys, such as "aka_now_lvl" and "aka_now_exp". Changing
// one would leave its saved values unread.
const char* const kColours[] = {"normal", "aka", "murasaki", "shiro", "daidai",
                                "ki",     "momo", "sekika",  "ao",    "kuro"};
}

// Every default that is missing is set, then each store is flushed once: one
// write to the device for all of them, not one per key.
void GameRoot::shoki_all_F() {
  auto fill = [this](rt::Store& s, const std::string& key, const Value& v) {
    if (missing(s.get(key))) s.set(key, v);
  };
  const char* iroiro[] = {"s_order",           "s_usrId",           "download_status",
                          "download_order_page", "achievement_save1", "achievement_save2",
                          "how_to_shoki",      "score_i"};
  for (const char* key : iroiro) fill(S_iroiro(), key, 0);
  S_iroiro().flush();
  // The local copies are read back after the fill, so they hold the saved value where there is one
  // and the default otherwise.
  local_score = S_iroiro().get("score_i").to_uint();

  auto medal = [this, &fill](const std::string& key, int v) { fill(S_medal(), key, v); };
  medal("himitsu_lvl", 0);
  local_himitsu_lvl = S_medal().get("himitsu_lvl").to_uint();
  // A first run stores 5 here, while a saved 12 stays 12 and is what the local copy gets.
  medal("next_lvl", 5);
  local_next_lvl = S_medal().get("next_lvl").to_uint();
  medal("get_medal_i", 0);
  local_get_medal_i = S_medal().get("get_medal_i").to_uint();
  medal("now_medal_i", 0);
  local_now_medal_i = S_medal().get("now_medal_i").to_uint();
  medal("get_ari", 0);
  medal("lvl_up_ari", 0);
  // Makes the keys "h1" to "h20".
  for (int h = 1; h <= 20; ++h) medal("h" + std::to_string(h), 0);
  const std::pair<const char*, int> world[] = {
      {"slide_lvl", 0},    {"suigen", 0},       {"akuma_lvl", 1},    {"ie_lvl", 1},
      {"key_get", 0},      {"takara_get", 0},   {"nyoubou", 0},      {"lever_ichi", 1},
      {"suikomi_ichi", 1}, {"torokko_ichi", 0}, {"slide1_ichi", 1},  {"slide2_ichi", 1},
      {"slide3_ichi", 0},  {"kawa_1F", 0},      {"shokubutsu1", 0},  {"shokubutsu2", 0},
      {"shokubutsu3", 0},  {"shokubutsu4", 0},  {"shokubutsu_i", 0},
  };
  for (auto& [key, v] : world) medal(key, v);
  local_shokubutsu_i = S_medal().get("shokubutsu_i");
  for (const char* key : {"vanilla_L_lvl", "vanilla_R_lvl", "data_w_shoki", "ball_max_i"})
    medal(key, 0);
  for (const char* c : kColours) {
    medal(std::string(c) + "_now_lvl", 0);
    medal(std::string(c) + "_now_exp", 0);
  }
  medal("ao_kuro_ok", 0);
  S_medal().flush();
}

// The refill must come after both clears. It also reloads the local copies; without that, the next
// score or medal would be counted on from the old totals and saved again.
void GameRoot::data_reset_F() {
  clear_F("S_iroiro");
  clear_F("S_medal");
  shoki_all_F();
}

}  // namespace game
