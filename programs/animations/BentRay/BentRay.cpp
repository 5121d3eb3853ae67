// BentRay: atmospheric refraction. Light from a star bends downwards as it
// crosses the atmosphere, so the star is seen higher than it is, and a star
// that has already set can still be seen: a real star and its observed image
// move down towards the horizon side by side.
#include <cmath>

#include "vt/crt.h"
#include "vt/graph.h"
#include "vt/graphkit.h"
#include "vt/numbers.h"
#include "vt/real48.h"
#include "vt/runtime.h"
#include "vt/textkit.h"

namespace {

using namespace vt;

constexpr int kStarHalf = 6;  // the star images are 13 x 13 squares

// The program's globals.
Real48 DelayScale;  // DelayFactor * 1
char Key = 0;       // the menu's key; the scene's pause rule writes it too

void DrawEarthWithAtmosphere(int x, int y, int r) {
  SetFillStyle(SolidFill, 6);
  SetColor(6);
  PieSlice(x, y, 0, 180, r);  // the brown upper half-disc
  SetColor(15);
  SetTextStyle(SmallFont, HorizDir, 4);
  OutTextCenteredLarge(15, x, y - 10, "Terra");
  SetColor(9);
  for (int radius = r + 1; radius <= r + r / 10; ++radius) Arc(x, y, 0, 180, radius);  // the atmosphere
}

void DrawObserverMark(int cx, int cy) {
  SetColor(4);
  Line(cx, cy - 91, cx, cy - 95);
  Circle(cx, cy - 95, 2);
}

// A star that moves: the square under it is put back at its last place, the
// square at the new place saved, and the star's image put there.
struct MovingStar {
  const ImageBuffer* image = nullptr;
  ImageBuffer background;
  int lastX = 0, lastY = 0;
  bool shown = false;

