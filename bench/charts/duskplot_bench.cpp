// DuskPlot's costs: the computation of one day's nine times, and a whole run
// of a year (366 days: computation, table file and chart rows, through the
// chart's end prompt) on the headless backend, whose key waits answer at once.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "duskparts.h"
#include "vt/headless.h"
#include "vt/twilight.h"

namespace {

using namespace vt;

void BM_DayTwilightTimes(benchmark::State& state) {
  const twilight::TwilightSite saoPaulo{-23, -32, -36, 46, 37, 59, 0, 3};
  Extended day = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(twilight::DayTwilightTimes(1997, 8, day, saoPaulo));
    day = day < 28 ? day + 1 : 1;
  }
}
BENCHMARK(BM_DayTwilightTimes);

void BM_OneYearRun(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vt-dusk-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  duskplot::TwilightFormValues values;
  values.TableStartDate = {1997, 8, 21};
  values.TableEndDate = {1998, 8, 21};
  values.TableFileName = (folder / "Crepuscu.sol").string();
  for (auto _ : state) {
    headless::SetKeyScript("T");  // the end prompt's key
    if (duskplot::RunTable(values) != duskplot::RunEnd::Finish) state.SkipWithError("the run did not end");
  }
  state.SetItemsProcessed(state.iterations() * 366);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OneYearRun)->Unit(benchmark::kMillisecond);

}  // namespace
