// The packed save data: what goes up for a store of defaults and for a rich
// one, what a reply writes back (strictly read, set-only flags, the keys whose
// default is 1), and a round trip through the quorrel server.

#include "online/packed_data.h"

#include <gtest/gtest.h>

#include <map>

#include "online/server_client.h"
#include "online/signup.h"
#include "runtime/text_field.h"
#include "support/game_kit.h"
#include "support/memory_store.h"
#include "support/test_servers.h"

namespace {

using rt::Value;
using Fields = std::map<std::string, std::string>;

// A field sent twice fails here, since the map would otherwise hide it. The map also loses the
// order of the fields, so a test of the order has to look at the form itself.
Fields as_map(const rt::Http::Form& form) {
  Fields m;
  for (const auto& [name, value] : form) EXPECT_TRUE(m.emplace(name, value).second) << name;
  return m;
}

// The fields that carry one stored number each, under the store's own key; 31 of them.
const char* const kNumbered[] = {
    "aka_now_lvl",    "aka_now_exp",    "akuma_lvl",        "ao_now_lvl",       "ao_now_exp",
    "ball_max_i",     "daidai_now_lvl", "daidai_now_exp",   "get_medal_i",      "himitsu_lvl",
    "ie_lvl",         "ki_now_lvl",     "ki_now_exp",       "kuro_now_lvl",     "kuro_now_exp",
    "momo_now_lvl",   "momo_now_exp",   "murasaki_now_lvl", "murasaki_now_exp", "next_lvl",
    "normal_now_lvl", "normal_now_exp", "now_medal_i",      "sekika_now_lvl",   "sekika_now_exp",
    "shiro_now_lvl",  "shiro_now_exp",  "shokubutsu_i",     "slide_lvl",        "vanilla_L_lvl",
    "vanilla_R_lvl"};
// The fields that gather several flags into one number, one bit for each key.
const char* const kWords[] = {"flags_1",      "blue_level",   "pink_level",  "normal_level",
                              "orange_level", "purple_level", "white_level", "red_level",
                              "yellow_level", "stone_level",  "black_level", "flags_2",
                              "hint_flag",    "medal_flag"};

// Every field 0 but those given.
Fields zeros_but(const Fields& given) {
  // With the 31 numbers and the 14 flag words these three make the 48 fields of a full form.
  Fields m = {{"score_i", "0"}, {"achievement_save1", "0"}, {"achievement_save2", "0"}};
  for (const char* k : kNumbered) m[k] = "0";
  for (const char* k : kWords) m[k] = "0";
  for (const auto& [k, v] : given) {
    // A misspelt name in the given fields fails here; without the check it would slip in as an
    // extra field.
    EXPECT_TRUE(m.count(k)) << k;
    m[k] = v;
  }
  return m;
}

// A player well into the game, with keys held as numbers, texts and booleans.
void fill_rich(rt::Store& iroiro, rt::Store& medal) {
  // Some entries are there to leave no trace in the form: s_himitsu_lvl_max holds 0, and s_usrId
  // and s_p1p2 are not packed at all.
  const std::pair<const char*, Value> i[] = {
      {"score_i", 123456789},
      {"achievement_save1", 2147483653.0},  // bits 31, 2 and 0, kept unsigned
      {"achievement_save2", 33554433},      // bits 25 and 0
      {"cong_ok", 1},
      {"how_to_shoki", 1},
      {"s_cong", "1"},
      {"s_himitsu_lvl_max", 0},
      {"s_himitsu_lvl3", true},
      {"s_full_comp", 2},
      {"s_m26", 1},
      {"s_ao2", 1},
      {"s_ao6", 1},
      {"s_ki5", 1},
      {"s_ki6", 1},
      {"s_kuro6", 1},
      {"s_sekika4", "1"},
      {"s_usrId", "555000111"},
      {"s_p1p2", 1},
  };
  for (auto& [k, v] : i) iroiro.set(k, v);
  const std::pair<const char*, Value> m[] = {
      {"aka_now_lvl", 6},  {"get_medal_i", 26},  {"himitsu_lvl", 6},  {"next_lvl", 30},
      {"shokubutsu_i", 4}, {"vanilla_R_lvl", 3}, {"slide_lvl", 2},    {"ball_max_i", 10},
      {"ao_kuro_ok", 1},   {"lever_ichi", 0},    {"medal_ok", 1},     {"suigen", 1},
      {"torokko_ichi", 1}, {"slide1_ichi", 1},   {"suikomi_ichi", 0}, {"slide2_ichi", 0},
      {"h1", 1},           {"h25", 1},           {"m1", 1},           {"m2", 0},
      {"m25", "1"},        {"taki1", 1},
  };
  for (auto& [k, v] : m) medal.set(k, v);
}

// In the colour words form f is bit f - 2: s_ao2 and s_ao6 give 1 + 16 = 17, s_ki5 gives 8 and
// s_sekika4 gives 4. s_kuro6 has no bit either, so black_level stays 0. The numbered hints and
// medals take bit n - 1: h1 and h25 give 1 + 16777216. achievement_save1 travels as a signed
// 32-bit number: 2147483653 - 4294967296 = -2147483643.
const Fields kRichFields = zeros_but({
    {"score_i", "123456789"},
    {"achievement_save1", "-2147483643"},
    {"achievement_save2", "33554433"},
    {"flags_1", "2119"},  // bits 0, 1, 2, 6, 11
    {"blue_level", "17"},
    {"yellow_level", "8"},  // s_ki6 has no bit
    {"stone_level", "4"},
    {"aka_now_lvl", "6"},
    {"ball_max_i", "10"},
    {"get_medal_i", "26"},
    {"himitsu_lvl", "6"},
    {"next_lvl", "30"},
    {"shokubutsu_i", "4"},
    {"slide_lvl", "2"},
    {"vanilla_R_lvl", "3"},
    {"flags_2", "1187969"},  // bits 0, 7, 13, 17, 20
    {"hint_flag", "16777217"},
    {"medal_flag", "16777217"},
});

// The fields of a form as a reply object, numbers as JSON numbers.
Value reply_of(const Fields& fields) {
  rt::Object o{{"result_code", 1}};
  for (const auto& [k, v] : fields) o[k] = rt::text_to_number(v);
  return Value::object(std::move(o));
}

TEST(PackedData, StoreOfDefaultsSendsItsDefaultsAndOnlyTheDefaultOneFlags) {
  testkit::GameKit kit;
  kit.start();
  kit.ticks(1);  // the defaults are written
  auto& root = kit.root();
  // The four flags_2 bits belong to the keys that start at 1: lever_ichi, slide1_ichi,
  // suikomi_ichi and slide2_ichi. Together they make 32 + 8192 + 16384 + 262144 = 286752.
  const Fields expected = zeros_but({
      {"akuma_lvl", "1"},
      {"ie_lvl", "1"},
      {"next_lvl", "5"},
      {"flags_2", std::to_string((1 << 5) | (1 << 13) | (1 << 14) | (1 << 18))},
  });
  EXPECT_EQ(as_map(game::PackSaveData(root.S_iroiro(), root.S_medal())), expected);
}

TEST(PackedData, UnsetKeysGoAsZeroEvenWhereTheDeviceDefaultIsNot) {
  // Bare stores, with no game started on them, so nobody has written the defaults. The packing
  // must send 0 for next_lvl here and not put in the 5 that a started game would hold.
  support::MemoryStore iroiro("iroiro"), medal("medal");
  EXPECT_EQ(as_map(game::PackSaveData(iroiro, medal)), zeros_but({}));
}

TEST(PackedData, RichStorePacksEveryBitAndWord) {
  support::MemoryStore iroiro("iroiro"), medal("medal");
  fill_rich(iroiro, medal);
  const rt::Http::Form form = game::PackSaveData(iroiro, medal);
  // 3 plain words, 11 flag words of iroiro, 31 numbers and 3 flag words of medal.
  EXPECT_EQ(form.size(), 48u);
  EXPECT_EQ(as_map(form), kRichFields);
  // The order on the wire: plain words, iroiro's flag words, the counters, medal's words.
  EXPECT_EQ(form.front().first, "score_i");
  // Each index is the count of fields before that group: 3 plain words come before flags_1, and 3
  // + 11 = 14 fields before the first number.
  EXPECT_EQ(form[3].first, "flags_1");
  EXPECT_EQ(form[14].first, "aka_now_lvl");
  EXPECT_EQ(form.back().first, "medal_flag");
}

TEST(PackedData, UnpackedIntoDefaultsPacksBackTheSameAndKeepsUnsentKeys) {
  support::MemoryStore rich_iroiro("iroiro"), rich_medal("medal");
  fill_rich(rich_iroiro, rich_medal);
  testkit::GameKit kit;
  kit.start();
  kit.ticks(1);
  auto& root = kit.root();
  // Differs from the id in the rich store, so an id carried over by the transfer would show below.
  root.S_iroiro().set("s_usrId", "777");
  game::UnpackSaveData(reply_of(kRichFields), root.S_iroiro(), root.S_medal());
  EXPECT_EQ(as_map(game::PackSaveData(root.S_iroiro(), root.S_medal())), kRichFields);
  // Bit 31 came back: the word holds the same 32 bits.
  EXPECT_EQ(root.S_iroiro().get("achievement_save1").to_uint(), 2147483653u);
  // Default-one keys took their uploaded 0; a clear medal bit left its key unset.
  EXPECT_EQ(root.S_medal().get("lever_ichi"), Value(0));
  EXPECT_EQ(root.S_medal().get("suikomi_ichi"), Value(0));
  EXPECT_EQ(root.S_medal().get("slide2_ichi"), Value(0));
  EXPECT_EQ(root.S_medal().get("slide1_ichi"), Value(1));
  // The sender held m2 as 0, but a clear bit cannot tell 0 from unset, so the receiver writes
  // nothing for it.
  EXPECT_TRUE(root.S_medal().get("m2").is_unset());
  EXPECT_EQ(root.S_medal().get("m25"), Value(1));
  // Not packed: the receiving device's own.
  EXPECT_EQ(root.S_iroiro().get("s_usrId"), Value("777"));
  EXPECT_TRUE(root.S_medal().get("taki1").is_unset());
}

TEST(PackedData, FlagWordsOnlySetBitsExceptTheDefaultOneKeys) {
  support::MemoryStore iroiro("iroiro"), medal("medal");
  iroiro.set("cong_ok", 1);
  medal.set("m3", 1);
  medal.set("medal_ok", 1);
  medal.set("lever_ichi", 1);
  // All flag words arrive as 0. Most flags only ever gain bits from a reply, so what the device
  // has reached survives. A key that starts at 1 must take the 0 as well, or the receiving
  // device's default of 1 would hide the sender's 0.
  game::UnpackSaveData(reply_of(zeros_but({})), iroiro, medal);
  EXPECT_EQ(iroiro.get("cong_ok"), Value(1));
  EXPECT_EQ(medal.get("m3"), Value(1));
  EXPECT_EQ(medal.get("medal_ok"), Value(1));
  EXPECT_EQ(medal.get("lever_ichi"), Value(0));
  EXPECT_TRUE(medal.get("h1").is_unset());

  // Without flags_2 the default-one keys keep what they hold.
  support::MemoryStore iroiro2("iroiro"), medal2("medal");
  medal2.set("lever_ichi", 1);
  Value reply = reply_of(zeros_but({}));
  // A missing word is not a word of 0: with no flags_2 at all there is nothing to write, so
  // lever_ichi stays 1.
  reply.as_object()->erase("flags_2");
  game::UnpackSaveData(reply, iroiro2, medal2);
  EXPECT_EQ(medal2.get("lever_ichi"), Value(1));
}

TEST(PackedData, ValuesThatAreNoIntegerInRangeCountAsMissing) {
  struct Case {
    const char* field;
    Value sent;
    const char* key;  // read back after the unpacking
    Value expected;   // what the defaults-only store then holds
  };
  // A refused value leaves the stored one alone, which shows where the default is not 0: akuma_lvl
  // stays 1 and next_lvl stays 5. The limits follow the field: score_i is unsigned 32-bit,
  // achievement_save1 signed 32-bit, and a flag word must fit its number of bits. flags_2 has 21,
  // so 1 << 21 is refused whole; if it were taken, its clear bit for lever_ichi would write 0.
  // medal_flag has 25, so (1 << 25) - 1 is its largest value and sets m25.
  const Case cases[] = {
      {"score_i", "12x", "score_i", 0},
      {"score_i", "1.5", "score_i", 0},
      {"score_i", 1.5, "score_i", 0},
      {"score_i", "", "score_i", 0},
      {"score_i", " 7", "score_i", 0},
      {"score_i", "+7", "score_i", 0},
      {"score_i", true, "score_i", 0},
      {"score_i", Value::null(), "score_i", 0},
      {"score_i", Value::list({Value(7)}), "score_i", 0},
      {"score_i", -1, "score_i", 0},
      {"score_i", 4294967296.0, "score_i", 0},
      {"score_i", "4294967295", "score_i", 4294967295.0},
      {"achievement_save1", 2147483648.0, "achievement_save1", 0},
      {"achievement_save1", "-2147483648", "achievement_save1", -2147483648.0},
      {"flags_1", 4096, "cong_ok", Value()},
      {"flags_1", "1", "cong_ok", 1},
      {"akuma_lvl", -1, "akuma_lvl", 1},
      {"next_lvl", 12.0, "next_lvl", 12},
      {"next_lvl", "1e3", "next_lvl", 5},
      {"flags_2", "x", "lever_ichi", 1},
      {"flags_2", 1 << 21, "lever_ichi", 1},
      {"medal_flag", 1 << 25, "m1", Value()},
      {"medal_flag", (1 << 25) - 1, "m25", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.sent.to_text());
    // A new game for each row, so that a value written by one row cannot pass for the result of
    // the next.
    testkit::GameKit kit;
    kit.start();
    kit.ticks(1);
    auto& root = kit.root();
    Value reply = reply_of(zeros_but({}));
    reply.as_object()->erase("flags_2");  // default-one keys stay as they are
    (*reply.as_object())[c.field] = c.sent;
    game::UnpackSaveData(reply, root.S_iroiro(), root.S_medal());
    // The rows do not say which store holds their key, so iroiro is asked first. A key set in
    // neither comes back unset from medal, which is what the rows expecting Value() look for.
    const Value got =
        root.S_iroiro().has(c.key) ? root.S_iroiro().get(c.key) : root.S_medal().get(c.key);
    // Numbers may also match by value alone; anything else, such as an unset value, has to be the
    // same.
    EXPECT_TRUE(got.same(c.expected) || (got.is_number() && got == c.expected))
        << "got " << got.to_text();
  }
}

TEST(PackedData, DownloadReplyWritesFlushesAndRereadsTheWorkingCopies) {
  testkit::GameKitOptions o;
  o.server_url = "http://127.0.0.1:9";  // the real client's reply check; nothing is sent
  testkit::GameKit kit(o);
  kit.start();
  kit.ticks(1);
  auto& root = kit.root();
  // A count and not a flag, so that going on twice would show as well.
  int went_on = 0;
  // A failing reply writes nothing and shows the server's message.
  rt::Object failing{{"result_code", 3}, {"message", "コードが違います"}};
  // The failing reply carries the full data too, so if its result code were ignored, score_i would
  // change below.
  for (const auto& [k, v] : kRichFields) failing[k] = rt::text_to_number(v);
  game::ResDownloadGameData(root, Value::object(failing), [&] { ++went_on; });
  EXPECT_EQ(went_on, 0);
  EXPECT_EQ(root.S_iroiro().get("score_i"), Value(0));
  EXPECT_EQ(root.child("error_dialog").get()->current_label(), "on");
  EXPECT_EQ(root.child("error_dialog").child("error_txt").as<rt::TextField>()->text(),
            "コードが違います");

  game::ResDownloadGameData(root, reply_of(kRichFields), [&] { ++went_on; });
  EXPECT_EQ(went_on, 1);
  auto* iroiro = kit.stores.find("iroiro");
  auto* medal = kit.stores.find("medal");
  // These look at the device side of the stores, not at the values the game works with, so data
  // that was set but not flushed would fail here.
  EXPECT_EQ(iroiro->device().at("download_status"), Value(1));
  EXPECT_EQ(iroiro->device().at("score_i"), Value(123456789));
  EXPECT_EQ(medal->device().at("get_medal_i"), Value(26));
  // The root keeps its own copies of these values beside the stores. Had they not been read again
  // after the unpacking, the game would go on with the numbers from before the download.
  // now_medal_i is 0 because the rich form sends it as 0.
  EXPECT_EQ(root.local_score, 123456789u);
  EXPECT_EQ(root.local_get_medal_i, 26u);
  EXPECT_EQ(root.local_now_medal_i, 0u);
  EXPECT_EQ(root.local_himitsu_lvl, 6u);
  EXPECT_EQ(root.local_next_lvl, 30u);
  EXPECT_EQ(root.local_shokubutsu_i, Value(4));
}

// ---- through the quorrel server -----------------------------------------------------

testkit::GameKitOptions on(const testkit::LocalGameServer& server) {
  testkit::GameKitOptions o;
  o.server_url = server.url();
  return o;
}

TEST(PackedData, RoundTripThroughTheServerRestoresTheSameData) {
  // Declared before both games, so it is destroyed after them and stays up as long as either can
  // still send.
  testkit::LocalGameServer server;
  testkit::GameKit from(on(server));
  fill_rich(from.stores.open("iroiro"), from.stores.open("medal"));
  // The rich store's id is made up. With it gone the game has to sign up with this server first,
  // and the wait below ends once it holds an id of its own.
  from.stores.open("iroiro").remove("s_usrId");
  from.to_title();
  ASSERT_TRUE(from.until([&] { return game::HasUserId(from.root()); }, 20));

  // Unset means that no good reply has come yet. The callback fills it only if the result code
  // passes, so a refused upload ends in the wait running out. The callback holds it by reference,
  // so it must live until the reply is in.
  Value transfer;
  ASSERT_TRUE(from.server_online->ReqUploadGameData([&](const Value& r) {
    if (from.server_online->ResultCodeCheck(r, true)) transfer = r;
  }));
  ASSERT_TRUE(from.until([&] { return !transfer.is_unset(); }, 5));
  const std::string code = transfer.get("relation_code").to_text();
  const std::string pass = transfer.get("relation_pass").to_text();
  EXPECT_EQ(code.size(), 9u);
  EXPECT_EQ(pass.size(), 8u);

  // A second game with its own stores plays the receiving device; the code and the pass are all it
  // gets from the first.
  testkit::GameKit to(on(server));
  to.to_title();
  game::Transport& transport = to.server_online->transport();
  // The download is sent by hand through the transport, with the code pair added to the usual
  // fields, and its reply goes to the same handler that the test above calls directly.
  rt::Http::Form form = transport.base_form();
  form.emplace_back("relation_code", code);
  form.emplace_back("relation_pass", pass);
  bool restored = false;
  transport.RequestUrl(
      transport.MakeGameServerURL("download_gamedata"), form,
      [&](const Value& r) { game::ResDownloadGameData(to.root(), r, [&] { restored = true; }); },
      true);
  ASSERT_TRUE(to.until([&] { return restored; }, 5));
  auto& a = from.root();
  auto& b = to.root();
  // The packed forms are compared, not the stores, because keys outside the form, such as s_usrId,
  // belong to each device. The sender is packed afresh and not held against kRichFields, since a
  // game has been running on its store in the meantime.
  EXPECT_EQ(as_map(game::PackSaveData(b.S_iroiro(), b.S_medal())),
            as_map(game::PackSaveData(a.S_iroiro(), a.S_medal())));
  EXPECT_EQ(to.stores.find("iroiro")->device().at("download_status"), Value(1));
}

}  // namespace
