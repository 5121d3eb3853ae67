// SunYear: the Sun's apparent yearly motion along the ecliptic. The sphere
// with the equator's plane and the tilted ecliptic is drawn at the centre and
// seen edge-on in a small side view; then the Sun moves one day per step from
// the chosen date on, the date box counting the days, and at each equinox and
// solstice its place is labelled, the season that begins in the southern
// hemisphere is announced and a yellow mark is left there.
#include <array>

#include "vt/calendarmath.h"
#include "vt/crt.h"
#include "vt/graph.h"
#include "vt/graphkit.h"
#include "vt/spherecommon.h"
#include "vt/sphereview.h"
#include "vt/sunephemeris.h"
#include "vt/textkit.h"

namespace {

using namespace vt;
using namespace vt::sphere;

SkyMotionValues Form;  // the date is ViewDay, ViewMonth and Form.ViewYear
int MainSunX = 0;
int MainSunY = 0;
int SideSunX = 0;
int SideSunY = 0;
ImageBuffer MainSunImage;  // the squares under the two Sun discs
ImageBuffer SideSunImage;
bool YearLoopRunning = false;

// The figures: the main sphere at the screen's centre, the side view.
constexpr int kMainRadius = 150;
constexpr Extended kMainViewH = 10, kMainViewV = 20;
constexpr int kSideX = 80, kSideY = 110, kSideRadius = 70;
constexpr int kSunColor = 4;

// The sky's circle and the equator's plane seen from (h, v), filled.
void DrawEquatorPlane(int cx, int cy, int r, Extended h, Extended v) {
  SetColor(1);
  SetLineStyle(SolidLn, 0, NormWidth);
  Circle(cx, cy, r);
  SetColor(3);
  DrawDiurnalCircle(cx, cy, r - 2, 0, 360, 90, 0, h, v, 3);
  SetFillStyle(SolidFill, 3);
  FloodFill(cx, cy, 3);
  SetTextJustify(CenterText, TopText);
  OutTextXY(cx + r / 2, cy + 2 + r / 3, "Equador");
  SetTextJustify(LeftText, TopText);
}

// The equator's plane, the Earth with its poles and the ecliptic, tilted
// 23.5 degrees from the equator, seen from (h, v).
void DrawEclipticPlane(int cx, int cy, int r, Extended h, Extended v) {
  DrawEquatorPlane(cx, cy, r, h, v);
  DrawEarthGlobe(cx, cy, r >> 3);
  SetTextJustify(CenterText, TopText);
  SetColor(0);
  OutTextXY(cx, cy - (r >> 3) - 10, "PN");
  OutTextXY(cx, cy + (r >> 3) + 5, "PS");
  SetColor(4);
  OutTextXY(cx - r / 2 + 10, cy + r / 2, "Ecliptica");
  DrawDiurnalCircle(cx, cy, r, 0, 360, 66.5L, 0, h, v, 4);
  OutTextXY(cx, cy + r + 5, "Posicao");
  OutTextXY(cx, cy + r + 15, "do Sol na");
  OutTextXY(cx, cy + r + 25, "Ecliptica");
  SetTextJustify(LeftText, TopText);
}

// A small gamma, the sign of the March equinox point, in the current colour.
void DrawGammaGlyph(int x, int y) {
  Line(x - 2, y - 3, x - 2, y - 2);
  Line(x + 1, y - 3, x + 1, y - 2);
  Line(x - 1, y - 1, x + 1, y + 1);
  Line(x, y - 1, x - 2, y + 1);
  Line(x - 2, y + 1, x - 2, y + 3);
  Line(x + 1, y + 2, x + 1, y + 3);
  Line(x - 1, y + 4, x, y + 4);
}

// The sign of Libra, the September equinox point, in the current colour.
void DrawLibraGlyph(int x, int y) {
  Line(x - 2, y + 2, x + 2, y + 2);
  Line(x - 2, y, x - 1, y);
  Line(x - 2, y, x - 1, y);
  Line(x - 1, y, x - 2, y - 2);
  Line(x - 2, y - 2, x - 2, y - 3);
  Line(x - 2, y - 3, x, y - 5);
  Line(x, y - 5, x + 2, y - 3);
  Line(x + 2, y - 3, x + 1, y);
  Line(x + 1, y, x + 2, y);
}

// The first day of a season: its label beside the Sun, its symbol, the
// season announced (waiting) and then named (staying).
struct SeasonStart {
  int day, month;
  int color;
  String label;
  int labelDx, labelDy;
  void (*glyph)(int x, int y);
  int glyphDx, glyphDy;
  Caption starts;
  Caption season;
};
const std::array<SeasonStart, 4> kSeasonStarts = {{
    {21, 3, 6, "Equinocio", -50, -15, DrawGammaGlyph, 0, 10, {6, 15, "Comeca o OUTONO no hemisferio Sul da Terra"},
     {6, 15, "OUTONO no hemisferio Sul da Terra"}},
    {22, 6, 9, "Solsticio Boreal", 15, 0, nullptr, 0, 0, {9, 15, "Comeca o INVERNO no hemisferio Sul da Terra"},
     {9, 15, "INVERNO no hemisferio Sul da Terra"}},
    {23, 9, 10, "Equinocio", -10, 10, DrawLibraGlyph, 0, -10, {2, 15, "Comeca a PRIMAVERA no hemisferio Sul da Terra"},
     {2, 15, "PRIMAVERA no hemisferio Sul da Terra"}},
    {22, 12, 12, "Solsticio Austral", -150, 0, nullptr, 0, 0, {12, 15, "Comeca o VERAO no hemisferio Sul da Terra"},
     {12, 15, "VERAO no hemisferio Sul da Terra"}},
}};
// The days after the seasons' first days: the Sun stood at the season's
// point the day before, and a yellow mark is left there.
constexpr std::array<std::array<int, 2>, 4> kDaysAfterSeasonStart = {{{22, 3}, {23, 6}, {24, 9}, {23, 12}}};

bool IsDate(int day, int month) { return ViewDay == day && ViewMonth == month; }

int SunAngle() { return EclipticSunAngle(Form.SunRightAscension); }

void DrawMainSun(int cx, int cy) {
  DrawSunOnCircleInto(cx, cy, kMainRadius, SunAngle(), 66.5L, 0, kMainViewH, kMainViewV, kSunColor, MainSunX, MainSunY,
                      MainSunImage);
}

void DrawSideSun() {
  DrawSunOnCircleInto(kSideX, kSideY, kSideRadius, SunAngle(), 66.5L, 0, 0, 0, kSunColor, SideSunX, SideSunY,
                      SideSunImage);
}

// One day of the loop: the date box, both Suns at the day's place, the
// season's mark, label and captions on its first day, then the key poll.
void ShowOneDay(int cx, int cy, int dateX, int dateY) {
  DateToJD(Form.ViewYear, ViewMonth, ViewDay, Form.JulianDate);
  SunEquatorial(Form.JulianDate, Form.SunRightAscension, Form.SunDeclination);
  DrawDateBoxAt(dateX, dateY);
  EraseSunOnCircle(SideSunX, SideSunY, SideSunImage, kYearSunRadius);
  DrawSideSun();
  ShowMessageBar(kCaptionRow, 15, 0, "Sol se movendo na ecliptica.  [P]arar [C]ontinuar [F]im");

  EraseSunOnCircle(MainSunX, MainSunY, MainSunImage, kYearSunRadius);
  for (const auto& [day, month] : kDaysAfterSeasonStart) {
    if (!IsDate(day, month)) continue;
    SetColor(14);
    SetFillStyle(SolidFill, 14);
    Sector(MainSunX, MainSunY, 0, 360, 3, 3);
    GetImage(MainSunX - kYearSunRadius, MainSunY - kYearSunRadius, MainSunX + kYearSunRadius,
             MainSunY + kYearSunRadius, MainSunImage);
  }
  DrawMainSun(cx, cy);
  Delay(StepDelayMs(Form.FrameDelay));

  for (const SeasonStart& s : kSeasonStarts) {
    if (!IsDate(s.day, s.month)) continue;
    SetColor(s.color);
    SetTextStyle(DefaultFont, HorizDir, 1);
    SetTextJustify(LeftText, TopText);
    OutTextXY(MainSunX + s.labelDx, MainSunY + s.labelDy, s.label);
    if (s.glyph) s.glyph(MainSunX + s.glyphDx, MainSunY + s.glyphDy);
    ShowCaptionWait(s.starts);
    ShowCaption(s.season);
  }
  if (PollPauseKey(PauseMode::Immediate, Form.FormKey)) YearLoopRunning = false;
  AdvanceOneDay(Form.ViewYear, ViewMonth, ViewDay);
}

void DrawYearScene() {
  InitGraphics();
  MainSunX = MainSunY = 5;
  MainSunImage.assign(ImageSize(0, 0, 10, 10), 0);
  SideSunImage.assign(ImageSize(0, 0, 10, 10), 0);
  const int cx = ScreenMaxX / 2, cy = ScreenMaxY / 2;
  const int dateX = cx - 45, dateY = cy - kMainRadius - 30;

  DrawTitleFrame(1, HorizDir, 4, 4, "Movimento Anual Aparente do Sol");
  ShowCaptionWait({3, 15, "Tecle:     C para Continuar     P para Parar a imagem      F para Finalizar"});

  // The sky's great circle through the pole.
  SetColor(9);
  SetFillStyle(SolidFill, 0);
  SetLineStyle(SolidLn, 0, ThickWidth);
  DrawVerticalCircle(cx, cy, kMainRadius, -113, 90, 180, kMainViewH, kMainViewV, 9);
  SetLineStyle(SolidLn, 0, NormWidth);

  DrawDateBoxAt(dateX, dateY);
  DrawEclipticPlane(cx, cy, kMainRadius, kMainViewH, kMainViewV);
  ShowCaptionWait({1, 15, "A Circunferencia azul representa o Ceu"});
  ShowCaptionWait({11, 0, "A elipse cinza-esverdeada representa o plano do equador"});
  ShowCaptionWait({4, 15, "A elipse vermelha representa a trajetoria anual aparente do Sol"});
  DrawMainSun(cx, cy);
  ShowCaptionWait({14, 4, "Posicao do Sol na ecliptica"});

  DrawEclipticPlane(kSideX, kSideY, kSideRadius, 0, 0);
  OutTextCentered(2, kSideX, 220, "(Vista Lateral)");
  DrawSideSun();
  EraseSunOnCircle(MainSunX, MainSunY, MainSunImage, kYearSunRadius);
  EraseSunOnCircle(SideSunX, SideSunY, SideSunImage, kYearSunRadius);
  ShowCaptionWait({2, 15, "O mesmo esquema visto lateralmente"});

  YearLoopRunning = true;
  while (YearLoopRunning) ShowOneDay(cx, cy, dateX, dateY);
  CloseGraph();
  MainSunImage = ImageBuffer();
  SideSunImage = ImageBuffer();
}

SkyMotionFormConfig FormConfig() {
  SkyMotionFormConfig config;
  config.rows = {TextRow(1, 14, String(18, ' ') + "MOVIMENTO ANUAL APARENTE DO SOL NA ECLIPTICA"),
                 BlankRow(),
                 DateRow(2, 15),
                 BlankRow(),
                 SpeedRow(2, 15),
                 BlankRow()};
  config.promptRow = TextRow(5, 15, "[ ]Modificar   [?]Informacoes  [=]Continuar  [/]Fim = ");
  config.helpLines = {"O esquema do lado esquerdo representa o fenomeno visto do", "  Equinocio do Outono Austral"};
  config.delayConstant = 2000;
  config.sixByteSpeed = false;
  config.sun = SunAtGo::FormYear;
  return config;
}

}  // namespace

int main() {
  ShowTitleScreen(TitleParamsFor("SunYear"), TitleLinesAt({{6, "MOVIMENTO ANUAL APARENTE DO SOL SOBRE A ECLIPTICA"}}));
  SetSkyMotionDefaults(SkyMotionDefaults{}, Form);
  MeasureDelayFactor(DelayFactor);
  RunSkyMotionLoop(FormConfig(), Form, DrawYearScene);
}
