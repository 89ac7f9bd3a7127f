// The hint cards and the enlarged picture of the hint window.

#include <charconv>
#include <string>

#include "clips/palette.h"
#include "root/game_root.h"
#include "screens/screen_parts.h"
#include "secret/hint_pictures.h"
#include "secret/hint_window.h"
#include "secret/medal_fountain.h"
#include "secret/medal_names.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;

namespace {
// Shared by the card's drawing, its bounds and the hit areas of both its buttons, so a change here
// moves them together.
constexpr rt::Rect kCardBox{-74, -42, 148, 84};
constexpr double kThumbScale = 0.28;
constexpr double kThumbX = 14;
// The plate reaches from y -152 to 198. The close box, centred on kCloseY, spans 146 to 194 and so
// lies just inside it; check both when changing either.
constexpr rt::Rect kEnlargedPlate{-212, -152, 424, 350};
constexpr rt::Rect kCloseBox{-70, -24, 140, 48};
constexpr double kCloseY = 170;

void sound(rt::Clip& c, const char* label) {
  if (GameRoot* root = root_of(c)) root->se_F(label);
}
}  // namespace

// ---- パネル_504 ---------------------------------------------------------------------

const rt::ClipTable& HintCard::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = medal_cls::kHintCard;
    t.frames = kFrames;
    t.labels = {{"stay", kStay}, {"hiraku", kHiraku}, {"non", kNon}};
    t.scripts = {
        {1, run(&HintCard::take_entry)},
        {kStay, run(&HintCard::arm_open)},
        {kHiraku, run(&HintCard::arm_enlarge)},
        {kNon, [](rt::Clip& c) { c.stop(); }},
    };
    // The picture lives through the whole timeline, while each button exists on a single frame.
    // Changing frame therefore swaps the buttons, and each frame's script has to arm its own.
    t.children = {
        ChildSpec{
            "hint_e", medal_cls::kHintPicture, 1, kFrames, {kThumbX, 0, kThumbScale, kThumbScale}},
        ChildSpec{"hiraku_btn", medal_cls::kOpenButton, kStay, kStay},
        ChildSpec{"kakudai_btn", medal_cls::kEnlargeButton, kHiraku, kHiraku},
    };
    return t;
  }();
  return t;
}

HintCard::HintCard() : rt::Clip(table()) { bind("kataban", kataban); }

// The card's index is the digit after "p"; the list is its panel's.
void HintCard::take_entry() {
  stop();
  const std::string& me = name();
  // "p3" gives 3; a longer name such as "p10", or one without a digit, gives -1 and ends as an
  // empty card.
  const int index =
      me.size() == 2 && me[0] == 'p' && me[1] >= '0' && me[1] <= '9' ? me[1] - '0' : -1;
  const Value list_value = parent() ? parent()->get("hint_array") : Value();
  auto list = list_value.as_list();
  if (index < 0 || !list || size_t(index) >= list->size()) return goto_and_stop("non");
  // Entries are "h" and a medal number; anything else shows no card.
  const std::string entry = (*list)[size_t(index)].to_text();
  // The start value matters: digits too large for an int are still read to the end but leave
  // number at 0, and hint_place(0) then decides. In "h12x" reading stops at the x, short of the
  // end, so the entry is refused.
  int number = 0;
  const char* end = entry.data() + entry.size();
  if (entry.size() < 2 || entry[0] != 'h' ||
      std::from_chars(entry.data() + 1, end, number).ptr != end || !hint_place(number))
    return goto_and_stop("non");
  kataban = Value(number);
  GameRoot* root = root_of(*this);
  // The same key that open_click saves, so a card opened earlier skips the closed frame. Without a
  // root the card counts as closed.
  const bool opened = root && root->S_medal().get("h" + kataban.to_text()) == Value(1);
  goto_and_stop(opened ? "hiraku" : "stay");
}

void HintCard::arm_open() {
  stop();
  // The picture is already there on this frame and would give the hint away on a closed card.
  child("hint_e").set_visible(false);
  arm_button(*this, "hiraku_btn", [this] { open_click(); });
}

void HintCard::arm_enlarge() {
  stop();
  // Undoes the hiding done by arm_open; it is the same child, carried over from the closed frame.
  child("hint_e").set_visible(true);
  arm_button(*this, "kakudai_btn", [this] { enlarge_click(); });
}

// Opened for good: the key stays 1 in the store.
void HintCard::open_click() {
  sound(*this, "egg_go");
  // Disarmed while the button still exists: the jump below leaves its one frame.
  disarm_button(*this, "hiraku_btn");
  if (GameRoot* root = root_of(*this)) root->save_F("S_medal", "h" + kataban.to_text(), 1);
  goto_and_stop("hiraku");
}

void HintCard::enlarge_click() {
  sound(*this, "h_push");
  rt::Clip* panel = parent();
  if (!panel) return;
  rt::Handle enlarged = panel->child("kakudai");
  // The number must be set before the timeline runs, because the picture made later on it reads
  // kataban as it starts. This card's button stays armed, so the hint can be enlarged again.
  enlarged.set("kataban", kataban);
  enlarged.goto_and_play("on");
}

