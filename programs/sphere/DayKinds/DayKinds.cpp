// DayKinds: the historical definitions of the day while the Sun moves along
// its daily path. A timeline below the sphere grows in three stages: the old
// day (sunrise to sunrise) at the start, the astronomical day (meridian
// passage to meridian passage) at noon, and the Muslim or Jewish day (sunset
// to sunset) and the civil day (midnight to midnight) at the end.
#include "vt/graph.h"
#include "vt/graphkit.h"
#include "vt/spherecommon.h"
#include "vt/textkit.h"

namespace {

using namespace vt;
using namespace vt::sphere;

SkyMotionValues Form;
SunScene Scene;

void Colours(int color, int fill) {
  SetColor(color);
  SetFillStyle(SolidFill, fill);
}

// A half-disc of radius 5 (the Sun on the horizon) in the current colours.
void HalfDisc(int x, int y) { PieSlice(x, y, 0, 180, 5); }

// A sunrise (yellow) or sunset (magenta, unfilled) on the timeline: the
// half-disc on the line and its label above it.
void HorizonMark(int x, bool sunrise) {
  if (sunrise) {
    Colours(14, 14);
    HalfDisc(x, 257);
    OutTextCentered(14, x, 245, "Nascer");
  } else {
    Colours(5, 0);
    HalfDisc(x, 257);
    OutTextCentered(5, x, 245, "Ocaso");
  }
}

// Stage 1: sunrise to sunrise.
void DrawOldDay() {
  SetColor(4);
  Line(40, 260, 320, 260);
  HorizonMark(40, true);
  HorizonMark(180, false);
  HorizonMark(320, true);
  SetColor(2);
  Line(40, 280, 320, 280);
  OutTextCentered(2, 180, 290, "Dia Antigo");
  OutTextCentered(2, 180, 300, "Intervalo entre dois nasceres do Sol");
  SetColor(4);
  Line(320, 260, 600, 260);
  HorizonMark(460, false);
  HorizonMark(600, true);
  ShowCaptionWait({4, 15, "Nascer do Sol"});
  ShowCaptionWait({4, 15, "O intervalo de tempo entre dois nasceres do Sol era chamado de DIA"});
}

// Stage 2: meridian passage to meridian passage.
void DrawAstronomicalDay() {
  for (int x : {110, 390}) {
    Colours(4, 4);
    PieSlice(x, 252, 0, 360, 5);
    OutTextCentered(4, x, 230, "Meio");
    OutTextCentered(4, x, 240, "Dia");
  }
  SetColor(4);
  Line(110, 320, 390, 320);
  OutTextCentered(4, 250, 330, "Dia Astronomico");
  OutTextCentered(4, 250, 340, "Intervalo entre duas passagens meridianas do Sol");
}

// Stage 3: sunset to sunset, and midnight to midnight.
void DrawLaterDays() {
  SetColor(5);
  Line(180, 360, 460, 360);
  OutTextCentered(5, 320, 370, "Dia Muculmano ou Judeu");
  OutTextCentered(5, 320, 380, "Intervalo entre dois Ocasos do Sol");
  ShowCaptionWait({5, 15, "Dia muculmano ou judeu: intervalo de tempo entre dois ocasos do Sol"});
  for (int x : {250, 530}) {
    DrawUprightStar(x, 252, 3, 5, 9);
    OutTextCentered(9, x, 230, "Meia");
    OutTextCentered(9, x, 240, "Noite");
  }
  SetColor(9);
  Line(250, 400, 530, 400);
  OutTextCentered(9, 390, 410, "Dia Civil");
  OutTextCentered(9, 390, 420, "Intervalo entre duas meia-noites");
  ShowCaptionWait({5, 15, "Dia Civil: intervalo de tempo entre duas meia-noites"});
}

SkyMotionFormConfig FormConfig() {
  using enum Option;
  return StandardSunForm({TextRow(1, 14, String(22, ' ') + "DEFINICOES DOS DIVERSOS TIPOS DE DIAS")},
                         {includeSky, stopAtMeridian, cardinalPointsAtStart, cardinalPointsAtEnd, showMeridian,
                          showObserver, showEquator, showSunOnEcliptic, sunOnly});
}

SunSceneVariant SceneVariant() {
  SunSceneVariant s;
  s.title = "Diversos tipos de Dias";
  s.titleSize = 3;
  s.titleColor = 2;
  s.radius = 100;
  s.observerSize = 25;
  s.cardinalPole = PoleRule::None;
  s.meridianPole = PoleRule::None;

  SunDayVariant& day = s.day;
  day.noonPole = PoleRule::None;
  day.cardinalPole = PoleRule::None;
  day.noonCaptions = {
      {12, 15, "Sol ao meio-dia. Sol no meridiano"},
      {12, 15, "Dia Astronomico: intervalo de tempo entre duas passagens meridianas do Sol"},
  };
  day.firstStep = [](int, int) { DrawOldDay(); };
  day.beforeNoonCaptions = DrawAstronomicalDay;
  day.afterLastStep = DrawLaterDays;
  return s;
}

}  // namespace

int main() {
  ShowTitleScreen(TitleParamsFor("DayKinds"), TitleLinesAt({{4, "DEFINICOES DOS DIVERSOS TIPOS DE DIAS"}}));
  using enum Option;
  SkyMotionDefaults defaults;
  defaults.optionsYes = {includeSky, stopAtMeridian, cardinalPointsAtStart, cardinalPointsAtEnd, showMeridian,
                         showEquator};
  SetSkyMotionDefaults(defaults, Form);
  MeasureDelayFactor(DelayFactor);

  const SkyMotionFormConfig config = FormConfig();
  const SunSceneVariant scene = SceneVariant();
  RunSkyMotionLoop(config, Form, [&] { DrawSunSphereScene(scene, Form, Scene); });
}
