/*
 * Gives the ids the game service knows the achievements and leaderboard by, taken from a JSON file
 * over built-in placeholders. Loading reads the file, and parsing starts from a full set of
 * placeholders, replacing an id only when a usable one is given. Problems are traced and passed
 * over, so callers get a filled achievement array in every case. An achievement's place in the
 * name table is its index in that array and in the pending bits.
 */
#include "online/game_service_settings.h"

#include <cstdio>
#include <optional>

#include "runtime/files.h"
#include "runtime/json.h"
#include "runtime/trace.h"

namespace game {

using rt::Value;

// The order is fixed by saved data: an entry's place is its bit in the stored pending words, so
// inserting or moving a name would turn a pending bit into another achievement.
// "achievement_get_the_key" is 37, bit 5 of the second word. A list too short for
// kAchievementCount would leave null pointers, which the comparisons with std::string cannot take.
const std::array<const char*, kAchievementCount>& achievement_names() {
  static const std::array<const char*, kAchievementCount> names = {
      "achievement_quorrel_box_lvl_0",          "achievement_quorrel_box_lvl_1",
      "achievement_quorrel_box_lvl_2",          "achievement_quorrel_box_lvl_3",
      "achievement_quorrel_box_lvl_4",          "achievement_quorrel_box_lvl_5",
      "achievement_quorrel_box_lvl_6",          "achievement_quorrel_box_lvl_7",
      "achievement_quorrel_box_lvl_8",          "achievement_quorrel_box_lvl_9",
      "achievement_quorrel_box_lvl_max",        "achievement_quorrel_medal_1_get",
      "achievement_quorrel_medal_2_get",        "achievement_quorrel_medal_3_get",
      "achievement_quorrel_medal_4_get",        "achievement_quorrel_medal_5_get",
      "achievement_quorrel_medal_6_get",        "achievement_quorrel_medal_7_get",
      "achievement_quorrel_medal_8_get",        "achievement_quorrel_medal_9_get",
      "achievement_quorrel_medal_10_get",       "achievement_quorrel_medal_11_get",
      "achievement_quorrel_medal_12_get",       "achievement_quorrel_medal_13_get",
      "achievement_quorrel_medal_14_get",       "achievement_quorrel_medal_15_get",
      "achievement_quorrel_medal_16_get",       "achievement_quorrel_medal_17_get",
      "achievement_quorrel_medal_18_get",       "achievement_quorrel_medal_19_get",
      "achievement_quorrel_medal_20_get",       "achievement_quorrel_medal_21_get",
      "achievement_quorrel_medal_22_get",       "achievement_quorrel_medal_23_get",
      "achievement_quorrel_medal_24_get",       "achievement_quorrel_medal_25_get",
      "achievement_quorrel_medal_26_get",       "achievement_get_the_key",
      "achievement_ostrel_cube_lvl_1",          "achievement_ostrel_cube_lvl_2",
      "achievement_ostrel_cube_lvl_3",          "achievement_ostrel_cube_lvl_4",
      "achievement_ostrel_cube_lvl_5",          "achievement_ostrel_cube_lvl_max",
      "achievement_pink_egg_lvl_max",           "achievement_red_egg_lvl_max",
      "achievement_orange_egg_lvl_max",         "achievement_white_egg_lvl_max",
      "achievement_purple_egg_lvl_max",         "achievement_yellow_egg_lvl_max",
      "achievement_peach_egg_lvl_max",          "achievement_stone_egg_lvl_max",
      "achievement_blue_egg_lvl_max",           "achievement_black_egg_lvl_max",
      "achievement_quorrel_box__full_complete", "achievement_go_to_the_pelmira_site",
      "achievement_go_to_the_orvinde_site",     "achievement_go_to_the_zandrel_site",
  };
  return names;
}

GameServiceSettings::GameServiceSettings() {
  for (int i = 0; i < kAchievementCount; ++i) {
    char id[32];
    // Index 7 gives "qrl_achievement_07": 18 characters and the closing zero, well within 32.
    std::snprintf(id, sizeof id, "qrl_achievement_%02d", i);
    achievementArr[i] = id;
  }
}

namespace {

void trace_settings(const std::string& why) { rt::trace("settings: game_service: " + why); }

int index_of_name(const std::string& name) {
  const auto& names = achievement_names();
  for (int i = 0; i < kAchievementCount; ++i)
    if (name == names[i]) return i;
  return -1;
}

// An id the service could have given: a text, not empty.
std::optional<std::string> id_text(const Value& v, const std::string& what) {
  const std::string* text = v.text();
  if (!text || text->empty()) {
    trace_settings(what + " is not a text; the placeholder stays");
    return std::nullopt;
  }
  if (text->size() != 18) trace_settings(what + " is not 18 characters long; taken as it is");
  return *text;
}

}  // namespace

GameServiceSettings parse_game_service_settings(std::string_view json) {
  GameServiceSettings s;
  std::string error;
  std::optional<Value> doc = rt::parse_json(json, &error);
  if (!doc || !doc->is_object()) {
    // doc is empty when parsing failed and set when it parsed to something else, which picks the
    // message.
    trace_settings(doc ? "the file is not a JSON object" : "unreadable JSON: " + error);
    return s;
  }
  const Value service = doc->get("game_service");
  // A missing section is no error: the placeholders come back without a trace. A section of the
  // wrong type is traced.
  if (service.is_unset()) return s;
  if (!service.is_object()) {
    trace_settings("not an object; the placeholders stay");
    return s;
  }
  // A bad leaderboard id does not end the parse; the achievements below are still read.
  if (const Value board = service.get("leaderboard_total_score"); !board.is_unset())
    if (auto id = id_text(board, "leaderboard_total_score")) s.leaderboard_total_score = *id;
  const Value achievements = service.get("achievements");
  if (achievements.is_unset()) return s;
  auto fields = achievements.as_object();
  if (!fields) {
    trace_settings("achievements is not an object; the placeholders stay");
    return s;
  }
  // Each entry stands alone: an unknown name or unusable id is traced and the rest still apply.
  // Entries left out keep their placeholders, so a file may name just a few achievements.
  for (const auto& [name, id] : *fields) {
    const int index = index_of_name(name);
    if (index < 0) {
      trace_settings("achievements." + name + ": the game has no such achievement");
      continue;
    }
    if (auto text = id_text(id, "achievements." + name)) s.achievementArr[index] = *text;
  }
  return s;
}

GameServiceSettings load_game_service_settings(const std::string& path) {
  std::optional<std::string> text = rt::read_file(path);
  if (!text) {
    trace_settings("no settings file at " + path + "; the placeholder ids are used");
    // The braces run the constructor, so the achievement ids are the numbered placeholders, not
    // empty texts.
    return {};
  }
  return parse_game_service_settings(*text);
}

}  // namespace game
