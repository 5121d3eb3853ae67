// Program end: exit hooks, Halt and run-time errors.
#include "vt/runtime.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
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
  s.error = RunErrorText(code, cause);
  Finish();
}

void AddExitHook(std::function<void()> hook) {
  if (hook) State().hooks.push_back(std::move(hook));
}

std::string RunErrorText(int code, const std::string& cause) {
  return "Runtime error " + std::to_string(code) + (cause.empty() ? "" : ": " + cause);
}

namespace {

volatile sig_atomic_t pendingSignal = 0;
int wakePipe[2] = {-1, -1};

}  // namespace

// Async-signal-safe: records the first signal and wakes a poll on the pipe.
// The handler has the C linkage that sigaction expects, and is private to
// this file.
extern "C" {
static void OnTerminationSignal(int sig) {
  if (pendingSignal == 0) pendingSignal = sig;
  const int saved = errno;
  if (wakePipe[1] >= 0) {
    const char c = 's';
    (void)!::write(wakePipe[1], &c, 1);
  }
  errno = saved;
}
}  // extern "C"

void CatchTerminationSignals() {
  static bool done = false;
  if (done) return;
  done = true;
  if (::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) wakePipe[0] = wakePipe[1] = -1;
  for (const int sig : {SIGTERM, SIGHUP, SIGINT}) {
    struct sigaction old {};
    if (::sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    struct sigaction act {};
    act.sa_handler = OnTerminationSignal;
    ::sigemptyset(&act.sa_mask);
    // Reads and writes go on; the waits (poll, the window's event wait,
    // sleeps) return early, and each looks at the pipe or the signal.
    act.sa_flags = SA_RESTART;
    ::sigaction(sig, &act, nullptr);
  }
}

void ReleaseTerminationSignals() {
  for (const int sig : {SIGTERM, SIGHUP, SIGINT}) {
    struct sigaction old {};
    if (::sigaction(sig, nullptr, &old) == 0 && old.sa_handler == OnTerminationSignal) ::signal(sig, SIG_DFL);
  }
}

int PendingSignal() { return pendingSignal; }

int SignalWakeFd() { return wakePipe[0]; }

std::optional<int> WaitChildWithin(int pid, std::int64_t ms, bool wholeGroup, bool stopOnSignal, bool* killed) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point until = Clock::now() + std::chrono::milliseconds(ms);
  if (killed != nullptr) *killed = false;
  int status = 0;
  for (;;) {
    const pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid) return status;
    if (r < 0 && errno != EINTR) return std::nullopt;
    if (Clock::now() >= until || (stopOnSignal && PendingSignal() != 0)) break;
    const timespec pause{0, 5'000'000};
    ::nanosleep(&pause, nullptr);
  }
  ::kill(wholeGroup ? -pid : pid, SIGKILL);
  if (killed != nullptr) *killed = true;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return std::nullopt;
  }
  return status;
}

}  // namespace vt
