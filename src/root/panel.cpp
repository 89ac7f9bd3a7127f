/*
 * Plays one tray panel as a 60-frame timeline: it turns over, arms its button, takes the tap, then
 * shows the tap number and the level. The panel stops at each stage and a jump to a label starts
 * the next; the jump to "go" comes from its own tap. The tap leaves its result in variables of the
 * root and the tray, and later frame scripts read some of them back, so the tap has to write them
 * before those frames come. The instance name decides the item, and with it the picture's frame,
 * the tile colour and the symbol.
 */
#include "root/panel.h"

#include <string_view>

#include "clips/class_names.h"
#include "clips/palette.h"
#include "root/game_root.h"
#include "runtime/trace.h"
#include "screens/medal_button.h"

namespace game {

using rt::ChildSpec;
using rt::MotionKey;
using rt::run;
using rt::Value;

namespace {
constexpr const char* kPanelButton = "パネルボタン";
constexpr const char* kTapNumberText = "パネル番号_txt";
constexpr const char* kLevelText = "パネルLvl_txt";
constexpr const char* kMaxMark = "パネルMAX";
constexpr const char* kPanelGloss = "パネル光";
// The picture's span in the table and the end of the card back in draw() both use this frame, so
// the back goes as the picture comes.
constexpr int kFaceUpFrom = 18;  // first frame that shows the item
}  // namespace

// Face down on 1; turns over from "on" (a quick flip, so the tray's three
// frames from the last flip to the ready tray see it land); armed on
// "on_stay"; held on "kinshi"; "go" is the tapped panel; "finish" the result,
// short enough that the tenth lands before the tray's next pass scores the deal.
// The picture, the button and the texts start their spans after frame 17, so
// a panel sent to "on" again turns over with no number, level, max mark or
// live button left from before.
const rt::ClipTable& Panel::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kPanel;
    t.frames = 60;
    // A label leads into the scripts that follow it: "go" plays from 41 through the number on 47
    // to the stop on 53, and "finish" plays from 55 to the result on 60. Moving a label means
    // moving its scripts, the children's spans and the frame limits in draw() too.
    t.labels = {{"on", 17}, {"on_stay", 22}, {"kinshi", 32}, {"go", 41}, {"finish", 55}};
    t.scripts = {
        {1, run(&Panel::face_down)},
        {19, run(&Panel::turned_over)},
        {22, run(&Panel::arm)},
        {32, run(&Panel::disarm)},
        {47, run(&Panel::show_tap_number)},
        {53, run(&Panel::start_turn)},
        {60, run(&Panel::show_result)},
    };
    // A child must be present before the script that looks it up. The button opens on 20 and is
    // armed on 22; the texts open on 41 and 55 and are filled on 47 and 60. With a later span the
    // lookup finds no child and the step is skipped without a message.
    t.children = {
        ChildSpec{"eee", kPanelGloss, 1, 60},
        ChildSpec{"panel", cls::kPanelPicture, kFaceUpFrom, 60},
        ChildSpec{"junban_txt", kTapNumberText, 41, 60},
        ChildSpec{"lvl_txt", kLevelText, 55, 60},
        ChildSpec{"p_btn", kPanelButton, 20, 60},
    };
    t.motion = {
        MotionKey{1},
        MotionKey{16},
        MotionKey{17, 0, 0, 0.15, 1},
        MotionKey{19},
        MotionKey{40},
        MotionKey{41, 0, 3, 0.9, 0.9},
        MotionKey{44, 0, -2, 1.06, 1.06},
        MotionKey{47},
        MotionKey{55},
        MotionKey{58, 0, 0, 1.1, 1.1},
        MotionKey{60},
    };
    return t;
  }();
  return t;
}

Panel::Panel() : rt::Clip(table()) { bind("panel_zumi_i", panel_zumi_i); }

// Reads the digits after "p" and gives up as soon as the number passes 10, so a long name cannot
// overflow the int. "p10" goes 1, then 10, and is accepted; "p11" ends at 11 and gives 0, as do
// "p", "p0" and "p3x".
int panel_number(const std::string& name) {
  if (name.size() < 2 || name[0] != 'p') return 0;
  int n = 0;
  for (size_t i = 1; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return 0;
    n = n * 10 + (name[i] - '0');
    if (n > 10) return 0;
  }
  return n;
}

