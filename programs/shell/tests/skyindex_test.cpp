// The menu SkyIndex run whole and headless: its screens, its keys, and the
// programs it starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "menu_items.h"
#include "spawn.h"
#include "vt/testkit.h"

namespace {

namespace fs = std::filesystem;
using namespace vt::testkit;


using Item = shelltest::MenuItem;
using Subject = shelltest::MenuSubject;
const std::vector<Subject>& Subjects() { return shelltest::MenuSubjects(); }

// What a saved screen shows, in a word: the menu's own screens, the title
// screens by program, the farewell box, SetClock's clock screen.
std::string Kind(const Shot& shot) {
  if (shot.graphics) return "graphics";
  const TextShot& s = shot.text;
  if (s.Contains("Caro Usuario")) return "farewell";
  if (s.Text(11, 22, 8) == "Versao: ") {
    const std::string date = s.Text(19, 22, 11);
    for (const auto& [d, program] : {std::pair{"28 fev 2004", "SkyIndex"}, std::pair{"09 set 1996", "SetClock"},
                                     std::pair{"18 ago 1997", "SunSweep"}}) {
      if (date == d) return std::string(program) + " title";
    }
    return "title " + date;
  }
  const std::string bottom = s.Row(25);
  if (bottom.find("[ ]Assunto escolhido") != std::string::npos) return "menu";
  if (bottom.find("[ ]Teclar opcao") != std::string::npos) {
    for (const Subject& subject : Subjects()) {
      if (TrimBlanks(s.Row(1)) == subject.title) return std::string("sub ") + subject.key;
    }
    return "sub ?";
  }
  if (s.Text(30, 1, 11) == "Informacoes") return "info";
  if (s.Row(1).find(" Agradecimentos ") != std::string::npos) return "thanks";
  if (s.Text(35, 1, 42) == "CONTROLE DA DATA E HORA DO MICROCOMPUTADOR") return "clock";
  if (s.Contains("MOVIMENTO DIURNO APARENTE DO SOL")) return "SunSweep form";
  return "other: " + TrimBlanks(s.Row(1));
}

std::vector<std::string> Kinds(const RunResult& r) {
  std::vector<std::string> kinds;
  for (const Shot& s : r.shots) kinds.push_back(Kind(s));
  return kinds;
}

// The n-th (0-based) saved screen of a kind.
const TextShot* Nth(const RunResult& r, const std::string& kind, int n = 0) {
  for (const Shot& s : r.shots) {
    if (Kind(s) == kind && n-- == 0) return &s.text;
  }
  return nullptr;
}

// The first saved screen of a kind after the n-th (0-based) one of another.
const TextShot* After(const RunResult& r, const std::string& anchor, int n, const std::string& kind) {
  bool seen = false;
  for (const Shot& s : r.shots) {
    const std::string k = Kind(s);
    if (seen && k == kind) return &s.text;
    if (!seen && k == anchor && n-- == 0) seen = true;
  }
  return nullptr;
}

RunResult RunMenu(const std::string& keys, RunOptions o = {}) {
  o.keys = keys;
  return vt::testkit::Run("SkyIndex", o);
}

bool Installed(const std::string& program) { return fs::exists(fs::path(VT_BIN_DIR) / program); }

TEST(SkyIndex, TitleMainMenuAndFarewell) {
  const RunResult r = RunMenu("x!x");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ASSERT_EQ(Kinds(r), (std::vector<std::string>{"SkyIndex title", "menu", "farewell"}));
  EXPECT_EQ(r.err, "");

  // Title: the inner box is Window(10, 4, 71, 22); lines centred on its
  // column 31.
  const TextShot& t = r.shots[0].text;
  const std::string rule(23, '=');
  EXPECT_EQ(t.Text(9 + 31 - 11, 3 + 3, 23), rule);
  EXPECT_EQ(t.Text(9 + 31 - 4, 3 + 7, 8), "VANTORIM");
  EXPECT_EQ(t.Text(9 + 31 - 11, 3 + 11, 23), rule);
  EXPECT_EQ(t.Text(11, 22, 60), "Versao: 28 fev 2004" + std::string(33, ' ') + "T.Marvik");
  EXPECT_EQ(t.Bg(1, 1), 1);
  EXPECT_EQ(t.Bg(8, 3), 4);
  EXPECT_EQ(t.Bg(10, 4), 1);
  EXPECT_EQ(t.Fg(9 + 31 - 4, 10), 14);
  EXPECT_EQ(t.Bg(9 + 2, 3 + 6), 1);  // the runs of blanks are in the box's colours

  // Main menu: cyan screen, the two name plates, ten subject lines at column
  // 15 in green and white, the prompt on the last row in red and white.
  const TextShot& m = r.shots[1].text;
  EXPECT_EQ(m.Text(22, 1, 10), " VANTORIM ");
  EXPECT_EQ(m.Text(69, 3, 11), " T. Marvik ");
  for (int col : {22, 31, 69, 79}) {
    EXPECT_EQ(m.Bg(col, col < 60 ? 1 : 3), 5) << col;
    EXPECT_EQ(m.Fg(col, col < 60 ? 1 : 3), 15) << col;
  }
  const std::pair<int, const char*> lines[] = {
      {5, " [A]...[A]CERTAR DATA E HORA DO MICROCOMPUTADOR "},
      {7, " [E]...[E]SFERA CELESTE                         "},
      {8, " [C]...[C]ALENDARIOS                            "},
      {9, " [V]...[V]ISAO DAS ESTRELAS DE UMA CONSTELACAO  "},
      {11, " [S]...[S]ISTEMA SOLAR                          "},
      {12, " [L]...[L]UA                                    "},
      {13, " [I]...ECL[I]PSES                               "},
      {15, " [O]...C[O]METAS                                "},
      {17, " [N]...[N]ASCER, OCASO E CREPUSCULOS, REFRACAO  "},
      {19, " [D]...[D]IVERSOS                               "},
  };
  for (int row = 2; row <= 24; ++row) {
    SCOPED_TRACE(row);
    const auto it = std::find_if(std::begin(lines), std::end(lines), [row](const auto& l) { return l.first == row; });
    if (it == std::end(lines)) {
      if (row != 3) {
        EXPECT_EQ(m.Row(row), std::string(80, ' '));
      }
      EXPECT_EQ(m.Bg(15, row), 3);
      continue;
    }
    const std::string text = it->second;
    const int end = 15 + static_cast<int>(text.size()) - 1;
    EXPECT_EQ(m.Text(14, row, text.size() + 2), " " + text + " ");
    EXPECT_EQ(m.Bg(14, row), 3);
    EXPECT_EQ(m.Bg(15, row), 2);
    EXPECT_EQ(m.Bg(end, row), 2);
    EXPECT_EQ(m.Fg(17, row), 15);
    EXPECT_EQ(m.Bg(end + 1, row), 3);
  }
  const std::string prompt = " [ ]Assunto escolhido  [?]Informacoes  [Q]uem   [!]Terminar esse programa = ";
  EXPECT_EQ(m.Row(25), "  " + prompt + "  ");
  EXPECT_EQ(m.Bg(2, 25), 3);
  EXPECT_EQ(m.Bg(3, 25), 4);
  EXPECT_EQ(m.Fg(5, 25), 15);
  EXPECT_EQ(m.Bg(78, 25), 4);
  EXPECT_EQ(m.Bg(79, 25), 3);
  EXPECT_EQ(m.Bg(40, 1), 3);
  EXPECT_EQ(m.Fg(40, 1), 1);
  EXPECT_EQ(m.cursorCol, 79);
  EXPECT_EQ(m.cursorRow, 25);
}

TEST(SkyIndex, EverySubjectsSubmenu) {
  // Small letters choose as capitals do; "@" goes back to the main menu.
  std::string keys = "x";
  std::vector<std::string> want = {"SkyIndex title", "menu"};
  for (const Subject& s : Subjects()) {
    keys += static_cast<char>(s.key - 'A' + 'a');
    keys += '@';
    want.insert(want.end(), {std::string("sub ") + s.key, "menu"});
  }
  const RunResult r = RunMenu(keys + "!x");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  want.push_back("farewell");
  ASSERT_EQ(Kinds(r), want);

  for (const Subject& subject : Subjects()) {
    SCOPED_TRACE(subject.key);
    const TextShot* s = Nth(r, std::string("sub ") + subject.key);
    ASSERT_TRUE(s);
    const std::string title = subject.title;
    const int col = 40 - static_cast<int>(title.size() / 2);
    EXPECT_EQ(s->Text(col - 1, 1, title.size() + 2), " " + title + " ");
    EXPECT_EQ(s->Bg(1, 1), subject.back % 8);
    EXPECT_EQ(s->Bg(80, 24), subject.back % 8);
    EXPECT_EQ(s->Fg(col, 1), subject.fore);
    // Each item's line at column 1 of its row, beginning with its key in
    // brackets; no other row shows anything.
    for (int row = 2; row <= 24; ++row) {
      const auto it = std::find_if(subject.items.begin(), subject.items.end(),
                                   [row](const Item& i) { return i.row == row; });
      const std::string text = s->Row(row);
      if (it == subject.items.end()) {
        EXPECT_EQ(text, std::string(80, ' ')) << row;
        continue;
      }
      const std::string bracket = std::string("[") + it->key + "]";
      EXPECT_EQ(text.substr(subject.key == 'A' ? 1 : 0, 3), bracket) << row;
      EXPECT_NE(TrimBlanks(text).size(), 3u) << row;
      EXPECT_EQ(s->Fg(2, row), subject.fore) << row;
    }
    EXPECT_EQ(s->Text(15, 25, 49), " [ ]Teclar opcao   [@]Retornar ao indice geral = ");
    EXPECT_EQ(s->Bg(15, 25), 0);
    EXPECT_EQ(s->Fg(16, 25), 15);
    EXPECT_EQ(s->Bg(14, 25), subject.back % 8);
    EXPECT_EQ(s->cursorCol, 64);
    EXPECT_EQ(s->cursorRow, 25);
  }
}

TEST(SkyIndex, InformationAndAcknowledgementsScreens) {
  // "?" and "Q" (small letters too) each show their screen over the blue one;
  // any key goes back to the main menu.
  const RunResult r = RunMenu("x?xqC!x");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ASSERT_EQ(Kinds(r), (std::vector<std::string>{"SkyIndex title", "menu", "info", "menu", "thanks", "menu",
                                                "farewell"}));
  const TextShot& info = *Nth(r, "info");
  EXPECT_EQ(info.Bg(30, 1), 4);
  EXPECT_EQ(info.Fg(30, 1), 15);
  EXPECT_EQ(info.Bg(29, 1), 1);
  const char* lines[] = {"Durante a execucao de um programa, tecle:", "       P : para congelar a imagem",
                         "       C : para reassumir o movimento das imagens",
                         "       F : para finalizar o programa que estiver sendo processado ",
                         "           (as vezes precisa teclar F mais de uma vez! Obstinacao!"};
  for (int i = 0; i < 5; ++i) {
    std::string want = lines[i];
    want.resize(66, ' ');
    EXPECT_EQ(info.Text(1, 3 + i, 67), want + " ") << i;
    EXPECT_EQ(info.Bg(66, 3 + i), 4);
    EXPECT_EQ(info.Bg(67, 3 + i), 1);
  }
  EXPECT_EQ(info.Text(1, 9, 15), "[C]ontinuar =  ");
  EXPECT_EQ(info.Bg(1, 9), 7);
  EXPECT_EQ(info.Fg(1, 9), 0);
  EXPECT_EQ(info.Bg(15, 9), 1);

  const TextShot& thanks = *Nth(r, "thanks");
  EXPECT_EQ(thanks.Text(32, 1, 16), " Agradecimentos ");
  EXPECT_EQ(thanks.Text(10, 3, 60), " Pessoas que contribuiram com sujestoes para esse programa: ");
  EXPECT_EQ(thanks.Bg(32, 1), 2);
  EXPECT_EQ(thanks.Fg(33, 1), 15);
  // Five lines of 23 characters, each a name between blanks.
  for (int row = 5; row <= 9; ++row) {
    SCOPED_TRACE(row);
    const std::string line = thanks.Text(1, row, 23);
    EXPECT_EQ(line.front(), ' ');
    EXPECT_EQ(line.back(), ' ');
    EXPECT_NE(TrimBlanks(line), "");
    EXPECT_EQ(thanks.Bg(23, row), 2);
    EXPECT_EQ(thanks.Bg(24, row), 1);
  }
  EXPECT_EQ(thanks.Text(1, 25, 16), " [C]ontinuar =  ");
  EXPECT_EQ(thanks.Bg(1, 25), 7);
  EXPECT_EQ(thanks.Bg(16, 25), 1);
}

TEST(SkyIndex, KeysWithoutACharacterActAsTheirScanCode) {
  // In the main menu the 0 of F5 only redraws and its scan code 63 is "?"; in
  // a submenu the scan code of F6, 64, is "@". A key that means nothing
  // redraws the screen it was typed on. (A screen is saved when the program
  // waits; the scan code is already there when the redrawn menu reads it.)
  const RunResult r = RunMenu("x{F5}xZE{F6}ez@!x");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(Kinds(r), (std::vector<std::string>{"SkyIndex title", "menu", "info", "menu", "menu", "sub E", "menu",
                                                "sub E", "sub E", "menu", "farewell"}));
}

TEST(SkyIndex, AChildAndTheKeyThatClosesItsFarewell) {
  // "A", "A" starts SetClock; the key that closes its farewell box is the
  // submenu's next key: "A" starts it again at once, "#" only redraws the
  // submenu, which then waits, and "@" goes back to the main menu.
  const RunResult r = RunMenu("xAA" "xNA" "xN#" "@!x");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(Kinds(r), (std::vector<std::string>{"SkyIndex title", "menu", "sub A", "SetClock title", "clock",
                                                "farewell", "SetClock title", "clock", "farewell", "sub A", "menu",
                                                "farewell"}));
  EXPECT_EQ(r.err, "");
}

TEST(SkyIndex, AMissingProgramReturnsAtOnce) {
  ASSERT_FALSE(Installed("Zuvudov"));
  const RunResult r = RunMenu("xiE@!x");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // Nothing is shown between the two submenus; one line on the error stream
  // names the missing file.
  EXPECT_EQ(Kinds(r), (std::vector<std::string>{"SkyIndex title", "menu", "sub I", "sub I", "menu", "farewell"}));
  const std::vector<std::string> err = SplitLines(r.err);
  ASSERT_EQ(err.size(), 1u) << r.err;
  EXPECT_NE(err[0].find("Zuvudov"), std::string::npos) << r.err;
  // The submenu is drawn again just as it was.
  EXPECT_EQ(Nth(r, "sub I", 0)->rows, Nth(r, "sub I", 1)->rows);
  EXPECT_EQ(Nth(r, "sub I", 0)->attrs, Nth(r, "sub I", 1)->attrs);
}

TEST(SkyIndex, SunSweepFromTheSphereSubject) {
  if (!Installed("SunSweep")) GTEST_SKIP() << "SunSweep is not built";
  // E, S: SunSweep's title and form; "/" ends it, the key that closes its
  // farewell ("#") is read by the submenu, drawn again, and "@" leaves it.
  const RunResult r = RunMenu("xES" "x/#" "@!x");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(Kinds(r), (std::vector<std::string>{"SkyIndex title", "menu", "sub E", "SunSweep title",
                                                "SunSweep form", "farewell", "sub E", "menu", "farewell"}));
}

TEST(SkyIndex, ADateSetInSetClockIsSeenByTheProgramsStartedAfterIt) {
  // SetClock sets the date; started again from the menu it reads the new date,
  // and so does SunSweep, which takes its day and month from the clock.
  const bool sunSweep = Installed("SunSweep");
  std::string keys = "xAA" "xD2003 11 27{Enter}NA" "xN@";
  if (sunSweep) keys += "ES" "x/@";
  const RunResult r = RunMenu(keys + "!x");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const TextShot* before = Nth(r, "clock", 0);
  const TextShot* again = After(r, "SetClock title", 1, "clock");
  ASSERT_TRUE(before && again);
  EXPECT_EQ(before->Text(19, 3, 19), " Data = 1995  6 15 ");
  EXPECT_EQ(again->Text(19, 3, 19), " Data = 2003 11 27 ");
  if (!sunSweep) GTEST_SKIP() << "SunSweep is not built";
  const TextShot* form = Nth(r, "SunSweep form");
  ASSERT_TRUE(form);
  EXPECT_TRUE(form->Contains("27/11")) << "the form's date comes from the clock";
}

// The menu run in a directory of its own, where every program file it can
// start is a stand-in that notes the name it was started by and shows the
// farewell box; no other program is there.
class SkyIndexWithStandIns : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_symlink(fs::path(VT_BIN_DIR) / "SkyIndex", dir_.path() / "SkyIndex");
    for (const Subject& s : Subjects()) {
      for (const Item& i : s.items) {
        const fs::path link = dir_.path() / i.program;
        if (std::string(i.program) != "Zuvudov" && !fs::exists(link)) fs::create_symlink(VT_CHILD_STUB, link);
      }
    }
  }

  // Runs the menu with the key script; the exit code.
  int Run(const std::string& keys) {
    shelltest::Process p(dir_.path(), "SkyIndex",
                         {{"VT_BACKEND", "headless"},
                          {"VT_KEYS", keys},
                          {"VT_STATE_DIR", dir_.path().string()},
                          {"VT_KEYS_FILE", "\x01"},
                          {"VT_SNAP_DIR", "\x01"},
                          {"VT_TRACE", "\x01"}});
    const std::optional<int> code = p.Wait(std::chrono::seconds(60));
    return code.value_or(-1);
  }
  std::vector<std::string> Started() const { return dir_.Lines("started.log"); }
  std::string Err() const { return dir_.Read("SkyIndex.err"); }

  vt::testkit::ScratchDir dir_{"skyindex"};
};

