// TwoClock: solar time and sidereal time. The equatorial constellations stand
// on a circle with the Gamma point at the top; the Earth turns at the centre
// with an observer and the direction of the zenith, the mean Sun creeps along
// the equator one step a day, and two clocks run while the Earth turns: the
// sidereal clock comes back to 0 0 about four minutes before the solar clock
// has counted 24 hours.
#include <cmath>

#include "vt/crt.h"
#include "vt/graph.h"
#include "vt/graphkit.h"
#include "vt/motion.h"
#include "vt/numbers.h"
#include "vt/textkit.h"

namespace {

using namespace vt;

constexpr Extended kSiderealPerSolar = 1.00273790934L;
constexpr int kMinutesPerDay = 1440;

Extended DelayScale = 0;
int cx = 0, cy = 0;

// What one frame drew and the next one erases.
struct ObserverFigure {
  int footX = 0, footY = 0;
  int headX = 0, headY = 0;
  int zenithX = 0, zenithY = 0;
  int a0 = 0, a1 = 0;  // the Earth's green sector under the observer
  String siderealText, solarText;
};

int RoundToInt(Extended x) { return static_cast<int>(Round(x)); }

String ClockText(long hours, long minutes) { return FormatInt(hours, 2) + " " + FormatInt(minutes, 2); }

// The Earth's sector from a0 to a1 in color; a sector through 0 degrees (a
// difference of at least splitAt) is drawn as 0..a1 and a0..360.
void EarthSector(int a0, int a1, int color, int splitAt) {
  SetFillStyle(SolidFill, color);
  SetColor(color);
  if (std::abs(a0 - a1) >= splitAt) {
    PieSlice(cx, cy, 0, a1, 30);
    PieSlice(cx, cy, a0, 360, 30);
  } else {
    PieSlice(cx, cy, a0, a1, 30);
  }
}

// The mean Sun on the equator after dayCount days: 360/365 degrees a day
// clockwise from the Gamma point.
void PlaceMeanSun(motion::Sprite& sun, int dayCount) {
  const Extended a = (90 - dayCount * 360.0L / 365) * kRadPerDegree;
  motion::MoveSprite(sun, cx + RoundToInt(150 * std::cos(a)), cy - RoundToInt(150 * std::sin(a)));
}

void DrawConstellations() {
  for (int g = 0; g <= 11; ++g)
    for (int j = 0; j <= 14; ++j) {
      const Extended a = (90 - (30 * g + 2 * j)) * kRadPerDegree;
      DrawStar(cx + RoundToInt(170 * std::cos(a)), cy - RoundToInt(170 * std::sin(a)), 2, 1, g + 3);
    }
}

void EraseObserver(const ObserverFigure& f) {
  SetColor(0);
  Line(f.headX, f.headY, f.zenithX, f.zenithY);
  Line(f.footX, f.footY, f.headX, f.headY);
  Circle(f.headX, f.headY, 2);
  OutTextXY(590, 30, f.siderealText);
  OutTextXY(590, 45, f.solarText);
  OutTextCentered(15, cx, cy + 38, "Terra");
  EarthSector(f.a0, f.a1, 1, 35);
}

void DrawObserverAt(int siderealMinute, ObserverFigure& f) {
  const Extended theta = (siderealMinute / 60.0L + 18) * 15 * kRadPerDegree;
  f.a0 = RoundToInt(90 - 15.0L * siderealMinute / 60 - 15);
  if (f.a0 < 0) f.a0 += 360;
  f.a1 = f.a0 + 30;
  if (f.a1 >= 360) f.a1 -= 360;
  // The y term is added: the angle grows clockwise on the screen.
  const Extended c = std::cos(theta), s = std::sin(theta);
  f.footX = cx + RoundToInt(31 * c);
  f.footY = cy + RoundToInt(31 * s);
  f.headX = cx + RoundToInt(39 * c);
  f.headY = cy + RoundToInt(39 * s);
  f.zenithX = cx + RoundToInt(142 * c);
  f.zenithY = cy + RoundToInt(142 * s);
  SetColor(9);
  Line(f.headX, f.headY, f.zenithX, f.zenithY);
  SetColor(2);
  Line(f.footX, f.footY, f.headX, f.headY);
  Circle(f.headX, f.headY, 2);
}

void DrawClocks(int siderealMinute, Extended siderealTotal, ObserverFigure& f) {
  f.siderealText = ClockText(siderealMinute / 60, siderealMinute % 60);
  SetColor(9);
  OutTextXY(590, 30, f.siderealText);
  // Minutes of mean solar time since the scene began: beyond 16 bits after
  // some three weeks of the animation.
  const long t = Round(siderealTotal / kSiderealPerSolar);
  f.solarText = ClockText(((t + 720) % kMinutesPerDay) / 60, t % 60);
  SetColor(14);
  OutTextXY(590, 45, f.solarText);
}

void RunScene() {
  InitGraphics();
  motion::Sprite sun;
  motion::MakeSpritePicture(sun, 5, [] {
    motion::FilledDisc(5, 5, 5, 14);
    OutTextCentered(0, 5, 5, "s");
  });
  cx = ScreenMaxX / 2;
  cy = ScreenMaxY / 2;

  DrawTitleFrame(1, 0, 3, 5, "Hora Solar e Hora Sideral");
  ShowMessageBarWait(462, 3, 15, "Tecle:     C para Continuar ");
  DrawConstellations();
  ShowMessageBarWait(462, 2, 15, "Constelacoes equatoriais");
  DrawStar(cx, cy - 170, 8, 4, 4);
  OutTextCentered(4, cx, cy - 184, "Ponto Gama");
  ShowMessageBarWait(462, 4, 15, "Ponto Gama : origem da contagem do tempo sideral");
  motion::FilledDisc(cx, cy, 30, 1);
  OutTextCentered(15, cx, cy + 38, "Terra");
  ShowMessageBarWait(462, 9, 15, "Terra");
  int dayCount = 0;
  PlaceMeanSun(sun, dayCount);
  ShowMessageBarWait(462, 14, 4, "Sol Medio que parece se deslocar no Equador");
  Extended siderealTotal = 0;
  SetColor(2);
  OutTextXY(590, 15, " h  m");
  SetColor(9);
  OutTextXY(480, 30, "Hora Sideral");
  SetColor(14);
  OutTextXY(480, 45, "Hora   Solar");

  ObserverFigure figure;
  bool stop = false;
  do {
    stop = false;
    int siderealMinute = 0;
    while (!stop && siderealMinute != kMinutesPerDay) {
      const bool veryFirst = dayCount == 0 && siderealMinute == 0;
      if (!veryFirst) EraseObserver(figure);
      DrawObserverAt(siderealMinute, figure);
      if (veryFirst) ShowMessageBarWait(462, 2, 15, "Observador e seu zenite");
      ShowMessageBar(462, 11, 1, "Tempo passando e a Terra girando.");
      EarthSector(figure.a0, figure.a1, 2, 40);
      DrawClocks(siderealMinute, siderealTotal, figure);
      Delay(static_cast<unsigned>(Round(DelayScale * 10)));
      if (siderealMinute == 0 && dayCount != 0) ShowMessageBarWait(462, 9, 15, "Passaram 24 de tempo sideral");
      if (siderealMinute == 4 * dayCount && dayCount != 0)
        ShowMessageBarWait(462, 14, 4, "Passaram 24 de tempo solar");
      if (PollPauseKey()) stop = true;
      siderealMinute += 4;
      siderealTotal += 4;
      if (siderealMinute == kMinutesPerDay - 4) {
        dayCount = dayCount == 365 ? 1 : dayCount + 1;
        PlaceMeanSun(sun, dayCount);
      }
    }
  } while (!stop);
  ReadKey();
  CloseGraph();
}

}  // namespace

int main() {
  ShowTitleScreen(TitleParamsFor("TwoClock"),
                  TitleLinesAt({{3, "EXPLICACAO DE"}, {5, "HORA SOLAR"}, {7, "E"}, {9, "HORA SIDERAL"}}));
  MeasureDelayFactor();
  DelayScale = DelayFactor * 1.0L;
  const motion::TextMenu menu{3, String(10, ' ') + " EXPLICACAO SOBRE MEDICAO DA HORA SOLAR E DA HORA SIDERAL ",
                              {}, "[?]Informacoes   [=]Continuar   [/]Fim = "};
  motion::RunTextMenu(menu, [](char key) {
    if (key == '=') RunScene();
  });
}
