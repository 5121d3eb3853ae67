/*
 * Turns a run's recorded trace and screens into values that tests can compare: delays grouped by
 * key read, key codes, a matching text screen and expected body positions.
 */
#include "animtest.h"

#include <cmath>

namespace animtest {

std::vector<std::vector<unsigned>> DelaysAfterKeys(const RunResult& run) {
  // Starting with one empty stretch gives delays before the first key a place and keeps out.back()
  // valid.
  std::vector<std::vector<unsigned>> out(1);
  for (const std::string& line : run.trace) {
    if (line.rfind("key ", 0) == 0) {
      out.emplace_back();
    } else if (line.rfind("delay ", 0) == 0) {
      out.back().push_back(static_cast<unsigned>(std::stoul(line.substr(6))));
    }
  }
  return out;
}

int CountAfterKey(const RunResult& run, std::size_t keyIndex, unsigned ms) {
  const auto all = DelaysAfterKeys(run);
  // A run with two key reads has stretches 0 to 2; index 3 counts as 0.
  if (keyIndex >= all.size()) return 0;
  int n = 0;
  for (unsigned d : all[keyIndex]) n += d == ms;
  return n;
}

std::vector<int> KeysRead(const RunResult& run) {
  std::vector<int> keys;
  for (const std::string& line : run.trace)
    if (line.rfind("key ", 0) == 0) keys.push_back(std::stoi(line.substr(4)));
  return keys;
}

// The pointer refers into run.shots, so run must outlive it.
const TextShot* TextWithRow(const RunResult& run, const std::string& text) {
  for (const auto& shot : run.shots) {
    if (shot.graphics) continue;
    for (int row = 1; row <= 25; ++row)
      if (shot.text.Row(row).rfind(text, 0) == 0) return &shot.text;
  }
  return nullptr;
}

void PlaceAt(int cx, int cy, int r, long double degrees, int& x, int& y) {
  const long double a = degrees * 0.017453292519943295L;
  x = cx + static_cast<int>(std::nearbyint(r * std::cos(a)));
  y = cy - static_cast<int>(std::nearbyint(r * std::sin(a)));
}

}  // namespace animtest
