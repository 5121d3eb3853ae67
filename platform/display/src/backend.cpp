// The backend core: the key queue, the choice of backend, the headless key
// script, virtual clock and snapshots, the hand-over to child programs and
// the trace.
#include "vt/backend.h"
#include "vt/datafile.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend_internal.h"
#include "keyscript.h"
#include "sdl_backend.h"
#include "snapshot.h"
#include "vt/civiltime.h"
#include "vt/headless.h"
#include "vt/runtime.h"
#include "vt/screen.h"

namespace vt::backend {
namespace {

// Exit codes of the backend itself.
constexpr int kScriptExhausted = 97;
constexpr int kBadScript = 96;
constexpr int kBreak = 255;
constexpr int kNoDisplay = 1;

// A loop that polls KeyPressed this many times in a row without a delay and
// without changing the screen waits for a key.
constexpr int kIdlePolls = 100;
// The same for a loop that delays but never changes the screen.
constexpr int kStillPolls = 100000;
// The window backend: a frame at most every 16 ms; an idle poll loop sleeps
// up to this long between polls (a key wakes it at once).
constexpr int kIdleSleepMs = 10;

constexpr const char* kDefaultClock = "1995-06-15 10:00:00.00";

using keyscript::Item;

struct State {
  bool started = false;
  bool ready = false;
  bool headless = true;
  bool exiting = false;
  bool hookDone = false;
  std::string program;
  int traceFd = -1;

  // What the starting program handed over (VT_HANDOFF).
  std::string handoffPath;
  bool haveHandoff = false;
  std::string handoffKeys, handoffScript, handoffClock;
  bool handoffHasScript = false, handoffHasClock = false;
  bool havePosition = false;
  int posX = 0, posY = 0;

  std::deque<std::uint8_t> queue;

  // Headless.
  std::deque<Item> script;
  std::int64_t civilStart = 0;  // civil ms at virtual time 0
  std::int64_t elapsed = 0;     // virtual ms since the run started
  std::int64_t lastRead = 0;    // virtual time of the last key read
  std::vector<unsigned> delays;
  std::string snapDir;
  int nextShot = 1;
  std::uint64_t deliveries = 0;
  bool anyShot = false;
  std::uint64_t shotVersion = 0, shotDeliveries = 0;

  // Poll loops.
  int idlePolls = 0;
  int stillPolls = 0;
  bool delayedSincePoll = false;
  std::uint64_t pollVersion = 0;
};

State& S() {
  static State* s = new State;  // never destroyed: the exit hooks use it
  return *s;
}

std::int64_t SteadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string Hex(const std::deque<std::uint8_t>& codes) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (std::uint8_t c : codes) {
    out += kHex[c >> 4];
    out += kHex[c & 15];
  }
  return out;
}

std::deque<std::uint8_t> Unhex(const std::string& text) {
  std::deque<std::uint8_t> out;
  auto nib = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) out.push_back(static_cast<std::uint8_t>(nib(text[i]) * 16 + nib(text[i + 1])));
  return out;
}

// The text screen as it passes between a program and its child, as the video
// memory did: "<col> <row> <hex of the characters, then the attributes>".
std::string ScreenText() {
  const Screen& sc = TheScreen();
  std::deque<std::uint8_t> bytes(sc.chars.begin(), sc.chars.end());
  bytes.insert(bytes.end(), sc.attrs.begin(), sc.attrs.end());
  return std::to_string(sc.cursorCol) + " " + std::to_string(sc.cursorRow) + " " + Hex(bytes);
}

void TakeScreen(const std::string& text) {
  std::istringstream in(text);
  int col = 0, row = 0;
  std::string hex;
  Screen& sc = TheScreen();
  if (!(in >> col >> row >> hex) || sc.mode != VideoMode::Text) return;
  const std::deque<std::uint8_t> bytes = Unhex(hex);
  if (bytes.size() != sc.chars.size() + sc.attrs.size()) return;
  std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(sc.chars.size()), sc.chars.begin());
  std::copy(bytes.begin() + static_cast<std::ptrdiff_t>(sc.chars.size()), bytes.end(), sc.attrs.begin());
  sc.cursorCol = std::clamp(col, 0, kTextCols - 1);
  sc.cursorRow = std::clamp(row, 0, kTextRows - 1);
  sc.Touch();
}

