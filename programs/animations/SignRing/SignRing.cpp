// SignRing: the zodiacal constellations and the astrological signs. The Sun's
// apparent yearly path before the 12 constellations of unequal length, the
// celestial sphere with the equator and the ecliptic, the 12 signs of equal
// length fixed to the vernal equinox, Ophiuchus, and the drift of the signs
// against the constellations caused by precession. A speed form and one
// scripted show of captioned steps.
#include "vt/crt.h"
#include "vt/graph.h"
#include "vt/graphkit.h"
#include "vt/numbers.h"
#include "vt/real48.h"
#include "vt/runtime.h"
#include "vt/textkit.h"
#include "vt/tilted.h"
#include "vt/zodiac.h"

namespace {

using namespace vt;
using namespace vt::tilted;
using namespace vt::zodiac;

constexpr Extended kPi = 3.14159265358979323846264338327950288L;

Real48 SpeedLevel;
Extended DelayScale = 0;
unsigned PointDelay = 0, SunStepDelay = 0, RingArcDelay = 0, OphiuchusDelay = 0, SignArcDelay = 0,
         ThirteenSignDelay = 0, OrbitStepDelay = 0, PrecessionDelay = 0;
char ZodiacKey = 0;
Real48 AspectRatio;
Real48 EclipticTilt, SunCircleLatitude, DegToRad;
Real48 EquatorViewFactor, EclipticViewFactor, SunViewFactor;

// The sphere routines: 80-bit arithmetic with 6-byte intermediates, the far
// half kept off light green, a wait after each point, the equator's outline.
EdgeTable EquatorEdgeTable;
CircleVariant Circles{.arithmetic = CircleArithmetic::Extended, .pointDelay = true, .edgeTable = &EquatorEdgeTable};
int& CircleCentreX = Circles.centreX;
int& CircleCentreY = Circles.centreY;

// The Earth, the ring radii and the sphere inset.
constexpr int kEarthX = 350, kEarthY = 250;
constexpr int kInsetX = 80, kInsetY = 150, kInsetR = 75;

const String kSpeedPrompt = "Movimentacao das imagens: Lenta 1 2 3 4 5 6 7 8 9 Rapida = ";

RingSettings Rings() {
  RingSettings s;
  s.aspectRatio = AspectRatio;
  s.ringArcDelay = RingArcDelay;
  s.ophiuchusDelay = OphiuchusDelay;
  s.signArcDelay = SignArcDelay;
  s.thirteenSignDelay = ThirteenSignDelay;
  s.precessionDelay = PrecessionDelay;
  return s;
}

unsigned Scaled(int k) { return static_cast<unsigned>(Round(DelayScale * k)); }

// A key read at a wait that lets "F" end the show: the graphics close and the
// program ends through the farewell box.
void EndOnF(char key) {
  ZodiacKey = key;
  if (ZodiacKey != 'F') return;
  CloseGraph();
  ShowFarewell();
  Halt(0);
}
void WaitKeyEndOnF() { EndOnF(UpCase(ReadKey())); }
void WaitKey() { ZodiacKey = UpCase(ReadKey()); }

// The celestial sphere inset: the equator as a filled plane, the ecliptic
// across it with the line of the nodes, and the poles of both.
void DrawSphereInset() {
  CircleCentreX = kInsetX;
  CircleCentreY = kInsetY;
  DrawSphereWithPlane(Circles, {.radius = kInsetR, .viewFactor = EquatorViewFactor, .aspect = AspectRatio,
                                .globeRadius = 8});
  DrawCircleThickNear(Circles, kInsetR, EclipticTilt, 0, EclipticViewFactor, 4);
  DrawNodeLine(Circles, kInsetR, EclipticTilt, 0, EclipticViewFactor, 4);
  DrawEclipticPoles(Circles, kInsetR, EclipticTilt, AspectRatio);
}

void Precession(int from, int to) {
  const RingSettings rings = Rings();
  for (int s = from; s <= to; ++s) {
    StepSunBack(rings, kEarthX, kEarthY, 112, -s);
    DrawShiftedSignRing(rings, kEarthX, kEarthY, 122, 137, s);
    Delay(PrecessionDelay);
  }
}

void Show() {
  DelayScale = 5 / SpeedLevel.ToExtended() * DelayFactor;
  PointDelay = Scaled(5);
  SunStepDelay = Scaled(100);
  RingArcDelay = Scaled(1500);
  OphiuchusDelay = Scaled(300);
  SignArcDelay = Scaled(1000);
  ThirteenSignDelay = Scaled(1000);
  OrbitStepDelay = Scaled(10);
  PrecessionDelay = Scaled(10);
  EclipticTilt = Real48(67.0);
  SunCircleLatitude = Real48(0.0);
  DegToRad = Real48(kPi / 180);
  EquatorViewFactor = EclipticViewFactor = SunViewFactor = Real48(0.96);
  Circles.pointDelayMs = PointDelay;
  CircleCentreX = kEarthX;
  CircleCentreY = kEarthY;

  InitGraphics();
  DrawTitleFrame(1, HorizDir, 4, 2, "Constelaçöes e signos zodiacais"_cp);
  std::uint16_t xasp = 0, yasp = 0;
  GetAspectRatio(xasp, yasp);
  AspectRatio = Real48(static_cast<Extended>(xasp) / yasp);
  const RingSettings rings = Rings();

  ZodiacKey = ShowZodiacBarWait(462, 3, 0, "[C]ontinuar  [P]arar  [F]inalizar");
  DrawEarthMark(kEarthX, kEarthY, 10);
  ShowZodiacBar(462, 4, 0, "Da Terra, tem-se a impressao que o Sol gira em nosso redor.");
  CircleSunAroundEarth(rings, kEarthX, kEarthY, 112, OrbitStepDelay);
  WaitKeyEndOnF();

  ShowZodiacBar(462, 14, 0, "Observa-se que o Sol parece passar diante das 12 constelacoes zodiacais");
  DrawZodiacRing(rings, kEarthX, kEarthY, 142, 157);
  CircleSunAroundEarth(rings, kEarthX, kEarthY, 112, 3);
  WaitKeyEndOnF();

  ShowZodiacBar(462, 3, 0, "Representemos, na esfera celeste, a trajetoria anual aparente do Sol.");
  DrawSphereInset();
  ShowZodiacBar(442, 4, 15, "O Inicio da constelacao de Aries, ha milenios, coincidia com o inicio da");
  ShowZodiacBar(462, 4, 15, "Primavera do hemisferio Norte (Sol passando do hemisferio Sul ao Norte)");
  MoveSunOnCircle(Circles, 73, EclipticTilt, SunCircleLatitude, SunViewFactor, 14, 'F', SunStepDelay, ZodiacKey);
  CircleCentreX = kEarthX;
  CircleCentreY = kEarthY;

  ShowZodiacBar(442, 9, 15, "Correspondendo a cada uma das 12 constelacoes zodiacais, definiram os");
  ShowZodiacBar(462, 9, 15, " 12 Signos Zodiacais, todos com o mesmo tamanho.");
  WaitKey();
  DrawSignRing(rings, kEarthX, kEarthY, 122, 137);
  ShowZodiacBar(442, 2, 15, "O signo de Aries, por definicao, deve sempre comecar no");
  EndOnF(ShowZodiacBarWait(462, 2, 15, "inicio da Primavera do hemisferio Norte (Sol Passando pelo ponto Gama)"));

  ShowZodiacBar(462, 0, 0, " ");
  ShowZodiacBar(442, 14, 0, "Sabe-se, no entanto, que o Sol passa por uma outra constelacao Zodiacal:");
  WaitKeyEndOnF();
  DrawZodiacRingWithOphiuchus(rings, kEarthX, kEarthY, 142, 157);
  EndOnF(ShowZodiacBarWait(462, 14, 0, "Constelacao de Ofiuco (Serpentario) entre Escorpiao e Sagitario."));

  ShowZodiacBar(442, 5, 15, "Os Astrologos poderiam entao definir 13 Signos Zodiacais!");
  DrawThirteenSigns(rings, kEarthX, kEarthY, 90, 105);
  WaitKey();
  ShowZodiacBar(442, 0, 0, " ");
  ZodiacKey = ShowZodiacBarWait(462, 5, 15, "Como e pouco provavel que o facam...");
  EraseThirteenSigns(rings, kEarthX, kEarthY, 90, 105);
  OutTextStyled(0, HorizDir, 1, 0, 210, 380, "Ofi");
  RedrawZodiacRing(rings, kEarthX, kEarthY, 142, 157);
  WaitKeyEndOnF();

  ShowZodiacBar(442, 7, 0, "Por causa da Precessao, o inicio da primavera Boreal vai se adiantando.");
  ShowZodiacBar(462, 7, 0, "Assim, o inicio do Signo de Aries vai se defasando da Constelacao de Aries");
  Precession(1, 28);
  WaitKeyEndOnF();
  ShowZodiacBar(442, 13, 0, "Atualmente o Signo de Aries coincide com a Constelacao de Peixes.");
  ShowZodiacBar(462, 12, 0, "Mas, o Inicio da Primavera esta se aproximando da Constelacao de Aquario.");
  WaitKeyEndOnF();
  Precession(29, 34);
  ShowZodiacBar(442, 0, 0, " ");
  ZodiacKey = ShowZodiacBarWait(462, 9, 14, "Quando coincidir, para os Astrologos comecara a Era de Aquario.");

  ShowZodiacBar(462, 3, 0, "[R]ecomecar ou [/]Finalizar esse programa ?");
  ZodiacKey = UpCase(ReadKey());
  CloseGraph();
  if (ZodiacKey == '/') {
    ShowFarewell();
    Halt(0);
  }
}

// The speed is asked again; a speed outside 1..9 (which would divide by zero
// or give negative or endless waits) keeps the old one.
void AskSpeed() {
  WriteLn();
  WriteLn();
  Write(kSpeedPrompt);
  Real48 typed;
  ReadNumber(typed);
  if (typed >= Real48(1) && typed <= Real48(9)) SpeedLevel = typed;
}

}  // namespace

int main() {
  const String stars(47, '*');
  ShowTitleScreen(TitleParamsFor("SignRing"), TitleLinesAt({{2, stars},
                                                            {4, "   CONSTELAÇÖES                                "_cp},
                                                            {5, "                  E                            "},
                                                            {6, "                      SIGNOS                   "},
                                                            {7, "                               ZODIACAIS       "},
                                                            {8, stars}}));
  MeasureDelayFactor();
  SpeedLevel = Real48(5.0);
  for (;;) {
    ClrScr();
    WriteLn("            CONSTELACOES E SIGNOS ZODIACAIS");
    WriteLn();
    WriteLn();
    WriteLn();
    WriteLn(kSpeedPrompt + FormatReal48(SpeedLevel, 1, 0));
    WriteLn();
    Write("[R]apidez  [=]Continuar  [/]Fim = ");
    const char key = UpCase(ReadKey());
    if (key == 'R') AskSpeed();
    else if (key == '/') break;
    else Show();
  }
  ShowFarewell();
  Halt(0);
}
