/*
 * Starts programs as child processes and drives their windows through shell commands. A Process
 * forks in its constructor and learns its exit code by polling: Running asks the system without
 * blocking and stores the code, and both Wait and the destructor rely on it. The window helpers
 * build xdotool command lines for Shell, so a failed or timed-out command reaches them as an empty
 * optional.
 */
#include "spawn.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "vt/testkit.h"

namespace fs = std::filesystem;

namespace shelltest {

void LinkInstall(const fs::path& dir) {
  for (const fs::directory_entry& e : fs::directory_iterator(VT_BIN_DIR)) {
    // Throws when dir already holds an entry of that name, so a test replaces program files after
    // this call, not before.
    fs::create_symlink(e.path(), dir / e.path().filename());
  }
}

Process::Process(const fs::path& dir, const std::string& program, const std::map<std::string, std::string>& env) {
  const std::string errPath = (dir / (program + ".err")).string();
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    // From here to the exec only the child runs. It leaves through _exit, so the test's exit
    // handlers and copied stdio buffers are not run or flushed a second time.
    if (chdir(dir.c_str()) != 0) _exit(126);
    for (const auto& [name, value] : env) {
      if (value == "\x01") {
        unsetenv(name.c_str());
      } else {
        setenv(name.c_str(), value.c_str(), 1);
      }
    }
    const int fd = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) dup2(fd, 2);
    const int null = open("/dev/null", O_RDONLY);
    if (null >= 0) dup2(null, 0);
    const std::string path = "./" + program;
    // The relative path resolves inside dir because of the chdir above. execl returns only on
    // failure, which the parent sees as exit code 127.
    execl(path.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  pid_ = pid;
}

Process::~Process() {
  if (Running()) {
    kill(pid_, SIGKILL);
    // Waiting after the kill reaps the child, so no zombie is left behind.
    Wait(std::chrono::seconds(5));
  }
}

std::optional<int> Process::Wait(std::chrono::milliseconds timeout) {
  vt::testkit::WaitFor([this] { return !Running(); }, timeout, std::chrono::milliseconds(10));
  return code_;
}

bool Process::Running() {
  // A child can be reaped only once, so the stored code answers every later call.
  if (code_) return false;
  int status = 0;
  const pid_t r = waitpid(pid_, &status, WNOHANG);
  if (r == 0) return true;
  if (r == pid_) {
    // A child ended by SIGKILL (9) gives 137.
    code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  } else {
    code_ = -1;
  }
  return false;
}

std::optional<std::string> Shell(const std::string& command) {
  FILE* p = popen(command.c_str(), "r");
  if (!p) return std::nullopt;
  std::string out;
  char buf[4096];
  for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  const int status = pclose(p);
  // Output already read is dropped when the command exits nonzero.
  if (status != 0) return std::nullopt;
  return out;
}

std::string WindowTestsUnavailable() {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) return "no X display";
  if (!Shell("command -v xdotool >/dev/null")) return "xdotool is not installed";
  return {};
}

std::string VisibleWindow(const std::string& title) {
  const auto out = Shell("timeout 20 xdotool search --onlyvisible --name '^" + title + "$' 2>/dev/null");
  if (!out || out->empty()) return {};
  // With several matches, only the first line's id is kept.
  return out->substr(0, out->find('\n'));
}

bool TypeInto(const std::string& window, const std::string& keys) {
  // A window that goes away while xdotool waits for it would keep it waiting.
  return Shell("timeout 20 xdotool windowfocus --sync " + window + " && timeout 60 xdotool key --delay 60 " + keys)
      .has_value();
}

std::map<std::string, std::string> WindowEnv(const fs::path& dir) {
  return {{"VT_BACKEND", "sdl"},
          {"VT_TRACE", (dir / "trace").string()},
          {"VT_STATE_DIR", dir.string()},
          {"VT_KEYS", "\x01"},
          {"VT_KEYS_FILE", "\x01"},
          {"VT_SNAP_DIR", "\x01"},
          {"VT_HANDOFF", "\x01"},
          {"LSAN_OPTIONS", "detect_leaks=0"}};  // the X and GL libraries' own leaks are not ours
}

int FindLine(const std::vector<std::string>& lines, const std::string& line, int from) {
  for (int i = std::max(from, 0); i < static_cast<int>(lines.size()); ++i) {
    if (lines[static_cast<std::size_t>(i)] == line) return i;
  }
  return -1;
}

std::vector<std::string> KeyAndProgramLines(const std::vector<std::string>& trace) {
  std::vector<std::string> out;
  for (const std::string& line : trace) {
    // The trailing space keeps longer words out: "key 47" matches, "keys 47" does not.
    for (const char* head : {"key ", "run ", "start ", "ended "}) {
      if (line.rfind(head, 0) == 0) {
        out.push_back(line);
        break;
      }
    }
  }
  return out;
}

}  // namespace shelltest
