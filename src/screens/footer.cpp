#include "screens/footer.h"

#include "clips/class_names.h"
#include "clips/palette.h"
#include "screens/screen_names.h"
#include "screens/screen_parts.h"
#include "screens/screens.h"

namespace game {

using rt::ChildSpec;
using rt::run;

// Five buttons in a row; the other menu, the how-to panel and the screens the
// menu opens come over the play area from here, each in front of the one before.
const rt::ClipTable& Footer::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kFooter;
    t.frames = 1;
    t.scripts = {{1, run(&Footer::below_letterbox)}};
    t.children = {
        ChildSpec{"f_medal", cls::kMedalButton, 1, 1, footer_slot(0)},
        ChildSpec{"f_skip", cls::kSkipButton, 1, 1, footer_slot(1)},
        ChildSpec{"f_sound", cls::kSoundButton, 1, 1, footer_slot(2)},
        ChildSpec{"retry", cls::kRetryButton, 1, 1, footer_slot(3)},
        // Behind the menu: opened over the first deal's how-to panel, the menu takes its taps.
        ChildSpec{"how_to", cls::kHowToPanel, 1, 1},
        ChildSpec{"sonota", cls::kOtherButton, 1, 1, footer_slot(4)},
        ChildSpec{"hikitsugi", cls::kTransferScreen, 1, 1},
        ChildSpec{"toiawase", cls::kInquiryScreen, 1, 1},
    };
    return t;
  }();
  return t;
}

rt::Placement footer_slot(int i) { return {48.0 + 96.0 * i, kFooterHeight / 2}; }

void draw_footer_plate(rt::Canvas& c, rt::Color fill, rt::Color ink, const char* caption,
                       bool pressed) {
  draw_plate(c, kFooterSlot, {fill, ink, 15, pressed}, caption);
}

void Footer::below_letterbox() { shift_down(*this); }

// The bar runs on below the stage into the letterbox band.
void Footer::draw(rt::Canvas& c) const {
  c.rect(0, 0, 480, kFooterHeight + 400);
  c.fill(rt::Color::hex(0x2B3A4A));
  c.rect(0, 0, 480, 3);
  c.fill(rt::Color::hex(0x5C7A99));
}

std::optional<rt::Rect> Footer::art_bounds() const { return rt::Rect{0, 0, 480, kFooterHeight}; }

void register_footer_clips(rt::ClipRegistry& r) { r.add<Footer>(); }

}  // namespace game
