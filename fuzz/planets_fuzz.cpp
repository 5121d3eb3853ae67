// The planet table: its record lines one by one and the whole file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzzkit.h"
#include "vt/solar.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vt::fuzz::UseHeadless();
  vt::fuzz::EnterWorkDir();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = vt::fuzz::AsText(data, size);

  // A line the parser refuses passes quietly; a record it does return must have a body name of
  // exactly three characters, or the abort ends the run as a crash.
  vt::fuzz::ForEachLine(text, [](std::string_view line) {
    if (const auto r = vt::solar::ParsePlanetLine(line)) {
      if (r->bodyName.size() != 3) std::abort();
    }
  });

  // The reader takes a file name, so each input overwrites the previous one's file.
  vt::fuzz::WriteFile(vt::solar::kPlanetFileName, text);
  if (const auto table = vt::solar::ReadPlanetFile(vt::solar::kPlanetFileName)) {
    for (const vt::solar::PlanetRecord& r : *table) {
      if (r.bodyName.size() != 3) std::abort();
    }
  }
  return 0;
}
