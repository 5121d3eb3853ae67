// What the suite writes and how it is started, with the faults a user can
// meet there: the printer's file and spooler (Rorezavi, the probe), the clock
// that cannot be saved (SetClock), a hand-off file that is none, the signals
// that end a program in the middle of a run (DuskPlot, the menu), the trace
// file (the menu and its child), a start with neither a display nor a key
// script, and DuskPlot's table names (accented, linked, long). Each table below holds the targets or faults of one kind with the
// outcome each must have. The window's own faults are in window_test.cpp.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "vt/testkit.h"
#include "vt/testscreens.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace vt::testkit;

constexpr int kBreakExit = 255;
constexpr int kNoDisplayNoScriptExit = 98;
constexpr char kNotAvailable[] = "Impressora nao disponivel";
constexpr char kPrintedPrompt[] = "                                           [N]ova data  [/]Fim =";
constexpr char kNotSaved[] = "Nao foi possivel gravar a data e a hora.  [C]ontinuar =";

void WriteFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

void WriteScript(const fs::path& p, const std::string& body) {
  WriteFile(p, "#!/bin/sh\n" + body + "\n");
  ::chmod(p.c_str(), 0755);
}

// The files of the work folder whose names show they are temporaries: the
// hidden ".NAME.PID.N.tmp" of a table being written.
std::vector<std::string> Temporaries(const fs::path& dir) {
  std::vector<std::string> out;
  for (const std::string& name : EntryNames(dir)) {
    if (name.size() > 4 && name.front() == '.' && name.substr(name.size() - 4) == ".tmp") out.push_back(name);
  }
  return out;
}

// A folder of the test's own beside the program's work folder, removed after.
class Side : public vt::testkit::ScratchDir {
 public:
  Side() : ScratchDir("output") {}
};

// ---------------------------------------------------------------------------
// The printer's file, through Rorezavi's "I": a file that may be written gets
// the printout at its end; any other target leaves every file as it was, and
// the screen says "Impressora nao disponivel" before the prompt, as for a
// printer that fails. Nothing blocks.

struct PrinterTarget {
  const char* what;
  // Makes the target in the side folder; the value of VT_PRINTER_FILE.
  std::function<std::string(const Side&)> make;
  bool printed;
};

void CopyFromBin(const Side& side, const std::string& name) {
  fs::copy_file(fs::path(VT_BIN_DIR) / name, side / name, fs::copy_options::overwrite_existing);
}

const PrinterTarget kPrinterTargets[] = {
    {"a new file", [](const Side& s) { return (s / "novo.txt").string(); }, true},
    {"an earlier printout, added to",
     [](const Side& s) {
       WriteFile(s / "antigo.txt", "antes\n");
       return (s / "antigo.txt").string();
     },
     true},
    {"the default LPT1.txt", [](const Side&) { return std::string(); }, true},
    {"the city file in the current folder, by its name", [](const Side&) { return std::string("Cidades2.dad"); },
     false},
    {"the star catalogue in the current folder, any case", [](const Side&) { return std::string("bs6.ord"); },
     false},
    {"a copy of the city file",
     [](const Side& s) {
       CopyFromBin(s, "Cidades2.dad");
       return (s / "Cidades2.dad").string();
     },
     false},
    {"a copy of the planet table",
     [](const Side& s) {
       CopyFromBin(s, "Planetas.dad");
       return (s / "Planetas.dad").string();
     },
     false},
    {"a font", [](const Side& s) {
       CopyFromBin(s, "cp850-8x16.psf.gz");
       return (s / "cp850-8x16.psf.gz").string();
     },
     false},
    {"a program file (it may be executed)",
     [](const Side& s) {
       WriteScript(s / "Programa", "exit 0");
       return (s / "Programa").string();
     },
     false},
    {"a link to the city file under another name",
     [](const Side& s) {
       CopyFromBin(s, "Cidades2.dad");
       fs::create_symlink(s / "Cidades2.dad", s / "impressora.txt");
       return (s / "impressora.txt").string();
     },
     false},
    {"a link to a planet table that is not there yet",
     [](const Side& s) {
       fs::create_symlink(s / "Planetas.dad", s / "impressora.txt");
       return (s / "impressora.txt").string();
     },
     false},
    {"the planet table through a hard link",
     [](const Side& s) {
       CopyFromBin(s, "Planetas.dad");
       fs::create_hard_link(s / "Planetas.dad", s / "hl.txt");
       return (s / "hl.txt").string();
     },
     false},
    {"the star catalogue through a hard link",
     [](const Side& s) {
       CopyFromBin(s, "BS6.Ord");
       fs::create_hard_link(s / "BS6.Ord", s / "hl.txt");
       return (s / "hl.txt").string();
     },
     false},
    {"a user's file of two names, neither the suite's",
     [](const Side& s) {
       WriteFile(s / "notas.txt", "antes\n");
       fs::create_hard_link(s / "notas.txt", s / "copia.txt");
       return (s / "copia.txt").string();
     },
     true},
    {"a named pipe nobody reads",
     [](const Side& s) {
       ::mkfifo((s / "fila").c_str(), 0644);
       return (s / "fila").string();
     },
     false},
    {"a device", [](const Side&) { return std::string("/dev/null"); }, false},
    {"a folder",
     [](const Side& s) {
       fs::create_directory(s / "pasta");
       return (s / "pasta").string();
     },
     false},
    {"a file in a missing folder", [](const Side& s) { return (s / "nao/existe.txt").string(); }, false},
};

