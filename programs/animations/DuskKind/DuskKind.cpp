// DuskKind: the kinds of twilight. The Earth in cross-section with an observer
// on top, the horizon and the visible half of the sky, and the Sun circling
// the observer a degree a step. At the limits of the twilights (the Sun's
// centre 18, 12 and 6 degrees below the horizon, its limb on the horizon) the
// Sun stops, a line marks the limit, the sky takes the colour of the new phase
// with a short explanation, and a wedge below the horizon grows with the Sun
// through the phase; stars vanish in the morning, the faintest first, and come
// back in the evening. Day and night cycle until the user stops them.
#include <initializer_list>

#include "duskfigures.h"
#include "vt/crt.h"
#include "vt/graph.h"
#include "vt/graphkit.h"
#include "vt/numbers.h"
#include "vt/real48.h"
#include "vt/runtime.h"
#include "vt/textkit.h"

namespace {

using namespace vt;

long SpeedLevel = 0;
Real48 DelayScale;
long BaseDelay = 0;
unsigned TwilightStepDelay = 0, DayStepDelay = 0;

// The Earth below the observer; the sky, the Sun's circle and the wedges
// scale with its radius.
int EarthCenterX = 0;
constexpr int EarthCenterY = 300, EarthRadius = 50;
static_assert(dusk::HorizonY == EarthCenterY - EarthRadius && dusk::SkyRadius == 3 * EarthRadius &&
              dusk::kWedgeRadius == 2 * EarthRadius);
using dusk::DrawSkyStar;
using dusk::DrawTwilightObserver;
using dusk::HorizonY;
using dusk::kSunRadius;
using dusk::SkyRadius;
using dusk::SunPathRadius;

constexpr int kStars = 40;
int TwilightStarX[101], TwilightStarY[101], TwilightStarClass[101];

bool StopRequested = false;
char PauseKey = 0;

void DrawStarOfClass(int i, int color) {
  const int r1 = 4 - TwilightStarClass[i];
  DrawSkyStar(TwilightStarX[i], TwilightStarY[i], r1, r1 / 2, color);
}

void ScatterStars() {
  for (int i = 1; i <= kStars; ++i) {
    TwilightStarX[i] = static_cast<int>(Random(630));
    TwilightStarY[i] = static_cast<int>(Random(180));
    TwilightStarClass[i] = static_cast<int>(Random(4));
    DrawStarOfClass(i, 12);
  }
}

// Stars of this class and fainter go out; brighter ones come back.
void HideStars(int level) {
  for (int i = 1; i <= kStars; ++i)
    if (TwilightStarClass[i] >= level) DrawStarOfClass(i, 0);
}
void ShowStars(int level) {
  for (int i = 1; i <= kStars; ++i)
    if (TwilightStarClass[i] < level) DrawStarOfClass(i, 12);
}

void Poll() {
  PauseKey = '?';
  StopRequested = PollPauseKey(PauseMode::Standard, PauseKey);
}

dusk::Spot At(int r, int a) { return dusk::SkyPoint(EarthCenterX, r, a); }
void SunCircle(int a, int color) { dusk::SunCircle(EarthCenterX, a, color); }
void SunDisc(int a, int color) { dusk::SunDisc(EarthCenterX, a, color); }

void Caption(int back, int text, const char* message) { ShowMessageBar(462, back, text, Utf8ToCp850(message)); }

void DrawHorizonAndSky() {
  SetColor(2);
  Line(10, HorizonY, GetMaxX() - 10, HorizonY);
  Ellipse(EarthCenterX, HorizonY, 0, 180, SkyRadius, SkyRadius);
}

// The limit's line from the observer, and the Sun left there (a disc at
// sunrise and sunset).
void LimitMark(int a) {
  const dusk::Spot end = At(SunPathRadius, a);
  SetColor(2);
  Line(EarthCenterX, HorizonY, end.x, end.y);
  if (a == 359 || a == 181) SunDisc(a, 14);
  else SunCircle(a, 14);
}

void Wedge(int from, int to, int color) { dusk::Wedge(EarthCenterX, from, to, color); }

// The sky in the colour of the new phase, the observer again, the lines of
// the explanation; then a key.
void SkyPanel(int color, int textColor, int x, std::initializer_list<const char*> lines, int firstY = 170,
              bool redrawOutline = false) {
  SetColor(color);
  SetFillStyle(SolidFill, color);
  Sector(EarthCenterX, HorizonY, 0, 180, SkyRadius, SkyRadius);
  DrawTwilightObserver(EarthCenterX, HorizonY, 16);
  if (redrawOutline) DrawHorizonAndSky();
  SetColor(textColor);
  int y = firstY;
  for (const char* line : lines) {
    OutTextXY(x, y, Utf8ToCp850(line));
    y += 10;
  }
  (void)ReadKey();
}

// One twilight: the Sun a degree a step from a to b, its label at the first
// step, the wedge from `from` growing behind it. `stopBeforeWait`: the stop
// request is looked at before the step's wait, else after it. True when the
// user stopped the cycle (the step's Sun stays).
bool PhaseRun(int a, int b, const char* label, int dx, int dy, int from, int color, bool stopBeforeWait = false) {
  for (int angle = a; angle <= b; ++angle) {
    SunCircle(angle, 14);
    if (angle == a) {
      const dusk::Spot s = At(kSunRadius, angle);
      SetColor(14);
      OutTextXY(s.x + dx, s.y + dy, Utf8ToCp850(label));
    }
    Poll();
    if (stopBeforeWait && StopRequested) return true;
    Delay(TwilightStepDelay);
    if (StopRequested) return true;
    SunCircle(angle, 0);
    Wedge(from, angle, color);
  }
  return false;
}

// The Sun running through the day (a disc) or the night (a circle) at the
// short wait.
bool FreeRun(int a, int b, bool disc) {
  for (int angle = a; angle <= b; ++angle) {
    if (disc) SunDisc(angle, 14);
    else SunCircle(angle, 14);
    Poll();
    Delay(DayStepDelay);
    if (StopRequested) return true;
    if (disc) SunDisc(angle, 0);
    else SunCircle(angle, 0);
  }
  return false;
}

// Before dawn: the Sun with its name, the stop looked at before the wait.
bool NightBeforeDawn() {
  for (int angle = 330; angle <= 341; ++angle) {
    const dusk::Spot s = At(kSunRadius, angle);
    SunCircle(angle, 14);
    OutTextXY(s.x + 9, s.y - 3, "Sol");
    Poll();
    if (StopRequested) return true;
    Delay(TwilightStepDelay);
    SunCircle(angle, 0);
    OutTextXY(s.x + 9, s.y - 3, "Sol");
  }
  return false;
}

// One cycle from night through the three morning twilights, the day, the
// three evening twilights and the night; true when the user stopped it.
bool Cycle() {
  Caption(0, 15, "É noite! O Sol está bastante abaixo do horizonte");
  if (NightBeforeDawn()) return true;
  HideStars(3);
  Caption(8, 15, "Centro do Sol a 18 graus abaixo do horizonte: começa o crepúsculo astronômico");
  LimitMark(342);
  SkyPanel(8, 15, EarthCenterX - 80,
           {"A contribuicao da luz", "dispersa do Sol passa", "a suplantar a da  luz", "     das estrelas"});
  Caption(8, 14, "Fase de Crepúsculo Astronômico Matutino");
  if (PhaseRun(343, 347, "Crep. Astronômico", 10, -5, 343, 8, true)) return true;

  HideStars(2);
  Caption(7, 0, "Centro do Sol a 12 graus abaixo do horizonte: começa o crepúsculo náutico");
  LimitMark(348);
  Wedge(343, 348, 8);
  SkyPanel(7, 15, EarthCenterX - 90,
           {"Claridade já é bastante", "para se ver o horizonte,", "mas ainda permite ver as", "estrelas mais brilhantes"});
  HideStars(1);
  Caption(7, 14, "Fase de Crepúsculo Náutico Matutino");
  if (PhaseRun(349, 353, "Crep. Náutico", 10, -5, 348, 7)) return true;

  HideStars(0);
  Caption(15, 0, "Centro do Sol a 6 graus abaixo do horizonte: começa o crepúsculo civil");
  LimitMark(354);
  Wedge(348, 354, 7);
  SkyPanel(15, 0, EarthCenterX - 90, {"Claridade já é bastante", " para se poder ler com", "       facilidade"});
  Caption(15, 0, "Fase de Crepúsculo Civil Matutino");
  if (PhaseRun(355, 358, "Crep. Civil", 10, -5, 354, 15)) return true;

  Caption(9, 14, "Bordo do Sol surge no horizonte: começa a Parte Clara do Dia");
  LimitMark(359);
  Wedge(355, 359, 15);
  SkyPanel(9, 14, EarthCenterX - 80, {"  !! SOL VISIVEL !!"}, 200);
  Caption(9, 14, "Dia em andamento!");
  if (FreeRun(0, 181, true)) return true;

  Caption(15, 0, "Bordo do Sol desaparece no horizonte: começa o Crepúsculo Civil Vespertino");
  LimitMark(181);
  SkyPanel(15, 0, EarthCenterX - 90, {"Claridade ainda permite", " que se possa ler com", "      facilidade"});
  Caption(15, 0, "Fase de Crepúsculo Civil Vespertino");
  if (PhaseRun(182, 185, "Crep. Civil", -100, 3, 181, 15)) return true;

  ShowStars(1);
  Caption(7, 14, "Centro do Sol a 6 graus abaixo do horizonte: começa o Crepúsculo Náutico");
  LimitMark(186);
  Wedge(182, 186, 15);
  SkyPanel(7, 15, EarthCenterX - 90,
           {"Claridade ainda bastante", "para se ver  o horizonte,", "mas escuro  o suficiente", "  para se poder ver as",
            "estrelas mais brilhantes"});
  ShowStars(2);
  Caption(7, 0, "Fase de Crepúsculo Náutico Vespertino");
  if (PhaseRun(187, 191, "Crep. Náutico", -115, 3, 186, 7)) return true;

  ShowStars(3);
  Caption(8, 14, "Centro do Sol a 12 graus abaixo do horizonte: começa o Crepúsculo Astronômico");
  LimitMark(192);
  SkyPanel(8, 15, EarthCenterX - 90, {"A claridade já nao deixa", "que se veja o horizonte."});
  Caption(8, 15, "Fase de Crepúsculo Astronômico Vespertino");
  if (PhaseRun(193, 197, "Crep. Astronômico", -145, 3, 192, 8)) return true;

  ShowStars(5);
  Caption(0, 14, "Centro do Sol a 18 graus abaixo do horizonte: começa a Noite");
  LimitMark(198);
  SkyPanel(0, 15, EarthCenterX - 80,
           {"A contribuicao da luz", "das  estrelas passa a", "suplantar  a  da  luz", "   dispersa do Sol"}, 170, true);
  Caption(0, 4, "Noite em andamento!");
  return FreeRun(199, 329, false);
}

void Scene() {
  DelayScale = Real48(10.0L / SpeedLevel * DelayFactor);
  BaseDelay = Round(100 * DelayScale.ToExtended());
  TwilightStepDelay = static_cast<unsigned>(Round(2 * BaseDelay * DelayScale.ToExtended()));
  DayStepDelay = static_cast<unsigned>(Round(BaseDelay / 10.0L * DelayScale.ToExtended()));
  InitGraphics();
  DrawTitleFrame(1, HorizDir, 5, 9, "Crepúsculos"_cp);
  EarthCenterX = static_cast<int>(Round(GetMaxX() / 2.0L));
  ShowMessageBarWait(462, 3, 15, "Tecle:     C para Continuar     P para Parar a imagem      F para Finalizar");

  SetColor(9);
  for (int r = EarthRadius; r <= EarthRadius + 2; ++r) Circle(EarthCenterX, 302, r);
  for (int k = 0; k < 24; ++k) {
    const int c = k % 2 == 0 ? 12 : 9;
    SetColor(c);
    SetFillStyle(SolidFill, c);
    Sector(EarthCenterX, 302, 15 * k, 15 * k + 15, 49, 49);
  }
  SetColor(15);
  OutTextXY(EarthCenterX - 18, 320, "Terra");
  OutTextXY(EarthCenterX - 5, 300, "PS");
  DrawTwilightObserver(EarthCenterX, HorizonY, 16);
  OutTextXY(EarthCenterX - 40, 220, "Observador");
  DrawHorizonAndSky();
  OutTextXY(510, 240, "Horizonte Leste");
  OutTextXY(10, 240, "Horizonte Oeste");
  OutTextXY(EarthCenterX - 10, 85, "Céu"_cp);
  OutTextXY(EarthCenterX - 70, 140, "Hemisfério Visível"_cp);
  (void)ReadKey();
  ScatterStars();

  while (!Cycle()) {
  }
  ShowMessageBar(462, 3, 0, "[R]ecomeçar ou [/]Finalizar esse programa ?"_cp);
  const char key = UpCase(ReadKey());
  CloseGraph();
  if (key == '/') {
    ShowFarewell();
    Halt(0);
  }
}

const char* const kMenuLines[] = {
    "             EXPLICAÇÄO DOS TIPOS DE CREPUSCULOS",
    "",
    "",
    "Crepúsculo é o período de tempo durante o qual nao se tem nem dia",
    "       completamente claro nem noite completamente escura",
    "",
    "O fenômeno está relacionado com a quantidade de luz dispersada pela",
    "                     atmosfera da Terra",
    "",
    "",
    "",
    "                                                    Media                ",
    "                                                      |                  ",
};

}  // namespace

