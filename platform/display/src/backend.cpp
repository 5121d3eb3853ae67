// The backend core: the key queue, the choice of backend, the headless key
// script, virtual clock and snapshots, the hand-over to child programs and
// the trace.
#include "vt/backend.h"
#include "vt/datafile.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <iostream>
#include <optional>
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
constexpr int kNoDisplayNoScript = 98;
constexpr int kBadScript = 96;
constexpr int kBreak = 255;
constexpr int kNoDisplay = 1;

// A loop that polls KeyPressed this many times in a row without a delay and
// without changing the screen waits for a key.
constexpr int kIdlePolls = 100;
// The same for a loop that delays but never changes the screen.
constexpr int kStillPolls = 100000;
// Headless: after this many calls in a row that find the virtual clock where
// it was (KeyPressed, Delay(0)), each further one moves it on by a
// millisecond while a held key waits, as the time of a frame would pass.
constexpr int kStalledCalls = 100;
// The window backend: an idle poll loop sleeps up to this long between polls
// (a key wakes it at once).
constexpr int kIdleSleepMs = 10;
// A program waiting in ReadKey sleeps in the event loop this long at a time,
// then looks whether a signal has come (the window's event wait does not end
// for one).
constexpr int kKeyWaitSliceMs = 100;
// How long an ending program keeps its window for its parent to show its own.
constexpr int kHandBackWaitMs = 2000;

// What a program and the child it started tell each other about their windows,
// one byte each over the descriptor VT_WINDOW_FD: the child's first frame is
// shown; the child is ending (what it leaves is written); the parent's window
// is shown again, so the child may close its own.
constexpr char kChildShown = 'S';
constexpr char kChildEnding = 'E';
constexpr char kParentShown = 'A';

// Sends one of these bytes; false when the other program is gone (which is
// no signal to this one).
bool Tell(int fd, char what) { return ::send(fd, &what, 1, MSG_NOSIGNAL) == 1; }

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
  bool traceTime = false;  // VT_TRACE_TIME: each line starts with the monotonic time

  // The window backend's delays: the deadline of the last Delay, from which a
  // Delay that follows soon after counts, so the work between steps does not
  // add to the program's pace.
  std::int64_t lastDeadlineUs = 0;
  bool chainDelays = false;

  // The window hand-over: this program's end of the descriptor shared with its
  // parent (-1 when there is none), and a child that said it is ending and
  // waits for this window to be shown before it closes its own.
  int parentFd = -1;
  bool toldShown = false;
  int endingChildPid = -1;
  int endingChildFd = -1;
  std::string endingChildName;

  // No display was found and no key script given: the headless backend was
  // taken for want of a window, with nothing to type.
  bool noDisplayNoScript = false;

  // What the starting program handed over (VT_HANDOFF): only a file that
  // holds a hand-off is taken, and only such a file gets the hand-back.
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
  // Headless: the calls in a row that found the virtual clock at stalledAt.
  int stalledCalls = 0;
  std::int64_t stalledAt = 0;
};

State& S() {
  static State* s = new State;  // never destroyed: the exit hooks use it
  return *s;
}

