// The water chain's shared rules, and its top: the source with its cell on
// the fifth floor, the 5F river and the 5F waterfall down to the pond.

#include "root/game_root.h"
#include "secret/cube.h"
#include "secret/water.h"

namespace game {

using rt::run;
using rt::Value;
namespace wc = water_cls;

// Each reach includes the tests of the one before it. With suigen 1, slide_lvl 0 and lever_ichi 0,
// kSourceFull and kFlows hold but kFront does not.
bool water_reaches(GameRoot& root, Reach reach) {
  rt::Store& m = root.S_medal();
  if (m.get("suigen") != Value(1)) return false;
  if (reach == Reach::kSourceFull) return true;
  if (m.get("slide_lvl") != Value(0)) return false;
  return reach == Reach::kFlows || m.get("lever_ichi") == Value(1);
}

bool water_reaches(const rt::Clip& on_stage, Reach reach) {
  GameRoot* root = root_of(on_stage);
  return root && water_reaches(*root, reach);
}

// The waiter's flag is cleared before it is woken, so a later drain does not wake it again. The
// lever is asked first: if both flags are set, akuma_on stays set for the next drain.
void hand_back_drain(rt::Clip& cube) {
  if (cube.get("lever_on") == Value(1)) {
    cube.set("lever_on", 0);
    cube.child("lever").goto_and_play("ball_otosu");
  } else if (cube.get("akuma_on") == Value(1)) {
    cube.set("akuma_on", 0);
    cube.play();
  } else {
    cube.child("kumo_R").child("taiyou").goto_and_play("off");
  }
}

// ---- the pieces' common frames ------------------------------------------------------

rt::ClipTable WaterPiece::piece_table(const char* cls, int frames,
                                      std::vector<std::pair<std::string, int>> labels,
                                      std::vector<std::pair<int, rt::Script>> scripts) {
  rt::ClipTable t;
  t.class_name = cls;
  t.frames = frames;
  t.labels = std::move(labels);
  t.scripts = std::move(scripts);
  // Frame 1 is added here for every piece, so a piece's own list starts at a later frame. Its
  // labels must include "on_stay" and "stay", which that script jumps to.
  t.scripts.emplace_back(1, run(&WaterPiece::register_and_rest));
  return t;
}

// Jumping straight to a rest skips the arrival's frames, so a piece made with the water already
// there does not repeat their sounds, scores or messages to the next piece. Without a root it
// stops on frame 1, which draws dry.
void WaterPiece::register_and_rest() {
  mc_push_once(*this);
  GameRoot* root = game_root();
  if (!root) return stop();
  goto_and_stop(water_reaches(*root, reach_) ? "on_stay" : "stay");
}

// The search goes upwards because the source's parent is its tile and not the cube; the parent
// serves only when no SecretCube is found above.
rt::Clip* WaterPiece::cube() const {
  if (SecretCube* cube = cube_above(*this)) return cube;
  return parent();
}

void WaterPiece::send(const std::string& name, const char* label) const {
  if (rt::Clip* c = cube()) c->child(name).goto_and_play(label);
}

GameRoot* WaterPiece::game_root() const { return root_of(*this); }

// The first frame of a run already counts as one step and the last completes it. For the 5F river,
// frame 2 gives 1/19 and frame 20 gives 1; draining, frame 21 gives 22/23 and frame 43 gives 0.
double WaterPiece::water_share() const {
  const int f = current_frame();
  const WaterArt& a = art_;
  if (f >= a.on_from && f <= a.on_stay)
    return a.on_stay == a.on_from ? 1 : double(f - a.on_from + 1) / (a.on_stay - a.on_from + 1);
  if (f >= a.off_from && f <= a.off_to)
    return 1 - double(f - a.off_from + 1) / (a.off_to - a.off_from + 1);
  return 0;
}

// ---- shikaku_kon_yoko -------------------------------------------------------------------

const rt::ClipTable& SourceTile::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = wc::kSourceTile;
    // The source finds its cell through this tile by the name "suigen_1masu", so the two must stay
    // siblings under these names.
    t.children = {rt::ChildSpec{"suigen_1masu", wc::kSourceCell, 1, 1, {0, 14}},
                  rt::ChildSpec{"suigen", wc::kSource, 1, 1, {0, -4}}};
    return t;
  }();
  return t;
}

// ---- _5F_水源m_1003 ---------------------------------------------------------------------

