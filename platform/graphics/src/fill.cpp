// Fill patterns, bars and the flood fill.
#include <algorithm>
#include <cstring>
#include <vector>

#include "internal.h"

namespace vt::gfx {
namespace {

// The 8x8 patterns, aligned to the screen: row y & 7, bit 7 - (x & 7).
constexpr std::uint8_t kPatterns[12][8] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // empty
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // solid
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},  // lines
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // light slashes
    {0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70},  // slashes
    {0xF0, 0x78, 0x3C, 0x1E, 0x0F, 0x87, 0xC3, 0xE1},  // backslashes
    {0xA5, 0xD2, 0x69, 0xB4, 0x5A, 0x2D, 0x96, 0x4B},  // light backslashes
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},  // hatch
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // cross hatch
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},  // interleave
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},  // wide dots
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  // close dots
};

}  // namespace

const std::uint8_t* FillBits(int pattern) { return kPatterns[std::clamp(pattern, 0, 11)]; }

void FillRow(long long x1, long long x2, long long y) {
  if (y < 0 || y >= kH) return;
  if (x1 > x2) std::swap(x1, x2);
  x1 = std::max(x1, 0LL);
  x2 = std::min(x2, static_cast<long long>(kW - 1));
  if (x1 > x2) return;
  const auto& s = State();
  const std::uint8_t bits = FillBits(s.fillPattern)[y & 7];
  std::uint8_t* row = Pixels() + y * kW;
  const auto fc = static_cast<std::uint8_t>(s.fillColor);
  if (bits == 0xFF || bits == 0x00) {
    std::memset(row + x1, bits ? fc : 0, static_cast<std::size_t>(x2 - x1 + 1));
    return;
  }
  std::uint8_t cell[8];
  for (int i = 0; i < 8; ++i) cell[i] = ((bits >> (7 - i)) & 1) ? fc : 0;
  for (long long x = x1; x <= x2; ++x) row[x] = cell[x & 7];
}

}  // namespace vt::gfx

namespace vt {

void Bar(int x1, int y1, int x2, int y2) {
  const int top = std::min(y1, y2), bottom = std::max(y1, y2);
  for (long long y = std::max(top, 0); y <= std::min(bottom, gfx::kH - 1); ++y) gfx::FillRow(x1, x2, y);
  TheScreen().Touch();
}

// A scanline fill of the 4-connected region of pixels that are not of the
// border colour. The visited mask makes the region independent of what the
// fill writes (a pattern's colour-0 pixels, a fill colour equal to the border),
// so the fill always ends and never misses part of the region. Each span
// remembers the span it was found from, so the row it came from is scanned
// again only beyond that span's ends.
void FloodFill(int x, int y, int border) {
  using namespace gfx;
  border &= 15;
  std::uint8_t* px = Pixels();
  if (!OnScreen(x, y) || px[y * kW + x] == border) return;

  static std::vector<std::uint8_t> visited;
  visited.assign(static_cast<std::size_t>(kW) * kH, 0);
  struct Seed {
    int x, y;
    int dir;             // the row it was found from is y - dir (0: none)
    int parentL, parentR;  // the span it was found from
  };
  static std::vector<Seed> stack;
  stack.clear();
  stack.push_back({x, y, 0, 1, 0});
  auto open = [&](int i) { return !visited[i] && px[i] != border; };
  auto scan = [&](int from, int to, int row, int dir, int l, int r) {
    const int base = row * kW;
    for (int i = from; i <= to; ++i) {
      if (!open(base + i)) continue;
      stack.push_back({i, row, dir, l, r});
      while (i < to && open(base + i + 1)) ++i;
    }
  };

  while (!stack.empty()) {
    const Seed s = stack.back();
    stack.pop_back();
    const int rowStart = s.y * kW;
    if (!open(rowStart + s.x)) continue;
    int l = s.x, r = s.x;
    while (l > 0 && open(rowStart + l - 1)) --l;
    while (r < kW - 1 && open(rowStart + r + 1)) ++r;
    std::memset(visited.data() + rowStart + l, 1, static_cast<std::size_t>(r - l + 1));
    FillRow(l, r, s.y);
    for (int dir = -1; dir <= 1; dir += 2) {
      const int ny = s.y + dir;
      if (ny < 0 || ny >= kH) continue;
      if (s.dir != 0 && dir == -s.dir) {
        // Back toward the parent row: only beyond the parent span.
        scan(l, std::min(r, s.parentL - 1), ny, dir, l, r);
        scan(std::max(l, s.parentR + 1), r, ny, dir, l, r);
      } else {
        scan(l, r, ny, dir, l, r);
      }
    }
  }
  TheScreen().Touch();
}

}  // namespace vt
