#include "sdl_backend.h"

#ifdef VT_HAVE_SDL

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "backend_internal.h"
#include "vt/backend.h"
#include "vt/runtime.h"
#include "vt/screen.h"
#include "vt/types.h"

namespace vt::sdl {
namespace {

// Frames are shown at most once per refresh of the display, on a grid of
// refresh intervals (60 a second where the display does not say).
constexpr double kDefaultRefreshHz = 60;
// Text mode is 640 by 400 pixels, shown in the middle of the 640 by 480 area.
constexpr int kTextTop = (kGraphHeight - kTextRows * 16) / 2;

struct Window {
  bool tried = false;
  bool failed = false;
  bool displayFound = false;  // the video system started: there is a display
  std::string error;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  // The screen version that the window is known to match, either because it was drawn or because a
  // comparison found no difference.
  std::uint64_t shownVersion = 0;
  bool redraw = true;
  bool shown = false;            // mapped on the screen
  std::int64_t frameUs = 16667;  // the display's refresh interval
  // On the clock of NowUs. Zero lies in the past and so means at once.
  std::int64_t nextDueUs = 0;    // when the next frame may be shown
  std::int64_t presentCostUs = 2000;  // what showing a frame takes, smoothed
  std::uint64_t frames = 0;
  // What the window shows, to tell a change of the screen's version that left
  // every pixel as it was (a figure drawn again over itself) from a real one.
  Screen lastShown;
  // The last version compared pixel by pixel, so that NeedsPresent does this costly work at most
  // once for a version.
  std::uint64_t comparedVersion = 0;
  bool placed = false;
  int placeX = 0, placeY = 0;
  // A key handled from its key event (Ctrl or Alt held) whose text event, if
  // any comes, is dropped.
  bool dropText = false;
  std::array<std::uint32_t, 16> argb{};
};

// Allocated and not deleted, so it is still valid while static objects are destroyed at exit.
Window& W() {
  static Window* w = new Window;
  return *w;
}

// The texture format is ARGB8888; the top byte makes the colour opaque.
std::uint32_t Argb(std::uint32_t rgb) { return 0xFF000000u | rgb; }

// The steady clock does not jump when the system time is set, which would upset the frame grid.
std::int64_t NowUs() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void Push(std::uint8_t code) { backend::PushKey(code); }
// A key without a character goes into the queue as two codes, 0 first, and the two must stay next
// to each other.
void PushScan(std::uint8_t scan) {
  Push(0);
  Push(scan);
}

// Scan codes of the letter keys, for Alt and a letter.
std::uint8_t LetterScan(char c) {
  // The position in the string plus 16 is the scan code, and the zeros fill the gaps between the
  // letter rows: q is 16, a is 30, z is 44.
  static const char kRows[] = "qwertyuiop\0\0\0\0asdfghjkl\0\0\0\0\0zxcvbnm";
  for (std::size_t i = 0; i < sizeof kRows; ++i) {
    if (kRows[i] == c) return static_cast<std::uint8_t>(16 + i);
  }
  return 0;
}

// Queues the keys that give no text, and the Ctrl and Alt combinations. Plain characters fall
// through without a code and arrive through OnText, which follows the keyboard layout.
void OnKeyDown(const SDL_KeyboardEvent& e) {
  // Cleared at each key press, so a text event that was expected but never came cannot swallow the
  // text of a later key.
  W().dropText = false;
  const SDL_Keycode k = e.keysym.sym;
  const Uint16 mod = e.keysym.mod;
  const bool ctrl = mod & KMOD_CTRL;
  // Only the left Alt counts, because the right one serves as AltGr on many layouts and types
  // characters.
  const bool alt = mod & KMOD_LALT;
  const bool shift = mod & KMOD_SHIFT;
  const bool numLock = mod & KMOD_NUM;

  // Tested ahead of the letters below, so Ctrl-C ends the program and does not queue code 3.
  if (ctrl && (k == SDLK_c || k == SDLK_PAUSE || k == SDLK_CANCEL)) {
    backend::internal::Break();
    return;
  }
  switch (k) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: Push(13); return;
    case SDLK_ESCAPE: Push(27); return;
    case SDLK_BACKSPACE: Push(8); return;
    case SDLK_TAB:
      if (shift) PushScan(15);
      else Push(9);
      return;
    case SDLK_HOME: PushScan(71); return;
    case SDLK_UP: PushScan(72); return;
    case SDLK_PAGEUP: PushScan(73); return;
    case SDLK_LEFT: PushScan(75); return;
    case SDLK_RIGHT: PushScan(77); return;
    case SDLK_END: PushScan(79); return;
    case SDLK_DOWN: PushScan(80); return;
    case SDLK_PAGEDOWN: PushScan(81); return;
    case SDLK_INSERT: PushScan(82); return;
    case SDLK_DELETE: PushScan(83); return;
    case SDLK_F11: PushScan(133); return;
    case SDLK_F12: PushScan(134); return;
    default: break;
  }
  if (k >= SDLK_F1 && k <= SDLK_F10) {
    const int n = static_cast<int>(k - SDLK_F1);
    // Alt wins over Ctrl, and Ctrl over Shift. Ctrl-F3 gives 94 + 2 = 96, and plain F3 gives 61.
    const int base = alt ? 104 : ctrl ? 94 : shift ? 84 : 59;
    PushScan(static_cast<std::uint8_t>(base + n));
    return;
  }
  // With Num Lock on, these keys are left to their text events, which bring the digits.
  if (!numLock) {
    // The keypad without Num Lock is the cursor block.
    switch (k) {
      case SDLK_KP_7: PushScan(71); return;
      case SDLK_KP_8: PushScan(72); return;
      case SDLK_KP_9: PushScan(73); return;
      case SDLK_KP_4: PushScan(75); return;
      case SDLK_KP_6: PushScan(77); return;
      case SDLK_KP_1: PushScan(79); return;
      case SDLK_KP_2: PushScan(80); return;
      case SDLK_KP_3: PushScan(81); return;
      case SDLK_KP_0: PushScan(82); return;
      case SDLK_KP_PERIOD: PushScan(83); return;
      default: break;
    }
  }
  if (ctrl && k >= SDLK_a && k <= SDLK_z) {
    // Ctrl-A is 1 and Ctrl-Z is 26.
    Push(static_cast<std::uint8_t>(k - SDLK_a + 1));
    W().dropText = true;
    return;
  }
  if (alt && k >= SDLK_a && k <= SDLK_z) {
    PushScan(LetterScan(static_cast<char>(k)));
    W().dropText = true;
    return;
  }
  if (alt && k >= SDLK_0 && k <= SDLK_9) {
    // The digits run as on the keyboard row, with 0 last: Alt-1 is 120, Alt-9 is 128 and Alt-0 is
    // 129.
    PushScan(static_cast<std::uint8_t>(k == SDLK_0 ? 129 : 120 + (k - SDLK_1)));
    W().dropText = true;
  }
}

void OnText(const char* text) {
  if (W().dropText) {
    // One key press suppresses one text event, no more.
    W().dropText = false;
    return;
  }
  const std::string s(text);
  std::size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // SDL delivers UTF-8, so the lead byte gives the length; substr stops at the end of the text
    // in any case.
    const std::size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 4;
    const std::string ch = s.substr(i, len);
    i += len;
    if (len == 1) {
      Push(c);
      continue;
    }
    const String cp = Utf8ToCp850(ch);
    // A character that code page 850 lacks is dropped without a message, while a key script with
    // one is refused.
    if (cp.size() == 1 && cp != "?") Push(static_cast<std::uint8_t>(cp[0]));
  }
}

void Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: backend::internal::Break(); break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) backend::internal::Break();
      // Done for each window event, as being uncovered or resized can cost the window its picture
      // even though the screen's version stays the same.
      W().redraw = true;
      break;
    case SDL_KEYDOWN: OnKeyDown(e.key); break;
    case SDL_TEXTINPUT: OnText(e.text.text); break;
    default: break;
  }
}

// Writes every pixel of the area, because a locked streaming texture does not promise to hold the
// previous frame. The pitch is counted in 32-bit words, not bytes.
void DrawText(std::uint32_t* px, int pitchWords, const Screen& s) {
  const BitmapFont& font = TextFont8x16();
  // Rows beyond 16 of a taller font are cut off, and a shorter font leaves the bottom rows of the
  // cell in the background colour.
  const int h = std::min(font.height, 16);
  for (int y = 0; y < kGraphHeight; ++y) {
    // The bands above and below the text, 40 rows each, are black.
    if (y < kTextTop || y >= kTextTop + kTextRows * 16) std::fill(px + y * pitchWords, px + y * pitchWords + kGraphWidth, Argb(0));
  }
  for (int row = 0; row < kTextRows; ++row) {
    for (int col = 0; col < kTextCols; ++col) {
      const std::size_t i = static_cast<std::size_t>(row) * kTextCols + col;
      const std::uint8_t ch = s.chars[i];
      const std::uint8_t a = s.attrs[i];
      const std::uint32_t fg = W().argb[a & 15];
      // The background has three bits, and the top bit of the attribute is ignored: 0x1F and 0x9F
      // both give colour 15 on colour 1.
      const std::uint32_t bg = W().argb[(a >> 4) & 7];
      const bool cursor = s.cursorVisible && row == s.cursorRow && col == s.cursorCol;
      for (int r = 0; r < 16; ++r) {
        std::uint32_t* line = px + (kTextTop + row * 16 + r) * pitchWords + col * 8;
        const std::uint8_t bits = r < h ? font.rows[static_cast<std::size_t>(ch) * font.height + r] : 0;
        // The cursor is a bar in the foreground colour over the lowest two rows of the cell.
        const bool under = cursor && r >= 14;
        // Bit 7 of a font row is the leftmost pixel.
        for (int b = 0; b < 8; ++b) line[b] = under || ((bits >> (7 - b)) & 1) ? fg : bg;
      }
    }
  }
}

