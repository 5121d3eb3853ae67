/*
 * Reduces a finished run to the captions, screens and pixel positions that tests compare; text
 * screens are returned as pointers into the RunResult, which must outlive them.
 */
#include "moonearth_support.h"

#include <cmath>

namespace moonearth {

std::string Ascii(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if ((c & 0xC0) != 0x80) {  // the first byte of a sequence
      // Continuation bytes (10xxxxxx) add nothing, so the two bytes C3 A9 give a single '~'.
      out += '~';
    }
  }
  return out;
}

Bar Caption(int back, int fore, const std::string& utf8) { return Bar{back, fore, Ascii(utf8)}; }

std::vector<Bar> SceneCaptions(const RunResult& run) {
  std::vector<Bar> bars;
  // An empty bar is dropped too, since the search finds nothing in it.
  for (const Bar& bar : Captions(run))
    if (bar.text.find_first_not_of("~ ") != std::string::npos) bars.push_back(bar);
  return bars;
}

const GraphShot& GraphShotAt(const RunResult& run, std::size_t i) {
  // Static, so the returned reference stays valid; EXPECT_GT below records the failure without
  // leaving the function.
  static const GraphShot kBlank = [] {
    GraphShot blank;
    blank.pixels.assign(640 * 480, 0);
    return blank;
  }();
  const auto shots = GraphShots(run);
  EXPECT_GT(shots.size(), i) << "too few graphics screens";
  return i < shots.size() ? *shots[i] : kBlank;
}

std::vector<const TextShot*> TextShots(const RunResult& run) {
  std::vector<const TextShot*> shots;
  for (const auto& shot : run.shots)
    if (!shot.graphics) shots.push_back(&shot.text);
  return shots;
}

Xy Polar(double x, double y, double r, double angleDeg) {
  const double a = angleDeg * M_PI / 180;
  // Subtracting the sine turns angles counterclockwise on screen: radius 10 at 90 degrees about
  // (100, 100) gives (100, 90).
  return {static_cast<int>(std::lround(x + r * std::cos(a))), static_cast<int>(std::lround(y - r * std::sin(a)))};
}

}  // namespace moonearth
