// __1F_1m_547: character 1 walks from its rest to the water spots and the
// flowerbeds, picks the ball up (or the bed's fruit) and hands it to
// character 2. Route labels lie so that each route passes its frames in order.

#include <map>

#include "root/game_root.h"
#include "secret/cube.h"
#include "secret/floor1.h"
#include "secret/floor1_characters.h"

namespace game {

using rt::Value;

namespace {

constexpr int kRest = 20;
constexpr int kFrames = 890;

// A flowerbed route: where it starts, its two check frames, its pick-up, the
// label the check skips to and where the fruit run rejoins it; then the fruit
// run: its start, its call of character 2 (0: none), its test, its release,
// its skip label and its jump back.
struct BedRoute {
  int start, check, fruit_check, pick_up, skip, rejoin;
  int fruit_start, fruit_call, fruit_test, fruit_release, fruit_skip, fruit_back;
};
// Beds 1 to 4 (index = bed).
constexpr BedRoute kBeds[] = {
    {},
    {604, 606, 612, 630, 664, 665, 847, 851, 873, 877, 882, 888},
    {471, 473, 477, 495, 518, 519, 801, 805, 826, 830, 835, 841},
    {286, 290, 293, 310, 338, 339, 755, 759, 781, 785, 790, 796},
    {190, 201, 205, 222, 223, 224, 730, 0, 733, 737, 740, 748},
};

std::string n_label(const char* stem, int bed) { return stem + std::to_string(bed); }

template <class F>
rt::Script act(F f) {
  return FloorCharacter::with<Character1>(f);
}

}  // namespace

const rt::ClipTable& Character1::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = floor1_cls::kChar1;
    t.frames = kFrames;
    add_protocol(t, kRest);
    std::map<int, rt::Script> f;
    f[1] = rt::run(&Character1::register_unless_relaid);
    // "ball_RRR": out from the rest, branching by destination; "mizu1" runs on.
    t.labels.emplace_back("ball_RRR", 21);
    f[31] = act([](Character1& c) {
      c.branch("kadan2", "ball_kadan2");
      c.branch("kadan1", "ball_kadan1");
    });
    f[47] = act([](Character1& c) { c.branch("kadan3", "ball_kadan3"); });
    f[53] = act([](Character1& c) { c.branch("mizu2", "ball_mizu2"); });
    f[68] = act([](Character1& c) { c.branch("kadan4", "ball_kadan4"); });
    f[84] = send_to_stay("ball_mizu1");
    f[101] = act([](Character1& c) { c.call_partner("ball_mizu1", false); });
    f[104] = act([](Character1& c) { swap_with(c, "shikaku_kadan_ue"); });
    t.labels.emplace_back("ukewatashi_R", 110);
    f[116] = act([](Character1& c) { c.call_partner("ball_mizu1_ukewatashi", false); });
    f[130] = act([](Character1& c) { swap_with(c, "shikaku_kadan_ue"); });
    f[181] = play_from("on_stay");