void DrawGraphics(std::uint32_t* px, int pitchWords, const Screen& s) {
  std::array<std::uint32_t, 16> shown;
  // Resolves the palette once per frame, so each pixel needs one lookup: with palette[2] at 4,
  // pixels of value 2 appear in standard colour 4. The masks keep both indexes below 16.
  for (int i = 0; i < 16; ++i) shown[static_cast<std::size_t>(i)] = W().argb[s.palette[static_cast<std::size_t>(i)] & 15];
  const std::uint8_t* src = s.pixels.data();
  for (int y = 0; y < kGraphHeight; ++y) {
    std::uint32_t* line = px + y * pitchWords;
    for (int x = 0; x < kGraphWidth; ++x) line[x] = shown[*src++ & 15];
  }
}

// Where no display answers, the window library falls back on a video driver
// that shows nothing (its offscreen or dummy driver): a window there is never
// seen, and the program would wait for keys that no one can type. Such a
// driver is taken only when the user names a driver himself (SDL_VIDEODRIVER).
bool InvisibleDriverTaken() {
  const char* named = std::getenv("SDL_VIDEODRIVER");
  if (named && *named) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver ? driver : "";
  return name == "offscreen" || name == "dummy";
}

// Why no window could be opened: the displays the environment names.
std::string NoDisplayAnswers() {
  std::vector<std::string> tried;
  for (const char* var : {"WAYLAND_DISPLAY", "DISPLAY"}) {
    const char* value = std::getenv(var);
    if (value && *value) tried.push_back(std::string(var) + "=" + value);
  }
  if (tried.empty()) return "no display is named (DISPLAY and WAYLAND_DISPLAY are not set)";
  std::string text = "no display answers at " + tried[0];
  for (std::size_t i = 1; i < tried.size(); ++i) text += " or " + tried[i];
  return text;
}

}  // namespace

bool Available() { return true; }