const rt::ClipTable& CubeSource::table() {
  static const rt::ClipTable t =
      piece_table(wc::kSource, 39, {{"on", 2}, {"on_stay", 16}, {"off", 17}, {"stay", 39}},
                  {{7, run(&CubeSource::fill)},
                   {16, run(&CubeSource::rest)},
                   {28, run(&CubeSource::empty)},
                   {38, run(&CubeSource::to_stay)},
                   {39, run(&CubeSource::rest)}});
  return t;
}
// The four numbers repeat the table's frames: "on", "on_stay", "off" and the last draining frame.
// Moving a label means changing both, or the picture no longer matches the scripts.
CubeSource::CubeSource()
    : WaterPiece(table(), Reach::kSourceFull,
                 {WaterArt::kSource, {-18, -14, 36, 20}, 2, 16, 17, 38}) {}

// From this frame the store counts the source as full, though the picture is still filling. Only
// the cell is started here; the source sends nothing to the 5F river.
void CubeSource::fill() {
  GameRoot* root = game_root();
  if (!root) return;
  root->se_F("lv_up");
  root->save_F("S_medal", "suigen", 1);
  if (rt::Clip* tile = parent()) tile->child("suigen_1masu").goto_and_play("on");
  root->score_F(10, "s_suigen");
}

// The store turns dry in the middle of the drain: at frame 28 the picture still shows 1 - 12/22,
// about 45 percent. From here water_reaches() is false for every reach.
void CubeSource::empty() {
  if (GameRoot* root = game_root()) root->save_F("S_medal", "suigen", 0);
  if (rt::Clip* tile = parent()) tile->child("suigen_1masu").goto_and_play("off");
}

// ---- 水源1マスm_1005 --------------------------------------------------------------------

const rt::ClipTable& SourceCell::table() {
  static const rt::ClipTable t =
      piece_table(wc::kSourceCell, 39, {{"on", 2}, {"on_stay", 16}, {"off", 17}, {"stay", 39}},
                  {{7, run(&SourceCell::fill)},
                   {16, run(&SourceCell::rest)},
                   {38, run(&SourceCell::to_stay)},
                   {39, run(&SourceCell::rest)}});
  return t;
}
SourceCell::SourceCell()
    : WaterPiece(table(), Reach::kSourceFull, {WaterArt::kCell, {-10, -6, 20, 12}, 2, 16, 17, 38}) {
}

// Saves the same value the source saved when it started this cell. Sound and score are left to the
// source, so they come once.
void SourceCell::fill() {
  if (GameRoot* root = game_root()) root->save_F("S_medal", "suigen", 1);
}

// ---- _5F_川m_1008 -----------------------------------------------------------------------

const rt::ClipTable& River5F::table() {
  // The waterfall is started on frame 19, just before the river rests on 20. When draining it is
  // told on 43, once the river's share has reached 0, so the pieces empty one after another from
  // the top.
  static const rt::ClipTable t =
      piece_table(wc::kRiver5F, 45, {{"on", 2}, {"on_stay", 20}, {"off", 21}, {"stay", 45}},
                  {{19, run(&River5F::fall_on)},
                   {20, run(&River5F::rest)},
                   {43, run(&River5F::fall_off)},
                   {44, run(&River5F::to_stay)},
                   {45, run(&River5F::rest)}});
  return t;
}
River5F::River5F()
    : WaterPiece(table(), Reach::kFlows, {WaterArt::kRiver, {-50, -5, 100, 10}, 2, 20, 21, 43}) {}

void River5F::fall_on() { send("taki_5F", "on"); }
void River5F::fall_off() { send("taki_5F", "off"); }

// ---- _5F_滝m_1010 -----------------------------------------------------------------------

const rt::ClipTable& Fall5F::table() {
  // Keeps the river's order: the pond hears of the water on frame 19 and of the drain on 38, where
  // this fall's share reaches 0.
  static const rt::ClipTable t =
      piece_table(wc::kFall5F, 40, {{"on", 2}, {"on_stay", 20}, {"off", 21}, {"stay", 40}},
                  {{19, run(&Fall5F::pond_on)},
                   {20, run(&Fall5F::rest)},
                   {38, run(&Fall5F::pond_off)},
                   {39, run(&Fall5F::to_stay)},
                   {40, run(&Fall5F::rest)}});
  return t;
}
Fall5F::Fall5F()
    : WaterPiece(table(), Reach::kFlows, {WaterArt::kFall, {-9, 0, 18, 104}, 2, 20, 21, 38}) {}

void Fall5F::pond_on() { send("ike_3F", "on"); }
void Fall5F::pond_off() { send("ike_3F", "off"); }

}  // namespace game
