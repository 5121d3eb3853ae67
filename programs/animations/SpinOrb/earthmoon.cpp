#include "earthmoon.h"

#include <cmath>

#include "vt/anglemath.h"
#include "vt/crt.h"
#include "vt/graph.h"
#include "vt/graphkit.h"
#include "vt/numbers.h"
#include "vt/real48.h"
#include "vt/runtime.h"
#include "vt/textkit.h"

namespace vt::spinorb {

namespace {

const String kTitle = String(20, ' ') + "Movimentos da Terra e da Lua";

constexpr int kEarthOrbit = 130, kEarthRadius = 18;
constexpr int kMoonOrbit = 70, kMoonRadius = 12;
constexpr int kInsetX = 50, kInsetY = 50, kInsetRadius = 28;

// The program's globals.
Real48 DelayScale;    // DelayFactor * 1
char Key = 0;         // the start caption's key, then the pause rule's
bool StopFlag = false;
long LastInsetDay = 0;  // the day of the inset's last painting; kept from run to run

Point SunCentre() { return {ScreenMaxX / 2, ScreenMaxY / 2}; }

// Half of an ellipse of the inset's disc.
void InsetHalf(int startAngle, int endAngle, long xRadius) {
  Ellipse(kInsetX, kInsetY, startAngle, endAngle, static_cast<int>(xRadius), kInsetRadius);
}

// The left half-ellipses from rx = from down to rx = to.
void PaintLeftHalf(long from, long to) {
  for (long rx = from; rx >= to; --rx) InsetHalf(90, 270, rx);
}
// The right half-ellipses from rx = from up to rx = to.
void PaintRightHalf(long from, long to) {
  for (long rx = from; rx <= to; ++rx) {
    InsetHalf(270, 360, rx);
    InsetHalf(0, 90, rx);
  }
}

// The label under the inset: the old text erased, the new one in its colour.
void SwapInsetLabel(const char* old, int color, const char* label) {
  SetColor(0);
  OutTextXY(kInsetX, 95, old);
  SetColor(color);
  OutTextXY(kInsetX, 95, label);
}

void PaintWholeDisc(int color) {
  SetColor(color);
  SetFillStyle(SolidFill, color);
  Sector(kInsetX, kInsetY, 0, 360, kInsetRadius, kInsetRadius);
}

// The speed question, asked until the answer is a speed of 0..9: 10 would
// give no delay at all and larger answers negative levels, whose delay wraps
// to minutes a step.
long AskSpeed() {
  long n = 0;
  for (;;) {
    ClrScr();
    WriteLn(kTitle);
    WriteLn();
    Write("Rapidez nos movimentos [ 0(Fim) (Lento)1 2 3 4 5 6 7 8 9(Rapida) ] = ");
    ReadNumbers({&n});
    if (n >= 0 && n <= 9) return n;
  }
}

}  // namespace

Point PointAt(Point centre, int radius, Extended angleDeg) {
  const Extended a = angleDeg * kRadPerDegree;
  return {static_cast<int>(centre.x + Round(radius * std::cos(a))),
          static_cast<int>(centre.y - Round(radius * std::sin(a)))};
}

void DrawSunDisc() {
  const Point s = SunCentre();
  SetFillStyle(SolidFill, 14);
  SetColor(14);
  PieSlice(s.x, s.y, 0, 360, 15);
  SetColor(4);
  SetTextJustify(CenterText, CenterText);
  OutTextXY(s.x, s.y, "Sol");
  SetTextJustify(LeftText, TopText);
}

void DrawArcSector(int x, int y, int a0, int a1, int r, int color) {
  SetFillStyle(SolidFill, color);
  SetColor(color);
  if (a0 >= 360 && a1 >= 360) {  // whole turns off both ends at once
    const int turns = (a0 < a1 ? a0 : a1) / 360;
    a0 -= 360 * turns;
    a1 -= 360 * turns;
  }
  if (a1 <= 360) {
    Sector(x, y, a0, a1, r, r);
  } else {
    Sector(x, y, a0, 360, r, r);
    Sector(x, y, 0, a1 - 360, r, r);
  }
}

StepFigure DrawTwoHourStep(Point earth, int t, int k, int m) {
  StepFigure fig;
  // The marker on the surface, one twelfth of a turn further each step.
  const int f = t + 100 + 30 * (11 - k);
  fig.markerFoot = PointAt(earth, kEarthRadius, f);
  fig.markerHead = PointAt(earth, 25, f);
  SetColor(5);
  SetFillStyle(SolidFill, 5);
  Line(fig.markerFoot.x, fig.markerFoot.y, fig.markerHead.x, fig.markerHead.y);
  PieSlice(fig.markerHead.x, fig.markerHead.y, 0, 360, 2);
  // The day half in six sectors whose colours move on each step.
  for (int d = 0; d <= 5; ++d) {
    const int start = t + 90 + 30 * d;
    DrawArcSector(earth.x, earth.y, start, start + 30, kEarthRadius, ((k + d) % 7) + 9);
  }
  // The Moon, its lit half facing the Sun.
  fig.moon = PointAt(earth, kMoonOrbit, m);
  const Point s = SunCentre();
  const Extended dx = fig.moon.x - s.x;
  const Extended dy = s.y - fig.moon.y;
  const Extended dist = std::sqrt(dx * dx + dy * dy);
  Extended a = 0;
  AngleFromSinCos(dy / dist, dx / dist, a);
  const int n = static_cast<int>(Round(a / kRadPerDegree)) + 90;
  DrawArcSector(fig.moon.x, fig.moon.y, n, n + 180, kMoonRadius, 15);
  DrawArcSector(fig.moon.x, fig.moon.y, n + 180, n + 360, kMoonRadius, 8);
  return fig;
}

void EraseTwoHourStep(const StepFigure& fig) {
  SetColor(0);
  SetFillStyle(SolidFill, 0);
  Line(fig.markerFoot.x, fig.markerFoot.y, fig.markerHead.x, fig.markerHead.y);
  PieSlice(fig.markerHead.x, fig.markerHead.y, 0, 360, 2);
  PieSlice(fig.moon.x, fig.moon.y, 0, 360, kMoonRadius + 2);
}

int MoonAngle(long c) { return static_cast<int>(Round(180 + 1.152L * c)); }

long InsetDay(long c) { return Round(2.0L * c / 24) % 28; }

void MoonPhaseInset(long c) {
  SetTextJustify(CenterText, CenterText);
  const long d = InsetDay(c);
  long& l = LastInsetDay;
  if (d == 0) {  // new Moon: the disc dark
    PaintWholeDisc(8);
    l = 0;
    SwapInsetLabel("Quarto Minguante", 8, "Lua Nova");
  } else if (d < 7) {  // the left half lit from the edge inwards
    SetColor(15);
    PaintLeftHalf(28 - l, 28 - 4 * d);
    l = d;
  } else if (d == 7) {  // first quarter
    SetColor(15);
    PaintLeftHalf(l, 0);
    Line(kInsetX, 22, kInsetX, 78);
    l = 7;
    SwapInsetLabel("Lua Nova", 7, "Quarto Crescente");
  } else if (d < 14) {  // the right half lit from the middle outwards
    SetColor(15);
    PaintRightHalf(l - 7, 4 * (d - 7));
    l = d;
  } else if (d == 14) {  // full Moon
    PaintWholeDisc(15);
    l = 14;
    SwapInsetLabel("Quarto Crescente", 9, "Lua Cheia");
  } else if (d < 21) {  // the left half darkened
    SetColor(8);
    PaintLeftHalf(28 - (l - 14), 28 - 4 * (d - 14));
    l = d;
  } else if (d == 21) {  // last quarter
    SetColor(8);
    PaintLeftHalf(28 - (l - 14), 0);
    Line(kInsetX, 22, kInsetX, 78);
    l = 21;
    SwapInsetLabel("Lua Cheia", 6, "Quarto Minguante");
  } else {  // the right half darkened
    SetColor(8);
    PaintRightHalf(l - 21, 4 * (d - 21));
    l = d;
  }
}

void RunOrbits(int level) {
  InitGraphicsBgiDir();
  DrawTitleFrame(SmallFont, HorizDir, 8, 11, "Movimentos da Terra e da Lua");
  ShowMessageBar(462, 3, 15, "Tecle:     [C] para Continuar  e  [F] para parar");
  Key = UpCase(ReadKey());
  SetTextStyle(SmallFont, HorizDir, 4);  // kept for the rest of the run
  SetColor(12);
  OutTextXY(18, 80, "Fase da Lua");
  DrawSunDisc();

  const std::uint16_t stepDelay = static_cast<std::uint16_t>(Round(Real48(10 * level) * DelayScale));
  long c = 0;
  int t = 0;
  int m = 180;
  StopFlag = false;
  while (!StopFlag) {
    const Point earth = PointAt(SunCentre(), kEarthOrbit, t);
    DrawArcSector(earth.x, earth.y, t + 270, t + 450, kEarthRadius, 8);  // the night half
    for (int k = 11; k >= 0; --k) {
      const StepFigure fig = DrawTwoHourStep(earth, t, k, m);
      MoonPhaseInset(c);
      ++c;
      m = MoonAngle(c);
      if (PollPauseKey(PauseMode::Standard, Key)) StopFlag = true;
      if (StopFlag) {
        CloseGraph();
        return;
      }
      Delay(stepDelay);
      EraseTwoHourStep(fig);
    }
    // The start caption's "F" ends the run after the first day.
    StopFlag = Key == 'F';
    if (!StopFlag) ++t;
    SetFillStyle(SolidFill, 0);
    SetColor(0);
    Sector(earth.x, earth.y, 0, 360, 29, 28);  // the Earth and its marker
  }
  CloseGraph();
}

void RunSpinOrb() {
  ShowTitleScreen(TitleParamsFor("SpinOrb"), TitleLinesAt({{2, "EXPLICACAO SOBRE"},
                                                           {4, "MOVIMENTOS DE"},
                                                           {7, "ROTACAO E TRANSLACAO DA TERRA"},
                                                           {9, "E DA LUA"}}));
  MeasureDelayFactor();
  DelayScale = DelayFactor * 1;
  for (;;) {
    const long n = AskSpeed();
    if (n != 0) RunOrbits(static_cast<int>(10 - n));
    ClrScr();
    WriteLn(kTitle);
    WriteLn();
    Write("[R]ecomecar  [/]Fim:");
    Key = UpCase(ReadKey());
    if (Key == '/') break;
  }
  ShowFarewell();
  Halt(0);
}

}  // namespace vt::spinorb