// The label alone is not enough: after a tap has disarmed the button, or before the script on 22
// has run, the panel does not count as armed. A missing button gives false as well.
bool Panel::armed() const {
  const rt::Clip* btn = child("p_btn").get();
  return current_label() == "on_stay" && btn && btn->has_click();
}

// Dropping the leading 1 of 100 + n leaves two digits with the zero kept: 103 gives "03" and 110
// gives "10". Before the first tap number is taken the field is 0 and the text is empty.
std::string Panel::tap_number() const { return std::to_string(panel_zumi_i).substr(1); }

void Panel::face_down() { stop(); }

// The panel rests face up on 19 with no button yet. Nothing in this class moves it on to
// "on_stay".
void Panel::turned_over() {
  stop();
  if (GameRoot* root = root_of(*this)) root->se_F("p_over");
}

// Stopping here keeps the panel on "on_stay", which armed() tests for.
void Panel::arm() {
  stop();
  if (rt::Clip* btn = child("p_btn").get()) btn->on_click([this] { tap(); });
}

// Takes the click off as well as changing the look, so a held panel gives no tap.
void Panel::disarm() {
  if (rt::Clip* btn = child("p_btn").get()) btn->disarm_click();
  stop();
}

void Panel::show_tap_number() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  // The tap has already raised the root's count, so the third tap reads 3 and keeps 103. The panel
  // keeps its own copy because later taps raise the root's count, while show_result() still needs
  // this panel's number.
  panel_zumi_i = root->get("panel_zumi_i").to_uint() + 100;
  if (auto* text = child("junban_txt").as<rt::TextField>()) text->set_text(tap_number());
}

// The panel waits on 53 for a jump to "finish". The world's "junban" clip is started from here,
// not from the tap, so the tap number is already on the panel by then.
void Panel::start_turn() {
  stop();
  GameRoot* root = root_of(*this);
  // tap() sets this flag to 1, and without it the panel stops here and the world is not started.
  if (root && root->get("quorrel_chu") == Value(1))
    root->child("all").child("junban").goto_and_play("start");
}

void Panel::show_result() {
  stop();
  GameRoot* root = root_of(*this);
  if (!root) return;
  root->se_F("p_over");
  if (auto* text = child("junban_txt").as<rt::TextField>()) text->set_text(tap_number());
  // The level is kept under the panel's number: "p10" reads "m10". It is either a number or the
  // text "MAX", so 3 shows as "Lvl.3" and the maximum as "Lvl.MAX".
  Value level = root->get("m" + name().substr(1));
  if (auto* text = child("lvl_txt").as<rt::TextField>()) text->set_text("Lvl." + level.to_text());
  if (level == Value("MAX")) {
    // Counts the panels of this deal that ended at their maximum; the deal reset puts the count
    // back to 0. The mark sits two levels down, inside the picture.
    root->set("t_max_i", root->get("t_max_i").to_uint() + 1);
    child("panel").child("p").goto_and_stop("max");
  }
}

namespace {
// The item is pushed through the pointer as_list() gives, with no set() afterwards. A variable
// that holds no list gets a trace line and the tap goes on.
void append(const Value& list, const std::string& item, const char* what) {
  if (auto items = list.as_list())
    items->push_back(item);
  else
    rt::trace(std::string("panel tap: no list in ") + what);
}
}  // namespace