std::int64_t SteadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t SteadyUs() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// Which backend the environment asks for (see the README).
bool ChooseHeadless() {
  const char* b = std::getenv("VT_BACKEND");
  const std::string want = b ? b : "";
  if (want == "headless") return true;
  if (want == "sdl") return false;
  const bool display = (std::getenv("DISPLAY") && *std::getenv("DISPLAY")) ||
                       (std::getenv("WAYLAND_DISPLAY") && *std::getenv("WAYLAND_DISPLAY"));
  return !(display && sdl::Available());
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
void ReleaseEndingChild(State& s);

// The trace file, under the rules of the files the suite writes. One that is
// refused or cannot be opened is told in one line, and the run goes on
// without a trace; VT_TRACE is dropped, so that the programs this one starts
// neither trace into it nor tell it again.
int OpenTrace(const std::string& name) {
  const OutputFileProblem problem = CheckOutputFileName(name);
  const int fd = problem == OutputFileProblem::None ? OpenOutputFileForAppend(name) : -1;
  if (fd < 0) {
    const std::string why = problem != OutputFileProblem::None ? OutputFileProblemText(problem) : std::strerror(errno);
    std::cerr << "vantorim: cannot write the trace to " << name << ": " << why << std::endl;
    ::unsetenv("VT_TRACE");
  }
  return fd;
}

// Reads the environment at program start, before main.
void Start() {
  State& s = S();
  if (s.started) return;
  s.started = true;
  s.program = program_invocation_short_name;

  s.headless = ChooseHeadless();

  if (const char* t = std::getenv("VT_TRACE"); t && *t) s.traceFd = OpenTrace(t);
  if (const char* t = std::getenv("VT_TRACE_TIME"); t && std::string(t) == "1") s.traceTime = true;

  // The descriptor a parent shares for the window hand-over: taken only when it
  // is a socket, and kept from this program's own children.
  if (const char* w = std::getenv("VT_WINDOW_FD"); w && *w) {
    char* end = nullptr;
    const long fd = std::strtol(w, &end, 10);
    struct stat st {};
    if (*end == '\0' && fd > 2 && fd < 65536 && ::fstat(static_cast<int>(fd), &st) == 0 && S_ISSOCK(st.st_mode)) {
      s.parentFd = static_cast<int>(fd);
      ::fcntl(s.parentFd, F_SETFD, FD_CLOEXEC);
    }
    ::unsetenv("VT_WINDOW_FD");
  }

  if (const char* h = std::getenv("VT_HANDOFF"); h && *h) {
    // Read as a data file is: a pipe or device in its place never blocks.
    const auto text = ReadDataFile(h, std::size_t{256} << 20);
    std::istringstream in(text ? *text : std::string());
    std::string line;
    if (std::getline(in, line) && line == "vantorim-handoff") {
      s.handoffPath = h;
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
  CatchTerminationSignals();
  std::atexit(OnExit);
  Trace("start " + s.program);
}

bool Unset(const char* name) {
  const char* v = std::getenv(name);
  return !v || !*v;
}

// Makes the backend usable: parses the script, starts the clock. Runs at the
// first use, after the program's start-up.
State& Ready() {
  State& s = S();
  if (!s.started) Start();
  if (s.ready) return s;
  s.ready = true;
  // The backend is fixed at its first use; until then a program (a benchmark's
  // main) may still choose it through VT_BACKEND. A program started by another
  // keeps its parent's.
  if (!s.haveHandoff) s.headless = ChooseHeadless();
  if (s.headless && s.parentFd >= 0) {
    ::close(s.parentFd);
    s.parentFd = -1;
  }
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
  s.noDisplayNoScript = !s.haveHandoff && Unset("VT_BACKEND") && Unset("DISPLAY") && Unset("WAYLAND_DISPLAY") &&
                        Unset("VT_KEYS") && Unset("VT_KEYS_FILE");
  try {
    s.script = keyscript::Parse(script);
  } catch (const keyscript::ParseError& e) {
    Fail(kBadScript, e.what());
  }

  if (s.haveHandoff && s.handoffHasClock) {
    std::istringstream v(s.handoffClock);
    v >> s.civilStart >> s.elapsed >> s.lastRead;
  } else {
    // VT_CLOCK=system: the dates come from the user's clock (the console's
    // clock); the virtual clock only keeps the delays.
    const char* c = std::getenv("VT_CLOCK");
    const std::string text = c && *c && std::string(c) != "system" ? c : kDefaultClock;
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
      if (s.noDisplayNoScript) {
        Fail(kNoDisplayNoScript,
             "no display was found (DISPLAY and WAYLAND_DISPLAY are not set) and no key script was given "
             "(VT_KEYS or VT_KEYS_FILE), so " + s.program +
             " has neither a window nor keys; see the README's section \"Scripting a program: the headless "
             "backend\"");
      }
      Trace("exhausted");
      Fail(kScriptExhausted, "the key script ran out while " + s.program + " waits for a key");
    }
    const Item it = s.script.front();
    s.script.pop_front();
    if (it.held && s.elapsed < s.lastRead + it.holdMs) s.elapsed = s.lastRead + it.holdMs;
    Deliver(s, it);
  }
}

// A KeyPressed or Delay(0) that finds the virtual clock where the last one
// left it. A program that runs on without waiting (a frame of no delay, a
// loop that only computes and draws) would see time pass on a real PC: once
// such calls have come kStalledCalls times in a row, each further one moves
// the clock on by a millisecond while a held item waits at the head of the
// script, so the item comes at its virtual time. Nothing else is touched: no
// trace line, no shot (this is no wait for a key).
void CountStalled(State& s) {
  if (s.elapsed != s.stalledAt) s.stalledCalls = 0;
  s.stalledAt = s.elapsed;
  if (s.stalledCalls < kStalledCalls) {
    ++s.stalledCalls;
    return;
  }
  if (!s.queue.empty() || s.script.empty() || !s.script.front().held) return;
  s.stalledAt = ++s.elapsed;
  ProcessDue(s);
}

void WriteHandback(State& s) {
  if (!s.haveHandoff || !s.ready) return;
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
  if (s.headless) return;
  ReleaseEndingChild(s);
  if (s.parentFd >= 0 && sdl::IsShown()) {
    // The parent shows its window again before this one closes.
    if (Tell(s.parentFd, kChildEnding)) {
      pollfd p{s.parentFd, POLLIN, 0};
      const std::int64_t until = SteadyMs() + kHandBackWaitMs;
      for (std::int64_t left = kHandBackWaitMs; left > 0; left = until - SteadyMs()) {
        const int r = ::poll(&p, 1, static_cast<int>(left));
        if (r < 0 && errno == EINTR) continue;
        char c = 0;
        if (r <= 0 || ::read(s.parentFd, &c, 1) != 1 || c == kParentShown) break;
      }
    }
  }
  const bool hadWindow = sdl::IsOpen();
  sdl::Shutdown();
  if (hadWindow) Trace("window closed");
}

// Reads the environment before main runs, so that the trace shows the start
// of every program and the hand-over file is read before anything else.
[[maybe_unused]] const bool kStarted = (Start(), true);

void OpenOrFail() {
  if (sdl::Open()) return;
  const std::string message = "cannot open a window: " + sdl::Error();
  sdl::ShowStartFailure("vantorim: " + message);
  Fail(kNoDisplay, message);
}

// A signal that ends the program has come (vt/runtime.h): it ends here, as
// Ctrl-Break does. Called by every wait.
void EndOnSignal() {
  const int sig = PendingSignal();
  if (sig == 0 || S().exiting) return;
  Trace("signal " + std::to_string(sig));
  internal::Break();
}

// Shows the screen; when that shows the window, a parent waiting for it hears
// so, and a child waiting to close its window is let go.
void SdlPresent() {
  State& s = S();
  if (!sdl::Present()) return;
  Trace("window shown");
  if (s.parentFd >= 0 && !s.toldShown) {
    s.toldShown = true;
    (void)Tell(s.parentFd, kChildShown);
  }
  ReleaseEndingChild(s);
}

void SdlPresentIfDue() {
  if (!sdl::IsOpen()) OpenOrFail();
  if (sdl::NeedsPresent() && sdl::UsUntilDue() <= 0) SdlPresent();
}

// Sleeps in the event loop until an event comes, msLimit passes, or the next
// frame is due while the screen waits to be shown.
void SdlWait(int msLimit) {
  int wait = msLimit;
  if (sdl::NeedsPresent()) wait = std::min(wait, static_cast<int>(std::max<std::int64_t>(1, (sdl::UsUntilDue() + 999) / 1000)));
  sdl::Pump(std::max(1, wait));
  EndOnSignal();
  SdlPresentIfDue();
}

// Sleeps until the deadline (steady microseconds), handling the window's
// events meanwhile. A frame that falls due is shown only when it can be shown
// before the deadline, so the wait never runs past it.
void SdlWaitUntil(std::int64_t deadlineUs) {
  for (;;) {
    EndOnSignal();
    const std::int64_t now = SteadyUs();
    const std::int64_t left = deadlineUs - now;
    if (left <= 0) return;
    std::int64_t wake = deadlineUs;
    const bool canShow = sdl::NeedsPresent() && left > sdl::PresentCostUs() + 1000;
    if (canShow) {
      const std::int64_t due = now + std::max<std::int64_t>(0, sdl::UsUntilDue());
      if (due + sdl::PresentCostUs() < deadlineUs) {
        if (due <= now) {
          SdlPresent();
          continue;
        }
        wake = due;
      }
    }
    const std::int64_t sleep = wake - now;
    if (sleep >= 1000) {
      sdl::Pump(static_cast<int>(sleep / 1000));  // whole milliseconds, never past the wake time
    } else {
      const timespec ts{0, static_cast<long>(sleep) * 1000};
      ::nanosleep(&ts, nullptr);
    }
  }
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

}  // namespace internal

bool IsHeadless() {
  State& s = S();
  if (!s.started) Start();
  return s.headless;
}

void PushKey(std::uint8_t code) { S().queue.push_back(code); }

bool KeyPressed() {
  State& s = Ready();
  EndOnSignal();
  if (s.headless) {
    ProcessDue(s);
    if (!s.queue.empty()) {
      s.idlePolls = s.stillPolls = s.stalledCalls = 0;
      return true;
    }
    CountPoll(s);
    if (s.idlePolls >= kIdlePolls || s.stillPolls >= kStillPolls) {
      s.idlePolls = s.stillPolls = s.stalledCalls = 0;
      WaitHeadless(s);
    } else if (s.idlePolls == 0) {
      // A poll in a row of bare polls is left to the rule above: that loop
      // waits for a key, with its shot.
      CountStalled(s);
    }
    return !s.queue.empty();
  }
  sdl::Pump(0);
  if (!s.queue.empty()) {
    s.idlePolls = s.stillPolls = 0;
    return true;
  }
  SdlPresentIfDue();
  CountPoll(s);
  if (s.idlePolls >= kIdlePolls) SdlWait(kIdleSleepMs);
  return !s.queue.empty();
}

std::uint8_t ReadKey() {
  State& s = Ready();
  EndOnSignal();
  if (s.headless) {
    ProcessDue(s);
    if (s.queue.empty()) WaitHeadless(s);
  } else {
    // A key already typed (or handed back by a child) is taken without showing
    // the screen: the program does not wait, so nothing of it is seen.
    sdl::Pump(0);
    if (s.queue.empty()) {
      SdlPresentIfDue();
      while (s.queue.empty()) SdlWait(kKeyWaitSliceMs);
      s.chainDelays = false;
    }
  }
  const std::uint8_t code = s.queue.front();
  s.queue.pop_front();
  s.lastRead = s.elapsed;
  s.idlePolls = s.stillPolls = s.stalledCalls = 0;
  Trace("key " + std::to_string(code));
  return code;
}

void Delay(unsigned ms) {
  State& s = Ready();
  EndOnSignal();
  s.delayedSincePoll = true;
  if (s.headless) {
    ProcessDue(s);
    s.delays.push_back(ms);
    Trace("delay " + std::to_string(ms));
    s.elapsed += ms;
    if (ms == 0) CountStalled(s);
    ProcessDue(s);
    return;
  }
  Trace("delay " + std::to_string(ms));
  // A Delay that comes within one wait of the last one's end counts from that
  // end: the drawing and showing between the steps of an animation are taken
  // out of this wait, so the animation keeps the pace its delays give.
  const std::int64_t now = SteadyUs();
  const std::int64_t span = static_cast<std::int64_t>(ms) * 1000;
  const std::int64_t carried = now - s.lastDeadlineUs;
  const std::int64_t deadline = s.chainDelays && carried >= 0 && carried <= span ? s.lastDeadlineUs + span : now + span;
  sdl::Pump(0);
  if (!sdl::IsOpen()) OpenOrFail();
  if (sdl::NeedsPresent() && sdl::UsUntilDue() <= 0 && deadline - SteadyUs() > sdl::PresentCostUs()) SdlPresent();
  SdlWaitUntil(deadline);
  s.lastDeadlineUs = deadline;
  s.chainDelays = true;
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
  SdlPresent();
}

std::uint64_t FramesShown() { return S().headless ? 0 : sdl::FramesShown(); }

bool OpenDisplay() {
  State& s = Ready();
  return s.headless || sdl::Open();
}

void ShowStartFailure(const std::string& line) {
  State& s = Ready();
  if (s.headless) return;
  if (sdl::Open()) SdlPresent();
  sdl::ShowStartFailure(line);
}

void ModeChanged() {}

namespace {

// Takes back what the child left in the hand-over file and removes it.
void TakeBack(State& s, const std::string& handoffPath) {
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
  s.idlePolls = s.stillPolls = s.stalledCalls = 0;
  s.chainDelays = false;
  if (s.headless) {
    ScanSnapshots(s);
    s.anyShot = false;
  }
}

int ExitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }

// Waits for the child to end and gives its exit code. With watchSignal, a
// signal that ends this program stops the wait first (nothing then). The wait
// sleeps on the child's process descriptor and the signal's wake-up pipe.
std::optional<int> WaitChild(int pid, bool watchSignal) {
  const int pidFd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  std::optional<int> code;
  for (;;) {
    if (watchSignal && PendingSignal() != 0) break;
    int status = 0;
    const pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid) {
      code = ExitCode(status);
      break;
    }
    if (r < 0 && errno != EINTR) {
      code = -1;  // not this program's child
      break;
    }
    pollfd p[2];
    nfds_t n = 0;
    if (pidFd >= 0) p[n++] = {pidFd, POLLIN, 0};
    if (watchSignal && SignalWakeFd() >= 0) p[n++] = {SignalWakeFd(), POLLIN, 0};
    // Without a process descriptor (an old kernel) the wait looks again now and then.
    (void)::poll(p, n, pidFd >= 0 ? -1 : 20);
  }
  if (pidFd >= 0) ::close(pidFd);
  return code;
}

int Reap(int pid) { return WaitChild(pid, false).value_or(-1); }

// A signal ends this program while its child runs: the child is asked to end
// too (as it would be by Ctrl-Break, with its own exit hooks), and stopped if
// it has not ended after a while; its hand-off file goes, and this program
// ends.
[[noreturn]] void EndWithChild(int pid, ChildStart& start, const std::string& name) {
  if (start.ownFd >= 0) ::close(start.ownFd);  // the child does not wait for this window
  start.ownFd = -1;
  ::kill(pid, SIGTERM);
  if (const std::optional<int> status = WaitChildWithin(pid, kHandBackWaitMs, false, false)) {
    Trace("ended " + name + " " + std::to_string(ExitCode(*status)));
  }
  if (!start.handoffPath.empty()) ::unlink(start.handoffPath.c_str());
  start.handoffPath.clear();
  EndOnSignal();
  Halt(kBreak);  // not reached: the signal has ended the program
}

// A child that said it is ending waits for this window to be shown: tell it
// (this window is shown now, or the program is ending), then wait for its end.
void ReleaseEndingChild(State& s) {
  if (s.endingChildPid < 0) return;
  (void)Tell(s.endingChildFd, kParentShown);
  ::close(s.endingChildFd);
  const int code = Reap(s.endingChildPid);
  Trace("ended " + s.endingChildName + " " + std::to_string(code));
  s.endingChildPid = -1;
  s.endingChildFd = -1;
}

}  // namespace

