// The main of the benchmarks that draw or run on the headless backend: never a
// window, whatever the display, and run from build/bin, where the font and
// data files are.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>

int main(int argc, char** argv) {
  ::setenv("VT_BACKEND", "headless", 1);
  if (::chdir(VT_BIN_DIR) != 0) return 1;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
