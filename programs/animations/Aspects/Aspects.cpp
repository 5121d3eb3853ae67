// Aspects: the planetary configurations of an inner and of an outer planet,
// one animated scene each, chosen from a text menu.
#include "aspectscenes.h"
#include "vt/motion.h"
#include "vt/textkit.h"

int main() {
  using namespace vt;
  ShowTitleScreen(TitleParamsFor("Aspects"), TitleLinesAt({{3, "CONFIGURACOES PLANETARIAS"}}));
  MeasureDelayFactor();
  aspects::DelayScale = DelayFactor * 1.0L;
  const motion::TextMenu menu{1,
                              String(20, ' ') + " CONFIGURACOES PLANETARIAS ",
                              {"[I] Planetas [I]nternos", "[E] Planetas [E]xternos"},
                              String(50, ' ') + "Lei[ ]         [/]Fim = "};
  motion::RunTextMenu(menu, [](char key) {
    if (key == 'I') aspects::ShowPlanetConfigurations(aspects::Planets::Inner);
    if (key == 'E') aspects::ShowPlanetConfigurations(aspects::Planets::Outer);
  });
}
