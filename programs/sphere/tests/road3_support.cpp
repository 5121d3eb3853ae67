/*
 * Picks text screens out of a finished run; the pointers returned lead into that run's own shots
 * and hold only while it lives.
 */
#include "road3_support.h"

namespace spheretest {

std::vector<const TextShot*> FormScreens(const RunResult& run) {
  std::vector<const TextShot*> forms;
  for (const auto& shot : run.shots) {
    if (shot.graphics) continue;
    // On a blank screen this stops at row 1, which then fails the prompt test.
    int last = 25;
    while (last > 1 && RowText(shot.text, last).empty()) --last;
    if (RowText(shot.text, last).rfind("[ ]Modificar", 0) == 0) forms.push_back(&shot.text);
  }
  return forms;
}

const TextShot* LastScreenWith(const RunResult& run, const std::string& text) {
  const TextShot* found = nullptr;
  for (const auto& shot : run.shots)
    if (!shot.graphics && shot.text.Contains(text)) found = &shot.text;
  return found;
}

}  // namespace spheretest
