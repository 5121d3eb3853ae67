// SunArcs: the Sun's apparent daily paths of several days on the observer's
// celestial sphere. After the chosen day's path and motion, each further pass
// draws the path of a day a chosen number of days later over the earlier
// ones, so that the rising and setting points and the height of the path are
// seen to move with the season.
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

SkyMotionValues Form;
SunScene Scene;
Extended ShownYear = 0;  // the year of the day shown; the passes move it on
int InsetSunX = 0;
int InsetSunY = 0;
ImageBuffer InsetSunImage;  // the square under the Sun on the ecliptic inset

// The Sun on the ecliptic inset, placed by its right ascension.
void DrawInsetSun() {
  DrawSunOnCircle(570, 80, 60, EclipticSunAngle(Form.SunRightAscension), 66.5L, 0, 10, 20, 4, InsetSunX, InsetSunY,
                  InsetSunImage);
}

// The passes: the day chosen in the form, then a day dayInterval days later
// each time, every path drawn over the earlier ones, until "R".
void DayLoop(const SunSceneVariant& variant) {
  ShownYear = EphemerisYear;
  for (bool first = true;; first = false) {
    if (!first) Form.JulianDate = JulianDateAfter(Form.JulianDate, Form.dayInterval);
    JDToDate(Form.JulianDate, ShownYear, ViewMonth, ViewDay);
    SunEquatorial(Form.JulianDate, Form.SunRightAscension, Form.SunDeclination);
    DrawDateBox();
    if (Form.Yes(Option::showSunOnEcliptic)) {
      EraseSunOnCircle(InsetSunX, InsetSunY, InsetSunImage);
      DrawInsetSun();
    }
    DrawSunPathAndAnimate(variant, Form, Scene);
    DrawObserver(Scene.ObserverX, Scene.ObserverY, variant.observerSize, 9);
    DrawSunPath(Form, Scene);

    ShowMessageBar(kCaptionRow, 2, 0, "[R]ecomecar ou [O]utro dia = ");
    Form.FormKey = UpCase(ReadKey());
    SetFillStyle(SolidFill, 0);
    Bar(2, kCaptionRow, ScreenMaxX - 2, kCaptionRow + 15);
    if (Form.FormKey == 'R') return;
  }
}

SkyMotionFormConfig FormConfig() {
  using enum Option;
  SkyMotionFormConfig config =
      StandardSunForm({TextRow(1, 14, String(25, ' ') + "TRAJETORIAS DIURNAS APARENTES DO SOL")},
                      {includeSky, stopAtMeridian, cardinalPointsAtStart, cardinalPointsAtEnd, showMeridian,
                       showObserver, showEquator, showSunOnEcliptic, sunOnly});
  for (auto row = config.rows.begin(); row != config.rows.end(); ++row) {
    if (row->field != FormField::Date) continue;
    row->label = "[D]ata   dd/mm      = ";
    FormRow interval = TextRow(row->back, row->fore, "Intervalo de dias entre duas tra[j]etorias = ");
    interval.field = FormField::DayInterval;
    config.rows.insert(row + 1, interval);
    break;
  }
  config.helpLines = {
      "O programa mostra que o Sol nasce e se poem cada dia numa",
      "  posicao diferente. Isso se deve ao fato de o Sol se movimentar",
      "  na ecliptica, mudando sua posicao com relacao ao equador",
  };
  return config;
}

SunSceneVariant SceneVariant() {
  SunSceneVariant s;
  s.title = "Trajetorias aparentes do Sol";
  s.titleSize = 3;
  s.titleColor = 2;
  s.observerCaption = {1, 15, "Pessoa observando o movimento aparente do Sol"};
  s.cardinalPole = PoleRule::FromNinety;
  s.polarCardinalCaptions = {};
  s.meridianColor = 13;
  s.meridianCaptions = {{13, 15, "Meridiano Local"}};
  s.meridianPole = PoleRule::FromNinety;
  s.polarMeridianCaptions = {{13, 15, "Meridiano Local Convencional"}};
  s.insetSun = DrawInsetSun;
  s.day.noonPole = PoleRule::None;
  s.day.cardinalPole = PoleRule::FromNinety;
  return s;
}

}  // namespace

int main() {
  ShowTitleScreen(TitleParamsFor("SunArcs"), TitleLinesAt({{4, "TRAJETORIAS DIURNAS APARENTES DO SOL"}}));
  SkyMotionDefaults defaults;
  defaults.optionsYes = SunSweepOptionsYes();
  defaults.dayInterval = 5;
  SetSkyMotionDefaults(defaults, Form);
  MeasureDelayFactor(DelayFactor);

  const SkyMotionFormConfig config = FormConfig();
  SunSceneVariant scene = SceneVariant();
  scene.sunAndClose = [&scene] { DayLoop(scene); };
  RunSkyMotionLoop(config, Form, [&] {
    InsetSunX = InsetSunY = 5;
    InsetSunImage.assign(ImageSize(0, 0, 6, 6), 0);
    DrawSunSphereScene(scene, Form, Scene);
    InsetSunImage = ImageBuffer();
  });
}
