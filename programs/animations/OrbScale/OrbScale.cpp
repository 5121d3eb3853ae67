// OrbScale: the bodies of the solar system on three scales: their sizes side
// by side, their distances from the Sun along one line (both from the planet
// table "Planetas.dad") and their orbital periods, as planets circling the Sun
// at speeds in the ratio of their periods.
#include <array>
#include <string>

#include "vt/crt.h"
#include "vt/datafile.h"
#include "vt/graph.h"
#include "vt/graphkit.h"
#include "vt/numbers.h"
#include "vt/runtime.h"
#include "vt/solar.h"
#include "vt/textkit.h"

namespace {

using namespace vt;
using namespace vt::solar;

char MenuKey = 0;
char SceneKey = 0;
PlanetTable Planets;
PlanetColorTable PlanetColors{};

const String kStartCaption = "Tecle: C para [C]ontinuar   P para [P]arar   F para [F]inalizar";

// Reads the planet table. A file that is missing, unreadable, not 12 whole
// records, or with a record that cannot be drawn (a radius, distance or
// period that is not positive, a body off the screen's scales) is named in
// one line; after a key the program ends with the run-time error of a failed
// read, so nothing is ever drawn from it.
void LoadPlanetTable() {
  std::string fault;
  const auto table = ReadPlanetFile(kPlanetFileName, &fault);
  if (!table) {
    const bool readable = IsReadableDataFile(kPlanetFileName);
    WriteLn();
    WriteLn(String("Arquivo ") + kPlanetFileName + " ausente ou incompleto. Tecle algo para terminar.");
    if (ReadKey() == 0) (void)ReadKey();  // a key of two codes is taken whole
    RunError(readable ? kDiskReadError : kFileNotFound,
             String(kPlanetFileName) + ": " + (readable ? fault : String("cannot be read")));
  }
  Planets = *table;
}

// The closing caption again at each key until "F".
void WaitForEndKey(const String& caption) {
  do {
    ShowMessageBar(462, 11, 0, caption);
    SceneKey = UpCase(ReadKey());
  } while (SceneKey != 'F');
}

void SetRecordColors(int color) {
  SetColor(color);
  SetFillStyle(SolidFill, color);
}

// Sizes at 1.5 pixels per Earth radius, neighbouring discs 18 pixels apart.
void ShowSizeScale() {
  InitGraphics();
  DrawTitleFrame(1, HorizDir, 3, 9, "Tamanhos comparados dos planetas");
  ShowMessageBarWait(462, 11, 0, kStartCaption);
  const int cy = ScreenMaxY / 2;
  const SizeScale discs = SizeScaleDiscs(Planets);
  for (int i = 0; i < kDrawnPlanets; ++i) {
    const PlanetRecord& p = Planets[static_cast<std::size_t>(i)];
    const int color = PlanetColors[static_cast<std::size_t>(i)];
    const ScaleDisc& disc = discs[static_cast<std::size_t>(i)];
    SetRecordColors(color);
    if (i == 5) continue;  // the asteroid belt keeps its place empty
    PieSlice(static_cast<int>(disc.x), cy, 0, 360, static_cast<int>(disc.radius));
    if (i == 0) OutTextCentered(0, static_cast<std::int16_t>(disc.x), static_cast<std::int16_t>(cy), p.bodyName);
    OutTextCentered(static_cast<std::int16_t>(color), static_cast<std::int16_t>(disc.x),
                    static_cast<std::int16_t>(i % 2 == 1 ? cy + 40 : cy - 40), p.bodyName);
    Delay(static_cast<unsigned>(Round(1500 * DelayFactor)));
  }
  WaitForEndKey("O raio da Terra e' de 6378 km.     [F]im");
  CloseGraph();
}

// Distances at 15 pixels per astronomical unit from x = 20.
void ShowDistanceScale() {
  InitGraphics();
  DrawTitleFrame(1, HorizDir, 3, 10, "Distancias comparadas entre o Sol e os planetas");
  ShowMessageBarWait(462, 11, 0, kStartCaption);
  const int cy = ScreenMaxY / 2;
  for (int i = 0; i < kDrawnPlanets; ++i) {
    const PlanetRecord& p = Planets[static_cast<std::size_t>(i)];
    const int color = PlanetColors[static_cast<std::size_t>(i)];
    SetRecordColors(color);
    const int x = static_cast<int>(DistanceScaleX(p.distanceAu));
    PieSlice(x, cy, 0, 360, 1);
    const int d = i <= 4 ? (i + 1) * 10 : 10;
    OutTextCentered(static_cast<std::int16_t>(color), static_cast<std::int16_t>(x),
                    static_cast<std::int16_t>(i % 2 == 1 ? cy + d : cy - d), p.bodyName);
    Delay(static_cast<unsigned>(Round(1000 * DelayFactor)));
  }
  WaitForEndKey("A distancia do Sol `a Terra e' de 150.000.000 km.     [F]im");
  CloseGraph();
}

// The period scene's bodies, slots 1..10 (slot 4, the Moon, circles slot 3).
struct PeriodSlot {
  const char* name;
  int orbitRadius;
  int discRadius;
  int color;
};
constexpr std::array<PeriodSlot, 10> kPeriodSlots{{
    {"Mer", 19, 2, 6},
    {"Ven", 38, 5, 1},
    {"Ter", 67, 6, 9},
    {"Lua", 13, 2, 7},
    {"Mar", 95, 3, 4},
    {"Jup", 114, 9, 1},
    {"Sat", 133, 7, 14},
    {"Ura", 152, 5, 10},
    {"Net", 171, 5, 9},
    {"Plu", 190, 2, 15},
}};
constexpr int kSunX = 320, kSunY = 245;
constexpr int kEarthSlot = 3, kMoonSlot = 4;

void ShowPeriodScale() {
  MeasureDelayFactor();
  InitGraphics();
  SetBkColor(0);
  DrawTitleFrame(1, HorizDir, 3, 2, "Comparacao entre os periodos orbitais dos planetas");
  ShowMessageBarWait(462, 11, 0, kStartCaption);
  ShowMessageBarWait(462, 4, 15, "As distancias e os tamanhos NAO estao em escala");
  ShowMessageBarWait(462, 2, 15, "Na realidade as orbitas a seguir NAO sao coplanares");

  SetDrawColors(4, 4);  // the Sun
  Sector(kSunX, kSunY, 0, 360, 6, 6);

  std::array<OrbitingBody, 11> bodies;  // slots 1..10
  for (int i = 1; i <= 10; ++i) {
    const PeriodSlot& s = kPeriodSlots[static_cast<std::size_t>(i) - 1];
    OrbitingBody& b = bodies[static_cast<std::size_t>(i)];
    b.orbitRadius = s.orbitRadius;
    b.discRadius = s.discRadius;
    b.color = s.color;
    b.periodYears = OrbitalPeriodYears(i);
    if (i == kMoonSlot) {  // beside the Earth, without circle or label
      DrawBodyAt(b, kSunX + bodies[kEarthSlot].orbitRadius + b.orbitRadius, kSunY);
      continue;
    }
    SetDrawColors(static_cast<std::int16_t>(b.color), static_cast<std::int16_t>(b.color));
    Circle(kSunX, kSunY, b.orbitRadius);
    OutTextXY(310, 235 - b.orbitRadius, s.name);
    DrawBodyAt(b, kSunX + b.orbitRadius, kSunY);
  }
  ShowMessageBarWait(462, 4, 15, "Orbitas dos 9 planetas conhecidos.");

  Extended t = 0;  // degrees of the Earth's year
  ShowMessageBar(462, 11, 0, kStartCaption);
  bool running = true;
  while (running) {
    for (int i = 1; i <= 10; ++i) {
      if (i == kMoonSlot) continue;
      OrbitingBody& b = bodies[static_cast<std::size_t>(i)];
      OrbitingBody& moon = bodies[kMoonSlot];
      if (i == kEarthSlot) RestoreBody(moon);  // Earth and Moon go together, the Moon last
      RestoreBody(b);
      int x = 0, y = 0;
      PointOnCircle(kSunX, kSunY, b.orbitRadius, BodyAngle(t, b.periodYears), x, y);
      DrawBodyAt(b, x, y);
      if (i == kEarthSlot) {
        PointOnCircle(b.x, b.y, moon.orbitRadius, BodyAngle(t, moon.periodYears), x, y);
        DrawBodyAt(moon, x, y);
      }
    }
    t = t + 1.25L;
    if (PollPauseKey(PauseMode::Standard, SceneKey)) running = false;
    Delay(static_cast<unsigned>(Round(100 * DelayFactor)));
  }
  SceneKey = UpCase(ReadKey());
  CloseGraph();
}

void ShowMenu() {
  Write(String(35, ' ') + "SISTEMA SOLAR");
  WriteLn();
  WriteLn();
  WriteLn("Escala de [T]amanhos dos planetas");
  WriteLn("Escala de [D]istancias dos planetas ao Sol");
  WriteLn("Escala de [P]eriodos orbitais dos planetas");
  WriteLn();
  Write("[ ]Escolha    [/]Fim = ");
  MenuKey = UpCase(ReadKey());
}

}  // namespace

int main() {
  ShowTitleScreen(TitleParamsFor("OrbScale"), TitleLinesAt({{1, "ESCALAS DE TAMANHOS, POSICOES E PERIODOS DE PLANETAS"}}));
  MeasureDelayFactor();
  for (;;) {
    ShowMenu();
    if (MenuKey == '/') break;
    LoadPlanetTable();
    SetPlanetColors(PlanetColors);
    if (MenuKey == 'T') {
      ShowSizeScale();
    } else if (MenuKey == 'D') {
      ShowDistanceScale();
    } else if (MenuKey == 'P') {
      ShowPeriodScale();
    } else {
      break;
    }
  }
  ShowFarewell();
  Halt(0);
}
