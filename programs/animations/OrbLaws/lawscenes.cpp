/*
 * Plays one of Kepler's laws as an animation on the graphics screen. StartLawScene fills a
 * LawScene with one planet, or two for the third law; ShowKeplerLaw then repeats draw, wait, key
 * poll and advance until the poll ends the loop, and EndLawScene adds the closing texts and leaves
 * graphics. Each planet's mean anomaly M is its clock: it gives the position through SolveKepler,
 * and the first planet's M also decides when captions appear. Steps rely on the planets, centre
 * and Sun offset that the start sets up.
 */
#include "lawscenes.h"

#include <cmath>

#include "vt/anglemath.h"
#include "vt/crt.h"
#include "vt/graph.h"
#include "vt/graphkit.h"
#include "vt/numbers.h"
#include "vt/textkit.h"

namespace vt::orblaws {

Extended DelayScale = 0;

namespace {

constexpr int SpriteHalf = 3;

int RoundToInt(Extended x) { return static_cast<int>(Round(x)); }

// The Sun in the focus that holds it.
void DrawFocusSunDisc(const LawScene& scene) { motion::DrawSmallSunDisc(scene.cx + scene.SunOffset, scene.cy); }

void Caption(int back, int fore, const String& text) {
  ShowMessageBar(462, back, fore, text);
  SetColor(4);
}

Planet MakePlanet(Extended a, Extended b, int color, int traceColor, Extended step) {
  Planet p;
  p.orbit = MakeOrbit(a, b);
  p.step = step;
  p.traceColor = traceColor;
  // The literal 3s are SpriteHalf again, as centre and radius; change them together, or the disc
  // no longer fits its picture.
  motion::MakeSpritePicture(p.sprite, SpriteHalf, [color] { motion::FilledDisc(3, 3, 3, color); });
  motion::ClearSpriteCorner(SpriteHalf);
  return p;
}

// The third law's semi-major and semi-minor axes of both orbits.
void DrawSemiAxes(const LawScene& s) {
  // The orbits share the Sun's focus, not a centre: with focal distances of 132 and 90 pixels, the
  // inner centre lies 42 right of cx. The horizontal axes run one pixel above and one below cy so
  // that neither covers the other. Needs planets[1], which only the third law has.
  const Orbit& outer = s.planets[0].orbit;
  const Orbit& inner = s.planets[1].orbit;
  SetColor(2);
  Line(s.cx, s.cy - 1, s.cx - RoundToInt(outer.a), s.cy - 1);
  Line(s.cx, s.cy, s.cx, s.cy - RoundToInt(outer.b));
  OutTextCentered(2, s.cx - RoundToInt(outer.a / 2), s.cy - 10, "Semi-eixo maior");
  const int x1 = s.cx + s.SunOffset - RoundToInt(inner.a * inner.e);  // the inner ellipse's centre
  SetColor(9);
  Line(x1, s.cy + 1, s.cx + s.SunOffset - RoundToInt((inner.e + 1) * inner.a), s.cy + 1);
  Line(x1, s.cy + 1, x1, s.cy - RoundToInt(inner.b));
  OutTextCentered(9, s.cx + s.SunOffset - RoundToInt(inner.a), s.cy + 10, "Semi-eixo maior");
  SetColor(4);
}

void ShowCaptionsDue(LawScene& s) {
  // The tests for equality work because the first planet's step is exactly 1.0; a fractional step
  // could jump over a value. M is not wrapped at 360, so each caption comes up on the first turn
  // only.
  const Extended M = s.planets[0].M;
  switch (s.law) {
    case Law::First:
      if (M == 90) Caption(1, 15, "Lei 1: Os Planetas giram em torno do Sol em o'rbitas eli'pticas.");
      break;
    case Law::Second:
      if (M == 30) Caption(4, 15, "Perto do Sol o planeta se move rapidamente.");
      if (M == 140) Caption(2, 0, "Longe do Sol o planeta se move lentamente.");
      if (M == 220) Caption(14, 0, "Longe ou perto, em tempos iguais as a'reas hachuradas sa~o iguais.");
      break;
    case Law::Third:
      if (M == 30) Caption(4, 14, "O planeta mais distante demora mais para dar a volta ao Sol");
      if (M == 130) Caption(14, 0, "Lei 3: O quadrado do peri'odo e' proporcional ao cubo do semi-eixo maior");
      if (M == 180) DrawSemiAxes(s);
      break;
  }
}

// The second law's sector from the sector start to P, closed by two radii
// from the Sun and filled with wide dots, light red on odd and light cyan on
// even mean anomalies.
void CloseSector(LawScene& s, long roundM, int px, int py) {
  const int fx = s.cx + s.SunOffset, fy = s.cy;
  SetColor(4);
  Line(fx, fy, px, py);
  Line(fx, fy, s.sectorStartX, s.sectorStartY);
  // The fill starts at the mean of the triangle's three corners, which lies inside the sector.
  // Both radii and the second law's trace are in colour 4, the border that stops the fill.
  const int gx = (fx + s.sectorStartX + px) / 3;
  const int gy = (fy + s.sectorStartY + py) / 3;
  SetFillStyle(WideDotFill, roundM % 2 != 0 ? 12 : 11);
  FloodFill(gx, gy, 4);
  // The radii and the fill run into the Sun's disc, so it is drawn again.
  DrawFocusSunDisc(s);
  s.sectorStartX = px;
  s.sectorStartY = py;
}

void MovePlanet(LawScene& s, Planet& p) {
  int x = 0, y = 0;
  PlanetPosition(s, p, x, y);
  // The first sector has no earlier end point to start from, so it starts at the planet's first
  // position.
  if (s.law == Law::Second && s.firstStep) {
    s.sectorStartX = x;
    s.sectorStartY = y;
  }
  motion::MoveSprite(p.sprite, x, y, [&](int lastX, int lastY) {
    SetColor(p.traceColor);
    Line(lastX, lastY, x, y);
    const long roundM = Round(p.M);
    // At one degree a step, a sector closes every 15 steps, so all span equal times. Multiples of
    // 15 alternate between odd and even, which alternates the fill colours.
    if (s.law == Law::Second && roundM % 15 == 0) CloseSector(s, roundM, x, y);
  });
}

}  // namespace

// Solves E = M + e sin E by repeated substitution, which converges because e is below 1; that also
// keeps r above 0 for the divisions. With a = 150 and e = 0.6, M = 0 gives r = 60 and M = 180
// gives r = 240.
KeplerPosition SolveKepler(Extended meanAnomalyDeg, Extended a, Extended e) {
  const Extended Mr = meanAnomalyDeg * DegToRad;
  KeplerPosition k;
  k.E = Mr + e * std::sin(Mr);
  for (int i = 0; i < 5; ++i) k.E = Mr + e * std::sin(k.E);
  k.r = a * (1 - e * std::cos(k.E));
  const Extended cosV = a * (std::cos(k.E) - e) / k.r;
  const Extended sinV = a * std::sqrt(1 - e * e) * std::sin(k.E) / k.r;
  AngleFromSinCos(sinV, cosV, k.v);
  return k;
}

// Needs a > 0 and b no larger than a, or the root has no real value. Axes 150 and 120 give c = 90
// and e = 0.6.
Orbit MakeOrbit(Extended a, Extended b) {
  Orbit o;
  o.a = a;
  o.b = b;
  o.c = std::sqrt(a * a - b * b);
  o.e = o.c / a;
  return o;
}

void PlanetPosition(const LawScene& scene, const Planet& planet, int& x, int& y) {
  const KeplerPosition k = SolveKepler(planet.M, planet.orbit.a, planet.orbit.e);
  x = scene.cx + scene.SunOffset + RoundToInt(k.r * std::cos(k.v));
  // Subtracted because screen y grows downwards, so the planet goes round counterclockwise.
  y = scene.cy - RoundToInt(k.r * std::sin(k.v));
}

void StartLawScene(Law law, LawScene& s) {
  s = LawScene{};
  s.law = law;
  // Must precede MakePlanet, which draws the sprite's disc on the screen.
  InitGraphics();
  // A green planet; in the third law on the outer orbit and tracing it in green.
  s.planets.push_back(law == Law::Third ? MakePlanet(200, 150, 2, 2, 1.0L) : MakePlanet(150, 120, 2, 4, 1.0L));
  if (law == Law::Third) {
    // The inner planet's rate by the 3/2-power law: (a2 / a1)^1.5 degrees a step.
    const Extended ratio = 150.0L / 200;
    // 0.75 cubed is 0.421875 and its root about 0.65, so the inner planet moves about 1.54 degrees
    // a step: some 234 steps a turn against the outer one's 360.
    s.planets.push_back(MakePlanet(150, 120, 9, 9, 1 / std::sqrt(1.0L * 1.0L * (ratio * ratio * ratio))));
  }
  switch (law) {
    case Law::First:
      DrawTitleFrame(1, 0, 3, 9, "Primeira Lei de Kepler");
      ShowMessageBarWait(462, 3, 15, "Tecle:     C para Continuar ");
      s.K = 50;
      break;
    case Law::Second:
      DrawTitleFrame(1, 0, 3, 10, "Segunda Lei de Kepler");
      ShowMessageBarWait(462, 3, 15, "[C]ontinuar  [P]arar  [F]inalizar");
      s.K = 100;
      break;
    case Law::Third:
      DrawTitleFrame(1, 0, 3, 12, "Terceira Lei de Kepler");
      ShowMessageBarWait(462, 3, 15, "Tecle:     C para Continuar ");
      s.K = 100;
      break;
  }
  s.cx = ScreenMaxX / 2;
  s.cy = ScreenMaxY / 2;
  // Puts the Sun in the right-hand focus of the first planet's ellipse, whose centre is the
  // screen's centre.
  s.SunOffset = RoundToInt(s.planets[0].orbit.c);
  DrawFocusSunDisc(s);
  s.firstStep = true;
}

void DrawLawStep(LawScene& s) {
  ShowCaptionsDue(s);
  for (Planet& p : s.planets) MovePlanet(s, p);
  s.firstStep = false;
}

unsigned StepDelay(const LawScene& s) { return static_cast<unsigned>(Round(s.K * DelayScale)); }

void AdvanceLawScene(LawScene& s) {
  for (Planet& p : s.planets) p.M += p.step;
}

void EndLawScene(LawScene& s) {
  const Orbit& o = s.planets[0].orbit;
  switch (s.law) {
    case Law::First:
      SetColor(4);
      // The Sun sits right of the centre, so the right end of the major axis is the nearest point
      // and the left end the farthest.
      Line(s.cx + RoundToInt(o.a), s.cy, s.cx - RoundToInt(o.a), s.cy);
      OutTextLeft(2, s.cx + RoundToInt(o.a) + 10, s.cy, "Periastro");
      ShowMessageBarWait(462, 2, 15, "Periastro: e'a posicao mais pro'xima do Sol.");
      OutTextRight(14, s.cx - RoundToInt(o.a) - 10, s.cy, "Apoastro");
      ShowMessageBarWait(462, 14, 0, "Apoastro: e'a posicao mais distante do Sol.");
      OutTextCentered(4, s.cx + RoundToInt(o.c), s.cy - 20, "Foco");
      ShowMessageBarWait(462, 4, 0, "O Sol sempre se encontra no foco da elipse.");
      break;
    case Law::Second:
      DrawFocusSunDisc(s);
      ShowMessageBarWait(462, 3, 0, "Lei 2: O raio vetor do planeta \"varre\" a'reas iguais em tempos iguais");
      break;
    case Law::Third:
      break;
  }
  CloseGraph();
}

void ShowKeplerLaw(Law law) {
  LawScene scene;
  StartLawScene(law, scene);
  // Drawing comes before advancing, so the starting position is shown too, and at least one step
  // appears even if a key is already waiting.
  for (;;) {
    DrawLawStep(scene);
    Delay(StepDelay(scene));
    if (PollPauseKey()) break;
    AdvanceLawScene(scene);
  }
  EndLawScene(scene);
}

void ShowKeplerFirstLaw() { ShowKeplerLaw(Law::First); }
void ShowKeplerSecondLaw() { ShowKeplerLaw(Law::Second); }
void ShowKeplerThirdLaw() { ShowKeplerLaw(Law::Third); }

}  // namespace vt::orblaws
