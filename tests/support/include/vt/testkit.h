// Running a whole program headless from a test, and reading what it showed.
#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace vt::testkit {

// The exit code a headless program ends with when its key script runs out
// while it waits for a key.
constexpr int kScriptExhaustedExit = 97;

// One saved text screen: 25 rows of 80 characters (as UTF-8 text) and their
// attributes.
struct TextShot {
  std::vector<std::string> rows;           // 25 rows, each 80 characters, UTF-8
  std::vector<std::vector<std::uint8_t>> attrs;  // 25 x 80
  int cursorCol = 0, cursorRow = 0;        // 1-based
  std::string Row(int row) const;          // 1-based row, as UTF-8
  // The len characters from (col, row) on, 1-based, as UTF-8.
  std::string Text(int col, int row, int len) const;
  std::uint8_t Attr(int col, int row) const;  // 1-based
  int Fg(int col, int row) const { return Attr(col, row) & 0x0F; }
  int Bg(int col, int row) const { return (Attr(col, row) >> 4) & 0x07; }
  bool Contains(const std::string& utf8) const;
};

// One saved graphics screen: 640x480 colour indices and the palette in force.
struct GraphShot {
  std::vector<std::uint8_t> pixels;  // 640*480
  std::uint8_t palette[16] = {};
  int At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * 640 + x]; }
  int Count(int color) const;
};

// A screen saved at a key wait, in the order they were taken.
struct Shot {
  bool graphics = false;
  std::string name;   // file name stem
  TextShot text;      // when !graphics
  GraphShot graph;    // when graphics
};

struct RunResult {
  int exitCode = -1;
  std::string out;   // standard output
  std::string err;   // standard error
  std::vector<Shot> shots;
  std::string workDir;  // the directory the program ran in (kept for files it wrote)
  std::vector<std::string> trace;  // the backend's event lines (VT_TRACE)
  // The last text (graphics) screen saved, or the last one before shot index
  // `before`; nullptr when there is none.
  const TextShot* LastText(std::size_t before = static_cast<std::size_t>(-1)) const;
  const GraphShot* LastGraph(std::size_t before = static_cast<std::size_t>(-1)) const;
};

struct RunOptions {
  std::string keys;                       // the key script (see the README)
  std::string clock = "1995-06-15 10:00:00.00";  // the virtual clock's start
  std::map<std::string, std::string> env; // more environment
  // Files to put into the work directory before the run: name -> content.
  std::map<std::string, std::string> files;
  // More programs for the work directory: name -> path of an executable that
  // is linked there under that name (test programs kept out of build/bin).
  std::map<std::string, std::string> links;
  // Run in a fresh directory whose entries link to build/bin's (data files, fonts,
  // programs); false runs in build/bin itself.
  bool copyInstall = true;
  int timeoutSeconds = 60;
};

// Runs build/bin/<program> headless with the options; waits for it to end.
// A program that outlives the timeout is killed (with what it started) and
// gives exit code -1, with "testkit: timed out" added to err.
RunResult Run(const std::string& program, const RunOptions& options);
// The same with the default options and this key script.
RunResult RunKeys(const std::string& program, const std::string& keys);
// A key script of n copies of keys.
std::string Repeat(const std::string& keys, int n);

// The whole content of a file, byte for byte; empty when it cannot be read.
std::string ReadWholeFile(const std::string& path);
// The lines of a text without their line ends ("\n"); a last line without one
// counts, and nothing follows the last line end.
std::vector<std::string> SplitLines(const std::string& text);
// A text with its blanks dropped at both ends; at its end only.
std::string TrimBlanks(const std::string& text);
std::string TrimTrailingBlanks(const std::string& text);
// The names of a folder's entries, sorted; none when it cannot be read.
std::vector<std::string> EntryNames(const std::filesystem::path& dir);

// A fresh folder below the system's temporary folder, removed (with
// everything in it) when the object goes.
class ScratchDir {
 public:
  explicit ScratchDir(const std::string& tag);
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  // The whole text of a file in the folder ("" when it is not there), and its lines.
  std::string Read(const std::string& name) const;
  std::vector<std::string> Lines(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

// Polls until the condition holds (true) or the time is up (false).
template <class F>
bool WaitFor(F condition, std::chrono::milliseconds timeout,
             std::chrono::milliseconds step = std::chrono::milliseconds(50)) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(step);
  }
}

// Reads one saved screen back (a .txt text screen or a .png graphics screen);
// false when the file is not one.
bool ReadTextShot(const std::string& path, TextShot& out);
bool ReadGraphShot(const std::string& path, GraphShot& out);

}  // namespace vt::testkit
