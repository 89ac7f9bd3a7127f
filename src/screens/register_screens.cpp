/*
 * Fills the clip registry with the clip classes of the screens. register_screen_clips is the
 * entry: it first runs register_screen_parts for the shade, the footer touch area and the close,
 * OK and cancel buttons, then hands the same registry to the functions of the single screens.
 */
#include "clips/button.h"
#include "clips/palette.h"
#include "clips/register.h"
#include "screens/footer.h"
#include "screens/screen_names.h"
#include "screens/screen_parts.h"
#include "screens/screens.h"

namespace game {

// The buttons and shade the screens share.
void register_screen_parts(rt::ClipRegistry& r) {
  r.add<StageShade>();
  // cls::kFooterSlot is the class name that a ChildSpec asks for; plain kFooterSlot is the
  // rectangle that takes the touch.
  register_hit_area(r, cls::kFooterSlot, kFooterSlot);
  register_button(r, cls::kCloseButton,
                  {{-24, -24, 48, 48}, "×", palette::kAccent, palette::kWhite, 26});
  register_button(r, cls::kOkButton,
                  {{-70, -26, 140, 52}, "OK", palette::kButton, palette::kInk, 22});
  register_button(r, cls::kCancelButton, {{-70, -26, 140, 52}, "", palette::kLightBlue});
}

void register_screen_clips(rt::ClipRegistry& r) {
  register_screen_parts(r);
  register_footer_clips(r);
  register_medal_button(r);
  register_skip_button(r);
  register_sound_button(r);
  register_retry_button(r);
  register_other_menu(r);
  register_menu_list(r);
  register_how_to(r);
  register_later_screens(r);
  register_curtains(r);
  register_splash(r);
  register_dialogs(r);
  register_title_clips(r);
}

}  // namespace game
