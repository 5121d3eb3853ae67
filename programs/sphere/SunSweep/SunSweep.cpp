// SunSweep: the apparent daily motion of the Sun on the observer's celestial
// sphere for a chosen place and date.
#include "vt/spherecommon.h"
#include "vt/textkit.h"

namespace {

using namespace vt;
using namespace vt::sphere;

SkyMotionValues Form;
SunScene Scene;

SkyMotionFormConfig FormConfig() {
  using enum Option;
  return StandardSunForm({TextRow(1, 14, String(25, ' ') + "MOVIMENTO DIURNO APARENTE DO SOL")},
                         {includeSky, stopAtMeridian, cardinalPointsAtStart, cardinalPointsAtEnd, showMeridian,
                          showObserver, showEquator, showSunOnEcliptic, sunOnly});
}

}  // namespace

int main() {
  ShowTitleScreen(TitleParamsFor("SunSweep"), TitleLinesAt({{4, "MOVIMENTO DIURNO APARENTE DO SOL"}}));
  SkyMotionDefaults defaults;
  defaults.optionsYes = SunSweepOptionsYes();
  SetSkyMotionDefaults(defaults, Form);
  MeasureDelayFactor(DelayFactor);

  const SkyMotionFormConfig config = FormConfig();
  const SunSceneVariant scene;  // the reference scene: every default is SunSweep's
  RunSkyMotionLoop(config, Form, [&] { DrawSunSphereScene(scene, Form, Scene); });
}
