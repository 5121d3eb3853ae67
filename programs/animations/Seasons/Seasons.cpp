// Seasons: why there are seasons. The celestial sphere with the equator as a
// filled plane and the ecliptic tilted against it, the Earth to the right, and
// the Sun once around the ecliptic; at each step the Sun's height against the
// Earth's equator shows in two bundles of rays, and at the solstices and
// equinoxes captions name the seasons that begin. Computed in the 6-byte real
// and timed by the speed level alone.
#include "seasonsearth.h"
#include "vt/crt.h"
#include "vt/fielddomains.h"
#include "vt/graph.h"
#include "vt/graphkit.h"
#include "vt/real48.h"
#include "vt/runtime.h"
#include "vt/textkit.h"
#include "vt/tilted.h"

namespace {

using namespace vt;
using namespace vt::tilted;

constexpr Extended kPi = 3.14159265358979323846264338327950288L;

// The text screen's values.
Real48 SpeedLevel;  // the speed as typed, then 5 / speed in the same variable
int PointDelay = 0;  // ms after each point of a circle
int StepDelay = 0;   // ms after each step of the Sun
char SceneKey = 0;

// The scene's values, set afresh at every scene start.
Real48 DegToRad;
Real48 EclipticTilt;
Real48 SunCircleLatitude;
Real48 AspectFactor;
EdgeTable EquatorEdgeTable;
CircleVariant Circles{.arithmetic = CircleArithmetic::Real48, .pointDelay = true, .edgeTable = &EquatorEdgeTable};
int& CircleCentreX = Circles.centreX;
int& CircleCentreY = Circles.centreY;
int SkyRadius = 0;
int SunPathRadius = 0;
Real48 EquatorViewFactor, EclipticViewFactor, SunViewFactor;
ImageBuffer EarthImage;
char EquinoxFlag = ' ';

// The Earth picture: its centre, radius, and the Sun's distance and radius.
constexpr int kEarthX = 350, kEarthY = 350, kEarthR = 50, kSunDistance = 250, kSunR = 12;
// Where the seasons of each hemisphere are written.
constexpr int kLabelX = 225, kNorthLabelY = 320, kSouthLabelY = 370;

// Every positive speed is taken; 0 (or a speed too small for the 6-byte real,
// which reads as 0) would divide by zero, and a negative one would give
// negative waits.
bool SpeedAccepted(Real48 speed) { return speed > Real48(0); }

// The delay scale 5 / speed, kept in the speed's own variable. A scale that
// makes even the shorter wait the longest one is held there, where every
// wait is the longest (the tiniest speeds would carry 5 / speed beyond the
// 6-byte real); a huge speed gives a scale of almost 0, and no waits.
void SetDelays() {
  const Extended scale = 5 / SpeedLevel.ToExtended();
  SpeedLevel = scale < field::kLongestWaitMs ? Real48(5) / SpeedLevel : Real48(static_cast<long>(field::kLongestWaitMs));
  PointDelay = static_cast<int>(field::HeldWaitMs(Real48(5) * SpeedLevel));
  StepDelay = static_cast<int>(field::HeldWaitMs(Real48(100) * SpeedLevel));
}

void Rays(Real48 t) {
  seasons::DrawSeasonRays(kEarthX, kEarthY, kEarthR, kSunDistance, kSunR, t, EarthImage, static_cast<unsigned>(StepDelay));
}

// The seasons that end, erased by writing the same texts in colour 0, and the
// seasons that begin, in their colours.
void ChangeSeasons(const String& endingNorth, const String& endingSouth, int northColor, const String& north,
                   int southColor, const String& south) {
  SetColor(0);
  OutTextXY(kLabelX, kNorthLabelY, endingNorth);
  OutTextXY(kLabelX, kSouthLabelY, endingSouth);
  SetColor(northColor);
  OutTextXY(kLabelX, kNorthLabelY, north);
  SetColor(southColor);
  OutTextXY(kLabelX, kSouthLabelY, south);
}

// Two-line captions: the upper bar stays, the lower one waits (or stays).
void TwoLines(int back, int text, const char* upper, const char* lower, bool wait) {
  ShowMessageBar(447, back, text, upper);
  if (wait) ShowMessageBarWait(462, back, text, lower);
  else ShowMessageBar(462, back, text, lower);
}

void TowardsTheEquator() {
  TwoLines(7, 0, "Conforme o Sol vai indo para o equador, os dois hemisferios",
           "vao igualando as quantidades de calor recebidas", false);
}

void Equinox(const char* begins, const char* towards, const char* warmer) {
  TwoLines(14, 0, "Sol no equador: os dois hemisferios recebem o mesmo tanto de calor:", begins, true);
  TwoLines(7, 0, towards, warmer, false);
}

void Solstice(const char* most, const char* begins) {
  TwoLines(4, 15, most, begins, true);
  ShowMessageBar(447, 0, 0, " ");  // the upper bar blanked
}

void NearHalfStart() {
  ShowMessageBarWait(462, 15, 0, "Imagine o Sol na sua posicao mais ao sul do equador da Terra");
  Rays(-24);
  ShowMessageBarWait(462, 14, 0, "Note que incide mais calor no hemisferio Sul do que no Norte ");
  ShowMessageBarWait(462, 4, 15, "(Tem mais pontinhos vermelhos chegando no hemisferio Sul do que...");
  ShowMessageBarWait(462, 15, 4, "... pontinhos brancos chegando no hemisferio Norte.)");
  ShowMessageBarWait(462, 4, 14, "E o inicio do Verao do hemisferio Sul e do Inverno no Norte");
  SetColor(1);
  OutTextXY(kLabelX, kNorthLabelY, "Inverno");
  SetColor(4);
  OutTextXY(kLabelX, kSouthLabelY, "Veräo"_cp);
  TowardsTheEquator();
}

void MarchEquinox(Real48 t) {
  Rays(t);
  ChangeSeasons("Inverno", "Veräo"_cp, 2, "Primavera", 14, "Outono");
  Equinox("Comeca o Outono no hemisferio Sul e a Primavera no Norte.",
          "Conforme o Sol vai indo para o Norte, o hemisferio Norte comeca a", "receber mais calor que o hemisferio Sul.");
}

void JuneSolstice() {
  Rays(24);
  ChangeSeasons("Primavera", "Outono", 4, "Verao", 1, "Inverno");
  Solstice("Nesta posicao, o hemisferio Norte esta recebendo o maximo de calor:",
           "comeca o Verao no hemisferio Norte e o Inverno no Sul.");
}

void SeptemberEquinox() {
  ChangeSeasons("Verao", "Inverno", 14, "Outono", 2, "Primavera");
  Equinox("Comeca a Primavera no hemisferio Sul e o Outono no Norte.",
          "Conforme o Sol vai indo para o Sul, o hemisferio Sul comeca a", "receber mais calor que o hemisferio Norte.");
}

void FarHalfStart() {
  Rays(24);
  TowardsTheEquator();
}

void DecemberSolstice() {
  Rays(-24);
  ChangeSeasons("Outono", "Primavera", 1, "Inverno", 4, "Verao");
  Solstice("Nesta posicao, o hemisferio Sul esta recebendo o maximo de calor:",
           "comeca o Verao no hemisferio Sul e o Inverno no Norte.");
}

// The Sun along the near half ("F", December to June) or the far half ("T",
// June to December) of the ecliptic, four cross positions a step, with the
// half's captions at its solstices and its equinox.
void MoveSunOnEcliptic(Real48 radius, Real48 tilt, Real48 circleLatitude, Real48 viewFactor, int /*color*/,
                       char halfMode) {
  SetColor(14);
  SetFillStyle(SolidFill, 14);
  const ProjectedCircle circle(Circles, radius, tilt, circleLatitude, viewFactor);
  const long n = circle.N();
  EquinoxFlag = ' ';
  ImageBuffer sunImage(ImageSize(0, 0, 10, 10));
  const Half half = halfMode == 'F' ? Half::Near : Half::Far;
  for (long i = -n; i <= n; i += 4) {
    const Point p = SunPosition(circle, half, i);
    DrawSunAt(Circles, half, p, sunImage);
    if (PollPauseKey(PauseMode::Standard, SceneKey)) break;  // "F": the rest of this half is skipped
    const bool crossing = IsEquatorCrossing(Circles, half, p);
    const Real48 t = half == Half::Near ? Real48(Round(Real48(23.5) * Real48(i) / Real48(n)))
                                        : Real48(Round(Real48(-23.5) * Real48(i) / Real48(n)));
    if (half == Half::Near) {
      if (i == -n) NearHalfStart();
      if (crossing && EquinoxFlag != 'P') {
        EquinoxFlag = 'P';
        MarchEquinox(t);
      }
      if (i == n) JuneSolstice();
    } else {
      if (crossing && EquinoxFlag != 'O') {
        EquinoxFlag = 'O';
        SeptemberEquinox();
      }
      if (i == -n) FarHalfStart();
      if (i == n) DecemberSolstice();
    }
    if (i != n && !crossing) {
      Rays(t);
      RestoreSunSquare(p, sunImage);
    }
    SetColor(14);
    SetFillStyle(SolidFill, 14);
  }
}

void Scene() {
  DegToRad = Real48(kPi) / Real48(180);
  EclipticTilt = Real48(67.0);
  SunCircleLatitude = Real48(0.0);
  InitGraphics();
  DrawTitleFrame(1, HorizDir, 5, 9, "Estaçöes do Ano"_cp);
  std::uint16_t xasp = 0, yasp = 0;
  GetAspectRatio(xasp, yasp);
  AspectFactor = Real48(static_cast<int>(xasp)) / Real48(static_cast<int>(yasp));
  CircleCentreX = 150;
  CircleCentreY = 180;
  Circles.pointDelayMs = static_cast<unsigned>(PointDelay);
  SkyRadius = 100;
  SunPathRadius = SkyRadius - 2;
  EquatorViewFactor = EclipticViewFactor = SunViewFactor = Real48(0.96);

  ShowMessageBarWait(462, 3, 15, "Tecle:     C para Continuar     P para Parar a imagem      F para Finalizar");
  DrawSphereWithPlane(Circles, {.radius = SkyRadius, .viewFactor = EquatorViewFactor, .aspect = AspectFactor,
                                .globeRadius = 10});
  ShowMessageBarWait(462, 9, 15, "Admita a esfera e o equador celestes");

  DrawCircleThickNear(Circles, SkyRadius, EclipticTilt, 0, EclipticViewFactor, 4);
  DrawEclipticPoles(Circles, SkyRadius, EclipticTilt, AspectFactor);
  ShowMessageBarWait(462, 4, 15, "Admita que a elipse vermelha represente a trajetoria anual do Sol");

  seasons::DrawSeasonsEarth(kEarthX, kEarthY, kEarthR, kSunDistance, EarthImage);
  ShowMessageBarWait(462, 9, 15, "Admita que o circulo azul represente a Terra");

  MoveSunOnEcliptic(SunPathRadius, EclipticTilt, SunCircleLatitude, SunViewFactor, 14, 'F');
  MoveSunOnEcliptic(SunPathRadius, EclipticTilt, SunCircleLatitude, SunViewFactor, 14, 'T');

  ShowMessageBar(462, 3, 0, "[R]ecomecar ou [F]inalizar esse programa ?");
  SceneKey = UpCase(ReadKey());
  CloseGraph();
  EarthImage.clear();
  if (SceneKey == 'F') {
    ShowFarewell();
    Halt(0);
  }
}

void Help() {
  ClrScr();
  WriteLn("As imagens na tela sao mostradas conforme seriam vistas por um");
  WriteLn("   observador hipotetico, fora da esfera celeste, e colocado a");
  WriteLn("   a um angulo H da direcao Gama e a um angulo V acima do plano");
  WriteLn("   do Equador.");
  WriteLn();
  Write("[C]ontinuar = ");
  (void)ReadKey();
}

}  // namespace

int main() {
  const String stars(37, '*');
  ShowTitleScreen(TitleParamsFor("Seasons"),
                  TitleLinesAt({{2, stars}, {4, "M O T I V O   D A S   E S T A Ç Ö E S"_cp}, {6, "D O   A N O"}, {8, stars}}));
  for (;;) {
    ClrScr();
    WriteLn("EXPLICAÇÄO DO MOTIVO DAS ESTAÇÖES DO ANO"_cp);
    WriteLn();
    WriteLn();
    WriteLn();
    Write("Movimentacao das imagens: Lenta 1 2 3 4 5 6 7 8 9 Rapida = ");
    ReadNumber(SpeedLevel);
    // A speed that is not positive: the question is asked again.
    if (!SpeedAccepted(SpeedLevel)) continue;
    SetDelays();
    WriteLn();
    TextBackground(12);
    Write("[=]Continuar    [?]Informacoes   [/]Fim = ");
    SceneKey = UpCase(ReadKey());
    if (SceneKey == '/') {
      ShowFarewell();
      Halt(0);
    }
    if (SceneKey == '?') Help();
    else Scene();
  }
}
