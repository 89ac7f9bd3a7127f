#pragma once
// The secret cube's water chain: a source on the fifth floor, rivers,
// waterfalls and a pond down to the first-floor river, two fences on the
// third floor and the lever that chooses between them. Each piece rests by
// the "medal" store when it is made and hands the water's arrival ("on") and
// its draining ("off") on to the next piece.

#include <optional>
#include <string>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/clip.h"
#include "runtime/clip_registry.h"

namespace game {

class GameRoot;

// How far down the water reaches, read from the store at the moment of use.
enum class Reach {
  kSourceFull,  // suigen 1
  kFlows,       // and slide_lvl 0
  kFront,       // and lever_ichi 1
};
bool water_reaches(GameRoot& root, Reach reach);
// The same for a clip on the stage; false off the stage.
bool water_reaches(const rt::Clip& on_stage, Reach reach);

// The end of every drain hands control back to exactly one waiter: a ball on
// the lever, the cube's sideways slide, or else the sun.
void hand_back_drain(rt::Clip& cube);

// What a piece draws, and over which frames its water comes and goes.
struct WaterArt {
  enum Kind { kSource, kCell, kRiver, kFall, kPond, kRiver1F } kind;
  rt::Rect box;  // in the piece's own space
  int on_from, on_stay, off_from, off_to;
};

// A piece of the chain: frame 1 registers it and rests it on "on_stay" when
// the water reaches it, else on "stay".
class WaterPiece : public rt::Clip {
 public:
  WaterPiece(const rt::ClipTable& t, Reach reach, WaterArt art)
      : rt::Clip(t), reach_(reach), art_(art) {}
  // 0 dry .. 1 full, by the frame.
  double water_share() const;
  void draw(rt::Canvas& c) const override;
  std::optional<rt::Rect> art_bounds() const override { return art_.box; }

 protected:
  // The table's own frames around a piece's scripts: frame 1, the rests.
  static rt::ClipTable piece_table(const char* cls, int frames,
                                   std::vector<std::pair<std::string, int>> labels,
                                   std::vector<std::pair<int, rt::Script>> scripts);
  void register_and_rest();  // 1
  void rest() { stop(); }
  void to_stay() { goto_and_stop("stay"); }
  // The cube the piece stands in (the source stands in a tile of the cube).
  rt::Clip* cube() const;
  void send(const std::string& name, const char* label) const;
  GameRoot* game_root() const;

 private:
  Reach reach_;
  WaterArt art_;
};

// shikaku_kon_yoko: the fifth-floor tile that holds the source and its cell.
class SourceTile : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  SourceTile() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;
};

// _5F_水源m_1003.
class CubeSource : public WaterPiece {
 public:
  static const rt::ClipTable& table();
  CubeSource();

 private:
  void fill();   // 7
  void empty();  // 28
};

// 水源1マスm_1005: repeats the source's picture.
class SourceCell : public WaterPiece {
 public:
  static const rt::ClipTable& table();
  SourceCell();

 private:
  void fill();  // 7
};

// _5F_川m_1008.
class River5F : public WaterPiece {
 public:
  static const rt::ClipTable& table();
  River5F();

 private:
  void fall_on();   // 19
  void fall_off();  // 43
};

// _5F_滝m_1010.
class Fall5F : public WaterPiece {
 public:
  static const rt::ClipTable& table();
  Fall5F();

 private:
  void pond_on();   // 19
  void pond_off();  // 38
};

// _3F池m_812, with its body ttt (_3F池元_813).
class Pond3F : public WaterPiece {
 public:
  static const rt::ClipTable& table();
  Pond3F();

 private:
  void fisher_moves();  // 7
  void fence_fills();   // 14
  void ball_sinks();    // 30
  void drain();         // 50
};

// _3F池元_813: which way the pond runs out, "L0" or "R1".
class PondBody : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  PondBody() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void by_the_lever();  // 1
};

// The fences _3F川柵前m_816 (saku_mae, front) and _3F川柵奥m_810 (saku_oku,
// back): tricks with the runs "saku" (closed), "kesu" (the water goes) and
// "mizu" (the water comes).
class Fence : public rt::Clip {
 public:
  static const rt::ClipTable& front();
  static const rt::ClipTable& back();
  Fence(const rt::ClipTable& t, bool front) : rt::Clip(t), front_(front) {}
  // The pond's drain: "kesu", owing the drain's hand-back when it goes no further.
  void drain_from_pond();

