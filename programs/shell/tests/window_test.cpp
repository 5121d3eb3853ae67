// The menu in real windows (the SDL backend on the X display the tests run
// under, Xvfb in CI): keys are typed into the windows with xdotool, and what
// happened is read from the backend's trace and the menu's exit code.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "spawn.h"
#include "vt/testkit.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using shelltest::FindLine;
using shelltest::Shell;
using shelltest::TypeInto;
using shelltest::VisibleWindow;
using vt::testkit::WaitFor;

// The menu started in its window from a fresh installation, its trace in the
// installation's folder; each test begins with the menu's title window shown.
class SkyIndexWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::string why = shelltest::WindowTestsUnavailable(); !why.empty()) GTEST_SKIP() << why;
    if (!fs::exists(fs::path(VT_BIN_DIR) / "SunSweep")) GTEST_SKIP() << "SunSweep is not built";
    dir_ = std::make_unique<vt::testkit::ScratchDir>("skyindex-window");
    shelltest::LinkInstall(dir_->path());
    menu_ = std::make_unique<shelltest::Process>(dir_->path(), "SkyIndex", shelltest::WindowEnv(dir_->path()));
    ASSERT_TRUE(WaitFor([&] { return !(window_ = VisibleWindow("SkyIndex")).empty() || !menu_->Running(); }, 30s));
    ASSERT_TRUE(menu_->Running()) << Err();
  }
  void TearDown() override {
    menu_.reset();  // kills the menu when it still runs
    dir_.reset();
  }
  std::vector<std::string> TraceLines() const { return dir_->Lines("trace"); }
  std::string Err() const { return dir_->Read("SkyIndex.err"); }

  std::unique_ptr<vt::testkit::ScratchDir> dir_;
  std::unique_ptr<shelltest::Process> menu_;
  std::string window_;  // the menu's window
};

TEST_F(SkyIndexWindow, SunSweepFromTheMenuAndBack) {
  // The menu's window opens on its title screen: any key, then E and S.
  ASSERT_TRUE(TypeInto(window_, "x e s"));

  // SunSweep runs in its own window while the menu's is hidden.
  std::string child;
  ASSERT_TRUE(WaitFor([&] { return !(child = VisibleWindow("SunSweep")).empty(); }, 30s))
      << Err();
  EXPECT_TRUE(WaitFor([&] { return VisibleWindow("SkyIndex").empty(); }, 10s));
  // Its title, then "/" on its form and "#" to close its farewell box.
  ASSERT_TRUE(TypeInto(child, "x slash"));
  ASSERT_TRUE(WaitFor([&] { return FindLine(TraceLines(), "key 47") >= 0; }, 30s));
  ASSERT_TRUE(TypeInto(child, "numbersign"));

  // The menu's window comes back; the farewell's key redrew the submenu, and
  // the menu takes "@", "!" and the key that closes its own farewell box.
  ASSERT_TRUE(WaitFor([&] { return FindLine(TraceLines(), "ended SunSweep 0") >= 0; }, 30s))
      << Err();
  ASSERT_TRUE(WaitFor([&] { return !(window_ = VisibleWindow("SkyIndex")).empty(); }, 30s));
  ASSERT_TRUE(TypeInto(window_, "at exclam x"));
  const std::optional<int> code = menu_->Wait(30s);
  ASSERT_TRUE(code.has_value()) << "the menu did not end";
  EXPECT_EQ(*code, 0) << Err();

  // The keys in the order the two programs read them.
  const std::vector<std::string> keys = shelltest::KeyAndProgramLines(TraceLines());
  // SunSweep keeps its window until the menu's is shown again: the menu takes
  // the handed-back key 35 and shows its main menu before SunSweep has ended.
  const std::vector<std::string> want = {"start SkyIndex", "key 120", "key 101", "key 115", "run SunSweep",
                                         "start SunSweep", "key 120", "key 47", "key 35", "ended SunSweep 0",
                                         "key 64", "key 33"};
  EXPECT_EQ(keys, want);
}

// The trip menu -> SunSweep -> menu never leaves the screen without a window:
// SunSweep's window is shown before the menu's is hidden, and the menu's is
// shown again before SunSweep's closes. Checked from the order of the window
// lines in the trace, and by looking at the X server's mapped windows all the
// way through.
TEST_F(SkyIndexWindow, ThereIsAlwaysAWindowOnTheWayToAProgramAndBack) {
  // From here to the end of the trip some window of the two is always mapped.
  std::atomic<bool> watching{true};
  std::atomic<int> looks{0}, empty{0};
  std::thread watcher([&] {
    while (watching) {
      // A look during which a window went away ends with an X error: it tells
      // nothing, and does not count.
      const auto out = Shell("timeout 20 xdotool search --onlyvisible --name '^(SkyIndex|SunSweep)$' 2>&1; true");
      if (!out || out->find("X Error") != std::string::npos || out->find("BadWindow") != std::string::npos) continue;
      ++looks;
      if (out->find_first_of("0123456789") == std::string::npos) ++empty;
    }
  });
  const bool typed = TypeInto(window_, "x e s");
  std::string child;
  const bool childShown = WaitFor([&] { return !(child = VisibleWindow("SunSweep")).empty(); }, 30s);
  const bool typedInChild = childShown && TypeInto(child, "x slash");
  const bool farewell = typedInChild && WaitFor([&] { return FindLine(TraceLines(), "key 47") >= 0; }, 30s);
  const bool closed = farewell && TypeInto(child, "numbersign");
  const bool back = closed && WaitFor([&] { return FindLine(TraceLines(), "ended SunSweep 0") >= 0; }, 30s);
  watching = false;
  watcher.join();
  ASSERT_TRUE(typed && childShown && typedInChild && farewell && closed && back) << Err();
  EXPECT_EQ(empty, 0) << "of " << looks << " looks at the X server";
  EXPECT_GT(looks, 5);

  // The window lines of both programs in order: the child's shown, then the
  // menu's hidden; on the way back the menu's shown, then the child's closed.
  std::vector<std::string> events;
  for (const std::string& line : TraceLines())
    if (line.rfind("window ", 0) == 0 || line.rfind("run ", 0) == 0 || line.rfind("ended ", 0) == 0)
      events.push_back(line);
  const std::vector<std::string> want = {"window shown",  "run SunSweep", "window shown", "window hidden",
                                         "window shown",  "window closed", "ended SunSweep 0"};
  EXPECT_EQ(events, want);

  ASSERT_TRUE(WaitFor([&] { return !(window_ = VisibleWindow("SkyIndex")).empty(); }, 30s));
  ASSERT_TRUE(TypeInto(window_, "at exclam x"));
  EXPECT_EQ(menu_->Wait(30s).value_or(-1), 0) << Err();
}

}  // namespace
