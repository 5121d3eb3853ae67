// DuskPlot: the local times of twilight, sunrise, the Sun's transit and
// sunset for a place and a range of dates, as a table file and a chart.
#include "duskparts.h"

int main() { vt::duskplot::RunDuskPlot(); }
