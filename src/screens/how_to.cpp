/*
 * Shows a paged how-to window above the footer bar and draws its pages. The panel clip is driven
 * by its frames: it rests with no children, stops on the opening frame to raise the root's
 * how_to_on and arm its buttons, and closes by playing on through frames that lower the flag and
 * return it to rest. The arrows don't draw anything themselves; they change the page number held
 * by the picture clip, after which the panel decides again which arrows to show. The picture fixes
 * its language on its first frame and on each draw looks its page up in a constant table.
 */
#include "screens/how_to.h"

#include <algorithm>

#include "clips/button.h"
#include "clips/palette.h"
#include "root/game_root.h"
#include "screens/screen_names.h"
#include "screens/screen_parts.h"
#include "screens/screens.h"

namespace game {

using rt::ChildSpec;
using rt::run;

namespace {
// The order matters: closing plays from 20 through 25, which clears how_to_on, to 29, which rests.
// Frame 29 is one past the children's last frame, so the window is gone by then.
constexpr int kStay = 2, kPreOn = 4, kOn = 16, kClosing = 20, kClosed = 25, kPanelFrames = 29;
// The window sits over the cube, in the bar's space; the picture, the arrows
// and the close button are placed by the window's centre.
constexpr double kWindowX = 240, kWindowY = -425;
constexpr rt::Placement kWindowAt{kWindowX, kWindowY};
// 150 to either side of the centre and 32 above the window's bottom edge, which lies 240 below the
// centre: the arrows land at (90, -217) and (390, -217).
constexpr rt::Placement kBackAt{kWindowX - 150, kWindowY + 208};
constexpr rt::Placement kNextAt{kWindowX + 150, kWindowY + 208};
// 28 in from both the right edge and the top edge of the 440 by 480 window.
constexpr rt::Placement kCloseAt{kWindowX + 192, kWindowY - 212};
constexpr rt::Rect kArrowBox{-40, -22, 80, 44};
// The picture's own box, in the window's space, under the window's title.
constexpr rt::Rect kPictureBox{-205, -185, 410, 380};
}  // namespace

// ---- 遊び方all_m_110 ------------------------------------------------------------

// The window sits over the cube, clear of the tray: a panel tap is what
// closes it on the first deal. "off" slides it up and away through the top.
const rt::ClipTable& HowToPanel::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kHowToPanel;
    t.frames = kPanelFrames;
    t.labels = {{"stay", kStay}, {"pre_on", kPreOn}, {"on", kOn}, {"off", kClosing}};
    t.scripts = {
        {1, run(&HowToPanel::first_pose)},
        {kOn, run(&HowToPanel::opened)},
        {kClosed, run(&HowToPanel::closed)},
        {kPanelFrames, run(&HowToPanel::rest)},
    };
    // The buttons end on 19, one frame before the slide, so only the window and its picture move
    // away. Nothing exists before 16, which leaves both resting frames empty.
    t.children = {
        ChildSpec{"window", cls::kHowToWindow, kOn, kPanelFrames - 1, kWindowAt},
        ChildSpec{"ppp", cls::kHowToPicture, kOn, kPanelFrames - 1, kWindowAt},
        ChildSpec{"mae_btn", cls::kPageBack, kOn, kClosing - 1, kBackAt},
        ChildSpec{"tsugi_btn", cls::kPageNext, kOn, kClosing - 1, kNextAt},
        ChildSpec{"close_btn", cls::kCloseButton, kOn, kClosing - 1, kCloseAt},
    };
    // Over frames 20 to 28 the offset goes from none to 700 up, taking the window's bottom edge
    // from -185 to -885 in the bar's space.
    t.motion = {{kClosing}, {kPanelFrames - 1, 0, -700}};
    return t;
  }();
  return t;
}

// A how_to_shoki of 0 parks the panel on 4, from where playing on leads to the opening frame; any
// other value, or no root, parks it on 2.
void HowToPanel::first_pose() {
  GameRoot* root = root_of(*this);
  if (root && root->S_iroiro().get("how_to_shoki") == rt::Value(0))
    goto_and_stop("pre_on");
  else
    goto_and_stop("stay");
}

// Runs on frame 16, where the buttons and picture first exist, so this is the earliest point at
// which they can be armed. The arrows are set last, from the page the picture holds.
void HowToPanel::opened() {
  stop();
  if (GameRoot* root = root_of(*this)) root->set("how_to_on", 1);
  arm_button(*this, "close_btn", [this] { close_F(); });
  arm_button(*this, "mae_btn", [this] { turn_page(-1); });
  arm_button(*this, "tsugi_btn", [this] { turn_page(+1); });
  show_arrows();
}

