// The menu and its programs in real windows (the window backend on the X
// display the tests run under, Xvfb in CI): one item of each of the ten
// subjects, from the menu to the program, through its title to its first
// screen, ended with its own keys, its farewell box closed, back at the
// submenu and back at the main menu. Keys are typed with xdotool; what
// happened is read from the programs' shared trace.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "spawn.h"
#include "vt/testkit.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using shelltest::FindLine;
using shelltest::TypeInto;
using shelltest::VisibleWindow;
using vt::testkit::WaitFor;

// One trip from the main menu: the subject's key, the item's key, the
// program it starts, and the keys typed into the program's window from its
// title screen to the key that ends it (the farewell box's key comes after).
// Programs that start quickly were chosen where a subject has them (no delay
// calibration at their start).
struct Trip {
  char subject;
  char item;
  const char* program;
  std::string keys;
};

const std::vector<Trip>& Trips() {
  static const std::vector<Trip> trips = {
      {'a', 'a', "SetClock", "xn"},           // the clock screen, "N"
      {'e', 'o', "AxisWalk", std::string(10, ' ')},  // the title, the slide show's nine captions
      {'c', 'f', "Rorezavi", "x1995\rt"},     // the year's feasts, "T"
      {'v', 'e', "EquMap", "x/"},             // the chart form, "/"
      {'s', 'm', "OrbScale", "x/"},           // the scales' menu, "/"
      {'l', 'm', "MoonFace", "x##"},          // the menu, "#", the restart prompt, "#"
      {'i', 't', "ScaleCmp", "x/"},           // the menu, "/"
      {'o', 'o', "IceCloud", "x/"},           // the first screen, "/"
      {'n', 'g', "DuskPlot", "x/"},           // the twilight form, "/"
      {'d', 'z', "SignRing", "x/"},           // the zodiac form, "/"
  };
  return trips;
}

constexpr char kFarewellKey = '#';

// The xdotool names of the keys of a text.
std::string KeyNames(const std::string& keys) {
  std::string names;
  for (const char c : keys) {
    if (!names.empty()) names += ' ';
    switch (c) {
      case ' ': names += "space"; break;
      case '\r': names += "Return"; break;
      case '/': names += "slash"; break;
      case '#': names += "numbersign"; break;
      case '@': names += "at"; break;
      case '!': names += "exclam"; break;
      default: names += c;
    }
  }
  return names;
}

std::string KeyLine(char c) { return "key " + std::to_string(static_cast<unsigned char>(c)); }

TEST(MenuWindows, OneItemOfEachSubjectAndBack) {
  if (const std::string why = shelltest::WindowTestsUnavailable(); !why.empty()) GTEST_SKIP() << why;
  for (const Trip& t : Trips()) {
    if (!fs::exists(fs::path(VT_BIN_DIR) / t.program)) GTEST_SKIP() << t.program << " is not built";
  }

  vt::testkit::ScratchDir dir("menu-windows");
  shelltest::LinkInstall(dir.path());
  shelltest::Process menu(dir.path(), "SkyIndex", shelltest::WindowEnv(dir.path()));
  auto trace = [&] { return dir.Lines("trace"); };
  // What went wrong: the error stream and the end of the trace.
  auto log = [&] {
    std::string text = dir.Read("SkyIndex.err") + "trace:";
    const std::vector<std::string> lines = shelltest::KeyAndProgramLines(trace());
    for (std::size_t i = lines.size() > 12 ? lines.size() - 12 : 0; i < lines.size(); ++i) text += " " + lines[i] + ";";
    return text;
  };

  std::string window;
  ASSERT_TRUE(WaitFor([&] { return !(window = VisibleWindow("SkyIndex")).empty() || !menu.Running(); }, 30s))
      << log() << " all: " << dir.Read("trace");
  ASSERT_TRUE(menu.Running()) << log();
  // The menu's title key, then each trip from the main menu.
  std::string toMenu = "x";
  std::vector<std::string> want = {"start SkyIndex", KeyLine('x')};
  for (const Trip& t : Trips()) {
    SCOPED_TRACE(t.program);
    ASSERT_TRUE(TypeInto(window, KeyNames(toMenu + t.subject + t.item)));
    // The program's window takes the place of the menu's.
    std::string child;
    ASSERT_TRUE(WaitFor([&] { return !(child = VisibleWindow(t.program)).empty(); }, 30s)) << log();
    const int started = FindLine(trace(), std::string("start ") + t.program);
    ASSERT_GE(started, 0);
    // Its title, its first screen and its end; once it has read the end key,
    // the farewell box's key.
    ASSERT_TRUE(TypeInto(child, KeyNames(t.keys)));
    ASSERT_TRUE(WaitFor([&] {
      const std::vector<std::string> lines = trace();
      int at = started;
      for (const char c : t.keys) at = at < 0 ? -1 : FindLine(lines, KeyLine(c), at + 1);
      return at >= 0;
    }, 30s)) << log();
    ASSERT_TRUE(TypeInto(child, KeyNames(std::string(1, kFarewellKey))));
    ASSERT_TRUE(WaitFor([&] { return FindLine(trace(), std::string("ended ") + t.program + " 0") >= 0; }, 30s))
        << log();
    // The menu's window again, on the submenu; "@" goes back to the main menu.
    ASSERT_TRUE(WaitFor([&] { return !(window = VisibleWindow("SkyIndex")).empty(); }, 30s)) << log();
    toMenu = "@";

    for (const std::string& line : {KeyLine(t.subject), KeyLine(t.item), std::string("run ") + t.program,
                                    std::string("start ") + t.program})
      want.push_back(line);
    for (const char c : t.keys) want.push_back(KeyLine(c));
    // The menu reads the handed-back key and shows its window before the
    // program's window closes and the program ends.
    want.push_back(KeyLine(kFarewellKey));
    want.push_back(std::string("ended ") + t.program + " 0");
    want.push_back(KeyLine('@'));
  }
  // "@", "!" and the key that closes the menu's farewell box.
  ASSERT_TRUE(TypeInto(window, KeyNames("@!x")));
  const std::optional<int> code = menu.Wait(30s);
  ASSERT_TRUE(code.has_value()) << "the menu did not end";
  EXPECT_EQ(*code, 0) << log();
  want.push_back(KeyLine('!'));
  EXPECT_EQ(shelltest::KeyAndProgramLines(trace()), want);
}

}  // namespace
