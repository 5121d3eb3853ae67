// BeltMap: the stars of one constellation in the ecliptic system, for an
// observer of the northern or the southern hemisphere.
#include "vt/chartcommon.h"

namespace {

using namespace vt;
using namespace vt::charts;

ChartState State;
char HemisphereLetter = 'N';
int HemisphereSign = -1;  // -1 north, +1 south

ChartFormConfig Form() {
  ChartFormConfig form;
  form.constellationLabel = "[C]onstelacao                = ";
  form.minLabel = "Magnitude Mi[n]ima           = ";
  form.maxLabel = "Magnitude Ma[x]ima           = ";
  form.ownRows = {{11, [] { return String("Hemisferio N[o]rte ou S[u]l  = ") + HemisphereLetter; }}};
  form.promptRow = 13;
  form.extraKey = [](char key) {
    if (key == 'O') {
      HemisphereLetter = 'N';
      HemisphereSign = -1;
    } else if (key == 'U') {
      HemisphereLetter = 'S';
      HemisphereSign = 1;
    } else {
      return false;
    }
    return true;
  };
  return form;
}

ChartVariant Chart() {
  ChartVariant chart;
  chart.toChart = [](const StarRecord& star, Extended& x, Extended& y) {
    StarToEcliptic(star.starRightAscension, star.starDeclination, x, y);
  };
  chart.mirror = [](Extended) { return ChartMirror{HemisphereSign, HemisphereSign}; };
  chart.referenceLabel = "Ecliptica";
  chart.referenceLabelX = 550;
  chart.xName = "Longitude=";
  chart.yName = "  Latitude=";
  // The constellation is above the observer's side of the ecliptic when its
  // mean latitude has the sign of that hemisphere's pole.
  chart.figures = [](const String& text, Extended ym) {
    return HemisphereSign * ym < 0 ? FiguresLine{text + "  Visivel", 2} : FiguresLine{text + "  Invisivel", 4};
  };
  return chart;
}

}  // namespace

int main() {
  RunChartProgram("BeltMap", ChartTitleLines("Referencia: Sistema Ecliptico"), Form(), Chart(), State);
}
