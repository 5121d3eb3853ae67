// Whole programs on the headless backend: the key hand-over to a child
// process, saved screens, the end of the script, break, the names Exec
// runs, the start script, and the printer.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "vt/dos.h"
#include "vt/testkit.h"

namespace {

namespace fs = std::filesystem;
namespace testkit = vt::testkit;
using vt::testkit::ReadWholeFile;
using vt::testkit::RunOptions;
using vt::testkit::SplitLines;

// The probe linked into the work folder under the given names.
RunOptions Probe(std::initializer_list<const char*> names, std::string keys) {
  RunOptions o;
  for (const char* n : names) o.links[n] = VT_PROBE;
  o.keys = std::move(keys);
  return o;
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The parent reads "a" and the 0 of F1; the child gets the scan code still
// queued, reads "b" from the script, lets a second pass and leaves Esc unread
// in its farewell loop; the parent's next key is that Esc.
TEST(Programs, TheChildTakesTheQueuedKeysAndLeavesTheRestToItsParent) {
  const auto r = testkit::Run("KeyParent", Probe({"KeyParent", "KeyChild"}, "a{F1}b{Esc}cd"));
  EXPECT_EQ(r.exitCode, vt::testkit::kScriptExhaustedExit) << r.err;
  EXPECT_EQ(SplitLines(r.out), (std::vector<std::string>{"parent 97", "parent 0", "missing 2", "child 59", "child 98",
                                                     "exec 0", "child took 1000", "parent 27", "parent 99",
                                                     "parent 100"}));
  EXPECT_TRUE(Has(r.trace, "start KeyParent"));
  EXPECT_TRUE(Has(r.trace, "run KeyChild"));
  EXPECT_TRUE(Has(r.trace, "start KeyChild"));
  EXPECT_TRUE(Has(r.trace, "ended KeyChild 0"));
  // A shot at every wait, numbered across both programs in order.
  std::vector<std::string> names;
  for (const auto& s : r.shots) names.push_back(s.name);
  EXPECT_EQ(names, (std::vector<std::string>{"0001-KeyParent", "0002-KeyParent", "0003-KeyChild", "0004-KeyChild",
                                             "0005-KeyParent", "0006-KeyParent", "0007-KeyParent"}));
  // The text screen passes to the child and back, as the video memory did.
  ASSERT_EQ(r.shots.size(), 7u);
  EXPECT_EQ(r.shots[2].text.Text(1, 1, 12), "parentchild ");
  EXPECT_EQ(r.shots[4].text.Text(1, 1, 12), "parentchild ");
}

TEST(Programs, TheScreenIsSavedAtEveryKeyWaitAndTheRunEndsWhenTheScriptDoes) {
  const auto r = testkit::Run("Screens", Probe({"Screens"}, "xy{+35}z"));
  EXPECT_EQ(r.exitCode, vt::testkit::kScriptExhaustedExit);
  EXPECT_NE(r.err.find("the key script ran out while Screens waits for a key"), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "key at 40\n");  // the held key comes with the first poll after 35 ms
  ASSERT_EQ(r.shots.size(), 3u);

  ASSERT_FALSE(r.shots[0].graphics);
  const auto& text = r.shots[0].text;
  EXPECT_EQ(text.Text(3, 2, 5), "Olá ç");
  EXPECT_EQ(text.Attr(3, 2), 0x1E);
  EXPECT_EQ(text.Bg(80, 25), 1);
  EXPECT_EQ(text.cursorCol, 8);
  EXPECT_EQ(text.cursorRow, 2);
  EXPECT_TRUE(text.Contains("Olá"));

  ASSERT_TRUE(r.shots[1].graphics);
  const auto& g = r.shots[1].graph;
  EXPECT_EQ(g.At(10, 20), 4);
  EXPECT_EQ(g.palette[0], 1);
  EXPECT_EQ(g.palette[4], 4);
  // "A" through the BIOS at column 1, row 3: light green on colour 0.
  int lit = 0;
  for (int y = 32; y < 48; ++y) {
    for (int x = 0; x < 8; ++x) {
      ASSERT_TRUE(g.At(x, y) == 0 || g.At(x, y) == 10);
      lit += g.At(x, y) == 10;
    }
  }
  EXPECT_GT(lit, 10);
  EXPECT_EQ(r.LastGraph(), &r.shots[2].graph);
  EXPECT_EQ(r.LastText(), &r.shots[0].text);
  EXPECT_TRUE(Has(r.trace, "mode graphics"));
  EXPECT_TRUE(Has(r.trace, "snap 0001-Screens.txt"));
  EXPECT_TRUE(Has(r.trace, "key 120"));
  EXPECT_TRUE(Has(r.trace, "delay 10"));
}

// A held {snap} saves the screen in the middle of the animation; {break}
// ends the program as Ctrl-Break does.
TEST(Programs, SnapSavesMidAnimationAndBreakEndsTheProgram) {
  auto r = testkit::Run("Screens", Probe({"Screens"}, "xy{+35}{snap}"));
  EXPECT_EQ(r.exitCode, vt::testkit::kScriptExhaustedExit);
  ASSERT_EQ(r.shots.size(), 4u);
  const auto& mid = r.shots[2].graph;
  for (int x = 0; x < 10; ++x) EXPECT_EQ(mid.At(x, 0), x < 4 ? 15 : 0) << x;
  EXPECT_EQ(r.shots[3].graph.At(9, 0), 15);

  r = testkit::Run("Screens", Probe({"Screens"}, "x{break}y"));
  EXPECT_EQ(r.exitCode, 255);
  EXPECT_TRUE(Has(r.trace, "break"));

  r = testkit::Run("Screens", Probe({"Screens"}, "x{Nope}"));
  EXPECT_EQ(r.exitCode, 96);
  EXPECT_NE(r.err.find("{Nope}"), std::string::npos);
}

// Without a display the window backend cannot start the graphics, and a text
// screen that has to be shown ends the program.
TEST(Programs, WithoutADisplayTheGraphicsDoNotStartAndTheWindowFails) {
  auto o = Probe({"OpenGraphics", "Screens"}, "x");
  o.env["VT_BACKEND"] = "sdl";
  o.env["DISPLAY"] = ":31999";
  o.env["WAYLAND_DISPLAY"] = "";
  o.env["SDL_VIDEODRIVER"] = "x11";
  auto r = testkit::Run("OpenGraphics", o);
  EXPECT_EQ(r.out, "no display\ntext\n");
  r = testkit::Run("Screens", o);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("vantorim: cannot open a window"), std::string::npos) << r.err;
  o.env["VT_BACKEND"] = "headless";
  r = testkit::Run("OpenGraphics", o);
  EXPECT_EQ(r.out, "graphics\nnot text\n");
}

// Exec runs a program of the current directory only: a name with a path in
// it, "/" or the DOS "\", is never run, even where the path leads to a
// program, and gives 2 as a missing file does.
TEST(Programs, ExecRunsOnlyAProgramOfTheCurrentDirectory) {
  const std::string relative = fs::relative(VT_PROBE).string();
  ASSERT_NE(relative.find('/'), std::string::npos);
  std::string dos = relative;
  std::replace(dos.begin(), dos.end(), '/', '\\');
  for (const std::string& name : {std::string("NoSuchProgram.exe"), std::string(VT_PROBE), relative, dos + ".exe"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(vt::Exec(name, " "), 2);
  }
}

// The start script starts the menu of build/bin, and nothing in its place:
// where build/bin or the menu in it is missing, it says so and fails.
TEST(Start, TheStartScriptStartsOnlyTheMenu) {
  for (const bool haveBin : {false, true}) {
    SCOPED_TRACE(haveBin ? "build/bin without SkyIndex" : "no build/bin");
    const vt::testkit::ScratchDir tree("start");
    fs::create_directory(tree / "scripts");
    fs::copy_file(fs::path(VT_SOURCE_DIR) / "scripts" / "start.sh", tree / "scripts" / "start.sh");
    if (haveBin) {
      // Another program, which tells when it is started.
      fs::create_directories(tree / "build" / "bin");
      std::ofstream(tree / "build" / "bin" / "SunSweep") << "#!/bin/sh\ntouch '" << (tree / "started").string() << "'\n";
      fs::permissions(tree / "build" / "bin" / "SunSweep", fs::perms::owner_all);
    }
    const std::string cmd = "VT_BACKEND=headless VT_KEYS=x '" + (tree / "scripts" / "start.sh").string() +
                            "' </dev/null >'" + (tree / "out").string() + "' 2>'" + (tree / "err").string() + "'";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_EQ(tree.Read("err"), "build/bin/SkyIndex is missing: run scripts/setup.sh first\n");
    EXPECT_EQ(tree.Read("out"), "");
    EXPECT_FALSE(fs::exists(tree / "started"));
  }
}

TEST(Printer, WritesTheFileTheEnvironmentNamesOrLpt1) {
  auto o = Probe({"Printer"}, "");
  auto r = testkit::Run("Printer", o);
  EXPECT_EQ(r.out, "printed\n");
  EXPECT_EQ(ReadWholeFile(fs::path(r.workDir) / "LPT1.txt"), "Páscoa 1995\nfim\n");

  // A later printout is added after what the file holds.
  o.env["VT_PRINTER_FILE"] = "saida.prn";
  o.files["saida.prn"] = "antes\n";
  r = testkit::Run("Printer", o);
  EXPECT_EQ(ReadWholeFile(fs::path(r.workDir) / "saida.prn"), "antes\nPáscoa 1995\nfim\n");
  EXPECT_FALSE(fs::exists(fs::path(r.workDir) / "LPT1.txt"));
  o.files.clear();

  o.env["VT_PRINTER_FILE"] = "no/such/folder/out.prn";
  r = testkit::Run("Printer", o);
  EXPECT_EQ(r.out, "not printed\n");
  EXPECT_NE(r.err.find("printer: cannot open no/such/folder/out.prn"), std::string::npos) << r.err;
}

// With a default printer (lpstat -d names one), the text goes to lp; a
// spooler that fails is reported.
TEST(Printer, ReachesTheSpoolerWhenThereIsADefaultPrinter) {
  char tmpl[] = "/tmp/vantorim-lp-XXXXXX";
  ASSERT_NE(::mkdtemp(tmpl), nullptr);
  const fs::path bin(tmpl);
  const fs::path spooled = bin / "spooled.txt";
  auto script = [&](const char* name, const std::string& body) {
    std::ofstream(bin / name) << "#!/bin/sh\n" << body << "\n";
    ::chmod((bin / name).c_str(), 0755);
  };
  script("lpstat", "echo 'system default destination: office'");
  script("lp", "cat > '" + spooled.string() + "'; exit ${LP_STATUS:-0}");

  auto o = Probe({"Printer"}, "");
  o.env["VT_BACKEND"] = "sdl";  // the printer does not open a window
  o.env["PATH"] = bin.string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
  auto r = testkit::Run("Printer", o);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(ReadWholeFile(spooled), "Páscoa 1995\nfim\n");
  EXPECT_FALSE(fs::exists(fs::path(r.workDir) / "LPT1.txt"));

  o.env["LP_STATUS"] = "3";
  r = testkit::Run("Printer", o);
  EXPECT_NE(r.err.find("printer: the print spooler (lp) failed with status 3"), std::string::npos) << r.err;
  fs::remove_all(bin);
}

}  // namespace