// Runs on 25, while the window is still sliding, so the root sees the panel as closed before it
// has left the stage.
void HowToPanel::closed() {
  if (GameRoot* root = root_of(*this)) root->set("how_to_on", 0);
}

void HowToPanel::rest() { goto_and_stop("stay"); }

// Has to play rather than stop at "off": the scripts on 25 and 29 clear the flag and bring the
// panel back to rest.
void HowToPanel::close_F() {
  if (GameRoot* root = root_of(*this)) root->se_F("f_push");
  disarm_button(*this, "close_btn");
  goto_and_play("off");
}

// Takes a step, -1 or +1, and leaves the range to show_page. Without a picture it returns before
// the sound. The arrows are refreshed afterwards because the new page may be the first or last.
void HowToPanel::turn_page(int by) {
  auto* picture = child("ppp").as<HowToPicture>();
  if (!picture) return;
  if (GameRoot* root = root_of(*this)) root->se_F("p_push");
  picture->show_page(picture->page() + by);
  show_arrows();
}

// An arrow shows only where there is a page to turn to; a hidden one takes no tap.
void HowToPanel::show_arrows() {
  auto* picture = child("ppp").as<HowToPicture>();
  // With no picture, page 1 is assumed, which hides the back arrow.
  const int page = picture ? picture->page() : 1;
  child("mae_btn").set_visible(page > 1);
  child("tsugi_btn").set_visible(page < HowToPicture::kPages);
}

// ---- 遊び方_全言語_m_128 ---------------------------------------------------------

namespace {

enum class Art { kPanels, kScore, kMedals };

// Both languages sit side by side in one entry, so a page can't exist in only one of them; art
// picks the drawing function in draw.
struct Page {
  const char* title_ja;
  const char* title_en;
  const char* text_ja;
  const char* text_en;
  Art art;
};

// Page n is entry n - 1. Keep the entries equal in number to kPages: a larger kPages would still
// compile and leave null strings at the end.
constexpr Page kPageTable[HowToPicture::kPages] = {
    {"パネルをタップ", "Tap the panels",
     "10枚のパネルを1枚ずつタップしよう。\n\n"
     "タップしたアイテムがキューブに現れ、それまでに出たアイテムが古い順にもう一度動きます。",
     "Tap the ten panels one at a time.\n\n"
     "Each item you tap appears in the cube, then every item placed before it moves again, "
     "oldest first.",
     Art::kPanels},
    {"レベルとスコア", "Levels and score",
     "タップの順番しだいで、アイテムのレベルが上がります。10個ぜんぶをMAXにできるかな？\n\n"
     "はじめての順番は30点、同じ順番は10点。はじめて全部MAXにすると1000点！\n"
     "▶▶スキップで早送り、↻リトライでやり直し。",
     "The order of your taps decides how far each item levels up. Can you bring all ten to "
     "MAX?\n\n"
     "A new order scores 30 points, a repeated one 10, your first all-MAX deal 1000.\n"
     "▶▶SKIP fast-forwards, ↻RETRY deals again.",
     Art::kScore},
    {"ひみつモード", "The secret mode",
     "キューブの中でおこる出来事でメダルがもらえます。\n\n"
     "★ひみつボタンでひみつのキューブへ。メダルをためるとキューブのレベルが上がり、"
     "新しいしかけが現れます。",
     "Events in the cube win you medals.\n\n"
     "The ★SECRET button takes you to the secret cube. Placing medals levels it up and "
     "brings new tricks to its floors.",
     Art::kMedals},
};

constexpr rt::Rect kTitleBox{-205, -185, 410, 34};
// Starts at -35, below the lowest illustration (the fingertip reaches -46), and ends at 170, above
// the dots, whose tops are at 177.
constexpr rt::Rect kTextBox{-190, -35, 380, 205};
constexpr double kArtY = -95;  // the illustration's centre line
constexpr double kDotsY = 183;

void draw_panels(rt::Canvas& c) {
  for (int i = 0; i < 5; ++i) {
    // Five cards 52 wide at a step of 62 span -150 to 150, so the row is centred and the face-up
    // third card has its middle at 0.
    const double x = -150 + i * 62;
    const bool up = i == 2;
    c.rounded_rect(x, kArtY - 30, 52, 60, 6);
    c.fill(up ? palette::kPaper : palette::kPanelBack, true);
    c.stroke(palette::kInk, 2);
    c.text(up ? "3" : "?", {x, kArtY - 18, 52, 36},
           {24, up ? palette::kInk : palette::kWhite, rt::Align::kCenter, true});
  }
  // The 2 here is the index of the face-up card above; change both together.
  c.circle(-150 + 2 * 62 + 26, kArtY + 38, 11);  // the fingertip on the tapped panel
  c.fill(palette::kAccent, true);
  c.stroke(palette::kWhite, 2);
}

void draw_score(rt::Canvas& c) {
  c.rounded_rect(-170, kArtY - 28, 120, 56, 12);
  c.fill(palette::kGold, true);
  c.stroke(palette::kInk, 2);
  c.text("MAX", {-170, kArtY - 16, 120, 34}, {26, palette::kInk, rt::Align::kCenter, true});
  // These amounts repeat the ones in the score page's text and are not read from the scoring, so
  // they must be kept in step by hand.
  c.text("+30", {-30, kArtY - 20, 90, 40}, {30, palette::kGood, rt::Align::kCenter, true});
  c.text("+10", {70, kArtY - 20, 90, 40}, {30, palette::kPanelBack, rt::Align::kCenter, true});
}

void draw_medals(rt::Canvas& c) {
  for (int i = 0; i < 3; ++i) {
    const double x = -90 + i * 90;
    c.circle(x, kArtY, 26);
    c.fill(palette::kGold, true);
    c.stroke(palette::kButtonDark, 3);
    c.text("★", {x - 26, kArtY - 16, 52, 32}, {24, palette::kButtonDark, rt::Align::kCenter});
  }
}

}  // namespace

