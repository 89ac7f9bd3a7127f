// The volcano: its body takes a ball from the bird and plays the marker,
// which erupts the ball to the trick its pick names ("hunka_rakka").

#include "runtime/stage.h"
#include "secret/fifth_floor.h"
#include "secret/fifth_floor_parts.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;
namespace fc = fifth_cls;
namespace vd = volcano_draws;

namespace {
constexpr int kMarkerFrames = 116;

Value list_value(const std::vector<std::string>& names) {
  rt::List items;
  for (const std::string& n : names) items.emplace_back(n);
  return Value::list(std::move(items));
}
// A value that is not a list gives an empty vector, so the pick then starts from its added
// candidates alone.
std::vector<std::string> names_of(const Value& list) {
  std::vector<std::string> out;
  if (auto items = list.as_list())
    for (const Value& v : *items) out.push_back(v.to_text());
  return out;
}

// j_chousei is not filled in here; erupt adds it when the pick will read it.
vd::Facts facts_of(GameRoot& root) {
  rt::Store& m = root.S_medal();
  auto n = [&](const char* key) { return m.get(key).to_number(); };
  vd::Facts f;
  f.akuma_lvl = akuma_level(root);
  f.takara = m.get("takara_get") == Value(1);
  f.slide_lvl = n("slide_lvl");
  f.suigen = n("suigen");
  f.torokko_ichi = n("torokko_ichi");
  f.momo_now_lvl = n("momo_now_lvl");
  f.ball_max_i = n("ball_max_i");
  f.ao_kuro_ok = m.get("ao_kuro_ok") == Value(1);
  return f;
}
}  // namespace

// ---- _5F_山m_905 -----------------------------------------------------------------------------

const rt::ClipTable& VolcanoMarker::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = fc::kVolcano;
    t.frames = kMarkerFrames;
    // A ball enters at 21, the list is reset on 28, the eruption comes on 89 and the marker is
    // back at rest after 116.
    t.labels = {{"on", 2}, {"on_stay", fifth::kBuilt}, {"ball_in", 21}};
    t.scripts = fifth::trick_frames(run(&VolcanoMarker::begin));
    t.scripts.emplace_back(28, run(&VolcanoMarker::fresh_list));
    t.scripts.emplace_back(89, run(&VolcanoMarker::erupt));
    t.scripts.emplace_back(kMarkerFrames, [](rt::Clip& c) { c.goto_and_stop("on_stay"); });
    t.children = {ChildSpec{"ttt", fc::kVolcanoBody, 1, kMarkerFrames}};
    t.motion = fifth::grow_in();
    return t;
  }();
  return t;
}

void VolcanoMarker::begin() {
  mc_push_once(*this);
  set("rakka_array", Value::list());
  trick_load(*this);
}

// Needed before every eruption, because erupt stores the list with its candidates added. With
// slide_lvl 1 and torokko_ichi 0 the three names grow to five; starting from those five, the next
// pick would hold kumo_L and torokko twice and favour them.
void VolcanoMarker::fresh_list() { set("rakka_array", list_value(vd::first_list())); }

void VolcanoMarker::erupt() {
  GameRoot* root = root_of(*this);
  auto* cube = rt::as<SecretCube>(parent());
  if (!root || !cube || !stage()) return;
  vd::Facts f = facts_of(*root);
  // Without takara the pick returns before it looks at j_chousei, so the cube is asked to work it
  // out only in this case.
  if (f.takara) {
    cube->j_chousei_hantei_F();
    f.j_chousei = cube->get("j_chousei").to_number();
  }
  rt::Random& random = stage()->random();
  const vd::Pick p =
      vd::pick(names_of(get("rakka_array")), f, [&](uint32_t n) { return random.draw(n); });
  set("rakka_array", list_value(p.list));
  set("rakka_ichi", p.target);
  // The target is a child's name on the cube, so whatever the pick can return needs a child of
  // that name with a "hunka_rakka" label. "torokko" reaches the trolley's marker and "rakka" the
  // ball router.
  if (!p.target.empty()) cube->child(p.target).goto_and_play("hunka_rakka");
}

// ---- _5F_山元_906 ----------------------------------------------------------------------------

const rt::ClipTable& VolcanoBody::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = fc::kVolcanoBody;
    t.frames = 26;
    t.labels = {{"go", 2}};
    t.scripts = {{1,
                  [](rt::Clip& c) {
                    mc_push_once(c);
                    c.stop();
                  }},
                 {26, [](rt::Clip& c) {
                    c.stop();
                    // The marker is started only at the end of the body's run from "go", so the
                    // list reset and the eruption follow the ball's intake.
                    if (rt::Clip* marker = c.parent()) marker->goto_and_play("ball_in");
                  }}};
    return t;
  }();
  return t;
}

}  // namespace game
