/*
 * Builds the clips of the title screen and registers them, along with the two text fields that
 * IdVersion places as its children. The drawing takes its input from constants, the current frame,
 * the language and, for DevButton, the instance name. State changes happen in the frame 1 scripts:
 * IdVersion gives its ID field to the root and reads the version back from it, while TitleLogo and
 * Backdrop give up touches.
 */
#include "screens/title.h"

#include "clips/class_names.h"
#include "clips/palette.h"
#include "root/game_root.h"
#include "runtime/text_field.h"
#include "screens/screen_names.h"
#include "screens/screen_parts.h"
#include "screens/screens.h"

namespace game {

using rt::ChildSpec;
using rt::run;

namespace {
constexpr int kBlinkFrames = 24;
}  // namespace

// ---- the start button ------------------------------------------------------------

const rt::ClipTable& TitleButton::table() {
  // The lambda runs once, on the first call, and later calls return the same table, so nothing in
  // it can depend on a single instance.
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kTitleButton;
    t.frames = kBlinkFrames;
    return t;
  }();
  return t;
}

void TitleButton::draw(rt::Canvas& c) const {
  draw_plate(c, kPlate, {palette::kButton, palette::kInk, 40}, "START");
  // The product comes first, so the limit is 48 / 3 = 16: the hint shows on frames 1 to 16 and is
  // gone on 17 to 24.
  if (current_frame() <= kBlinkFrames * 2 / 3)
    draw_centred_text(c, in_language(*this, "タップしてスタート", "Tap to start"),
                      {-200, kPlate.y + kPlate.h + 14, 400, 30},
                      {20, palette::kInk, rt::Align::kCenter});
}

// ---- the developer buttons --------------------------------------------------------

const rt::ClipTable& DevButton::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kDevButton;
    return t;
  }();
  return t;
}

std::string DevButton::caption() const {
  const std::string prefix = "btn_";
  // rfind with position 0 can match only at the start, so this is a prefix test. "btn_3" leaves
  // "3" and becomes "TEST 3", "btn_lang" becomes "LANG", and a name without the prefix is kept
  // whole.
  std::string tail = name().rfind(prefix, 0) == 0 ? name().substr(prefix.size()) : name();
  if (tail == "lang") return "LANG";
  return "TEST " + tail;
}

void DevButton::draw(rt::Canvas& c) const {
  draw_plate(c, kPlate, {palette::kLightBlue, palette::kInk, 22}, caption());
}

// ---- ID and version -----------------------------------------------------------------

const rt::ClipTable& IdVersion::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kIdVersion;
    t.scripts = {{1, run(&IdVersion::fill_in)}};
    t.children = {
        ChildSpec{"id_txt", cls::kIdText, 1, 1},
        ChildSpec{"ver_txt", cls::kVersionText, 1, 1},
    };
    return t;
  }();
  return t;
}

IdVersion::IdVersion() : rt::Clip(table()) { bind("ver_i", ver_i); }

// The sign-up writes the player's id into the field the root now holds.
void IdVersion::fill_in() {
  GameRoot* root = root_of(*this);
  // Without a root neither the ID field nor the version is handed over, and ver_i stays as it was.
  if (!root) return;
  root->set("g_id_txt", rt::Value(child("id_txt").get()));
  ver_i = root->platform().version;
  if (auto* ver = child("ver_txt").as<rt::TextField>()) ver->set_text("Version: " + ver_i);
}

// ---- the logo -----------------------------------------------------------------------

const rt::ClipTable& TitleLogo::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kTitleLogo;
    t.scripts = {{1, run(&TitleLogo::refuse_presses)}};
    return t;
  }();
  return t;
}

void TitleLogo::refuse_presses() {
  // A logo that has no root skips both calls and keeps its touch settings.
  if (!root()) return;
  set_takes_touches(false);
  set_children_take_touches(false);
}

std::optional<rt::Rect> TitleLogo::art_bounds() const { return rt::Rect{-200, -130, 400, 260}; }

// Ten small tiles, one per item, under the game's name.
void TitleLogo::draw(rt::Canvas& c) const {
  c.rounded_rect(-200, -130, 400, 200, 28);
  c.fill(palette::kPanelBack, true);
  c.stroke(palette::kInk, 3);
  draw_centred_text(c, "QUORREL\nBOX", {-200, -125, 400, 190},
                    {56, palette::kWhite, rt::Align::kCenter, true});
  const rt::Color tiles[] = {palette::kAccent, palette::kGold, palette::kGood, palette::kButton,
                             palette::kLightBlue};
  for (int n = 0; n < 10; ++n) {
    // A step of 35 with a width of 28 leaves gaps of 7. The first tile starts at x -175; the tenth
    // starts at 140 and ends at 168, inside the plate's right edge at 200.
    c.rounded_rect(-175 + 35 * n, 84, 28, 28, 6);
    // Five colours serve ten tiles, so tile 5 repeats the colour of tile 0.
    c.fill(tiles[n % 5], true);
    c.stroke(palette::kInk, 1.5);
  }
  draw_centred_text(c, "Orvinde", {-200, 118, 400, 24},
                    {18, palette::kInk, rt::Align::kCenter, true});
}

// ---- the backdrop ---------------------------------------------------------------------

const rt::ClipTable& Backdrop::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kBackdrop;
    t.scripts = {{1, run(&Backdrop::settle)}};
    return t;
  }();
  return t;
}

void Backdrop::settle() {
  shift_down(*this);
  stop();
  set_takes_touches(false);
}

void Backdrop::draw(rt::Canvas& c) const {
  c.rect(-400, -600, 1280, 2000);
  c.fill(palette::kSky);
  // The ground has to be painted after the sky, because it covers the sky's lower part from y 560
  // down over the same width.
  c.rect(-400, 560, 1280, 1000);  // a soft ground under the cube
  c.fill(rt::Color::hex(0xE8F6D8));
}

void register_title_clips(rt::ClipRegistry& r) {
  r.add<TitleButton>();
  r.add<DevButton>();
  r.add<IdVersion>();
  r.add<TitleLogo>();
  r.add<Backdrop>();
  // These class names must match the children listed in IdVersion::table(). The ID box spans y -34
  // to -8 and the version box -4 to 20, so the two lines do not overlap.
  register_text(r, cls::kIdText, {-220, -34, 440, 26}, {18, palette::kInk, rt::Align::kCenter});
  register_text(r, cls::kVersionText, {-220, -4, 440, 24}, {16, palette::kInk, rt::Align::kCenter});
}

}  // namespace game