bool Open() {
  Window& w = W();
  if (w.window) return true;
  if (w.tried) return false;
  w.tried = true;
  for (int i = 0; i < 16; ++i) w.argb[static_cast<std::size_t>(i)] = Argb(kStandardPalette[static_cast<std::size_t>(i)]);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    w.error = SDL_GetError();
    w.failed = true;
    return false;
  }
  if (InvisibleDriverTaken()) {
    w.error = NoDisplayAnswers();
    w.failed = true;
    SDL_Quit();
    return false;
  }
  w.displayFound = true;
  if (!TryTextFont8x16()) {
    ShowStartFailure(RunErrorText(kFileNotFound, TextFontProblem()));
    (void)TextFont8x16();  // ends the program with the run-time error
  }
  // The largest whole scale that fits the desktop (room left for a title bar).
  int scale = 1;
  SDL_Rect r;
  if (SDL_GetDisplayUsableBounds(0, &r) == 0) scale = std::max(1, std::min(r.w / kGraphWidth, (r.h - 40) / kGraphHeight));
  const std::string title = backend::ProgramName();
  const int x = w.placed ? w.placeX : static_cast<int>(SDL_WINDOWPOS_CENTERED);
  const int y = w.placed ? w.placeY : static_cast<int>(SDL_WINDOWPOS_CENTERED);
  // Created hidden: the window is shown with its first frame, so it is never
  // seen empty.
  w.window = SDL_CreateWindow(title.c_str(), x, y, kGraphWidth * scale, kGraphHeight * scale, SDL_WINDOW_HIDDEN);
  SDL_DisplayMode mode;
  const int display = w.window ? SDL_GetWindowDisplayIndex(w.window) : 0;
  const double hz = SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0
                        ? mode.refresh_rate
                        : kDefaultRefreshHz;
  w.frameUs = static_cast<std::int64_t>(1e6 / hz);
  if (w.window) {
    w.renderer = SDL_CreateRenderer(w.window, -1, 0);
    if (!w.renderer) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (w.renderer) {
    SDL_RenderSetLogicalSize(w.renderer, kGraphWidth, kGraphHeight);
    SDL_RenderSetIntegerScale(w.renderer, SDL_TRUE);
    w.texture = SDL_CreateTexture(w.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kGraphWidth, kGraphHeight);
  }
  if (!w.texture) {
    w.error = SDL_GetError();
    w.failed = true;
    Shutdown();
    return false;
  }
  SDL_StartTextInput();
  w.redraw = true;
  return true;
}

const std::string& Error() { return W().error; }

void ShowStartFailure(const std::string& message) {
  // A window that cannot start says why in a message box too, where a display
  // is there to show it, so that a program started from a desktop icon does
  // not end unseen. The box waits for its button, a wait nothing can
  // interrupt: meanwhile the signals that end a program end it at once.
  if (!W().displayFound) return;
  ReleaseTerminationSignals();
  (void)SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, backend::ProgramName().c_str(), message.c_str(), nullptr);
}

bool IsOpen() { return W().window != nullptr; }

// Sleeps for the first event at most, then empties SDL's queue without waiting, so a burst of
// events is handled in one call.
void Pump(int waitMs) {
  if (!IsOpen()) return;
  SDL_Event e;
  bool got = waitMs > 0 ? SDL_WaitEventTimeout(&e, waitMs) != 0 : SDL_PollEvent(&e) != 0;
  while (got) {
    Handle(e);
    got = SDL_PollEvent(&e) != 0;
  }
}

// Compares only what the current mode displays. A cursor that moves while hidden is no change.
static bool SameAsShown(const Screen& a, const Screen& b) {
  if (a.mode != b.mode) return false;
  if (a.mode == VideoMode::Graphics) return a.palette == b.palette && a.pixels == b.pixels;
  return a.chars == b.chars && a.attrs == b.attrs && a.cursorVisible == b.cursorVisible &&
         (!a.cursorVisible || (a.cursorCol == b.cursorCol && a.cursorRow == b.cursorRow));
}

bool NeedsPresent() {
  Window& w = W();
  if (w.redraw) return true;
  const Screen& s = TheScreen();
  // The cheap test comes first: an unchanged version needs no comparison of pixels.
  if (w.shownVersion == s.version) return false;
  if (w.comparedVersion != s.version) {
    w.comparedVersion = s.version;
    // Recording an equal picture as shown lets the next calls return early. If it differs, the
    // versions stay unequal and later calls answer true without comparing again.
    if (SameAsShown(s, w.lastShown)) w.shownVersion = s.version;
  }
  return w.shownVersion != s.version;
}

std::int64_t UsUntilDue() { return W().nextDueUs - NowUs(); }

std::int64_t PresentCostUs() { return W().presentCostUs; }

bool IsShown() { return W().shown; }

std::uint64_t FramesShown() { return W().frames; }

