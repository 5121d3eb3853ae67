// The printer device "LPT1": the system's print spooler when the machine has
// a default printer, else a text file.
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "vt/backend.h"
#include "vt/datafile.h"
#include "vt/dos.h"
#include "vt/runtime.h"
#include "vt/types.h"

extern char** environ;

namespace vt {
namespace {

// The longest the program waits for the print spooler in one printout (the
// question for the default printer, the job's text and its end together).
constexpr int kSpoolerWaitMs = 10'000;

// What is left of that time: each wait takes from it what it lasted.
struct WaitBudget {
  std::int64_t leftMs = kSpoolerWaitMs;
};

std::int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void Report(const std::string& what) { std::cerr << "vantorim: printer: " << what << std::endl; }

// A spooler command run as a child in a process group of its own (so that
// stopping it stops whatever it started), with one end of a pipe to it.
struct Command {
  pid_t pid = -1;
  int fd = -1;  // its standard input (writeToIt) or output, non-blocking
};

std::optional<Command> StartCommand(const std::vector<std::string>& args, bool writeToIt) {
  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) return std::nullopt;
  const int childEnd = writeToIt ? pipeFds[0] : pipeFds[1];
  const int ownEnd = writeToIt ? pipeFds[1] : pipeFds[0];
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, childEnd, writeToIt ? 0 : 1);
  if (!writeToIt) posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults;
  ::sigemptyset(&defaults);
  ::sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setpgroup(&attr, 0);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int rc = ::posix_spawnp(&pid, argv[0], &actions, &attr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  ::close(childEnd);
  if (rc != 0) {
    ::close(ownEnd);
    errno = rc;
    return std::nullopt;
  }
  ::fcntl(ownEnd, F_SETFL, ::fcntl(ownEnd, F_GETFL) | O_NONBLOCK);
  return Command{pid, ownEnd};
}

// Waits until fd is ready for events, within the budget (and unless a
// signal that ends the program has come); false when it is not.
bool WaitReady(int fd, short events, WaitBudget& budget) {
  const std::int64_t deadline = NowMs() + budget.leftMs;
  bool ready = false;
  for (;;) {
    if (PendingSignal() != 0) break;
    const std::int64_t left = deadline - NowMs();
    if (left <= 0) break;
    pollfd p[2] = {{fd, events, 0}, {SignalWakeFd(), POLLIN, 0}};
    const int r = ::poll(p, SignalWakeFd() >= 0 ? 2 : 1, static_cast<int>(left));
    if (r < 0 && errno != EINTR) break;
    if (r > 0 && p[0].revents != 0) {
      ready = true;
      break;
    }
  }
  budget.leftMs = std::max<std::int64_t>(0, deadline - NowMs());
  return ready;
}

// The command's exit status once it ended within the budget; a command still
// running then is stopped (with all it started) and gives nothing.
std::optional<int> EndCommand(Command& c, WaitBudget& budget) {
  if (c.fd >= 0) ::close(c.fd);
  c.fd = -1;
  const std::int64_t start = NowMs();
  bool killed = false;
  const std::optional<int> status = WaitChildWithin(c.pid, budget.leftMs, true, true, &killed);
  budget.leftMs = killed ? 0 : std::max<std::int64_t>(0, budget.leftMs - (NowMs() - start));
  if (killed) return std::nullopt;
  return status;
}

// The spooler did not answer in time: what the report says.
const std::string kNoAnswer = "the print spooler did not answer within " + std::to_string(kSpoolerWaitMs / 1000) + " s";

// What the print spooler says of the machine's default printer.
enum class DefaultPrinter {
  Named,      // `lpstat -d` names one: the printout goes to the spooler
  None,       // `lpstat -d` names none: the printout goes to the file
  NoSpooler,  // there is no `lpstat`: no printer at all, the printout goes to the file
  Failed,     // `lpstat` cannot start, fails or does not answer: the printout fails
};

// Asks `lpstat -d`; a spooler that fails or does not answer in time is said
// on the error stream.
DefaultPrinter AskDefaultPrinter(WaitBudget& budget) {
  std::optional<Command> c = StartCommand({"lpstat", "-d"}, false);
  if (!c) {
    if (errno == ENOENT) return DefaultPrinter::NoSpooler;
    Report("cannot ask the print spooler for the default printer (lpstat): " + std::string(std::strerror(errno)));
    return DefaultPrinter::Failed;
  }
  std::string text;
  bool answered = true;
  for (;;) {
    char buf[256];
    const ssize_t n = ::read(c->fd, buf, sizeof buf);
    if (n > 0) {
      if (text.size() < 4096) text.append(buf, static_cast<std::size_t>(n));
      continue;
    }
    if (n == 0) break;  // all it said
    if (errno == EINTR) continue;
    if (errno != EAGAIN) break;  // a read error ends the answer
    if (WaitReady(c->fd, POLLIN, budget)) continue;
    answered = false;  // no answer in time
    break;
  }
  const std::optional<int> status = EndCommand(*c, budget);
  if (!answered || !status) {
    Report(kNoAnswer);
    return DefaultPrinter::Failed;
  }
  // A spooler that cannot be asked (its scheduler is not running) is no
  // answer that the machine has no printer.
  if (!WIFEXITED(*status) || WEXITSTATUS(*status) != 0) {
    Report("the print spooler cannot tell the default printer (lpstat -d failed" +
           (WIFEXITED(*status) ? " with status " + std::to_string(WEXITSTATUS(*status)) : std::string()) + ")");
    return DefaultPrinter::Failed;
  }
  return text.find("system default destination:") != std::string::npos ? DefaultPrinter::Named
                                                                        : DefaultPrinter::None;
}

struct Printer {
  bool open = false;     // a printout is under way
  bool failed = false;   // and something of it could not be printed
  bool spooler = false;
  bool hooked = false;
  Command job;           // the spooler's job
  int fd = -1;           // the file
  WaitBudget budget;     // the time left to wait for the spooler
  std::string target;    // the file's name, or "the print spooler"
};

Printer& P() {
  static Printer* p = new Printer;  // the exit hook closes it
  return *p;
}

// What stands in the way of printing to the file, or nothing.
std::optional<std::string> FileRefused(const std::string& name) {
  const OutputFileProblem problem = CheckOutputFileName(name);
  if (problem == OutputFileProblem::None) return std::nullopt;
  return OutputFileProblemText(problem);
}

bool EndJob();

// Opens the device for a new printout; false (said on the error stream) when
// it cannot print.
bool Open() {
  Printer& p = P();
  p.open = true;
  p.failed = false;
  p.spooler = false;
  p.budget = WaitBudget{};
  if (!p.hooked) {
    p.hooked = true;
    AddExitHook([] { (void)EndJob(); });
    std::atexit([] { (void)EndJob(); });
  }
  const char* file = std::getenv("VT_PRINTER_FILE");
  p.target = file && *file ? file : "LPT1.txt";
  // Headless runs and a named file never reach a real printer.
  if (!(file && *file) && !backend::IsHeadless()) {
    const DefaultPrinter printer = AskDefaultPrinter(p.budget);
    if (printer == DefaultPrinter::Named || printer == DefaultPrinter::Failed) {
      p.spooler = true;
      p.target = "the print spooler";
      if (printer == DefaultPrinter::Failed) return false;
      ::signal(SIGPIPE, SIG_IGN);  // a spooler that fails is reported, not fatal
      std::optional<Command> c = StartCommand({"lp", "-s"}, true);
      if (!c) {
        Report("cannot start the print spooler (lp): " + std::string(std::strerror(errno)));
        return false;
      }
      p.job = *c;
      return true;
    }
    // For want of a printer the printout goes to the file: the user is told where.
    std::error_code ec;
    const std::filesystem::path where = std::filesystem::absolute(p.target, ec);
    Report(std::string(printer == DefaultPrinter::NoSpooler ? "this machine has no print spooler (lpstat)"
                                                            : "this machine has no default printer") +
           "; the printout goes to " + (ec ? p.target : where.string()));
  }
  if (const std::optional<std::string> why = FileRefused(p.target)) {
    Report("cannot print to " + p.target + ": " + *why);
    return false;
  }
  // Added at the end, as a printer adds pages: what an earlier run printed stays.
  p.fd = OpenOutputFileForAppend(p.target);
  if (p.fd < 0) {
    Report("cannot open " + p.target + ": " + std::strerror(errno));
    return false;
  }
  return true;
}

bool WriteAll(Printer& p, const std::string& text) {
  const int fd = p.spooler ? p.job.fd : p.fd;
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN && p.spooler) {
      if (WaitReady(fd, POLLOUT, p.budget)) continue;
      Report(kNoAnswer);
      return false;
    }
    Report("cannot write to " + p.target + ": " + std::strerror(n < 0 ? errno : EIO));
    return false;
  }
  return true;
}

