// ViewHelp: how to read the pictures of the sphere programs. After the
// observer's sky it shows from where the picture is seen: an extraterrestrial
// far away on the horizon plane, the direction of projection towards it, the
// vertical plane through it and the two angles H and V of the point of view
// that every sphere form asks for; then the Sun moves along its daily path.
#include "vt/graph.h"
#include "vt/graphkit.h"
#include "vt/numbers.h"
#include "vt/spherecommon.h"
#include "vt/sphereview.h"
#include "vt/textkit.h"

namespace {

using namespace vt;
using namespace vt::sphere;

SkyMotionValues Form;
SunScene Scene;

// A point of the horizontal frame (azimuth from North through East, zenith
// distance) on a sphere of radius r about the scene's centre.
void Horizontal(int r, Extended azimuth, Extended zenithDistance, int& x, int& y) {
  HorizontalToScreen(Scene.SphereCentreX, Scene.SphereCentreY, r, azimuth, zenithDistance, Form.ViewAngleH,
                     Form.ViewAngleV, 4, x, y);
}

void Label(int x, int y, const String& text) {
  SetColor(15);
  SetTextStyle(DefaultFont, HorizDir, 1);
  OutTextXY(x, y, text);
}

// The viewer of the picture (the ET) stands 10 degrees beside the viewing
// direction, which leaves the West point (azimuth 270) by the angle H.
void ExplainProjection() {
  const int cx = Scene.SphereCentreX, cy = Scene.SphereCentreY, R = Scene.SphereRadius;
  const Extended a = Form.SiteLatitude <= 0 ? 270 - Form.ViewAngleH - 10 : 270 - Form.ViewAngleH + 10;
  int x = 0, y = 0;

  // The direction of projection and where it leaves the sky.
  SetColor(6);
  SetLineStyle(SolidLn, 0, NormWidth);
  Horizontal(4 * R, a, 80, x, y);
  Line(cx, cy, x, y);
  Horizontal(R, a, 80, x, y);
  Circle(x, y, 2);

  // The ET on its patch of ground on the horizon plane.
  Horizontal(4 * R, a, 90, x, y);
  SetColor(2);
  SetFillStyle(SolidFill, 2);
  Sector(x, y, 0, 360, 50, 15);
  SetColor(6);
  Line(cx, cy, x, y);
  SetLineStyle(SolidLn, 0, NormWidth);
  DrawObserver(x, y, 120, 9);
  Horizontal(4 * R, a, 85, x, y);
  Label(x - 6, y, "ET");
  ShowCaptionWait({3, 15, "Direcao de projecao = Posicao do Extraterrestre que esta olhando nosso ceu!"});

  // The vertical plane through the ET, from the zenith to the horizon.
  SetLineStyle(SolidLn, 0, NormWidth);
  SetColor(6);
  DrawVerticalCircle(cx, cy, R, 0, 90, a, Form.ViewAngleH, Form.ViewAngleV, 6);
  ShowCaptionWait({6, 15, "Plano Vertical que passa pelo Extra-terrestre olhando a Terra!"});

  // The two angles of the point of view.
  Horizontal(R - 10, Round((a + 270) / 2), 90, x, y);
  Label(x, y, "H");
  ShowCaptionWait({5, 15, "H = Angulo horizontal da posicao do Extraterrestre olhando nosso ceu!"});
  Horizontal(R - 10, a, 85, x, y);
  Label(x, y, "V");
  ShowCaptionWait({9, 15, "V = Angulo vertical da posicao do Extraterrestre olhando nosso ceu!"});
}

SkyMotionFormConfig FormConfig() {
  using enum Option;
  SkyMotionFormConfig config =
      StandardSunForm({TextRow(1, 14, String(25, ' ') + "MOVIMENTO DIURNO APARENTE DO SOL")},
                      {includeSky, stopAtMeridian, showMeridian, showEquator});
  config.helpLines = {"Para projecao no plano do meridiano, escolher V=0 e H=0"};
  return config;
}

SunSceneVariant SceneVariant() {
  SunSceneVariant s;
  s.title = "Entender as Imagens!";
  s.titleSize = 4;
  s.titleColor = 1;
  s.centreAtHalfHeight = true;
  s.radius = 150;
  s.observerSize = 20;
  s.observerCaption = {1, 15, "Voce! Voce esta no centro da esfera que se chama ceu!"};
  s.cardinalPole = PoleRule::None;
  s.meridianPole = PoleRule::None;
  s.afterMeridian = ExplainProjection;

  SunDayVariant& day = s.day;
  day.discRadius = 3;
  day.noonCaptions = {
      {12, 15, "Sol ao meio-dia. Sol no meridiano"},
      {11, 0, "Por causa de efeito de perspectiva causado pela posicao do ET ..."},
      {9, 15, "... pode PARECER que na passagem meridiana o Sol NAO esta no ponto mais alto."},
  };
  day.noonPole = PoleRule::None;
  day.cardinalPole = PoleRule::None;
  return s;
}

}  // namespace

int main() {
  ShowTitleScreen(TitleParamsFor("ViewHelp"), TitleLinesAt({{4, "EXPLICANDO AS IMAGENS DESSE PROGRAMA"},
                                                            {10, "Como entender as projecoes do ceu que sao usadas"},
                                                            {11, "nesse programa."}}));
  using enum Option;
  SkyMotionDefaults defaults;
  // I and F are not on the form and stay "Sim"; O and S stay "Nao".
  defaults.optionsYes = {includeSky, stopAtMeridian, showMeridian, showEquator, cardinalPointsAtStart,
                         cardinalPointsAtEnd};
  SetSkyMotionDefaults(defaults, Form);
  MeasureDelayFactor(DelayFactor);

  const SkyMotionFormConfig config = FormConfig();
  const SunSceneVariant scene = SceneVariant();
  RunSkyMotionLoop(config, Form, [&] { DrawSunSphereScene(scene, Form, Scene); });
}