    for (int bed = 1; bed <= 4; ++bed) {
      const BedRoute& r = kBeds[bed];
      t.labels.emplace_back(n_label("ball_kadan", bed), r.start);
      f[r.check] = act([bed](Character1& c) { c.check_bed(bed); });
      f[r.fruit_check] = act([bed](Character1& c) { c.fruit_or_pick(bed); });
      f[r.pick_up] = act([bed](Character1& c) { c.pick_up_bed(bed); });
      t.labels.emplace_back(n_label("skip", bed), r.skip);
      t.labels.emplace_back(n_label("gouryuu_mi", bed), r.rejoin);
      t.labels.emplace_back(n_label("mi_get", bed), r.fruit_start);
      if (r.fruit_call)
        f[r.fruit_call] = act([bed](Character1& c) { c.call_partner("ball_kadan3", bed <= 2); });
      f[r.fruit_test] = act([bed](Character1& c) { c.fruit_run(bed); });
      f[r.fruit_release] = act([](Character1& c) { c.release_full_beds(); });
      t.labels.emplace_back(n_label("mi_skip", bed), r.fruit_skip);
      f[r.fruit_back] = act([bed](Character1& c) { c.goto_and_play(n_label("gouryuu_mi", bed)); });
    }
    // Bed 4 hands over as the first water spot does.
    f[265] = act([](Character1& c) {
      c.call_partner("ball_mizu1", false);
      c.child("mi4").goto_and_stop("stay");
    });
    f[270] = act([](Character1& c) { swap_with(c, "shikaku_kadan_ue"); });
    f[279] = play_from("ukewatashi_R");
    // Bed 3.
    f[337] = act([](Character1& c) { c.call_partner("ball_kadan3", false); });
    f[353] = act([](Character1& c) { c.child("mi3").goto_and_stop("stay"); });
    t.labels.emplace_back("mizu2_gouryuu", 360);
    f[377] = act([](Character1& c) { c.call_partner("ball_kadan3_ukewatashi", false); });
    f[395] = play_from("kadan3_kaeru");
    // Water spot 2 (and the left ground's ball in the water).
    t.labels.emplace_back("ball_mizu2", 401);
    f[408] = act([](Character1& c) { swap_with(c, "shikaku_kadan_shita"); });
    f[426] = act([](Character1& c) {
      cube_child(c, "ball_mizu2").goto_and_stop("stay");
      cube_child(c, "zimen_L").goto_and_stop("stay");
    });
    f[432] = act([](Character1& c) { c.call_partner("ball_kadan3", false); });
    f[444] = act([](Character1& c) { swap_with(c, "shikaku_kadan_shita"); });
    f[465] = play_from("mizu2_gouryuu");
    t.labels.emplace_back("kadan3_kaeru", 466);
    f[470] = play_from("on_stay");
    // Bed 2.
    f[517] = act([](Character1& c) { c.call_partner("ball_kadan3", true); });
    f[544] = act([](Character1& c) { c.child("mi2").goto_and_stop("stay"); });
    t.labels.emplace_back("kadan1_gouryuu", 560);
    f[573] = act([](Character1& c) { c.call_partner("ball_kadan2_ukewatashi", false); });
    f[600] = play_from("on_stay");
    // Bed 1.
    f[663] = act([](Character1& c) { c.call_partner("ball_kadan3", true); });
    f[679] = act([](Character1& c) { c.child("mi1").goto_and_stop("stay"); });
    f[702] = play_from("kadan1_gouryuu");

    for (auto& [frame, script] : f) t.scripts.emplace_back(frame, std::move(script));
    for (int n = 1; n <= 4; ++n)
      t.children.push_back({n_label("mi", n), floor1_cls::kFruit, 1, kFrames, {0, -34}});
    return t;
  }();
  return t;
}

// Made afresh after a slide, it stands built at once.
void Character1::register_unless_relaid() {
  SecretCube* cube = cube_above(*this);
  if (cube && cube->get("slide_on") == Value(1)) return goto_and_stop("on_stay");
  register_trick();
}

// Watered, with no plant now: the ball took the plant away, nothing to pick up.
void Character1::check_bed(int bed) {
  SecretCube* cube = cube_above(*this);
  if (!cube || cube->get("kawa_1F_ok") != Value(1)) return;
  if (medal_key(*this, n_label("shokubutsu", bed)) != Value(0)) return;
  if (bed <= 3) call_partner("ball_kadan3", bed <= 2);
  goto_and_play(n_label("skip", bed));
}

// Watered and planted: the fruit is picked instead.
void Character1::fruit_or_pick(int bed) {
  SecretCube* cube = cube_above(*this);
  if (cube && cube->get("kawa_1F_ok") == Value(1)) goto_and_play(n_label("mi_get", bed));
}

void Character1::pick_up_bed(int bed) {
  cube_child(*this, n_label("ball_kadan", bed)).goto_and_stop("stay");
}

void Character1::fruit_run(int bed) {
  if (medal_key(*this, "shokubutsu_i") < Value(4)) goto_and_play(n_label("mi_skip", bed));
}

// Four beds planted: the full trees are harvested and the beds start again.
void Character1::release_full_beds() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  for (int bed = 1; bed <= 4; ++bed) {
    if (root->S_medal().get(n_label("shokubutsu", bed)) != Value(1)) continue;
    rt::Handle b = cube_child(*this, n_label("ball_kadan", bed));
    b.goto_and_play("out");
    b.set("max_org", Value(0));
  }
  for (int bed = 1; bed <= 4; ++bed) root->save_F("S_medal", n_label("shokubutsu", bed), 0);
  root->save_F("S_medal", "shokubutsu_i", 0);
  root->local_shokubutsu_i = Value(0);
}

void Character1::call_partner(const char* label, bool kadan2) {
  if (kadan2)
    send_character(*this, "zobbit_1F_2", label, "kadan2");
  else
    send_character(*this, "zobbit_1F_2", label);
}

}  // namespace game

namespace game {

// Holding the ball from each pick-up to its hand-over.
bool Character1::carrying() const {
  const int f = current_frame();
  for (auto [from, to] :
       {std::pair{84, 116}, {222, 265}, {310, 377}, {426, 432}, {495, 573}, {630, 663}})
    if (f >= from && f <= to) return true;
  return false;
}

rt::Color Character1::coat() const { return rt::Color::hex(0x4C9A5A); }

}  // namespace game
