/*
 * Runs one scene in which two lettered discs circle a fixed Sun until the pause key ends it.
 * StartAspectScene fills the AspectScene that the other functions share, and must come first. Each
 * pass then draws a frame, waits, polls the key and advances both angles. Drawing turns the angles
 * into screen positions, and their difference picks a row of the caption table. LastConfiguration
 * carries over between frames so that a configuration is not announced twice running.
 */
#include "aspectscenes.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "vt/anglemath.h"
#include "vt/crt.h"
#include "vt/graph.h"
#include "vt/graphkit.h"
#include "vt/numbers.h"
#include "vt/textkit.h"

namespace vt::aspects {

Extended DelayScale = 0;
String LastConfiguration;

namespace {

constexpr int SpriteHalf = 6;

// The row number is what ConfigurationAt returns, so the rows and its tests must keep the same
// order. Both scenes share a row's colours.
struct Configuration {
  const char* innerCode;
  const char* innerCaption;
  const char* outerCode;
  const char* outerCaption;
  int back, fore;
};

// In the order of the tests of ConfigurationAt.
const std::array<Configuration, 4> Configurations = {{
    {"eo", "Maxima elongacao Ocidental: angulo entre Sol e Terra e' de 90 graus.", "qo", "Quadratura Ocidental", 4,
     15},
    {"el", "Maxima elongacao Oriental: angulo entre Sol e Terra e' de 90 graus", "ql", "Quadratura Oriental", 14, 0},
    {"ci", "Conjuncao Inferior: planeta entre o Sol e a Terra", "op", "Oposicao", 2, 0},
    {"cs", "Conjuncao Superior: Sol entre o planeta e a Terra", "cs", "Conjuncao", 1, 15},
}};

int RoundToInt(Extended x) { return static_cast<int>(Round(x)); }

// The Sun at the centre of both circles.
void DrawCentreSunDisc(const AspectScene& s) { motion::DrawSmallSunDisc(s.sunX, s.sunY); }

void TriangleLines(const AspectScene& s) {
  Line(s.sunX, s.sunY, s.outer.sprite.x, s.outer.sprite.y);
  Line(s.sunX, s.sunY, s.inner.sprite.x, s.inner.sprite.y);
  Line(s.outer.sprite.x, s.outer.sprite.y, s.inner.sprite.x, s.inner.sprite.y);
}

void DrawConfigTriangle(const AspectScene& s) {
  SetColor(5);
  TriangleLines(s);
}

void EraseConfigTriangle(const AspectScene& s) {
  SetColor(0);
  TriangleLines(s);
  // Both lines from the Sun start at its centre, so blacking them out cuts through the disc, which
  // has to be drawn again.
  DrawCentreSunDisc(s);
}

// A body's picture: a disc with its letter.
void MakeBody(Body& body, int radius, Extended step, int color, int letterColor, const char* letter) {
  body.radius = radius;
  body.angle = 0;
  body.step = step;
  body.traceColor = color;
  motion::MakeSpritePicture(body.sprite, SpriteHalf, [=] {
    motion::FilledDisc(6, 6, 6, color);
    OutTextCentered(letterColor, 6, 7, letter);
  });
}

// Screen y grows downwards, hence the minus: angle 0 lies right of the Sun, and 90 degrees at
// radius 200 lies 200 pixels above it.
void MoveBody(const AspectScene& s, Body& body) {
  const Extended a = body.angle * DegToRad;
  const int x = s.sunX + RoundToInt(body.radius * std::cos(a));
  const int y = s.sunY - RoundToInt(body.radius * std::sin(a));
  motion::MoveSpriteTracing(body.sprite, x, y, body.traceColor);
}

}  // namespace

// With L = 30 the tests accept 59..61, 299..301, 359..1 and 179..181. D grows by about 1.83 a
// frame, less than those three-degree windows.
int ConfigurationAt(long D, int L) {
  if (std::labs(D - (90 - L)) <= 1) return 0;
  if (std::labs(D - (270 + L)) <= 1) return 1;
  if (D <= 1 || D >= 359) return 2;
  if (std::labs(D - 180) <= 1) return 3;
  return -1;
}

// Both angles start at 0 and the inner one grows faster, so the remainder is never negative. After
// 32 steps, 90.51 - 32 = 58.51 gives 59, the first hit on row 0.
long AngleDifference(const AspectScene& s) { return Round(s.inner.angle - s.outer.angle) % 360; }

void StartAspectScene(Planets planets, AspectScene& s) {
  s = AspectScene{};
  s.planets = planets;
  if (planets == Planets::Inner) {
    InitGraphics();
  } else {
    InitGraphicsBgiDir();
  }
  // The inner body's rate by the 3/2-power law: 2 Sqrt(2) degrees a frame.
  const Extended ratio = 100.0L / 200;
  const Extended q = 1 / std::sqrt(1.0L * 1.0L * (ratio * ratio * ratio));
  // The Earth, "T", is the slower outer body here and the faster inner one in the other scene;
  // radii and steps stay the same.
  if (planets == Planets::Inner) {
    MakeBody(s.outer, 200, 1.0L, 15, 0, "T");
    MakeBody(s.inner, 100, q, 9, 15, "P");
  } else {
    MakeBody(s.outer, 200, 1.0L, 4, 15, "P");
    MakeBody(s.inner, 100, q, 15, 0, "T");
  }
  motion::ClearSpriteCorner(SpriteHalf);
  DrawTitleFrame(1, 0, 3, planets == Planets::Inner ? 12 : 11,
                 planets == Planets::Inner ? "Configuracoes de planetas Internos"
                                           : "Configuracoes de planetas Externos");
  ShowMessageBarWait(462, 3, 15, "Tecle:     C para Continuar ");
  s.sunX = ScreenMaxX / 2;
  s.sunY = ScreenMaxY / 2;
  // ArcSin(0.5) gives 30 degrees. The angle at the inner body is then a right angle when the two
  // are 60 degrees apart at the Sun.
  s.L = RoundToInt(ArcSin(100.0L / 200) / DegToRad);
  DrawCentreSunDisc(s);
  // Every scene opens by announcing the configuration it starts in.
  LastConfiguration.clear();
}

void DrawAspectFrame(AspectScene& s) {
  MoveBody(s, s.outer);
  MoveBody(s, s.inner);
  const int found = ConfigurationAt(AngleDifference(s), s.L);
  if (found < 0) return;
  const Configuration& c = Configurations[found];
  const bool inner = s.planets == Planets::Inner;
  const String code = inner ? c.innerCode : c.outerCode;
  // A window can last two frames; without this test the waiting caption would stop the second one
  // too.
  if (code == LastConfiguration) return;
  DrawConfigTriangle(s);
  ShowMessageBarWait(462, c.back, c.fore, inner ? c.innerCaption : c.outerCaption);
  EraseConfigTriangle(s);
  LastConfiguration = code;
}

unsigned FrameDelay() { return static_cast<unsigned>(Round(100 * DelayScale)); }

void AdvanceAspectScene(AspectScene& s) {
  s.outer.angle += s.outer.step;
  s.inner.angle += s.inner.step;
}

void ShowPlanetConfigurations(Planets planets) {
  AspectScene scene;
  StartAspectScene(planets, scene);
  for (;;) {
    // Drawing precedes the first advance, so the scene opens at D = 0 and announces row 2 at once.
    DrawAspectFrame(scene);
    Delay(FrameDelay());
    if (PollPauseKey()) break;
    AdvanceAspectScene(scene);
  }
  CloseGraph();
}

}  // namespace vt::aspects
