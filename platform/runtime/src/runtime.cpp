// Program end: exit hooks, Halt and run-time errors.
#include "vt/runtime.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace vt {

namespace {

struct EndState {
  std::vector<std::function<void()>> hooks;
  bool ending = false;
  int code = 0;
  std::optional<std::string> error;  // the run-time error message, if any
};

EndState& State() {
  static EndState state;  // never destroyed before the hooks have run
  return state;
}

// Runs the hooks that are left, most recent first, each taken off the list
// before it runs: a Halt or RunError from inside a hook carries on with the
// rest instead of starting over.
[[noreturn]] void Finish() {
  EndState& s = State();
  s.ending = true;
  while (!s.hooks.empty()) {
    std::function<void()> hook = std::move(s.hooks.back());
    s.hooks.pop_back();
    try {
      hook();
    } catch (...) {
      // A failing hook must not keep the others from running.
    }
  }
  std::fflush(stdout);
  if (s.error) {
    std::fputs(s.error->c_str(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
  }
  std::exit(s.code);
}

}  // namespace

void Halt(int code) {
  EndState& s = State();
  // Once the program is ending, a Halt from a hook keeps the code (and the
  // run-time error) of the call that started the end.
  if (!s.ending) s.code = code;
  Finish();
}

void RunError(int code, const std::string& cause) {
  EndState& s = State();
  // A run-time error while ending (in a hook) is reported in place of the first end.
  s.code = code;
  s.error = "Runtime error " + std::to_string(code) + (cause.empty() ? "" : ": " + cause);
  Finish();
}

void AddExitHook(std::function<void()> hook) {
  if (hook) State().hooks.push_back(std::move(hook));
}

}  // namespace vt
