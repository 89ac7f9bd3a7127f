#pragma once
// The pipes that carry balls between the secret cube's floors: the 3F suction
// pipe that moves up and down over the trolley and sucks its ball up through
// the 4F and 5F pipes to the house or the cannon; the back pipes that take the
// cannon's ball down to the rain gutter; the gutter that drops it into the
// right pot, the trolley or onto the right ground; and the 4F tile that holds
// the 4F back pipe and the treasure chest.

#include <vector>

#include "runtime/canvas.h"
#include "runtime/clip.h"
#include "runtime/clip_registry.h"

namespace game {

namespace cube_pipe_cls {
// The game's own pictures.
inline constexpr const char* kSuction3F = "吸い込みm_789";
inline constexpr const char* kSuctionRun = "吸い込み元元_791";
inline constexpr const char* kSuctionBody4F = "吸込元_パイプ4F_842";
inline constexpr const char* kSuctionBody5F = "吸込元_5Fパイプ_998";
inline constexpr const char* kHole = "穴_吸い込みm_797";
inline constexpr const char* kBackPipe5F = "奥m_5F_パイプ_883";
inline constexpr const char* kBackPipe4F = "奥分割1_パイプ4Fm_1023";
inline constexpr const char* kGutter = "奥m_793";
inline constexpr const char* kGutterBody = "奥_元_794";
// The chest body, placed in the 4F tile by name: another part of the game builds it.
inline constexpr const char* kChestBody = "_4F_宝箱元_849";
// Pieces of our own.
inline constexpr const char* kSleeve = "吸い込み管";        // ttt of the 3F pipe
inline constexpr const char* kSuction4F = "吸い込み4Fm";    // paip_4F_suikomi
inline constexpr const char* kSuction5F = "吸い込み5Fm";    // paip_5F_suikomi
inline constexpr const char* kTile4F = "_4F_紺の四角_縦2";  // shikaku_kon_tate2
}  // namespace cube_pipe_cls

// The 3F pipe is down over the trolley for any stored `suikomi_ichi` but 0:
// the pipe, the slide base and the trolley all read it so.
inline bool suction_down(const rt::Value& suikomi_ichi) { return !(suikomi_ichi == rt::Value(0)); }

// The pipes, the gutter and the 4F tile, each with the floor it stands on.
void add_pipe_children(std::vector<rt::ChildSpec>& out);
void register_pipe_clips(rt::ClipRegistry& r);

// 吸い込みm_789 (paip_3F_suikomi): rests up at "U0" or down at "D1" as
// `suikomi_ichi` says; each play moves it one step.
class SuctionPipe3F : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  SuctionPipe3F() : rt::Clip(table()) {}
  // How far the mouth hangs down on a frame: 0 up, 1 down.
  static double drop_at(int frame);
  void draw(rt::Canvas& c) const override;

 private:
  void hide_until_shown();  // 1
  void appear();            // 6
  void rest();              // 15, 20
};

// 吸い込み管 (ttt of the 3F pipe): the moving sleeve, blinking while the
// slide shuffles.
class SuctionSleeve : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  SuctionSleeve() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
};

// 吸い込み元元_791 (ppp of the sleeve): the ball sucked up out of the trolley.
class SuctionRun : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  SuctionRun() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
};

// The markers paip_4F_suikomi and paip_5F_suikomi: tricks that hold their
// floor's pipe body as ttt. One class, a table per floor.
class SuctionMarker : public rt::Clip {
 public:
  static const rt::ClipTable& floor4();
  static const rt::ClipTable& floor5();
  explicit SuctionMarker(const rt::ClipTable& t) : rt::Clip(t) {}
};

// 吸込元_パイプ4F_842: passes the ball up to the 5F pipe.
class SuctionBody4F : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  SuctionBody4F() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
};

// 吸込元_5Fパイプ_998: hands the ball to the house, or to the cannon while a
// slide is on.
class SuctionBody5F : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  SuctionBody5F() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void to_slide_run();  // 13
  void puff();          // 30
  void to_house();      // 32
};

// 穴_吸い込みm_797 (ana_suikomi): the trick that brings the 3F pipe in.
class SuctionHole : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  SuctionHole() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void appear();  // 6
  void built();   // 20
};

// 奥m_5F_パイプ_883 (paip_oku): swallows the cannon's ball.
class BackPipe5F : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  BackPipe5F() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
};

// 奥分割1_パイプ4Fm_1023 (paip_4F_oku1 of the 4F tile): lets it through to the gutter.
class BackPipe4F : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  BackPipe4F() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
};

// shikaku_kon_tate2: the 4F tile; rattles when the chest in it opens.
class Tile4F : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  Tile4F() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
};

// 奥m_793 (amadoi): the gutter, hanging plumb in each of the cube's layouts.
class GutterMarker : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  GutterMarker() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void register_or_rest();  // 1
};

// 奥_元_794 (ttt of the gutter): routes the ball it gets.
class GutterBody : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  GutterBody() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void route();       // 29
  void to_trolley();  // 38
  void to_ground();   // 56
  void to_pot();      // 70
};

}  // namespace game