// What the side folder and build/bin's data files hold, to see that nothing changed.
std::map<std::string, std::string> Contents(const Side& side) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(side.path())) {
    if (e.is_regular_file()) out[e.path().string()] = ReadWholeFile(e.path());
  }
  for (const char* name : {"Cidades2.dad", "BS6.Ord", "Planetas.dad"}) {
    out[name] = ReadWholeFile(fs::path(VT_BIN_DIR) / name);
  }
  return out;
}

TEST(PrinterTargets, OnlyAFileThatMayBeWrittenGetsThePrintout) {
  for (const PrinterTarget& t : kPrinterTargets) {
    SCOPED_TRACE(t.what);
    Side side;
    const std::string target = t.make(side);
    const auto before = Contents(side);
    RunOptions o;
    o.keys = " 1995{Enter}IN2000{Enter}T ";
    o.timeoutSeconds = 30;
    if (!target.empty()) o.env["VT_PRINTER_FILE"] = target;
    const RunResult run = vt::testkit::Run("Rorezavi", o);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::vector<const TextShot*> prompts;
    for (const auto& s : run.shots)
      if (!s.graphics && RowText(s.text, 25) == kPrintedPrompt) prompts.push_back(&s.text);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(RowText(*prompts[0], 24) == kNotAvailable, !t.printed);
    // The table stays on the screen, one row higher for the message.
    EXPECT_EQ(RowText(*prompts[0], t.printed ? 12 : 11), "Pascoa                 =  1995 Abr  16    Domingo");
    const fs::path written = target.empty() ? fs::path(run.workDir) / "LPT1.txt" : fs::path(target);
    if (t.printed) {
      const std::string text = ReadWholeFile(written);
      ASSERT_GE(text.size(), 2u);
      EXPECT_NE(text.find("Pascoa                 =  1995 Abr  16    Domingo"), std::string::npos);
      EXPECT_EQ(text.substr(text.size() - 2), "\n\n");  // the table's line end and one more
      if (before.count(written.string())) {
        EXPECT_EQ(text.rfind(before.at(written.string()), 0), 0u);
      }
    } else {
      EXPECT_EQ(Contents(side), before);
      EXPECT_NE(run.err.find("vantorim: printer: "), std::string::npos) << run.err;
    }
  }
}

// ---------------------------------------------------------------------------
// The print spooler: a fake lpstat naming a default printer and a fake lp,
// first in PATH. Each printout is one job, closed when it is ended and its
// result read: a spooler that fails, exits with a status or does not answer
// within 10 s makes the printout fail (the program is not kept waiting
// longer), and the next printout tries again. The probe runs with the window
// backend, which it never opens, since headless runs never reach a spooler.

struct SpoolerCase {
  const char* what;
  const char* lpstat;  // the body of the fake lpstat (nullptr: there is no lpstat)
  const char* lp;      // the body of the fake lp (nullptr: there is no lp)
  int jobs;            // how many printouts the probe makes
  std::vector<std::string> out;
  const char* reported;  // what the error stream says ("" for nothing)
};

