// OldModel: the two old systems of the world, the geocentric one (the Earth
// at the centre, the Moon, Mercury, Venus, the Sun, Mars, Jupiter and Saturn
// circling it inside the sphere of the fixed stars) and the heliocentric one
// (the Sun at the centre, the Earth with the Moon among the other planets),
// the bodies moving at angular speeds inverse to their periods.
#include <array>

#include "vt/crt.h"
#include "vt/graph.h"
#include "vt/graphkit.h"
#include "vt/numbers.h"
#include "vt/runtime.h"
#include "vt/solar.h"
#include "vt/textkit.h"

namespace {

using namespace vt;
using namespace vt::solar;

Extended DelayScale = 0;  // 1 / DelayFactor
char MenuKey = 0;         // also written by the pause rule and the scenes' last key

constexpr int kCx = 320, kCy = 245;
constexpr int kMovingSlots = 7;

struct BodySlot {
  const char* name;
  int orbitRadius;
  int discRadius;
  int color;
  int periodRow;  // 0: the sphere of the fixed stars, which does not move
};
using SlotTable = std::array<BodySlot, 9>;

constexpr SlotTable kGeocentricSlots{{
    {"Lua", 24, 5, 7, kMoonRow},
    {"Mer", 48, 2, 6, kMercuryRow},
    {"Ven", 72, 6, 9, kVenusRow},
    {"Sol", 96, 12, 14, kEarthRow},  // the Sun goes round the Earth once a year
    {"Mar", 120, 3, 4, kMarsRow},
    {"Jup", 144, 9, 1, kJupiterRow},
    {"Sat", 168, 7, 14, kSaturnRow},
    {"Ceu", 192, 0, 9, 0},
    {"   ", 204, 0, 9, 0},
}};
constexpr SlotTable kHeliocentricSlots{{
    {"Mer", 24, 2, 6, kMercuryRow},
    {"Ven", 48, 5, 9, kVenusRow},
    {"Ter", 84, 6, 1, kEarthRow},
    {"Lua", 17, 2, 7, kMoonRow},  // about slot 3
    {"Mar", 120, 3, 4, kMarsRow},
    {"Jup", 144, 9, 1, kJupiterRow},
    {"Sat", 168, 7, 14, kSaturnRow},
    {"Ceu", 192, 0, 9, 0},
    {"   ", 204, 0, 9, 0},
}};

// What tells the two scenes apart.
struct SystemScene {
  int titleColor;
  String title;
  int centreColor;
  int centreLabelColor;
  int centreLabelY;
  const char* centreLabel;
  const SlotTable* slots;
  int moonSlot;  // 1-based slot that circles the Earth slot before it; 0: none
  const char* motionCaption;
  bool delayDividesByFactor;
};

void ShowSystem(const SystemScene& scene) {
  SetBkColor(0);
  DrawTitleFrame(1, HorizDir, 3, static_cast<std::int16_t>(scene.titleColor), scene.title);
  ShowMessageBarWait(462, 11, 0, "Tecle: C para [C]ontinuar   P para [P]arar   F para [F]inalizar");

  SetDrawColors(static_cast<std::int16_t>(scene.centreColor), static_cast<std::int16_t>(scene.centreColor));
  Sector(kCx, kCy, 0, 360, 6, 6);
  OutTextCentered(static_cast<std::int16_t>(scene.centreLabelColor), kCx, static_cast<std::int16_t>(scene.centreLabelY),
                  scene.centreLabel);

  std::array<OrbitingBody, 9> bodies;
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    const BodySlot& s = (*scene.slots)[i];
    OrbitingBody& b = bodies[i];
    b.orbitRadius = s.orbitRadius;
    b.discRadius = s.discRadius;
    b.color = s.color;
    b.periodYears = OrbitalPeriodYears(s.periodRow);
    if (static_cast<int>(i) + 1 == scene.moonSlot) {  // beside the Earth, without circle or label
      DrawBodyAt(b, kCx + bodies[i - 1].orbitRadius + b.orbitRadius, kCy);
    } else {
      SetDrawColors(static_cast<std::int16_t>(b.color), static_cast<std::int16_t>(b.color));
      Circle(kCx, kCy, b.orbitRadius);
      OutTextXY(310, 235 - b.orbitRadius, s.name);
      DrawBodyAt(b, kCx + b.orbitRadius, kCy);
    }
    if (i + 1 == kMovingSlots) ShowMessageBarWait(462, 4, 15, "Orbitas dos 7 astros moveis conhecidos na antiguidade");
  }

  // The sphere of the fixed stars: close dots between its two circles.
  SetColor(1);
  SetFillStyle(CloseDotFill, 9);
  FloodFill(320, 440, 9);
  ShowMessageBarWait(462, 9, 15, "Ceu: esfera das chamadas estrelas fixas");
  ShowMessageBar(462, 2, 15, scene.motionCaption);

  const unsigned delayMs =
      static_cast<unsigned>(Round(scene.delayDividesByFactor ? 100 * DelayScale : 100 * DelayFactor));
  Extended t = 0;  // degrees of the year
  bool running = true;
  while (running) {
    for (std::size_t i = 0; i < kMovingSlots; ++i) {
      OrbitingBody& b = bodies[i];
      RestoreBody(b);
      const Extended angle = BodyAngle(t, b.periodYears);
      int x = 0, y = 0;
      if (static_cast<int>(i) + 1 == scene.moonSlot) {
        PointOnCircle(bodies[i - 1].x, bodies[i - 1].y, b.orbitRadius, angle, x, y);
      } else {
        PointOnCircle(kCx, kCy, b.orbitRadius, angle, x, y);
      }
      DrawBodyAt(b, x, y);
    }
    t = t + 1;
    if (PollPauseKey(PauseMode::Standard, MenuKey)) running = false;
    Delay(delayMs);
  }
  MenuKey = UpCase(ReadKey());
}

void ShowGeocentricSystem() {
  ShowSystem({3, "Sistema Geocêntrico de Ptolomeu"_cp, 9, 15, 246, "T", &kGeocentricSlots, 0,
              "Movimento orbital dos astros moveis", false});
}

void ShowHeliocentricSystem() {
  ShowSystem({2, "Sistema Heliocêntrico de Copernico"_cp, 4, 0, 245, "s", &kHeliocentricSlots, 4,
              "Movimento orbital dos astros moveis.  A Lua gira em torno da Terra.", true});
}

}  // namespace

int main() {
  ShowTitleScreen(TitleParamsFor("OldModel"),
                  TitleLinesAt({{2, "SISTEMAS DO MUNDO"},
                                {7, "MUNDO GEOCENTRICO DE PTOLOMEU"},
                                {8, "E"},
                                {9, "MUNDO HELIOCENTRICO DE COPERNICO"}}));
  MeasureDelayFactor();
  DelayScale = 1 / DelayFactor;
  const WorldSystemsMenuTexts menu{"ANTIGOS SISTEMAS DE ESTRUTURA DO MUNDO",
                                   "[G]  Visao [G]eocentrica   = Terra suposta no centro do Mundo.",
                                   "[H]  Visao [H]eliocentrica = Sol suposto no centro do Mundo."};
  RunWorldSystemsMenu(menu, MenuKey, ShowGeocentricSystem, ShowHeliocentricSystem);
  ShowFarewell();
  Halt(0);
}
