// TwoViews: the motions of the Sun, the Earth and the Moon seen from the
// Earth (the Sun and the Moon circle the Earth) and seen from the Sun (the
// Earth circles the Sun and the Moon the Earth, so the Moon's path round the
// Sun is an epicycle), with dotted trails and short texts at fixed frames.
#include <initializer_list>
#include <utility>

#include "vt/crt.h"
#include "vt/graph.h"
#include "vt/graphkit.h"
#include "vt/numbers.h"
#include "vt/runtime.h"
#include "vt/solar.h"
#include "vt/textkit.h"

namespace {

using namespace vt;
using vt::solar::kRadPerDegree;
using vt::solar::PointOnCircle;

Extended DelayScale = 0;  // DelayFactor
char MenuKey = 0;

constexpr int kCx = 320, kCy = 250;

// Lines of text in one colour at one x, in the default font.
void WriteLines(int color, int x, std::initializer_list<std::pair<int, const char*>> lines) {
  for (const auto& [y, text] : lines)
    OutTextStyled(DefaultFont, HorizDir, 1, static_cast<std::int16_t>(color), static_cast<std::int16_t>(x),
                  static_cast<std::int16_t>(y), text);
}

void Disc(int x, int y, int r) { Sector(x, y, 0, 360, r, r); }

unsigned FrameDelay() { return static_cast<unsigned>(Round(70 * DelayScale)); }

// Seen from the Earth: the Sun on radius 180, the Moon on radius 140 at 13.1
// times the Sun's angle.
void ShowGeocentricMoonView() {
  SetBkColor(0);
  DrawTitleFrame(1, HorizDir, 3, 3, "Visäo Geocêntrica do movimento da Lua"_cp);
  SetDrawColors(3, 3);
  Disc(kCx, kCy, 9);
  OutTextXY(298, 265, "Terra");
  ReadKey();

  int sunX = 500, sunY = 250, moonX = 460, moonY = 250;
  for (int i = 0; i <= 360; ++i) {
    SetDrawColors(0, 0);
    Disc(sunX, sunY, 5);
    Disc(moonX, moonY, 3);
    if (i >= 1) PutPixel(moonX, moonY, 14);
    if (i >= 6) {
      int x = 0, y = 0;
      PointOnCircle(kCx, kCy, 180, (i - 5) * kRadPerDegree, x, y);
      PutPixel(x, y, 4);
    }
    SetDrawColors(4, 4);
    PointOnCircle(kCx, kCy, 180, i * kRadPerDegree, sunX, sunY);
    Disc(sunX, sunY, 5);
    OutTextCentered(15, static_cast<std::int16_t>(sunX), static_cast<std::int16_t>(sunY), "s");
    if (i == 0) {
      WriteLines(4, 510, {{247, "Sol"}});
      ReadKey();
    }
    SetDrawColors(14, 14);
    PointOnCircle(kCx, kCy, 140, 13.1L * i * kRadPerDegree, moonX, moonY);
    Disc(moonX, moonY, 3);
    if (i == 0) {
      WriteLines(14, 425, {{245, "Lua"}});
      ShowMessageBar(462, 3, 15, "Movimentos aparentes do Sol e da Lua em torno da Terra");
      ReadKey();
    }
    switch (i) {
      case 10:
        WriteLines(14, 45, {{408, "  A Lua gira em"}, {426, "volta  da Terra a"}, {447, "  cada 27 dias."}});
        break;
      case 100:
      case 250:  // the same lines in black take them away
        WriteLines(i == 100 ? 4 : 0, 460,
                   {{390, "    Parece-nos"}, {408, "que o Sol gira em"}, {426, "  nossa volta a"}, {447, "  cada 365 dias."}});
        break;
      case 310:
        WriteLines(2, 445,
                   {{390, " Quando o Sol da"}, {408, "uma volta em torno"}, {426, "da Terra,  dizemos"}, {447, " que passou 1 Ano"}});
        break;
      default:
        break;
    }
    Delay(FrameDelay());
    if (PollPauseKey(PauseMode::Standard, MenuKey)) return;
  }
  MenuKey = UpCase(ReadKey());
}

// Seen from the Sun: the Earth on radius 150, the Moon on radius 15 about the
// Earth at 12.7 times the Earth's angle.
void ShowHeliocentricMoonView() {
  SetBkColor(0);
  DrawTitleFrame(1, HorizDir, 3, 14, "Movimento da Lua: Visao Heliocêntrica"_cp);
  SetDrawColors(4, 4);
  Disc(kCx, kCy, 9);
  OutTextXY(310, 265, "SOL");
  ReadKey();

  int earthX = 470, earthY = 250, moonX = 485, moonY = 250;
  for (int i = 0; i <= 363; ++i) {
    SetDrawColors(0, 0);
    Disc(earthX, earthY, 5);
    Disc(moonX, moonY, 3);
    if (i >= 1) PutPixel(moonX, moonY, 2);  // the epicycle
    if (i >= 6) {
      int x = 0, y = 0;
      PointOnCircle(kCx, kCy, 150, (i - 5) * kRadPerDegree, x, y);
      PutPixel(x, y, 3);
    }
    SetDrawColors(3, 3);
    PointOnCircle(kCx, kCy, 150, i * kRadPerDegree, earthX, earthY);
    Disc(earthX, earthY, 5);
    OutTextCentered(15, static_cast<std::int16_t>(earthX), static_cast<std::int16_t>(earthY + 1), "T");
    if (i == 0) WriteLines(3, 420, {{250, "Terra"}});
    SetDrawColors(14, 14);
    PointOnCircle(earthX, earthY, 15, 12.7L * i * kRadPerDegree, moonX, moonY);
    Disc(moonX, moonY, 3);
    if (i == 0) {
      WriteLines(14, 500, {{250, "Lua"}});
      ShowMessageBar(462, 12, 15, "Movimentos da Terra e da Lua em torno do Sol");
      ReadKey();
    }
    Delay(FrameDelay());
    if (PollPauseKey(PauseMode::Standard, MenuKey)) return;
    switch (i) {
      case 10:
        WriteLines(14, 5, {{390, "A Lua gira em volta"}, {408, "da Terra"}});
        break;
      case 50:
        WriteLines(3, 5, {{408, "         ...  e esta"}, {426, "gira em torno do Sol!"}});
        break;
      case 100:
        WriteLines(2, 5, {{444, "Esses movimentos resultam num          "}});
        WriteLines(4, 5, {{444, "                              Epiciclo."}});
        break;
      case 120:
        WriteLines(4, 477, {{168, "Epiciclo"}});
        break;
      default:
        break;
    }
  }
  MenuKey = UpCase(ReadKey());
}

}  // namespace

int main() {
  ShowTitleScreen(TitleParamsFor("TwoViews"), TitleLinesAt({{2, "Movimentos aparentes envolvendo a Terra, o Sol e a Lua"}}));
  MeasureDelayFactor();
  DelayScale = DelayFactor * 1;
  const solar::WorldSystemsMenuTexts menu{"MOVIMENTOS ENVOLVENDO O SOL, A TERRA E A LUA",
                                          "[G]  Visao [G]eocentrica   = Terra suposta no centro.",
                                          "[H]  Visao [H]eliocentrica = Sol suposto no centro"};
  for (;;) {
    MenuKey = solar::ShowWorldSystemsMenu(menu);
    if (MenuKey == 'G') {
      InitGraphics();
      ShowGeocentricMoonView();
      CloseGraph();
    } else if (MenuKey == 'H') {
      InitGraphics();
      ShowHeliocentricMoonView();
      CloseGraph();
    } else {
      break;
    }
  }
  ShowFarewell();
  Halt(0);
}
