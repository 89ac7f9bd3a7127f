// The movable router's marker, its colour draw, and where it stands in the cube.

#include "root/game_root.h"
#include "secret/cube.h"
#include "secret/router.h"
#include "secret/secret_names.h"
#include "secret/trick_host.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;
namespace rc = router_cls;

// ---- the draw -------------------------------------------------------------------------------

namespace router_draws {

// Decides the router's colour and runs the marker that stands in the cube and carries the router
// to the lever. The draw is a pure rule over values handed in, giving 0, 1, 2 or nothing, and a
// label function turns that into a name the square knows. The marker starts the carrier's draw at
// frame 43 or 79 and then stops; only a green result wakes it again, to travel out, wait and come
// back.
int plain(int j_chousei, const DrawFn& draw) {
  if (j_chousei != 0) return 1 + static_cast<int>(draw(2) % 2);
  return static_cast<int>(draw(3) % 3);
}

std::optional<int> colour(const Facts& f, const std::function<int()>& j_chousei,
                          const DrawFn& draw) {
  const Value zero(0), one(1);
  // The first draw gives the pick half the time, otherwise a plain draw follows. With even draws
  // and an adjustment of 0, the pick comes up 1/2 + 1/2 x 1/3 = 2/3 of the time. With a non-zero
  // adjustment, a pick of 2 comes to 3/4 and a pick of 0 stays at 1/2.
  auto half_or = [&](int pick) { return draw(2) == 0 ? pick : plain(j_chousei(), draw); };
  auto plain_draw = [&] { return plain(j_chousei(), draw); };
  const bool flows = f.suigen == one && f.slide_lvl == zero;
  if (f.key_get == zero) return half_or(2);
  // The order matters: this rule takes the flowing case with the lever at 0, so a plain draw for
  // flowing water further down implies another lever position.
  if (flows && f.lever_ichi == zero) return half_or(0);
  if (f.torokko_ichi == zero) return f.kawa_1F_ok == zero ? half_or(0) : plain_draw();
  if (f.torokko_ichi == one) return flows ? plain_draw() : half_or(1);
  return std::nullopt;
}

const char* colour_label(std::optional<int> draw) {
  // An empty optional equals neither 0 nor 1, so it falls through to blue.
  if (draw == 0) return "c_midori";
  if (draw == 1) return "c_ki";
  return "c_ao";
}

}  // namespace router_draws

// ---- in the cube ----------------------------------------------------------------------------

// Just in front of the walls, behind every other trick: its routes bring it
// forward past the yellow square.
void add_router_children(std::vector<ChildSpec>& out, int from, int last) {
  // Ends up just past the last wall entry, or at the front if there is none. The walls must
  // already be in the list, and inserting invalidates iterators a caller holds into it.
  auto after_walls = out.begin();
  for (auto it = out.begin(); it != out.end(); ++it)
    if (it->cls == secret_cls::kBlock || it->cls == secret_cls::kBlockGroup10) after_walls = it + 1;
  out.insert(after_walls, ChildSpec{"kadou", rc::kMarker, from, last, {-10, 316}});
}

void register_router_clips(rt::ClipRegistry& r) {
  r.add<RouterMarker>();
  r.add<RouterCarrier>();
  r.add(rc::kSquare,
        [] { return std::make_shared<ColourSquare>(ColourSquare::registered(), true); });
  r.add(rc::kBlackSquare,
        [] { return std::make_shared<ColourSquare>(ColourSquare::plain(), false); });
}

// ---- 可動_m_931 ------------------------------------------------------------------------------

namespace {
constexpr int kMarkerFrames = 127;
// The marker arrives 11 frames after it sets off, while the carrier, started at 85, throws the
// lever at 113, 28 frames on. The marker is thus standing still by then.
constexpr int kToLever = 93, kAtLever = 104, kBack = 122;
// The carrier's way from its place to the 3F lever.
constexpr double kLeverDx = 70, kLeverDy = 30;
}  // namespace

const rt::ClipTable& RouterMarker::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = rc::kMarker;
    t.frames = kMarkerFrames;
    t.labels = {{"on", 2},           {"on_stay", 20},         {"go", 30},
                {"hunka_rakka", 60}, {"midori_go", kToLever}, {"midori_modoru", kBack}};
    auto stop = [](rt::Clip& c) { c.stop(); };
    t.scripts = {{1, run(&RouterMarker::begin)},
                 {6, run(&RouterMarker::appear)},
                 {15, stop},
                 {20, stop},
                 {43, run(&RouterMarker::carrier_draws)},
                 {54, stop},
                 {79,
                  [](rt::Clip& c) {
                    // The carrier plays its own timeline, so stopping the marker in the same
                    // script does not hold up the draw.
                    static_cast<RouterMarker&>(c).carrier_draws();
                    c.stop();
                  }},
                 {kToLever, run(&RouterMarker::to_lever)},
                 {kAtLever, stop},
                 {kBack, run(&RouterMarker::back_home)},
                 {kMarkerFrames, [](rt::Clip& c) { c.goto_and_stop("on_stay"); }}};
    t.children = {ChildSpec{"ttt", rc::kCarrier, 1, kMarkerFrames}};
    t.motion = {{1},
                {kToLever},
                {kAtLever, kLeverDx, kLeverDy},
                {kBack, kLeverDx, kLeverDy},
                {kMarkerFrames}};
    return t;
  }();
  return t;
}

// Only a marker standing in a host registers; a copy inside another clip's
// picture stands built, so the host never reveals the router twice.
void RouterMarker::begin() {
  mc_push_once(*this);
  rt::Clip* world = parent();
  // All three conditions must hold for the router to be loaded as a trick; otherwise it goes
  // straight to its finished state at frame 20, past the appearance at 6.
  if (world && world->get("slide_on") == Value(0) && dynamic_cast<TrickHost*>(world))
    trick_load(*this);
  else
    goto_and_stop("on_stay");
}

void RouterMarker::appear() { trick_on(*this); }

void RouterMarker::carrier_draws() { child("ttt").goto_and_play("iro_hantei"); }

void RouterMarker::to_lever() { child("ttt").goto_and_play("midori_go"); }

void RouterMarker::back_home() { child("ttt").goto_and_play("modoru1"); }

}  // namespace game