const SpoolerCase kSpoolerCases[] = {
    {"lp prints", "echo 'system default destination: office'", "cat >> \"$SPOOLED\"", 2,
     {"um printed", "dois printed"}, ""},
    {"lp fails with a status", "echo 'system default destination: office'", "cat > /dev/null; exit 3", 2,
     {"um not printed", "dois not printed"}, "printer: the print spooler (lp) failed with status 3"},
    {"lp never reads and never ends", "echo 'system default destination: office'", "sleep 60", 1,
     {"um not printed"}, "printer: the print spooler did not answer within 10 s"},
    {"lpstat does not answer", "sleep 60", "cat >> \"$SPOOLED\"", 1, {"um not printed"},
     "printer: the print spooler did not answer within 10 s"},
    {"no lp beside lpstat", "echo 'system default destination: office'", nullptr, 1, {"um not printed"},
     "printer: cannot start the print spooler (lp)"},
    {"lpstat -d fails: the scheduler is not running",
     "echo 'lpstat: Scheduler is not running.' >&2; exit 1", "cat >> \"$SPOOLED\"", 2,
     {"um not printed", "dois not printed"},
     "printer: the print spooler cannot tell the default printer (lpstat -d failed with status 1)"},
    {"no default printer: the file", "echo 'no system default destination'", "exit 9", 2,
     {"um printed", "dois printed"}, "printer: this machine has no default printer; the printout goes to "},
    {"no spooler at all: the file", nullptr, nullptr, 2, {"um printed", "dois printed"},
     "printer: this machine has no print spooler (lpstat); the printout goes to "},
};

TEST(PrintSpooler, EachPrintoutIsAJobWhoseResultIsRead) {
  for (const SpoolerCase& c : kSpoolerCases) {
    SCOPED_TRACE(c.what);
    Side side;
    fs::create_directory(side / "bin");
    // Only the fakes and the tools they use: no real spooler is ever reached.
    for (const char* tool : {"cat", "sleep"}) fs::create_symlink(fs::path("/bin") / tool, side / "bin" / tool);
    if (c.lpstat) WriteScript(side / "bin/lpstat", c.lpstat);
    if (c.lp) WriteScript(side / "bin/lp", c.lp);
    RunOptions o;
    o.links["PrintJobs"] = VT_PROBE;
    o.timeoutSeconds = 60;
    o.env["VT_BACKEND"] = "sdl";
    o.env["PROBE_JOBS"] = std::to_string(c.jobs);
    o.env["SPOOLED"] = (side / "spooled.txt").string();
    o.env["PATH"] = (side / "bin").string();
    const RunResult r = vt::testkit::Run("PrintJobs", o);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::string want;
    for (const std::string& line : c.out) want += line + "\n";
    EXPECT_EQ(r.out, want) << r.err;
    if (*c.reported) EXPECT_NE(r.err.find(c.reported), std::string::npos) << r.err;
    else EXPECT_EQ(r.err, "");
    if (std::string(c.what) == "lp prints") {
      EXPECT_EQ(ReadWholeFile(side / "spooled.txt"), "um\ndois\n");
    }
    const bool toTheFile = std::string(c.what).find(": the file") != std::string::npos;
    if (toTheFile) {
      EXPECT_EQ(ReadWholeFile(fs::path(r.workDir) / "LPT1.txt"), "um\ndois\n");
      // One line a printout, naming the file.
      const std::vector<std::string> lines = SplitLines(r.err);
      EXPECT_EQ(lines.size(), static_cast<std::size_t>(c.jobs)) << r.err;
      for (const std::string& line : lines) EXPECT_TRUE(line.ends_with("/LPT1.txt")) << line;
    } else {
      EXPECT_FALSE(fs::exists(fs::path(r.workDir) / "LPT1.txt"));
    }
    if (std::string(c.what).rfind("lpstat -d fails", 0) == 0) {
      EXPECT_FALSE(fs::exists(side / "spooled.txt"));  // no job was started
    }
  }
}

// ---------------------------------------------------------------------------
// SetClock on the user's clock (VT_CLOCK=system) with a state folder that
// cannot take the offset: the screen says so, a key goes back to the clock
// screen with the old reading, and nothing is saved. An impossible date stays
// refused without a word.