// The tap, in the order the rest of the deal relies on. The button disarms
// itself first, so a second tap before the panel leaves "on_stay" is lost.
void Panel::tap() {
  if (rt::Clip* btn = child("p_btn").get()) btn->disarm_click();
  GameRoot* root = root_of(*this);
  // Without a root or a tray there is nowhere to record the tap, so it ends here with the button
  // already disarmed.
  if (!root || !parent()) return;
  rt::Clip& tray = *parent();
  auto footer = root->child("footer");
  root->se_F("p_push");
  footer.child("f_skip").goto_and_stop("on");
  // The name already starts with "p", so panel "p3" clears "ppp3", the flag the deal reset set to
  // 1. It must be cleared before the loop below, which would otherwise hold the tapped panel too.
  root->set("pp" + name(), 0);
  root->set("d_name", name());
  // Raised before the jump to "go", because frame 47 reads it as this panel's tap number.
  root->set("panel_zumi_i", root->get("panel_zumi_i").to_uint() + 1);
  // The tray's list takes all ten panels in tap order, while the root's list below leaves out
  // "p9". Their lengths therefore differ by one once that panel has been tapped.
  append(tray.get("junban_array"), name(), "the tray's junban_array");
  if (name() != "p9")
    append(root->get("junban"), name(), "the root's junban");
  else
    root->set("hobbit", 1);  // the hobbit is played by the world's own timeline
  // Holds the panels whose flag is still 1. Those tapped earlier, and this one, have 0 and keep
  // their frame, so their numbers and results stay on show.
  for (uint32_t n = 1; n <= GameRoot::panel_i; ++n) {
    std::string p = "p" + std::to_string(n);
    if (root->get("pp" + p) == Value(1)) tray.child(p).goto_and_stop("kinshi");
  }
  // The medal button is told to hold before its clip moves to "off". With medal_ok unset the
  // button is left alone.
  if (root->S_medal().get("medal_ok") == Value(1)) {
    auto medal = footer.child("f_medal");
    if (auto* button = medal.as<MedalButton>()) button->kinshi_F();
    medal.goto_and_stop("off");
  }
  if (root->get("how_to_on") == Value(1)) footer.child("how_to").goto_and_play("off");
  root->tweet_off_F();
  // "go" lands on 41, which has no script, so the flag set on the next line is in place well
  // before start_turn() tests it on 53.
  goto_and_play("go");
  root->set("quorrel_chu", 1);
}

// ---- the panel's picture ----------------------------------------------------------

namespace {
void rounded(rt::Canvas& c, const rt::Rect& r, double radius, rt::Color fill) {
  c.rounded_rect(r.x, r.y, r.w, r.h, radius);
  c.fill(fill);
}
}  // namespace

void Panel::draw(rt::Canvas& c) const {
  const rt::Rect& f = kPanelFace;
  const int frame = current_frame();
  c.rounded_rect(f.x + 3, f.y + 4, f.w, f.h, 8);
  c.fill(rt::Color::hex(0x000000, 0.3));
  // Face down, the panel shows the same back whatever its item, and returns before anything that
  // would give the item away.
  if (frame < kFaceUpFrom) {
    rounded(c, f, 8, palette::kPanelBack);
    c.rounded_rect(f.x + 5, f.y + 5, f.w - 10, f.h - 10, 5);
    c.stroke(rt::Color::hex(0xFFFFFF, 0.45), 2);
    c.text("?", {f.x, f.y + 12, f.w, 40}, {30, palette::kWhite, rt::Align::kCenter, true});
    return;
  }
  const int item = panel_number(name());
  rounded(c, f, 8, item_tile_colour(item));
  struct Border {
    rt::Color colour;
    double width;
  };
  // The limits are the label frames of the table: 22 to 31 armed, 32 to 40 held, 41 to 54 tapped.
  // The rest, 18 to 21 and from 55 on, gets the thin ink border.
  const Border border = frame >= 22 && frame < 32   ? Border{palette::kGold, 5}      // armed
                        : frame >= 32 && frame < 41 ? Border{palette::kDisabled, 2}  // held
                        : frame >= 41 && frame < 55 ? Border{palette::kAccent, 4}    // tapped
                                                    : Border{palette::kInk, 2};
  c.rounded_rect(f.x + 1, f.y + 1, f.w - 2, f.h - 2, 8);
  c.stroke(border.colour, border.width);
  // The dark badge behind the tap number appears on 47, the frame whose script fills the text, so
  // no empty badge shows from 41 on. It has the text's left edge and width.
  if (frame >= 47) rounded(c, {f.x + 2, f.y + 2, 28, 19}, 6, palette::kInk);
  // The band behind the level waits for 60 for the same reason. It runs from 45 to 62 below the
  // face's top and holds the text box, which runs from 46 to 62.
  if (frame >= 60) rounded(c, {f.x + 2, f.y + 45, f.w - 4, 17}, 5, rt::Color::hex(0x1E2430, 0.8));
}

