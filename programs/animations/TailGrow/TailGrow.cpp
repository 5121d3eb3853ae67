// TailGrow: the structure of a comet. On its ellipse round the Sun the comet
// shows the nucleus alone far out, then a growing coma, then a tail that
// always points away from the Sun; the first orbit stops at each change with a
// caption and a panel of the part that has just appeared, then the orbit goes
// on without captions until "F".
#include "vt/comets.h"
#include "vt/crt.h"
#include "vt/graph.h"
#include "vt/graphkit.h"
#include "vt/numbers.h"
#include "vt/runtime.h"
#include "vt/textkit.h"

namespace {

using namespace vt;
using namespace vt::comets;

Extended DelayScale = 0;  // 100 / DelayFactor
char Key = 0;

enum class Stage { None, Far, Coma, Tail };

// The captions and panels of the first orbit.
struct StageState {
  bool captionsActive = true;
  Stage stage = Stage::None;
  bool nucleusShown = false, comaShown = false, tailShown = false;
} Stages;

// A panel's background, the Sun's quarter disc in its top-right corner and the
// nucleus; gives the nucleus's centre and radius.
void DrawPanelFrame(int x1, int y1, int x2, int y2, int background, int& nx, int& ny, int& r) {
  const int w = x2 - x1;
  SetFillStyle(SolidFill, background);
  Bar(x1, y1, x2, y2);
  SetFillStyle(SolidFill, 4);
  SetColor(4);
  PieSlice(x2, y1, 180, 270, w / 5);
  OutTextCentered(15, static_cast<std::int16_t>(x2 - 12), static_cast<std::int16_t>(y1 + 10), "Sol");
  nx = x1 + 4 * (w / 10);
  ny = y2 - 3 * (w / 10);
  r = w / 10;
  SetFillStyle(SolidFill, 9);
  SetColor(9);
  PieSlice(nx, ny, 0, 360, r);
}

// Rings round the nucleus, j = 0..m pixels in and out of its edge.
void DrawRings(int nx, int ny, int r, int m, unsigned delayMs, bool delayEach) {
  SetColor(14);
  for (int j = 0; j <= m; ++j) {
    Circle(nx, ny, r - j);
    Circle(nx, ny, r + j);
    if (delayEach) Delay(delayMs);
  }
}

void ShowNucleusPanel(int x1, int y1, int x2, int y2) {
  int nx = 0, ny = 0, r = 0;
  DrawPanelFrame(x1, y1, x2, y2, 15, nx, ny, r);
  OutTextCentered(9, static_cast<std::int16_t>(nx), static_cast<std::int16_t>(ny + r + 10), "Núcleo"_cp);
  Key = ReadKey();
}

void ShowComaPanel(int x1, int y1, int x2, int y2) {
  int nx = 0, ny = 0, r = 0;
  DrawPanelFrame(x1, y1, x2, y2, 7, nx, ny, r);
  const int m = (r / 6) * 5;
  OutTextCentered(14, static_cast<std::int16_t>(nx), static_cast<std::int16_t>(ny + r + m + 10), "Cabeleira");
  DrawRings(nx, ny, r, m, static_cast<unsigned>(Round(9 * DelayScale)), true);
  Key = ReadKey();
}

void ShowTailPanel(int x1, int y1, int x2, int y2) {
  int nx = 0, ny = 0, r = 0;
  DrawPanelFrame(x1, y1, x2, y2, 15, nx, ny, r);
  const int m = r / 2;
  DrawRings(nx, ny, r, m, 0, false);
  OutTextCentered(3, static_cast<std::int16_t>(nx), static_cast<std::int16_t>(ny + r + m + 10), "Cauda");
  SetColor(3);
  const unsigned delayMs = static_cast<unsigned>(Round(5 * DelayScale));
  for (int radius = r + m + 1; radius <= r + 6 * m; ++radius) {  // the tail opens away from the Sun
    Arc(nx, ny, 190, 230, radius);
    Delay(delayMs);
  }
  Key = ReadKey();
}

// The stage step of each frame: a caption (and the first time a panel) when
// the comet's figure changes, until the first orbit is done.
void ShowCometStage(const CometFrame& f) {
  if (!Stages.captionsActive) return;
  const int n = f.nucleusRadius, k = f.comaRadius, t = f.tailLength;
  if (n > k && Stages.stage != Stage::Far) {
    ShowMessageBar(462, 9, 15, "Longe do Sol, o cometa e' uma bola de rocha e gelo");
    if (!Stages.nucleusShown) {
      ShowNucleusPanel(10, 325, 160, 455);
      Stages.nucleusShown = true;
    }
    Stages.stage = Stage::Far;
  }
  if (n < k && k > t && Stages.stage != Stage::Coma) {
    if (f.anomaly > 180) {  // coming in
      ShowMessageBarWait(462, 5, 15, "Razoavelmente perto do Sol, o cometa se aquece e...");
      ShowMessageBar(462, 5, 15, "... parte do gelo passa para vapor, formando a Cabeleira");
      if (!Stages.comaShown) {
        ShowComaPanel(250, 325, 400, 455);
        Stages.comaShown = true;
      }
      ShowMessageBar(462, 10, 0, "Quanto mais perto do Sol, maior o tamanho da cabeleira.");
    } else {  // going out
      ShowMessageBarWait(462, 5, 15, "Mais ou menos loge do Sol, o vento solar enfraquece e a cauda desaparece.");
      ShowMessageBar(462, 14, 4, "Mais ou menos longe do Sol, o cometa aparece apenas com o núcleo e a cabeleira."_cp);
    }
    Stages.stage = Stage::Coma;
  }
  if (k < t && Stages.stage != Stage::Tail) {
    ShowMessageBar(462, 12, 15, "Muito perto do Sol, o vento solar assopra a cabeleira, formando a Cauda.");
    if (!Stages.tailShown) {
      ShowTailPanel(480, 325, 630, 455);
      Stages.tailShown = true;
    }
    ShowMessageBar(462, 11, 0, "Quanto mais perto do Sol, maior a cauda do cometa. E sempre oposta ao Sol");
    Stages.stage = Stage::Tail;
  }
  if (f.anomaly == 179) {
    Stages.captionsActive = false;
    ShowMessageBar(462, 3, 0, "Recomeça o ciclo!"_cp);
  }
}

}  // namespace

int main() {
  const String rule(59, '=');
  ShowTitleScreen(TitleParamsFor("TailGrow"), TitleLinesAt({{1, rule}, {2, "ESTRUTURA DE UM COMETA"}, {3, rule}}));
  MeasureDelayFactor();
  DelayScale = 100 / DelayFactor;

  InitGraphics();
  DrawTitleFrame(1, HorizDir, 4, 2, "Estrutura de um Cometa");
  ShowMessageBarWait(462, 3, 15, "Tecle:     C para Continuar     P para Parar a imagem      F para Finalizar");

  const int sx = ScreenMaxX / 2 + 50, sy = ScreenMaxY / 2 - 55;
  SetColor(4);
  SetFillStyle(SolidFill, 4);
  Sector(sx, sy, 0, 360, 15, 15);
  OutTextCentered(15, static_cast<std::int16_t>(sx), static_cast<std::int16_t>(sy), "Sol");

  const int cx = OrbitCenterX(sx, 170, 110);
  PlotOrbit(cx, sy, 170, 110, 14);
  MoveComet(StagedRun(DelayScale, ShowCometStage), cx, sy, 170, 110, Key);

  CloseGraph();
  ShowFarewell();
  Halt(0);
}
