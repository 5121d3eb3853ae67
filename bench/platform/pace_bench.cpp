// SunSweep's Sun animation in a real window (21 December at latitude -23.5,
// no noon stop: 203 steps), at speeds 5 (40 ms a step) and 9 (12 ms a step).
// Its pace is the real time from the first Delay to the last, read from the
// time-stamped trace, divided by the sum of the delays in between; 1 means
// the animation runs exactly as fast as its delays say. Also the frames the
// window showed per second meanwhile.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "vt/backend.h"
#include "vt/calendarmath.h"
#include "vt/numbers.h"
#include "vt/graph.h"
#include "vt/spherecommon.h"
#include "vt/sphereview.h"
#include "vt/sunephemeris.h"
#include "vt/textkit.h"

namespace {

using namespace vt;
using namespace vt::sphere;

std::string TracePath() { return std::string("/tmp/vantorim-pace-") + std::to_string(::getpid()) + ".trace"; }

struct Delay {
  double atMs;
  unsigned ms;
};

std::vector<Delay> ReadDelays() {
  std::vector<Delay> out;
  std::ifstream in(TracePath());
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream l(line);
    double t = 0;
    std::string word;
    unsigned ms = 0;
    if (l >> t >> word >> ms && word == "delay") out.push_back({t, ms});
  }
  return out;
}

void BM_SunSweepPace(benchmark::State& state) {
  const int speed = static_cast<int>(state.range(0));
  int driver = Detect, mode = 0;
  InitGraph(driver, mode, "");
  if (GraphResult() != grOk) {
    state.SkipWithError("the graphics did not start");
    return;
  }
  SkyMotionValues v;
  SkyMotionDefaults d;
  d.optionsYes = SunSweepOptionsYes();
  d.dateFromClock = false;
  SetSkyMotionDefaults(d, v);
  v.Flag(Option::stopAtMeridian) = kNao;
  ViewDay = 21;
  ViewMonth = 12;
  v.SiteLatitude = -23.5L;
  v.SpeedLevel = speed;
  v.FrameDelay = 1000.0L / (speed * speed);
  v.JulianDate = 2450073.5L;  // 21 December 1995
  SunEquatorial(v.JulianDate, v.SunRightAscension, v.SunDeclination);
  Extended semiArc = 0;
  SemiDiurnalArc(v.SiteLatitude, v.SunDeclination, semiArc);
  const int from = static_cast<int>(90 - Round(semiArc)), to = static_cast<int>(90 + Round(semiArc));
  DelayFactor = 1;
  SunScene scene;
  scene.SunSpriteImage.assign(ImageSize(0, 0, 10, 10), 0);

  double pace = 0, fps = 0, steps = 0;
  for (auto _ : state) {
    std::ofstream(TracePath(), std::ios::trunc).flush();
    ClearDevice();
    const std::uint64_t frames0 = backend::FramesShown();
    AnimateSunDay(SunDayVariant{}, v, scene, 319, 318, 250, from, to, v.SiteLatitude, v.SunDeclination, 0, 0, 14);
    const std::uint64_t frames = backend::FramesShown() - frames0;
    const std::vector<Delay> delays = ReadDelays();
    if (delays.size() < 2) {
      state.SkipWithError("no delays in the trace");
      break;
    }
    double sum = 0;
    for (std::size_t i = 0; i + 1 < delays.size(); ++i) sum += delays[i].ms;
    const double real = delays.back().atMs - delays.front().atMs;
    state.SetIterationTime(real / 1000);
    pace += real / sum;
    fps += frames / (real / 1000);
    steps += static_cast<double>(delays.size());
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["pace"] = pace / n;
  state.counters["frames_per_s"] = fps / n;
  state.counters["steps"] = steps / n;
  CloseGraph();
}
BENCHMARK(BM_SunSweepPace)->Arg(5)->Arg(9)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "pace_bench: no X display: run under xvfb-run\n");
    return 0;
  }
  // The trace and the backend are chosen when the program starts: start again
  // with them set.
  const char* trace = std::getenv("VT_TRACE");
  if (!trace || TracePath() != trace) {
    ::setenv("VT_BACKEND", "sdl", 1);
    ::setenv("VT_TRACE_TIME", "1", 1);
    ::setenv("VT_TRACE", TracePath().c_str(), 1);
    ::execv("/proc/self/exe", argv);
    return 1;
  }
  if (::chdir(VT_BIN_DIR) != 0) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!std::getenv("VT_PACE_KEEP_TRACE")) ::unlink(TracePath().c_str());
  return 0;
}
