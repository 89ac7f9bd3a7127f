#pragma once
// The ids the platform game service knows the game's achievements and its
// total-score leaderboard by. They are settings of the app: placeholders of
// the same 18-character form until it has its own, replaced by settings.json.

#include <array>
#include <string>
#include <string_view>

namespace game {

inline constexpr int kAchievementCount = 58;

// The game's names of the achievements, by index: achievement_quorrel_box_lvl_0 ...
const std::array<const char*, kAchievementCount>& achievement_names();

struct GameServiceSettings {
  GameServiceSettings();
  std::array<std::string, kAchievementCount> achievementArr;  // the service's ids by index
  std::string leaderboard_total_score = "qrl_leaderboard_00";
};

// The "game_service" object of a settings text: "achievements" maps a name of
// achievement_names() to its id, "leaderboard_total_score" is the id. Anything
// else keeps its placeholder, traced.
GameServiceSettings parse_game_service_settings(std::string_view json);
// The settings file at path; a missing file gives the placeholders.
GameServiceSettings load_game_service_settings(const std::string& path);

}  // namespace game
