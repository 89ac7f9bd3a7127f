// The total score, score-once marks, medals, bursts and the share offer.

#include <algorithm>

#include "clips/class_names.h"
#include "online/online.h"
#include "root/game_root.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

namespace game {

using rt::Value;

// The total is raised in memory first, then passed to the store, the text on the bar and the
// leaderboard. If the text field is not there, only the display step is skipped.
void GameRoot::score_common_F(uint32_t points) {
  local_score += points;
  save_F("S_iroiro", "score_i", local_score);
  if (auto* text = child("score_all").child("score_i").as<rt::TextField>())
    text->set_text(std::to_string(local_score));
  // The value is read back from the store, so this must follow save_F or the previous total would
  // be sent.
  platform_.online.GameService_SendLeaderboardScore(S_iroiro().get("score_i").to_int());
}

void GameRoot::score_mugen_F(uint32_t points) { score_common_F(points); }

void GameRoot::score_gentei_F(uint32_t points, const std::string& mark) {
  if (S_iroiro().get(mark) == Value(1)) return;
  // The mark is written before the points, so a second call with the same mark ends at the test
  // above.
  shoki_F("S_iroiro", mark, 1);
  score_common_F(points);
}

void GameRoot::medal_get_F(uint32_t points, const std::string& medal_key) {
  if (S_medal().get(medal_key) == Value(1)) return;
  save_F("S_medal", medal_key, 1);
  score_common_F(points);
  // The points are already added, so medals past the 25th still score. With 24 stored this medal
  // makes it 25, and later ones leave the count alone.
  if (S_medal().get("get_medal_i") < Value(25)) {
    ++local_get_medal_i;
    save_F("S_medal", "get_medal_i", local_get_medal_i);
    save_F("S_medal", "get_ari", 1);
  }
}

namespace {
// A burst near an edge moves in so that all of it shows on the stage.
double inside(double at, double art_from, double art_size, double stage_size) {
  // Art from -100 with size 200 on a stage of 480 gives 100 to 380, so a burst at 20 moves to 100.
  // Art larger than the stage would turn the range round, which std::clamp does not allow, so it
  // is centred.
  const double low = -art_from, high = stage_size - (art_from + art_size);
  return low > high ? stage_size / 2 : std::clamp(at, low, high);
}

void place_burst(GameRoot& root, const char* cls, double x, double y) {
  auto burst = root.stage_ref().make_clip(cls);
  if (!burst) return;
  if (auto art = burst->art_bounds()) {
    x = inside(x, art->x, art->w, rt::kStageWidth);
    y = inside(y, art->y, art->h, rt::kStageHeight);
  }
  burst->set_position(x, y);
  root.add_child(burst);
}
}  // namespace

void GameRoot::dupli(double x, double y) { place_burst(*this, cls::kLevelUp, x, y); }

void GameRoot::dupli_medal(double x, double y) { place_burst(*this, cls::kMedalUp, x, y); }

void GameRoot::tweet_on_F(const std::string& strength) {
  set("tweet_ok", 1);
  auto display = child("score_all");
  // While a mark is shown, a new offer only sets tweet_ok. Otherwise "hikaeme" plays the label
  // "hikaeme_on".
  if (display.get("tweet_on") == Value(0)) {
    set("tweet_joutai", strength);
    display.goto_and_play(std::string_view(strength + "_on"));
  }
}

void GameRoot::tweet_off_F() {
  set("tweet_ok", 0);
  auto display = child("score_all");
  if (display.get("tweet_on") == Value(1)) {
    // The strength picks the leaving label, so it is read before being overwritten with "off".
    display.goto_and_play(std::string_view(get("tweet_joutai").to_text() + "_off"));
    set("tweet_joutai", "off");
  }
}

}  // namespace game
