// OneStar: the apparent nightly motion of one star of a chosen declination on
// the observer's celestial sphere: the part of its daily circle above the
// horizon is drawn and a small star moves along it.
#include "vt/graph.h"
#include "vt/graphkit.h"
#include "vt/spherecommon.h"
#include "vt/sphereview.h"
#include "vt/textkit.h"

namespace {

using namespace vt;
using namespace vt::sphere;

SkyMotionValues Form;
SunScene Scene;
ImageBuffer StarImage;  // the star's picture, put at each step with its black square

const Caption kPolarCardinalPoints{3, 15, "Nos polos os pontos cardeais NAO estao definidos"};

// Moves the star's picture along the daily circle of the declination at the
// latitude from startDeg to endDeg, one degree per step: the Sun's day
// animation with the star in place of the disc. The picture is made in the
// screen's top-left corner and drawn over in black there.
void AnimateOneStar(const SunDayVariant& variant, int centreX, int centreY, int radius, int startDeg, int endDeg,
                    Extended latitude, Extended declination, Extended viewH, Extended viewV, int color) {
  DrawStar(7, 7, 5, 3, 14);
  GetImage(2, 2, 12, 12, StarImage);
  DrawStar(7, 7, 5, 3, 0);
  Scene.SunSpriteImage.assign(ImageSize(0, 0, 10, 10), 0);
  AnimateSunDay(variant, Form, Scene, centreX, centreY, radius, startDeg, endDeg, latitude, declination, viewH, viewV,
                color);
  StarImage = ImageBuffer();
  Scene.SunSpriteImage = ImageBuffer();
}

// The star's path above the horizon and its motion, the equator and the
// meridian drawn again over it, and the closing caption.
void StarAndClose(const SunSceneVariant& variant) {
  const int cx = Scene.SphereCentreX, cy = Scene.SphereCentreY, R = Scene.SphereRadius;
  SetDayPath(Scene, Form.SiteLatitude, Form.chosenDeclination);
  SetColor(14);
  DrawDiurnalCircle(cx, cy, R, Scene.PathStartDeg, Scene.PathEndDeg, Form.SiteLatitude, Form.chosenDeclination,
                    Form.ViewAngleH, Form.ViewAngleV, 14);
  ShowCaptionWait({14, 0, "Trajetoria noturna da estrela escolhida"});
  ShowCaption({12, 14, "Movimento aparente da estrela escolhida"});
  AnimateOneStar(variant.day, cx, cy, R, Scene.PathStartDeg, Scene.PathEndDeg, Form.SiteLatitude,
                 Form.chosenDeclination, Form.ViewAngleH, Form.ViewAngleV, 14);

  if (Form.Yes(Option::showEquator)) DrawSceneEquator(Form, Scene);
  if (Form.Yes(Option::showMeridian)) {
    SetFillStyle(SolidFill, 0);
    DrawSceneMeridian(variant, Form, Scene);
  }
  ShowCaptionWait({5, 15, "Tecle C para recomecar"});
}

SkyMotionFormConfig FormConfig() {
  using enum Option;
  SkyMotionFormConfig config =
      StandardSunForm({TextRow(1, 14, String(18, ' ') + "    MOVIMENTO NOTURNO APARENTE DE UMA ESTRELA")},
                      {includeSky, cardinalPointsAtStart, cardinalPointsAtEnd, showMeridian, showObserver,
                       showEquator});
  for (FormRow& row : config.rows) {
    if (row.field != FormField::Date) continue;
    row.field = FormField::Declination;
    row.label = "[D]eclinacao da estrela escolhida       = ";
  }
  config.helpLines = {"A estrela com a declinacao escolhida aparece como uma", "          circunferencia branca."};
  config.sun = SunAtGo::None;
  return config;
}

SunSceneVariant SceneVariant() {
  SunSceneVariant s;
  s.titleFont = 3;
  s.titleSize = 3;
  s.titleColor = 9;
  s.title = "Movimento noturno aparente de uma estrela";
  s.titleAt = true;
  s.titleX = 130;
  s.titleY = 0;
  s.observerCaption = {1, 15, "Observador"};
  s.polarCardinalCaptions = {{15, 0, "Nos polos os pontos cardeais nao sao definidos"}};
  s.meridianPole = PoleRule::FromNinety;

  SunDayVariant& day = s.day;
  day.showBeforeNoon = false;
  day.cardinalPole = PoleRule::FromNinety;
  day.polarStepCaptions = {kPolarCardinalPoints};
  day.polarEndCaptions = {kPolarCardinalPoints};
  day.drawBody = [](int sx, int sy) { PutImage(sx - 5, sy - 5, StarImage, NormalPut); };
  return s;
}

}  // namespace

int main() {
  ShowTitleScreen(TitleParamsFor("OneStar"), TitleLinesAt({{4, "Movimento noturno aparente de uma estrela"}}));
  using enum Option;
  SkyMotionDefaults defaults;
  defaults.optionsYes = {includeSky, cardinalPointsAtStart, cardinalPointsAtEnd, showMeridian, showObserver,
                         showEquator};
  defaults.chosenDeclination = -25;
  defaults.dateFromClock = false;
  SetSkyMotionDefaults(defaults, Form);
  MeasureDelayFactor(DelayFactor);

  const SkyMotionFormConfig config = FormConfig();
  SunSceneVariant scene = SceneVariant();
  scene.sunAndClose = [&scene] { StarAndClose(scene); };
  RunSkyMotionLoop(config, Form, [&] { DrawSunSphereScene(scene, Form, Scene); });
}
