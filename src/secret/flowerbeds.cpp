// The frame tables of the flowerbeds, their plants and the plants' pictures.

#include "secret/flowerbeds.h"

#include <map>

#include "clips/palette.h"
#include "root/game_root.h"
#include "secret/cube.h"
#include "secret/floor1.h"
#include "secret/secret_names.h"

namespace game {

using rt::Value;

namespace {
constexpr int kBedFrames = 148;
// Indexed by Flowerbed::number(), so the order must follow the beds 1 to 4. Entry 0 keeps the
// index in range for a clip whose name has no bed digit.
constexpr const char* kBedColour[] = {"", "daidai", "murasaki", "shiro", "aka"};

// Store key of one bed: 3 gives "shokubutsu3". The count of planted beds is kept apart, under
// "shokubutsu_i".
std::string bed_key(int n) { return "shokubutsu" + std::to_string(n); }
std::string bed_name(int n) { return "ball_kadan" + std::to_string(n); }

// The picture of the sprout kari, when it has one yet.
rt::Clip* sprout_picture(const rt::Clip& bed) {
  // `ppp` is missing while the plant is still on its first frame, so callers must be ready for
  // null.
  rt::Clip* kari = bed.child("kari").get();
  return kari ? kari->child("ppp").get() : nullptr;
}

template <class F>
rt::Script act(F f) {
  return [f](rt::Clip& c) { f(static_cast<Flowerbed&>(c)); };
}
rt::Script clear_max_org() {
  return [](rt::Clip& c) { c.set("max_org", Value(0)); };
}
}  // namespace

// ---- 花壇_511 ---------------------------------------------------------------------------------

const rt::ClipTable& Flowerbed::table() {
  // A landing plays from "on". Frame 15 toggles the plant; a removal jumps to "sousai" and ends on
  // 148, skipping the colouring on 37 and the count check on 47. Otherwise 47 skips to "max_skip"
  // with fewer than four planted, and 95 calls character 1. With four, the beds all play
  // "kouyouju_max", and on 72 one of them goes on to 95 while the others stop.
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = bed_cls::kBed;
    t.frames = kBedFrames;
    t.labels = {{"stay", 1},   {"on", 2},        {"kouyouju_max", 55},
                {"unmax", 75}, {"max_skip", 92}, {"kouyouju_stay", 100},
                {"out", 110},  {"sousai", 128},  {"owari", 140}};
    std::map<int, rt::Script> f;
    f[1] = rt::run(&Flowerbed::rest_or_trees);
    f[2] = clear_max_org();
    f[8] = clear_max_org();
    f[15] = rt::run(&Flowerbed::toggle_plant);
    f[37] = rt::run(&Flowerbed::colour_ball);
    f[38] = [](rt::Clip& c) {
      if (GameRoot* root = root_of(c)) root->se_F("lv_up");
    };
    f[47] = rt::run(&Flowerbed::all_four);
    f[63] = rt::run(&Flowerbed::full_tree);
    f[72] = rt::run(&Flowerbed::trees_stand);
    f[81] = rt::run(&Flowerbed::back_to_planted);
    f[90] = stop_here();
    f[95] = rt::run(&Flowerbed::call_character);
    f[104] = rt::run(&Flowerbed::trees_at_rest);
    f[126] = [](rt::Clip& c) { c.goto_and_stop("stay"); };
    f[130] = rt::run(&Flowerbed::plant_removed);
    f[148] = rt::run(&Flowerbed::call_character);
    for (auto& [frame, script] : f) t.scripts.emplace_back(frame, std::move(script));
    // Both are Plant clips with the same table; the instance name "kari" is what makes the second
    // one follow the saved state of the bed.
    t.children = {{"shokubutsu", bed_cls::kPlant, 1, kBedFrames, {-5, -4, 0.6, 0.6}},
                  {"kari", bed_cls::kPlant, 1, kBedFrames, {4, -4}},
                  {"bowan", secret_cls::kPuff, 1, kBedFrames, {0, -10}}};
    return t;
  }();
  return t;
}

// Reads the last character of the instance name: "ball_kadan3" gives 3. An empty name or another
// ending gives 0, which matches none of the four beds.
int Flowerbed::number() const {
  const char last = name().empty() ? '0' : name().back();
  return last >= '1' && last <= '4' ? last - '0' : 0;
}

std::string Flowerbed::key() const { return bed_key(number()); }

void Flowerbed::show_sprout() { child("kari").set_visible(medal_key(*this, key()) == Value(1)); }

// A planted bed doesn't rest on frame 1 but runs on to "kouyouju_stay" and stops on 104, where
// trees_at_rest() can put up the full tree. Clearing `max_org` here ends the bed's part as the one
// that made the fourth.
void Flowerbed::rest_or_trees() {
  mc_push_once(*this);
  max_org = 0;
  show_sprout();
  if (medal_key(*this, key()) == Value(1))
    goto_and_play("kouyouju_stay");
  else
    stop();
}

