#pragma once
// A small tree of clips that exercises every command of the headless driver,
// shown until the game's own root takes its place.
//
//   title_text  name_field (InputField, "a-zA-Z0-9")
//   start_btn   press: root.presses += 1; click: root.clicks += 1, walker walks
//   walker      10 frames, labels "idle" (1) and "walk" (2); frame 6 counts root.steps
//   under_btn   click: root.under_clicks += 1
//   help_btn    shows dialog, whose full-stage backdrop shields under_btn
//   quit_btn    asks the app to quit
//   tray        two unnamed boxes; only the back one holds a `knob`
//   dialog      backdrop + ok_btn (hides the dialog); starts hidden
// The root counts ticks in `counter`, back keys in `back_count`, and keeps
// `active` at 0 after a deactivation, 1 after an activation.

#include <functional>
#include <memory>

#include "runtime/clip.h"
#include "runtime/clip_registry.h"
#include "runtime/stage.h"

namespace app {

void register_demo_classes(rt::ClipRegistry& registry);
// The demo root, made on the stage but not yet set as its root.
std::shared_ptr<rt::Clip> make_demo_root(rt::Stage& stage, std::function<void()> on_quit);

}  // namespace app
