// CircStar: the daily motion of stars near the celestial pole of the
// observer's hemisphere. Stars of declination 85, 75 and 65 and one of a
// chosen declination go round their whole circles endlessly: a filled star
// above the horizon, a ring below it.
#include <cmath>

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
  SkyMotionFormConfig config;
  config.rows = {TextRow(1, 14, String(18, ' ') + "MOVIMENTO DIARIO APARENTE DE ESTRELAS PROXIMAS DO POLO"),
                 BlankRow(),
                 PlaceRow(),
                 LatitudeRow(2, 15, "  "),
                 BlankRow(),
                 ChosenDeclinationRow("  (Circulo branco)"),
                 BlankRow(),
                 SpeedRow(),
                 BlankRow()};
  for (Option o : {includeSky, cardinalPointsAtStart, cardinalPointsAtEnd, showMeridian, showObserver, showEquator})
    config.rows.push_back(FlagRow(o));
  config.rows.push_back(BlankRow());
  config.viewAngleRule = ViewAngleRule::QuarterTurn;
  config.declinationFollowsLatitude = true;
  config.helpLines = {
      "A estrela com a declinacao escolhida aparece como um",
      "          circulo de cor BRANCA.",
      "",
      "Estrela acima  do horizonte (visivel)   = bola colorida",
      "Estrela abaixo do horizonte (invisivel) = anel colorido",
  };
  config.delayConstant = 1000;
  config.sun = SunAtGo::None;
  return config;
}

// Three stars near the pole and the chosen one, on the side of the
// observer's hemisphere as the latitude stands at the scene.
void FillSlots(SkyObjects& s, const SkyMotionValues& v) {
  const Extended sign = v.SiteLatitude > 0 ? 1 : -1;
  s.declination[0] = 85 * sign, s.declination[1] = 75 * sign, s.declination[2] = 65 * sign;
  s.declination[3] = std::fabs(v.chosenDeclination) * sign;
  s.color[0] = 14, s.color[1] = 4, s.color[2] = 9, s.color[3] = 15;
}

SkyObjectsVariant SceneVariant() {
  SkyObjectsVariant s = CircStarColumns();
  s.fillSlots = FillSlots;
  s.phaseRange = 300;
  s.reseedForPhases = true;
  return s;
}

}  // namespace

int main() {
  ShowTitleScreen(TitleParamsFor("CircStar"),
                  TitleLinesAt({{4, "Movimentos diarios aparentes de"}, {6, "estrelas proximas do Polo"}}));
  SkyMotionDefaults defaults;
  defaults.viewAngleSouth = -90;
  defaults.viewAngleNorth = 90;
  defaults.viewAngleV = 10;
  {
    using enum Option;
    defaults.optionsYes = {includeSky, cardinalPointsAtStart, cardinalPointsAtEnd, showMeridian, showObserver};
  }
  defaults.chosenDeclination = -55;
  defaults.skyObjectCount = 4;
  defaults.dateFromClock = false;
  SetSkyMotionDefaults(defaults, Form);
  MeasureDelayFactor(DelayFactor);

  const SkyMotionFormConfig config = FormConfig();
  const SkyObjectsVariant scene = SceneVariant();
  RunSkyMotionLoop(config, Form, [&] { DrawSkyObjectsScene(scene, Form, Slots, Scene); });
}