void HintCard::draw(rt::Canvas& c) const {
  const int f = current_frame();
  const rt::Rect& b = kCardBox;
  if (f == kNon) {
    c.rounded_rect(b.x, b.y, b.w, b.h, 12);
    c.stroke(rt::Color::hex(0xFFFFFF, 0.3), 2);
    return;
  }
  // On frame 1 take_entry has not yet settled which card this is, so nothing is drawn.
  if (f != kStay && f != kHiraku) return;
  const bool open = f == kHiraku;
  c.rounded_rect(b.x, b.y, b.w, b.h, 12);
  c.fill(open ? palette::kPaper : palette::kPanelBack, true);
  c.stroke(palette::kGold, 3);
  // The medal's number on a strip down the left.
  c.rounded_rect(b.x + 4, b.y + 4, 30, b.h - 8, 8);
  c.fill(palette::kGold);
  draw_centred_text(c, kataban.to_text(), {b.x + 4, b.y + 4, 30, b.h - 8},
                    {17, palette::kInk, rt::Align::kCenter, true});
  if (open) {
    // A magnifier in the corner: tap to enlarge.
    c.circle(b.x + b.w - 16, b.y + b.h - 16, 9);
    c.fill(palette::kWhite, true);
    c.stroke(palette::kInk, 3);
    return;
  }
  draw_centred_text(c, "?", {b.x + 34, b.y + 2, b.w - 34, 52},
                    {40, palette::kGold, rt::Align::kCenter, true});
  draw_centred_text(c, in_language(*this, "ひらく", "OPEN"), {b.x + 34, b.y + 52, b.w - 34, 26},
                    {16, palette::kWhite, rt::Align::kCenter, true});
}

// An empty card reports no bounds, although draw gives it a faint outline.
std::optional<rt::Rect> HintCard::art_bounds() const {
  const int f = current_frame();
  if (f == kStay || f == kHiraku) return kCardBox;
  return std::nullopt;
}

// ---- 絵_拡大m_507 -------------------------------------------------------------------

const rt::ClipTable& EnlargedHint::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = medal_cls::kEnlargedHint;
    t.frames = kFrames;
    t.labels = {{"stay", kStay}, {"on", kOn}};
    t.scripts = {
        {1, run(&EnlargedHint::rest)},
        {kStay, [](rt::Clip& c) { c.stop(); }},
        {kFrames, run(&EnlargedHint::arm_close)},
    };
    // Made on frame 9, the picture takes this clip's kataban on its frame 1.
    t.children = {
        ChildSpec{"kakudai_e", medal_cls::kHintPicture, kPicture, kFrames},
        ChildSpec{"toziru_btn", medal_cls::kCloseButton, kFrames, kFrames, {0, kCloseY}},
    };
    return t;
  }();
  return t;
}

EnlargedHint::EnlargedHint() : rt::Clip(table()) { bind("kataban", kataban); }

void EnlargedHint::rest() { goto_and_stop("stay"); }

// The close button exists on the last frame alone, so the plate cannot be closed while it is still
// growing.
void EnlargedHint::arm_close() {
  stop();
  arm_button(*this, "toziru_btn", [this] { close_click(); });
}

void EnlargedHint::close_click() {
  sound(*this, "f_push");
  disarm_button(*this, "toziru_btn");
  // Going back before kPicture also drops the picture, so the next opening makes a new one with
  // the number set by then.
  goto_and_stop("stay");
}

// The plate grows from the cards on frames 3 .. 8; the picture is on it from 9.
void EnlargedHint::draw(rt::Canvas& c) const {
  const int f = current_frame();
  if (f < kOn) return;
  // Starts at 0.3 on frame 3, is 0.3 + 0.7 * 3 / 6 = 0.65 on frame 6 and reaches 1 on frame 9.
  const double grow = f >= kPicture ? 1 : 0.3 + 0.7 * (f - kOn) / double(kPicture - kOn);
  c.save();
  c.transform(rt::Matrix::scale(grow, grow));
  const rt::Rect& p = kEnlargedPlate;
  c.rounded_rect(p.x, p.y, p.w, p.h, 18);
  c.fill(rt::Color::hex(0x2E4A62), true);
  c.stroke(palette::kGold, 4);
  c.restore();
  // The label waits for the frame that has the button, so it does not invite a tap that nothing
  // would answer.
  if (f < kFrames) return;
  draw_plate(c, {kCloseBox.x, kCloseY + kCloseBox.y, kCloseBox.w, kCloseBox.h},
             {palette::kButton, palette::kInk, 18}, in_language(*this, "とじる", "CLOSE"));
}

// While shown it shields what lies under it.
std::optional<rt::Rect> EnlargedHint::art_bounds() const {
  // The full plate counts from kOn, even while the drawn one is still smaller.
  if (current_frame() < kOn) return std::nullopt;
  return kEnlargedPlate;
}

void register_hint_clips(rt::ClipRegistry& r) {
  r.add<HintWindow>();
  r.add<HintPanel>();
  r.add<HintCard>();
  r.add<EnlargedHint>();
  r.add<HintPicture>();
  register_hit_area(r, medal_cls::kOpenButton, kCardBox);
  register_hit_area(r, medal_cls::kEnlargeButton, kCardBox);
  // Given around the button's own origin: the child's placement adds kCloseY, which draw has to
  // add by hand.
  register_hit_area(r, medal_cls::kCloseButton, kCloseBox);
}

}  // namespace game