TEST_F(SkyIndexWithStandIns, EveryItemStartsItsProgramFile) {
  // Each item key starts a program and then, as the next key read by the
  // menu, closes that program's farewell box and starts the next one; "@"
  // closes the last box and leaves the submenu.
  std::string keys = "x";
  std::vector<std::string> want;
  for (const Subject& s : Subjects()) {
    keys += s.key;
    for (const Item& i : s.items) {
      keys += i.key;
      if (std::string(i.program) != "Zuvudov") want.push_back(i.program);
    }
    keys += '@';
  }
  ASSERT_EQ(Run(keys + "!x"), 0) << Err();
  EXPECT_EQ(Started(), want);
  // Only the missing file was reported.
  const std::vector<std::string> err = SplitLines(Err());
  ASSERT_EQ(err.size(), 1u) << Err();
  EXPECT_NE(err[0].find("Zuvudov"), std::string::npos);
}

TEST_F(SkyIndexWithStandIns, CursorKeysChooseTheItemsOfTheirScanCodes) {
  // Up 72 "H", Left 75 "K", Right 77 "M", Down 80 "P"; lower-case item keys
  // choose as capitals do. The 0 of each cursor key only redraws.
  ASSERT_EQ(Run("xC{Up}{Left}@" "S{Left}{Right}@" "E{Right}{Down}{Up}@" "Lm@" "!x"), 0) << Err();
  EXPECT_EQ(Started(), (std::vector<std::string>{"TwoClock", "OrbLaws", "OrbScale", "NoonShad", "CircStar",
                                                 "MoonFace"}));
  EXPECT_EQ(Err(), "");
}

}  // namespace
