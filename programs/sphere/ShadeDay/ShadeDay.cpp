// ShadeDay: the apparent daily motion of the Sun with the shadow of a vertical
// stick (a gnomon) on the horizon plane, and at noon the lesson on finding the
// cardinal points from the shortest shadow of the day.
#include <cmath>

#include "vt/graph.h"
#include "vt/graphkit.h"
#include "vt/spherecommon.h"
#include "vt/sphereview.h"
#include "vt/textkit.h"

namespace {

using namespace vt;
using namespace vt::sphere;

// The stick and its shadow are both drawn from this one height, so changing it keeps the two in
// proportion.
constexpr int GnomonHeight = 50;

// The hooks in SceneVariant capture nothing, so the state they share with main and with each other
// has to live at file scope.
SkyMotionValues Form;
SunScene Scene;
// Screen position of the tip of the shadow last drawn. EraseShadow needs it to paint over exactly
// that line, so it must not change between drawing and erasing.
int ShadowTipX = 0;
int ShadowTipY = 0;

// Paints the last shadow over in the floor's colour.
void EraseShadow() {
  // The line style stays current in the graphics library, so the thick pen is set here for the
  // erasing and the normal one is put back below for whatever is drawn next.
  SetLineStyle(SolidLn, 0, ThickWidth);
  SetColor(2);
  Line(Scene.SphereCentreX, Scene.SphereCentreY, ShadowTipX, ShadowTipY);
  SetLineStyle(SolidLn, 0, NormWidth);
}

// Erasing starts at the stick's foot with a thick line and can cut into it, so the hooks call this
// again after the shadow has changed.
void DrawTheGnomon() { DrawGnomon(Scene.SphereCentreX, Scene.SphereCentreY, GnomonHeight, 4); }

// The noon lesson: the meridian line along the shortest shadow, the East-West
// line across it, the names of the directions and how to stand to find them.
void ExplainCardinalPoints(int centreX, int centreY, int radius, int color, Extended viewH, Extended viewV) {
  SetLineStyle(SolidLn, 0, NormWidth);
  SetTextStyle(SmallFont, HorizDir, 4);
  SetColor(color);
  // Fills the shared sines and cosines that the four projections below read, so it has to come
  // first.
  SetViewAngles(viewH, viewV, ViewSinAz, ViewCosAz, ViewSinEl, ViewCosEl);
  int nx = 0, ny = 0, sx = 0, sy = 0, wx = 0, wy = 0, ex = 0, ey = 0;
  // The four points lie on the horizon plane, with the third coordinate 0: North is at -y, South
  // at +y, West at -x and East at +x, each one sphere radius from the centre.
  ProjectPoint(centreX, centreY, 0, -radius, 0, ViewSinAz, ViewCosAz, ViewSinEl, ViewCosEl, ViewDepth, nx, ny);
  ProjectPoint(centreX, centreY, 0, radius, 0, ViewSinAz, ViewCosAz, ViewSinEl, ViewCosEl, ViewDepth, sx, sy);
  ProjectPoint(centreX, centreY, -radius, 0, 0, ViewSinAz, ViewCosAz, ViewSinEl, ViewCosEl, ViewDepth, wx, wy);
  ProjectPoint(centreX, centreY, radius, 0, 0, ViewSinAz, ViewCosAz, ViewSinEl, ViewCosEl, ViewDepth, ex, ey);
  Line(nx, ny, sx, sy);
  ShowCaptionWait({6, 15, "A Linha meridiana passa pela direcao da sombra mais curta do dia"});
  Line(ex, ey, wx, wy);
  ShowCaptionWait({15, 0, "A Linha Leste-Oeste eh perpendicular aa Linha meridiana"});
  // Style and colour are set again so that the labels do not depend on what the captions leave
  // current.
  SetTextStyle(SmallFont, HorizDir, 4);
  SetColor(color);
  OutTextXY(ex - 15, ey - 15, "Leste");
  OutTextXY(wx - 15, wy + 3, "Oeste");
  OutTextXY(sx + 10, sy - 7, "Sul");
  OutTextXY(nx - 35, ny - 7, "Norte");
  // Both lines cross at the stick's foot, so it is drawn again on top of them.
  DrawGnomon(centreX, centreY, GnomonHeight, 4);
  ShowCaptionWait({13, 15, "A direcao Leste eh aquela que esta no \"lado\" onde nasce o Sol"});
  ShowCaptionWait({9, 15, "A direcao Oeste eh aquela que esta no \"lado\" onde o Sol se poem"});
  ShowCaptionWait({10, 0, "Braco direito p/ o Leste e o esquerdo p/ o Oeste: Norte fica na frente"});
  ShowCaptionWait({7, 0, "Braco direito p/ o Leste e o esquerdo p/ o Oeste: Sul fica atras"});
}

SkyMotionFormConfig FormConfig() {
  using enum Option;
  SkyMotionFormConfig config = StandardSunForm(
      {TextRow(1, 14, String(18, ' ') + "REPRESENTAÇÄO DA SOMBRA DO GNöMON DURANTE"_cp),
       TextRow(1, 14, String(18, ' ') + "   O  MOVIMENTO DIARIO APARENTE DO SOL")},
      {includeSky, stopAtMeridian, explainCardinalPoints, cardinalPointsAtStart, cardinalPointsAtEnd, showMeridian,
       showObserver, showEquator, showSunOnEcliptic, sunOnly});
  config.helpLines = {
      "Para o Professor:",
      "     Comecar com a opcao A em Sim",
      "     Ir acrescentando Sim aas opcoes em ordem descendente",
      "     Depois de passar pelo X uma vez, utilizar X com Nao",
  };
  return config;
}

// Built once, before the loop runs. The hooks read Form and Scene when they are called, so no
// latitude, declination or screen position may be copied in here.
SunSceneVariant SceneVariant() {
  SunSceneVariant s;
  s.title = "Gnömon"_cp;
  s.titleSize = 5;
  s.titleColor = 13;
  s.observerPlace = ObserverPlace::HalfwaySouth;
  s.cardinalPole = PoleRule::FromNinety;
  s.polarCardinalCaptions = {};
  s.polarMeridianCaptions = {{1, 15, "Nos polos NAO se define Meridiano Local. "},
                             {4, 14, "Na figura o \"meridiano\" aparece apenas como referencia"}};
  s.afterSky = [] {
    DrawTheGnomon();
    ShowCaptionWait({4, 15, "Gnomon: vara vertical fincada no chao"});
  };

  // Must stay a reference: settings made on a copy would not reach the returned scene.
  SunDayVariant& day = s.day;
  day.beforeNoon.text = "Sol e sombra antes do meio-dia";
  day.noonCaptions = {{12, 15, "Sol e sombra ao meio-dia. Sol no meridiano"}};
  day.noonPole = PoleRule::None;
  day.afterNoon.text = "Sol e sombra depois do meio-dia";
  day.cardinalPole = PoleRule::FromNinety;
  // Starts with a shadow of no length at the stick's foot, so the first erasing does not paint
  // along a tip left from an earlier run.
  day.firstStep = [](int, int) {
    ShadowTipX = Scene.SphereCentreX;
    ShadowTipY = Scene.SphereCentreY;
  };
  // The old shadow goes while the tip still holds its end; the afterDisc hook then draws the new
  // one and hands over the tip variables for the next erasing.
  day.beforeDisc = [](int) { EraseShadow(); };
  day.afterDisc = [](int i) {
    // The step angle becomes an angle that is zero in the middle of the half-turn: i = 0 gives 90,
    // i = 90 gives 0 and i = 180 gives -90.
    DrawGnomonShadow(Scene.SphereCentreX, Scene.SphereCentreY, Scene.SphereRadius, GnomonHeight, Form.SiteLatitude,
                     90 - i, Form.SunDeclination, ShadowTipX, ShadowTipY);
  };
  day.afterNoonCaptions = [] {
    // At either pole the Sun keeps nearly the same height all day, so no shortest shadow marks a
    // meridian line and the lesson is left out. The absolute value covers both poles: -90 is
    // refused, -89 is accepted.
    if (Form.Yes(Option::explainCardinalPoints) && std::fabs(Form.SiteLatitude) < 90)
      ExplainCardinalPoints(Scene.SphereCentreX, Scene.SphereCentreY, Scene.SphereRadius, 15, Form.ViewAngleH,
                            Form.ViewAngleV);
  };
  day.endOfStep = [](int) { DrawTheGnomon(); };
  // No further step follows to remove the last shadow, so it is erased here and the stick
  // restored.
  day.afterLastStep = [] {
    EraseShadow();
    DrawTheGnomon();
  };
  day.afterFinalCardinalPoints = [] { DrawTheGnomon(); };
  return s;
}

}  // namespace

int main() {
  ShowTitleScreen(TitleParamsFor("ShadeDay"),
                  TitleLinesAt({{1, "GNOMON"},
                                {4, "Esquema do movimento diurno aparente do Sol"},
                                {5, "e das"},
                                {6, "posicoes da sombra de uma vara vertical."}}));
  SkyMotionDefaults defaults;
  defaults.optionsYes = SunSweepOptionsYes();
  SetSkyMotionDefaults(defaults, Form);
  MeasureDelayFactor(DelayFactor);

  const SkyMotionFormConfig config = FormConfig();
  const SunSceneVariant scene = SceneVariant();
  // The lambda holds the scene by reference, which is valid because main keeps it alive for the
  // whole loop.
  RunSkyMotionLoop(config, Form, [&] { DrawSunSphereScene(scene, Form, Scene); });
}