// With water the ball plants the bed or takes its plant away; the count is
// saved as the sum of the four beds, so a restored count that disagrees mends itself.
void Flowerbed::toggle_plant() {
  GameRoot* root = root_of(*this);
  SecretCube* cube = cube_above(*this);
  if (!root || !cube) return;
  rt::Store& m = root->S_medal();
  // Without water nothing is planted or saved. The stored count is still copied, because
  // all_four() reads it when play goes on to frame 47.
  if (cube->get("kawa_1F_ok") != Value(1)) {
    shokubutsu_i = m.get("shokubutsu_i");
    return;
  }
  const bool removed = m.get(key()) == Value(1);
  root->save_F("S_medal", key(), removed ? 0 : 1);
  // Counted after the save, so the sum relies on save_F() having already changed `m`. With beds 1,
  // 2 and 4 planted, a ball on bed 3 gives 4; a second ball there gives 3.
  int sum = 0;
  for (int n = 1; n <= 4; ++n) sum += m.get(bed_key(n)) == Value(1);
  root->save_F("S_medal", "shokubutsu_i", sum);
  root->local_shokubutsu_i = Value(sum);
  // The bed keeps its own copy for the later frames: all_four() tests it for 4 and plant_removed()
  // for 3.
  shokubutsu_i = Value(sum);
  show_sprout();
  if (removed) goto_and_play("sousai");
}

void Flowerbed::colour_ball() {
  if (SecretCube* cube = cube_above(*this)) cube->set("ball_color", Value(kBedColour[number()]));
}

// The order matters. stop() comes first, because the loop also plays this bed and a later stop
// would halt it again. `max_org` is set before the loop, because frames 63 and 72 use it to tell
// this bed from the three it calls.
void Flowerbed::all_four() {
  if (!(shokubutsu_i >= Value(4))) return goto_and_play("max_skip");
  stop();
  max_org = 1;
  for (int n = 1; n <= 4; ++n) cube_child(*this, bed_name(n)).goto_and_play("kouyouju_max");
}

// Runs on each of the four beds, but only one with `max_org` at 1 goes past the check, so the
// score and the sound are not repeated by the beds it called.
void Flowerbed::full_tree() {
  if (rt::Clip* p = sprout_picture(*this)) p->goto_and_stop("max");
  if (max_org != 1) return;
  if (GameRoot* root = root_of(*this)) {
    root->score_F(10, "s_kouyouju_max");
    root->se_F("lv_up");
  }
}

// The bed that made the fourth alone colours the ball and sends it on.
void Flowerbed::trees_stand() {
  // The other beds end here as standing trees. The deciding bed replaces the colour given on 37
  // and jumps over the "unmax" stretch, whose frame 81 would turn its tree back into a plant.
  if (max_org != 1) return stop();
  if (SecretCube* cube = cube_above(*this)) cube->set("ball_color", Value("ki"));
  goto_and_play("max_skip");
}

// Frame 1 of the picture is where by_the_bed() chooses, so going there picks again from the saved
// count. That count must already be below four, or the full tree would come straight back;
// toggle_plant() saves it on frame 15, well before "unmax" is played.
void Flowerbed::back_to_planted() {
  if (rt::Clip* p = sprout_picture(*this)) p->goto_and_stop(1);
}

// Shared by frames 95 and 148. The stop keeps the ball waiting on the bed, and on 95 it also keeps
// play out of "kouyouju_stay". Bed 2 sends the destination "kadan2".
void Flowerbed::call_character() {
  stop();
  send_character(*this, "zobbit_1F_1", "ball_RRR", "kadan" + std::to_string(number()));
}

void Flowerbed::trees_at_rest() {
  stop();
  if (!(medal_key(*this, "shokubutsu_i") >= Value(4))) return;
  // The picture may not exist yet at this point; when it is made, by_the_bed() reaches the same
  // choice from the same count.
  if (rt::Clip* p = sprout_picture(*this)) p->goto_and_stop("max");
}

// The plant comes away as fruit in character 1's hands; from four to three,
// the other full trees go back to plants.
void Flowerbed::plant_removed() {
  cube_child(*this, "zobbit_1F_1.mi" + std::to_string(number())).goto_and_play("on");
  // Only the step from four to three leaves exactly 3 here; going from three to two leaves 2 and
  // no tree needs to change. This bed is passed over in the loop, since its own key was already
  // saved as 0.
  if (shokubutsu_i != Value(3)) return;
  for (int n = 1; n <= 4; ++n)
    if (medal_key(*this, bed_key(n)) == Value(1))
      cube_child(*this, bed_name(n)).goto_and_play("unmax");
}

std::optional<rt::Rect> Flowerbed::art_bounds() const { return rt::Rect{-11, -5, 22, 5}; }

void Flowerbed::draw(rt::Canvas& c) const {
  c.rounded_rect(-11, -5, 22, 5, 2);
  c.fill(rt::Color::hex(0x6B4A2E), true);
  c.stroke(palette::kInk, 1);
}

// ---- 植物m_512 --------------------------------------------------------------------------------

