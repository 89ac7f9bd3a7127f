/*
 * Turns the form fields of a transfer's save data into checked integers, driven by one table of
 * names and ranges. read_packed_data() walks that table, not the form, so fields the table doesn't
 * name are ignored and the result keeps the table's order.
 */
#include "server/packed_data.h"

#include <array>

namespace server {
namespace {

constexpr std::int64_t kInt32Min = -2147483648LL;
constexpr std::int64_t kInt32Max = 2147483647LL;
constexpr std::int64_t kUint32Max = 4294967295LL;

// The largest value of an unsigned word of count bits: bits(5) is 31, bits(12) is 4095. count must
// stay below 63, or the arithmetic overflows.
constexpr std::int64_t bits(int count) { return (std::int64_t{1} << count) - 1; }

// A counter of the medal store may be kept signed or unsigned on the device.
constexpr PackedField counter(std::string_view name) { return {name, kInt32Min, kUint32Max}; }

constexpr std::array kFields = {
    PackedField{"score_i", 0, kUint32Max},
    PackedField{"achievement_save1", kInt32Min, kInt32Max},
    PackedField{"achievement_save2", kInt32Min, kInt32Max},
    PackedField{"flags_1", 0, bits(12)},
    PackedField{"blue_level", 0, bits(5)},
    PackedField{"pink_level", 0, bits(5)},
    PackedField{"normal_level", 0, bits(5)},
    PackedField{"orange_level", 0, bits(5)},
    PackedField{"purple_level", 0, bits(5)},
    PackedField{"white_level", 0, bits(5)},
    PackedField{"red_level", 0, bits(5)},
    PackedField{"yellow_level", 0, bits(4)},
    PackedField{"stone_level", 0, bits(5)},
    PackedField{"black_level", 0, bits(4)},
    counter("aka_now_lvl"),
    counter("aka_now_exp"),
    counter("akuma_lvl"),
    counter("ao_now_lvl"),
    counter("ao_now_exp"),
    counter("ball_max_i"),
    counter("daidai_now_lvl"),
    counter("daidai_now_exp"),
    counter("get_medal_i"),
    counter("himitsu_lvl"),
    counter("ie_lvl"),
    counter("ki_now_lvl"),
    counter("ki_now_exp"),
    counter("kuro_now_lvl"),
    counter("kuro_now_exp"),
    counter("momo_now_lvl"),
    counter("momo_now_exp"),
    counter("murasaki_now_lvl"),
    counter("murasaki_now_exp"),
    counter("next_lvl"),
    counter("normal_now_lvl"),
    counter("normal_now_exp"),
    counter("now_medal_i"),
    counter("sekika_now_lvl"),
    counter("sekika_now_exp"),
    counter("shiro_now_lvl"),
    counter("shiro_now_exp"),
    counter("shokubutsu_i"),
    counter("slide_lvl"),
    counter("vanilla_L_lvl"),
    counter("vanilla_R_lvl"),
    PackedField{"flags_2", 0, bits(21)},
    PackedField{"hint_flag", 0, bits(25)},
    PackedField{"medal_flag", 0, bits(25)},
};

// Catches a row dropped or added by accident, but not a misspelt name or a wrong range.
static_assert(kFields.size() == 48, "3 plain words, 11 flag words, 31 counters, 3 more flag words");

}  // namespace

std::span<const PackedField> packed_fields() { return kFields; }

// All or nothing: the first field that is absent or out of range empties data and is named in
// bad_field. A score_i of 4294967296 is one past its maximum, so the read ends there with no data.
PackedRead read_packed_data(const Form& form) {
  PackedRead read;
  read.data.reserve(kFields.size());
  for (const PackedField& field : kFields) {
    auto text = single(form, field.name);
    auto value = text ? parse_integer(*text, field.min, field.max) : std::nullopt;
    if (!value) {
      read.data.clear();
      read.bad_field = field.name;
      return read;
    }
    read.data.emplace_back(field.name, *value);
  }
  return read;
}

}  // namespace server
