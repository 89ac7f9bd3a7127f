// Drawing the clip tree: the snapshot, the window through the letterbox,
// masks, visibility, alpha and text.

#include "runtime/render.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

#include "runtime/clip.h"
#include "runtime/clip_registry.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

namespace rt {
namespace {

constexpr Color kRed = Color::hex(0xff0000);
constexpr Color kBlue = Color::hex(0x0000ff);
constexpr Color kGreen = Color::hex(0x00ff00);

// A filled rectangle as its own art.
class Box : public Clip {
 public:
  Box(Rect r, Color c) : r_(r), c_(c) {}
  void draw(Canvas& canvas) const override {
    canvas.rect(r_.x, r_.y, r_.w, r_.h);
    canvas.fill(c_);
  }
  // The same rectangle that draw() fills, in the clip's own coordinates, so moving or scaling the
  // clip affects both alike.
  std::optional<Rect> art_bounds() const override { return r_; }

 private:
  Rect r_;
  Color c_;
};

struct Rgb {
  int r, g, b;
};

// Rounds to the nearest step instead of cutting off: a channel of 0.5 gives 127.5 and becomes 128.
Rgb rgb(Color c) {
  return {int(std::lround(c.r * 255)), int(std::lround(c.g * 255)), int(std::lround(c.b * 255))};
}

// Rows follow each other without padding, four bytes a pixel; the alpha byte is ignored. The cast
// comes before the multiplication so that the offset is computed in size_t.
Rgb at(const Image& img, int x, int y) {
  const uint8_t* p = img.rgba.data() + (static_cast<size_t>(y) * img.width + x) * 4;
  return {p[0], p[1], p[2]};
}

// The same for a bare buffer, which does not know its width. A wrong width would read another
// pixel without any error.
Rgb at(const std::vector<uint8_t>& rgba, int width, int x, int y) {
  const uint8_t* p = rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
  return {p[0], p[1], p[2]};
}

// JPEG leaves a little error on flat colours.
::testing::AssertionResult near(Rgb got, Color want, int tolerance = 12) {
  // Each channel is compared by itself. The tests pass 0 where a colour must be exact and 2 where
  // blending may round.
  Rgb w = rgb(want);
  if (std::abs(got.r - w.r) <= tolerance && std::abs(got.g - w.g) <= tolerance &&
      std::abs(got.b - w.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << got.r << "," << got.g << "," << got.b
                                       << "), want (" << w.r << "," << w.g << "," << w.b << ")";
}

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::make_shared<Clip>();
    stage.set_root(root);
  }

  // The parent gets the box too; the pointer is returned so that a test can still move, hide or
  // mask it.
  std::shared_ptr<Box> add_box(Clip& parent, Rect r, Color c) {
    auto b = std::make_shared<Box>(r, c);
    parent.add_child(b);
    return b;
  }

  // Draws the whole tree anew at each call, so a change made between two calls shows in the
  // second.
  Rgb snap(int x, int y) { return rgb(snapshot(*root).pixel(x, y)); }

  // Declared before the stage, which is constructed from it: members are built in the order of
  // declaration and destroyed in reverse.
  ClipRegistry registry;
  Stage stage{registry};
  std::shared_ptr<Clip> root;
};

TEST_F(RenderTest, JpegSnapshotDecodesToTheStageOnWhite) {
  add_box(*root, {100, 200, 80, 60}, kRed);

  std::optional<Image> img = decode_jpeg(snapshot_jpeg(*root));

  ASSERT_TRUE(img);
  EXPECT_EQ(img->width, 480);
  EXPECT_EQ(img->height, 800);
  EXPECT_TRUE(near(at(*img, 5, 5), Color::hex(0xffffff)));
  EXPECT_TRUE(near(at(*img, 475, 795), Color::hex(0xffffff)));
  EXPECT_TRUE(near(at(*img, 140, 230), kRed));
  // Ten pixels left of the red edge, far enough for JPEG's error around the edge not to reach it.
  EXPECT_TRUE(near(at(*img, 90, 230), Color::hex(0xffffff)));
}

// An empty buffer and one that begins like a PNG must both give no image.
TEST(Jpeg, BytesThatAreNoJpegDecodeToNone) {
  EXPECT_FALSE(decode_jpeg({}));
  EXPECT_FALSE(decode_jpeg({0x89, 'P', 'N', 'G', 0, 0, 0, 0}));
}

struct FitCase {
  int w, h;
  double scale, offset_x, offset_y;
};

// For 1080 x 1920 the width allows 1080 / 480 = 2.25 and the height 2.4; the smaller wins. The
// stage is then 1800 high, and half of the 120 left over is the offset of 60.
TEST(StageFit, KeepsTheAspectAndCentres) {
  const FitCase cases[] = {
      {480, 800, 1, 0, 0},
      {1080, 1920, 2.25, 0, 60},
      {960, 800, 1, 240, 0},
      {240, 800, 0.5, 0, 200},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
    StageFit fit = StageFit::for_screen(c.w, c.h);
    EXPECT_DOUBLE_EQ(fit.scale, c.scale);
    EXPECT_DOUBLE_EQ(fit.offset_x, c.offset_x);
    EXPECT_DOUBLE_EQ(fit.offset_y, c.offset_y);
    // The far corner goes to the screen and back. The scales used here are exact in binary, so the
    // points can be compared for equality.
    Point corner = fit.matrix().apply(Point{480, 800});
    EXPECT_EQ(fit.to_stage(corner), (Point{480, 800}));
    EXPECT_EQ(fit.to_stage({c.offset_x, c.offset_y}), (Point{0, 0}));
  }
}

TEST_F(RenderTest, WindowShowsClipsInTheLetterboxBandButTheSnapshotDoesNot) {
  // 1080 x 1920 puts 60-pixel bands above and below the stage.
  add_box(*root, {0, 0, 80, 20}, kBlue)->set_position(100, -25);
  add_box(*root, {0, 0, 80, 60}, kRed)->set_position(100, 200);

  // The blue box spans stage y -25 to -5, which at scale 2.25 and offset 60 is about 4 to 49 in
  // the window. The probe at (315, 26) is its middle: 140 * 2.25 = 315.
  std::vector<uint8_t> window = render_window_rgba(*root, 1080, 1920);

  ASSERT_EQ(window.size(), 1080u * 1920 * 4);
  EXPECT_TRUE(near(at(window, 1080, 315, 26), kBlue, 0));         // in the top band
  EXPECT_TRUE(near(at(window, 1080, 10, 10), Color::hex(0), 0));  // band without clips
  EXPECT_TRUE(near(at(window, 1080, 10, 1910), Color::hex(0), 0));
  EXPECT_TRUE(near(at(window, 1080, 10, 100), Color::hex(0xffffff), 0));  // the stage
  EXPECT_TRUE(near(at(window, 1080, 315, 60 + 230 * 2.25), kRed, 0));

  // The snapshot ends at the stage's edges, so at y 0 nothing is left of the box above it.
  EXPECT_TRUE(near(snap(140, 0), Color::hex(0xffffff), 0));
  EXPECT_TRUE(near(snap(140, 230), kRed, 0));
}

// In a window wider than the stage, a clip parked beyond the area the game
// shows stays out of the bands; one the game moved into the shown band shows.
TEST_F(RenderTest, WindowShowsOnlyTheAreaTheGameNames) {
  // 1920 x 1080: scale 1.35, the stage from x 636 to 1284.
  add_box(*root, {0, 0, 40, 40}, kBlue)->set_position(-60, 80);   // inside the shown band
  add_box(*root, {0, 0, 40, 40}, kRed)->set_position(-300, 80);   // parked beyond it
  add_box(*root, {0, 0, 40, 40}, kGreen)->set_position(200, 80);  // on the stage
  Surface window(1920, 1080);
  // The named area runs from stage x -100 to 580. The blue box at -60 lies inside it, the red one
  // at -300 outside, though the window would have room for both.
  render_window(window, *root, Rect{-100, 0, 680, 800});
  // Turns stage coordinates into window pixels. The stage is 480 * 1.35 = 648 wide, which leaves
  // (1920 - 648) / 2 = 636 on the left; stage x -40 is therefore window x 582.
  auto px = [&](double stage_x, double stage_y) {
    return rgb(window.pixel(int(636 + stage_x * 1.35), int(stage_y * 1.35)));
  };
  EXPECT_TRUE(near(px(-40, 100), kBlue, 0));
  EXPECT_TRUE(near(px(-280, 100), Color::hex(0), 0));
  EXPECT_TRUE(near(px(220, 100), kGreen, 0));
  EXPECT_TRUE(near(px(-150, 100), Color::hex(0), 0));  // the band beyond the shown area
}

TEST_F(RenderTest, PlacementAndContentGoThroughEveryAncestor) {
  auto holder = std::make_shared<Clip>();
  holder->set_position(100, 100);
  holder->set_scale(2, 2);
  root->add_child(holder);
  add_box(*holder, {0, 0, 10, 10}, kRed)->set_position(20, 0);  // stage 140..160, 100..120

  EXPECT_TRUE(near(snap(150, 110), kRed, 0));
  // If the holder's scale did not reach the child's position, the box would start at 120 and cover
  // this pixel.
  EXPECT_TRUE(near(snap(135, 110), Color::hex(0xffffff), 0));
  EXPECT_TRUE(near(snap(165, 110), Color::hex(0xffffff), 0));
}

TEST_F(RenderTest, InvisibleClipAndItsChildrenAreNotDrawn) {
  auto hidden = add_box(*root, {0, 0, 100, 100}, kRed);
  // Placed outside its parent's own rectangle, so that it can only vanish through the parent's
  // flag and not by being covered or cut off.
  add_box(*hidden, {200, 200, 50, 50}, kBlue);
  hidden->set_visible(false);

  EXPECT_TRUE(near(snap(50, 50), Color::hex(0xffffff), 0));
  EXPECT_TRUE(near(snap(225, 225), Color::hex(0xffffff), 0));

  hidden->set_visible(true);
  EXPECT_TRUE(near(snap(50, 50), kRed, 0));
  EXPECT_TRUE(near(snap(225, 225), kBlue, 0));
}

TEST_F(RenderTest, AlphaCompositesTheClipWithItsChildrenAsOne) {
  // Two overlapping children of a half-transparent parent: the overlap shows
  // only the front child, as the parent is composited once.
  auto parent = std::make_shared<Clip>();
  parent->set_alpha(0.5);
  root->add_child(parent);
  add_box(*parent, {0, 0, 100, 100}, kBlue);
  add_box(*parent, {50, 0, 100, 100}, kRed);

  EXPECT_TRUE(near(snap(25, 50), Color::hex(0x8080ff), 2));
  // Blending each child separately would let the blue show through, giving about (192, 64, 128)
  // here instead of plain half red on white.
  EXPECT_TRUE(near(snap(75, 50), Color::hex(0xff8080), 2));  // overlap
  EXPECT_TRUE(near(snap(125, 50), Color::hex(0xff8080), 2));
}

TEST_F(RenderTest, AlphaMultipliesDownTheTree) {
  auto parent = std::make_shared<Clip>();
  parent->set_alpha(0.5);
  root->add_child(parent);
  add_box(*parent, {0, 0, 100, 100}, kRed)->set_alpha(0.5);

  // 0.5 * 0.5 leaves a quarter of red over white: green and blue are 255 * 0.75, about 191 or
  // 0xbf.
  EXPECT_TRUE(near(snap(50, 50), Color::hex(0xffbfbf), 2));
  // Twice the stage's size, so there are no bands and window pixel 100 is stage pixel 50.
  Surface window(960, 1600);  // the same through the window's scale
  render_window(window, *root);
  EXPECT_TRUE(near(rgb(window.pixel(100, 100)), Color::hex(0xffbfbf), 2));
}

TEST_F(RenderTest, AlphaZeroDrawsNothing) {
  add_box(*root, {0, 0, 100, 100}, kRed)->set_alpha(0);
  EXPECT_TRUE(near(snap(50, 50), Color::hex(0xffffff), 0));
}

TEST_F(RenderTest, MaskClipsWhatTheMaskedClipDrawsAndIsNotDrawnItself) {
  auto masked = add_box(*root, {0, 0, 200, 200}, kBlue);
  auto mask = add_box(*root, {50, 50, 50, 50}, kGreen);
  mask->set_position(20, 0);  // stage 70..120, 50..100
  masked->set_mask(mask.get());

  EXPECT_TRUE(near(snap(95, 75), kBlue, 0));
  // x 60 lies inside the mask's rectangle before it is moved, so white here shows that the mask's
  // position counts. The blue box covers all four probes; white can only come from the mask.
  EXPECT_TRUE(near(snap(60, 75), Color::hex(0xffffff), 0));
  EXPECT_TRUE(near(snap(130, 75), Color::hex(0xffffff), 0));
  EXPECT_TRUE(near(snap(95, 150), Color::hex(0xffffff), 0));
}

TEST_F(RenderTest, MaskInAnotherBranchClipsInStageSpace) {
  // The masked clip sits in a moved, scaled parent; the mask is on the root.
  auto holder = std::make_shared<Clip>();
  holder->set_position(100, 100);
  holder->set_scale(2, 2);
  root->add_child(holder);
  auto masked = add_box(*holder, {0, 0, 100, 100}, kBlue);  // stage 100..300
  auto mask = add_box(*root, {0, 0, 50, 50}, kGreen);
  mask->set_position(150, 150);  // stage 150..200
  masked->set_mask(mask.get());

  EXPECT_TRUE(near(snap(175, 175), kBlue, 0));
  // This probe and the next both lie inside the masked box, one on each side of the mask. Had the
  // holder's offset and scale been applied to the mask too, it would cover 400 to 500 and the
  // first probe would be white.
  EXPECT_TRUE(near(snap(125, 125), Color::hex(0xffffff), 0));
  EXPECT_TRUE(near(snap(250, 250), Color::hex(0xffffff), 0));
}

// A mask with no art covers no area, so it lets nothing through; it does not count as having no
// mask.
TEST_F(RenderTest, MaskWithoutArtHidesTheMaskedClip) {
  auto masked = add_box(*root, {0, 0, 200, 200}, kBlue);
  auto mask = std::make_shared<Clip>();
  root->add_child(mask);
  masked->set_mask(mask.get());

  EXPECT_TRUE(near(snap(100, 100), Color::hex(0xffffff), 0));
}

TEST_F(RenderTest, TextDrawsLatinAndJapanese) {
  for (const char* text : {"QUORREL", "ペルミラ"}) {
    SCOPED_TRACE(text);
    auto field = std::make_shared<TextField>(text, Rect{40, 40, 400, 60}, TextStyle{.size = 32});
    root->add_child(field);
    Surface s = snapshot(*root);
    // Counts the dark pixels on the white stage. The limit of 200 rules out a few stray marks, and
    // the row at y 300 checks that nothing is drawn far below the box.
    int inked = 0;
    for (int y = 40; y < 100; ++y)
      for (int x = 40; x < 440; ++x) inked += s.pixel(x, y).r < 0.5;
    EXPECT_GT(inked, 200);
    int outside = 0;
    for (int x = 0; x < 480; ++x) outside += s.pixel(x, 300).r < 0.5;
    EXPECT_EQ(outside, 0);
    // Taken off again so that the second text is drawn alone.
    root->remove_child(field.get());
  }
}

TEST_F(RenderTest, TextIsSetInIpaGothic) { EXPECT_EQ(CairoCanvas::font_family(), "IPAGothic"); }

TEST_F(RenderTest, CentredTextSitsInTheMiddleOfItsBox) {
  auto field = std::make_shared<TextField>("I", Rect{0, 100, 480, 60},
                                           TextStyle{.size = 40, .align = Align::kCenter});
  root->add_child(field);
  Surface s = snapshot(*root);
  // Averages the x of all the dark pixels. The box is 480 wide, so the mean should be near 240,
  // with 6 pixels allowed for the glyph's own shape.
  double sum = 0;
  int n = 0;
  for (int y = 100; y < 160; ++y)
    for (int x = 0; x < 480; ++x)
      if (s.pixel(x, y).r < 0.5) sum += x, ++n;
  ASSERT_GT(n, 0);
  EXPECT_NEAR(sum / n, 240, 6);
}

// Pictures: a 4 x 4 green square written as PNG and as JPEG, drawn scaled up.
TEST(CanvasImage, PngAndJpegDrawScaledIntoTheirBox) {
  Surface art(4, 4);
  art.fill(kGreen);
  const std::string png = ::testing::TempDir() + "render_test_art.png";
  const std::string jpg = ::testing::TempDir() + "render_test_art.jpg";
  ASSERT_EQ(cairo_surface_write_to_png(cairo_get_target(art.context()), png.c_str()),
            CAIRO_STATUS_SUCCESS);
  std::string why;
  ASSERT_TRUE(write_file(
      jpg, encode_jpeg_argb32(art.pixels(), art.width(), art.height(), art.stride(), 95), why));

  for (const std::string& path : {png, jpg}) {
    SCOPED_TRACE(path);
    // The picture is drawn into x and y 10 to 50, so (30, 30) is its middle and (60, 60) just
    // outside. Stretching 4 pixels to 40 must not spill over the box.
    Surface s(100, 100);
    s.fill(Color::hex(0xffffff));
    EXPECT_TRUE(s.canvas().image(path, {10, 10, 40, 40}));
    EXPECT_TRUE(near(rgb(s.pixel(30, 30)), kGreen, 8));
    EXPECT_TRUE(near(rgb(s.pixel(60, 60)), Color::hex(0xffffff), 0));
  }
  Surface s(10, 10);
  // A file that cannot be read is reported by the return value, not by an exception.
  EXPECT_FALSE(s.canvas().image(::testing::TempDir() + "no-such-picture.png", {0, 0, 10, 10}));
  std::remove(png.c_str());
  std::remove(jpg.c_str());
}

TEST(CanvasText, MalformedTextStillDraws) {
  Surface s(200, 60);
  s.fill(Color::hex(0xffffff));
  // The bytes ff and fe never occur in valid UTF-8. The space after them also ends the escape:
  // without it the compiler would take "cd" as more hex digits.
  s.canvas().text("ab\xff\xfe cd", {0, 0, 200, 60}, TextStyle{.size = 30});
  int inked = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 200; ++x) inked += s.pixel(x, y).r < 0.5;
  EXPECT_GT(inked, 50);
}

TEST(Surface, RgbaIsStraightAlpha) {
  Surface s(4, 2);
  s.fill(Color{1, 0, 0, 0.5});
  std::vector<uint8_t> px = s.rgba();
  ASSERT_EQ(px.size(), 4u * 2 * 4);
  // Straight alpha keeps red at its full 255 beside an alpha of 128; premultiplied pixels would
  // give about 128 for both.
  EXPECT_EQ(px[0], 255);
  EXPECT_EQ(px[1], 0);
  EXPECT_NEAR(px[3], 128, 1);
}

TEST(WriteFile, WritesTheBytesInPlaceOfTheFile) {
  const std::string path = ::testing::TempDir() + "render_test_write.bin";
  std::string why;
  ASSERT_TRUE(write_file(path, {1, 2, 3, 4}, why)) << why;
  // Shorter than the first write on purpose: if the file were overwritten without being cut, the
  // bytes 3 and 4 would remain behind 9 and 8.
  ASSERT_TRUE(write_file(path, {9, 8}, why)) << why;
  std::ifstream in(path, std::ios::binary);
  std::vector<char> back((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(back, (std::vector<char>{9, 8}));
  std::remove(path.c_str());
}

TEST(WriteFile, ReportsWhyItFailed) {
  std::string why;
  EXPECT_FALSE(write_file("/nonexistent-dir/x.jpg", {1, 2, 3}, why));
  // The message has to name the path, so that the caller can show it as it is.
  EXPECT_NE(why.find("/nonexistent-dir/x.jpg"), std::string::npos);
}

}  // namespace
}  // namespace rt
