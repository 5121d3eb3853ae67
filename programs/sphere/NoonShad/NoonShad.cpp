// NoonShad: the shadow of a vertical gnomon at true noon, day after day
// through the years, in a side view of the observer's meridian plane, with
// the first days of the seasons named for the observer's hemisphere.
#include "vt/noonshadow.h"
#include "vt/textkit.h"

namespace {

using namespace vt;
using namespace vt::sphere;

SkyMotionValues Form;
NoonShadow Noon;

}  // namespace

int main() {
  ShowTitleScreen(TitleParamsFor("NoonShad"), TitleLinesAt({{1, "SOMBRA DE UM GNOMON SEMPRE AO MEIO-DIA VERDADEIRO"}}));
  SkyMotionDefaults defaults;
  defaults.optionsYes = {Option::showObserver, Option::showSunOnEcliptic};
  SetSkyMotionDefaults(defaults, Form);
  MeasureDelayFactor(DelayFactor);

  const SkyMotionFormConfig config =
      NoonShadowForm(String(18, ' ') + "REPRESENTACAO DA SOMBRA DO GNOMON AO MEIO-DIA",
                     "Nos polos NAO se define o meio-dia, de modo que o programa nao se aplica. [F]im");
  NoonShadowVariant scene;
  scene.title = "SOMBRA DO GNÖMON AO MEIO-DIA"_cp;
  RunSkyMotionLoop(config, Form, [&] { DrawNoonShadowScene(scene, Form, Noon); });
}