struct StateCase {
  const char* what;
  // Makes the state folder's place in the side folder; VT_STATE_DIR.
  std::function<std::string(const Side&)> make;
  const char* keys;  // after the title key, before "N" and the farewell key
  bool told;         // the screen says the clock could not be saved
  bool set;          // the clock screen then shows 2003 11 27
};

const StateCase kStateCases[] = {
    {"a folder that may be written", [](const Side& s) { return (s / "estado").string(); }, "D2003 11 27{Enter}",
     false, true},
    {"a file in the folder's place",
     [](const Side& s) {
       WriteFile(s / "estado", "x");
       return (s / "estado").string();
     },
     "D2003 11 27{Enter}x", true, false},
    {"a file in the place of a folder above it",
     [](const Side& s) {
       WriteFile(s / "estado", "x");
       return (s / "estado/vantorim").string();
     },
     "D2003 11 27{Enter}x", true, false},
    {"a folder in the place of the offset file",
     [](const Side& s) {
       fs::create_directories(s / "estado/clock-offset/x");
       return (s / "estado").string();
     },
     "H10 20 30{Enter}x", true, false},
    {"an impossible date is refused silently",
     [](const Side& s) {
       WriteFile(s / "estado", "x");
       return (s / "estado").string();
     },
     "D2024 2 30{Enter}", false, false},
};

TEST(ClockState, ADateThatCannotBeSavedIsTold) {
  for (const StateCase& c : kStateCases) {
    SCOPED_TRACE(c.what);
    Side side;
    RunOptions o;
    o.keys = std::string("x") + c.keys + "Nx";
    o.clock = "system";
    o.env["VT_STATE_DIR"] = c.make(side);
    const RunResult r = vt::testkit::Run("SetClock", o);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(vt::testkit::EndsWithFarewell(r));
    const TextShot* told = nullptr;
    std::vector<const TextShot*> clockScreens;
    for (const auto& s : r.shots) {
      if (s.graphics) continue;
      for (int row = 10; row <= 13; ++row)
        if (RowText(s.text, row) == kNotSaved) told = &s.text;
      if (s.text.Row(7).find("Corrigir [D]ata") != std::string::npos && RowText(s.text, 10).empty())
        clockScreens.push_back(&s.text);
    }
    EXPECT_EQ(told != nullptr, c.told);
    if (told) {
      EXPECT_EQ(told->Bg(1, c.keys[0] == 'D' ? 11 : 12), 4);
      EXPECT_EQ(told->Fg(1, c.keys[0] == 'D' ? 11 : 12), 15);
    }
    ASSERT_EQ(clockScreens.size(), 2u);  // before the key, and again after it
    const bool showsTyped = clockScreens[1]->Row(3).find(" Data = 2003 11 27 ") != std::string::npos;
    EXPECT_EQ(showsTyped, c.set);
    if (!c.set) {
      EXPECT_EQ(clockScreens[1]->Row(3), clockScreens[0]->Row(3));
    }
    if (c.told) {
      EXPECT_NE(r.err.find("vantorim: cannot save the clock in"), std::string::npos) << r.err;
    }
  }
}

// ---------------------------------------------------------------------------
// VT_HANDOFF naming what is no hand-off: it is not taken (the program starts
// as on its own), never written, and never blocks.

struct HandoffCase {
  const char* what;
  std::function<std::string(const Side&)> make;  // the value of VT_HANDOFF
};

const HandoffCase kHandoffCases[] = {
    {"a copy of the planet table",
     [](const Side& s) {
       CopyFromBin(s, "Planetas.dad");
       return (s / "Planetas.dad").string();
     }},
    {"a text file", [](const Side& s) {
       WriteFile(s / "notas.txt", "vantorim-handback\nkeys 41\n");
       return (s / "notas.txt").string();
     }},
    {"an empty file", [](const Side& s) {
       WriteFile(s / "vazio", "");
       return (s / "vazio").string();
     }},
    {"a named pipe", [](const Side& s) {
       ::mkfifo((s / "fila").c_str(), 0644);
       return (s / "fila").string();
     }},
    {"a missing file", [](const Side& s) { return (s / "nada").string(); }},
};

