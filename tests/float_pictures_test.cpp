// The float machine and the see-through window as the stage draws them: the
// machine with its ball aboard, the window with and without its key.

#include <gtest/gtest.h>

#include "secret_kit.h"
#include "support/drawn_pixels.h"

using secretkit::enter_secret;
using testkit::drawn_pixels;
using testkit::GameKit;

namespace {

TEST(FloatPictures, MachineShowsItsBallAboard) {
  GameKit kit;
  enter_secret(kit, {{"himitsu_lvl", 2}, {"next_lvl", 15}});
  if (HasFatalFailure()) return;
  rt::Clip* machine = kit.find("all_himitsu.huyuu");
  const int empty = drawn_pixels(*machine);
  EXPECT_GT(empty, 600);
  machine->child("ttt").goto_and_stop("ball_in");
  EXPECT_GT(drawn_pixels(*machine), empty);
}

TEST(FloatPictures, WindowShowsTheKeyUntilItIsFound) {
  GameKit kit;
  enter_secret(kit, {{"himitsu_lvl", 2}, {"next_lvl", 15}});
  if (HasFatalFailure()) return;
  rt::Clip* window = kit.find("all_himitsu.toushimado");
  EXPECT_GT(drawn_pixels(*window), 3000);
  rt::Clip* key = kit.find("all_himitsu.toushimado.kagi");
  ASSERT_TRUE(key->visible());
  EXPECT_GT(drawn_pixels(*key), 60);
  kit.root().S_medal().set("key_get", 1);
  window->goto_and_play("on_vanilla");
  EXPECT_EQ(drawn_pixels(*key), 0);
}

}  // namespace
