#pragma once
// The packed save data that travels with a transfer: the integer fields the
// game uploads and gets back unchanged, each with the range its word can hold.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/form.h"

namespace server {

struct PackedField {
  std::string_view name;
  std::int64_t min = 0;
  std::int64_t max = 0;
};

// Every field, in the order the game sends them.
std::span<const PackedField> packed_fields();

// Field name and value, in the order of packed_fields().
using PackedData = std::vector<std::pair<std::string, std::int64_t>>;

struct PackedRead {
  PackedData data;
  std::string bad_field;  // empty when every field read
};

// Every field must be there once and in its range.
PackedRead read_packed_data(const Form& form);

}  // namespace server
