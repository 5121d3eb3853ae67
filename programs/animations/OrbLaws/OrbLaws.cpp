// OrbLaws: Kepler's three laws of planetary motion, one animated scene each,
// chosen from a text menu.
#include "lawscenes.h"
#include "vt/motion.h"
#include "vt/textkit.h"

int main() {
  using namespace vt;
  ShowTitleScreen(TitleParamsFor("OrbLaws"), TitleLinesAt({{3, "LEIS DE KEPLER"}}));
  MeasureDelayFactor();
  // The scenes' step delays are multiplied by this, so it must be set before the menu can open a
  // scene; at 0 the planets would move with no wait between steps.
  orblaws::DelayScale = DelayFactor * 1.0L;
  const motion::TextMenu menu{1,
                              String(31, ' ') + " LEIS DE KEPLER ",
                              {"[1] Primeira Lei - Orbitas elipticas", "[2] Segunda  Lei - Lei das Areas    ",
                               "[3] Terceira Lei - Lei Harmonica    "},
                              String(50, ' ') + "Lei[ ]         [/]Fim = "};
  // A key other than 1, 2 or 3 opens no scene here.
  motion::RunTextMenu(menu, [](char key) {
    if (key == '1') orblaws::ShowKeplerFirstLaw();
    if (key == '2') orblaws::ShowKeplerSecondLaw();
    if (key == '3') orblaws::ShowKeplerThirdLaw();
  });
}
