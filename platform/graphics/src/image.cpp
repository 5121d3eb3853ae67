// Saved rectangles of the screen. A buffer holds the width and the height as
// 16-bit little-endian words, then the colour index of every pixel, row by row.
// Pixels of the rectangle that lie off the screen are saved as 0 and never
// written back, so a rectangle partly off the screen is saved and restored
// without touching anything outside it.
#include <algorithm>
#include <cstring>

#include "internal.h"

namespace vt {
namespace {

constexpr std::size_t kHeader = 4;

struct Rect {
  long long x, y, w, h;
};

Rect Normalised(int x1, int y1, int x2, int y2) {
  const long long l = std::min(x1, x2), t = std::min(y1, y2);
  return {l, t, static_cast<long long>(std::max(x1, x2)) - l + 1, static_cast<long long>(std::max(y1, y2)) - t + 1};
}

}  // namespace

unsigned ImageSize(int x1, int y1, int x2, int y2) {
  const Rect r = Normalised(x1, y1, x2, y2);
  if (r.w > 0xFFFF || r.h > 0xFFFF) return 0;
  return static_cast<unsigned>(kHeader + static_cast<std::size_t>(r.w) * static_cast<std::size_t>(r.h));
}

void GetImage(int x1, int y1, int x2, int y2, ImageBuffer& buffer) {
  const unsigned size = ImageSize(x1, y1, x2, y2);
  if (size == 0) return;
  const Rect r = Normalised(x1, y1, x2, y2);
  buffer.assign(size, 0);
  buffer[0] = static_cast<std::uint8_t>(r.w & 0xFF);
  buffer[1] = static_cast<std::uint8_t>(r.w >> 8);
  buffer[2] = static_cast<std::uint8_t>(r.h & 0xFF);
  buffer[3] = static_cast<std::uint8_t>(r.h >> 8);
  const long long from = std::max(r.x, 0LL), to = std::min(r.x + r.w, static_cast<long long>(gfx::kW));
  if (from >= to) return;
  const std::uint8_t* px = gfx::Pixels();
  for (long long row = std::max(r.y, 0LL); row < std::min(r.y + r.h, static_cast<long long>(gfx::kH)); ++row)
    std::memcpy(buffer.data() + kHeader + (row - r.y) * r.w + (from - r.x), px + row * gfx::kW + from,
                static_cast<std::size_t>(to - from));
}

void PutImage(int x, int y, const ImageBuffer& buffer, int op) {
  if (buffer.size() < kHeader) return;
  const long long w = buffer[0] | (buffer[1] << 8), h = buffer[2] | (buffer[3] << 8);
  if (buffer.size() < kHeader + static_cast<std::size_t>(w * h)) return;
  const long long from = std::max(static_cast<long long>(x), 0LL);
  const long long to = std::min(static_cast<long long>(x) + w, static_cast<long long>(gfx::kW));
  std::uint8_t* px = gfx::Pixels();
  for (long long row = std::max(static_cast<long long>(y), 0LL);
       from < to && row < std::min(static_cast<long long>(y) + h, static_cast<long long>(gfx::kH)); ++row) {
    const std::uint8_t* src = buffer.data() + kHeader + (row - y) * w + (from - x);
    std::uint8_t* dst = px + row * gfx::kW + from;
    const std::size_t n = static_cast<std::size_t>(to - from);
    switch (op) {
      case XORPut:
        for (std::size_t i = 0; i < n; ++i) dst[i] ^= src[i];
        break;
      case OrPut:
        for (std::size_t i = 0; i < n; ++i) dst[i] |= src[i];
        break;
      case AndPut:
        for (std::size_t i = 0; i < n; ++i) dst[i] &= src[i];
        break;
      case NotPut:
        for (std::size_t i = 0; i < n; ++i) dst[i] = static_cast<std::uint8_t>(~src[i] & 15);
        break;
      default:
        std::memcpy(dst, src, n);
        break;
    }
  }
  TheScreen().Touch();
}

}  // namespace vt
