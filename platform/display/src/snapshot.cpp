/*
 * Saves a Screen to a file, either as UTF-8 text with the cursor and the attributes or as a PNG
 * image with 16 palette colours. Both writers build the complete file in memory and hand it to
 * WriteFile, so nothing is opened until the content is ready. The PNG is put together from chunks
 * by Chunk and Put32, with zlib supplying the checksum and the compression.
 */
#include "snapshot.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "vt/types.h"

namespace vt::snapshot {
namespace {

// What the PC shows for the control codes 1..31.
constexpr std::array<const char*, 32> kControlGlyphs = {
    " ", "☺", "☻", "♥", "♦", "♣", "♠", "•", "◘", "○", "◙", "♂", "♀", "♪", "♫", "☼",
    "►", "◄", "↕", "‼", "¶", "§", "▬", "↨", "↑", "↓", "→", "←", "∟", "↔", "▲", "▼",
};

// PNG stores numbers with the high byte first: 640 becomes 00 00 02 80.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 24));
  out.push_back(static_cast<std::uint8_t>(v >> 16));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}

// The length counts the data alone, while the checksum covers the type and the data; start marks
// where that range begins. The type must have four characters.
void Chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
  Put32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
  Put32(out, static_cast<std::uint32_t>(crc));
}

bool WriteFile(const std::string& path, const void* data, std::size_t size) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(data, 1, size, f) == size;
  // Closing writes out what is still buffered and can fail on a full disk, so its result counts
  // too. It comes first in the expression so that the file is closed after a failed write as well.
  return std::fclose(f) == 0 && ok;
}

}  // namespace

std::string CharToUtf8(unsigned char c) {
  if (c < 32) return kControlGlyphs[c];
  // Code 127 has a glyph of its own, and the codes above it go through the code page conversion.
  if (c == 127) return "⌂";
  if (c < 127) return std::string(1, static_cast<char>(c));
  return Cp850ToUtf8(std::string(1, static_cast<char>(c)));
}

// Writes the cursor line, counted from 1, then the rows of characters, then as many rows of
// attributes with two hex digits a cell, so 0x07 appears as 07. Text rows may be longer in bytes
// than in characters.
bool WriteText(const std::string& path, const Screen& screen) {
  std::string out = "cursor " + std::to_string(screen.cursorCol + 1) + " " + std::to_string(screen.cursorRow + 1) + "\n";
  for (int r = 0; r < kTextRows; ++r) {
    for (int c = 0; c < kTextCols; ++c) out += CharToUtf8(screen.chars[static_cast<std::size_t>(r) * kTextCols + c]);
    out += '\n';
  }
  static const char kHex[] = "0123456789abcdef";
  for (int r = 0; r < kTextRows; ++r) {
    for (int c = 0; c < kTextCols; ++c) {
      const std::uint8_t a = screen.attrs[static_cast<std::size_t>(r) * kTextCols + c];
      out += kHex[a >> 4];
      out += kHex[a & 15];
    }
    out += '\n';
  }
  return WriteFile(path, out.data(), out.size());
}

bool WritePng(const std::string& path, const Screen& screen) {
  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

  std::vector<std::uint8_t> ihdr;
  Put32(ihdr, kGraphWidth);
  Put32(ihdr, kGraphHeight);
  ihdr.push_back(8);  // bit depth
  ihdr.push_back(3);  // indexed colour
  ihdr.push_back(0);  // deflate
  ihdr.push_back(0);  // adaptive filtering
  ihdr.push_back(0);  // no interlace
  Chunk(png, "IHDR", ihdr);

  std::vector<std::uint8_t> plte;
  for (int i = 0; i < 16; ++i) {
    // The screen's palette goes into the file's colour table, so the pixel values can be stored
    // unchanged.
    const std::uint32_t rgb = kStandardPalette[screen.palette[static_cast<std::size_t>(i)] & 15];
    plte.push_back(static_cast<std::uint8_t>(rgb >> 16));
    plte.push_back(static_cast<std::uint8_t>(rgb >> 8));
    plte.push_back(static_cast<std::uint8_t>(rgb));
  }
  Chunk(png, "PLTE", plte);

  // Each scanline: filter type 0, then the indices.
  std::vector<std::uint8_t> raw;
  // One byte more per line for the filter type: 480 * 641 = 307680 bytes.
  raw.reserve(static_cast<std::size_t>(kGraphHeight) * (kGraphWidth + 1));
  for (int y = 0; y < kGraphHeight; ++y) {
    raw.push_back(0);
    const auto row = screen.pixels.begin() + static_cast<std::ptrdiff_t>(y) * kGraphWidth;
    // The mask keeps each index within the 16 colours written above, as a PNG reader may reject a
    // higher one.
    for (int x = 0; x < kGraphWidth; ++x) raw.push_back(row[x] & 15);
  }
  // The bound is zlib's worst case, so the buffer cannot be too small. compress2 then puts the
  // real size into packedSize, and the resize cuts off the rest.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_SPEED) != Z_OK) return false;
  packed.resize(packedSize);
  Chunk(png, "IDAT", packed);
  Chunk(png, "IEND", {});
  return WriteFile(path, png.data(), png.size());
}

}  // namespace vt::snapshot
