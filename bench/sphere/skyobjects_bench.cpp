// Drawing cost of one frame of SkyRace's run, to hold against its frame delay
// at speed 9 (2000 / 81, about 24.7 ms): six stars, the Moon and the Sun, each
// put back over its saved square, saved again and drawn, with the key check
// after each figure. The frames cycle through a whole turn of the sky, so the
// figure is an average over the bodies above and below the horizon. The
// headless backend's delays take no real time, so what is measured is the
// drawing alone.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "benchkit.h"
#include "vt/graph.h"
#include "vt/skyobjects.h"
#include "vt/sphereview.h"
#include "vt/sunephemeris.h"
#include "vt/textkit.h"

namespace {

using namespace vt;
using namespace vt::sphere;

constexpr Extended kSpeed = 9;

void BM_SkyRaceFrame(benchmark::State& state) {
  DelayFactor = 1;
  bench::StartGraphics();

  SkyMotionValues v;
  SkyMotionDefaults d;
  d.viewAngleSouth = 5;
  d.viewAngleV = 15;
  d.optionsYes = {Option::includeSky, Option::showMeridian, Option::showEquator};
  d.skyObjectCount = 8;
  d.dateFromClock = false;
  SetSkyMotionDefaults(d, v);
  v.SpeedLevel = kSpeed;
  v.FrameDelay = 2000 / (kSpeed * kSpeed);
  v.JulianDate = 2449883.5L;  // 15 June 1995
  SunEquatorial(v.JulianDate, v.SunRightAscension, v.SunDeclination);

  SkyObjectsVariant variant = SkyRaceColumns();
  variant.fillSlots = [](SkyObjects& s, const SkyMotionValues& values) {
    const Extended sun = values.SunDeclination;
    s.declination = {-45, 35, 27, -27, -38, -80, sun < 0 ? sun + 9 : sun - 9, sun};
    s.color = {9, 3, 7, 4, 5, 12, 15, 14};
  };
  SunScene scene;
  scene.SphereCentreX = 319;
  scene.SphereCentreY = 318;
  scene.SphereRadius = 250;
  SkyObjects objects;
  for (ImageBuffer& b : objects.savedImage) b.assign(ImageSize(0, 0, 10, 10), 0);
  PrepareSkyObjects(variant, v, objects, scene);

  SkyObjectsRun run(variant, v, objects, 319, 318, 250, v.SiteLatitude, v.ViewAngleH, v.ViewAngleV);
  for (auto _ : state) {
    if (!run.Frame()) std::abort();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["frame_delay_ms"] = static_cast<double>(StepDelayMs(v.FrameDelay));
  CloseGraph();
}
BENCHMARK(BM_SkyRaceFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
