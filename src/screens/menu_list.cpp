/*
 * Lays out and serves the entries of the open menu from one table, which supplies each entry's
 * child name, captions, position and handler. The table builds the touch areas, arms them on frame
 * 1 and draws the plates, so picture and touch stay in step when a row changes. Handlers either go
 * out to a web page or game service, or move a sibling screen in the footer to "on". The how-to
 * button is a clip of its own because it has a second, unavailable state in the secret mode.
 */
#include "screens/menu_list.h"

#include "clips/palette.h"
#include "online/online.h"
#include "online/web_links.h"
#include "root/game_root.h"
#include "screens/screen_names.h"
#include "screens/screen_parts.h"
#include "screens/screens.h"

namespace game {

using rt::ChildSpec;
using rt::run;

namespace {

// Touch boxes around each entry's origin, by the entry's kind.
constexpr rt::Rect kEntryBox{-90, -31, 180, 62};
constexpr rt::Rect kLinkBox{-58, -28, 116, 56};
// As wide as the two entry columns together: a column centre at 97 plus half a plate, 90, gives
// 187 on either side.
constexpr rt::Rect kWideBox{-187, -31, 374, 62};

// The list lies over the menu window, in the window's space: two columns of
// services, the how-to button, then the row of web links.
struct Entry {
  // Used both as the child's name and as the name to arm, so it must be unique within the list.
  const char* name;
  const char* ja;
  const char* en;
  bool link;
  double x, y;
  void (MenuList::*open)();
};
// Positions are plate centres in the list's space. Entry columns stand 194 apart for plates 180
// wide, leaving 14 between them; links stand 125 apart for plates 116 wide, leaving 9. A new row
// needs the same check against its neighbours.
constexpr Entry kEntries[] = {
    {"rebyu_btn", "レビューを書く", "Write a review", false, -97, -185, &MenuList::open_review},
    {"ranking_btn", "ランキング", "Leaderboard", false, 97, -185, &MenuList::show_leaderboard},
    {"zisseiki_btn", "実績", "Achievements", false, -97, -100, &MenuList::show_achievements},
    {"hikitsugi_btn", "データ引き継ぎ", "Data transfer", false, 97, -100, &MenuList::open_transfer},
    {"kiyaku_btn", "利用規約", "Terms of use", false, -97, -15, &MenuList::open_terms},
    {"toiawase_btn", "お問い合わせ", "Contact us", false, 97, -15, &MenuList::open_inquiry},
    {"link_pel_btn", "ペルミラ", "PELMIRA", true, -125, 200, &MenuList::open_brand_site},
    {"link_orvinde_btn", "オルヴィンデ", "ORVINDE", true, 0, 200, &MenuList::open_maker_site},
    {"link_zand_btn", "ザンドレル", "ZANDREL", true, 125, 200, &MenuList::open_partner_site},
};
constexpr rt::Placement kHowToAt{0, 70};
constexpr rt::Rect kLinksHeading{-187, 140, 374, 28};

// Moves a box given around an entry's own origin into the list's space: kEntryBox at (-97, -185)
// becomes x -187, y -216, with its size unchanged.
rt::Rect at(const rt::Rect& box, double x, double y) {
  return {box.x + x, box.y + y, box.w, box.h};
}

}  // namespace

// ---- その他リストall_83 -----------------------------------------------------------

const rt::ClipTable& MenuList::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kMenuList;
    t.scripts = {{1, run(&MenuList::arm_entries)}};
    // The link flag picks the touch class here and the box in draw(); register_menu_list() ties
    // each class to that same box.
    for (const Entry& e : kEntries)
      t.children.push_back(
          ChildSpec{e.name, e.link ? cls::kMenuLink : cls::kMenuEntry, 1, 1, {e.x, e.y}});
    t.children.push_back(ChildSpec{"how_to", cls::kHowToButton, 1, 1, kHowToAt});
    return t;
  }();
  return t;
}

void MenuList::arm_entries() {
  for (const Entry& e : kEntries) {
    // The member pointer is copied into the closure, which calls it on this list when the entry is
    // tapped.
    auto open = e.open;
    arm_button(*this, e.name, [this, open] { (this->*open)(); });
  }
  stop();
}

void MenuList::open_review() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  root->se_F("egg_go");
  open_web_page(*root, MakeURL_Real(Url_Reivew(root->platform().web_links)));
}

void MenuList::show_leaderboard() {
  if (GameRoot* root = root_of(*this)) root->platform().online.GameService_ShowLeaderboard();
}

