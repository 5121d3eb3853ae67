// AxisWalk: the motion of the poles. Because the Earth is not rigid its body
// wobbles against the fixed axis of rotation, so the equator and the meridians
// move on the globe and a place's longitude and latitude change. A still slide
// show of two globes built up step by step, each step with a caption that
// waits for a key.
#include "vt/crt.h"
#include "vt/graph.h"
#include "vt/graphkit.h"
#include "vt/runtime.h"
#include "vt/textkit.h"
#include "vt/tilted.h"

namespace {

using namespace vt;
using namespace vt::tilted;

// The moved globe's ellipses: 6-byte arithmetic about its centre, no waits,
// far halves kept off light green and white.
const CircleVariant kMovedGlobe{.arithmetic = CircleArithmetic::Real48, .centreX = 480, .centreY = 240,
                                .skipWhite = true};

void Bar(int back, int text, const String& caption) { ShowMessageBarWait(440, back, text, caption); }

void GraphicsScript() {
  InitGraphics();
  SetBkColor(13);
  DrawTitleFrame(1, HorizDir, 5, 1, "Movimento Dos Polos");

  // The Earth at a given instant.
  SetColor(1);
  SetFillStyle(SolidFill, 9);
  Sector(160, 240, 0, 360, 100, 100);
  SetColor(4);
  Line(60, 240, 260, 240);
  OutTextXY(180, 230, "Equador");
  SetColor(2);
  Line(160, 140, 160, 90);
  Line(160, 340, 160, 390);
  SetColor(15);
  OutTextXY(165, 100, "Eixo de Rotacao");
  Bar(10, 4, "Seja a Terra num determinado instante");

  SetColor(1);
  Line(160, 140, 160, 340);
  Ellipse(160, 240, 0, 360, 40, 100);
  Ellipse(160, 240, 0, 360, 75, 100);
  SetFillStyle(SolidFill, 15);
  SetColor(15);
  Sector(126, 290, 0, 360, 3, 3);
  OutTextXY(120, 295, "A");
  Line(159, 242, 121, 242);
  OutTextXY(130, 230, "Lon");
  Ellipse(160, 240, 181, 210, 40, 100);
  OutTextXY(127, 260, "Lat");
  Bar(9, 15, "Seja A um local de Latitude e Longitude dadas");
  Bar(7, 8, "Como a Terra nao e rigida, ela oscila com relacao ao seu eixo de rotacao...");

  // The Earth after the wobble: its meridians, axis and equator turned 20 degrees.
  SetColor(1);
  SetFillStyle(SolidFill, 9);
  Sector(480, 240, 0, 360, 100, 100);
  SetColor(2);
  Line(480, 140, 480, 90);
  Line(480, 340, 480, 390);
  SetColor(15);
  OutTextXY(485, 100, "Eixo de Rotacao");
  DrawProjectedCircle(kMovedGlobe, 100, 20, 0, Real48(0.7), 1, 'C');
  DrawProjectedCircle(kMovedGlobe, 100, 20, 0, Real48(0.9), 1, 'C');
  Line(513, 147, 447, 333);
  Line(388, 205, 572, 275);
  SetFillStyle(SolidFill, 15);
  SetColor(15);
  Sector(427, 270, 0, 360, 3, 3);
  Bar(12, 15, "...passando a ocupar uma nova posicao com relacao ao eixo fixo");

  // The fixed frame in yellow, and the poles.
  SetColor(4);
  Line(380, 240, 580, 240);
  OutTextXY(490, 230, "Equador");
  SetColor(14);
  Line(480, 140, 480, 340);
  Ellipse(480, 240, 0, 360, 40, 100);
  Ellipse(480, 240, 0, 360, 75, 100);
  Ellipse(480, 240, 90, 270, 55, 100);
  OutTextXY(163, 130, "PNI");
  OutTextXY(163, 348, "PSI");
  OutTextXY(483, 130, "PN");
  OutTextXY(483, 347, "PS");
  OutTextXY(516, 133, "PNI");
  OutTextXY(440, 340, "PSI");
  Bar(10, 8, "Representemos o novo Equador e os novos meridianos");

  SetColor(15);
  Line(426, 242, 479, 242);
  OutTextXY(440, 230, "Lon");
  Bar(1, 15, "Representemos a nova Longitude.");
  Ellipse(480, 240, 181, 197, 53, 100);
  OutTextXY(430, 250, "Lat");
  Bar(15, 8, "Representemos a nova Latitude.");
  Bar(9, 15, "Conclusao: Por causa do movimento dos polos...");
  Bar(12, 15, "...variam a longitude e a latitude do local");
}

}  // namespace

int main() {
  const String rule(37, '=');
  ShowTitleScreen(TitleParamsFor("AxisWalk"),
                  TitleLinesAt({{1, rule}, {3, "M O V I M E N T O   D O S   P O L O S"}, {5, rule}}));
  ClrScr();
  GraphicsScript();
  CloseGraph();
  ShowFarewell();
  Halt(0);
}
