/*
 * Checks what one finished program run left behind (screen shots, trace lines, a file in its work
 * folder) against the facts a road expects. Each fact is optional and tested independently, so one
 * call reports every mismatch together, and an empty result means all held.
 */
#include "checks.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "vt/testscreens.h"

namespace suitetest {

namespace fs = std::filesystem;
using vt::testkit::RunResult;
using vt::testkit::Shot;

// Both ranges are half-open, so a caller can limit the check to one stretch of a longer run.
std::string CheckFacts(const Road& road, const RunResult& run, std::size_t firstShot, std::size_t endShot,
                       std::size_t firstLine, std::size_t endLine) {
  // An end past the last entry means "to the end of the run".
  endShot = std::min(endShot, run.shots.size());
  endLine = std::min(endLine, run.trace.size());
  std::string failed;

  if (!road.caption.empty()) {
    std::string seen;
    bool found = false;
    for (std::size_t i = firstShot; i < endShot && !found; ++i) {
      const Shot& s = run.shots[i];
      if (!s.graphics) continue;
      const std::string text = vt::testkit::ReadBar(s.graph, road.captionY).text;
      found = text == road.caption;
      // Kept only for the failure message, to show what stood in that row instead.
      if (!text.empty()) seen += "\n  \"" + text + "\"";
    }
    if (!found) failed += "no caption \"" + road.caption + "\" at row " + std::to_string(road.captionY) +
                          "; the captions there:" + seen + "\n";
  }

  if (!road.text.empty()) {
    bool found = false;
    for (std::size_t i = firstShot; i < endShot && !found; ++i) {
      found = !run.shots[i].graphics && run.shots[i].text.Contains(road.text);
    }
    if (!found) failed += "no text screen shows \"" + road.text + "\"\n";
  }

  if (road.frameMs != 0) {
    const std::string line = "delay " + std::to_string(road.frameMs);
    // With 5 trace lines and firstLine 7, both iterators land on 5 and the count is 0; unclamped,
    // the start would pass the end. Whole lines are compared, so "delay 250" does not count as
    // "delay 25".
    const auto n = std::count(run.trace.begin() + static_cast<std::ptrdiff_t>(std::min(firstLine, endLine)),
                              run.trace.begin() + static_cast<std::ptrdiff_t>(endLine), line);
    if (n < road.frames) {
      failed += std::to_string(n) + " delays of " + std::to_string(road.frameMs) + " ms, not at least " +
                std::to_string(road.frames) + "\n";
    }
  }

  if (!road.file.empty()) {
    std::ifstream in(fs::path(run.workDir) / road.file, std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // An existing but empty file goes on to the content test.
    if (!in.is_open() && content.empty()) {
      failed += "no file " + road.file + "\n";
    } else if (content.find(road.fileText) == std::string::npos) {
      failed += road.file + " does not hold \"" + road.fileText + "\"\n";
    }
  }
  return failed;
}

}  // namespace suitetest
