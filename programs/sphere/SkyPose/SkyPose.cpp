// SkyPose: the observer's celestial sphere for a latitude and a day, with the
// vertical plane towards the viewer of the picture, and the Sun moving along
// its daily path. The place is given by its latitude alone; the form goes on
// with N and ends with K.
#include <vector>

#include "vt/graph.h"
#include "vt/spherecommon.h"
#include "vt/sphereview.h"
#include "vt/textkit.h"

namespace {

using namespace vt;
using namespace vt::sphere;

SkyMotionValues Form;
SunScene Scene;

// The vertical plane through the viewer of the picture, from the zenith to
// the horizon at azimuth 220, with a ring where it meets the sky.
void DrawViewersPlane() {
  const int cx = Scene.SphereCentreX, cy = Scene.SphereCentreY, R = Scene.SphereRadius;
  SetColor(6);
  SetLineStyle(SolidLn, 0, ThickWidth);
  DrawVerticalCircle(cx, cy, R, 0, 90, 220, Form.ViewAngleH, Form.ViewAngleV, 6);
  int x = 0, y = 0;
  HorizontalToScreen(cx, cy, R, 220, 70, Form.ViewAngleH, Form.ViewAngleV, 4, x, y);
  Circle(x, y, 5);
  Line(cx, cy, x, y);
  SetLineStyle(SolidLn, 0, NormWidth);
  ShowCaptionWait({6, 15, "Plano Vertical que passa pelo Extra-terrestre olhando a Terra!"});
}

SkyMotionFormConfig FormConfig() {
  using enum Option;
  SkyMotionFormConfig config = StandardSunForm(
      {TextRow(1, 14, String(25, ' ') + "MOVIMENTO DIURNO APARENTE DO SOL")},
      {includeSky, stopAtMeridian, explainCardinalPoints, cardinalPointsAtStart, cardinalPointsAtEnd, showMeridian,
       showObserver, showEquator, showSunOnEcliptic, sunOnly});
  // No place: the latitude row is the first field.
  std::erase_if(config.rows, [](const FormRow& r) { return r.field == FormField::Place; });
  config.promptRow = TextRow(5, 15, "[ ]Modificar ou Incluir   [N]ada   [?]Informacoes   A[k]abar = ");
  config.goKey = 'N';
  config.quitKey = 'K';
  return config;
}

SunSceneVariant SceneVariant() {
  SunSceneVariant s;
  s.bgiDirectory = true;
  s.title = "Entender as Imagens!";
  s.titleSize = 4;
  s.titleColor = 12;
  s.titleAt = true;
  s.titleX = 150;
  s.titleY = 0;
  s.titlePauseMs = 1000;
  s.radius = 200;
  s.cardinalPole = PoleRule::None;
  s.meridianPole = PoleRule::None;
  s.afterMeridian = DrawViewersPlane;

  SunDayVariant& day = s.day;
  day.beforeNoon.text = "Sol e sombra antes do meio-dia";
  day.noonCaptions = {{12, 15, "Sol e sombra ao meio-dia. Sol no meridiano"}};
  day.noonPole = PoleRule::None;
  day.afterNoon.text = "Sol e sombra depois do meio-dia";
  day.cardinalPole = PoleRule::None;
  return s;
}

}  // namespace

int main() {
  ShowTitleScreen(TitleParamsFor("SkyPose"), TitleLinesAt({{1, "ESFERA CELESTE"}}));
  using enum Option;
  SkyMotionDefaults defaults;
  defaults.optionsYes = {includeSky, stopAtMeridian, cardinalPointsAtStart, cardinalPointsAtEnd, showMeridian,
                         showEquator};
  SetSkyMotionDefaults(defaults, Form);
  MeasureDelayFactor(DelayFactor);

  const SkyMotionFormConfig config = FormConfig();
  const SunSceneVariant scene = SceneVariant();
  RunSkyMotionLoop(config, Form, [&] { DrawSunSphereScene(scene, Form, Scene); });
}
