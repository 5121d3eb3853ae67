#include "moonphases.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "vt/crt.h"
#include "vt/graph.h"
#include "vt/graphkit.h"
#include "vt/numbers.h"
#include "vt/real48.h"
#include "vt/runtime.h"
#include "vt/textkit.h"

namespace vt::moonface {

namespace {

const String kSceneKeys = "Tecle:     C para Continuar     P para Parar a imagem      F para Finalizar";

// The program's globals.
Real48 DelayScale;     // 1 / DelayFactor
char MenuKey = 0;      // the menu's key; the scenes' pause rule writes it too
char WaitKey = 0;      // the scenes' plain waits
bool PhasesRunning = false;

// Every text of the scenes: the default font, horizontal, size 1.
void Say(int color, int x, int y, const String& text) { OutTextStyled(0, HorizDir, 1, color, x, y, text); }

void AwaitKey() { WaitKey = ReadKey(); }

// The pause rule between frames; true when the user ended with "F".
bool PauseRule() { return PollPauseKey(PauseMode::Standard, MenuKey); }

void StartGraphics(const MoonPhasesVariant& v) {
  if (v.driverInBgiDir)
    InitGraphicsBgiDir();
  else
    InitGraphics();
}

void SceneTitle(std::optional<int> atX, std::int16_t size, std::int16_t color, const String& title) {
  if (atX)
    DrawTitleFrameAt(TriplexFont, HorizDir, size, color, static_cast<std::int16_t>(*atX), 0, title, 0);
  else
    DrawTitleFrame(TriplexFont, HorizDir, size, color, title);
}

// Every scene opens on the grey background with its title and the keys' caption.
void OpenScene(std::optional<int> titleX, std::int16_t size, std::int16_t color, const String& title) {
  SetBkColor(7);
  SceneTitle(titleX, size, color, title);
  ShowMessageBarWait(462, 3, 15, kSceneKeys);
}

std::uint16_t FrameDelay(int ms) { return static_cast<std::uint16_t>(Round(Real48(ms) * DelayScale)); }

// Short arcs of growing radius about (x, y), one per frame; false when the
// user ended the scene with "F".
bool SpreadRays(int x, int y, int startAngle, int endAngle, int firstRadius, int count) {
  for (int i = 0; i < count; ++i) {
    Ellipse(x, y, startAngle, endAngle, firstRadius + 10 * i, firstRadius + 10 * i);
    Delay(FrameDelay(150));
    if (PauseRule()) return false;
  }
  return true;
}

void ShowLuminousAndLitBodies(const MoonPhasesVariant& v) {
  OpenScene(v.litBodiesTitleX, 4, 9, "Corpo Luminoso ou Iluminado");
  // The Earth: the top of a disc whose centre lies below the screen.
  SetDrawColors(3, 3);
  Sector(320, 558, 0, 180, 150, 150);
  Say(8, 300, 460, "Terra");
  AwaitKey();
  // The person.
  SetColor(4);
  Circle(320, 400, 3);
  Line(320, 403, 320, 408);
  Say(4, 295, 420, "Pessoa");
  AwaitKey();
  // The Sun.
  SetDrawColors(4, 4);
  Sector(60, 100, 0, 360, 50, 50);
  Say(15, 50, 97, "Sol");
  Say(4, 120, 71, "Corpo Luminoso...");
  AwaitKey();
  Say(4, 120, 91, "... gera a Luz que emite.");
  // Rays to the Earth.
  SetColor(4);
  if (!SpreadRays(60, 100, 307, 314, 50, 35)) return;
  AwaitKey();
  // The Moon.
  SetDrawColors(14, 14);
  Sector(468, 200, 0, 360, 30, 30);
  Say(0, 457, 197, "Lua");
  Say(14, 500, 220, "Corpo");
  Say(14, 480, 240, "Iluminado...");
  // Rays to the Moon.
  SetColor(4);
  if (!SpreadRays(60, 100, 342, 350, 50, 35)) return;
  Say(14, 450, 280, "... apenas");
  Say(14, 435, 300, "reflete a");
  Say(14, 420, 320, "luz que");
  Say(14, 405, 340, "recebe do Sol.");
  // Rays reflected towards the Earth.
  SetColor(14);
  if (!SpreadRays(468, 200, 230, 240, 30, 22)) return;
  AwaitKey();
  if (KeyPressed()) AwaitKey();
}

// The inset's status label below "Lua": one line, or two.
constexpr int kStatusX = 158, kStatusY = 428, kStatusLine = 18;

// A caption of the inset: the caption waits for a key, then the pause rule
// runs when one more key is already waiting ("F" ends the scene after this
// frame).
void InsetCaption(std::int16_t back, std::int16_t fore, const String& text) {
  ShowMessageBarWait(462, back, fore, text);
  if (PauseRule()) PhasesRunning = false;
}

// The status label around a phase's caption: the running status erased, the
// phase's name (one or two lines) shown while the caption waits, then erased
// and the next status shown.
void PhaseCaption(const char* status, std::initializer_list<const char*> phaseName, std::int16_t back,
                  std::int16_t fore, const String& caption, const char* nextStatus) {
  Say(7, kStatusX, kStatusY, status);
  int y = kStatusY;
  for (const char* line : phaseName) Say(4, kStatusX, std::exchange(y, y + kStatusLine), line);
  InsetCaption(back, fore, caption);
  y = kStatusY;
  for (const char* line : phaseName) Say(7, kStatusX, std::exchange(y, y + kStatusLine), line);
  Say(14, kStatusX, kStatusY, nextStatus);
}

// Half of an ellipse of the inset's disc: E(a, b, rx) of the drawing.
void InsetHalf(int startAngle, int endAngle, long xRadius) {
  Ellipse(75, 395, startAngle, endAngle, static_cast<int>(xRadius), 60);
}

// The Moon's face for frame q, drawn over what the earlier frames left: the
// lit part is painted yellow stroke by stroke, then painted back dark grey.
// The terminator's half-width changes linearly with the phase angle.
void MoonPhaseInset(int q) {
  const int p = PhaseAngle(q);
  const Extended twoThirds = 2.0L * std::abs(p) / 3;
  SetColor(14);
  Circle(75, 395, 60);
  if (q == 0) {  // the whole disc dark
    SetFillStyle(SolidFill, 8);
    FloodFill(75, 395, 14);
  }
  if (p > 90) InsetHalf(90, 270, Round(twoThirds) - 60);
  if (p == 90) {
    Line(75, 335, 75, 455);
    Say(14, 248, 60, "Lua Quarto-Crescente");
    PhaseCaption("Crescendo", {"Quarto-", "Crescente"}, 15, 1,
                 "A metade esquerda do disco visivel da Lua esta iluminado", "Crescendo");
  }
  if (q == 0) {  // the lit crescent at the left edge
    SetFillStyle(SolidFill, 14);
    FloodFill(17, 400, 14);
    Say(10, kStatusX, 410, "Lua");
    Say(14, kStatusX, kStatusY, "Crescendo");
    AwaitKey();
    if (PauseRule()) PhasesRunning = false;
  }
  if (p > 0 && p < 90) InsetHalf(270, 450, Round(60 - twoThirds));
  if (p == 0) {
    Say(14, 495, 205, " Lua");
    Say(14, 495, 223, "Cheia");
    PhaseCaption("Crescendo", {"Cheia"}, 4, 14, "Todo o disco visivel da Lua esta iluminado", "Minguando");
  }
  if (p >= -179 && p < 0) SetColor(8);
  if (p > -90 && p < 0) InsetHalf(90, 270, Round(60 - twoThirds));
  if (p == -90) {
    Line(75, 335, 75, 455);
    Say(14, 242, 370, "         Lua        ");
    Say(14, 242, 388, "       Quarto-");
    Say(14, 242, 406, "      Minguante");
    PhaseCaption("Minguando", {"Quarto-", "Minguante"}, 14, 8,
                 "A metade direita do disco visivel da Lua esta iluminado", "Minguando");
  }
  if (p >= -179 && p < -90) InsetHalf(270, 450, Round(twoThirds - 60));
  if (p == -180) {
    Say(14, 114, 205, " Lua");
    Say(14, 114, 223, "Nova");
    PhaseCaption("Minguando", {"Nova"}, 8, 14, "Todo o disco visivel da Lua esta escuro", "Crescendo");
  }
}

void DrawOrbit() {
  SetColor(15);
  Ellipse(325, 220, 0, 360, 150, 130);
}

void ShowMoonPhases(const MoonPhasesVariant& v) {
  OpenScene(v.phasesTitleX, 5, 4, "Fases da Lua");
  // The Sun at the left edge.
  SetDrawColors(4, 4);
  Sector(1, 220, 271, 360, 35, 35);
  Sector(1, 220, 0, 90, 35, 35);
  Say(15, 2, 217, "Sol");
  AwaitKey();
  // The Earth: the day half towards the Sun blue, the night half dark grey.
  SetDrawColors(1, 1);
  Circle(375, 220, 20);
  Line(375, 200, 375, 240);
  FloodFill(370, 220, 1);
  SetFillStyle(SolidFill, 8);
  FloodFill(380, 220, 1);
  Say(15, 356, 217, "Terra");
  AwaitKey();
  // The orbit and the inset's frame.
  DrawOrbit();
  Say(10, 35, 295, "Aparência"_cp);
  Say(10, 35, 313, " da  Lua");
  SetColor(4);
  Rectangle(0, 330, 150, 459);
  ShowMessageBarWait(462, 14, 4, "A Lua sera representada conforme vista do hemisferio Sul da Terra");

  int q = 0;
  int moonX = 0, moonY = 0;
  PhasesRunning = true;
  while (PhasesRunning) {
    if (q >= 1) {  // erase the Moon and mend the orbit
      SetDrawColors(7, 7);
      Sector(moonX, moonY, 0, 360, 12, 12);
      DrawOrbit();
    }
    const Extended a = (150 - q) * kRadPerDegree;
    moonX = static_cast<int>(325 + Round(150 * std::cos(a)));
    moonY = static_cast<int>(220 - Round(130 * std::sin(a)));
    // At the top and the bottom of the orbit the halves turn towards the Sun.
    const int turn = q == 60 ? 20 : q == 240 ? -20 : 0;
    SetDrawColors(14, 14);
    Sector(moonX, moonY, 90 + turn, 270 + turn, 12, 12);
    SetDrawColors(8, 8);
    Sector(moonX, moonY, 270 + turn, 360, 12, 12);
    Sector(moonX, moonY, 0, 90 + turn, 12, 12);
    MoonPhaseInset(q);
    Delay(FrameDelay(40));
    if (PauseRule()) PhasesRunning = false;
    q = q == 360 ? 1 : q + 1;
  }
}

void ShowMenu(const MoonPhasesVariant& v) {
  ClrScr();
  WriteLn("Fases da Lua e diferenca entre corpos luminosos e iluminados");
  WriteLn();
  WriteLn("[D]  [D]iferenca entre corpos luminosos e iluminados");
  WriteLn("[L]  Fases da [L]ua");
  WriteLn();
  Write(v.menuPrompt);
  MenuKey = UpCase(ReadKey());
}

}  // namespace

int PhaseAngle(int q) {
  const int p = 150 - q;
  return p < -180 ? std::abs(p + 360) : p;
}

void RunMoonPhases(const MoonPhasesVariant& v) {
  ShowTitleScreen(TitleParamsFor(v.program),
                  TitleLinesAt({{3, "FASES DA LUA"}, {5, "E"}, {7, "DIFERENCA ENTRE CORPO LUMINOSO E CORPO ILUMINADO"}}));
  MeasureDelayFactor();
  DelayScale = 1 / DelayFactor;
  do {
    ShowMenu(v);
    if (MenuKey == 'D') {
      StartGraphics(v);
      ShowLuminousAndLitBodies(v);
      CloseGraph();
    }
    // The D scene's pause rule may have left "L" here: the phases follow.
    if (MenuKey == 'L') {
      StartGraphics(v);
      ShowMoonPhases(v);
      CloseGraph();
    }
    ClrScr();
    Write(v.restartPrompt);
    MenuKey = UpCase(ReadKey());
  } while (MenuKey == 'R');
  ShowFarewell();
  Halt(0);
}

}  // namespace vt::moonface
