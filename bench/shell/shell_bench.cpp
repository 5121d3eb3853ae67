// The cost of starting a program from the menu: from the item's key to the
// child's title screen, through the child's end, back to the menu waiting for
// its next key.
//
// Headless: one run of SkyIndex goes N times round (the key that closes the
// child's farewell box is the item's key again, so the menu starts the child
// at once); the time of a run that only opens and closes the menu is taken
// off, and what is reported is the time of one trip. The children are
// SetClock (text screens only) and SunSweep (title, delay calibration on the
// virtual clock, form).
//
// In a window (SDL under the X display, skipped without one or without
// xdotool): the menu's key is typed into the menu's window and the time is
// taken until the child's window shows, then the child's keys are typed and
// the time is taken until the menu's window shows again.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "spawn.h"
#include "vt/testkit.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

struct Child {
  const char* subject;  // main-menu key
  const char* item;     // submenu key
  const char* keys;     // the child's keys up to its farewell box
};

constexpr Child kSetClock{"A", "A", "xN"};
constexpr Child kSunSweep{"E", "S", "x/"};

// Runs SkyIndex headless with the key script; the seconds it took.
double RunMenu(const fs::path& dir, const std::string& keys) {
  const auto t0 = Clock::now();
  shelltest::Process p(dir, "SkyIndex",
                       {{"VT_BACKEND", "headless"},
                        {"VT_KEYS", keys},
                        {"VT_STATE_DIR", dir.string()},
                        {"VT_KEYS_FILE", "\x01"},
                        {"VT_SNAP_DIR", "\x01"},
                        {"VT_TRACE", "\x01"}});
  const auto code = p.Wait(60s);
  if (code != 0) std::abort();
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

std::string Trips(const Child& c, int n) {
  std::string keys = std::string("x") + c.subject + c.item;
  for (int i = 0; i < n; ++i) keys += std::string(c.keys) + (i + 1 < n ? c.item : "@");
  return keys + "@!x";
}

void BM_HeadlessTrip(benchmark::State& state, Child child) {
  if (!fs::exists(fs::path(VT_BIN_DIR) / "SunSweep") && child.item == kSunSweep.item) {
    state.SkipWithError("SunSweep is not built");
    return;
  }
  vt::testkit::ScratchDir dir("shell-bench");
  shelltest::LinkInstall(dir.path());
  const int n = static_cast<int>(state.range(0));
  // The menu alone: start, main menu, end.
  std::vector<double> base;
  for (int i = 0; i < 5; ++i) base.push_back(RunMenu(dir.path(), "x!x"));
  std::sort(base.begin(), base.end());
  const double menuAlone = base[2];
  for (auto _ : state) {
    const double t = RunMenu(dir.path(), Trips(child, n));
    state.SetIterationTime(std::max(0.0, t - menuAlone) / n);
  }
  state.counters["menu_alone_ms"] = menuAlone * 1000;
}
BENCHMARK_CAPTURE(BM_HeadlessTrip, SetClock, kSetClock)->Arg(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HeadlessTrip, SunSweep, kSunSweep)->Arg(20)->UseManualTime()->Unit(benchmark::kMillisecond);

std::string VisibleWindow(const std::string& title) {
  const auto out = shelltest::Shell("xdotool search --onlyvisible --name '^" + title + "$' 2>/dev/null");
  if (!out || out->empty()) return {};
  return out->substr(0, out->find('\n'));
}

bool TypeInto(const std::string& window, const std::string& keys) {
  return shelltest::Shell("xdotool windowfocus --sync " + window + " && xdotool key --delay 20 " + keys).has_value();
}

void BM_WindowTrip(benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display || !shelltest::Shell("command -v xdotool >/dev/null")) {
    state.SkipWithError("no X display or no xdotool");
    return;
  }
  vt::testkit::ScratchDir dir("shell-bench-window");
  shelltest::LinkInstall(dir.path());
  shelltest::Process menu(dir.path(), "SkyIndex",
                          {{"VT_BACKEND", "sdl"},
                           {"VT_STATE_DIR", dir.path().string()},
                           {"VT_KEYS", "\x01"},
                           {"VT_KEYS_FILE", "\x01"},
                           {"VT_SNAP_DIR", "\x01"},
                           {"VT_TRACE", "\x01"}});
  std::string window;
  if (!vt::testkit::WaitFor([&] { return !(window = VisibleWindow("SkyIndex")).empty(); }, 30s, 5ms) ||
      !TypeInto(window, "x a")) {
    state.SkipWithError("the menu's window did not open");
    return;
  }
  double toChild = 0, back = 0;
  for (auto _ : state) {
    // "A" starts SetClock; "x", "N" end it and "#" closes its farewell box
    // (timed from that key), which the submenu reads and is drawn again.
    const auto t0 = Clock::now();
    TypeInto(window, "a");
    std::string child;
    if (!vt::testkit::WaitFor([&] { return !(child = VisibleWindow("SetClock")).empty(); }, 30s, 2ms)) {
      state.SkipWithError("SetClock's window did not show");
      return;
    }
    const auto t1 = Clock::now();
    TypeInto(child, "x n");
    const auto t2 = Clock::now();
    TypeInto(child, "numbersign");
    if (!vt::testkit::WaitFor([&] { return !VisibleWindow("SkyIndex").empty(); }, 30s, 2ms)) {
      state.SkipWithError("the menu's window did not come back");
      return;
    }
    const auto t3 = Clock::now();
    toChild += std::chrono::duration<double>(t1 - t0).count();
    back += std::chrono::duration<double>(t3 - t2).count();
    state.SetIterationTime(std::chrono::duration<double>((t1 - t0) + (t3 - t2)).count());
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["key_to_child_window_ms"] = toChild / n * 1000;
  state.counters["farewell_key_to_menu_window_ms"] = back / n * 1000;
  TypeInto(window, "at exclam x");
  menu.Wait(10s);
}
BENCHMARK(BM_WindowTrip)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