[[noreturn]] void Fail(int code, const std::string& message) {
  std::fflush(stdout);
  std::cerr << "vantorim: " << message << std::endl;
  Halt(code);
}

void OnExit();
void ScanSnapshots(State& s);

// Reads the environment at program start, before main.
void Start() {
  State& s = S();
  if (s.started) return;
  s.started = true;
  s.program = program_invocation_short_name;

  const char* b = std::getenv("VT_BACKEND");
  const std::string want = b ? b : "";
  if (want == "headless") {
    s.headless = true;
  } else if (want == "sdl") {
    s.headless = false;
  } else {
    const bool display = (std::getenv("DISPLAY") && *std::getenv("DISPLAY")) ||
                         (std::getenv("WAYLAND_DISPLAY") && *std::getenv("WAYLAND_DISPLAY"));
    s.headless = !(display && sdl::Available());
  }

  if (const char* t = std::getenv("VT_TRACE"); t && *t) {
    s.traceFd = ::open(t, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  }

  if (const char* h = std::getenv("VT_HANDOFF"); h && *h) {
    s.handoffPath = h;
    std::ifstream in(s.handoffPath);
    std::string line;
    if (std::getline(in, line) && line == "vantorim-handoff") {
      s.haveHandoff = true;
      while (std::getline(in, line)) {
        const std::size_t sp = line.find(' ');
        const std::string key = line.substr(0, sp);
        const std::string value = sp == std::string::npos ? std::string() : line.substr(sp + 1);
        if (key == "keys") s.handoffKeys = value;
        if (key == "script") s.handoffScript = value, s.handoffHasScript = true;
        if (key == "clock") s.handoffClock = value, s.handoffHasClock = true;
        if (key == "screen") TakeScreen(value);
        if (key == "window") {
          std::istringstream v(value);
          if (v >> s.posX >> s.posY) s.havePosition = true;
        }
      }
    }
  }
  std::atexit(OnExit);
  Trace("start " + s.program);
}

// Makes the backend usable: parses the script, starts the clock. Runs at the
// first use, after the program's start-up.
State& Ready() {
  State& s = S();
  if (!s.started) Start();
  if (s.ready) return s;
  s.ready = true;
  AddExitHook(OnExit);

  s.queue = Unhex(s.handoffKeys);
  if (!s.headless) {
    if (s.havePosition) sdl::PlaceNextWindowAt(s.posX, s.posY);
    return s;
  }

  std::string script;
  if (s.haveHandoff && s.handoffHasScript) {
    script = s.handoffScript;
  } else if (const char* f = std::getenv("VT_KEYS_FILE"); f && *f) {
    const auto text = ReadDataFile(f, std::size_t{64} << 20);
    if (!text) Fail(kBadScript, std::string("cannot read the key script file ") + f);
    script = *text;
  } else if (const char* k = std::getenv("VT_KEYS")) {
    script = k;
  }
  try {
    s.script = keyscript::Parse(script);
  } catch (const keyscript::ParseError& e) {
    Fail(kBadScript, e.what());
  }

  if (s.haveHandoff && s.handoffHasClock) {
    std::istringstream v(s.handoffClock);
    v >> s.civilStart >> s.elapsed >> s.lastRead;
  } else {
    const char* c = std::getenv("VT_CLOCK");
    const std::string text = c && *c ? c : kDefaultClock;
    const auto ms = civil::Parse(text);
    if (!ms) Fail(kBadScript, "VT_CLOCK is not a date and time of the form YYYY-MM-DD HH:MM:SS.cc: " + text);
    s.civilStart = *ms;
  }

  if (const char* d = std::getenv("VT_SNAP_DIR"); d && *d) s.snapDir = d;
  ScanSnapshots(s);
  return s;
}

// The next free snapshot number: one more than the highest in the folder, so
// the numbers run on across the programs of a run.
void ScanSnapshots(State& s) {
  if (s.snapDir.empty()) return;
  int highest = 0;
  if (DIR* d = ::opendir(s.snapDir.c_str())) {
    while (const dirent* e = ::readdir(d)) {
      const int n = std::atoi(e->d_name);
      if (n > highest) highest = n;
    }
    ::closedir(d);
  }
  s.nextShot = highest + 1;
}

void TakeShot(State& s) {
  if (s.snapDir.empty()) return;
  const Screen& screen = TheScreen();
  // A wait's own shot and a {snap} at the same moment are one picture.
  if (s.anyShot && s.shotVersion == screen.version && s.shotDeliveries == s.deliveries) return;
  char stem[64];
  std::snprintf(stem, sizeof stem, "%04d-", s.nextShot);
  const bool graphics = screen.mode == VideoMode::Graphics;
  const std::string name = stem + s.program + (graphics ? ".png" : ".txt");
  const std::string path = s.snapDir + "/" + name;
  const bool ok = graphics ? snapshot::WritePng(path, screen) : snapshot::WriteText(path, screen);
  if (!ok) std::cerr << "vantorim: cannot save the screen to " << path << ": " << std::strerror(errno) << std::endl;
  ++s.nextShot;
  s.anyShot = true;
  s.shotVersion = screen.version;
  s.shotDeliveries = s.deliveries;
  Trace("snap " + name);
}

void Deliver(State& s, const Item& it) {
  switch (it.kind) {
    case Item::Kind::Snap: TakeShot(s); break;
    case Item::Kind::Break: internal::Break(); break;
    case Item::Kind::Key:
      s.queue.push_back(it.code);
      if (it.twoCodes) s.queue.push_back(it.scan);
      ++s.deliveries;
      break;
  }
}

// Delivers what the script holds for this moment: held items whose time has
// come, and a {snap} once the keys before it have been read.
void ProcessDue(State& s) {
  while (!s.script.empty()) {
    const Item& head = s.script.front();
    if (head.held) {
      // Held until its time after the previous key was read (so not while
      // keys before it wait in the queue).
      if (!s.queue.empty() || s.elapsed < s.lastRead + head.holdMs) return;
    } else if (head.kind != Item::Kind::Snap || !s.queue.empty()) {
      return;
    }
    const Item it = head;
    s.script.pop_front();
    Deliver(s, it);
  }
}

// The program waits for a key: save the screen, then deliver the next key of
// the script (the clock runs on to its time when it is held), or end the
// program when there is none.
void WaitHeadless(State& s) {
  TakeShot(s);
  while (s.queue.empty()) {
    if (s.script.empty()) {
      Trace("exhausted");
      Fail(kScriptExhausted, "the key script ran out while " + s.program + " waits for a key");
    }
    const Item it = s.script.front();
    s.script.pop_front();
    if (it.held && s.elapsed < s.lastRead + it.holdMs) s.elapsed = s.lastRead + it.holdMs;
    Deliver(s, it);
  }
}

void WriteHandback(State& s) {
  if (s.handoffPath.empty() || !s.ready) return;
  std::ofstream out(s.handoffPath, std::ios::trunc);
  out << "vantorim-handback\n";
  out << "keys " << Hex(s.queue) << "\n";
  if (TheScreen().mode == VideoMode::Text) out << "screen " << ScreenText() << "\n";
  if (s.headless) {
    out << "script " << keyscript::Format(s.script) << "\n";
    out << "clock " << s.civilStart << " " << s.elapsed << " " << s.lastRead << "\n";
  }
}

void OnExit() {
  State& s = S();
  if (s.hookDone) return;
  s.hookDone = true;
  s.exiting = true;
  if (s.ready && !s.headless && sdl::IsOpen()) sdl::Pump(0);  // keys typed just before the end
  WriteHandback(s);
  if (!s.headless) sdl::Shutdown();
}

// Reads the environment before main runs, so that the trace shows the start
// of every program and the hand-over file is read before anything else.
[[maybe_unused]] const bool kStarted = (Start(), true);

void OpenOrFail() {
  if (!sdl::Open()) Fail(kNoDisplay, "cannot open a window: " + sdl::Error());
}

void SdlPresentIfDue() {
  if (!sdl::IsOpen()) OpenOrFail();
  if (sdl::NeedsPresent() && sdl::MsUntilDue() <= 0) sdl::Present();
}

// Sleeps in the event loop until an event comes, msLimit passes, or the next
// frame is due while the screen waits to be shown.
void SdlWait(int msLimit) {
  int wait = msLimit;
  if (sdl::NeedsPresent()) wait = std::min(wait, std::max(1, sdl::MsUntilDue()));
  sdl::Pump(std::max(1, wait));
  SdlPresentIfDue();
}

// Poll-loop bookkeeping shared by both backends: counts the polls in a row
// that came without a change of the screen, and those that also came without
// a delay (a loop that does nothing but poll).
void CountPoll(State& s) {
  const std::uint64_t v = TheScreen().version;
  const bool still = v == s.pollVersion;
  s.stillPolls = still ? s.stillPolls + 1 : 0;
  s.idlePolls = still && !s.delayedSincePoll ? s.idlePolls + 1 : 0;
  s.pollVersion = v;
  s.delayedSincePoll = false;
}

}  // namespace