// Closes the printout; true when all of it was printed.
bool EndJob() {
  Printer& p = P();
  if (!p.open) return true;
  p.open = false;
  bool ok = !p.failed;
  if (p.spooler) {
    if (p.job.pid > 0) {
      const std::optional<int> status = EndCommand(p.job, p.budget);
      p.job = Command{};
      if (!status) {
        Report(kNoAnswer);
        ok = false;
      } else if (*status != 0) {
        Report("the print spooler (lp) failed" +
               (WIFEXITED(*status) ? " with status " + std::to_string(WEXITSTATUS(*status)) : std::string()));
        ok = false;
      }
    }
  } else if (p.fd >= 0) {
    if (::close(p.fd) != 0) {
      Report("cannot write " + p.target + ": " + std::strerror(errno));
      ok = false;
    }
    p.fd = -1;
  }
  p.failed = false;
  return ok;
}

}  // namespace

bool PrinterWrite(std::string_view text) {
  Printer& p = P();
  if (!p.open && !Open()) P().failed = true;
  if (p.failed) return false;
  // Code page 850 becomes UTF-8; the control codes (line ends, form feeds) pass.
  std::string out;
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < 0x80) out += c;
    else out += Cp850ToUtf8(std::string(1, c));
  }
  if (!WriteAll(p, out)) {
    p.failed = true;
    return false;
  }
  return true;
}

bool PrinterWriteLn(std::string_view text) { return PrinterWrite(std::string(text) + "\n"); }

bool PrinterEndJob() { return EndJob(); }

}  // namespace vt