const rt::ClipTable& PanelPicture::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kPanelPicture;
    t.frames = 10;
    // Frame number, label and item number are the same here, which lets draw() use the current
    // frame as the item.
    for (int n = 1; n <= 10; ++n) t.labels.push_back({std::to_string(n), n});
    t.scripts = {{1, run(&PanelPicture::pick_item)}};
    // The max mark spans the ten frames so that it is there whichever item the picture stops on.
    t.children = {ChildSpec{"p", kMaxMark, 1, 10}};
    return t;
  }();
  return t;
}

PanelPicture::PanelPicture() : rt::Clip(table()) {
  set_takes_touches(false);  // taps go to the panel's button
  set_children_take_touches(false);
}

// Runs on frame 1 and must stop in both cases, or the picture would run on through the other
// items. Under "p7" it goes to frame 7; under a name with no item it stays on frame 1, which draws
// the first symbol.
void PanelPicture::pick_item() {
  if (!root() || !parent()) return;
  const int item = panel_number(parent()->name());
  if (item == 0) {
    rt::trace("panel picture under " + parent()->path() + ": no item in that name");
    stop();
    return;
  }
  goto_and_stop(std::to_string(item));
}

std::optional<rt::Rect> PanelPicture::art_bounds() const { return rt::Rect{-24, -26, 48, 44}; }

// With a unit of 19 and the centre at -3, a symbol one unit high each way covers -22 to 16, which
// fits the bounds of -26 to 18.
void PanelPicture::draw(rt::Canvas& c) const { draw_item_symbol(c, current_frame(), 0, -3, 19); }

const rt::ClipTable& MaxMark::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = kMaxMark;
    t.frames = 2;
    t.labels = {{"max", 2}};
    // Rests on the empty first frame until show_result() sends it to "max".
    t.scripts = {{1, [](rt::Clip& c) { c.stop(); }}};
    return t;
  }();
  return t;
}

MaxMark::MaxMark() : rt::Clip(table()) { set_takes_touches(false); }

void MaxMark::draw(rt::Canvas& c) const {
  if (current_frame() != 2) return;
  c.rounded_rect(4, -31, 37, 17, 6);
  c.fill(palette::kGold, true);
  c.stroke(palette::kButtonDark, 2);
  c.text("MAX", {4, -30, 37, 16}, {12, palette::kInk, rt::Align::kCenter, true});
}

// ---- the board, the button, texts and shadow ----------------------------------------

const rt::ClipTable& BlinkingPanel::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kBlinkingPanel;
    // The blink runs from 2 to 41, 40 frames or four rounds of ten, so the jump back to "tenmetsu"
    // falls between an unlit and a lit stretch and the rhythm does not break.
    t.frames = 41;
    t.labels = {{"tenmetsu", 2}};
    t.scripts = {{1, run(&BlinkingPanel::rest)}, {41, run(&BlinkingPanel::loop_blink)}};
    return t;
  }();
  return t;
}

BlinkingPanel::BlinkingPanel() : rt::Clip(table()) {
  set_takes_touches(false);
  set_children_take_touches(false);
}

void BlinkingPanel::rest() { stop(); }

void BlinkingPanel::loop_blink() { goto_and_play("tenmetsu"); }

void BlinkingPanel::draw(rt::Canvas& c) const {
  c.rounded_rect(-232, -74, 464, 142, 12);
  c.fill(rt::Color::hex(0x4A3526));
  const int frame = current_frame();
  // Five frames lit, five unlit: frames 2 to 6 give 0 and draw the border, 7 to 11 give 1 and do
  // not. Frame 1, the rest frame, has no border.
  if (frame >= 2 && ((frame - 2) / 5) % 2 == 0) {
    c.rounded_rect(-232, -74, 464, 142, 12);
    c.stroke(palette::kGold, 5);
  }
}

const rt::ClipTable& PanelButton::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = kPanelButton;
    return t;
  }();
  return t;
}

PanelButton::PanelButton() : rt::Clip(table()) {}

PanelText::PanelText(rt::Rect box, double size)
    : rt::TextField("", box, rt::TextStyle{size, palette::kWhite, rt::Align::kCenter, true}) {
  set_takes_touches(false);
}

const rt::ClipTable& PanelGloss::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = kPanelGloss;
    return t;
  }();
  return t;
}

