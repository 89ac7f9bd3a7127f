// Sharing a result: from the score display's share button through the social
// client to the share folder, with a screenshot of the stage as a JPEG that
// lives in the data folder's cache only while its post is out; the texts of
// the post, and what the player sees when it fails.

#include "online/sharing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "device_services_kit.h"
#include "runtime/cairo_canvas.h"
#include "runtime/desktop_extensions.h"
#include "runtime/jpeg.h"
#include "support/case_name.h"

namespace {

using testkit::PrintTo;

namespace fs = std::filesystem;
using game::SocialUI;
using rt::Value;
using testkit::args_of;
using testkit::DeviceKit;
using testkit::FakeExtension;

// Read in binary so that JPEG bytes come through unchanged. A file that cannot be opened gives an
// empty string, not an error.
std::string bytes_of(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Paths in the folder whose file name starts with the prefix; the empty default matches every
// name. They are sorted because directory iteration has no set order and ShareFlow picks its files
// by index.
std::vector<fs::path> files_in(const fs::path& dir, const std::string& prefix = "") {
  std::vector<fs::path> out;
  // With an error code passed, a folder that does not exist yields an empty list instead of
  // throwing, so a test can ask for leftovers in a cache that was never made.
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

// In play with the bold share offer waiting on its button.
struct SharingGame {
  explicit SharingGame(testkit::GameKitOptions o = testkit::device_options()) : d(o) {}

  // Starts the game and brings it to a score of 120, the number the button's text is later
  // compared with. It then waits until the share button can be pressed.
  void to_share_offer() {
    d.start();
    d.kit.to_dealt_tray();
    d.root().score_mugen_F(120);
    d.root().tweet_on_F("hakkiri");
    ASSERT_TRUE(d.kit.until(
        [this] {
          // The clip may not exist yet, and once it does it may still lack its click handler, so
          // both are awaited before a test presses it.
          rt::Clip* b = d.kit.find("score_all.tweet_btn");
          return b && b->has_click();
        },
        200));
  }
  std::string cache() { return d.kit.data_dir + "/cache"; }
  std::string share() { return d.kit.data_dir + "/share"; }

  DeviceKit d;
};

// ---- the whole flow on the desktop's social stand-in --------------------------------------

// The share button pressed, the post kept in the share folder.
class ShareFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    g.d.kit.extensions->install(SocialUI::kExtensionId, rt::desktop_social_post(g.share()));
    g.to_share_offer();
    ASSERT_TRUE(g.d.kit.click("score_all.tweet_btn"));
    g.d.kit.ticks(1);
    // The two names differ only in their extension, so sorting puts the .jpg at index 0 and the
    // .txt at index 1, which message() relies on.
    posted = files_in(g.share(), "post-");
    ASSERT_EQ(posted.size(), 2u);  // the picture and the message
  }
  std::string message() { return bytes_of(posted[1]); }

  SharingGame g;
  std::vector<fs::path> posted;
};

TEST_F(ShareFlow, TheButtonPostsItsTextAndAScreenshotOfTheStage) {
  const auto& calls = g.d.kit.server_online->service_calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(posted[0].filename(), "post-0001-com.twitter.android.jpg");
  EXPECT_EQ(posted[1].filename(), "post-0001-com.twitter.android.txt");
  // The logged call is the method's name, a space and the text, so the text handed to the client
  // must match the text file byte for byte.
  EXPECT_EQ("SNS_SendTwitter " + message(), calls.back());

  const std::string jpeg = bytes_of(posted[0]);
  auto picture = rt::decode_jpeg(std::vector<uint8_t>(jpeg.begin(), jpeg.end()));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 480);
  EXPECT_EQ(picture->height, 800);
  EXPECT_TRUE(files_in(g.cache(), game::kSharePicturePrefix).empty()) << "removed after the post";
  EXPECT_FALSE(g.d.dialog_open());
}

TEST_F(ShareFlow, TheButtonsTextEndsWithBothHashtags) {
  // The 120 comes from to_share_offer(). This compares the message with the composer's own result,
  // so the literal ending below is what pins the hashtags themselves.
  EXPECT_EQ(message(), game::SnsShareText(g.d.root(), "120"))
      << "the score display's share button composes its text with game::SnsShareText";
  EXPECT_TRUE(message().ends_with(" #QUORRELBOX #ペルミラ"));
}

// ---- the outcomes, over a scripted extension ------------------------------------------------

