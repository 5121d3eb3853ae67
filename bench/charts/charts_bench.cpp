// Cost of a chart of the largest constellation (Cygnus, 291 stars of the
// catalogue): reading the catalogue, which every "=" reads from its first
// line, and drawing the chart, from opening the graphics to closing them.
// The headless backend answers the chart's key wait at once, so what is
// measured is the reading and the drawing alone.
#include <benchmark/benchmark.h>

#include <string>

#include "vt/chartcommon.h"
#include "vt/headless.h"

namespace {

using namespace vt::charts;

ChartState Cygnus() {
  ChartState state;
  state.SelectedConstellation = "CYG";
  state.MaxMagnitude = 6.5L;  // every star of the naked eye drawn
  return state;
}

void BM_ReadLargestConstellation(benchmark::State& bench) {
  ChartState state = Cygnus();
  for (auto _ : bench) {
    ReadConstellationStars(state);
    if (state.ConstellationNotFound != 0 || state.StarCount != 291) {
      bench.SkipWithError("the catalogue in build/bin does not hold Cygnus' 291 stars");
      break;
    }
  }
  bench.counters["stars"] = static_cast<double>(state.StarCount);
}
BENCHMARK(BM_ReadLargestConstellation)->Unit(benchmark::kMillisecond);

// The chart alone, for the stars read once, in EquMap's and in HorizMap's form
// (the latter with its change to azimuth and altitude).
void ChartOf(benchmark::State& bench, const ChartVariant& variant) {
  ChartState state = Cygnus();
  ReadConstellationStars(state);
  for (auto _ : bench) {
    vt::headless::SetKeyScript(" ");
    ConstellationChart(variant, state);
  }
  bench.counters["stars"] = static_cast<double>(state.StarCount);
}

void BM_EquatorialChartOfLargestConstellation(benchmark::State& bench) { ChartOf(bench, ChartVariant{}); }
BENCHMARK(BM_EquatorialChartOfLargestConstellation)->Unit(benchmark::kMillisecond);

void BM_HorizontalChartOfLargestConstellation(benchmark::State& bench) {
  ChartVariant variant;
  variant.toChart = [](const StarRecord& star, vt::Extended& x, vt::Extended& y) {
    StarToHorizontal(star.starRightAscension, star.starDeclination, 1.0L, -0.41L, x, y);
  };
  variant.mirror = [](vt::Extended) { return ChartMirror{1, -1}; };
  ChartOf(bench, variant);
}
BENCHMARK(BM_HorizontalChartOfLargestConstellation)->Unit(benchmark::kMillisecond);

// Reading and drawing together: what one "=" of the form costs.
void BM_ReadAndChartLargestConstellation(benchmark::State& bench) {
  ChartState state = Cygnus();
  const ChartVariant variant;
  for (auto _ : bench) {
    vt::headless::SetKeyScript(" ");
    ReadConstellationStars(state);
    ConstellationChart(variant, state);
  }
}
BENCHMARK(BM_ReadAndChartLargestConstellation)->Unit(benchmark::kMillisecond);

}  // namespace