PanelGloss::PanelGloss() : rt::Clip(table()) { set_takes_touches(false); }

void PanelGloss::draw(rt::Canvas& c) const {
  const rt::Rect& f = kPanelFace;
  c.rounded_rect(f.x + 6, f.y + 3, f.w - 12, 9, 4);
  c.fill(rt::Color::hex(0xFFFFFF, 0.35));
}

void register_panel_clips(rt::ClipRegistry& registry) {
  registry.add<Panel>();
  registry.add<PanelPicture>();
  registry.add<MaxMark>();
  registry.add<BlinkingPanel>();
  registry.add<PanelButton>();
  registry.add<PanelGloss>();
  // The factories below are kept by the registry and run later, so they capture the rectangle by
  // value. The two texts share one class and differ in box and size, which is why they are
  // registered by name and not by type.
  const rt::Rect face = kPanelFace;
  registry.add(kTapNumberText, [face] {
    return std::make_shared<PanelText>(rt::Rect{face.x + 2, face.y + 3, 28, 17}, 13);
  });
  registry.add(kLevelText, [face] {
    return std::make_shared<PanelText>(rt::Rect{face.x, face.y + 46, face.w, 16}, 12);
  });
}

// ---- the ten item symbols -------------------------------------------------------------

rt::Color item_tile_colour(int item) {
  static constexpr rt::Color tiles[] = {
      rt::Color::hex(0xDDDDDD),  // none
      rt::Color::hex(0xF1E4C3),  // bone
      rt::Color::hex(0xC9E8FF),  // water source
      rt::Color::hex(0xFFD9D6),  // ball
      rt::Color::hex(0xDCE3EA),  // building
      rt::Color::hex(0xE2F3D2),  // seeds
      rt::Color::hex(0xF8E0CC),  // pot
      rt::Color::hex(0xD3F1DC),  // pipe
      rt::Color::hex(0xE9DEFA),  // spring
      rt::Color::hex(0xFFF1BF),  // hobbit
      rt::Color::hex(0xFFE0C2),  // fire
  };
  // Slot 0 is the grey tile, used for any number outside 1 to 10, so a panel with an unknown name
  // still has a face.
  return tiles[item >= 1 && item <= 10 ? item : 0];
}

namespace {

constexpr rt::Color kOutline = rt::Color::hex(0x1E2430);

void bone(rt::Canvas& c, double x, double y, double u) {
  // The outline first, a little larger, then the bone over it.
  for (int pass = 0; pass < 2; ++pass) {
    // The first pass grows each part by this margin on every side, about 1.7 at a unit of 19, and
    // the second pass covers all but that rim. Stroking the parts one by one would leave lines
    // where they overlap.
    const double g = pass == 0 ? 0.09 * u : 0;
    const rt::Color col = pass == 0 ? kOutline : rt::Color::hex(0xFFFBEA);
    c.rect(x - 0.75 * u - g, y - 0.17 * u - g, 1.5 * u + 2 * g, 0.34 * u + 2 * g);
    c.fill(col);
    for (double sx : {-1.0, 1.0})
      for (double sy : {-1.0, 1.0}) {
        c.circle(x + sx * 0.78 * u, y + sy * 0.2 * u, 0.26 * u + g);
        c.fill(col);
      }
  }
}

void water_source(rt::Canvas& c, double x, double y, double u) {
  const rt::Color blue = rt::Color::hex(0x1E78D8);
  // The outline starts at the tip and goes round in four curves, the left two mirroring the right
  // two.
  c.move_to(x, y - 1.0 * u);
  c.curve_to(x + 0.2 * u, y - 0.55 * u, x + 0.72 * u, y - 0.1 * u, x + 0.72 * u, y + 0.3 * u);
  c.curve_to(x + 0.72 * u, y + 0.72 * u, x + 0.38 * u, y + 0.95 * u, x, y + 0.95 * u);
  c.curve_to(x - 0.38 * u, y + 0.95 * u, x - 0.72 * u, y + 0.72 * u, x - 0.72 * u, y + 0.3 * u);
  c.curve_to(x - 0.72 * u, y - 0.1 * u, x - 0.2 * u, y - 0.55 * u, x, y - 1.0 * u);
  c.close_path();
  c.fill(blue, true);
  c.stroke(kOutline, 2);
  c.ellipse(x - 0.3 * u, y + 0.3 * u, 0.12 * u, 0.25 * u);
  c.fill(rt::Color::hex(0xFFFFFF, 0.8));
}

void ball(rt::Canvas& c, double x, double y, double u) {
  c.circle(x, y, 0.82 * u);
  c.fill(rt::Color::hex(0xE53935), true);
  c.stroke(kOutline, 2);
  c.rect(x - 0.8 * u, y - 0.12 * u, 1.6 * u, 0.24 * u);
  c.fill(rt::Color::hex(0xFFFFFF));
  c.ellipse(x - 0.35 * u, y - 0.45 * u, 0.2 * u, 0.12 * u);
  c.fill(rt::Color::hex(0xFFFFFF, 0.85));
}

void building(rt::Canvas& c, double x, double y, double u) {
  c.rect(x - 0.6 * u, y - 0.95 * u, 1.2 * u, 1.9 * u);
  c.fill(rt::Color::hex(0x5D6D7E), true);
  c.stroke(kOutline, 2);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 2; ++col) {
      // The rows start at -0.75, -0.30 and 0.15 units, so the lowest windows end at 0.43, clear of
      // the door that starts at 0.6.
      c.rect(x + (col == 0 ? -0.42 : 0.12) * u, y + (-0.75 + 0.45 * row) * u, 0.3 * u, 0.28 * u);
      c.fill(rt::Color::hex(0xFFE082));
    }
  c.rect(x - 0.16 * u, y + 0.6 * u, 0.32 * u, 0.35 * u);
  c.fill(kOutline);
}

