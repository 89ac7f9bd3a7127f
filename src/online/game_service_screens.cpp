/*
 * Draws the sign-in button and the record board, and handles taps on them. The button's frame
 * decides its look: a tap goes to the online seam, and the caption changes later, when the clip is
 * moved to "on" or "off". The board holds no copy of the records; draw reads the store anew, so
 * the keys it builds from the settings' ids must be those the records were written under.
 * open_service_board replaces a board shown earlier.
 */
#include "online/game_service_screens.h"

#include <cmath>

#include "clips/palette.h"
#include "online/game_service_settings.h"
#include "online/inquiry.h"
#include "online/online.h"
#include "root/game_root.h"
#include "runtime/canvas.h"
#include "screens/screen_parts.h"

namespace game {

using rt::ChildSpec;
using rt::run;

namespace {
constexpr rt::Rect kButtonBox{-72, -24, 144, 48};
constexpr rt::Color kServiceGreen = rt::Color::hex(0x2E9E5B);

// A game pad: the sign of the game service.
void draw_pad(rt::Canvas& c, double x, double y, rt::Color ink) {
  // The cross is two bars crossing at (x - 6, y). Cross and dots are painted in the service green,
  // so on the green button they look like holes in the pad.
  c.rounded_rect(x - 15, y - 9, 30, 18, 8);
  c.fill(ink);
  c.rect(x - 10, y - 1.5, 8, 3);
  c.fill(kServiceGreen);
  c.rect(x - 7.5, y - 4, 3, 8);
  c.fill(kServiceGreen);
  c.circle(x + 6, y - 2, 2);
  c.fill(kServiceGreen);
  c.circle(x + 10, y + 2, 2);
  c.fill(kServiceGreen);
}
}  // namespace

// ---- g__all_39 ---------------------------------------------------------------------

const rt::ClipTable& GameServiceButton::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kGameServiceButton;
    t.frames = 3;
    t.labels = {{"on", 2}, {"off", 3}};
    t.scripts = {{1, run(&GameServiceButton::arm_sign_in)}};
    t.children = {ChildSpec{"g_btn", cls::kGameServiceButtonHit, 1, 3}};
    return t;
  }();
  return t;
}

// Runs on frame 1, where stop then holds the clip. That frame's label is not "off", so the button
// offers sign-in until it is sent elsewhere.
void GameServiceButton::arm_sign_in() {
  if (auto* button = child("g_btn").get()) button->on_click([this] { sign_in(); });
  GameRoot* root = root_of(*this);
  set_visible(root && GetDeviceType(*root) == DeviceType_Android);
  stop();
}

void GameServiceButton::sign_in() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  root->se_F("p_push");
  root->platform().online.GameService_SignIn();
}

void GameServiceButton::draw(rt::Canvas& c) const {
  const bool signed_in = current_label() == "off";
  const rt::Rect& b = kButtonBox;
  c.rounded_rect(b.x, b.y, b.w, b.h, 12);
  c.fill(signed_in ? palette::kDisabled : kServiceGreen, true);
  c.stroke(palette::kWhite, 2);
  draw_pad(c, b.x + 26, 0, palette::kWhite);
  const char* caption = signed_in ? in_language(*this, "サインイン中", "Signed in")
                                  : in_language(*this, "サインイン", "Sign in");
  draw_centred_text(c, caption, {b.x + 44, b.y, b.w - 50, b.h},
                    {signed_in ? 15.0 : 17.0, palette::kWhite, rt::Align::kCenter, true});
}

std::optional<rt::Rect> GameServiceButton::art_bounds() const { return kButtonBox; }

// ---- the desktop board ------------------------------------------------------------------

namespace {
constexpr rt::Rect kStage{0, 0, 480, 800};
constexpr rt::Rect kCard{30, 90, 420, 620};
constexpr double kRowH = 16;

// An achievement's name of the settings as a player reads it:
// "achievement_get_the_key" shows as "get the key".
std::string achievement_title(int index) {
  std::string name = achievement_names()[index];
  if (name.starts_with("achievement_")) name.erase(0, 12);
  std::string out;
  for (char ch : name) {
    // A run of underscores gives one space, and none comes first: "quorrel_box__full_complete"
    // becomes "quorrel box full complete".
    if (ch != '_') out += ch;
    else if (!out.empty() && out.back() != ' ') out += ' ';
  }
  return out;
}
}  // namespace

ServiceBoard::ServiceBoard(Kind kind) : kind_(kind) { set_name(kServiceBoardName); }

namespace {
// Null when there is no root or the platform names no records store; callers then show nothing
// held and no score.
rt::Store* records_of(const rt::Clip& clip) {
  GameRoot* root = root_of(clip);
  if (!root || root->platform().game_service_records.empty()) return nullptr;
  return &root->platform().stores.open(root->platform().game_service_records);
}
}  // namespace

bool ServiceBoard::held(int index) const {
  rt::Store* records = records_of(*this);
  GameRoot* root = root_of(*this);
  if (!records || !root) return false;
  // Having the key is enough, whatever its value. The key is built from the service id, not the
  // name, so changed ids in the settings make older records look unheld.
  return records->has("achievement." + root->platform().game_service.achievementArr[index]);
}

int ServiceBoard::achievements_held() const {
  int n = 0;
  for (int i = 0; i < kAchievementCount; ++i) n += held(i) ? 1 : 0;
  return n;
}

