// EquMap: the stars of one constellation in the equatorial system, right
// ascension growing to the left and north up.
#include "vt/chartcommon.h"

namespace {

vt::charts::ChartState State;

}  // namespace

int main() {
  using namespace vt::charts;
  const ChartVariant chart;  // the reference chart: every default is EquMap's
  RunChartProgram("EquMap", ChartTitleLines("Referencia: Sistema Equatorial"), ChartFormConfig{}, chart, State);
}
