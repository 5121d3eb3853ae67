// YearLen: the length of the tropical year found from the noon shadow of a
// gnomon. The noon shadow runs day by day from the chosen date; under the end
// of each day's shadow a dot is left, 40 pixels lower per tropical year, and
// when the same day and month come round a year later the shadow is back
// where it started.
#include "vt/calendarmath.h"
#include "vt/graph.h"
#include "vt/graphkit.h"
#include "vt/noonshadow.h"
#include "vt/numbers.h"
#include "vt/sphereview.h"
#include "vt/textkit.h"

namespace {

using namespace vt;
using namespace vt::sphere;

// The divisor that spaces the daily dots: 40 pixels per tropical year.
constexpr Extended TropicalYearDays = 365.242122L;

SkyMotionValues Form;
NoonShadow Noon;

// The date of the run's first noon.
Extended StartYear = 0;
Extended StartMonth = 0;
Extended StartDay = 0;
Extended StartJulianDate = 0;

void StartRun(SkyMotionValues& v, NoonShadow&) {
  StartYear = v.ViewYear;
  StartMonth = ViewMonth;
  StartDay = ViewDay;
  DateToJD(StartYear, StartMonth, StartDay, StartJulianDate);
}

// Under the end of the day's shadow: the start mark on the first day, the
// day's dot, and on the same date a year (or more) later the end of the run.
void MarkShadowEnd(SkyMotionValues& v, NoonShadow& s) {
  const int x = s.tipX, y = s.tipY;
  const bool sameDayAndMonth = ViewMonth == StartMonth && ViewDay == StartDay;
  if (sameDayAndMonth && v.ViewYear == StartYear) {
    SetColor(4);
    Line(x, y + 20, x, y + 60);
    OutTextCentered(4, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y + 70), "Posicao inicial da Sombra");
    OutTextCentered(9, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y + 80), "Sombra a cada dia");
  }
  SetColor(9);
  PutPixel(x, y + 20 + static_cast<int>(Round((v.JulianDate - StartJulianDate) * 40 / TropicalYearDays)), 9);
  if (sameDayAndMonth && v.ViewYear != StartYear) {
    OutTextCentered(4, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y + 90),
                    "Posicao da Sombra depois de 1 ano");
    ShowCaptionWait({1, 15, "Passou um Ano Tropico = 365,242199 dias"});
    s.running = false;
  }
}

}  // namespace

int main() {
  ShowTitleScreen(TitleParamsFor("YearLen"),
                  TitleLinesAt({{1, "DETERMINACAO DA DURACAO DO"}, {3, "ANO DAS ESTACOES OU ANO TROPICO"}}));
  SkyMotionDefaults defaults;
  defaults.optionsYes = {Option::showObserver, Option::showSunOnEcliptic};
  SetSkyMotionDefaults(defaults, Form);
  MeasureDelayFactor(DelayFactor);

  SkyMotionFormConfig config = NoonShadowForm(String(20, ' ') + "DETERMINACAO DA DURACAO DO ANO TROPICO", "");
  // Every latitude is taken, beyond the poles too, as large as the noon
  // arithmetic carries it.
  config.latitudeLimit = field::kLargestAngle;
  NoonShadowVariant scene;
  scene.title = "DURACAO DO ANO TROPICO";
  scene.earthSection = false;
  scene.loopStart = StartRun;
  scene.sunAboveHorizon = MarkShadowEnd;
  RunSkyMotionLoop(config, Form, [&] { DrawNoonShadowScene(scene, Form, Noon); });
}