namespace internal {

void Break() {
  State& s = S();
  if (s.exiting) return;
  Trace("break");
  Halt(kBreak);
}

bool Exiting() { return S().exiting; }

}  // namespace internal

bool IsHeadless() {
  State& s = S();
  if (!s.started) Start();
  return s.headless;
}

void PushKey(std::uint8_t code) { S().queue.push_back(code); }

bool KeyPressed() {
  State& s = Ready();
  if (s.headless) {
    ProcessDue(s);
    if (!s.queue.empty()) {
      s.idlePolls = s.stillPolls = 0;
      return true;
    }
    CountPoll(s);
    if (s.idlePolls >= kIdlePolls || s.stillPolls >= kStillPolls) {
      s.idlePolls = s.stillPolls = 0;
      WaitHeadless(s);
    }
    return !s.queue.empty();
  }
  sdl::Pump(0);
  SdlPresentIfDue();
  if (!s.queue.empty()) {
    s.idlePolls = s.stillPolls = 0;
    return true;
  }
  CountPoll(s);
  if (s.idlePolls >= kIdlePolls) SdlWait(kIdleSleepMs);
  return !s.queue.empty();
}

std::uint8_t ReadKey() {
  State& s = Ready();
  if (s.headless) {
    ProcessDue(s);
    if (s.queue.empty()) WaitHeadless(s);
  } else {
    sdl::Pump(0);
    SdlPresentIfDue();
    while (s.queue.empty()) SdlWait(1000);
  }
  const std::uint8_t code = s.queue.front();
  s.queue.pop_front();
  s.lastRead = s.elapsed;
  s.idlePolls = s.stillPolls = 0;
  Trace("key " + std::to_string(code));
  return code;
}

