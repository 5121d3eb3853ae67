#include "support.h"

namespace spheretest {

std::vector<const TextShot*> FormShots(const RunResult& run) {
  std::vector<const TextShot*> shots;
  for (const auto& shot : run.shots) {
    if (shot.graphics) continue;
    for (int row = 23; row <= 25; ++row) {
      if (shot.text.Row(row).rfind("[ ]Modificar", 0) == 0) {
        shots.push_back(&shot.text);
        break;
      }
    }
  }
  return shots;
}

RunResult RunForm(const std::string& program, const std::string& keys, const std::string& clock) {
  RunOptions options;
  options.keys = " " + keys + "/ ";
  options.clock = clock;
  options.files["Cidades2.dad"] = SmallCityFile();
  return vt::testkit::Run(program, options);
}

}  // namespace spheretest
