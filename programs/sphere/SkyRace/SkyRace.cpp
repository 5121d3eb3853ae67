// SkyRace: the apparent daily motions of the Sun and the Moon compared with
// those of the stars. Six stars, the Moon and the Sun go round their daily
// circles together; the Sun falls behind the stars a little each turn and the
// Moon more.
#include "vt/skyobjects.h"
#include "vt/textkit.h"

namespace {

using namespace vt;
using namespace vt::sphere;

SkyMotionValues Form;
SunScene Scene;
SkyObjects Slots;

SkyMotionFormConfig FormConfig() {
  using enum Option;
  SkyMotionFormConfig config =
      StandardSunForm({TextRow(1, 14, String(8, ' ') + "   MOVIMENTOS DIARIOS APARENTES DO SOL, DA LUA E DAS ESTRELAS")},
                      {includeSky, cardinalPointsAtStart, cardinalPointsAtEnd, showMeridian, showObserver, showEquator});
  config.helpLines = StarsHelpLines();
  config.delayConstant = 2000;
  config.sun = SunAtGo::FixedYear;  // the Sun's place for the form's day and month of 1995
  return config;
}

// Six stars, then the Moon 9 degrees from the Sun toward the equator (across
// it when the Sun is nearer), then the Sun.
void FillSlots(SkyObjects& s, const SkyMotionValues& v) {
  const Extended sun = v.SunDeclination;
  s.declination = {-45, 35, 27, -27, -38, -80, sun < 0 ? sun + 9 : sun - 9, sun};
  s.color = {9, 3, 7, 4, 5, 12, 15, 14};
}

SkyObjectsVariant SceneVariant() {
  SkyObjectsVariant s = SkyRaceColumns();
  s.fillSlots = FillSlots;
  return s;
}

}  // namespace

int main() {
  ShowTitleScreen(TitleParamsFor("SkyRace"),
                  TitleLinesAt({{3, "Movimentos diarios do Sol e da Lua comparados com os "},
                                {4, "movimentos diarios aparentes das estrelas"}}));
  SkyMotionDefaults defaults;
  defaults.viewAngleSouth = 5;
  defaults.viewAngleNorth = -5;
  defaults.viewAngleV = 15;
  defaults.speed = 7;
  {
    using enum Option;
    defaults.optionsYes = {includeSky, cardinalPointsAtStart, cardinalPointsAtEnd, showMeridian, showObserver,
                           showEquator};
  }
  defaults.skyObjectCount = 8;
  SetSkyMotionDefaults(defaults, Form);
  MeasureDelayFactor(DelayFactor);

  const SkyMotionFormConfig config = FormConfig();
  const SkyObjectsVariant scene = SceneVariant();
  RunSkyMotionLoop(config, Form, [&] { DrawSkyObjectsScene(scene, Form, Slots, Scene); });
}
