// TopMap: the stars of one constellation in the equatorial system as an
// observer at one of the poles sees them: a northern constellation as EquMap
// draws it, a southern one turned by 180 degrees.
#include "vt/chartcommon.h"

namespace {

vt::charts::ChartState State;

}  // namespace

int main() {
  using namespace vt::charts;
  ChartVariant chart;
  chart.mirror = [](vt::Extended ym) { return ym >= 0 ? ChartMirror{-1, -1} : ChartMirror{1, 1}; };
  chart.spectralColors = {1, 9, 15, 14, 14, 14, 4};  // F and K yellow
  RunChartProgram("TopMap",
                  ChartTitleLines("Referencia: Sistema Equatorial", {{8, "Conforme visto por observador num dos polos"}}),
                  ChartFormConfig{}, chart, State);
}