ChildStart PrepareChild() {
  State& s = Ready();
  ChildStart start;
  std::fflush(nullptr);
  ReleaseEndingChild(s);
  if (!s.headless && sdl::IsOpen()) sdl::Pump(0);
  const char* tmp = std::getenv("TMPDIR");
  std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/vantorim-keys-XXXXXX";
  const int fd = ::mkstemp(path.data());
  if (fd >= 0) {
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
    if (ok) start.handoffPath = path;
    else ::unlink(path.c_str());
  }
  // This window stays until the child's first frame is shown.
  if (!s.headless && sdl::IsShown()) {
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, pair) == 0) {
      ::fcntl(pair[0], F_SETFD, FD_CLOEXEC);
      start.ownFd = pair[0];
      start.childFd = pair[1];
      start.env.push_back("VT_WINDOW_FD=" + std::to_string(pair[1]));
    }
  }
  return start;
}

void ChildNotStarted(ChildStart& start) {
  State& s = Ready();
  if (start.childFd >= 0) ::close(start.childFd);
  if (start.ownFd >= 0) ::close(start.ownFd);
  start.childFd = start.ownFd = -1;
  TakeBack(s, start.handoffPath);
}

void AwaitChild(int pid, ChildStart& start, const std::string& name) {
  State& s = Ready();
  if (start.childFd >= 0) ::close(start.childFd);
  start.childFd = -1;
  bool hidden = false;
  while (start.ownFd >= 0) {
    if (PendingSignal() != 0) EndWithChild(pid, start, name);
    pollfd p[2] = {{start.ownFd, POLLIN, 0}, {SignalWakeFd(), POLLIN, 0}};
    const int r = ::poll(p, SignalWakeFd() >= 0 ? 2 : 1, -1);
    if (r < 0 && errno == EINTR) continue;
    if (r > 0 && p[0].revents == 0) continue;  // the signal: ends above
    char c = 0;
    if (r <= 0 || ::read(start.ownFd, &c, 1) != 1) break;  // the child is gone
    if (c == kChildShown && !hidden) {
      sdl::Hide();
      hidden = true;
      Trace("window hidden");
    } else if (c == kChildEnding) {
      // The child keeps its window until this one is shown with its next frame.
      TakeBack(s, start.handoffPath);
      if (hidden) sdl::ShowWithNextFrame();
      s.endingChildPid = pid;
      s.endingChildFd = start.ownFd;
      s.endingChildName = name;
      start.ownFd = -1;
      return;
    }
  }
  if (start.ownFd >= 0) ::close(start.ownFd);
  start.ownFd = -1;
  const std::optional<int> ended = WaitChild(pid, true);
  if (!ended) EndWithChild(pid, start, name);
  const int code = *ended;
  TakeBack(s, start.handoffPath);
  if (hidden) sdl::ShowWithNextFrame();
  Trace("ended " + name + " " + std::to_string(code));
}

void Trace(std::string_view line) {
  State& s = S();
  if (s.traceFd < 0) return;
  std::string text;
  if (s.traceTime) {
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%lld.%03ld ", static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000,
                  (ts.tv_nsec / 1000) % 1000);
    text = stamp;
  }
  text += line;
  text += '\n';
  (void)!::write(s.traceFd, text.data(), text.size());
}

const std::string& ProgramName() {
  State& s = S();
  if (!s.started) Start();
  return s.program;
}

}  // namespace vt::backend

namespace vt::headless {

bool Active() { return backend::IsHeadless(); }

void SetKeyScript(std::string_view script) {
  auto& s = backend::Ready();
  s.script = keyscript::Parse(script);
  s.noDisplayNoScript = false;
  s.queue.clear();
  s.lastRead = s.elapsed;
  s.idlePolls = s.stillPolls = s.stalledCalls = 0;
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