void seeds(rt::Canvas& c, double x, double y, double u) {
  const rt::Color brown = rt::Color::hex(0x8D5A2B);
  const double at[][2] = {{-0.5, 0.55}, {0.0, 0.7}, {0.5, 0.55}};
  for (auto& p : at) {
    c.ellipse(x + p[0] * u, y + p[1] * u, 0.24 * u, 0.17 * u);
    c.fill(brown, true);
    c.stroke(kOutline, 1.5);
  }
  const rt::Color green = rt::Color::hex(0x3E9B3E);
  c.move_to(x, y + 0.5 * u);
  c.line_to(x, y - 0.35 * u);
  c.stroke(green, 3);
  c.ellipse(x - 0.35 * u, y - 0.5 * u, 0.35 * u, 0.18 * u);
  c.fill(green, true);
  c.stroke(kOutline, 1.5);
  c.ellipse(x + 0.35 * u, y - 0.6 * u, 0.35 * u, 0.18 * u);
  c.fill(green, true);
  c.stroke(kOutline, 1.5);
}

void pot(rt::Canvas& c, double x, double y, double u) {
  const rt::Color clay = rt::Color::hex(0xC4622D);
  c.move_to(x - 0.68 * u, y - 0.45 * u);
  c.line_to(x + 0.68 * u, y - 0.45 * u);
  c.line_to(x + 0.48 * u, y + 0.9 * u);
  c.line_to(x - 0.48 * u, y + 0.9 * u);
  c.close_path();
  c.fill(clay, true);
  c.stroke(kOutline, 2);
  // The rim is drawn after the body and reaches 0.01 unit below the body's top edge, hiding that
  // edge.
  c.rect(x - 0.85 * u, y - 0.82 * u, 1.7 * u, 0.38 * u);
  c.fill(rt::Color::hex(0xA84E20), true);
  c.stroke(kOutline, 2);
}

void pipe(rt::Canvas& c, double x, double y, double u) {
  const rt::Color green = rt::Color::hex(0x2E9E4F);
  const rt::Color rim = rt::Color::hex(0x1B6E35);
  c.rect(x - 0.7 * u, y - 0.75 * u, 0.5 * u, 1.35 * u);
  c.fill(green, true);
  c.stroke(kOutline, 2);
  // Both arms end 0.6 units below the centre, so the corner is flush. This one comes second and
  // covers the upright's lower outline.
  c.rect(x - 0.7 * u, y + 0.1 * u, 1.45 * u, 0.5 * u);
  c.fill(green, true);
  c.stroke(kOutline, 2);
  c.rect(x - 0.82 * u, y - 0.95 * u, 0.74 * u, 0.25 * u);
  c.fill(rim, true);
  c.stroke(kOutline, 2);
  c.rect(x + 0.65 * u, y - 0.02 * u, 0.25 * u, 0.74 * u);
  c.fill(rim, true);
  c.stroke(kOutline, 2);
}