int main() {
  const String stars(37, '*');
  ShowTitleScreen(TitleParamsFor("DuskKind"), TitleLinesAt({{2, stars}, {5, "C R E P U S C U L O S"}, {8, stars}}));
  MeasureDelayFactor();
  SpeedLevel = 5;
  for (;;) {
    ClrScr();
    for (const char* line : kMenuLines) WriteLn(Utf8ToCp850(line));
    WriteLn("[V]elocidade no Movimento das imagens: Lenta [1 2 3 4 5 6 7 8 9] Rápida = "_cp + FormatInt(SpeedLevel, 1));
    WriteLn();
    Write("[V]elocidade  [=]Continuar  [/]Fim = ");
    const char key = UpCase(ReadKey());
    if (key == '/') {
      ShowFarewell();
      Halt(0);
    }
    if (key == 'V') {
      WriteLn();
      WriteLn();
      Write("Velocidade no Movimento das imagens: Lenta [1 2 3 4 5 6 7 8 9] Rápida = "_cp);
      long typed = 0;
      ReadNumbers({&typed});
      // Every whole number is a speed: above 9 the waits are shorter, and a
      // negative speed waits as its size does (the delay scale enters each
      // wait twice). 0 would divide by zero: the old speed stays.
      if (typed != 0) SpeedLevel = typed;
      continue;
    }
    Scene();
  }
}
