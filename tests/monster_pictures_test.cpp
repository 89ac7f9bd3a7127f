// The monsters' and the level data's pictures as the stage shows them: the
// ten colours in every form, the grown form's eyes and mouth in their looks,
// and the card, the overview and the picker in the real cube as the driver's
// `shot` writes them. Each is checked where it must show something; with
// QUORREL_PICTURES set to a folder they are also written there as PNG files.

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "monster_kit.h"
#include "runtime/jpeg.h"
#include "runtime/render.h"
#include "secret/level_data_layout.h"

using monsterkit::MonsterBench;

namespace {

constexpr rt::Color kBackground = rt::Color::hex(0xD1F0FF);

bool near(rt::Color a, rt::Color b, double tol = 0.07) {
  return std::abs(a.r - b.r) < tol && std::abs(a.g - b.g) < tol && std::abs(a.b - b.b) < tol;
}

void keep(const rt::Surface& s, const std::string& name) {
  const char* dir = std::getenv("QUORREL_PICTURES");
  if (!dir) return;
  s.pixels();
  cairo_surface_write_to_png(cairo_get_target(s.context()),
                             (std::string(dir) + "/" + name).c_str());
}

// The stage as `shot` encodes it, decoded again into a surface for checks.
rt::Surface shot(testkit::GameKit& kit) {
  const auto image = rt::decode_jpeg(rt::snapshot_jpeg(kit.root()));
  rt::Surface s(480, 800);
  if (!image) return s;
  cairo_surface_t* target = cairo_get_target(s.context());
  cairo_surface_flush(target);
  uint8_t* data = cairo_image_surface_get_data(target);
  const int stride = cairo_image_surface_get_stride(target);
  for (int y = 0; y < image->height; ++y)
    for (int x = 0; x < image->width; ++x) {
      const uint8_t* p = &image->rgba[(y * image->width + x) * 4];
      *reinterpret_cast<uint32_t*>(data + y * stride + x * 4) =
          0xFF000000u | (p[0] << 16) | (p[1] << 8) | p[2];
    }
  cairo_surface_mark_dirty(target);
  return s;
}

int count_near(const rt::Surface& s, rt::Rect box, rt::Color c, double tol = 0.07) {
  int n = 0;
  for (int y = static_cast<int>(box.y); y < box.y + box.h; ++y)
    for (int x = static_cast<int>(box.x); x < box.x + box.w; ++x)
      if (x >= 0 && y >= 0 && x < s.width() && y < s.height()) n += near(s.pixel(x, y), c, tol);
  return n;
}

// Every colour in every form: a row per colour, a column per form.
TEST(MonsterPictures, TenColoursInEveryForm) {
  testkit::GameKit kit;
  kit.to_title();
  kit.root().stop();
  auto holder = std::make_shared<rt::Clip>();
  kit.root().add_child(holder);
  int row = 0;
  for (const game::EggColour& c : game::egg_colours()) {
    for (int f = 1; f <= c.top; ++f) {
      auto clip = kit.stage->make_clip(c.monster_class);
      ASSERT_NE(clip, nullptr) << c.key;
      clip->set_position(40 + (f - 1) * 80, 72 + row * 79);
      clip->set_scale(0.85, 0.85);
      holder->add_child(clip);
      clip->goto_and_stop(f);
    }
    ++row;
  }
  kit.ticks(40);  // the grown forms have popped in and opened their mouths
  rt::Surface s(480, 800);
  s.fill(kBackground);
  rt::render_tree(s.canvas(), *holder);
  keep(s, "monster_forms.png");
  row = 0;
  for (const game::EggColour& c : game::egg_colours()) {
    for (int f = 1; f <= c.top; ++f) {
      const rt::Rect cell{40 + (f - 1) * 80 - 38.0, 72 + row * 79 - 75.0, 76, 75};
      EXPECT_GT(count_near(s, cell, c.body), 60 + f * 20) << c.key << " form " << f;
      EXPECT_GT(count_near(s, cell, c.dark, 0.12), 15) << c.key << " outline, form " << f;
    }
    ++row;
  }
  // The crowns of the grown forms.
  EXPECT_GT(count_near(s, {0, 0, 480, 800}, rt::Color::hex(0xF5C542)), 800);
}

// The grown form's eyes open, shut in a blink and smiling, and its mouth shut and open.
TEST(MonsterPictures, GrownFormsEyesAndMouth) {
  testkit::GameKit kit;
  kit.to_title();
  kit.root().stop();
  auto holder = std::make_shared<rt::Clip>();
  kit.root().add_child(holder);
  struct Look {
    int eyes_frame, mouth_frame;
    bool eyes_open, mouth_open;
  };
  const Look looks[] = {{2, 2, true, false}, {11, 2, false, false}, {25, 14, false, true}};
  const game::EggColour& aka = *game::egg_colour("aka");
  for (size_t i = 0; i < std::size(looks); ++i) {
    auto clip = kit.stage->make_clip(aka.monster_class);
    clip->set_position(90 + i * 150, 300);
    clip->set_scale(2, 2);
    holder->add_child(clip);
    clip->goto_and_stop(5);
  }
  kit.ticks(30);
  for (size_t i = 0; i < std::size(looks); ++i) {
    rt::Clip* form = holder->children()[i]->child("mmm").get();
    ASSERT_NE(form, nullptr);
    form->child("me").goto_and_stop(looks[i].eyes_frame);
    form->child("kuchi").goto_and_stop(looks[i].mouth_frame);
  }
  rt::Surface s(480, 800);
  s.fill(kBackground);
  rt::render_tree(s.canvas(), *holder);
  keep(s, "monster_eyes_mouth.png");
  for (size_t i = 0; i < std::size(looks); ++i) {
    const double x = 90 + i * 150;
    // Eyes 38 and the mouth 22 above the feet, at scale 2.
    const rt::Rect eyes{x - 36, 300 - 2 * 38 - 14, 72, 28};
    const rt::Rect mouth{x - 20, 300 - 2 * 22 - 16, 40, 32};
    EXPECT_EQ(count_near(s, eyes, rt::Color::hex(0xFFFFFF), 0.05) > 150, looks[i].eyes_open) << i;
    EXPECT_EQ(count_near(s, mouth, rt::Color::hex(0x8E2030), 0.1) > 150, looks[i].mouth_open) << i;
  }
}

// The card beside the monster, the overview and the picker, shot from the stage.
TEST(MonsterPictures, CardOverviewAndPickerOnTheStage) {
  MonsterBench b;
  secretkit::Keys keys = secretkit::at_level(6);
  for (const game::EggColour& c : game::egg_colours())
    keys.emplace(std::string(c.key) + "_now_lvl", std::string(c.key) == "ao" ? 3 : c.top);
  b.enter(keys, "ao");
  b.show_monster();
  b.show_card_and_arrows();
  b.kit.ticks(20);
  const rt::Surface card = shot(b.kit);
  keep(card, "level_card.png");
  const rt::Point at = b.card()->local_to_global({0, 0});
  // The blinking paper card beside the blue monster, with the arrows.
  EXPECT_GT(count_near(card, {at.x - 80, at.y - 20, 160, 40}, rt::Color::hex(0xFFF8E8), 0.05),
            1500);
  EXPECT_GT(count_near(card, {at.x - 80, at.y - 120, 160, 90}, game::egg_colour("ao")->body), 400);
  EXPECT_GT(count_near(card, {at.x - 100, at.y - 120, 200, 90}, rt::Color::hex(0xF2A541), 0.08),
            100);

  ASSERT_TRUE(b.tap(b.panel()->child("all_on_btn").get()));  // blue is not full: the overview
  const rt::Surface overview = shot(b.kit);
  keep(overview, "level_overview.png");
  int golden = 0;  // the nine full colours' cards
  for (int i = 0; i < 10; ++i) {
    const rt::Point p = game::level_data_layout::grid_cell(i);
    golden += count_near(overview, {p.x - 60, p.y - 15, 120, 30}, rt::Color::hex(0xF5C542)) > 800;
  }
  EXPECT_EQ(golden, 9);

  // With blue full too the overview is the picker.
  b.kit.root().save_F("S_medal", "ao_now_lvl", 6);
  b.kit.root().save_F("S_medal", "ball_max_i", 10);
  ASSERT_TRUE(b.tap(b.panel()->child("all_off_btn").get()));
  ASSERT_TRUE(b.tap(b.panel()->child("all_on_btn").get()));
  ASSERT_EQ(monsterkit::label(b.panel()), "comp");
  const rt::Surface picker = shot(b.kit);
  keep(picker, "level_picker.png");
  int row = 0;
  for (const game::EggColour& c : game::egg_colours()) {
    const rt::Point p = game::level_data_layout::grid_cell(row++);
    EXPECT_GT(count_near(picker, {p.x - 95, p.y - 30, 70, 60}, c.body), 80) << c.key;
  }
}

}  // namespace
