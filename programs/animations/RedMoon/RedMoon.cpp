// RedMoon: why the Moon stays visible, dimmed and red, during a total lunar
// eclipse. A captioned sequence draws the Sun, the Earth and its shadow, the
// Moon inside the shadow, the Earth's atmosphere acting as a converging lens
// and the red rays it bends onto the Moon; then it offers a restart.
#include "vt/crt.h"
#include "vt/graph.h"
#include "vt/graphkit.h"
#include "vt/motion.h"
#include "vt/numbers.h"
#include "vt/runtime.h"
#include "vt/textkit.h"

namespace {

using namespace vt;

char Key = 0;

void Wait(int back, int fore, const String& text) { ShowMessageBarWait(462, back, fore, text); }
void ShowBar(int back, int fore, const String& text) { ShowMessageBar(462, back, fore, text); }
void Label(int color, int x, int y, const String& text) { OutTextStyled(0, 0, 1, color, x, y, text); }

// A delay of the given milliseconds at the calibrated pace.
void Pause(int ms) { Delay(static_cast<unsigned>(Round(DelayFactor * ms))); }

// Reads a key; "F" closes the graphics and ends the program.
void EndOnF() {
  Key = UpCase(ReadKey());
  if (Key == 'F') {
    CloseGraph();
    ShowFarewell();
    Halt(0);
  }
}

// Largest x 639 and largest y 479: the figures stand at fifths of the width
// and at a third of the height.
void RunScript() {
  ClrScr();
  InitGraphics();
  SetBkColor(7);
  ClearDevice();
  DrawTitleFrame(1, 0, 4, 4, "Ver a Lua durante um Zuvudov Total?");

  motion::FilledDisc(128, 160, 70, 14);
  Label(4, 118, 160, "SOL");
  Wait(14, 4, "Admita que esse circulo represente o Sol");

  motion::FilledDisc(383, 160, 40, 9);
  Label(15, 363, 160, "TERRA");
  Wait(9, 15, "Admita que esse circulo represente a Terra");

  SetColor(2);
  Circle(383, 160, 40);
  Line(140, 90, 639, 149);
  Line(140, 230, 639, 171);
  SetFillStyle(SolidFill, 8);
  FloodFill(463, 160, 2);
  Label(15, 588, 157, "Sombra");
  Wait(13, 15, "\"Atras\" da Terra esta a sua sombra.");

  motion::FilledDisc(511, 160, 15, 15);
  Label(4, 501, 160, "LUA");
  Wait(15, 8, "Admita que esse circulo represente a Lua");

  motion::FilledDisc(511, 160, 15, 8);
  SetColor(9);
  Circle(511, 160, 15);
  Wait(9, 15, "Na sombra, a Lua deveria ficar invisivel!");

  motion::FilledDisc(511, 160, 15, 7);
  Wait(8, 15, "Mas, apesar de enfraquecida, ela continua visivel!");
  EndOnF();

  ShowBar(4, 15, "Isso porque a Terra possui uma atmosfera...");
  SetColor(15);
  for (int r = 41; r <= 55; ++r) {
    Circle(383, 160, r);
    Pause(100);
  }
  Wait(9, 15, "... que funciona como uma lente convergente.");
  EndOnF();

  SetFillStyle(SolidFill, 15);
  SetColor(15);
  Sector(383, 319, 0, 360, 5, 55);
  Wait(15, 5, "Admita que o desenho branco represente uma lente.");
  ShowBar(13, 15, "Os raios de luz que chegam na lente convergente...");

  SetColor(4);
  for (int x = 100; x <= 373; ++x)
    for (int d = 0; d <= 40; d += 10) {
      Line(x, 319 + d, x + 10, 319 + d);
      Line(x, 319 - d, x + 10, 319 - d);
      Pause(3);
    }
  for (int d = 0; d <= 40; d += 10) {
    Line(383, 319 + d, 583, 319);
    Line(383, 319 - d, 583, 319);
    Pause(400);
  }
  Wait(9, 15, "... atravessam a lente e convergem.");
  EndOnF();

  SetColor(4);
  Line(140, 90, 370, 106);
  Line(140, 230, 370, 215);
  Wait(4, 15, "Os raios vermelhos que sairam do Sol nao atingiriam a Lua...");
  ShowBar(9, 15, "...mas, por causa da LENTE ATMOSFERA, se desviam e iluminam a Lua");
  SetColor(4);
  Line(410, 112, 500, 148);
  Line(410, 209, 500, 170);

  SetColor(15);
  for (int r = 15; r >= 1; --r) {
    Circle(511, 160, r);
    Pause(500);
  }
  Wait(12, 15, "Assim, a Lua fica visivel mesmo durante o Zuvudov Total!");
  ShowBar(3, 8, "[R]ecomecar ou [/]Finalizar esse programa ?");
  Key = UpCase(ReadKey());
  CloseGraph();
}

}  // namespace

int main() {
  const String rule(39, '=');
  ShowTitleScreen(TitleParamsFor("RedMoon"),
                  TitleLinesAt({{8, rule}, {11, "E C L I P S E   T O T A L   D A   L U A"}, {14, rule}}));
  MeasureDelayFactor();
  do {
    RunScript();
  } while (Key != '/');
  ShowFarewell();
  Halt(0);
}
