#pragma once
// JPEG encoding and decoding through libjpeg-turbo.

#include <cstdint>
#include <optional>
#include <vector>

namespace rt {

// Straight RGBA pixels, width * 4 bytes a row.
struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

// Encodes native-endian ARGB32 pixels (Cairo's layout, alpha ignored).
// Empty on failure, with a trace line.
std::vector<uint8_t> encode_jpeg_argb32(const uint8_t* pixels, int width, int height, int stride,
                                        int quality);
// None when the bytes are no JPEG that libjpeg-turbo can read.
std::optional<Image> decode_jpeg(const std::vector<uint8_t>& bytes);

}  // namespace rt