const rt::ClipTable& Plant::table() {
  // Two children share the name `ppp`, but their frames, 9 to 18 and 19 to 28, don't overlap.
  // sprout_picture() therefore finds whichever one is present without knowing which kind it is.
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = bed_cls::kPlant;
    t.frames = 28;
    t.labels = {{"mi", 10}, {"konsai", 20}};
    t.scripts = {{1, rt::run(&Plant::by_the_water)}};
    // Each picture stands from the frame before its label, so the jump makes it afresh.
    t.children = {{"ppp", bed_cls::kTree, 9, 18}, {"ppp", bed_cls::kRootCrop, 19, 28}};
    return t;
  }();
  return t;
}

// Runs on frame 1 only, so a later change of the water or the lever shows when the plant next
// passes that frame. A `kari` outside a Flowerbed is hidden.
void Plant::by_the_water() {
  mc_push_once(*this);
  if (name() == "kari") {
    const auto* bed = rt::as<Flowerbed>(parent());
    set_visible(bed && medal_key(*this, bed_key(bed->number())) == Value(1));
  }
  // All three keys must match for the fruit tree. With `suigen` 1, `slide_lvl` 0 and `lever_ichi`
  // 1 the plant stops on "mi"; moving the lever to 0 alone makes it "konsai".
  const bool front = medal_key(*this, "suigen") == Value(1) &&
                     medal_key(*this, "slide_lvl") == Value(0) &&
                     medal_key(*this, "lever_ichi") == Value(1);
  goto_and_stop(front ? "mi" : "konsai");
}

std::optional<rt::Rect> Plant::art_bounds() const { return std::nullopt; }
// The plant itself has no picture; what is seen comes from its child `ppp`.
void Plant::draw(rt::Canvas&) const {}

// ---- 広葉樹all_513, 根菜all_514 --------------------------------------------------------------

rt::ClipTable PlantPicture::make(const char* cls) {
  rt::ClipTable t;
  t.class_name = cls;
  t.frames = 6;
  t.labels = {{"daidai", 2}, {"budou", 3}, {"remon", 4}, {"ringo", 5}, {"max", 6}};
  t.scripts = {{1, rt::run(&PlantPicture::by_the_bed)}};
  return t;
}

const rt::ClipTable& PlantPicture::tree() {
  static const rt::ClipTable t = make(bed_cls::kTree);
  return t;
}
const rt::ClipTable& PlantPicture::root_crop() {
  static const rt::ClipTable t = make(bed_cls::kRootCrop);
  return t;
}

// The bed's own fruit; the sprout of a bed among four planted stands as a full tree.
void PlantPicture::by_the_bed() {
  const rt::Clip* plant = parent();
  const auto* bed = plant ? rt::as<Flowerbed>(plant->parent()) : nullptr;
  const int n = bed ? bed->number() : 0;
  if (plant && plant->name() == "kari" && medal_key(*this, "shokubutsu_i") >= Value(4))
    return goto_and_stop("max");
  goto_and_stop(n == 1 ? "daidai" : n == 2 ? "budou" : n == 3 ? "remon" : "ringo");
}

std::optional<rt::Rect> PlantPicture::art_bounds() const {
  if (current_frame() == 1) return std::nullopt;
  return current_frame() == 6 ? rt::Rect{-14, -40, 28, 40} : rt::Rect{-7, -16, 14, 16};
}

// Fruit trees with orange, grape, lemon or apple; root crops as leaves over a
// root in the same colour; a full tree tall and round.
void PlantPicture::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f == 1) return;
  const rt::Color fruit[] = {rt::Color::hex(0xF28C28), rt::Color::hex(0x7B3FA0),
                             rt::Color::hex(0xF2D43D), rt::Color::hex(0xD8322F)};
  const bool tree = class_name() == bed_cls::kTree;
  // Drawn before the class is looked at, so a root crop on "max" also shows the full tree.
  if (f == 6) {
    c.rect(-2, -16, 4, 16);
    c.fill(rt::Color::hex(0x7A5230), true);
    c.stroke(palette::kInk, 1);
    c.circle(0, -28, 13);
    c.fill(rt::Color::hex(0x3E9B43), true);
    c.stroke(palette::kInk, 1.2);
    return;
  }
  // Frames 1 and 6 have returned by now, so the index runs from 0 on "daidai" (frame 2) to 3 on
  // "ringo" (frame 5). The colour array must stay in label order.
  const rt::Color colour = fruit[f - 2];
  if (tree) {
    c.move_to(0, 0), c.line_to(0, -8);
    c.stroke(rt::Color::hex(0x7A5230), 2);
    c.circle(0, -11, 6);
    c.fill(rt::Color::hex(0x5DB04F), true);
    c.stroke(palette::kInk, 1);
    c.circle(-2, -10, 1.8), c.circle(2.5, -12, 1.8);
    c.fill(colour);
  } else {
    c.ellipse(0, -1, 3, 2);
    c.fill(colour, true);
    c.stroke(palette::kInk, 0.8);
    c.move_to(0, -3), c.line_to(-3, -9), c.move_to(0, -3), c.line_to(3, -9);
    c.stroke(rt::Color::hex(0x3F8F3A), 1.6);
  }
}

}  // namespace game
