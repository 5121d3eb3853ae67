// The benchmarks run on the headless backend, from build/bin where the font
// files are.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>

int main(int argc, char** argv) {
  setenv("VT_BACKEND", "headless", 1);
  if (chdir(VT_BIN_DIR) != 0) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
