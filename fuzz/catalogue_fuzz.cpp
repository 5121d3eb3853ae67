// The star catalogue: the search for a constellation's run of lines, every
// line's fields by their column rules, the reader with its messages
// (headless), and the chart of the stars it read.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzzkit.h"
#include "vt/chartcommon.h"
#include "vt/headless.h"

namespace {

using vt::Extended;

bool Finite(const vt::charts::StarRecord& s) {
  return std::isfinite(s.starRightAscension) && std::isfinite(s.starDeclination) && std::isfinite(s.starMagnitude);
}

// The chart's pixel arithmetic is the platform's rounding to a long, which
// ends the program with a run-time error beyond that range; the chart is
// drawn for stars whose values lie within it by far.
bool Chartable(const vt::charts::StarRecord& s) {
  constexpr Extended kLimit = 1e6L;
  return std::fabs(s.starRightAscension) < kLimit && std::fabs(s.starDeclination) < kLimit &&
         std::fabs(s.starMagnitude) < kLimit;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vt::fuzz::UseHeadless();
  vt::fuzz::EnterWorkDir();
  vt::fuzz::LinkGraphicsFiles();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = vt::fuzz::AsText(data, size);

  std::string firstCode;
  bool firstLine = true;
  vt::fuzz::ForEachLine(text, [&](std::string_view line) {
    if (!Finite(vt::charts::ParseStarLine(line))) std::abort();
    if (vt::charts::CatalogueCode(line).size() > 3) std::abort();
    if (firstLine) firstCode = vt::charts::CatalogueCode(line);
    firstLine = false;
  });

  // The reader, for the code of the first line.
  vt::fuzz::WriteFile(vt::charts::kCatalogueFileName, text);
  vt::charts::ChartState state;
  state.SelectedConstellation = firstCode;
  vt::headless::SetKeyScript("cccc");
  vt::charts::ReadConstellationStars(state);
  if (state.ConstellationNotFound != 0) return 0;
  if (state.StarCount != static_cast<long>(state.StarList.size()) || state.StarCount == 0) std::abort();

  for (const auto& star : state.StarList) {
    if (!Chartable(star)) return 0;
  }
  vt::headless::SetKeyScript("cccc");
  vt::charts::ConstellationChart(vt::charts::ChartVariant{}, state);
  return 0;
}
