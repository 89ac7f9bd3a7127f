/*
 * Turns the two stores into form fields for a transfer and writes the fields of a reply back into
 * them. PackSaveData and UnpackSaveData walk the same three tables (plain numbers, flag words,
 * numbered fields), so a change to a table alters both directions at once. ResDownloadGameData
 * drives the unpacking during a restore: it records the step reached, flushes, refreshes the
 * root's copies and then calls the continuation it was given.
 */
#include "online/packed_data.h"

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "online/transport.h"
#include "root/game_root.h"
#include "runtime/trace.h"

namespace game {

namespace {

constexpr int64_t kUint32Max = std::numeric_limits<uint32_t>::max();
constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

enum class Word { kUnsigned, kSigned };

// A number of the iroiro store that travels whole; word decides how it is read for sending and
// which range a reply may hold.
struct Plain {
  const char* name;
  Word word;
};
constexpr std::array<Plain, 3> kPlain = {{
    {"score_i", Word::kUnsigned},
    {"achievement_save1", Word::kSigned},
    {"achievement_save2", Word::kSigned},
}};

// A flag word: its variable and its keys from bit 0 upward.
struct FlagWord {
  // A key's place in keys is its bit number on the wire, so inserting or moving a name would make
  // existing words unpack into the wrong keys.
  std::string variable;
  std::vector<std::string> keys;
  // True when the keys live in the iroiro store, false for the medal store.
  bool iroiro;
};

// "s_" + colour + level, levels 2 upward, one bit each.
FlagWord colour_word(const char* variable, const char* colour, int bits) {
  FlagWord w{variable, {}, true};
  // For "ao" with 5 bits the keys are s_ao2 to s_ao6: bit 0 stands for level 2 and bit 4 for level
  // 6.
  for (int i = 0; i < bits; ++i)
    w.keys.push_back("s_" + std::string(colour) + std::to_string(i + 2));
  return w;
}

// Names count from 1 and bits from 0, so with prefix "h" and 25 bits, h1 is bit 0 and h25 is bit
// 24. These words belong to the medal store.
FlagWord numbered_word(const char* variable, const char* prefix, int bits) {
  FlagWord w{variable, {}, false};
  for (int i = 0; i < bits; ++i) w.keys.push_back(prefix + std::to_string(i + 1));
  return w;
}

// Built once, on first use. A word may hold at most 32 keys, since packing gathers the bits in a
// uint32_t; the longest here have 25.
const std::vector<FlagWord>& flag_words() {
  static const std::vector<FlagWord> words = [] {
    std::vector<FlagWord> w;
    w.push_back({"flags_1",
                 {"cong_ok", "how_to_shoki", "s_cong", "s_himitsu_lvl_max", "s_himitsu_lvl1",
                  "s_himitsu_lvl2", "s_himitsu_lvl3", "s_himitsu_lvl4", "s_himitsu_lvl5",
                  "s_himitsu_lvl6", "s_full_comp", "s_m26"},
                 true});
    w.push_back(colour_word("blue_level", "ao", 5));
    w.push_back(colour_word("pink_level", "momo", 5));
    w.push_back(colour_word("normal_level", "normal", 5));
    w.push_back(colour_word("orange_level", "daidai", 5));
    w.push_back(colour_word("purple_level", "murasaki", 5));
    w.push_back(colour_word("white_level", "shiro", 5));
    w.push_back(colour_word("red_level", "aka", 5));
    w.push_back(colour_word("yellow_level", "ki", 4));
    w.push_back(colour_word("stone_level", "sekika", 5));
    w.push_back(colour_word("black_level", "kuro", 4));
    w.push_back({"flags_2",
                 {"ao_kuro_ok",  "data_w_shoki", "get_ari",     "kawa_1F",      "key_get",
                  "lever_ichi",  "lvl_up_ari",   "medal_ok",    "nyoubou",      "shokubutsu1",
                  "shokubutsu2", "shokubutsu3",  "shokubutsu4", "slide1_ichi",  "slide2_ichi",
                  "slide3_ichi", "slide3",       "suigen",      "suikomi_ichi", "takara_get",
                  "torokko_ichi"},
                 false});
    w.push_back(numbered_word("hint_flag", "h", 25));
    w.push_back(numbered_word("medal_flag", "m", 25));
    return w;
  }();
  return words;
}

// Numbers of the medal store, sent under their own key names as unsigned 32-bit values.
constexpr std::array<const char*, 31> kNumbered = {
    "aka_now_lvl",    "aka_now_exp",    "akuma_lvl",        "ao_now_lvl",       "ao_now_exp",
    "ball_max_i",     "daidai_now_lvl", "daidai_now_exp",   "get_medal_i",      "himitsu_lvl",
    "ie_lvl",         "ki_now_lvl",     "ki_now_exp",       "kuro_now_lvl",     "kuro_now_exp",
    "momo_now_lvl",   "momo_now_exp",   "murasaki_now_lvl", "murasaki_now_exp", "next_lvl",
    "normal_now_lvl", "normal_now_exp", "now_medal_i",      "sekika_now_lvl",   "sekika_now_exp",
    "shiro_now_lvl",  "shiro_now_exp",  "shokubutsu_i",     "slide_lvl",        "vanilla_L_lvl",
    "vanilla_R_lvl",
};

// Keys of the medal store whose default is 1: a set-only unpacking would never
// bring back their uploaded 0.
bool default_one(const std::string& key) {
  return key == "lever_ichi" || key == "suikomi_ichi" || key == "slide1_ichi" ||
         key == "slide2_ichi";
}

// Widening to 64 bits lets one type carry both ranges: a signed -1 goes out as "-1", while an
// unsigned value above the int32 maximum stays positive.
int64_t plain_value(const rt::Value& v, Word word) {
  return word == Word::kSigned ? int64_t{v.to_int()} : int64_t{v.to_uint()};
}

// Gives nothing both for a missing field and for an unusable one, but traces only the second.
// Callers skip the write in either case, so one bad field does not stop the others from being
// restored.
std::optional<int64_t> field(const rt::Value& reply, const std::string& name, int64_t min,
                             int64_t max) {
  const rt::Value v = reply.get(name);
  if (v.is_unset()) return std::nullopt;
  auto n = reply_integer(v, min, max);
  if (!n) rt::trace("packed data: " + name + " is not an integer in range; left as it was");
  return n;
}

}  // namespace

rt::Http::Form PackSaveData(const rt::Store& iroiro, const rt::Store& medal) {
  rt::Http::Form form;
  for (const Plain& p : kPlain)
    form.emplace_back(p.name, std::to_string(plain_value(iroiro.get(p.name), p.word)));
  const auto& words = flag_words();
  // Any value that does not equal 1 leaves its bit clear. Every word is sent, even when it is 0.
  auto pack = [&form](const FlagWord& w, const rt::Store& store) {
    uint32_t bits = 0;
    for (size_t i = 0; i < w.keys.size(); ++i)
      if (store.get(w.keys[i]) == rt::Value(1)) bits |= 1u << i;
    form.emplace_back(w.variable, std::to_string(bits));
  };
  // Order on the wire: the iroiro words, the numbered fields, then the medal words.
  for (const FlagWord& w : words)
    if (w.iroiro) pack(w, iroiro);
  for (const char* key : kNumbered)
    form.emplace_back(key, std::to_string(medal.get(key).to_uint()));
  for (const FlagWord& w : words)
    if (!w.iroiro) pack(w, medal);
  return form;
}

void UnpackSaveData(const rt::Value& reply, rt::Store& iroiro, rt::Store& medal) {
  for (const Plain& p : kPlain) {
    const bool is_signed = p.word == Word::kSigned;
    // The accepted range follows the sign of the field, so a negative score_i is refused while a
    // negative achievement word is taken.
    if (auto n =
            field(reply, p.name, is_signed ? kInt32Min : 0, is_signed ? kInt32Max : kUint32Max))
      iroiro.set(p.name, static_cast<double>(*n));
  }
  for (const FlagWord& w : flag_words()) {
    rt::Store& store = w.iroiro ? iroiro : medal;
    // The limit is the word with all its known bits set: 5 keys allow 0 to 31. A reply of 32 is
    // refused as a whole, so none of its bits reach the store.
    auto bits = field(reply, w.variable, 0, (int64_t{1} << w.keys.size()) - 1);
    if (!bits) continue;
    for (size_t i = 0; i < w.keys.size(); ++i) {
      // A blue_level of 5 has bits 0 and 2 set, so s_ao2 and s_ao4 become 1 while s_ao3, s_ao5 and
      // s_ao6 keep what they hold. In flags_2 a clear bit 5 does write lever_ichi as 0, because
      // that key is one of the default_one keys.
      const bool set = (*bits >> i) & 1;
      if (set) {
        store.set(w.keys[i], 1);
      } else if (!w.iroiro && default_one(w.keys[i])) {
        store.set(w.keys[i], 0);
      }
    }
  }
  for (const char* key : kNumbered)
    if (auto n = field(reply, key, 0, kUint32Max)) medal.set(key, static_cast<double>(*n));
}

void ResDownloadGameData(GameRoot& root, const rt::Value& reply,
                         const std::function<void()>& go_on) {
  // A failing reply returns before any store is touched, and go_on does not run, so the restore
  // halts at its present step.
  if (!root.platform().online.ResultCodeCheck(reply, true)) return;
  rt::Store& iroiro = root.S_iroiro();
  rt::Store& medal = root.S_medal();
  UnpackSaveData(reply, iroiro, medal);
  iroiro.set("download_status", DownloadSaveData_GameData);
  iroiro.flush();
  medal.flush();
  // The root keeps its own copies of these values; without this they would still show the state
  // before the restore. It must follow the unpacking and come before go_on.
  root.local_score = iroiro.get("score_i").to_uint();
  root.local_get_medal_i = medal.get("get_medal_i").to_uint();
  root.local_now_medal_i = medal.get("now_medal_i").to_uint();
  root.local_himitsu_lvl = medal.get("himitsu_lvl").to_uint();
  root.local_next_lvl = medal.get("next_lvl").to_uint();
  root.local_shokubutsu_i = medal.get("shokubutsu_i").to_int();
  if (go_on) go_on();
}

}  // namespace game