std::optional<double> ServiceBoard::best_score() const {
  rt::Store* records = records_of(*this);
  GameRoot* root = root_of(*this);
  if (!records || !root) return std::nullopt;
  rt::Value best =
      records->get("leaderboard." + root->platform().game_service.leaderboard_total_score);
  // Unset is told apart from a score of 0, which is a real best and takes first place.
  if (best.is_unset()) return std::nullopt;
  return best.to_number();
}

void ServiceBoard::draw(rt::Canvas& c) const {
  // Painted back to front: the shade over the stage, the card, its 64-high title band, then the
  // contents, so the order of the calls matters.
  c.rect(kStage.x, kStage.y, kStage.w, kStage.h);
  c.fill(palette::kShade);
  c.rounded_rect(kCard.x, kCard.y, kCard.w, kCard.h, 18);
  c.fill(palette::kPaper, true);
  c.stroke(kServiceGreen, 4);
  c.rounded_rect(kCard.x, kCard.y, kCard.w, 64, 18);
  c.fill(kServiceGreen);
  draw_pad(c, kCard.x + 40, kCard.y + 32, palette::kWhite);
  if (kind_ == Kind::kAchievements)
    draw_achievements(c);
  else
    draw_leaderboard(c);
  draw_centred_text(c, in_language(*this, "タップでとじる", "Tap to close"),
                    {kCard.x, kCard.y + kCard.h - 44, kCard.w, 32},
                    {16, palette::kInk, rt::Align::kCenter, false});
}

void ServiceBoard::draw_achievements(rt::Canvas& c) const {
  const rt::TextStyle title{24, palette::kWhite, rt::Align::kCenter, true};
  draw_centred_text(c, in_language(*this, "実績", "Achievements"),
                    {kCard.x + 60, kCard.y, kCard.w - 120, 64}, title);
  draw_centred_text(
      c, std::to_string(achievements_held()) + " / " + std::to_string(kAchievementCount),
      {kCard.x, kCard.y + 70, kCard.w, 36}, {22, palette::kInk, rt::Align::kCenter, true});
  // Two columns of names, each marked held or still locked.
  const double column_w = (kCard.w - 40) / 2, top = kCard.y + 112;
  // 58 names make 29 rows, so index 29 starts the second column at its top. Rows run from y 202 to
  // 202 + 29 * 16 = 666, just where the closing line begins, so a taller row or more names would
  // run into it.
  const int rows = (kAchievementCount + 1) / 2;
  for (int i = 0; i < kAchievementCount; ++i) {
    const double x = kCard.x + 20 + (i / rows) * column_w;
    const double y = top + (i % rows) * kRowH;
    const bool got = held(i);
    c.rounded_rect(x + 2, y + 1, column_w - 4, kRowH - 2, 4);
    c.fill(got ? palette::kGold : palette::kSky);
    c.text((got ? "✓ " : "・ ") + achievement_title(i), {x + 8, y, column_w - 12, kRowH},
           {11, got ? palette::kInk : palette::kDisabled, rt::Align::kLeft, got});
  }
}

void ServiceBoard::draw_leaderboard(rt::Canvas& c) const {
  const rt::TextStyle title{24, palette::kWhite, rt::Align::kCenter, true};
  draw_centred_text(c, in_language(*this, "ランキング", "Leaderboard"),
                    {kCard.x + 60, kCard.y, kCard.w - 120, 64}, title);
  draw_centred_text(c, in_language(*this, "トータルスコア", "Total score"),
                    {kCard.x, kCard.y + 150, kCard.w, 40},
                    {22, palette::kInk, rt::Align::kCenter, true});
  std::optional<double> best = best_score();
  std::string shown = "-";
  // A value that is not finite shows the same dash as no score; otherwise any fraction is dropped,
  // 99.7 becoming 99.
  if (best && std::isfinite(*best)) shown = rt::number_to_text(std::floor(*best));
  c.rounded_rect(kCard.x + 40, kCard.y + 200, kCard.w - 80, 120, 16);
  c.fill(palette::kGold);
  // One player on this device: the best score is first, once there is one.
  const std::string rank = !best ? "-" : in_language(*this, "1位", "#1");
  draw_centred_text(c, rank, {kCard.x + 50, kCard.y + 200, 80, 120},
                    {34, palette::kInk, rt::Align::kCenter, true});
  draw_centred_text(c, shown, {kCard.x + 130, kCard.y + 200, kCard.w - 180, 120},
                    {36, palette::kInk, rt::Align::kCenter, true});
  draw_centred_text(c, in_language(*this, "あなたの記録", "Your best"),
                    {kCard.x, kCard.y + 330, kCard.w, 32},
                    {18, palette::kInk, rt::Align::kCenter, false});
}

std::optional<rt::Rect> ServiceBoard::art_bounds() const { return kStage; }

void open_service_board(GameRoot& root, ServiceBoard::Kind kind) {
  // Both boards carry one name, so the earlier one is taken off first and a lookup by that name
  // finds the new one.
  if (rt::Clip* shown = root.child(kServiceBoardName).get()) shown->remove_from_parent();
  auto board = std::make_shared<ServiceBoard>(kind);
  ServiceBoard* raw = board.get();
  // The handler holds a plain pointer: a shared_ptr kept in the board's own handler would keep the
  // board alive for good. It is taken before the move below empties board.
  board->on_click([raw] { raw->remove_from_parent(); });
  root.add_child(std::move(board));
}

}  // namespace game
