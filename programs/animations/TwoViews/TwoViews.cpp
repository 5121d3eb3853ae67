// TwoViews: the motions of the Sun, the Earth and the Moon seen from the
// Earth (the Sun and the Moon circle the Earth) and seen from the Sun (the
// Earth circles the Sun and the Moon the Earth, so the Moon's path round the
// Sun is an epicycle), with dotted trails and short texts at fixed frames.
#include <functional>
#include <initializer_list>

#include "vt/crt.h"
#include "vt/graph.h"
#include "vt/graphkit.h"
#include "vt/numbers.h"
#include "vt/runtime.h"
#include "vt/solar.h"
#include "vt/textkit.h"

namespace {

using namespace vt;
using vt::solar::PointOnCircle;

Extended DelayScale = 0;  // DelayFactor
char MenuKey = 0;

constexpr int kCx = 320, kCy = 250;

// Lines of text in one colour at one x, in the default font.
struct TextLine {
  int y;
  const char* text;
};
void WriteLines(int color, int x, std::initializer_list<TextLine> lines) {
  for (const TextLine& line : lines)
    OutTextStyled(DefaultFont, HorizDir, 1, static_cast<std::int16_t>(color), static_cast<std::int16_t>(x),
                  static_cast<std::int16_t>(line.y), line.text);
}

// Texts written at a fixed frame of a view.
struct FrameText {
  int frame;
  int color;
  int x;
  std::initializer_list<TextLine> lines;
};

void Disc(int x, int y, int r) { Sector(x, y, 0, 360, r, r); }

// What tells the two views apart. The outer body (the Sun seen from the
// Earth, the Earth seen from the Sun) circles the centre with a trail 5
// degrees behind it; the Moon circles the centre or the outer body and leaves
// a dot at each place it leaves.
struct MoonView {
  int outerRadius;
  int outerColor;
  int outerTrailColor;
  int outerStartX;
  const char* outerLetter;  // in white on the outer body
  int letterDy;
  int moonRadius;
  Extended moonTurns;  // the Moon's degrees per degree of the outer body
  bool moonAboutOuter;
  int moonTrailColor;
  int moonStartX;
  int lastFrame;
  std::function<void()> outerAtStart;  // after the outer body's first disc
  std::function<void()> moonAtStart;   // after the Moon's first disc
  bool textsAfterDelay;  // a frame's texts after its delay, not before
  std::initializer_list<FrameText> frameTexts;
};

void WriteFrameTexts(std::initializer_list<FrameText> texts, int frame) {
  for (const FrameText& t : texts)
    if (t.frame == frame) WriteLines(t.color, t.x, t.lines);
}

// The view's frames; "F" in a pause leaves at once, otherwise one more key
// after the last frame.
void RunMoonView(const MoonView& v) {
  int outerX = v.outerStartX, outerY = kCy, moonX = v.moonStartX, moonY = kCy;
  for (int i = 0; i <= v.lastFrame; ++i) {
    SetDrawColors(0, 0);
    Disc(outerX, outerY, 5);
    Disc(moonX, moonY, 3);
    if (i >= 1) PutPixel(moonX, moonY, v.moonTrailColor);
    if (i >= 6) {
      int x = 0, y = 0;
      PointOnCircle(kCx, kCy, v.outerRadius, (i - 5) * kRadPerDegree, x, y);
      PutPixel(x, y, v.outerTrailColor);
    }
    SetDrawColors(static_cast<std::int16_t>(v.outerColor), static_cast<std::int16_t>(v.outerColor));
    PointOnCircle(kCx, kCy, v.outerRadius, i * kRadPerDegree, outerX, outerY);
    Disc(outerX, outerY, 5);
    OutTextCentered(15, static_cast<std::int16_t>(outerX), static_cast<std::int16_t>(outerY + v.letterDy),
                    v.outerLetter);
    if (i == 0) v.outerAtStart();
    SetDrawColors(14, 14);
    PointOnCircle(v.moonAboutOuter ? outerX : kCx, v.moonAboutOuter ? outerY : kCy, v.moonRadius,
                  v.moonTurns * i * kRadPerDegree, moonX, moonY);
    Disc(moonX, moonY, 3);
    if (i == 0) v.moonAtStart();
    if (!v.textsAfterDelay) WriteFrameTexts(v.frameTexts, i);
    Delay(static_cast<unsigned>(Round(70 * DelayScale)));
    if (PollPauseKey(PauseMode::Standard, MenuKey)) return;
    if (v.textsAfterDelay) WriteFrameTexts(v.frameTexts, i);
  }
  MenuKey = UpCase(ReadKey());
}

// Seen from the Earth: the Sun on radius 180, the Moon on radius 140 at 13.1
// times the Sun's angle.
constexpr std::initializer_list<TextLine> kSunSeemsToCircle{
    {390, "    Parece-nos"}, {408, "que o Sol gira em"}, {426, "  nossa volta a"}, {447, "  cada 365 dias."}};

void ShowGeocentricMoonView() {
  SetBkColor(0);
  DrawTitleFrame(1, HorizDir, 3, 3, "Visäo Geocêntrica do movimento da Lua"_cp);
  SetDrawColors(3, 3);
  Disc(kCx, kCy, 9);
  OutTextXY(298, 265, "Terra");
  ReadKey();
  RunMoonView({180, 4, 4, 500, "s", 0, 140, 13.1L, false, 14, 460, 360,
               [] {
                 WriteLines(4, 510, {{247, "Sol"}});
                 ReadKey();
               },
               [] {
                 WriteLines(14, 425, {{245, "Lua"}});
                 ShowMessageBar(462, 3, 15, "Movimentos aparentes do Sol e da Lua em torno da Terra");
                 ReadKey();
               },
               false,
               {{10, 14, 45, {{408, "  A Lua gira em"}, {426, "volta  da Terra a"}, {447, "  cada 27 dias."}}},
                {100, 4, 460, kSunSeemsToCircle},
                {250, 0, 460, kSunSeemsToCircle},  // the same lines in black take them away
                {310, 2, 445,
                 {{390, " Quando o Sol da"}, {408, "uma volta em torno"}, {426, "da Terra,  dizemos"},
                  {447, " que passou 1 Ano"}}}}});
}

// Seen from the Sun: the Earth on radius 150, the Moon on radius 15 about the
// Earth at 12.7 times the Earth's angle: an epicycle.
void ShowHeliocentricMoonView() {
  SetBkColor(0);
  DrawTitleFrame(1, HorizDir, 3, 14, "Movimento da Lua: Visao Heliocêntrica"_cp);
  SetDrawColors(4, 4);
  Disc(kCx, kCy, 9);
  OutTextXY(310, 265, "SOL");
  ReadKey();
  RunMoonView({150, 3, 3, 470, "T", 1, 15, 12.7L, true, 2, 485, 363, [] { WriteLines(3, 420, {{250, "Terra"}}); },
               [] {
                 WriteLines(14, 500, {{250, "Lua"}});
                 ShowMessageBar(462, 12, 15, "Movimentos da Terra e da Lua em torno do Sol");
                 ReadKey();
               },
               true,
               {{10, 14, 5, {{390, "A Lua gira em volta"}, {408, "da Terra"}}},
                {50, 3, 5, {{408, "         ...  e esta"}, {426, "gira em torno do Sol!"}}},
                {100, 2, 5, {{444, "Esses movimentos resultam num          "}}},
                {100, 4, 5, {{444, "                              Epiciclo."}}},  // over the line before
                {120, 4, 477, {{168, "Epiciclo"}}}}});
}

}  // namespace

int main() {
  ShowTitleScreen(TitleParamsFor("TwoViews"), TitleLinesAt({{2, "Movimentos aparentes envolvendo a Terra, o Sol e a Lua"}}));
  MeasureDelayFactor();
  DelayScale = DelayFactor * 1;
  const solar::WorldSystemsMenuTexts menu{"MOVIMENTOS ENVOLVENDO O SOL, A TERRA E A LUA",
                                          "[G]  Visao [G]eocentrica   = Terra suposta no centro.",
                                          "[H]  Visao [H]eliocentrica = Sol suposto no centro"};
  solar::RunWorldSystemsMenu(menu, MenuKey, ShowGeocentricMoonView, ShowHeliocentricMoonView);
  ShowFarewell();
  Halt(0);
}