class ShareOutcome : public ::testing::Test {
 protected:
  // The fake answers only when a test calls emit(), which leaves a post out for as long as the
  // test needs to look at it.
  ShareOutcome() { social.install(*g.d.kit.extensions, SocialUI::kExtensionId); }
  void post() {
    g.d.start();
    g.d.sharing().SNS_SendTwitter("hello");
  }
  // The path in the newest post, or an empty string if there was none. The arguments are a JSON
  // array of app, text and picture path, so the path is at index 2.
  std::string posted_path() {
    auto posts = args_of(social, "post");
    if (posts.empty()) return "";
    auto args = rt::parse_json(posts.back())->as_list();
    return (*args)[2].to_text();
  }

  SharingGame g;
  FakeExtension social;
};

TEST_F(ShareOutcome, APostCarriesTheTwitterAppTheTextAndAPictureInTheCache) {
  post();
  auto posts = args_of(social, "post");
  ASSERT_EQ(posts.size(), 1u);
  const std::string path = posted_path();
  // The compared text stops at the quote that opens the path, as the rest of the picture's name is
  // not fixed.
  EXPECT_TRUE(posts[0].starts_with("[\"com.twitter.android\",\"hello\",\"")) << posts[0];
  EXPECT_EQ(fs::path(path).parent_path(), fs::path(g.cache()));
  EXPECT_TRUE(fs::path(path).filename().string().starts_with(game::kSharePicturePrefix));
  ASSERT_TRUE(fs::exists(path)) << "kept while the post is out";
  // The bytes are held in one named string because both iterators must come from the same object;
  // two calls to bytes_of would give iterators into different temporaries.
  auto picture = rt::decode_jpeg([&] {
    std::string b = bytes_of(path);
    return std::vector<uint8_t>(b.begin(), b.end());
  }());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 480);
  EXPECT_EQ(picture->height, 800);
}

TEST_F(ShareOutcome, EveryOutcomeRemovesThePictureOnlyAFailureSaysSo) {
  struct Case {
    const char* code;
    const char* level;
    bool dialog;
  };
  // The level makes no difference to a "complete": a cancelled post is as silent as a finished
  // one. Only "error" opens the dialog.
  const Case cases[] = {
      {"complete", "", false}, {"complete", "cancel", false}, {"error", "x", true}};
  post();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + c.level);
    // The dialog is put back to rest so that what is read below belongs to this case alone.
    g.d.root().child("error_dialog").goto_and_stop("stay");
    g.d.sharing().SNS_SendTwitter("again");
    const std::string path = posted_path();
    // The picture must be there before the outcome, or its absence afterwards would prove nothing.
    ASSERT_TRUE(fs::exists(path));
    ASSERT_TRUE(social.emit(c.code, c.level));
    g.d.kit.ticks(1);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(g.d.dialog_open(), c.dialog);
    if (c.dialog) {
      EXPECT_EQ(g.d.dialog_text(), game::ErrorMessage_NotTwitterApp);
    }
    EXPECT_EQ(social.contexts_live(), 0) << "the next post makes a new one";
  }
}

TEST_F(ShareOutcome, WithoutTheExtensionThePostFailsAndLeavesNoPicture) {
  // No context can be made, so the failure shows within the call itself, with no outcome emitted
  // and no tick run.
  social.refuse_contexts(true);
  post();
  EXPECT_TRUE(g.d.dialog_open());
  EXPECT_EQ(g.d.dialog_text(), game::ErrorMessage_NotTwitterApp);
  EXPECT_TRUE(files_in(g.cache(), game::kSharePicturePrefix).empty());
}

TEST_F(ShareOutcome, PicturesLeftByAnEarlierRunGoAtTheNextStart) {
  fs::create_directories(g.cache());
  // Each stream is a temporary that closes at the end of its statement, so both files are complete
  // on disk before the start sweeps the cache. The second has another prefix and shows that the
  // sweep is not a wipe of the folder.
  std::ofstream(g.cache() + "/share-shot-AbC123.jpg") << "old";
  std::ofstream(g.cache() + "/ad-banner-1.png") << "kept";
  g.d.start();
  EXPECT_FALSE(fs::exists(g.cache() + "/share-shot-AbC123.jpg"));
  EXPECT_TRUE(fs::exists(g.cache() + "/ad-banner-1.png"));
}

// ---- the texts ------------------------------------------------------------------------------

struct TextCase {
  // Becomes the test's name suffix, so it must be unique and made of letters and digits.
  const char* name;
  const char* lang;
  int full_comp;
  const char* mode;
  int over;
  int items_at_max;
  int secret_level;
  const char* expected;
};

class ShareText : public ::testing::TestWithParam<TextCase> {};

