/*
 * Converts between raw pixels and JPEG bytes, with a fresh libjpeg-turbo handle per call, so calls
 * share no state. Owning pointers free the handle and the encoder's buffer on each way out. A
 * codec failure comes back as an empty vector or nullopt.
 */
#include "runtime/jpeg.h"

#include <turbojpeg.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <string>

#include "runtime/trace.h"

namespace rt {

namespace {

struct HandleRelease {
  void operator()(void* h) const { tjDestroy(h); }
};
using TjHandle = std::unique_ptr<void, HandleRelease>;

// Cairo's ARGB32 is a native 32-bit word: B,G,R,A bytes on little-endian machines.
constexpr int kArgb32Format = std::endian::native == std::endian::little ? TJPF_BGRX : TJPF_XRGB;

}  // namespace

std::vector<uint8_t> encode_jpeg_argb32(const uint8_t* pixels, int width, int height, int stride,
                                        int quality) {
  TjHandle tj(tjInitCompress());
  if (!tj) {
    trace("jpeg: cannot start the encoder");
    return {};
  }
  unsigned char* out = nullptr;
  unsigned long size = 0;
  int rc = tjCompress2(tj.get(), pixels, width, stride, height, kArgb32Format, &out, &size,
                       TJSAMP_444, std::clamp(quality, 1, 100), TJFLAG_ACCURATEDCT);
  // With out null, the library allocates the buffer; taking ownership before checking rc frees it
  // on failure too.
  std::unique_ptr<unsigned char, decltype(&tjFree)> owned(out, &tjFree);
  if (rc != 0) {
    trace(std::string("jpeg: encoding failed: ") + tjGetErrorStr2(tj.get()));
    return {};
  }
  return std::vector<uint8_t>(out, out + size);
}

std::optional<Image> decode_jpeg(const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) return std::nullopt;
  TjHandle tj(tjInitDecompress());
  if (!tj) return std::nullopt;
  int w = 0, h = 0, sub = 0, space = 0;
  if (tjDecompressHeader3(tj.get(), bytes.data(), bytes.size(), &w, &h, &sub, &space) != 0 ||
      w <= 0 || h <= 0)
    return std::nullopt;
  // The header has to be read first, as it gives the size. The cast makes the product a size_t:
  // 30000 x 30000 x 4 is 3.6 billion, more than a 32-bit int holds.
  Image img{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
  if (tjDecompress2(tj.get(), bytes.data(), bytes.size(), img.rgba.data(), w, w * 4, h, TJPF_RGBA,
                    TJFLAG_ACCURATEDCT) != 0)
    return std::nullopt;
  return img;
}

}  // namespace rt
