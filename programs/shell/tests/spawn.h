// Running programs of the suite from a directory a test lays out itself, for
// the tests that need to control which program files the menu finds there, and
// for the window test.
#pragma once
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace shelltest {

// Links every entry of build/bin into dir, as a runnable installation.
void LinkInstall(const std::filesystem::path& dir);

// A started program; the destructor kills it when it is still running.
class Process {
 public:
  // Starts dir/program with dir as its working directory, the test's
  // environment with env added (a value "\x01" removes the variable), and its
  // standard error into dir/<program>.err.
  Process(const std::filesystem::path& dir, const std::string& program,
          const std::map<std::string, std::string>& env);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  int pid() const { return pid_; }
  // The exit code once it ended within the timeout (a signal gives 128 + its
  // number); nothing when it is still running.
  std::optional<int> Wait(std::chrono::milliseconds timeout);
  bool Running();

 private:
  int pid_ = -1;
  std::optional<int> code_;
};

// Runs a command line through /bin/sh and returns its standard output, or
// nothing when it failed.
std::optional<std::string> Shell(const std::string& command);

// The window tests (real windows on the X display the tests run under, keys
// typed with xdotool): why they cannot run here, or "" when they can.
std::string WindowTestsUnavailable();
// The id of the shown window with exactly this title (the backend names a
// program's window after the program), or "" when there is none.
std::string VisibleWindow(const std::string& title);
// Gives the window the keyboard and types the keys (xdotool key names) into it.
bool TypeInto(const std::string& window, const std::string& keys);
// The environment for a program run in a window from dir: the window
// backend, its trace into dir/trace, its state in dir, no key script.
std::map<std::string, std::string> WindowEnv(const std::filesystem::path& dir);

// The index of the first line equal to line at or after from, or -1.
int FindLine(const std::vector<std::string>& lines, const std::string& line, int from = 0);
// The lines of a trace that tell the keys read and the programs started and
// ended ("key", "run", "start" and "ended" lines), in order.
std::vector<std::string> KeyAndProgramLines(const std::vector<std::string>& trace);

}  // namespace shelltest