void MenuList::show_achievements() {
  if (GameRoot* root = root_of(*this)) root->platform().online.GameService_ShowAchievement();
}

void MenuList::open_transfer() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  root->se_F("egg_go");
  // The menu is left open underneath, which is why closing the transfer screen only has to set the
  // state back to "sonota".
  root->child("footer").child("hikitsugi").goto_and_stop("on");
}

void MenuList::open_terms() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  root->se_F("egg_go");
  open_web_page(*root, GetUrl_Agreement(root->platform().web_links));
}

void MenuList::open_inquiry() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  root->se_F("egg_go");
  // This opens the inquiry screen, not the form; the form follows from that screen's own OK
  // button.
  root->child("footer").child("toiawase").goto_and_stop("on");
}

void MenuList::open_brand_site() {
  if (GameRoot* root = root_of(*this)) OpenWeb_pelm(*root);
}

void MenuList::open_maker_site() {
  if (GameRoot* root = root_of(*this)) OpenWeb_orvinde(*root);
}

void MenuList::open_partner_site() {
  if (GameRoot* root = root_of(*this)) OpenWeb_zandrel(*root);
}

void MenuList::draw(rt::Canvas& c) const {
  for (const Entry& e : kEntries) {
    // Links get a lighter plate and smaller text, 15 against 17, to suit their narrower box.
    const PlateLook look{e.link ? palette::kLightBlue : palette::kButton, palette::kInk,
                         e.link ? 15.0 : 17.0};
    draw_plate(c, at(e.link ? kLinkBox : kEntryBox, e.x, e.y), look,
               in_language(*this, e.ja, e.en));
  }
  draw_centred_text(c, in_language(*this, "リンク", "LINKS"), kLinksHeading,
                    {17, palette::kInk, rt::Align::kCenter, true});
}

// ---- 遊び方ボタンm_86 -------------------------------------------------------------

const rt::ClipTable& HowToButton::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kHowToButton;
    t.frames = 2;
    t.labels = {{"off", 2}};
    t.scripts = {{1, run(&HowToButton::offer)}, {2, run(&HowToButton::withdraw)}};
    // The touch area spans both frames, so a click armed on frame 1 would survive into "off"
    // unless withdraw() removed it.
    t.children = {ChildSpec{"how_to_btn", cls::kMenuWideEntry, 1, 2}};
    return t;
  }();
  return t;
}

void HowToButton::offer() {
  // Armed ahead of the mode check, so that in the secret mode withdraw() comes after it and has
  // the last word. The mode is read only on this frame; a button already resting here does not
  // follow a later change.
  arm_button(*this, "how_to_btn", [this] { click_how_to_F(); });
  GameRoot* root = root_of(*this);
  if (root && root->mode_i == "himitsu")
    goto_and_stop("off");
  else
    stop();
}

// Not offered in the secret mode: a live button under a picture that hides it
// would still open the panel.
void HowToButton::withdraw() { disarm_button(*this, "how_to_btn"); }

// The panel opens first: closing the menu takes this button away with it.
void HowToButton::click_how_to_F() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  root->se_F("egg_go");
  auto footer = root->child("footer");
  footer.child("how_to").goto_and_stop("on");
  footer.child("sonota").goto_and_stop("stay");
}

// One box for both states, matching the plate drawn and the registered touch area.
std::optional<rt::Rect> HowToButton::art_bounds() const { return kWideBox; }

void HowToButton::draw(rt::Canvas& c) const {
  if (current_label() == "off") {
    draw_plate(c, kWideBox, {palette::kDisabled, rt::Color::hex(0x5A636D), 15, true},
               in_language(*this, "あそびかた（ひみつモードでは見られません）",
                           "How to play (not in the secret mode)"));
    return;
  }
  draw_plate(c, kWideBox, {palette::kGood, palette::kWhite, 19},
             in_language(*this, "？ あそびかた", "? How to play"));
}

// ---- registration ------------------------------------------------------------------

void register_menu_list(rt::ClipRegistry& r) {
  r.add<MenuList>();
  r.add<HowToButton>();
  // The same rectangles that draw() uses, so changing a box constant moves the plate and its touch
  // area together.
  register_hit_area(r, cls::kMenuEntry, kEntryBox);
  register_hit_area(r, cls::kMenuLink, kLinkBox);
  register_hit_area(r, cls::kMenuWideEntry, kWideBox);
}

}  // namespace game
