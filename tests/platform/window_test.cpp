// The window backend in a real X display: keys typed into the window (with
// xdotool, as a user's keyboard would), the window of a program hidden while
// its child runs, Ctrl-C, a window that cannot start (its message box, a
// display that does not answer), a graphics start-up that ends the program
// (its message box), and the signals that end a program waiting in its
// window. Each test has an X server of its own, so that no other window takes
// the keyboard focus.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "vt/testkit.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using vt::testkit::ReadWholeFile;
using vt::testkit::SplitLines;

bool Installed(const char* tool) {
  return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv, const std::string& dir,
            const std::string& outFile) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string kv = *e;
    // The display, the window library's driver and the backend are each
    // test's own.
    if (kv.rfind("VT_", 0) == 0 || kv.rfind("DISPLAY=", 0) == 0 || kv.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
        kv.rfind("SDL_VIDEODRIVER=", 0) == 0 || kv.rfind("TMPDIR=", 0) == 0) {
      continue;
    }
    env.push_back(kv);
  }
  env.insert(env.end(), extraEnv.begin(), extraEnv.end());
  const pid_t pid = ::fork();
  if (pid == 0) {
    std::vector<char*> argv, envp;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    if (!dir.empty() && ::chdir(dir.c_str()) != 0) ::_exit(126);
    const int out = ::open(outFile.empty() ? "/dev/null" : outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open((outFile.empty() ? std::string("/dev/null") : outFile + ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(out, 1);
    ::dup2(err, 2);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  return pid;
}

// Waits for the process; -1 when it has not ended in time (it is then killed).
int WaitFor(pid_t pid, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int status = 0;
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    if (!Installed("xdotool")) GTEST_SKIP() << "xdotool is not installed";
    char tmpl[] = "/tmp/vantorim-window-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    fs::create_symlink(fs::path(VT_BIN_DIR) / "cp850-8x16.psf.gz", dir_ / "cp850-8x16.psf.gz");
    for (const char* name : {"SdlKeys", "SdlParent", "Paced"}) fs::create_symlink(VT_PROBE, dir_ / name);

    display_ = std::getenv("DISPLAY");
    if (Installed("Xvfb")) StartServer();
  }

  // A display of this test's own: a display number from the process id, the
  // next one when it is taken.
  void StartServer() {
    for (int attempt = 0; attempt < 20; ++attempt) {
      const int number = 200 + (static_cast<int>(::getpid()) * 7 + attempt * 13) % 700;
      const std::string name = ":" + std::to_string(number);
      const pid_t pid = ::fork();
      if (pid == 0) {
        const int log = ::open((dir_ / "xvfb.err").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        ::dup2(log, 1);
        ::dup2(log, 2);
        ::execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset",
                 static_cast<char*>(nullptr));
        ::_exit(127);
      }
      display_ = name;
      for (int i = 0; i < 100; ++i) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid) break;  // taken: try the next number
        if (!Xdo("getdisplaygeometry").empty()) {
          server_ = pid;
          return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
      }
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
    FAIL() << "no X server could be started: " << ReadWholeFile(dir_ / "xvfb.err");
  }

  void TearDown() override {
    if (server_ > 0) {
      ::kill(server_, SIGTERM);
      ::waitpid(server_, nullptr, 0);
    }
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  pid_t Start(const char* name, std::vector<std::string> env = {}) {
    // In the sanitizer build the X and GL libraries' own leaks are not ours.
    for (const char* e : {"VT_BACKEND=sdl", "LSAN_OPTIONS=detect_leaks=0"}) env.push_back(e);
    env.push_back("DISPLAY=" + display_);
    return Spawn({(dir_ / name).string()}, env, dir_.string(), (dir_ / "out.txt").string());
  }
  // Runs xdotool with the arguments; its output.
  std::string Xdo(const std::string& args) {
    const std::string cmd = "DISPLAY=" + display_ + " timeout 20 xdotool " + args + " 2>>" + (dir_ / "xdotool.err").string();
    std::FILE* p = ::popen(cmd.c_str(), "r");
    std::string out;
    char buf[256];
    while (p && std::fgets(buf, sizeof buf, p)) out += buf;
    if (p) ::pclose(p);
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
  }
  // Waits for the visible window of that title and gives it the keyboard.
  // (A search ends with an X error when a window goes away while it looks:
  // then it looks again.)
  std::string Focus(const char* title) {
    std::string id;
    for (int i = 0; i < 20 && id.empty(); ++i) id = Xdo(std::string("search --sync --onlyvisible --name '^") + title + "$'");
    if (!id.empty()) Xdo("windowfocus --sync " + id);
    return id;
  }
  // A visible window of that title other than except, found by reading each
  // one's name (the window library's message box names itself in a way that
  // xdotool's search by name does not read); "" when there is none.
  std::string VisibleNamed(const std::string& title, const std::string& except = "") {
    std::istringstream ids(Xdo("search --onlyvisible --class ''"));
    for (std::string id; std::getline(ids, id);) {
      if (!id.empty() && id != except && Xdo("getwindowname " + id) == title) return id;
    }
    return {};
  }
  // Waits for the program's message box (a visible window of the program's
  // title other than its own window, except) or for its end. A box that comes
  // is closed with Enter; then the exit code of the program, which ends
  // (-1 when it does not end in time). boxShown says whether a box came.
  int CloseBoxAndWait(pid_t p, const std::string& title, const std::string& except, bool& boxShown) {
    std::string box;
    int status = 0;
    bool ended = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (box.empty() && !ended && std::chrono::steady_clock::now() < deadline) {
      box = VisibleNamed(title, except);
      ended = ::waitpid(p, &status, WNOHANG) == p;
      if (box.empty() && !ended) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    boxShown = !box.empty();
    if (boxShown) {
      Xdo("windowfocus --sync " + box);
      Xdo("key --window " + box + " Return");
      return WaitFor(p, 20);
    }
    if (!ended) {
      ::kill(p, SIGKILL);
      ::waitpid(p, nullptr, 0);
      return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  // A check for a message box that did not come: the window library draws
  // its box with the X server's core fonts, and a server without them (Xvfb
  // without Debian's xfonts-base) shows none; true when that is so.
  bool ServerCannotShowABox() { return XFonts("-*-*-medium-r-normal--*-120-*-*-*-*-*-*").empty(); }
  // The X server's core fonts of that pattern (xlsfonts), "" when none or no xlsfonts.
  std::string XFonts(const std::string& pattern) {
    if (!Installed("xlsfonts")) return {};
    const std::string cmd = "DISPLAY=" + display_ + " timeout 20 xlsfonts -fn '" + pattern + "' 2>/dev/null";
    std::FILE* p = ::popen(cmd.c_str(), "r");
    std::string out;
    char buf[256];
    while (p && std::fgets(buf, sizeof buf, p)) out += buf;
    if (p) ::pclose(p);
    return out;
  }
  std::string Out() { return ReadWholeFile(dir_ / "out.txt"); }
  // What went wrong, for a failed check.
  std::string Log() {
    return "display " + display_ + "; program: " + ReadWholeFile(dir_ / "out.txt.err") + "; xdotool: " + ReadWholeFile(dir_ / "xdotool.err") + "; server: " + ReadWholeFile(dir_ / "xvfb.err");
  }

  fs::path dir_;
  std::string display_;
  pid_t server_ = 0;
};

TEST_F(Window, TypedKeysBecomeKeyCodes) {
  const pid_t p = Start("SdlKeys");
  ASSERT_FALSE(Focus("SdlKeys").empty()) << Log();
  Xdo("type --delay 20 'aZ'");
  Xdo("key --delay 20 Return BackSpace Tab F1 F10 Up Delete ccedilla eacute Escape q");
  EXPECT_EQ(WaitFor(p, 20), 0);
  EXPECT_EQ(Out(),
            "ready\nkey 97\nkey 90\nkey 13\nkey 8\nkey 9\nkey 0\nkey 59\nkey 0\nkey 68\nkey 0\nkey 72\nkey 0\nkey 83\n"
            "key 135\nkey 130\nkey 27\ndone\n");
}

// The menu's window hides while its child runs; the key that ends the
// child's last wait comes back to the menu.
TEST_F(Window, TheChildsWindowTakesThePlaceOfItsParents) {
  const pid_t p = Start("SdlParent");
  ASSERT_FALSE(Focus("SdlParent").empty()) << Log();
  Xdo("key p");
  ASSERT_FALSE(Focus("SdlKeys").empty()) << Log();
  EXPECT_EQ(Xdo("search --onlyvisible --name '^SdlParent$'"), "");
  Xdo("key --delay 20 k Escape x");
  EXPECT_EQ(WaitFor(p, 20), 0);
  EXPECT_EQ(Out(), "ready\nparent 112\nready\nkey 107\nkey 27\ndone\nexec 0\nparent 120\n");
}

TEST_F(Window, CtrlCEndsTheProgram) {
  const pid_t p = Start("SdlKeys");
  ASSERT_FALSE(Focus("SdlKeys").empty()) << Log();
  Xdo("key a ctrl+c");
  EXPECT_EQ(WaitFor(p, 20), 255);
  EXPECT_EQ(Out(), "ready\nkey 97\n");
}

// The trace holds the same lines in the window as headless (the window's own
// lines aside), and with VT_TRACE_TIME each starts with the monotonic time in
// milliseconds, by which the steps of 25 ms keep their pace.
TEST_F(Window, TheTraceSaysWhatTheHeadlessTraceSaysWithItsTimes) {
  const std::string windowTrace = (dir_ / "window.trace").string();
  const pid_t p = Start("Paced", {"VT_TRACE=" + windowTrace, "VT_TRACE_TIME=1"});
  ASSERT_FALSE(Focus("Paced").empty()) << Log();
  Xdo("key x");
  EXPECT_EQ(WaitFor(p, 20), 0);

  std::vector<std::string> lines;
  std::vector<double> delayTimes;
  for (const std::string& raw : SplitLines(ReadWholeFile(windowTrace))) {
    const std::size_t sp = raw.find(' ');
    ASSERT_NE(sp, std::string::npos) << raw;
    const double t = std::stod(raw.substr(0, sp));
    const std::string line = raw.substr(sp + 1);
    if (line.rfind("delay ", 0) == 0) delayTimes.push_back(t);
    if (line.rfind("window ", 0) != 0) lines.push_back(line);
  }
  // Each wait ends at its deadline or later, and each deadline is at least a
  // step after the one before: from the second delay to the tenth at least
  // seven steps pass (the first step also shows the new window).
  ASSERT_EQ(delayTimes.size(), 10u);
  EXPECT_GE(delayTimes[9] - delayTimes[1], 7 * 25 - 0.5);
  EXPECT_LT(delayTimes[9] - delayTimes[1], 2000);

  const std::string headlessTrace = (dir_ / "headless.trace").string();
  const pid_t h = Spawn({(dir_ / "Paced").string()},
                        {"VT_BACKEND=headless", "VT_KEYS=x", "VT_TRACE=" + headlessTrace, "LSAN_OPTIONS=detect_leaks=0"},
                        dir_.string(), (dir_ / "headless.txt").string());
  EXPECT_EQ(WaitFor(h, 20), 0);
  EXPECT_EQ(lines, SplitLines(ReadWholeFile(headlessTrace)));
  std::vector<std::string> want = {"start Paced", "mode graphics"};
  want.insert(want.end(), 10, "delay 25");
  want.push_back("key 120");
  EXPECT_EQ(lines, want);
}

// A window that cannot start (the text screen's font missing or broken) ends
// the program with run-time error 2 and its line on the error stream, as
// before, and shows the same line in a message box of the window library
// first: the program ends once the box is closed.
TEST_F(Window, AWindowThatCannotStartSaysWhyInAMessageBox) {
  struct Case {
    const char* what;
    const char* font;  // the font file's content, nullptr for none
  };
  for (const Case& c : {Case{"no font file", nullptr}, Case{"a broken font file", "no font at all"}}) {
    SCOPED_TRACE(c.what);
    fs::remove(dir_ / "cp850-8x16.psf.gz");
    if (c.font) std::ofstream(dir_ / "cp850-8x16.psf.gz") << c.font;
    const pid_t p = Start("SdlKeys");
    bool box = false;
    EXPECT_EQ(CloseBoxAndWait(p, "SdlKeys", "", box), 2) << Log();
    EXPECT_NE(ReadWholeFile(dir_ / "out.txt.err")
                  .find("Runtime error 2: the text screen font cp850-8x16.psf.gz is missing or broken"),
              std::string::npos)
        << Log();
    if (!box) {
      if (ServerCannotShowABox()) GTEST_SKIP() << "the X server has no fonts for a message box (Debian's xfonts-base)";
      ADD_FAILURE() << "no message box came: " << Log();
    }
  }
}

// A graphics start-up that ends the program (the graphics driver's 8x8 font
// cut short) says why in the same kind of box, over the window that shows the
// "Graphics error: ..." line: the program ends with code 1 once the box is
// closed, with the line on the error stream as before.
TEST_F(Window, AGraphicsStartUpThatEndsTheProgramSaysWhyInAMessageBox) {
  for (const auto& e : fs::directory_iterator(VT_BIN_DIR)) {
    if (!fs::exists(fs::symlink_status(dir_ / e.path().filename()))) {
      fs::create_symlink(e.path(), dir_ / e.path().filename());
    }
  }
  const std::string font = ReadWholeFile(fs::path(VT_BIN_DIR) / "cp850-8x8.psf.gz");
  fs::remove(dir_ / "cp850-8x8.psf.gz");
  std::ofstream(dir_ / "cp850-8x8.psf.gz", std::ios::binary) << font.substr(0, font.size() / 2);

  const pid_t p = Start("LeapYr");
  const std::string window = Focus("LeapYr");
  ASSERT_FALSE(window.empty()) << Log();
  Xdo("key space");  // past the title screen, into the graphics
  bool box = false;
  EXPECT_EQ(CloseBoxAndWait(p, "LeapYr", window, box), 1) << Log();
  EXPECT_NE(ReadWholeFile(dir_ / "out.txt.err").find("Graphics error: Invalid device driver file (cp850-8x8.psf.gz)\n"),
            std::string::npos)
      << Log();
  if (!box) {
    if (ServerCannotShowABox()) GTEST_SKIP() << "the X server has no fonts for a message box (Debian's xfonts-base)";
    ADD_FAILURE() << "no message box came: " << Log();
  }
}

// A display that does not answer (no X server behind DISPLAY, no compositor
// behind WAYLAND_DISPLAY) is a window that cannot start, where the window
// library would quietly take a driver that shows nothing and the program would
// wait for keys that no one can type: the program, and the menu through the
// start script, end at once with code 1 and the line that names the display.
TEST_F(Window, ADisplayThatDoesNotAnswerEndsTheProgramAndIsNamed) {
  int number = 900;  // above the numbers of the tests' own servers
  while (fs::exists("/tmp/.X11-unix/X" + std::to_string(number)) ||
         fs::exists("/tmp/.X" + std::to_string(number) + "-lock")) {
    ++number;
  }
  const std::string x = "DISPLAY=:" + std::to_string(number);
  const std::string wayland = "WAYLAND_DISPLAY=" + (dir_ / "no-compositor").string();
  // The start script in a tree of its own whose build/bin is this build's.
  const fs::path tree = dir_ / "tree";
  fs::create_directories(tree / "scripts");
  fs::create_directories(tree / "build");
  fs::create_directory_symlink(VT_BIN_DIR, tree / "build" / "bin");
  fs::copy_file(fs::path(VT_SOURCE_DIR) / "scripts" / "start.sh", tree / "scripts" / "start.sh");

  struct Case {
    const char* what;
    std::string program;
    std::vector<std::string> env;
    std::string named;
  };
  const Case cases[] = {
      {"no X server", (dir_ / "SdlKeys").string(), {x}, x},
      {"no Wayland compositor", (dir_ / "SdlKeys").string(), {wayland}, wayland},
      {"neither", (dir_ / "SdlKeys").string(), {wayland, x}, wayland + " or " + x},
      {"the menu from the start script", (tree / "scripts" / "start.sh").string(), {x}, x},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> env = c.env;
    env.push_back("LSAN_OPTIONS=detect_leaks=0");
    const pid_t p = Spawn({c.program}, env, dir_.string(), (dir_ / "out.txt").string());
    EXPECT_EQ(WaitFor(p, 20), 1) << Log();
    EXPECT_NE(ReadWholeFile(dir_ / "out.txt.err").find("vantorim: cannot open a window: no display answers at " + c.named + "\n"),
              std::string::npos)
        << Log();
  }
}

// SIGTERM, SIGHUP and SIGINT end a program that sleeps in its window waiting
// for a key, as Ctrl-Break does; a program waiting for its child ends it too,
// and the hand-off file between them does not stay in the temporary folder.
TEST_F(Window, ASignalEndsAProgramWaitingForAKeyOrAChild) {
  struct Case {
    const char* what;
    const char* program;
    int signal;
  };
  const fs::path tmp = dir_ / "tmp";
  fs::create_directory(tmp);
  for (const Case& c : {Case{"a key, SIGTERM", "SdlKeys", SIGTERM}, Case{"a key, SIGHUP", "SdlKeys", SIGHUP},
                        Case{"a key, SIGINT", "SdlKeys", SIGINT}, Case{"a child, SIGTERM", "SdlParent", SIGTERM},
                        Case{"a child, SIGHUP", "SdlParent", SIGHUP}}) {
    SCOPED_TRACE(c.what);
    const bool parent = std::string(c.program) == "SdlParent";
    const pid_t p = Start(c.program, {"TMPDIR=" + tmp.string()});
    ASSERT_FALSE(Focus(c.program).empty()) << Log();
    if (parent) {
      Xdo("key p");
      ASSERT_FALSE(Focus("SdlKeys").empty()) << Log();
      EXPECT_FALSE(fs::is_empty(tmp));  // the hand-off to the child
    }
    ::kill(p, c.signal);
    EXPECT_EQ(WaitFor(p, 20), 255) << Log();
    EXPECT_TRUE(fs::is_empty(tmp));
    EXPECT_EQ(Xdo("search --onlyvisible --name '^SdlKeys$'"), "");
  }
}

}  // namespace