// The state is written straight into the started game, with no play, and the text is composed from
// it. In the Japanese cases, 7 items at max open with their count once the deal is over but with
// nothing before that, 10 have their own wording, and secret level 3 is shown as a number while 6
// reads MAX. French gets the English body with no opening, even at level 6.
TEST_P(ShareText, OpensByProgressAndEndsWithTheProductPageAndHashtags) {
  const TextCase& c = GetParam();
  DeviceKit d(testkit::device_options(c.lang));
  d.start();
  game::GameRoot& root = d.root();
  root.lang_i = c.lang;
  root.S_iroiro().set("s_full_comp", c.full_comp);
  root.mode_i = c.mode;
  root.set("game_owari", c.over);
  root.set("t_max_i", c.items_at_max);
  root.S_medal().set("himitsu_lvl", c.secret_level);
  EXPECT_EQ(game::SnsShareText(root, "4321"), c.expected);
}

// Both are macros because they join the neighbouring literals by adjacency, which a variable could
// not do. The tags bring their own leading space.
#define PRODUCT "https://pelmira.example.invalid/product/quorrel/"
#define TAGS " #QUORRELBOX #ペルミラ"
INSTANTIATE_TEST_SUITE_P(
    Sharing, ShareText,
    ::testing::Values(
        TextCase{"FullComplete", "ja", 1, "tsuujou", 1, 3, 2,
                 "フルコンプリート!!!!!!! || トータルスコア4321 || ＱＵＯＲＲＥＬボックス " PRODUCT
                     TAGS},
        TextCase{"SevenAtMax", "ja", 0, "tsuujou", 1, 7, 0,
                 "MAXパネル7枚 || トータルスコア4321 || ＱＵＯＲＲＥＬボックス " PRODUCT TAGS},
        TextCase{"AllAtMax", "ja", 0, "tsuujou", 1, 10, 0,
                 "オールＭＡＸ！ || トータルスコア4321 || ＱＵＯＲＲＥＬボックス " PRODUCT TAGS},
        TextCase{"DealNotOver", "ja", 0, "tsuujou", 0, 7, 0,
                 "トータルスコア4321 || ＱＵＯＲＲＥＬボックス " PRODUCT TAGS},
        TextCase{"SecretLevel3", "ja", 0, "himitsu", 0, 0, 3,
                 "シークレットキューブLv.3 || トータルスコア4321 || ＱＵＯＲＲＥＬボックス " PRODUCT
                     TAGS},
        TextCase{
            "SecretMax", "ja", 0, "himitsu", 0, 0, 6,
            "シークレットキューブLv.MAX || トータルスコア4321 || ＱＵＯＲＲＥＬボックス " PRODUCT
                TAGS},
        TextCase{"EnglishFullComplete", "en", 1, "tsuujou", 1, 7, 0,
                 "Full Complete!!!!!! || TotalScore 4321 || QUORREL BOX OSTREL " PRODUCT TAGS},
        TextCase{"French", "fr", 0, "himitsu", 1, 7, 6,
                 "TotalScore 4321 || QUORREL BOX OSTREL " PRODUCT TAGS}),
    [](const auto& info) { return std::string(info.param.name); });
#undef PRODUCT
#undef TAGS

// Case is ignored, but the match is not a plain prefix for every name: "LINUX" counts as Android
// while "Linux 5.10" does not, though "Android 4.4" does. An empty name is neither system.
TEST(SocialOsTests, LowerCasedPrefixesForIosAndAndroid) {
  struct Case {
    const char* os;
    bool ios, android;
  };
  const Case cases[] = {
      {"iPhone OS 8.1 iPhone7,2", true, false},
      {"iPad OS", true, false},
      {"Linux", false, true},
      {"LINUX", false, true},
      {"Linux 5.10", false, false},
      {"Android 4.4", false, true},
      {"Windows", false, false},
      {"", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(game::SocialUIBase::isIOS(c.os), c.ios) << c.os;
    EXPECT_EQ(game::SocialUIBase::isAndroid(c.os), c.android) << c.os;
  }
}

// Taken right after the start, the picture already has the size that posted ones decode to, and
// its corner is fully opaque.
TEST(ScreenShot, TheStageAloneAtItsSize) {
  DeviceKit d;
  d.start();
  rt::Surface shot = game::ScreenShot(d.root());
  EXPECT_EQ(shot.width(), 480);
  EXPECT_EQ(shot.height(), 800);
  EXPECT_EQ(shot.pixel(0, 0).a, 1.0);
}

}  // namespace