void spring(rt::Canvas& c, double x, double y, double u) {
  const rt::Color purple = rt::Color::hex(0x7E57C2);
  c.move_to(x - 0.5 * u, y - 0.7 * u);
  // The points swing right and left, 0.22 units lower each time, from -0.5 down to 0.6, which
  // leaves the coil between the two plates drawn after it.
  for (int i = 0; i < 6; ++i)
    c.line_to(x + (i % 2 == 0 ? 0.5 : -0.5) * u, y + (-0.5 + 0.22 * i) * u);
  c.stroke(purple, 4);
  c.rect(x - 0.7 * u, y - 0.95 * u, 1.4 * u, 0.25 * u);
  c.fill(rt::Color::hex(0xB0B8C0), true);
  c.stroke(kOutline, 2);
  c.rect(x - 0.7 * u, y + 0.7 * u, 1.4 * u, 0.25 * u);
  c.fill(rt::Color::hex(0xB0B8C0), true);
  c.stroke(kOutline, 2);
}

void hobbit(rt::Canvas& c, double x, double y, double u) {
  const rt::Color hood = rt::Color::hex(0x4F7F2F);
  c.move_to(x - 0.75 * u, y + 0.95 * u);
  c.curve_to(x - 0.75 * u, y - 0.3 * u, x - 0.3 * u, y - 1.0 * u, x, y - 1.0 * u);
  c.curve_to(x + 0.3 * u, y - 1.0 * u, x + 0.75 * u, y - 0.3 * u, x + 0.75 * u, y + 0.95 * u);
  c.close_path();
  c.fill(hood, true);
  c.stroke(kOutline, 2);
  c.circle(x, y + 0.2 * u, 0.5 * u);
  c.fill(rt::Color::hex(0xF5C99B), true);
  c.stroke(kOutline, 1.5);
  for (double sx : {-0.18, 0.18}) {
    c.circle(x + sx * u, y + 0.12 * u, 0.08 * u);
    c.fill(kOutline);
  }
  c.arc(x, y + 0.3 * u, 0.2 * u, 20, 160);
  c.stroke(kOutline, 1.5);
}

void flame(rt::Canvas& c, double x, double y, double u, rt::Color col) {
  c.move_to(x, y - u);
  c.curve_to(x + 0.3 * u, y - 0.4 * u, x + 0.8 * u, y - 0.1 * u, x + 0.62 * u, y + 0.5 * u);
  c.curve_to(x + 0.45 * u, y + 0.95 * u, x - 0.45 * u, y + 0.95 * u, x - 0.62 * u, y + 0.5 * u);
  c.curve_to(x - 0.8 * u, y - 0.1 * u, x - 0.3 * u, y - 0.4 * u, x, y - u);
  c.close_path();
  c.fill(col, true);
}

void fire(rt::Canvas& c, double x, double y, double u) {
  flame(c, x, y, u, rt::Color::hex(0xFF6A00));
  // The outline relies on the path flame() has just filled; flame() passes the same second
  // argument to fill() as the other symbols do when a stroke of that shape follows. The smaller
  // inner flame gets no outline.
  c.stroke(kOutline, 2);
  flame(c, x, y + 0.35 * u, 0.55 * u, rt::Color::hex(0xFFD54F));
}

}  // namespace

void draw_item_symbol(rt::Canvas& c, int item, double cx, double cy, double unit) {
  using Draw = void (*)(rt::Canvas&, double, double, double);
  // The order must match the item numbers and the tile colours: item 9 takes entry 8 here and
  // entry 9 there, since this table has no slot for "none".
  static constexpr Draw symbols[] = {bone, water_source, ball,   building, seeds,
                                     pot,  pipe,         spring, hobbit,   fire};
  if (item >= 1 && item <= 10) symbols[item - 1](c, cx, cy, unit);
}

}  // namespace game