TEST(Handoff, AFileThatIsNoHandOffIsLeftAlone) {
  for (const HandoffCase& c : kHandoffCases) {
    SCOPED_TRACE(c.what);
    Side side;
    const std::string path = c.make(side);
    const auto before = Contents(side);
    RunOptions o;
    o.keys = "xNx";
    o.timeoutSeconds = 20;
    o.env["VT_HANDOFF"] = path;
    const RunResult r = vt::testkit::Run("SetClock", o);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(vt::testkit::EndsWithFarewell(r));
    EXPECT_EQ(Contents(side), before);
    if (!before.count(path) && !fs::is_fifo(path)) {
      EXPECT_FALSE(fs::exists(path));
    }
  }
}

// ---------------------------------------------------------------------------
// SIGTERM, SIGHUP and SIGINT in the middle of a run end the program as
// Ctrl-Break does (exit code 255, its exit hooks run): DuskPlot's table in
// progress is kept as a stopped run keeps it (the header and whole day
// lines), no temporary is left, and a menu waiting for its child ends it too
// and leaves no hand-off file in the temporary folder.

// A program started headless in a process group of its own.
class Started {
 public:
  Started(const fs::path& dir, const std::string& program, const std::map<std::string, std::string>& env) {
    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e) {
      const std::string kv = *e;
      if (kv.rfind("VT_", 0) == 0 || kv.rfind("TMPDIR=", 0) == 0) continue;
      envStrings.push_back(kv);
    }
    for (const auto& [k, v] : env) envStrings.push_back(k + "=" + v);
    std::vector<char*> envp;
    for (std::string& s : envStrings) envp.push_back(s.data());
    envp.push_back(nullptr);
    const std::string exe = "./" + program;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::setpgid(0, 0);
      if (::chdir(dir.c_str()) != 0) ::_exit(126);
      const int null = ::open("/dev/null", O_RDWR);
      const int err = ::open((dir / "err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(null, 0);
      ::dup2(null, 1);
      ::dup2(err, 2);
      char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
      ::execve(exe.c_str(), argv, envp.data());
      ::_exit(127);
    }
    ::setpgid(pid_, pid_);
  }
  ~Started() {
    if (pid_ > 0 && !code_) {
      ::kill(-pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  int pid() const { return pid_; }
  // The exit code, or nothing when it is still running after the timeout
  // (then it is stopped).
  std::optional<int> Wait(std::chrono::seconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > end) return std::nullopt;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    ::kill(-pid_, SIGKILL);  // whatever it left running
    return code_;
  }

 private:
  pid_t pid_ = -1;
  std::optional<int> code_;
};

struct SignalCase {
  const char* what;
  const char* program;
  const char* keys;
  int signal;
  bool toTheGroup;  // to the program and what it started (a terminal's hang-up or Ctrl-C); else to it alone
};

// The runs cover many years, so that they are still writing when the signal comes.
const SignalCase kSignalCases[] = {
    {"DuskPlot, SIGTERM", "DuskPlot", " X1900 1 1{Enter}Y9999 12 31{Enter}=", SIGTERM, false},
    {"DuskPlot, SIGHUP", "DuskPlot", " X1900 1 1{Enter}Y9999 12 31{Enter}=", SIGHUP, false},
    {"DuskPlot, SIGINT", "DuskPlot", " X1900 1 1{Enter}Y9999 12 31{Enter}=", SIGINT, true},
    {"the menu running DuskPlot, SIGTERM to the menu", "SkyIndex", " NG X1900 1 1{Enter}Y9999 12 31{Enter}=",
     SIGTERM, false},
    {"the menu running DuskPlot, SIGHUP to both", "SkyIndex", " NG X1900 1 1{Enter}Y9999 12 31{Enter}=", SIGHUP,
     true},
    {"the menu running DuskPlot, SIGINT to both", "SkyIndex", " NG X1900 1 1{Enter}Y9999 12 31{Enter}=", SIGINT,
     true},
};

TEST(Signals, EndTheRunAsCtrlBreakDoesAndLeaveNoTemporary) {
  for (const SignalCase& c : kSignalCases) {
    SCOPED_TRACE(c.what);
    Side side;
    const fs::path work = side / "work";
    const fs::path tmp = side / "tmp";
    fs::create_directories(work);
    fs::create_directories(tmp);
    for (const auto& e : fs::directory_iterator(VT_BIN_DIR)) fs::create_symlink(e.path(), work / e.path().filename());
    WriteFile(work / "Crepuscu.sol", "old table\r\n");
    Started p(work, c.program,
              {{"VT_BACKEND", "headless"},
               {"VT_KEYS", c.keys},
               {"VT_CLOCK", "1997-08-21 10:00:00.00"},
               {"VT_TRACE", (side / "trace").string()},
               {"VT_STATE_DIR", (side / "state").string()},
               {"TMPDIR", tmp.string()}});
    ASSERT_TRUE(WaitFor([&] { return !Temporaries(work).empty(); }, std::chrono::seconds(30),
                        std::chrono::milliseconds(5)))
        << ReadWholeFile(work / "err.txt");
    if (std::string(c.program) == "SkyIndex") {
      EXPECT_EQ(EntryNames(tmp).size(), 1u);  // the hand-off to DuskPlot
    }
    ASSERT_EQ(::kill(c.toTheGroup ? -p.pid() : p.pid(), c.signal), 0);
    const std::optional<int> code = p.Wait(std::chrono::seconds(30));
    ASSERT_TRUE(code.has_value()) << "still running";
    EXPECT_EQ(*code, kBreakExit) << ReadWholeFile(work / "err.txt");
    EXPECT_EQ(Temporaries(work), std::vector<std::string>{});
    EXPECT_EQ(EntryNames(tmp), std::vector<std::string>{});
    // The table as a stopped run leaves it: the header and whole day lines.
    const std::string table = ReadWholeFile(work / "Crepuscu.sol");
    ASSERT_GT(table.size(), 2u);
    EXPECT_EQ(table.rfind("HORARIO DO INICIO E DO FIM", 0), 0u);
    EXPECT_EQ(table.substr(table.size() - 2), "\r\n");
    const std::vector<std::string> trace = SplitLines(ReadWholeFile(side / "trace"));
    EXPECT_NE(std::find(trace.begin(), trace.end(), "signal " + std::to_string(c.signal)), trace.end());
    EXPECT_NE(std::find(trace.begin(), trace.end(), "break"), trace.end());
    if (std::string(c.program) == "SkyIndex") {
      EXPECT_NE(std::find(trace.begin(), trace.end(), "ended DuskPlot 255"), trace.end());
    }
  }
}

// ---------------------------------------------------------------------------
// The trace file (VT_TRACE) under the rules of the files the suite writes:
// the menu and the program it starts append to one file that may be written;
// any other target is told in one line on the error stream, however many
// programs the run starts, the run goes on to its end without a trace, and
// the data file stays as it was. The run's work folder holds a copy of the
// planet table (the rest are links to build/bin's files).

struct TraceTarget {
  const char* what;
  // Makes the target, with the work folder at side/work; the value of VT_TRACE.
  std::function<std::string(const Side&)> make;
  bool traced;
};

const TraceTarget kTraceTargets[] = {
    {"a new file", [](const Side& s) { return (s / "rastro.txt").string(); }, true},
    {"the planet table by its name", [](const Side&) { return std::string("Planetas.dad"); }, false},
    {"the planet table through a hard link beside it",
     [](const Side& s) {
       fs::create_hard_link(s / "work/Planetas.dad", s / "work/rastro.txt");
       return std::string("rastro.txt");
     },
     false},
    {"a hard link in another folder to the current folder's planet table",
     [](const Side& s) {
       fs::create_hard_link(s / "work/Planetas.dad", s / "rastro.txt");
       return (s / "rastro.txt").string();
     },
     false},
    {"a device", [](const Side&) { return std::string("/dev/null"); }, false},
};

TEST(TraceTargets, OnlyAFileThatMayBeWrittenGetsTheTrace) {
  const std::string planets = ReadWholeFile(fs::path(VT_BIN_DIR) / "Planetas.dad");
  for (const TraceTarget& t : kTraceTargets) {
    SCOPED_TRACE(t.what);
    Side side;
    const fs::path work = side / "work";
    fs::create_directories(work);
    for (const auto& e : fs::directory_iterator(VT_BIN_DIR)) {
      if (e.path().filename() != "Planetas.dad") fs::create_symlink(e.path(), work / e.path().filename());
    }
    fs::copy_file(fs::path(VT_BIN_DIR) / "Planetas.dad", work / "Planetas.dad");
    const std::string trace = t.make(side);
    // The menu starts SetClock, which ends at once; the menu ends after it.
    Started p(work, "SkyIndex",
              {{"VT_BACKEND", "headless"},
               {"VT_KEYS", " AAxN@!x"},
               {"VT_TRACE", trace},
               {"VT_STATE_DIR", (side / "state").string()}});
    const std::optional<int> code = p.Wait(std::chrono::seconds(30));
    ASSERT_TRUE(code.has_value()) << "still running";
    const std::string err = ReadWholeFile(work / "err.txt");
    EXPECT_EQ(*code, 0) << err;
    EXPECT_EQ(ReadWholeFile(work / "Planetas.dad"), planets);
    if (t.traced) {
      EXPECT_EQ(err, "");
      const std::vector<std::string> lines = SplitLines(ReadWholeFile(trace));
      EXPECT_NE(std::find(lines.begin(), lines.end(), "start SkyIndex"), lines.end());
      EXPECT_NE(std::find(lines.begin(), lines.end(), "ended SetClock 0"), lines.end());
    } else {
      EXPECT_EQ(err, "vantorim: cannot write the trace to " + trace + ": " +
                         (std::string(t.what) == "a device" ? "it is not a regular file"
                                                            : "it is one of the suite's own files (or another name of one)") +
                         "\n");
    }
  }
}

// ---------------------------------------------------------------------------
// No display and no key script: the program says so at once and ends with
// code 98, instead of running out of a script it was never given; the start
// script says it before it starts the menu. A key script, or the headless
// backend asked for by name, runs the program as usual.

struct StartCase {
  const char* what;
  std::map<std::string, std::string> env;  // over a run with neither DISPLAY nor WAYLAND_DISPLAY
  const char* keys;
  int exitCode;
  const char* said;
};

const StartCase kStartCases[] = {
    {"neither a display nor keys", {{"VT_BACKEND", ""}}, "", kNoDisplayNoScriptExit,
     "vantorim: no display was found (DISPLAY and WAYLAND_DISPLAY are not set) and no key script was given"},
    {"no display, a key script", {{"VT_BACKEND", ""}}, "xNx", 0, ""},
    {"the headless backend by name, no keys", {}, "", vt::testkit::kScriptExhaustedExit,
     "vantorim: the key script ran out while SetClock waits for a key"},
};

TEST(Start, NoDisplayAndNoKeyScriptIsToldAtOnce) {
  for (const StartCase& c : kStartCases) {
    SCOPED_TRACE(c.what);
    RunOptions o;
    o.keys = c.keys;
    o.env = c.env;
    o.env["DISPLAY"] = "";
    o.env["WAYLAND_DISPLAY"] = "";
    const RunResult r = vt::testkit::Run("SetClock", o);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    if (*c.said) EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
    else EXPECT_EQ(r.err, "");
    if (c.exitCode == kNoDisplayNoScriptExit) {
      EXPECT_NE(r.err.find("DISPLAY"), std::string::npos);
      EXPECT_NE(r.err.find("\"Scripting a program: the headless backend\""), std::string::npos) << r.err;
    }
  }
}

TEST(Start, TheStartScriptSaysItBeforeTheMenuStarts) {
  Side side;
  const std::string trace = (side / "trace").string();
  const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u VT_BACKEND -u VT_KEYS -u VT_KEYS_FILE VT_TRACE=" +
                          trace + " '" + std::string(VT_SOURCE_DIR) + "/scripts/start.sh' </dev/null 2>'" +
                          (side / "err").string() + "'";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), kNoDisplayNoScriptExit);
  const std::string err = ReadWholeFile(side / "err");
  EXPECT_NE(err.find("no display was found"), std::string::npos) << err;
  EXPECT_NE(err.find("\"Scripting a program: the headless backend\""), std::string::npos) << err;
  EXPECT_FALSE(fs::exists(trace));  // the menu never started
}

