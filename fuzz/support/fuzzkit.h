// What the fuzz targets share: a work folder of their own, the headless
// backend, and the files and keys an input becomes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vt::fuzz {

// The input as text.
inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Calls line for every piece of text between line ends (LF), the last one
// too, even when it is empty: each as a record line a reader might be given.
inline void ForEachLine(std::string_view text, const std::function<void(std::string_view)>& line) {
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    line(text.substr(start, end - start));
    start = end + 1;
  }
}

// Chooses the headless backend and takes every other setting of it out of the
// environment (no key script, snapshots, trace or hand-over from outside), so
// that nothing of a run depends on the shell it started from. Call it from
// LLVMFuzzerInitialize, before anything uses the screen, keys or clock.
void UseHeadless();

// Makes a new, empty folder for this run, enters it and removes it at the end;
// returns its path. The readers read their files from the current folder.
const std::string& EnterWorkDir();

// Links the graphics driver's font files of the build into the current folder,
// so that opening the graphics mode there finds them.
void LinkGraphicsFiles();

// Writes text to a file of the current folder, replacing what it held.
void WriteFile(const std::string& name, std::string_view text);

// A key script that types exactly these key codes (a 0 and the code after it
// as one key without a character).
std::string TypedKeys(std::string_view codes);

}  // namespace vt::fuzz
