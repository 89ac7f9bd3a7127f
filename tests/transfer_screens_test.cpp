// The two transfer screens on two devices against the quorrel server: a whole
// transfer keeps every packed key and every order, the screens' pages and the
// back key, one code or restore per tap, failures that keep the saves, and what
// the form lets through.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "online/packed_data.h"
#include "online/restore.h"
#include "transfer_kit.h"
#include "support/case_name.h"

namespace {

using testkit::PrintTo;

using rt::Value;
using testkit::GameKit;
using transferkit::Device;
using transferkit::GameServer;
using transferkit::Issued;

// Posting only queues the key; the tick lets the stage act on it, so a caller can check the result
// at once.
void back_key(GameKit& kit) {
  kit.stage->post({rt::InputKind::kBack, {}});
  kit.ticks(1);
}

// Taps at a clip's centre, several times before one tick: a quick double tap.
void taps(GameKit& kit, const std::string& path, int n) {
  rt::Clip* c = kit.find(path);
  ASSERT_TRUE(c && c->global_bounds()) << path;
  // All the taps are queued at the same point before the stage reacts to the first, so the later
  // ones still land where the button was even if the first one removes it.
  for (int i = 0; i < n; ++i) kit.stage->post_tap(c->global_bounds()->centre());
  kit.ticks(1);
}

// Counts exact matches, so a sound that must play once can be checked without fixing what else was
// logged around it.
int count(const std::vector<std::string>& log, const std::string& what) {
  int n = 0;
  for (const std::string& s : log) n += s == what;
  return n;
}

// ---- a whole transfer -------------------------------------------------------------

class WholeTransfer : public ::testing::TestWithParam<int> {};

// Device a gathers progress and issues a code, device b restores it, and b's packed saves are
// compared with those a had before its wipe. The parameter is the total number of orders, the one
// really played included.
TEST_P(WholeTransfer, TheOtherDeviceHoldsEveryPackedKeyAndEveryOrder) {
  const int orders = GetParam();
  GameServer server;
  // Listening starts before either device exists, so the password check at the end covers the
  // issuing as well as the restoring.
  support::TraceLines trace;
  Device a(server.url());
  ASSERT_TRUE(a.to_title());
  // One order played for real, the others as many deals would leave them.
  std::vector<std::string> keys = transferkit::order_keys(std::max(orders - 1, 0), 1);
  // With 0 orders nothing is played and the key list stays empty. With 3, two keys are generated
  // and the played one is added as the third.
  if (orders > 0) {
    ASSERT_TRUE(transferkit::to_play(a));
    std::string played;
    ASSERT_TRUE(transferkit::play_deal(a, {3, 1, 10, 9, 2, 4, 5, 6, 7, 8}, played));
    // A generated key equal to the played one would leave fewer distinct orders than the parameter
    // says, and the order counts below would no longer hold.
    ASSERT_EQ(std::count(keys.begin(), keys.end(), played), 0);
    keys.push_back(played);
  }
  // The played order stands last and is left out, because it already went up at the end of its
  // deal and win_progress would list it as waiting again. With no orders the list is empty, and
  // stepping back from its end would be undefined.
  transferkit::win_progress(a.root(), {keys.begin(), orders > 0 ? keys.end() - 1 : keys.end()});
  // Packed now, because issuing the code wipes these stores.
  const rt::Http::Form packed = game::PackSaveData(a.root().S_iroiro(), a.root().S_medal());

  Issued issued;
  ASSERT_TRUE(transferkit::issue_code(a, issued));
  // One upload came from the played deal and one carries the whole waiting list when the code is
  // issued, so 3 orders and 2500 orders both make two. With 0 orders there is no upload at all.
  EXPECT_EQ(server.succeeded("upload_order"), orders > 1 ? 2 : orders);
  EXPECT_EQ(server.succeeded("upload_gamedata"), 1);
  EXPECT_EQ(a.root().get("Temp_relation_code"), Value(issued.code));
  EXPECT_EQ(a.root().get("Temp_relation_pass"), Value(issued.pass));
  EXPECT_EQ(a.root().get("game_joutai"), Value("kinshi"));
  // The giving device keeps nothing of it, on the device either.
  const auto& given = a.iroiro().device();
  // The wipe leaves these keys in place with the value 0, and at() would throw if they were gone.
  // The order keys are different: they must be absent, which is why they are counted below.
  EXPECT_EQ(given.at("s_usrId"), Value(0));
  EXPECT_EQ(given.at("score_i"), Value(0));
  EXPECT_EQ(a.medal().device().at("get_medal_i"), Value(0));
  int left = 0;
  for (const std::string& key : keys) left += given.count(key) != 0;
  EXPECT_EQ(left, 0);

  Device b(server.url());
  ASSERT_TRUE(b.to_title());
  // Read before the restore, to show later that b keeps the id it signed up with and does not take
  // over another.
  const Value own_id = b.root().S_iroiro().get("s_usrId");
  ASSERT_TRUE(transferkit::open_form(b, issued));
  ASSERT_TRUE(transferkit::confirm_restore(b));
  EXPECT_EQ(b.label("hikitsugi_dialog"), "non");
  EXPECT_EQ(b.root().local_score, 4321u);

  b.kit.stores.relaunch();  // only what reached the device is left
  EXPECT_EQ(game::PackSaveData(b.root().S_iroiro(), b.root().S_medal()), packed);
  int missing = 0;
  // A missing key and one with any value but 1 both count as lost, and a single total keeps a
  // failure readable with thousands of orders.
  for (const std::string& key : keys) missing += b.root().S_iroiro().get(key) != Value(1);
  EXPECT_EQ(missing, 0);
  rt::Store& restored = b.root().S_iroiro();
  EXPECT_EQ(restored.get("s_order"), Value(0)) << "restored orders are not new";
  EXPECT_EQ(restored.get("s_usrId"), own_id);
  EXPECT_EQ(restored.get("download_status"), Value(game::DownloadSaveData_None));
  // After the last page this key holds the number of orders fetched, not a number of pages: 2500
  // orders leave 2500 here, after three requests.
  EXPECT_EQ(restored.get("download_order_page"), Value(orders));
  EXPECT_EQ(b.root().get("All_OrderCount"), Value(-1));
  EXPECT_EQ(server.served("download_gamedata"), 1);
  // Orders come down in pages of 1000 and the division rounds up: 0 orders need no request, 1000
  // need one, 1001 need two and 2001 need three.
  EXPECT_EQ(server.served("download_order"), (orders + 999) / 1000);
  EXPECT_EQ(server.succeeded("dlcomplete"), 1);
  EXPECT_EQ(trace.count_containing(issued.pass), 0) << "the password reached the trace log";
}

// The values sit on both sides of the page limits: 1000 and 2000 fill their last page exactly,
// 1001 and 2001 put a single order on one more page, and 0 has no page to ask for.
INSTANTIATE_TEST_SUITE_P(Transfer, WholeTransfer,
                         ::testing::Values(0, 3, 1000, 1001, 2000, 2001, 2500),
                         [](const auto& info) { return std::to_string(info.param) + "_orders"; });

// ---- the transfer-code screen ---------------------------------------------------------

struct ScreenKit {
  // how_to_shoki is set before the tray is dealt, so no how-to panel covers the buttons. The sound
  // log is emptied last, so that a test finds only the sounds of its own taps.
  ScreenKit() {
    game::register_transfer_clips(kit.registry);
    kit.start();
    kit.root().S_iroiro().set("how_to_shoki", 1);
    kit.to_dealt_tray();
    EXPECT_TRUE(kit.click("footer.sonota.sonota_btn"));
    EXPECT_TRUE(kit.click("footer.sonota.list.hikitsugi_btn"));
    kit.sound.take_log();
  }
  std::string label() { return kit.find("footer.hikitsugi")->current_label(); }
  Value state() { return kit.root().get("game_joutai"); }
  GameKit kit;
};

// The page label and game_joutai have to change together: "on" goes with sonota_hikitsugi, "on2"
// with sonota_hikitsugi2, and the closed "stay" with sonota. The back key goes back one page at a
// time.
TEST(TransferScreen, TwoConfirmationsAndTheBackKeyOnEach) {
  ScreenKit s;
  ASSERT_EQ(s.label(), "on");
  EXPECT_EQ(s.state(), Value("sonota_hikitsugi"));
  EXPECT_EQ(rt::as<game::TransferScreen>(s.kit.find("footer.hikitsugi"))->current_frame(), 13);

  ASSERT_TRUE(s.kit.click("footer.hikitsugi.ok_btn"));
  EXPECT_EQ(s.kit.sound.take_log(), std::vector<std::string>{"egg_go"});
  EXPECT_EQ(s.label(), "on2");
  EXPECT_EQ(s.state(), Value("sonota_hikitsugi2"));
  EXPECT_EQ(s.kit.find("footer.hikitsugi.ok_btn"), nullptr);

  back_key(s.kit);  // to the first confirmation
  EXPECT_EQ(s.kit.sound.take_log(), std::vector<std::string>{"f_push"});
  EXPECT_EQ(s.label(), "on");
  EXPECT_EQ(s.state(), Value("sonota_hikitsugi"));

  back_key(s.kit);  // closes, as cancel does
  EXPECT_EQ(s.kit.sound.take_log(), std::vector<std::string>{"f_push"});
  EXPECT_EQ(s.label(), "stay");
  EXPECT_EQ(s.state(), Value("sonota"));

  EXPECT_TRUE(s.kit.click("footer.sonota.list.hikitsugi_btn"));
  EXPECT_TRUE(s.kit.click("footer.hikitsugi.ok_btn"));
  s.kit.sound.take_log();
  // Unlike the back key, cancel on the second confirmation closes the screen at once, without
  // passing through the first.
  ASSERT_TRUE(s.kit.click("footer.hikitsugi.cancel_btn"));
  EXPECT_EQ(s.kit.sound.take_log(), std::vector<std::string>{"f_push"});
  EXPECT_EQ(s.label(), "stay");
  EXPECT_EQ(s.state(), Value("sonota"));
}

TEST(TransferScreen, ItsCloseAreaTakesNoTapAndShieldsNothingFromTheButtons) {
  ScreenKit s;
  rt::Clip* close = s.kit.find("footer.hikitsugi.close_btn");
  ASSERT_NE(close, nullptr);
  EXPECT_DOUBLE_EQ(close->alpha(), 0);
  EXPECT_FALSE(close->takes_touches());
  // The tap is aimed at the area itself, yet the page stays and no sound plays, so it does not act
  // as a cancel button.
  ASSERT_TRUE(s.kit.click("footer.hikitsugi.close_btn"));
  EXPECT_EQ(s.label(), "on");
  EXPECT_TRUE(s.kit.sound.take_log().empty());
}

TEST(TransferScreen, WithoutAUserIdNothingIsSentAndNothingIsWiped) {
  GameServer server;
  Device a(server.url());
  ASSERT_TRUE(a.to_title());
  transferkit::win_progress(a.root(), transferkit::order_keys(2));
  ASSERT_TRUE(transferkit::open_transfer_screen(a));
  EXPECT_TRUE(a.kit.click("footer.hikitsugi.ok_btn"));
  // The id is removed only after the first confirmation, so the check that has to catch it is the
  // one made when ok2_btn is tapped.
  a.root().S_iroiro().set("s_usrId", 0);
  const auto before = a.iroiro().device();
  a.kit.sound.take_log();
  ASSERT_TRUE(a.kit.click("footer.hikitsugi.ok2_btn"));
  a.kit.ticks(3);
  // The button still answers with its sound, although nothing is sent and no error is shown.
  EXPECT_EQ(a.kit.sound.take_log(), std::vector<std::string>{"egg_go"});
  EXPECT_EQ(server.served("upload_order") + server.served("upload_gamedata"), 0);
  EXPECT_EQ(a.label("footer.hikitsugi"), "on2");
  EXPECT_FALSE(a.error_shown());
  EXPECT_EQ(a.iroiro().device(), before);
}

// The server refuses the orders of an unknown player: its message, the list
// kept, no code asked for, the screen left for another try.
TEST(TransferScreen, AFailingOrderUploadStopsThereAndATapTriesAgain) {
  GameServer server;
  Device a(server.url());
  ASSERT_TRUE(a.to_title());
  const Value id = a.root().S_iroiro().get("s_usrId");
  const std::vector<std::string> keys = transferkit::order_keys(3);
  transferkit::win_progress(a.root(), keys);
  ASSERT_TRUE(transferkit::open_transfer_screen(a));
  EXPECT_TRUE(a.kit.click("footer.hikitsugi.ok_btn"));
  // An id is present, so the request does go out, but the server has no such player and refuses
  // it.
  a.root().S_iroiro().set("s_usrId", "999999999");
  ASSERT_TRUE(a.kit.click("footer.hikitsugi.ok2_btn"));
  a.kit.ticks(3);
  // The orders go up first and the game data follows only when they were accepted. One refused
  // order upload therefore means no game data upload, no code and no wipe.
  EXPECT_EQ(server.served("upload_order"), 1);
  EXPECT_EQ(server.served("upload_gamedata"), 0);
  EXPECT_TRUE(a.error_shown());
  EXPECT_NE(a.error_text().find("このユーザーIDは登録されていません"), std::string::npos);
  EXPECT_EQ(a.label("footer.hikitsugi"), "on2");
  EXPECT_EQ(a.root().S_iroiro().get("s_order").as_list()->size(), keys.size());
  EXPECT_EQ(a.iroiro().device().at("score_i"), Value(4321));

  a.close_error();
  // With the real id back, the same button sends the kept list again. Only this second order
  // upload counts as a success, hence 1 below.
  a.root().S_iroiro().set("s_usrId", id);
  ASSERT_TRUE(a.kit.click("footer.hikitsugi.ok2_btn"));
  ASSERT_TRUE(a.kit.until([&] { return a.label("footer.hikitsugi") == "on3"; }, 5));
  EXPECT_EQ(server.succeeded("upload_order"), 1);
  EXPECT_EQ(server.succeeded("upload_gamedata"), 1);
}

struct DownCase {
  const char* name;
  int orders;
  bool network_message;  // an I/O failure of the order upload shows nothing
};

class TransferScreenServerDown : public ::testing::TestWithParam<DownCase> {};

// The number of waiting orders decides which request fails. With none, the game data goes first
// and its failure shows the network message; with 2, the order upload fails and the screen stays
// silent.
TEST_P(TransferScreenServerDown, KeepsTheSavesAndATapTriesAgain) {
  const DownCase& c = GetParam();
  GameServer server;
  Device a(server.url());
  ASSERT_TRUE(a.to_title());
  transferkit::win_progress(a.root(), transferkit::order_keys(c.orders));
  ASSERT_TRUE(transferkit::open_transfer_screen(a));
  EXPECT_TRUE(a.kit.click("footer.hikitsugi.ok_btn"));
  // The server is lost only now, because reaching the title needs its answer to the sign-up.
  a.lose_server();
  ASSERT_TRUE(a.kit.click("footer.hikitsugi.ok2_btn"));
  a.kit.ticks(3);
  EXPECT_EQ(a.error_shown(), c.network_message);
  if (c.network_message) {
    EXPECT_EQ(a.error_text(), game::ErrorMessage_Network);
  }
  EXPECT_EQ(a.label("footer.hikitsugi"), "on2");
  EXPECT_EQ(a.iroiro().device().at("score_i"), Value(4321));
  // Also holds for 0 orders, since win_progress stores an empty list and not a plain 0, so
  // as_list() has something to point to.
  EXPECT_EQ(a.root().S_iroiro().get("s_order").as_list()->size(), size_t(c.orders));

  a.find_server(server.url());
  // A dialog left open would stand over the screen. The silent case has none to close.
  if (a.error_shown()) a.close_error();
  ASSERT_TRUE(a.kit.click("footer.hikitsugi.ok2_btn"));
  ASSERT_TRUE(a.kit.until([&] { return a.label("footer.hikitsugi") == "on3"; }, 5));
  EXPECT_EQ(server.succeeded("upload_gamedata"), 1);
}

INSTANTIATE_TEST_SUITE_P(Transfer, TransferScreenServerDown,
                         ::testing::Values(DownCase{"game_data", 0, true},
                                           DownCase{"orders", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A null code marks a reply the device must refuse; pass is then unused.
struct IssuedCase {
  const char* name;
  std::string reply;  // the fields after result_code
  const char* code;   // shown, or nullptr: refused
  const char* pass;
};

class TransferScreenReply : public ::testing::TestWithParam<IssuedCase> {};

// The code and password are shown only when they could be typed on the other
// device; otherwise nothing is wiped and the tap can be made again.
TEST_P(TransferScreenReply, ShowsOnlyACodeAndPasswordThatCanBeTyped) {
  const IssuedCase& c = GetParam();
  testkit::ScriptedServer server;
  Device a(server.url());
  ASSERT_TRUE(a.to_title());
  // No orders wait, so the game data upload is the first request after the tap and the scripted
  // reply alone decides the outcome.
  transferkit::win_progress(a.root(), {});
  ASSERT_TRUE(transferkit::open_transfer_screen(a));
  EXPECT_TRUE(a.kit.click("footer.hikitsugi.ok_btn"));
  // result_code is 1 in each case, so the server reports success and a refusal can come only from
  // the device's own check of the two fields.
  server.script("upload_gamedata", {R"({"result_code":1,)" + c.reply + "}"});
  ASSERT_TRUE(a.kit.click("footer.hikitsugi.ok2_btn"));
  a.kit.ticks(2);
  if (c.code) {
    EXPECT_EQ(a.label("footer.hikitsugi"), "on3");
    EXPECT_EQ(a.text("footer.hikitsugi.text_relationCode"), c.code);
    EXPECT_EQ(a.text("footer.hikitsugi.text_relationPassword"), c.pass);
    EXPECT_EQ(a.root().get("Temp_relation_code"), Value(c.code));
    // The saves are wiped only once the code has been accepted. A wipe before that check would
    // lose them with no code to get them back.
    EXPECT_EQ(a.iroiro().device().at("score_i"), Value(0));
  } else {
    EXPECT_EQ(a.label("footer.hikitsugi"), "on2");
    EXPECT_EQ(a.error_text(), game::ErrorMessage_Network);
    EXPECT_EQ(a.root().get("Temp_relation_code"), Value(""));
    EXPECT_EQ(a.iroiro().device().at("score_i"), Value(4321));
    // The button has to stay live, or the player would be stuck on this page after a bad reply.
    EXPECT_TRUE(a.kit.find("footer.hikitsugi.ok2_btn")->has_click());
  }
}

// A code may come as text or as a whole number, and the text form keeps its leading zero:
// "012345678" is shown with all nine characters. Thirteen digits and seventeen characters are each
// one more than the form's fields hold.
INSTANTIATE_TEST_SUITE_P(
    Transfer, TransferScreenReply,
    ::testing::Values(
        IssuedCase{"as_texts", R"("relation_code":"012345678","relation_pass":"Ab3d")", "012345678",
                   "Ab3d"},
        IssuedCase{"code_as_a_number", R"("relation_code":987654321,"relation_pass":"x9")",
                   "987654321", "x9"},
        IssuedCase{"letters_in_the_code", R"("relation_code":"12ab","relation_pass":"x9")", nullptr,
                   nullptr},
        IssuedCase{"thirteen_digits", R"("relation_code":"1234567890123","relation_pass":"x9")",
                   nullptr, nullptr},
        IssuedCase{"a_fraction", R"("relation_code":12.5,"relation_pass":"x9")", nullptr, nullptr},
        IssuedCase{"a_space_in_the_password", R"("relation_code":"123","relation_pass":"a b")",
                   nullptr, nullptr},
        IssuedCase{"no_password", R"("relation_code":"123")", nullptr, nullptr},
        IssuedCase{"seventeen_characters",
                   R"("relation_code":"123","relation_pass":"abcdefghijklmnopq")", nullptr,
                   nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// A quick double tap, and a tap while the uploads are out, issue one code.
TEST(TransferScreen, OneCodePerTap) {
  GameServer server;
  Device a(server.url());
  ASSERT_TRUE(a.to_title());
  transferkit::win_progress(a.root(), transferkit::order_keys(3));
  ASSERT_TRUE(transferkit::open_transfer_screen(a));
  EXPECT_TRUE(a.kit.click("footer.hikitsugi.ok_btn"));
  a.kit.sound.take_log();
  // Both taps are handled within one tick, before any reply can have changed the page, so the
  // screen itself has to drop the second.
  taps(a.kit, "footer.hikitsugi.ok2_btn", 2);
  auto* screen = rt::as<game::TransferScreen>(a.kit.find("footer.hikitsugi"));
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->upload_out());
  taps(a.kit, "footer.hikitsugi.ok2_btn", 1);  // the orders' reply comes after the tap
  ASSERT_TRUE(a.kit.until([&] { return a.label("footer.hikitsugi") == "on3"; }, 5));
  a.kit.ticks(3);
  EXPECT_FALSE(screen->upload_out());
  // The dropped taps make no sound either: three taps give one egg_go and one request of each
  // kind.
  EXPECT_EQ(count(a.kit.sound.take_log(), "egg_go"), 1);
  EXPECT_EQ(server.served("upload_order"), 1);
  EXPECT_EQ(server.served("upload_gamedata"), 1);
}

// Once the code is shown the saves are already wiped, so the back key must not take the page away
// before the player has noted it. Only ok3_btn leaves.
TEST(TransferScreen, TheShownCodeHoldsTheBackKeyAndItsOkReturnsToTheTitle) {
  GameServer server;
  Device a(server.url());
  ASSERT_TRUE(a.to_title());
  transferkit::win_progress(a.root(), transferkit::order_keys(1));
  Issued issued;
  ASSERT_TRUE(transferkit::issue_code(a, issued));
  EXPECT_TRUE(game::ValidTransferCode(issued.code));
  EXPECT_TRUE(game::ValidTransferPassword(issued.pass));
  a.kit.sound.take_log();
  back_key(a.kit);
  EXPECT_EQ(a.label("footer.hikitsugi"), "on3");
  EXPECT_TRUE(a.kit.sound.take_log().empty());

  // Set to a rate the game does not return to by itself, so the 21 below proves that the tap sets
  // it.
  a.root().set_frame_rate(60);
  ASSERT_TRUE(a.kit.click("footer.hikitsugi.ok3_btn"));
  EXPECT_EQ(a.kit.sound.take_log(), std::vector<std::string>{"egg_go"});
  EXPECT_EQ(a.kit.stage->frame_rate(), 21);
  EXPECT_EQ(a.label("maku_s"), "on_back");
  ASSERT_TRUE(a.kit.until([&] { return a.root().current_frame() == 4; }, 200));
  // The title signs the wiped device up as a new player.
  ASSERT_TRUE(a.kit.until([&] { return game::HasUserId(a.root()); }, 5));
  // The first sign-up came from to_title. The wipe set s_usrId to 0, so the title asks for a
  // second one.
  EXPECT_EQ(server.succeeded("signup"), 2);
  EXPECT_EQ(a.iroiro().device().at("score_i"), Value(0));
  // The code is held by the root and not in a store, so neither the wipe nor the return to the
  // title clears it.
  EXPECT_EQ(a.root().get("Temp_relation_code"), Value(issued.code)) << "kept for this run";
}

// ---- the transfer-in dialog ------------------------------------------------------------

TEST(TransferInDialog, OfferedOnlyBeforeTheFirstDealBelowTheLetterbox) {
  // how_to_shoki at 0 offers the button and at 1 hides it. It is stored before the kit starts, so
  // that the title finds it when it places the dialog.
  for (int shoki : {0, 1}) {
    GameKit kit({.screen_h = 900});
    kit.stores.open("iroiro").set("how_to_shoki", shoki);
    kit.start();
    kit.to_title();
    rt::Clip* dialog = kit.find("hikitsugi_dialog");  // the title's own
    ASSERT_NE(dialog, nullptr);
    EXPECT_DOUBLE_EQ(dialog->y(), 50);  // the band above the stage
    EXPECT_EQ(dialog->current_label(), shoki == 0 ? "stay" : "non") << shoki;
    EXPECT_EQ(kit.find("hikitsugi_dialog.hikitsugi_btn") != nullptr, shoki == 0);
    EXPECT_EQ(kit.root().get("game_joutai"), Value("title_gamen"));
  }
}

// The id is put in by hand so that the button opens the form at once; without one it would sign up
// first.
struct DialogKit {
  DialogKit() {
    kit.start();
    kit.to_title();  // the title's own dialog
    kit.root().S_iroiro().set("s_usrId", "123456789");
    kit.sound.take_log();
  }
  std::string label() { return kit.find("hikitsugi_dialog")->current_label(); }
  rt::InputField* field(const char* name) {
    return rt::as<rt::InputField>(kit.find(std::string("hikitsugi_dialog.") + name));
  }
  GameKit kit;
};

TEST(TransferInDialog, TheFormFiltersWhatIsTypedAndClosesBackToTheButton) {
  DialogKit d;
  ASSERT_TRUE(d.kit.click("hikitsugi_dialog.hikitsugi_btn"));
  EXPECT_EQ(d.kit.sound.take_log(), std::vector<std::string>{"egg_go"});
  ASSERT_EQ(d.label(), "on");
  EXPECT_EQ(d.kit.root().get("game_joutai"), Value("hikitsugi_on"));
  EXPECT_EQ(d.kit.find("hikitsugi_dialog.hikitsugi_btn"), nullptr);
  rt::InputField* code = d.field("Text_relationCode");
  rt::InputField* pass = d.field("Text_relationPassword");
  ASSERT_TRUE(code && pass);
  EXPECT_EQ(code->text(), "");
  struct Typed {
    rt::InputField* field;
    const char* typed;
    const char* kept;
  };
  // Of "12a-3 ４5" the letter, the dash, the space and the full-width 4 are dropped, leaving 1235.
  // The password field drops the underscore, the exclamation mark and the accented letter but
  // keeps upper and lower case.
  const Typed cases[] = {
      {code, "12a-3 ４5", "1235"},
      {code, "98765432109876", "987654321098"},  // twelve digits at most
      {pass, "ab_C!d9é", "abCd9"},
      {pass, "abcdefghijklmnopqrstu", "abcdefghijklmnop"},  // sixteen at most
  };
  for (const Typed& c : cases) {
    // Emptied first, since characters left from the case before would count towards the length
    // limit and cut the new text short.
    c.field->set_text("");
    c.field->type(c.typed);
    EXPECT_EQ(c.field->text(), c.kept) << c.typed;
  }

  back_key(d.kit);
  EXPECT_EQ(d.kit.sound.take_log(), std::vector<std::string>{"f_push"});
  EXPECT_EQ(d.label(), "stay");
  EXPECT_EQ(d.kit.root().get("game_joutai"), Value("title_gamen"));
  ASSERT_TRUE(d.kit.find("hikitsugi_dialog.hikitsugi_btn")->has_click());

  // Reopened later in the run, the form shows what was issued or typed.
  d.kit.root().set("Temp_relation_code", "555000111");
  // Set on the root directly, as issuing a code does, and read by the form when it opens.
  d.kit.root().set("Temp_relation_pass", "Pass22");
  EXPECT_TRUE(d.kit.click("hikitsugi_dialog.hikitsugi_btn"));
  EXPECT_EQ(d.field("Text_relationCode")->text(), "555000111");
  EXPECT_EQ(d.field("Text_relationPassword")->text(), "Pass22");
  d.kit.sound.take_log();
  ASSERT_TRUE(d.kit.click("hikitsugi_dialog.cancel_btn"));
  EXPECT_EQ(d.kit.sound.take_log(), std::vector<std::string>{"f_push"});
  EXPECT_EQ(d.label(), "stay");
}

TEST(TransferInDialog, WithoutAUserIdTheButtonSignsUpFirstOncePerTap) {
  GameServer server;
  Device b(server.url());
  ASSERT_TRUE(b.to_title());
  // The check-in has already given an id, so it is taken away again to make the button sign up by
  // itself. The two taps that follow may cause only one more sign-up.
  b.root().S_iroiro().set("s_usrId", 0);
  b.offer_transfer_in();
  taps(b.kit, "hikitsugi_dialog.hikitsugi_btn", 2);
  // It waits for the sign-up, unless the reply came within that tick already.
  EXPECT_TRUE(b.label("hikitsugi_dialog") == "stay" || game::HasUserId(b.root()));
  ASSERT_TRUE(b.kit.until([&] { return b.label("hikitsugi_dialog") == "on"; }, 5));
  EXPECT_EQ(server.succeeded("signup"), 2);  // the check-in's, then the button's
  EXPECT_TRUE(game::HasUserId(b.root()));
  EXPECT_EQ(b.kit.server_online->service_calls().back(), "Wendaro_ShowBanner");
}

// What a player types wrong changes nothing on the device, and the right code
// still restores afterwards; a used code is refused on a third device.
TEST(TransferInDialog, BadCodesAndPasswordsChangeNothing) {
  GameServer server;
  Device a(server.url());
  ASSERT_TRUE(a.to_title());
  transferkit::win_progress(a.root(), transferkit::order_keys(3));
  Issued issued;
  ASSERT_TRUE(transferkit::issue_code(a, issued));
  std::string other_code = issued.code;
  // Only the last digit changes, 1 to 2 and any other to 1, so the code stays well formed, passes
  // the form's check and is refused by the server.
  other_code.back() = other_code.back() == '1' ? '2' : '1';

  Device b(server.url());
  ASSERT_TRUE(b.to_title());
  // The form is opened once with empty fields and stays open, as each case writes both fields
  // itself.
  ASSERT_TRUE(transferkit::open_form(b, {"", ""}));
  struct Case {
    const char* name;
    std::string code, pass;
    bool reaches_server;
  };
  const Case cases[] = {
      {"another code", other_code, issued.pass, true},
      {"another password", issued.code, "zzzz9999", true},
      {"no code", "", issued.pass, false},
      {"no password", issued.code, "", false},
      {"thirteen digits", "1234567890123", issued.pass, false},
      {"letters pasted in the code", "12ab", issued.pass, false},
      {"a symbol pasted in the password", issued.code, "abc!def", false},
      {"seventeen characters", issued.code, std::string(17, 'a'), false},
  };
  // Taken after the sign-up and with the form open, so any difference later comes from one of the
  // refused attempts.
  const std::map<std::string, Value> iroiro = b.iroiro().device();
  const std::map<std::string, Value> medal = b.medal().device();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int asked = server.served("download_gamedata");
    // Pasted: past the filters, as a platform's paste may go.
    rt::as<rt::TextField>(b.kit.find("hikitsugi_dialog.Text_relationCode"))->set_text(c.code);
    rt::as<rt::TextField>(b.kit.find("hikitsugi_dialog.Text_relationPassword"))->set_text(c.pass);
    ASSERT_TRUE(b.kit.click("hikitsugi_dialog.ok_btn"));
    b.kit.ticks(2);
    // Input of a wrong form is stopped on the device and makes no request. The first two cases are
    // well formed, so each adds exactly one.
    EXPECT_EQ(server.served("download_gamedata"), asked + (c.reaches_server ? 1 : 0));
    ASSERT_TRUE(b.error_shown());
    if (c.reaches_server) {
      EXPECT_NE(b.error_text().find("引き継ぎコードまたはパスワードが正しくありません"),
                std::string::npos);
    } else {
      EXPECT_EQ(b.error_text(), game::kMessageBadTransferInput);
    }
    EXPECT_EQ(b.iroiro().device(), iroiro);
    EXPECT_EQ(b.medal().device(), medal);
    EXPECT_EQ(b.label("hikitsugi_dialog"), "on");
    // Closed before the next case, or error_shown() would still be true from this one and prove
    // nothing.
    b.close_error();
  }

  // The wrong password above was sent with the real code, so this also shows that a refused
  // attempt does not use the code up.
  ASSERT_TRUE(transferkit::fill_form(b, issued));
  ASSERT_TRUE(transferkit::confirm_restore(b));

  Device c(server.url());
  ASSERT_TRUE(c.to_title());
  const std::map<std::string, Value> fresh = c.iroiro().device();
  ASSERT_TRUE(transferkit::open_form(c, issued));
  EXPECT_TRUE(c.kit.click("hikitsugi_dialog.ok_btn"));
  c.kit.ticks(2);
  // b's completed restore has used the code, so the server refuses it here even with the right
  // password.
  EXPECT_NE(c.error_text().find("使用済み"), std::string::npos) << c.error_text();
  EXPECT_EQ(c.iroiro().device(), fresh);
}

TEST(TransferInDialog, OneRestorePerTap) {
  GameServer server;
  Device a(server.url());
  ASSERT_TRUE(a.to_title());
  // 1500 orders need two pages, of 1000 and 500, so the restore is a chain of several requests and
  // a later tap can fall in the middle of it.
  transferkit::win_progress(a.root(), transferkit::order_keys(1500));
  Issued issued;
  ASSERT_TRUE(transferkit::issue_code(a, issued));

  Device b(server.url());
  ASSERT_TRUE(b.to_title());
  ASSERT_TRUE(transferkit::open_form(b, issued));
  b.kit.sound.take_log();
  taps(b.kit, "hikitsugi_dialog.ok_btn", 2);
  EXPECT_TRUE(b.kit.server_online->DownloadRequestOut());
  taps(b.kit, "hikitsugi_dialog.ok_btn", 1);  // while the chain runs
  ASSERT_TRUE(b.kit.until([&] { return transferkit::restore_done(b); }, 20));
  // The taps during the chain are ignored without a sound, and each step below is asked for once,
  // with two requests for the two pages. A second chain would double these counts.
  EXPECT_EQ(count(b.kit.sound.take_log(), "egg_go"), 1);
  EXPECT_EQ(server.served("download_gamedata"), 1);
  EXPECT_EQ(server.served("get_ordercount"), 1);
  EXPECT_EQ(server.served("download_order"), 2);
  EXPECT_EQ(server.served("dlcomplete"), 1);
}

}  // namespace