// The result is true only when this call made the window visible. A failure also returns false,
// but leaves redraw and shownVersion alone, so the frame is still wanted.
bool Present() {
  Window& w = W();
  if (!w.texture) return false;
  const std::int64_t start = NowUs();
  const Screen& s = TheScreen();
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(w.texture, nullptr, &pixels, &pitch) != 0) return false;
  auto* px = static_cast<std::uint32_t*>(pixels);
  if (s.mode == VideoMode::Graphics) DrawGraphics(px, pitch / 4, s);
  else DrawText(px, pitch / 4, s);
  SDL_UnlockTexture(w.texture);
  const bool showing = !w.shown;
  if (showing) {
    // The frame is ready: map the window now and draw into it at once.
    SDL_ShowWindow(w.window);
    SDL_RaiseWindow(w.window);
    w.shown = true;
  }
  SDL_SetRenderDrawColor(w.renderer, 0, 0, 0, 255);
  SDL_RenderClear(w.renderer);
  SDL_RenderCopy(w.renderer, w.texture, nullptr, nullptr);
  SDL_RenderPresent(w.renderer);
  w.shownVersion = s.version;
  w.redraw = false;
  ++w.frames;
  // Only the fields of the current mode are copied. Those of the other mode may be old, but
  // SameAsShown stops at the differing mode before it reads them.
  w.lastShown.mode = s.mode;
  if (s.mode == VideoMode::Graphics) {
    w.lastShown.pixels = s.pixels;
    w.lastShown.palette = s.palette;
  } else {
    w.lastShown.chars = s.chars;
    w.lastShown.attrs = s.attrs;
    w.lastShown.cursorCol = s.cursorCol;
    w.lastShown.cursorRow = s.cursorRow;
    w.lastShown.cursorVisible = s.cursorVisible;
  }
  const std::int64_t end = NowUs();
  // Three parts old value to one part new: 2000 and a measured 6000 give 3000. The frame that maps
  // the window is left out, as its time would distort the average.
  if (!showing) w.presentCostUs = (3 * w.presentCostUs + (end - start)) / 4;
  // The next frame falls on the grid of refresh intervals; a frame shown late
  // by more than an interval starts the grid again.
  w.nextDueUs += w.frameUs;
  // With an interval of 16667 and a frame due at 100000, one started at 105000 puts the next at
  // 116667, still on the grid. One started at 130000 is too late for that and puts it at 146667.
  if (w.nextDueUs < start) w.nextDueUs = start + w.frameUs;
  return showing;
}

// The window and its texture are kept. Since shown is now false, the next Present maps the window
// again.
void Hide() {
  Window& w = W();
  if (!w.window || !w.shown) return;
  SDL_HideWindow(w.window);
  w.shown = false;
}

void ShowWithNextFrame() {
  Window& w = W();
  if (!w.window) return;
  // Forces a frame even if the screen has not changed, because only Present brings the window
  // back.
  w.redraw = true;
  w.nextDueUs = 0;  // due at once
}

bool Position(int& x, int& y) {
  if (!W().window) return false;
  SDL_GetWindowPosition(W().window, &x, &y);
  return true;
}

// Read by Open when it creates the window, so an open window does not move.
void PlaceNextWindowAt(int x, int y) {
  W().placed = true;
  W().placeX = x;
  W().placeY = y;
}

// Destroys in the reverse order of creation, as the texture belongs to the renderer and the
// renderer to the window. The cleared pointers make a second call harmless and turn Pump and
// Present into no-ops.
void Shutdown() {
  Window& w = W();
  if (w.texture) SDL_DestroyTexture(w.texture);
  if (w.renderer) SDL_DestroyRenderer(w.renderer);
  if (w.window) SDL_DestroyWindow(w.window);
  w.texture = nullptr;
  w.renderer = nullptr;
  w.window = nullptr;
  w.shown = false;
  // SDL is closed even when no window was made, since Open may have failed after SDL_Init.
  if (w.tried) SDL_Quit();
}

}  // namespace vt::sdl

#else  // a build without the window backend

namespace vt::sdl {

namespace {
// Kept as an object because Error returns a reference, which must outlive the call.
const std::string kNoWindow = "this build has no window backend";
}

bool Available() { return false; }
bool Open() { return false; }
const std::string& Error() { return kNoWindow; }
void ShowStartFailure(const std::string&) {}
bool IsOpen() { return false; }
void Pump(int) {}
bool NeedsPresent() { return false; }
std::int64_t UsUntilDue() { return 0; }
std::int64_t PresentCostUs() { return 0; }
bool IsShown() { return false; }
std::uint64_t FramesShown() { return 0; }
bool Present() { return false; }
void Hide() {}
void ShowWithNextFrame() {}
bool Position(int&, int&) { return false; }
void PlaceNextWindowAt(int, int) {}
void Shutdown() {}

}  // namespace vt::sdl

#endif