// ---------------------------------------------------------------------------
// DuskPlot's table name: with accented letters, the name on disk is the same
// text in UTF-8, and the rules of the table's name see that name; a name that
// is a link puts the table where the link leads (the link stays a link), under
// the same rules; a name as long as a folder takes is written.

struct NameCase {
  std::string typed;    // as typed (the key script turns it into code page 850)
  std::string onDisk;   // the file written, or "" when the name is refused
  const char* linkTo;   // a link of that name made first, to this file of build/bin ("" for none)
  // A link of that name made first, to this file of the side folder ("" for
  // none), which holds an older table when oldThere; onDisk is then that file.
  const char* linkToSide = "";
  bool oldThere = false;
};

const std::string kLong = std::string(240, 'l') + ".sol";      // 244 bytes
const std::string kLongest = std::string(251, 'c') + ".sol";  // 255 bytes, all a folder takes

const NameCase kNameCases[] = {
    {"é-acentuado.sol", "é-acentuado.sol", ""},
    {"Crepúsculo de São Paulo.sol", "Crepúsculo de São Paulo.sol", ""},
    {"ação.dad", "", ""},
    {"ligação.sol", "", "Cidades2.dad"},
    {"tabela.sol", "antiga.sol", "", "antiga.sol", true},
    {"tabela.sol", "nova.sol", "", "nova.sol", false},
    {"tabela.sol", "", "", "Novo.dad", false},
    {kLong, kLong, ""},
    {kLongest, kLongest, ""},
};