 private:
  static rt::ClipTable fence_table(const char* cls, const char* body_cls);
  void register_trick();  // 1
  void appear();          // 7
  void rest() { stop(); }
  void close();   // 30
  void closed();  // 38
  void gone();    // 54
  void fill();    // 58
  void filled();  // 66
  bool front_;
};

// The fence bodies: "saku", "mizu" or "non", set on frame 1 from the store.
class FenceBody : public rt::Clip {
 public:
  static const rt::ClipTable& front();
  static const rt::ClipTable& back();
  FenceBody(const rt::ClipTable& t, bool front) : rt::Clip(t), front_(front) {}
  void draw(rt::Canvas& c) const override;

 private:
  static rt::ClipTable body_table(const char* cls);
  void by_the_store();  // 1
  bool front_;
};

// _3F川m_818.
class River3F : public WaterPiece {
 public:
  static const rt::ClipTable& table();
  River3F();

 private:
  void push_slide();  // 7
  void falls_on();    // 19
  void fall_off();    // 39
};

// _2F_滝m_597.
class Fall2F : public WaterPiece {
 public:
  static const rt::ClipTable& table();
  Fall2F();

 private:
  void river_on();    // 19
  void ball_lands();  // 46
  void lower_off();   // 62
};

// _1F_滝m_568.
class Fall1F : public WaterPiece {
 public:
  static const rt::ClipTable& table();
  Fall1F();

 private:
  void river_off();  // 39
};

// _1F_水m_566: "stay" on frame 2, "on_stay" on frame 20.
class River1F : public WaterPiece {
 public:
  static const rt::ClipTable& table();
  River1F();

 private:
  void dry();           // 2
  void arrives();       // 6
  void ball_drops();    // 19
  void full();          // 20
  void runs_dry();      // 32
  void hands_back();    // 40
  void beds_cleared();  // frame 2 and the drain
};

// _3F_レバーm_801: a trick holding a ball while the water settles.
class LeverMarker : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  LeverMarker() : rt::Clip(table()) {}

 private:
  void register_trick();  // 1
  void appear();          // 6
  void rest() { stop(); }
  void ball_arrives();  // 29 "kirikae"
  void ball_leaves();   // 38
  void to_trolley();    // 52
  void to_ground();     // 68
};

// _3F_レバー元_802: "R_stay" (frame 8) and "L_stay" (frame 19), saving the side.
class LeverBody : public rt::Clip {
 public:
  static const rt::ClipTable& table();
  LeverBody() : rt::Clip(table()) {}
  void draw(rt::Canvas& c) const override;

 private:
  void by_the_store();  // 1
  void rests_right();   // 8
  void turned_left();   // 14
  void rests_left();    // 19
  void turned_right();  // 25
  void to_right();      // 26
};

// The chain's places in the cube's table.
void add_water_children(std::vector<rt::ChildSpec>& out);
void register_water_clips(rt::ClipRegistry& r);

}  // namespace game

namespace game::water_cls {

inline constexpr const char* kSourceTile = "四角_紺_横";  // ours: the source's tile
inline constexpr const char* kSource = "_5F_水源m_1003";
inline constexpr const char* kSourceCell = "水源1マスm_1005";
inline constexpr const char* kRiver5F = "_5F_川m_1008";
inline constexpr const char* kFall5F = "_5F_滝m_1010";
inline constexpr const char* kPond = "_3F池m_812";
inline constexpr const char* kPondBody = "_3F池元_813";
inline constexpr const char* kFrontFence = "_3F川柵前m_816";
inline constexpr const char* kFrontFenceBody = "_3F川柵前元_817";
inline constexpr const char* kBackFence = "_3F川柵奥m_810";
inline constexpr const char* kBackFenceBody = "_3F川柵奥元_811";
inline constexpr const char* kRiver3F = "_3F川m_818";
inline constexpr const char* kFall2F = "_2F_滝m_597";
inline constexpr const char* kFall1F = "_1F_滝m_568";
inline constexpr const char* kRiver1F = "_1F_水m_566";
inline constexpr const char* kLever = "_3F_レバーm_801";
inline constexpr const char* kLeverBody = "_3F_レバー元_802";

}  // namespace game::water_cls