  void Place(int x, int y) {
    if (shown) PutImage(lastX - kStarHalf, lastY - kStarHalf, background, CopyPut);
    GetImage(x - kStarHalf, y - kStarHalf, x + kStarHalf, y + kStarHalf, background);
    PutImage(x - kStarHalf, y - kStarHalf, *image, CopyPut);
    lastX = x;
    lastY = y;
    shown = true;
  }
};

void ShowRefraction() {
  InitGraphics();
  const int cx = ScreenMaxX / 2, cy = (ScreenMaxY / 5) * 4;
  // The star images, made in the corner of the fresh screen before the title
  // frame clears it.
  ImageBuffer redStar, blueStar;
  MovingStar observed, real;
  observed.image = &redStar;
  real.image = &blueStar;
  GetImage(0, 0, 2 * kStarHalf, 2 * kStarHalf, observed.background);
  DrawStar(6, 6, 6, 3, 4);
  GetImage(0, 0, 2 * kStarHalf, 2 * kStarHalf, redStar);
  GetImage(0, 0, 2 * kStarHalf, 2 * kStarHalf, real.background);
  DrawStar(6, 6, 6, 3, 9);
  GetImage(0, 0, 2 * kStarHalf, 2 * kStarHalf, blueStar);
  DrawStar(6, 6, 6, 6, 0);

  DrawTitleFrame(TriplexFont, HorizDir, 3, 14, "Efeitos da Refraçao Atmosférica"_cp);
  ShowMessageBarWait(462, 3, 15, "Tecle:     C para Continuar ");
  DrawEarthWithAtmosphere(cx, cy, 90);
  ShowMessageBarWait(462, 6, 15, "Admita que o círculo marron represente a Terra..."_cp);
  ShowMessageBarWait(462, 9, 15, "...e que o anel azul represente a atmosfera da Terra.");
  DrawObserverMark(cx, cy);
  // The horizon.
  SetColor(2);
  Line(cx, cy - 91, ScreenMaxX - 20, cy - 91);
  OutTextCentered(2, ScreenMaxX - 40, cy - 96, "Horizonte");
  ShowMessageBarWait(462, 10, 0, "A linha verde representa o horizonte do observador.");
  // The zenith.
  SetColor(14);
  Line(cx, cy - 91, cx, cy - 290);
  OutTextCentered(14, cx, cy - 300, "Zênite"_cp);
  DrawObserverMark(cx, cy);
  ShowMessageBarWait(462, 14, 0, "A linha amarela representa a direçäo do zênite do observador."_cp);
  // The diagram of the bent ray, at the upper left.
  SetFillStyle(SolidFill, 9);
  SetColor(9);
  PieSlice(10, 230, 0, 90, 80);
  SetColor(15);
  OutTextXY(13, 205, "Atmosfera");
  SetColor(2);
  Line(10, 230, 10, 130);
  Line(10, 230, 110, 230);
  SetColor(15);
  OutTextXY(10, 120, "Zênite"_cp);
  OutTextXY(70, 233, "Horizonte");
  OutTextXY(10, 233, "Obs");
  ShowMessageBarWait(462, 9, 14, "Representemos o observador e a atmosfera.");
  SetColor(9);
  Line(82, 192, 152, 183);
  PutImage(146, 177, blueStar, CopyPut);
  OutTextXY(162, 179, "Posiçäo real"_cp);
  SetColor(14);
  Arc(100, 311, 100, 135, 120);
  ShowMessageBarWait(462, 1, 15, "Seja a estrela real azul.");
  ShowMessageBarWait(462, 14, 4, "Ao atravessar a atmosfera, a luz se encurva para baixo.");
  SetColor(4);
  Line(10, 230, 100, 130);
  PutImage(98, 119, redStar, CopyPut);
  OutTextXY(116, 122, "Posiçäo observada"_cp);
  ShowMessageBarWait(462, 4, 15, "A estrela vermelha representa a posiçäo observada da estrela."_cp);
  ShowMessageBarWait(462, 5, 15, "Conclusäo: A estrela observada parece mais ALTA do que sua posicao real."_cp);

  // The two stars go down, the real one on a wider circle and faster; the
  // observed one a whole degree a frame, from 90 down to 21.
  const Extended realStep = std::sqrt(std::pow(268.0L / 250, 3));
  int observedDeg = 90;
  Extended realDeg = 90;
  for (bool first = true;; first = false) {
    const Extended o = observedDeg * kRadPerDegree;
    observed.Place(static_cast<int>(cx + Round(250 * std::cos(o))), static_cast<int>(cy - Round(250 * std::sin(o))));
    const Extended r = realDeg * kRadPerDegree;
    real.Place(static_cast<int>(cx + Round(268 * std::cos(r))), static_cast<int>(cy - Round(268 * std::sin(r))));
    if (first) {
      ShowMessageBarWait(462, 4, 15, "Só no Zênite a estrela observada tem a mesma direçäo da estrela real."_cp);
      ShowMessageBar(462, 1, 15, "A estrela observada aparece (angularmente) mais acima que a estrela real.");
    }
    Delay(static_cast<std::uint16_t>(Round(Real48(400) * DelayScale)));
    if (observedDeg == 27) {
      const String set = "Estrela real ja se pôs; por causa da refraçäo ela ainda é visível."_cp;
      ShowMessageBarWait(462, 5, 15, set);
      ShowMessageBar(462, 5, 15, set);
    }
    PollPauseKey(PauseMode::Standard, Key);
    if (Key == 'F') break;
    --observedDeg;
    realDeg -= realStep;
    if (observedDeg == 20) break;
  }
  ShowMessageBarWait(462, 4, 15, "Estrela real esta täo abaixo do horizonte que nem com a refraçäo é visível."_cp);
  CloseGraph();
}

void ShowMenu() {
  SetTextColors(1, 15);
  ClrScr();
  SetTextColors(4, 15);
  ClrEol();  // the first line red
  Write(String(30, ' ') + " REFRAÇÄO ATMOSFÉRICA "_cp);
  WriteLn();
  WriteLn();
  WriteLn();
  SetTextColors(2, 15);
  Write("[R] Refraçäo Atmosférica"_cp);
  WriteLn();
  WriteLn();
  SetTextColors(0, 15);
  Write(String(50, ' ') + "[ ]Opcao         [/]Fim = ");
  Key = UpCase(ReadKey());
}

}  // namespace

int main() {
  ShowTitleScreen(TitleParamsFor("BentRay"), TitleLinesAt({{3, "EFEITOS DA REFRACAO NA ATMOSFERA TERRESTRE"}}));
  MeasureDelayFactor();
  DelayScale = DelayFactor * 1;
  do {
    ShowMenu();
    // The scene's pause rule may leave "/" here: the program then ends.
    if (Key == 'R') ShowRefraction();
  } while (Key != '/');
  ShowFarewell();
  Halt(0);
}
