/*
 * Keeps the one screen that the program draws on, switches it between text and graphics, and loads
 * the 8-pixel-wide font for text mode. SetVideoMode resets the contents for the new mode, then
 * tells the backend. Font loading runs from TextFont8x16 through TryTextFont8x16 and LoadPsfFont
 * to ReadMaybeGzip; each step below the first reports failure by its result, and only TextFont8x16
 * turns it into a run-time error.
 */
#include "vt/screen.h"

#include <zlib.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "vt/backend.h"
#include "vt/datafile.h"
#include "vt/runtime.h"

namespace vt {

const std::array<std::uint32_t, 16> kStandardPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

namespace {

constexpr const char* kTextFontFile = "cp850-8x16.psf.gz";

void ClearText(Screen& s) {
  s.chars.fill(' ');
  s.attrs.fill(0x07);
  s.cursorCol = 0;
  s.cursorRow = 0;
}

// Reads four bytes, lowest first, so 20 00 00 00 gives 32. The top byte is widened to unsigned
// before the shift, as a value of 0x80 or more would reach the sign bit of an int.
std::uint32_t Le32(const std::uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

}  // namespace

Screen& TheScreen() {
  static Screen* screen = [] {
    auto* s = new Screen;  // never destroyed: exit hooks may still show it
    ClearText(*s);
    return s;
  }();
  return *screen;
}

bool SetVideoMode(VideoMode mode) {
  Screen& s = TheScreen();
  if (mode == VideoMode::Graphics) {
    // Opening comes before any change, so a failure leaves the old mode and its contents in place.
    if (!backend::OpenDisplay()) return false;
    std::fill(s.pixels.begin(), s.pixels.end(), 0);
    // Each palette entry starts as its own colour number.
    for (int i = 0; i < 16; ++i) s.palette[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
  } else {
    ClearText(s);
  }
  s.mode = mode;
  s.Touch();
  backend::ModeChanged();
  backend::Trace(mode == VideoMode::Graphics ? "mode graphics" : "mode text");
  return true;
}

namespace {

// The file's bytes, inflated when they are gzip data; nothing when the file
// cannot be read or inflates beyond what any console font needs.
std::optional<std::vector<std::uint8_t>> ReadMaybeGzip(const std::string& path) {
  constexpr std::size_t kMaxBytes = std::size_t{1} << 20;
  const auto raw = ReadDataFile(path, kMaxBytes);
  if (!raw) return std::nullopt;
  const auto* in = reinterpret_cast<const std::uint8_t*>(raw->data());
  if (raw->size() < 2 || in[0] != 0x1F || in[1] != 0x8B) return std::vector<std::uint8_t>(in, in + raw->size());

  z_stream z{};
  // Adding 16 to the window bits makes zlib expect a gzip header and trailer instead of its own
  // format.
  if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) return std::nullopt;
  z.next_in = const_cast<Bytef*>(in);
  z.avail_in = static_cast<uInt>(raw->size());
  std::vector<std::uint8_t> data;
  std::uint8_t buf[16384];
  int rc = Z_OK;
  while (rc == Z_OK) {
    z.next_out = buf;
    z.avail_out = sizeof buf;
    rc = inflate(&z, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END) break;
    data.insert(data.end(), buf, buf + (sizeof buf - z.avail_out));
    // The limit also overrides a stream that has just ended, so oversized data fails the check
    // after the loop.
    if (data.size() > kMaxBytes) rc = Z_BUF_ERROR;
    else if (rc == Z_OK && z.avail_in == 0 && z.avail_out != 0) rc = Z_DATA_ERROR;  // cut short
  }
  inflateEnd(&z);
  if (rc != Z_STREAM_END) return std::nullopt;
  return data;
}

}  // namespace

bool LoadPsfFont(const std::string& path, BitmapFont& out) {
  const auto file = ReadMaybeGzip(path);
  if (!file) return false;
  const std::vector<std::uint8_t>& data = *file;

  std::size_t offset = 0, count = 0, height = 0, bytesPerRow = 1;
  if (data.size() >= 4 && data[0] == 0x36 && data[1] == 0x04) {
    count = (data[2] & 1) ? 512 : 256;
    height = data[3];
    offset = 4;
  } else if (data.size() >= 32 && data[0] == 0x72 && data[1] == 0xB5 && data[2] == 0x4A && data[3] == 0x86) {
    offset = Le32(&data[8]);
    count = Le32(&data[16]);
    const std::size_t charSize = Le32(&data[20]);
    height = Le32(&data[24]);
    const std::size_t width = Le32(&data[28]);
    bytesPerRow = (width + 7) / 8;
    // Rows of at most 8 pixels take one byte, which is why the copy below can leave out
    // bytesPerRow.
    if (width == 0 || width > 8 || charSize != height * bytesPerRow) return false;
  } else {
    return false;
  }
  if (count < 256 || height == 0 || height > 64) return false;
  // Only the first 256 glyphs are needed: with a 4-byte header and height 16, that is 4 + 256 * 16
  // = 4100 bytes. Whatever follows is ignored.
  if (data.size() < offset + 256 * height * bytesPerRow) return false;
  out.height = static_cast<int>(height);
  out.rows.assign(data.begin() + static_cast<std::ptrdiff_t>(offset),
                  data.begin() + static_cast<std::ptrdiff_t>(offset + 256 * height));
  return true;
}

// The search runs once, and its outcome is kept, failure included. A missing or broken file in the
// program folder leads to a second try relative to the current directory.
const BitmapFont* TryTextFont8x16() {
  static const std::optional<BitmapFont> font = []() -> std::optional<BitmapFont> {
    BitmapFont f;
    const std::string dir = ProgramFolder();
    if ((dir.empty() || !LoadPsfFont(dir + "/" + kTextFontFile, f)) && !LoadPsfFont(kTextFontFile, f)) return std::nullopt;
    return f;
  }();
  return font ? &*font : nullptr;
}

std::string TextFontProblem() { return std::string("the text screen font ") + kTextFontFile + " is missing or broken"; }

const BitmapFont& TextFont8x16() {
  const BitmapFont* font = TryTextFont8x16();
  if (!font) RunError(kFileNotFound, TextFontProblem());
  return *font;
}

}  // namespace vt