TEST(TableNames, AccentedLinkedAndLongNamesAreWrittenUnderTheRules) {
  for (const NameCase& c : kNameCases) {
    SCOPED_TRACE(c.typed.substr(0, 40) + " -> " + c.linkToSide);
    Side side;
    RunOptions o;
    o.clock = "1997-08-21 10:00:00.00";
    if (*c.linkTo) o.links[c.typed] = (fs::path(VT_BIN_DIR) / c.linkTo).string();
    const fs::path sideFile = side / c.linkToSide;
    if (*c.linkToSide) {
      o.links[c.typed] = sideFile.string();
      if (c.oldThere) WriteFile(sideFile, "old table\r\n");
    }
    const bool written = !c.onDisk.empty();
    const std::string cities = ReadWholeFile(fs::path(VT_BIN_DIR) / "Cidades2.dad");
    // A refused name is told with a line that waits for Enter.
    o.keys = " G" + c.typed + "{Enter}" + (written ? "" : "{Enter}") + "X1997 8 21{Enter}Y1997 8 22{Enter}=x ";
    const RunResult r = vt::testkit::Run("DuskPlot", o);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(vt::testkit::EndsWithFarewell(r));
    const fs::path named = fs::path(r.workDir) / c.typed;
    if (written) {
      const fs::path file = *c.linkToSide ? sideFile : fs::path(r.workDir) / c.onDisk;
      const std::string table = ReadWholeFile(file);
      EXPECT_EQ(table.rfind("HORARIO DO INICIO E DO FIM", 0), 0u) << "no table in " << file;
      EXPECT_FALSE(fs::exists(fs::path(r.workDir) / "Crepuscu.sol"));
      EXPECT_EQ(fs::is_symlink(named), *c.linkToSide != '\0');
      EXPECT_EQ(Temporaries(r.workDir), std::vector<std::string>{});
      EXPECT_EQ(Temporaries(side.path()), std::vector<std::string>{});
    } else {
      // Refused: the name keeps its default, and a link stays a link to
      // what it named, with nothing made there.
      EXPECT_TRUE(fs::exists(fs::path(r.workDir) / "Crepuscu.sol"));
      const bool linked = *c.linkTo || *c.linkToSide;
      EXPECT_EQ(fs::is_symlink(named), linked);
      EXPECT_EQ(fs::exists(named), *c.linkTo != '\0');
    }
    EXPECT_EQ(ReadWholeFile(fs::path(VT_BIN_DIR) / "Cidades2.dad"), cities);
    // No name on disk is code page 850: every one is valid UTF-8 text.
    for (const std::string& name : EntryNames(r.workDir)) {
      std::size_t i = 0;
      bool valid = true;
      while (i < name.size() && valid) {
        const unsigned char b = static_cast<unsigned char>(name[i]);
        const std::size_t len = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : 0;
        valid = len != 0 && i + len <= name.size();
        for (std::size_t k = 1; valid && k < len; ++k) valid = (static_cast<unsigned char>(name[i + k]) & 0xC0) == 0x80;
        i += len;
      }
      EXPECT_TRUE(valid) << "a name that is no UTF-8 text";
    }
  }
}

}  // namespace
