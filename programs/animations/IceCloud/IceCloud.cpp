// IceCloud: where comets come from. The Sun and the nine planets move inside
// the distant ring of comets; then a comet leaves the ring on an open orbit,
// passes the Sun and goes back; last a comet whose orbit a giant planet bent
// into a small ellipse keeps coming back.
#include <array>

#include "vt/comets.h"
#include "vt/crt.h"
#include "vt/graph.h"
#include "vt/graphkit.h"
#include "vt/numbers.h"
#include "vt/runtime.h"
#include "vt/solar.h"
#include "vt/textkit.h"

namespace {

using namespace vt;
using namespace vt::comets;
using vt::solar::DrawBodyAt;
using vt::solar::OrbitingBody;

const String kTitle = "ORIGEM DOS COMETAS A PARTIR DO CINTURAO DE OORT";

Extended DelayScale = 0;  // 1 / DelayFactor
char Key = 0;             // the menu's key, the pause rule's and the scene's wait

constexpr int kSunX = 320, kSunY = 245;

struct PlanetSlot {
  int orbitRadius;
  int color;
  int periodRow;
};
constexpr std::array<PlanetSlot, 9> kPlanets{{
    {8, 6, solar::kMercuryRow},
    {16, 9, solar::kVenusRow},
    {24, 1, solar::kEarthRow},
    {32, 4, solar::kMarsRow},
    {40, 1, solar::kJupiterRow},
    {48, 14, solar::kSaturnRow},
    {56, 9, solar::kUranusRow},
    {64, 10, solar::kNeptuneRow},
    {72, 15, solar::kPlutoRow},
}};
constexpr int kPlanetDiscRadius = 2;

void ShowCometMenu() {
  SetTextColors(1, 14);
  ClrScr();
  Write(String(18, ' ') + kTitle);
  WriteLn();
  WriteLn();
  WriteLn();
  Write("[C]ontinuar    [/]Fim = ");
  Key = UpCase(ReadKey());
}

// The planets on their orbits until "F"; they keep their last places.
void MovePlanets(std::array<OrbitingBody, 9>& planets) {
  Extended t = 0;  // degrees of the Earth's year
  bool running = true;
  while (running) {
    for (OrbitingBody& p : planets) {
      solar::RestoreBody(p);
      int x = 0, y = 0;
      solar::PointOnCircle(kSunX, kSunY, p.orbitRadius, solar::BodyAngle(t, p.periodYears), x, y);
      DrawBodyAt(p, x, y);
    }
    t = t + 1;
    if (PollPauseKey(PauseMode::Standard, Key)) running = false;
    Delay(static_cast<unsigned>(Round(1 * DelayScale)));
  }
}

void ShowCometOrigin() {
  SetBkColor(0);
  DrawTitleFrame(1, HorizDir, 4, 2, "Origem dos Cometas");
  ShowMessageBarWait(462, 11, 0, "Tecle: C para [C]ontinuar   P para [P]arar   F para [F]inalizar");

  SetDrawColors(4, 4);  // the Sun
  Sector(kSunX, kSunY, 0, 360, 4, 4);

  std::array<OrbitingBody, 9> planets;
  for (std::size_t i = 0; i < planets.size(); ++i) {
    OrbitingBody& p = planets[i];
    p.orbitRadius = kPlanets[i].orbitRadius;
    p.discRadius = kPlanetDiscRadius;
    p.color = kPlanets[i].color;
    p.periodYears = solar::OrbitalPeriodYears(kPlanets[i].periodRow);
    SetDrawColors(static_cast<std::int16_t>(p.color), static_cast<std::int16_t>(p.color));
    Circle(kSunX, kSunY, p.orbitRadius);
    DrawBodyAt(p, kSunX + p.orbitRadius, kSunY);
  }
  ShowMessageBarWait(462, 4, 15, "Orbitas dos 9 planetas. [P]arar  [C]ontinuar  [F]Cometa");

  // The comet ring, filled with close dots between its two circles.
  SetDrawColors(9, 9);
  Circle(kSunX, kSunY, 192);
  Circle(kSunX, kSunY, 208);
  SetColor(1);
  SetFillStyle(CloseDotFill, 9);
  FloodFill(kSunX, kSunY + 192 + 3, 9);
  OutTextLeft(9, kSunX + 208 + 10, 245, "Cinturäo"_cp);
  OutTextLeft(9, kSunX + 208 + 10, 260, "de Oort");
  ShowMessageBarWait(462, 9, 15, "Cinturao de Cometas");
  ShowMessageBar(462, 2, 15, "Movimento orbital dos planetas. [P]arar  [C]ontinuar  [F]Cometa");
  MovePlanets(planets);

  // The open orbit: only its half round the Sun is drawn.
  const int openX = OrbitCenterX(kSunX, 200, 150);
  ShowMessageBar(462, 12, 15, "Orbita de cometa nao periodico. Escapa do Cinturao e retorna a ele.");
  PlotOrbitFourthQuarter(openX, kSunY, 200, 150, 14);
  PlotOrbitFirstQuarter(openX, kSunY, 200, 150, 14);
  SetColor(14);
  OutTextXY(270, 390, "Orbita Hiperbolica");
  Key = ReadKey();
  MoveComet(HalfOrbitRun(DelayScale), openX, kSunY, 200, 150, Key);
  if (Key != 'F') ShowMessageBarWait(462, 14, 0, "O cometa retorna ao Cinturao de Oort para sempre");

  // The small ellipse of a comet caught by a giant planet.
  const int closedX = OrbitCenterX(kSunX, 80, 50);
  ShowMessageBarWait(462, 7, 0, "`As vezes, algum cometa passa muito perto de planetas gigantes e...");
  ShowMessageBarWait(462, 13, 15, "...muda sua trajetòria, e..."_cp);
  PlotOrbit(closedX, kSunY, 80, 50, 3);
  SetColor(3);
  OutTextXY(180, 150, "Orbita Eliptica");
  ShowMessageBar(462, 2, 15, "...passa a ser periódico, com órbita elíptica. [P]arar [C]ontinuar [F]im"_cp);
  MoveComet(FullOrbitRun(DelayScale), closedX, kSunY, 80, 50, Key);
}

}  // namespace

int main() {
  ShowTitleScreen(TitleParamsFor("IceCloud"), TitleLinesAt({{2, kTitle}}));
  MeasureDelayFactor();
  DelayScale = 1 / DelayFactor;
  for (;;) {
    ShowCometMenu();
    if (Key == '/') break;
    InitGraphics();
    ShowCometOrigin();
    CloseGraph();
  }
  ShowFarewell();
  Halt(0);
}
