// StarSet: the apparent motion of the stars during the night. One, four or
// eight stars, one of them at a chosen declination, move from random starting
// points along their daily circles, each from its rising to its setting,
// until all have set or half a day of frames has passed.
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
  FormRow count = TextRow(14, 15, "[N]umero de estrelas a representar (1,4,8)  = ");
  count.field = FormField::ObjectCount;
  FormRow h = TextRow(15, 4, "        Deslocamento [H]orizontal  Esq.:-  Dir.:+   = ");
  h.field = FormField::ViewHorizontal;
  FormRow vv = TextRow(15, 4, "        Deslocamento [V]ertical    Inf.:-  Sup.:+   = ");
  vv.field = FormField::ViewVertical;
  config.rows = {TextRow(1, 14, String(18, ' ') + "   MOVIMENTOS NOTURNOS APARENTES DAS ESTRELAS"),
                 BlankRow(),
                 PlaceRow(),
                 LatitudeRow(),
                 BlankRow(),
                 ChosenDeclinationRow("  (Circunferencia branca)"),
                 BlankRow(),
                 count,
                 BlankRow(),
                 SpeedRow(),
                 BlankRow(),
                 TextRow(15, 4, "Posicao do Ponto de Observacao com relacao ao ponto Oeste:"),
                 h,
                 vv,
                 BlankRow()};
  for (Option o : {includeSky, cardinalPointsAtStart, cardinalPointsAtEnd, showMeridian, showObserver, showEquator})
    config.rows.push_back(FlagRow(o));
  config.rows.push_back(BlankRow());
  config.helpLines = StarsHelpLines();
  config.delayConstant = 2000;
  config.sun = SunAtGo::None;
  // Only these counts have slots to fill; another count is refused.
  config.objectCounts = {1, 4, 8};
  return config;
}

// The stars by their number; the chosen one is the last, in white.
void FillSlots(SkyObjects& s, const SkyMotionValues& v) {
  const Extended chosen = v.chosenDeclination;
  switch (v.SkyObjectCount) {
    case 8:
      s.declination = {80, 45, 20, 0, -20, -45, -80, chosen};
      s.color = {9, 3, 14, 4, 5, 7, 12, 15};
      break;
    case 4:
      s.declination[0] = 45, s.declination[1] = 0, s.declination[2] = -45, s.declination[3] = chosen;
      s.color[0] = 14, s.color[1] = 4, s.color[2] = 9, s.color[3] = 15;
      break;
    case 1:
      s.declination[0] = chosen;
      s.color[0] = 15;
      break;
    default:
      break;
  }
}

SkyObjectsVariant SceneVariant() {
  SkyObjectsVariant s = StarSetColumns();
  s.fillSlots = FillSlots;
  s.phaseRange = 200;
  return s;
}

}  // namespace

int main() {
  ShowTitleScreen(TitleParamsFor("StarSet"),
                  TitleLinesAt({{4, "Movimentos noturnos aparentes de diversas estrelas"},
                                {5, "em funcao da posicao do observador sobre a Terra."}}));
  SkyMotionDefaults defaults;
  {
    using enum Option;
    defaults.optionsYes = {includeSky, cardinalPointsAtStart, cardinalPointsAtEnd, showMeridian, showObserver,
                           showEquator};
  }
  defaults.chosenDeclination = -25;
  defaults.skyObjectCount = 8;
  defaults.dateFromClock = false;
  SetSkyMotionDefaults(defaults, Form);
  MeasureDelayFactor(DelayFactor);

  const SkyMotionFormConfig config = FormConfig();
  const SkyObjectsVariant scene = SceneVariant();
  RunSkyMotionLoop(config, Form, [&] { DrawSkyObjectsScene(scene, Form, Slots, Scene); });
}
