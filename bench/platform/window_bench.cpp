// The window backend: processor time of a program that waits for a key (in
// ReadKey, and in a loop that only polls KeyPressed), and the time to show one
// frame. Needs an X display (run under xvfb-run).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "vt/backend.h"
#include "vt/crt.h"
#include "vt/screen.h"

namespace {

namespace fs = std::filesystem;

// User plus system time of a process, in seconds.
double CpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::istringstream rest(text.substr(text.rfind(')') + 2));
  std::string field;
  unsigned long long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) utime = std::stoull(field);
    if (i == 15) stime = std::stoull(field);
  }
  return static_cast<double>(utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// Starts the probe under that name in a window and measures the processor
// time it uses over one second of waiting for a key.
void IdleWait(benchmark::State& state, const char* name) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no X display: run under xvfb-run");
    return;
  }
  char tmpl[] = "/tmp/vantorim-bench-XXXXXX";
  const fs::path dir = ::mkdtemp(tmpl);
  fs::create_symlink(fs::path(VT_BIN_DIR) / "cp850-8x16.psf.gz", dir / "cp850-8x16.psf.gz");
  fs::create_symlink(VT_PROBE, dir / name);
  const fs::path out = dir / "out.txt";
  double cpu = 0;
  for (auto _ : state) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::chdir(dir.c_str());
      ::setenv("VT_BACKEND", "sdl", 1);
      const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(fd, 1);
      ::execl((dir / name).c_str(), name, static_cast<char*>(nullptr));
      ::_exit(127);
    }
    for (int i = 0; i < 500; ++i) {  // until its window is up
      std::ifstream in(out);
      std::string line;
      if (std::getline(in, line) && line == "ready") break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const double before = CpuSeconds(pid);
    const auto t0 = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const double used = CpuSeconds(pid) - before;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    state.SetIterationTime(wall);
    cpu = used / wall;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
  state.counters["cpu_percent"] = cpu * 100;
  fs::remove_all(dir);
}

void BM_IdleInReadKey(benchmark::State& state) { IdleWait(state, "Idle"); }
void BM_IdleInKeyPressedLoop(benchmark::State& state) { IdleWait(state, "IdlePoll"); }

// One frame: the screen changed, converted and shown in the window.
void BM_PresentTextFrame(benchmark::State& state) {
  vt::SetVideoMode(vt::VideoMode::Text);
  vt::TextBackground(vt::Blue);
  vt::TextColor(vt::Yellow);
  vt::ClrScr();
  for (int r = 0; r < 24; ++r) vt::WriteLn("Movimento diurno aparente do Sol, da Lua e das Estrelas 0123456789");
  for (auto _ : state) {
    vt::TheScreen().Touch();
    vt::backend::PresentNow();
  }
}

void BM_PresentGraphicsFrame(benchmark::State& state) {
  if (!vt::SetVideoMode(vt::VideoMode::Graphics)) {
    state.SkipWithError("no display");
    return;
  }
  vt::Screen& s = vt::TheScreen();
  for (std::size_t i = 0; i < s.pixels.size(); ++i) s.pixels[i] = static_cast<std::uint8_t>((i / 7) % 16);
  for (auto _ : state) {
    s.Touch();
    vt::backend::PresentNow();
  }
  vt::SetVideoMode(vt::VideoMode::Text);
}

BENCHMARK(BM_IdleInReadKey)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleInKeyPressedLoop)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresentTextFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentGraphicsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // The backend is chosen when the program starts: start again with the window one.
  const char* backend = std::getenv("VT_BACKEND");
  if (std::getenv("DISPLAY") && (!backend || std::string(backend) != "sdl")) {
    ::setenv("VT_BACKEND", "sdl", 1);
    ::execv("/proc/self/exe", argv);
  }
  if (::chdir(VT_BIN_DIR) != 0) return 1;  // where the text font is
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
