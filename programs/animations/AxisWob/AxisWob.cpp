// AxisWob: precession and nutation in four scenes that follow each other: how
// Hipparchus found the vernal point moving back, how the celestial equator
// turns against the ecliptic, the cone that the Earth's axis describes about
// the pole of the ecliptic, and the small irregular deviations of nutation.
#include <cmath>

#include "axiswobcone.h"
#include "vt/crt.h"
#include "vt/graph.h"
#include "vt/graphkit.h"
#include "vt/numbers.h"
#include "vt/runtime.h"
#include "vt/textkit.h"
#include "vt/tilted.h"

namespace {

using namespace vt;
using namespace vt::tilted;

constexpr Extended kPi = 3.14159265358979323846264338327950288L;

// Shared by the scenes: EquatorTurning and Precession set it and Nutation relies on it, so
// Nutation cannot run first.
Real48 DegToRad;
Real48 AspectFactor;
Real48 EclipticTilt;
Real48 EquatorViewFactor, EclipticViewFactor, SunViewFactor;
// The one saved background. A scene's SaveScene replaces that of the scene before, so PutImage and
// any further GetImage must keep to the place of the latest save.
ImageBuffer SceneImage;
char SceneKey = 0;

// The first circle routine, about the sky's centre: 80-bit arithmetic with
// 6-byte intermediates, no waits, far halves kept off light green and white.
const CircleVariant kSkyCircles{.arithmetic = CircleArithmetic::Extended, .centreX = 320, .centreY = 240,
                                .skipWhite = true};

unsigned Scaled(int ms) { return static_cast<unsigned>(Round(ms * DelayFactor)); }

void SaveScene(int x1, int y1, int x2, int y2) {
  SceneImage.assign(ImageSize(x1, y1, x2, y2), 0);
  GetImage(x1, y1, x2, y2, SceneImage);
}

// A slide show in which each bar call shows a caption and waits for a key before the next part is
// drawn. Places are angles about the Earth at (320, 240): the Gama point at about 124 degrees, the
// Sun at 180, Spica at 270 and the Moon at 0.
void Hipparchus() {
  const auto bar = [](int back, int text, const String& caption) { ShowMessageBarWait(450, back, text, caption); };
  SetBkColor(11);
  DrawTitleFrame(1, HorizDir, 5, 1, "Precessao e Nutacao");
  SetColor(1);
  SetFillStyle(SolidFill, 9);
  Sector(320, 240, 0, 360, 10, 10);
  OutTextXY(300, 220, "Terra");
  SetColor(8);
  Circle(320, 240, 180);
  OutTextXY(440, 90, "Ecliptica");
  SetColor(8);
  SetFillStyle(SolidFill, 8);
  Sector(220, 90, 0, 360, 2, 2);
  OutTextXY(230, 85, "Ponto Gama");
  SetColor(9);
  SetFillStyle(SolidFill, 9);
  DrawStar(320, 420, 6, 3, 9);
  OutTextXY(300, 430, "Spica");
  SetColor(8);
  Line(220, 90, 320, 240);
  Line(320, 240, 320, 420);
  Ellipse(320, 240, 120, 270, 30, 30);
  OutTextXY(285, 260, "L");
  bar(10, 4, "Hiparcos, sec.II a.C., quis determinar a longitude (L) de Spica");

  SetColor(4);
  SetFillStyle(SolidFill, 4);
  Sector(140, 240, 0, 360, 6, 6);
  OutTextXY(110, 237, "Sol");
  SetColor(8);
  OutTextXY(388, 224, "Lua");
  Line(140, 240, 500, 240);
  SetColor(14);
  SetFillStyle(SolidFill, 14);
  Sector(400, 240, 0, 360, 5, 5);
  bar(10, 4, "Para isso, aproveitou um eclipse da Lua");
  bar(12, 15, "Sabendo a data da passagem do Sol pelo ponto Gama...");
  SetColor(8);
  Ellipse(320, 240, 122, 180, 40, 40);
  OutTextXY(265, 200, "S");
  bar(13, 15, "...calculou o angulo S.");
  SetColor(8);
  Ellipse(320, 240, 270, 360, 40, 40);
  OutTextXY(355, 265, "M");
  bar(12, 15, "Mediu, diretamente, o angulo M entre Spica e a Lua");
  // On the drawing S is about 180 - 124 = 56 and M is 90, so L = 56 + (180 - 90) = 146, the turn
  // from the Gama point at 124 to Spica at 270.
  bar(14, 8, "Calculou L dado por L=S+(180-M).");
  bar(1, 15, "Comparando com iguais medidas feitas por Timocharis, 144 anos atras...");
  bar(10, 8, "...verificou que a longitude de Spica aumentou de 2 graus.");
  bar(4, 15, "Descartando a possibilidade da movimentacao de Spica...");
  SetColor(8);
  OutTextXY(235, 100, "(Hiparcos)");
  OutTextXY(80, 105, "Ponto Gama");
  OutTextXY(80, 120, "(Timocharis)");
  SetFillStyle(SolidFill, 8);
  Sector(190, 115, 0, 360, 2, 2);
  bar(5, 15, "...Hiparcos concluiu que o ponto Gama RETROGRADOU.");
  ShowMessageBar(450, 3, 15, "Ponto Gama retrogradando.");

  // The vernal point moves back from Timocharis' place to Hipparchus'; no key
  // is read meanwhile.
  for (int k = 22; k >= 0; --k) {
    // The angle falls from 134.5 degrees at k = 22 to 123.5 at k = 0, half a degree a step. The
    // first place is (194, 112), close to Timocharis' dot at (190, 115), and the last is (221,
    // 90), beside the dot at (220, 90).
    const Real48 a = (0.5L * k + 123.5L) * (3.141592653589793L / 180);
    const int x = 320 + static_cast<int>(Round(180 * std::cos(a.ToExtended())));
    const int y = 240 - static_cast<int>(Round(180 * std::sin(a.ToExtended())));
    SetColor(1);
    Circle(x, y, 2);
    Delay(Scaled(200));
    SetColor(0);
    Circle(x, y, 2);
    // The last ring, once wiped in colour 0, has cut into the dot drawn here earlier, so the dot
    // is filled again.
    if (k == 0) {
      SetColor(8);
      SetFillStyle(SolidFill, 8);
      Sector(x, y, 0, 360, 2, 2);
    }
  }
  bar(4, 14, "Estava descoberta a PRECESSAO!!!");
}

// Builds the sky sphere with the ecliptic once, saves it, then draws the equator in six positions
// over the saved picture. Both ReadKey calls stand outside the loop, so the six follow on their
// own.
void EquatorTurning() {
  ClearDevice();
  SetBkColor(14);
  DegToRad = Real48(kPi / 180);
  EclipticTilt = Real48(67.0);
  DrawTitleFrame(1, HorizDir, 4, 1, "Mudanca do Equador devido à Precessao"_cp);
  std::uint16_t xasp = 0, yasp = 0;
  GetAspectRatio(xasp, yasp);
  AspectFactor = Real48(static_cast<Extended>(xasp) / yasp);
  // On a 640 by 480 screen 639 / 2 = 319.5 rounds to 320 and 239.5 to 240, the centre that
  // kSkyCircles has fixed.
  const int cx = static_cast<int>(Round(GetMaxX() / 2.0L));
  const int cy = static_cast<int>(Round(GetMaxY() / 2.0L));
  const int r = 150;
  EquatorViewFactor = EclipticViewFactor = SunViewFactor = Real48(0.96);

  PlaneSphere sky;
  sky.radius = r;
  sky.viewFactor = EclipticViewFactor;
  sky.aspect = AspectFactor;
  sky.northLabel = "PNE";
  sky.southLabel = "PSE";
  sky.afterRim = [] { ShowMessageBarWait(462, 9, 15, "Admita que essa circunferência represente o Céu"_cp); };
  sky.afterBorder = [] { ShowMessageBar(462, 13, 15, "Admita que essa elipse represente a Ecliptica"); };
  sky.afterPlaneFill = [&] {
    SetColor(8);
    OutTextXY(cx + r - 80, cy - 10, "Ecliptica");
  };
  sky.borderOffBeforeGlobe = true;
  sky.globe = [&] {
    SetColor(9);
    SetFillStyle(SolidFill, 9);
    Sector(cx, cy, 0, 360, 10, 10);
    SetColor(1);
    OutTextXY(cx - 22, cy + 15, "Terra");
  };
  DrawSphereWithPlane(kSkyCircles, sky);

  (void)ReadKey();
  ShowMessageBar(462, 4, 15, " Representando o Equador num dado instante. ");
  // The rectangle encloses the circle of radius 150, x 170 to 470 and y 90 to 390, and stops above
  // the message bar at 462.
  SaveScene(148, 88, 472, 392);
  // The successive crossings of the equator with the ecliptic.
  static constexpr int kNodes[5][2] = {{311, 282}, {298, 282}, {286, 281}, {275, 280}, {266, 279}};
  for (int j = 0; j <= 5; ++j) {
    // Takes the previous equator away. This wipes the earlier dots too, so the loop below draws
    // the first j of them again.
    PutImage(148, 88, SceneImage, CopyPut);
    SetColor(5);
    SetFillStyle(SolidFill, 5);
    if (j >= 1) {
      for (int m = 0; m < j; ++m) Sector(kNodes[m][0], kNodes[m][1], 0, 360, 2, 2);
      const bool odd = j % 2 == 1;
      ShowMessageBar(462, odd ? 15 : 4, odd ? 8 : 15, " Representando o Equador num instante posterior. ");
    }
    // Falls from 0.96 at j = 0 to 0.91 at j = 5, which shifts the equator a little each time.
    const Real48 k = 0.96L - j / 100.0L;
    DrawProjectedCircle(kSkyCircles, 150, -67, 0, k, 4, 'T');
    DrawProjectedCircle(kSkyCircles, 10, -67, 0, k, 4, 'F');
    SetLineStyle(SolidLn, 1, ThickWidth);
    DrawProjectedCircle(kSkyCircles, 150, -67, 0, k, 4, 'F');
    SetLineStyle(SolidLn, 1, NormWidth);
    Delay(Scaled(j == 0 ? 800 : 300));
  }
  (void)ReadKey();
}

void Precession() {
  DegToRad = Real48(kPi / 180);
  ClearDevice();
  SetBkColor(11);
  DrawTitleFrame(1, HorizDir, 4, 4, "Movimento de Precessao da Terra");
  axiswob::DrawPrecessionFrame(DegToRad);
  SetFillStyle(SolidFill, 5);
  SetColor(15);
  Bar(48, 395, 580, 430);
  OutTextXY(50, 400, "Com a mudanca de posicao do Equador, o eixo de rotacao, que lhe é"_cp);
  OutTextXY(50, 415, " perpendicular, mudará de posicao, descrevendo uma curva no ceu."_cp);
  SaveScene(180, 50, 460, 350);
  // One turn of the axis, 2 degrees a frame; the Earth's equator turns with it.
  for (int j = 0; j <= 180; ++j) {
    axiswob::DrawConeFrame(DegToRad, j, SceneImage);
    Delay(Scaled(50));
    // A true result ends the turn early; the closing text and the key wait follow either way.
    if (PollPauseKey(PauseMode::SingleKey, SceneKey)) break;
  }
  SetFillStyle(SolidFill, 5);
  SetColor(15);
  Bar(48, 445, 580, 465);
  OutTextXY(50, 450, "    O periodo do movimento do eixo é de cerca de 26 mil anos."_cp);
  (void)ReadKey();
}

// A random offset of 0..9 pixels, negated when odd: -9, -7, ..., -1, 0, 2, ..., 8.
int Offset() {
  const int r = static_cast<int>(Random(10));
  return r % 2 == 1 ? -r : r;
}

// A frame goes in a fixed order: restore the picture, add one dot, save it again, then draw the
// axis. Since the axis comes after the save, the next restore removes it while the dots gather.
void Nutation() {
  ClearDevice();
  SetBkColor(15);
  DrawTitleFrame(1, HorizDir, 4, 4, "Movimento de Precessao + Nutacao");
  axiswob::DrawPrecessionFrame(DegToRad);
  SaveScene(170, 50, 460, 350);
  SetFillStyle(SolidFill, 9);
  SetColor(14);
  Bar(48, 395, 580, 430);
  OutTextXY(70, 400, "O movimento real do eixo da Terra nao é perfeitamente circular."_cp);
  OutTextXY(70, 415, "           A esses desvios chamamos de Nutacao.");
  for (int j = 0; j <= 72; ++j) {
    PutImage(170, 50, SceneImage, CopyPut);
    const int r1 = Offset();
    const int r2 = Offset();
    // Steps of -5 degrees up to j = 72 make one full turn of -360.
    const axiswob::Poles p = axiswob::PolesAt(DegToRad, -5 * j, r1, r2);
    SetFillStyle(SolidFill, 1);
    SetColor(1);
    Sector(p.px, p.py, 0, 360, 2, 2);
    GetImage(170, 50, 460, 350, SceneImage);  // the dots stay from frame to frame
    axiswob::DrawAxis(p);
    Delay(Scaled(200));
    // The answer is kept until after the first frame's text, so that a key pressed at once still
    // leaves the explanation on the screen.
    const bool stop = PollPauseKey(PauseMode::SingleKey, SceneKey);
    if (j == 0) {
      SetFillStyle(SolidFill, 9);
      SetColor(14);
      Bar(48, 445, 580, 465);
      OutTextXY(70, 450, "Os pontos azuis representam as diferentes posicoes do PN no ceu.");
    }
    if (stop) break;
  }
  (void)ReadKey();
  CloseGraph();
}

}  // namespace

// The delay factor is measured before a scene calls Scaled, and graphics start once for all four
// scenes. The later scenes clear the screen themselves, and Nutation closes the graphics, so it
// has to stay last.
int main() {
  const String rule(39, '=');
  ShowTitleScreen(TitleParamsFor("AxisWob"),
                  TitleLinesAt({{1, rule}, {3, "P R E C E S S A O    E    N U T A C A O"}, {5, rule}}));
  MeasureDelayFactor();
  ClrScr();
  InitGraphics();
  Hipparchus();
  EquatorTurning();
  Precession();
  Nutation();
  ShowFarewell();
  Halt(0);
}