void Delay(unsigned ms) {
  State& s = Ready();
  s.delayedSincePoll = true;
  if (s.headless) {
    ProcessDue(s);
    s.delays.push_back(ms);
    Trace("delay " + std::to_string(ms));
    s.elapsed += ms;
    ProcessDue(s);
    return;
  }
  const std::int64_t deadline = SteadyMs() + ms;
  sdl::Pump(0);
  SdlPresentIfDue();
  for (;;) {
    const std::int64_t left = deadline - SteadyMs();
    if (left <= 0) break;
    SdlWait(static_cast<int>(left));
  }
}

std::int64_t Millis() {
  State& s = Ready();
  return s.headless ? s.elapsed : SteadyMs();
}

std::int64_t VirtualCivilMillis() {
  State& s = Ready();
  return s.civilStart + s.elapsed;
}

void SetVirtualCivilMillis(std::int64_t civilMs) {
  State& s = Ready();
  s.civilStart = civilMs - s.elapsed;
}

void PresentNow() {
  State& s = Ready();
  if (s.headless) return;
  if (!sdl::IsOpen()) OpenOrFail();
  sdl::Present();
}

bool OpenDisplay() {
  State& s = Ready();
  return s.headless || sdl::Open();
}

void ModeChanged() {}

std::string PrepareChild() {
  State& s = Ready();
  std::fflush(nullptr);
  if (!s.headless && sdl::IsOpen()) sdl::Pump(0);
  const char* tmp = std::getenv("TMPDIR");
  std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/vantorim-keys-XXXXXX";
  const int fd = ::mkstemp(path.data());
  if (fd < 0) return {};
  std::ostringstream out;
  out << "vantorim-handoff\n";
  out << "keys " << Hex(s.queue) << "\n";
  if (TheScreen().mode == VideoMode::Text) out << "screen " << ScreenText() << "\n";
  if (s.headless) {
    out << "script " << keyscript::Format(s.script) << "\n";
    out << "clock " << s.civilStart << " " << s.elapsed << " " << s.lastRead << "\n";
  } else if (int x, y; sdl::IsOpen() && sdl::Position(x, y)) {
    out << "window " << x << " " << y << "\n";
  }
  const std::string text = out.str();
  const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  if (!ok) {
    ::unlink(path.c_str());
    return {};
  }
  if (!s.headless && sdl::IsOpen()) sdl::Hide();
  return path;
}

