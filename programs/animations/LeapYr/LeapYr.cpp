// LeapYr: the leap year in one captioned drawing. A gnomon's noon shadow falls
// a little further each year of 365 days; only after three years of 365 days
// and one of 366 does it fall back on its first mark.
#include <array>

#include "vt/crt.h"
#include "vt/graph.h"
#include "vt/graphkit.h"
#include "vt/runtime.h"
#include "vt/textkit.h"

namespace {

using namespace vt;

// The ground, the gnomon (height h at gx) and the observer's place.
constexpr int x0 = 60, x1 = 300, y0 = 300, h = 80;
constexpr int gx = x0 + h / 2;      // 100
constexpr int gy = y0 - h;          // 220, the gnomon's top
constexpr int ObserverX = x1 - h / 2;  // 260

const std::array<String, 5> MarkLabels = {
    "Sombra ao meio-dia na data inicial",
    "Sombra ao meio-dia depois de   365 dias",
    "Sombra ao meio-dia depois de 2*365 dias",
    "Sombra ao meio-dia depois de 3*365 dias",
    "Sombra ao meio-dia depois de 4*365 dias",
};

void DrawShadowMarks() {
  for (int k = 0; k <= 4; ++k) {
    const int sx = x1 - h - 6 * k;
    const int sy = y0 + 25 * (k + 1);
    SetColor(k + 3);
    Line(gx, gy, sx, y0);
    Line(sx, 305, sx, sy);
    OutTextXY(sx + 4, sy - 7, MarkLabels[k]);
    ShowMessageBarWait(462, k + 3, 15,
                       k == 0 ? "Posicao da sombra no chao, ao meio-dia, num dia qualquer"
                              : "Posicao da sombra no chao, ao meio-dia, 365 dias depois");
  }
}

void DrawLesson() {
  InitGraphics();
  DrawTitleFrame(1, 0, 3, 10, "DEFINICAO DE ANO BISSEXTO");
  ShowMessageBarWait(462, 3, 15, "Tecle:     C para Continuar ");
  DrawObserver(ObserverX, 297, 30, 9);
  SetLineStyle(SolidLn, 0, ThickWidth);
  SetColor(2);
  Line(x0, y0, x1, y0);
  SetColor(4);
  Line(gx, y0, gx, gy);
  SetColor(15);
  OutTextXY(10, 295, "Norte");
  OutTextXY(305, 295, "Sul");
  SetLineStyle(SolidLn, 0, NormWidth);
  DrawShadowMarks();

  SetColor(3);
  Line(220, 295, 220, 125);
  OutTextXY(224, 118, "Sombra ao meio-dia depois de 4*365+1 dias");
  OutTextXY(224, 133, "         ou, dito de outra forma,");
  OutTextXY(224, 148, "Sombra ao meio-dia depois de 3*365+1*366 dias");
  OutTextCentered(4, 450, 200, "Portanto, apenas depois de");
  OutTextCentered(4, 450, 215, "3 anos de 365 dias cada, e de mais");
  OutTextCentered(4, 450, 230, "1 ano  de 366 dias, e que a sombra");
  OutTextCentered(4, 450, 245, "retorna a sua posicao original.");
  ShowMessageBarWait(462, 9, 15, "Posicao da sombra no chao, ao meio-dia, 3*365+1*366 dias depois");

  OutTextCentered(10, 450, 270, "Esse quarto ano e o ANO BISSEXTO.");
  ShowMessageBar(450, 2, 15, "ANO BISSEXTO e' o ano de 366 dias depois de 3 anos de 365 dias");
  ShowMessageBarWait(462, 2, 15, "para que a sombra do gnomon, ao meio-dia, volte a sua posicao original");
  // Black text on a black bar: the upper bar is blanked.
  ShowMessageBar(450, 0, 0, "ANO BISSEXTO e o ano de 366 dias depois de 3 anos de 365 dias");
  CloseGraph();
}

}  // namespace

int main() {
  ShowTitleScreen(TitleParamsFor("LeapYr"), TitleLinesAt({{1, "DEFINICAO DO ANO BISSEXTO"}}));
  MeasureDelayFactor();  // calibrated as in every animation, though no delay follows
  char key = 0;
  do {
    DrawLesson();
    Write("[R]ecomecar  [/]Fim = ");
    key = UpCase(ReadKey());
  } while (key == 'R');
  ShowFarewell();
  Halt(0);
}
