// The frame tables of the eight flower-pot hobbits. Every run ends by moving
// the pot body on: the catch advances it a frame, the end of a throw plays it on.

#include "secret/pot_hobbits.h"

#include <map>

#include "clips/palette.h"
#include "root/game_root.h"
#include "secret/floor1.h"

namespace game {

using rt::Value;

namespace {

// Slot 0 is a filler, so a step indexes its name directly; clamp_step never returns 0, so the
// filler is never handed out.
constexpr const char* kRightClasses[] = {"", "ホビット_右_v1_541", "ホビット_右_v2_540",
                                         "ホビット_右_v3_542", "ホビット_右_v4_539"};
constexpr const char* kLeftClasses[] = {"", "ホビット_左_v1_531", "ホビット_左_v2_527",
                                        "ホビット_左_v3_535", "ホビット_左_v4_523"};

// After the side and step come call, catch_ball, advance, ball_in and to_owari. Right 1 therefore
// calls the character on 36, hands over on 49, moves the pot on at 58, and throws into the trolley
// on 18, leaving for "owari" on 24.
const PotHobbit::Spec kRight[] = {{},
                                  {true, 1, 36, 49, 58, 18, 24},
                                  {true, 2, 36, 55, 62, 82, 88},
                                  {true, 3, 36, 56, 63, 94, 100},
                                  {true, 4, 36, 57, 64, 97, 103}};
const PotHobbit::Spec kLeft[] = {{},
                                 {false, 1, 43, 57, 66, 23, 29},
                                 {false, 2, 37, 56, 69, 22, 28},
                                 {false, 3, 37, 57, 64, 23, 29},
                                 {false, 4, 53, 74, 81, 25, 26}};

int clamp_step(int n) { return n < 1 ? 1 : n > 4 ? 4 : n; }

}  // namespace

const char* hobbit_class(bool right, int n) {
  return (right ? kRightClasses : kLeftClasses)[clamp_step(n)];
}

// Each PotHobbit keeps this result as a reference, so the rows must stay in static storage.
const PotHobbit::Spec& PotHobbit::spec_of(bool right, int n) {
  return (right ? kRight : kLeft)[clamp_step(n)];
}

// The left side ignores slide_lvl, and left 4 ignores both values. On the right, "takara_on" is
// not yet a promise to throw upwards: step 2 with slide_lvl 0 and torokko_ichi 1 gets it, and
// throw_up then diverts to "torokko_on" on frame 15.
std::string hobbit_first_run(bool right, int n, const Value& slide_lvl, const Value& torokko_ichi) {
  const bool upright = slide_lvl == Value(2), level = slide_lvl == Value(0);
  const bool station1 = torokko_ichi == Value(1);
  if (!right) {
    if (n == 4) return "nageru";
    return torokko_ichi == Value(0) ? "torokko_on" : "nashi";
  }
  switch (n) {
    case 1:
      return !upright && station1 ? "torokko_on" : "nashi";
    case 2:
      return upright || station1 ? "takara_on" : "nashi";
    case 3:
      return upright ? "takara_on" : level && station1 ? "torokko_on" : "nashi";
    default:
      return level ? (station1 ? "torokko_on" : "nashi") : "takara_on";
  }
}

// ---- the tables ------------------------------------------------------------------------------

const rt::ClipTable& PotHobbit::table_of(bool right, int n) {
  // All eight tables are built on the first call and never changed afterwards, so the references
  // handed out stay valid. The clamped step always finds its entry, and at() cannot throw.
  static const std::map<std::pair<bool, int>, rt::ClipTable> tables = [] {
    std::map<std::pair<bool, int>, rt::ClipTable> out;
    for (bool r : {true, false})
      for (int k = 1; k <= 4; ++k) out.emplace(std::pair{r, k}, make(spec_of(r, k)));
    return out;
  }();
  return tables.at({right, clamp_step(n)});
}

// Right: "takara_on" 2 (frame 15 throws, 23 waits), "hanekaeri" just after,
// "nashi" 30, the trolley after the catch, "owari" last. Right 1 and the left
// hobbits throw into the trolley from 10, before "nashi".
rt::ClipTable PotHobbit::make(const Spec& s) {
  rt::ClipTable t;
  t.class_name = hobbit_class(s.right, s.n);
  const bool upward = s.right && s.n >= 2;
  // The closing run covers frames 70 to 81 for right 1, 105 to 115 for right 2 to 4, and 85 to 95
  // on the left. Its last frame is also the clip's length.
  const int owari = s.right ? (s.n == 1 ? 70 : 105) : 85;
  const int owari_end = s.right && s.n == 1 ? 81 : owari + 10;
  t.frames = owari_end;
  // Keyed by frame, so the scripts reach the table in ascending order whatever order they are set
  // in here. Two scripts given the same frame would not both run: the later assignment replaces
  // the earlier one.
  std::map<int, rt::Script> f;
  f[1] = rt::run(&PotHobbit::choose);
  if (!s.right && s.n == 1) f[4] = rt::run(&PotHobbit::choose);
  if (upward) {
    t.labels.emplace_back("takara_on", 2);
    f[15] = rt::run(&PotHobbit::throw_up);
    // Holds an upward throw on 23. Without the stop the clip would play straight into "hanekaeri"
    // on 24 before anything had answered the throw.
    f[23] = stop_here();
  }
  if (s.right) {
    const int bounce = upward ? 24 : 26;
    t.labels.emplace_back("hanekaeri", bounce);
    f[bounce + 1] = rt::run(&PotHobbit::bounced_back);
  }
  t.labels.emplace_back("nashi", 30);
  f[s.call] = rt::run(&PotHobbit::call_character);
  f[s.catch_ball] = rt::run(&PotHobbit::hand_over);
  // The pot body shows a hobbit for a single frame, so moving it on swaps this clip for the
  // pull-back: step 1 goes from body frame 59 to 60. The stop also keeps right 2 to 4 from running
  // on into "torokko_on" at 75.
  f[s.advance] = [](rt::Clip& c) {
    c.stop();
    if (rt::Clip* body = c.parent()) body->next_frame();
  };
  const bool pond = !s.right && s.n == 4;
  t.labels.emplace_back(pond ? "nageru" : "torokko_on", upward ? 75 : 10);
  f[s.ball_in] = pond ? rt::run(&PotHobbit::towards_pond) : rt::run(&PotHobbit::into_trolley);
  // The jump must come before the next run begins. Throws that start on 10 leave between 24 and
  // 29, ahead of "nashi" on 30, so the character is not called for a ball already thrown.
  f[s.to_owari] = play_from("owari");
  t.labels.emplace_back("owari", owari);
  f[owari_end] = rt::run(&PotHobbit::end_throw);
  for (auto& [frame, script] : f) t.scripts.emplace_back(frame, std::move(script));
  return t;
}

// ---- the runs --------------------------------------------------------------------------------

void PotHobbit::choose() {
  // The shoki flag limits the registration with the root to one per clip, even when frame 1 runs
  // again. Left 1's second choice on frame 4 skips it and only picks the run anew.
  if (current_frame() == 1 && get("shoki") != Value(1)) {
    set("shoki", 1);
    if (GameRoot* root = root_of(*this)) root->mc_push_F(this);
  }
  goto_and_play(hobbit_first_run(spec_.right, spec_.n, medal_key(*this, "slide_lvl"),
                                 medal_key(*this, "torokko_ichi")));
}

// Runs on frame 15 of right 2 to 4; right 1 has no such frame script. throw_target is set before
// the chest or the house is started, because bounced_back reads it to decide where the run
// continues.
void PotHobbit::throw_up() {
  const Value slide = medal_key(*this, "slide_lvl");
  const bool taken = medal_key(*this, "takara_get") != Value(0);
  rt::Handle chest = cube_child(*this, "shikaku_kon_tate2.takara");
  switch (spec_.n) {
    case 2:
      if (!(slide == Value(2))) return goto_and_play("torokko_on");
      throw_target = "chest";
      return chest.goto_and_play(taken ? "kara" : "ball_in");
    // No test of slide_lvl here: hobbit_first_run sends right 3 upwards only when it is 2.
    case 3:
      throw_target = "chest";
      return chest.goto_and_play(taken ? "kara_3dan" : "key_hantei");
    default:
      // Right 4 arrives here with slide_lvl 2 for the house or another non-zero value for the
      // chest's "_4dan" runs, as hobbit_first_run keeps 0 away from "takara_on".
      if (slide == Value(2)) {
        throw_target = "house";
        return cube_child(*this, "ie").goto_and_play("ball_in");
      }
      throw_target = "chest";
      return chest.goto_and_play(taken ? "kara_4dan" : "ball_in_4dan");
  }
}

// The chest hands the ball back: it goes down to the character. The house
// keeps it: the throw only ends.
void PotHobbit::bounced_back() { goto_and_play(throw_target == "house" ? "owari" : "nashi"); }

// The stop leaves the hobbit waiting on its call frame; hand_over comes only once something plays
// the clip on.
void PotHobbit::call_character() {
  stop();
  if (spec_.right)
    send_character(*this, "zobbit_1F_4", "uekibachi_R");
  else
    send_character(*this, "zobbit_1F_3", "uekibachi_L");
}

// Does not stop, so the clip plays on to the advance frame, for right 1 from 49 to 58.
void PotHobbit::hand_over() {
  if (spec_.right)
    send_character(*this, "zobbit_1F_4", "uekibachi_R_catch");
  else
    send_character(*this, "zobbit_1F_3", "uekibachi_L_catch");
}

void PotHobbit::into_trolley() {
  cube_child(*this, "torokko.ttt.kasha.body").goto_and_play("ball_in");
}

// The "on" of ball_ike_pocha is held as a still frame, while that of ball_ike_he is played. The
// first needs both suigen 1 and slide_lvl 0; every other combination takes the second.
void PotHobbit::towards_pond() {
  if (medal_key(*this, "suigen") == Value(1) && medal_key(*this, "slide_lvl") == Value(0))
    cube_child(*this, "ball_ike_pocha").goto_and_stop("on");
  else
    cube_child(*this, "ball_ike_he").goto_and_play("on");
}

// Playing the body on reaches the same place as the catch's single step: its next frame holds the
// pull-back and has a stop of its own.
void PotHobbit::end_throw() {
  stop();
  if (rt::Clip* body = parent()) body->play();
}

// ---- the picture -----------------------------------------------------------------------------

std::optional<rt::Rect> PotHobbit::art_bounds() const { return rt::Rect{-8, -22, 16, 22}; }

// Up out of the pot, arms raised while it throws.
void PotHobbit::draw(rt::Canvas& c) const {
  // The pose follows the label alone, so the arms come down as soon as "hanekaeri", "nashi" or
  // "owari" is current.
  const std::string label = current_label();
  const bool throwing = label == "takara_on" || label == "torokko_on" || label == "nageru";
  c.ellipse(0, -7, 6, 7);
  c.fill(rt::Color::hex(0x8DBF4A), true);
  c.stroke(palette::kInk, 1.2);
  c.circle(0, -17, 4.5);
  c.fill(rt::Color::hex(0xFFD9B8), true);
  c.stroke(palette::kInk, 1.2);
  c.move_to(-5, -10), c.line_to(throwing ? -8 : -9, throwing ? -22 : -4);
  c.move_to(5, -10), c.line_to(throwing ? 8 : 9, throwing ? -22 : -4);
  c.stroke(palette::kInk, 1.6);
}

}  // namespace game
