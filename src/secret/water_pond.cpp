// The third floor's pond and its two fences: the front fence leads the water
// on to the 3F river, the back fence leads it away.

#include "root/game_root.h"
#include "secret/cube.h"
#include "secret/trick_host.h"
#include "secret/water.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;
namespace wc = water_cls;

namespace {
constexpr int kPondFrames = 55;
constexpr int kFenceFrames = 66;

bool lever_left(GameRoot* root) { return root && root->S_medal().get("lever_ichi") == Value(0); }
}  // namespace

// ---- _3F池m_812 ---------------------------------------------------------------------------

const rt::ClipTable& Pond3F::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t = piece_table(
        wc::kPond, kPondFrames,
        {{"on", 2}, {"on_stay", 20}, {"hunka_rakka", 22}, {"off", 31}, {"stay", kPondFrames}},
        {{7, run(&Pond3F::fisher_moves)},
         {14, run(&Pond3F::fence_fills)},
         {20, run(&Pond3F::rest)},
         {30, run(&Pond3F::ball_sinks)},
         {50, run(&Pond3F::drain)},
         {54, run(&Pond3F::to_stay)},
         {kPondFrames, run(&Pond3F::rest)}});
    t.children = {ChildSpec{"ttt", wc::kPondBody, 1, kPondFrames}};
    return t;
  }();
  return t;
}
Pond3F::Pond3F()
    : WaterPiece(table(), Reach::kFlows, {WaterArt::kPond, {-32, -10, 64, 18}, 2, 20, 31, 50}) {}

void Pond3F::fisher_moves() {
  if (rt::Clip* c = cube()) c->child("tsuri").child("ttt").goto_and_play("basho_kae");
  if (GameRoot* root = game_root()) root->se_F("seisei");
}

void Pond3F::fence_fills() { send(lever_left(game_root()) ? "saku_oku" : "saku_mae", "mizu"); }

void Pond3F::ball_sinks() {
  send("rakka", "ike_pocha");
  goto_and_stop("on_stay");
}

// With the lever left the drain ends here, and the pond hands back itself.
void Pond3F::drain() {
  rt::Clip* c = cube();
  if (!c) return;
  if (lever_left(game_root())) {
    c->child("saku_oku").goto_and_play("kesu");
    if (c->get("akuma_on") == Value(1)) {
      c->set("akuma_on", 0);
      c->play();
    } else {
      c->child("kumo_R").child("taiyou").goto_and_play("off");
    }
  } else if (auto* fence = c->child("saku_mae").as<Fence>()) {
    fence->drain_from_pond();
  } else {
    c->child("saku_mae").goto_and_play("kesu");
  }
  c->child("tsuri_mae").goto_and_play("kaeru");
}

// ---- _3F池元_813 --------------------------------------------------------------------------

const rt::ClipTable& PondBody::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = wc::kPondBody;
    t.frames = 3;
    t.labels = {{"L0", 2}, {"R1", 3}};
    t.scripts = {{1, run(&PondBody::by_the_lever)}};
    return t;
  }();
  return t;
}

void PondBody::by_the_lever() { goto_and_stop(lever_left(root_of(*this)) ? "L0" : "R1"); }

// ---- the fences ---------------------------------------------------------------------------

rt::ClipTable Fence::fence_table(const char* cls, const char* body_cls) {
  rt::ClipTable t;
  t.class_name = cls;
  t.frames = kFenceFrames;
  t.labels = {{"on", 2}, {"stay", 20}, {"saku", 22}, {"kesu", 40}, {"mizu", 55}};
  t.scripts = {
      {1, run(&Fence::register_trick)}, {7, run(&Fence::appear)}, {16, run(&Fence::rest)},
      {20, run(&Fence::rest)},          {30, run(&Fence::close)}, {38, run(&Fence::closed)},
      {54, run(&Fence::gone)},          {58, run(&Fence::fill)},  {66, run(&Fence::filled)}};
  t.children = {ChildSpec{"ttt", body_cls, 1, kFenceFrames}};
  return t;
}

const rt::ClipTable& Fence::front() {
  static const rt::ClipTable t = fence_table(wc::kFrontFence, wc::kFrontFenceBody);
  return t;
}
const rt::ClipTable& Fence::back() {
  static const rt::ClipTable t = fence_table(wc::kBackFence, wc::kBackFenceBody);
  return t;
}

void Fence::drain_from_pond() {
  set("ike_kara", 1);
  goto_and_play("kesu");
}

void Fence::register_trick() {
  mc_push_once(*this);
  trick_load(*this);
}

void Fence::appear() {
  trick_on(*this);
}

void Fence::close() { child("ttt").goto_and_stop("saku"); }

// The front fence closing drains the front route; the waiting ball drops at its end.
void Fence::closed() {
  stop();
  if (front_ && water_reaches(*this, Reach::kFlows))
    if (rt::Clip* cube = parent()) cube->child("kawa_3F").goto_and_play("off");
}

// A front fence whose river below holds no water yet (a fill still on its way
// down) forwards nothing; a drain from the pond then hands back here.
void Fence::gone() {
  child("ttt").goto_and_stop("non");
  rt::Clip* cube = parent();
  const bool owed = get("ike_kara") == Value(1);
  set("ike_kara", 0);
  if (front_ && cube) {
    if (cube->get("kawa_1F_ok") == Value(1))
      cube->child("kawa_3F").goto_and_play("off");
    else if (owed)
      hand_back_drain(*cube);
  }
  goto_and_stop("stay");
}

void Fence::fill() {
  child("ttt").goto_and_stop("mizu");
  if (front_)
    if (rt::Clip* cube = parent()) cube->child("kawa_3F").goto_and_play("on");
}

// The back route ends here: the right cloud drops its ball unless one waits on the lever.
void Fence::filled() {
  stop();
  rt::Clip* cube = parent();
  if (!front_ && cube && cube->get("lever_on") != Value(1))
    cube->child("kumo_R").goto_and_play("ball_otosu");
}

// ---- the fence bodies ---------------------------------------------------------------------

rt::ClipTable FenceBody::body_table(const char* cls) {
  rt::ClipTable t;
  t.class_name = cls;
  t.frames = 4;
  t.labels = {{"saku", 2}, {"mizu", 3}, {"non", 4}};
  t.scripts = {{1, run(&FenceBody::by_the_store)}};
  return t;
}

const rt::ClipTable& FenceBody::front() {
  static const rt::ClipTable t = body_table(wc::kFrontFenceBody);
  return t;
}
const rt::ClipTable& FenceBody::back() {
  static const rt::ClipTable t = body_table(wc::kBackFenceBody);
  return t;
}

// The front fence is closed with the lever left, the back one with it right.
void FenceBody::by_the_store() {
  GameRoot* root = root_of(*this);
  const bool closed = lever_left(root) == front_;
  goto_and_stop(closed ? "saku" : water_reaches(*this, Reach::kFlows) ? "mizu" : "non");
}

}  // namespace game
