#pragma once
// What the player sees of the game service: the root's button GooglePlay_btn,
// which offers sign-in ("on") or shows the player signed in ("off"), and, on
// the desktop, a board of ours in place of the service's own achievement and
// leaderboard screens, drawn from the records the desktop service keeps.

#include <optional>

#include "runtime/clip.h"
#include "runtime/clip_registry.h"

namespace game {

class GameRoot;

namespace cls {
inline constexpr const char* kGameServiceButton = "g__all_39";
inline constexpr const char* kGameServiceButtonHit = "ゲームサービスボタン";
}  // namespace cls

// g__all_39: frame 1 arms g_btn and shows the button on Android only; "on" 2, "off" 3.
class GameServiceButton : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  GameServiceButton() : rt::Clip(table()) {}

  void GooglePlayBtn_On() { goto_and_stop("on"); }
  void GooglePlayBtn_Off() { goto_and_stop("off"); }

  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  void arm_sign_in();  // 1
  void sign_in();
};

// The board over the whole stage; a tap anywhere closes it.
class ServiceBoard : public rt::Clip {
 public:
  enum class Kind { kAchievements, kLeaderboard };
  explicit ServiceBoard(Kind kind);

  Kind kind() const { return kind_; }
  // From the records: achievements the service holds, of the game's 58.
  int achievements_held() const;
  // The best total score the service holds; none before the first.
  std::optional<double> best_score() const;

  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override;

 private:
  bool held(int index) const;
  void draw_achievements(rt::Canvas& c) const;
  void draw_leaderboard(rt::Canvas& c) const;
  Kind kind_;
};

inline constexpr const char* kServiceBoardName = "service_board";
// Puts a board on top of the root, in place of one shown already.
void open_service_board(GameRoot& root, ServiceBoard::Kind kind);

}  // namespace game
