// The menu SkyIndex with the real programs: every item of every submenu
// starts its program, which takes its main road to its farewell box and ends
// with exit code 0; the key that closes the box is handed back to the menu,
// which draws the submenu again. The item whose program file does not exist
// returns to the submenu at once.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "checks.h"
#include "menu_items.h"
#include "roads.h"
#include "vt/testkit.h"

namespace suitetest {
namespace {

using shelltest::MenuItem;
using shelltest::MenuSubject;
using vt::testkit::RunOptions;
using vt::testkit::RunResult;
using vt::testkit::Shot;

constexpr const char* kMissing = "Zuvudov";

std::string KeyLine(char key) { return "key " + std::to_string(static_cast<unsigned char>(key)); }

// Reads a run's trace: where lines are, and which screen a "snap" line saved.
class Trace {
 public:
  explicit Trace(const RunResult& run) : result_(run) {
    for (std::size_t i = 0; i < run.shots.size(); ++i) shotByName_[run.shots[i].name] = i;
  }
  int size() const { return static_cast<int>(result_.trace.size()); }
  // Line i; "" past either end.
  std::string operator[](int i) const { return i >= 0 && i < size() ? result_.trace[static_cast<std::size_t>(i)] : ""; }

  // The first line at or after from that is line (or starts with it when
  // prefix), or -1.
  int Find(const std::string& line, int from, bool prefix = false) const {
    for (int i = std::max(from, 0); i < size(); ++i) {
      if (prefix ? (*this)[i].rfind(line, 0) == 0 : (*this)[i] == line) return i;
    }
    return -1;
  }
  // The last line before end that starts with prefix, or -1.
  int FindBefore(const std::string& prefix, int end) const {
    for (int i = std::min(end, size()) - 1; i >= 0; --i) {
      if ((*this)[i].rfind(prefix, 0) == 0) return i;
    }
    return -1;
  }
  // The screen a "snap FILE" line saved; nullptr for any other line.
  const Shot* ShotOf(int line) const {
    if (line < 0 || line >= size() || (*this)[line].rfind("snap ", 0) != 0) return nullptr;
    std::string name = (*this)[line].substr(5);
    name = name.substr(0, name.rfind('.'));
    const auto it = shotByName_.find(name);
    return it == shotByName_.end() ? nullptr : &result_.shots[it->second];
  }
  // The index into the run's shots of the screen saved by a "snap" line.
  std::size_t ShotIndex(int line) const {
    const Shot* s = ShotOf(line);
    return s ? static_cast<std::size_t>(s - result_.shots.data()) : result_.shots.size();
  }

 private:
  const RunResult& result_;
  std::map<std::string, std::size_t> shotByName_;
};

// Whether a saved screen is the subject's submenu.
bool IsSubmenu(const Shot* shot, const MenuSubject& subject) {
  return shot && !shot->graphics && shot->text.Row(1).find(subject.title) != std::string::npos &&
         shot->text.Row(25).find("[ ]Teclar opcao") != std::string::npos;
}

class EverySubmenu : public testing::TestWithParam<MenuSubject> {};

TEST_P(EverySubmenu, EachItemRunsItsProgramAndComesBackToTheSubmenu) {
  const MenuSubject& subject = GetParam();
  // The menu's title key and the subject; per item its key and its
  // program's road with the farewell key; "@" back to the main menu, "!",
  // and the key that closes the menu's farewell box.
  std::string keys = std::string("x") + subject.key;
  for (const MenuItem& item : subject.items) {
    keys += item.key;
    if (item.program == std::string(kMissing)) continue;
    const Road* road = RoadOf(item.program);
    ASSERT_NE(road, nullptr) << "no road for " << item.program;
    keys += road->keys + kFarewellKey;
  }
  RunOptions options;
  options.keys = keys + "@!x";
  const RunResult run = vt::testkit::Run("SkyIndex", options);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Trace trace(run);

  int at = 0;
  for (const MenuItem& item : subject.items) {
    const std::string name = item.program;
    SCOPED_TRACE(std::string("item ") + item.key + " " + name);
    if (name == kMissing) {
      // Nothing is started: the submenu is drawn again at once.
      EXPECT_EQ(trace.Find("run " + name, 0), -1);
      const int key = trace.Find(KeyLine(item.key), at);
      ASSERT_GE(key, 0);
      EXPECT_TRUE(IsSubmenu(trace.ShotOf(trace.Find("snap ", key, true)), subject));
      at = key + 1;
      continue;
    }
    // The item's key starts the program file, which starts as that program.
    const int started = trace.Find("run " + name, at);
    ASSERT_GE(started, 0) << "not started";
    EXPECT_EQ(trace[trace.FindBefore("key ", started)], KeyLine(item.key));
    EXPECT_EQ(trace[started + 1], "start " + name);
    const int ended = trace.Find("ended " + name, started, true);
    ASSERT_GE(ended, 0) << "did not end";
    EXPECT_EQ(trace[ended], "ended " + name + " 0");
    // Its last screen is its farewell box.
    const Shot* farewell = trace.ShotOf(trace.FindBefore("snap ", ended));
    ASSERT_NE(farewell, nullptr);
    EXPECT_TRUE(!farewell->graphics && farewell->text.Contains(kFarewellLine));
    // The key that closed the box is the menu's next key, and the menu
    // shows the submenu again.
    const int handed = trace.Find("key ", ended, true);
    ASSERT_GE(handed, 0);
    EXPECT_EQ(trace[handed], KeyLine(kFarewellKey)) << "the road left keys unread or read too many";
    EXPECT_TRUE(IsSubmenu(trace.ShotOf(trace.Find("snap ", handed, true)), subject));
    // What the road shows, within the program's own part of the run.
    EXPECT_EQ(CheckFacts(*RoadOf(name), run, trace.ShotIndex(trace.Find("snap ", started, true)),
                         trace.ShotIndex(trace.Find("snap ", ended, true)), static_cast<std::size_t>(started),
                         static_cast<std::size_t>(ended)),
              "");
    at = handed + 1;
  }
  // "@" leaves the submenu, "!" ends the menu with its farewell box.
  EXPECT_TRUE(run.shots.back().text.Contains(kFarewellLine));
}

INSTANTIATE_TEST_SUITE_P(Menu, EverySubmenu, testing::ValuesIn(shelltest::MenuSubjects()),
                         [](const testing::TestParamInfo<MenuSubject>& p) { return std::string(1, p.param.key); });

}  // namespace
}  // namespace suitetest