const rt::ClipTable& HowToPicture::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kHowToPicture;
    t.frames = 2;
    t.labels = {{"ja", 1}, {"en", 2}};
    t.scripts = {{1, run(&HowToPicture::pick_language)}};
    return t;
  }();
  return t;
}

// The label chosen here is what draw later reads as the language. Touches are turned off because
// the picture's box reaches down to 195 and overlaps the arrow boxes, which begin at 186.
void HowToPicture::pick_language() {
  goto_and_stop(japanese(*this) ? "ja" : "en");
  set_takes_touches(false);
  set_children_take_touches(false);
}

// Keeps page_ within 1 to kPages, which the table lookup in draw relies on; a step past either end
// stays on that end page.
void HowToPicture::show_page(int page) { page_ = std::clamp(page, 1, kPages); }

std::optional<rt::Rect> HowToPicture::art_bounds() const { return kPictureBox; }

void HowToPicture::draw(rt::Canvas& c) const {
  const Page& p = kPageTable[page_ - 1];
  const bool ja = current_label() == "ja";
  draw_centred_text(c, ja ? p.title_ja : p.title_en, kTitleBox,
                    {21, palette::kAccent, rt::Align::kCenter, true});
  switch (p.art) {
    case Art::kPanels:
      draw_panels(c);
      break;
    case Art::kScore:
      draw_score(c);
      break;
    case Art::kMedals:
      draw_medals(c);
      break;
  }
  c.text(ja ? p.text_ja : p.text_en, kTextBox, {17, palette::kInk, rt::Align::kLeft});
  for (int i = 1; i <= kPages; ++i) {  // where this page stands among them
    // Centres the row for any page count: three pages give -22, 0 and 22. Dividing by 2.0 keeps
    // the half step an even count needs, so four give -33, -11, 11 and 33.
    c.circle((i - (kPages + 1) / 2.0) * 22, kDotsY, 6);
    c.fill(i == page_ ? palette::kInk : palette::kDisabled);
  }
}

// ---- registration ------------------------------------------------------------------

void register_how_to(rt::ClipRegistry& r) {
  r.add<HowToPanel>();
  r.add<HowToPicture>();
  // The card is centred on its origin, so kWindowAt places its middle; the button and picture
  // offsets are measured from there and depend on this size.
  register_card(r, cls::kHowToWindow,
                {{-220, -240, 440, 480}, palette::kPaper, "あそびかた", "HOW TO PLAY"});
  register_button(r, cls::kPageBack, {kArrowBox, "◀", palette::kButton, palette::kInk, 22});
  register_button(r, cls::kPageNext, {kArrowBox, "▶", palette::kButton, palette::kInk, 22});
}

}  // namespace game
