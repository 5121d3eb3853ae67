// ScaleCmp: the Sun, the Earth and the Moon compared on one scale each: their
// diameters side by side, and their distances on one line with the Sun's
// light spreading towards the Earth.
#include "vt/crt.h"
#include "vt/graph.h"
#include "vt/graphkit.h"
#include "vt/numbers.h"
#include "vt/runtime.h"
#include "vt/textkit.h"

namespace {

using namespace vt;

// The program's globals.
char MenuKey = 0;  // the menu's key
char WaitKey = 0;  // the scenes' waits

void AwaitKey() { WaitKey = ReadKey(); }

// The distance scene's texts: the default font, horizontal, size 1.
void Say(int color, int x, int y, const String& text) { OutTextStyled(0, HorizDir, 1, color, x, y, text); }

// A small body of the diameter scene: its disc at (x, 250), its name and its
// diameter in km below, and its caption.
void ShowSmallBody(int color, int x, int radius, int nameX, const String& name, int sizeX, const String& size,
                   std::int16_t barBack, std::int16_t barFore, const String& caption) {
  SetDrawColors(color, color);
  Sector(x, 250, 0, 360, radius, radius);
  SetColor(15);
  OutTextXY(nameX, 265, name);
  OutTextXY(sizeX, 280, size);
  ShowMessageBarWait(462, barBack, barFore, caption);
}

void ShowDiameters() {
  SetBkColor(0);
  DrawTitleFrame(TriplexFont, HorizDir, 6, 2, "Diâmetros comparados"_cp);
  // The Sun: the right half of a disc centred on the left edge.
  SetColor(4);
  SetFillStyle(SolidFill, 4);
  Sector(1, 250, 0, 90, 200, 200);
  Sector(1, 250, 270, 360, 200, 200);
  SetColor(15);
  OutTextXY(10, 255, "SOL");
  OutTextXY(2, 280, "1.400.000 km");
  ShowMessageBarWait(462, 4, 0, "Diametro do Sol");
  ShowSmallBody(9, 410, 2, 395, "Terra", 390, "12.700", 9, 15, "Diametro da Terra");
  ShowSmallBody(14, 600, 1, 590, "Lua", 580, "3.500", 14, 0, "Comparacao entre os tamanhos do Sol, da Terra e da Lua");
}

void ShowDistances() {
  DrawTitleFrame(TriplexFont, HorizDir, 6, 5, "Distâncias comparadas"_cp);
  ShowMessageBar(462, 12, 15, "Distancias comparadas.    [C]ontinuar");
  // The Sun.
  SetDrawColors(4, 4);
  Sector(50, 250, 0, 360, 2, 2);
  Say(4, 40, 260, "SOL");
  AwaitKey();
  // The Earth.
  SetDrawColors(3, 3);
  Sector(550, 250, 0, 360, 1, 1);
  Say(3, 530, 260, "Terra");
  Say(3, 5, 380, "Distância Sol-Terra = 150 000 000 km."_cp);
  AwaitKey();
  // The Moon.
  SetDrawColors(14, 14);
  Sector(554, 250, 0, 360, 1, 1);
  Say(14, 543, 225, "Lua");
  Say(14, 5, 400, "Distância Lua-Terra =     380 000 km."_cp);
  AwaitKey();
  Say(14, 320, 400, "A Luz da Lua chega a Terra em 1 segundo");
  AwaitKey();
  Say(3, 320, 380, "A luz do Sol viaja 8min 15s até a Terra"_cp);
  // The Sun's light, in short arcs across the line, reaching the Earth at the
  // last one; no key is looked at meanwhile.
  SetColor(4);
  for (int a = 1; a <= 50; ++a) {
    Ellipse(50, 250, 355, 5, 10 * a, 10 * a);
    Delay(static_cast<std::uint16_t>(Round(10 * DelayFactor)));
  }
  // The Earth's dot again over the arcs.
  SetDrawColors(3, 3);
  Sector(550, 250, 0, 360, 1, 1);
  ShowMessageBarWait(462, 9, 15, "Da Terra, o Sol esta cerca de 400 vezes mais longe que a Lua");
}

void ShowMenu() {
  ClrScr();
  Write(String(20, ' ') + "Tamanhos e distancias comparados entre Terra, Lua e Sol");
  WriteLn();
  WriteLn();
  WriteLn(" [T]amanhos comparados");
  WriteLn(" [D]istancias comparadas");
  WriteLn();
  Write("[ ]Opcao  [/]Fim = ");
  MenuKey = UpCase(ReadKey());
}

}  // namespace

int main() {
  ShowTitleScreen(TitleParamsFor("ScaleCmp"),
                  TitleLinesAt({{3, "COMPARACAO ENTRE TAMANHOS E DISTANCIAS NO SISTEMA SOLAR"}, {5, "( Sol, Terra e Lua )"}}));
  MeasureDelayFactor();
  for (;;) {
    ShowMenu();
    if (MenuKey == '/') break;
    if (MenuKey == 'T') {
      InitGraphics();
      ShowDiameters();
      CloseGraph();
    } else if (MenuKey == 'D') {
      InitGraphics();
      ShowDistances();
      CloseGraph();
    }
  }
  ShowFarewell();
  Halt(0);
}