void ChildEnded(const std::string& handoffPath) {
  State& s = Ready();
  if (handoffPath.empty()) return;
  std::ifstream in(handoffPath);
  std::string line;
  if (std::getline(in, line) && line == "vantorim-handback") {
    while (std::getline(in, line)) {
      const std::size_t sp = line.find(' ');
      const std::string key = line.substr(0, sp);
      const std::string value = sp == std::string::npos ? std::string() : line.substr(sp + 1);
      if (key == "keys") s.queue = Unhex(value);
      if (key == "screen") TakeScreen(value);
      if (key == "script") {
        try {
          s.script = keyscript::Parse(value);
        } catch (const keyscript::ParseError&) {
          s.script.clear();
        }
      }
      if (key == "clock") {
        std::istringstream v(value);
        v >> s.civilStart >> s.elapsed >> s.lastRead;
      }
    }
  }
  in.close();
  ::unlink(handoffPath.c_str());
  s.idlePolls = s.stillPolls = 0;
  if (s.headless) {
    ScanSnapshots(s);
    s.anyShot = false;
  } else if (sdl::IsOpen()) {
    sdl::Show();
  }
}

void Trace(std::string_view line) {
  State& s = S();
  if (s.traceFd < 0) return;
  std::string text(line);
  text += '\n';
  (void)!::write(s.traceFd, text.data(), text.size());
}

const std::string& ProgramName() {
  State& s = S();
  if (!s.started) Start();
  return s.program;
}

}  // namespace vt::backend

namespace vt {

void PresentIfDue() {
  if (backend::IsHeadless()) return;
  backend::Ready();
  backend::SdlPresentIfDue();
}

}  // namespace vt

namespace vt::headless {

bool Active() { return backend::IsHeadless(); }

void SetKeyScript(std::string_view script) {
  auto& s = backend::Ready();
  s.script = keyscript::Parse(script);
  s.queue.clear();
  s.lastRead = s.elapsed;
  s.idlePolls = s.stillPolls = 0;
}

std::string RemainingKeys() {
  auto& s = backend::Ready();
  return keyscript::FormatCodes(s.queue) + keyscript::Format(s.script);
}

std::int64_t VirtualMillis() { return backend::Ready().elapsed; }

void SetClockStart(std::string_view dateTime) {
  auto& s = backend::Ready();
  const auto ms = civil::Parse(dateTime);
  if (!ms) throw std::invalid_argument("not a date and time of the form YYYY-MM-DD HH:MM:SS.cc: " + std::string(dateTime));
  s.civilStart = *ms;
  s.elapsed = 0;
  s.lastRead = 0;
}

const std::vector<unsigned>& Delays() { return backend::Ready().delays; }

void ClearDelays() { backend::Ready().delays.clear(); }

}  // namespace vt::headless
