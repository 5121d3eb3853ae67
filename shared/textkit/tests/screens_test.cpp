// The screens of the title, the farewell box and the city picker, as a whole
// headless run of a small program saves them while it waits for keys.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "vt/testkit.h"

namespace {

using vt::testkit::RunOptions;
using vt::testkit::RunResult;
using vt::testkit::TextShot;

RunResult Probe(const std::string& what, const std::string& keys, std::map<std::string, std::string> env = {},
                std::map<std::string, std::string> files = {}) {
  RunOptions o;
  o.keys = keys;
  o.env = std::move(env);
  o.env["TEXTKIT_PROBE"] = what;
  o.files = std::move(files);
  o.links["TextKitProbe"] = VT_TEXTKIT_PROBE;
  return vt::testkit::Run("TextKitProbe", o);
}

// The first saved text screen that shows this text.
const TextShot* ShotWith(const RunResult& r, const std::string& text) {
  for (const auto& s : r.shots) {
    if (!s.graphics && s.text.Contains(text)) return &s.text;
  }
  return nullptr;
}

// The last saved text screen that shows this text.
const TextShot* LastShotWith(const RunResult& r, const std::string& text) {
  const TextShot* last = nullptr;
  for (const auto& s : r.shots) {
    if (!s.graphics && s.text.Contains(text)) last = &s.text;
  }
  return last;
}

// Text at a 1-based column of a 1-based row.
std::string At(const TextShot& s, int col, int row, std::size_t n) { return s.Row(row).substr(col - 1, n); }

// The inner box of the title and of the farewell box is Window(10, 4, 71, 22).
constexpr int kBoxCol = 9, kBoxRow = 3;

TEST(ShowTitleScreen, LinesCentredOnTheProgramsColumn) {
  struct Case {
    const char* program;
    int centre, outer, frame, inner, text;
    const char* keys;
    const char* keyOut;  // what ShowTitleScreen returned, then what stays queued
    const char* version;
  };
  const Case cases[] = {
      {"SunSweep", 32, 4, 3, 4, 14, "q", "key: 113\n", "Versao: 18 ago 1997"},
      {"SkyIndex", 31, 1, 4, 1, 14, "{F1}", "key: 0\n", "Versao: 28 fev 2004"},
      {"Rorezavi", 30, 1, 4, 6, 15, "q", "key: 113\n", "Versao: 12 mai 1995"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    const RunResult r = Probe("title", c.keys, {{"TEXTKIT_PROGRAM", c.program}});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const TextShot* s = ShotWith(r, "Versao");
    ASSERT_TRUE(s);
    const int C = c.centre;
    // Line i on row i of the box at column C - length div 2 (a line too long
    // for its column starts at the box's first column).
    EXPECT_EQ(At(*s, kBoxCol + std::max(1, C - 31), kBoxRow + 1, 62), std::string(62, 'E'));
    EXPECT_EQ(At(*s, kBoxCol + C - 29, kBoxRow + 2, 59), std::string(59, 'O'));  // odd 59: C - 29
    EXPECT_EQ(At(*s, kBoxCol + C - 2, kBoxRow + 3, 5), "ABCD ");                  // even 4: C - 2
    EXPECT_EQ(At(*s, kBoxCol + C - 2, kBoxRow + 4, 6), "ABCDE ");                 // odd 5: C - 2
    EXPECT_EQ(At(*s, kBoxCol + 1, kBoxRow + 5, 62), std::string(62, ' '));
    EXPECT_EQ(At(*s, kBoxCol + C - 1, kBoxRow + 18, 3), " Z ");
    // The version line fills columns 2 to 61 of row 19, the box's last row.
    EXPECT_EQ(At(*s, kBoxCol + 2, kBoxRow + 19, 60), std::string(c.version) + std::string(33, ' ') + "T.Marvik");
    EXPECT_EQ(At(*s, 1, 24, 80), std::string(80, ' '));
    // Colours: the screen, the frame, the box.
    EXPECT_EQ(s->Bg(1, 1), c.outer);
    EXPECT_EQ(s->Bg(80, 25), c.outer);
    EXPECT_EQ(s->Bg(8, 3), c.frame);
    EXPECT_EQ(s->Bg(73, 23), c.frame);
    EXPECT_EQ(s->Bg(9, 12), c.frame);
    EXPECT_EQ(s->Bg(10, 4), c.inner);
    EXPECT_EQ(s->Bg(71, 22), c.inner);
    EXPECT_EQ(s->Fg(kBoxCol + C - 29, kBoxRow + 2), c.text);
    EXPECT_EQ(s->Fg(kBoxCol + 60, kBoxRow + 19), c.text);
    // Afterwards: the whole screen, blue and yellow; only the first code of a
    // two-code key was read.
    const std::string queued = std::string(c.keys) == "{F1}" ? "queued: 59\n" : "queued:\n";
    EXPECT_EQ(r.out, std::string(c.keyOut) + "attr: 30\nwindow-home: 1 1\n" + queued);
  }
}

TEST(ShowTitleScreen, EveryProgramHasAVersionLineOfSixtyCharacters) {
  // The parameters come from the table; a wrong name is refused.
  const RunResult r = Probe("title", "q", {{"TEXTKIT_PROGRAM", "AxisWob"}});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const TextShot* s = ShotWith(r, "Versao");
  ASSERT_TRUE(s);
  EXPECT_EQ(At(*s, kBoxCol + 2, kBoxRow + 19, 60),
            "Versao: 18 ago 1997" + std::string(16, ' ') + "Nara Vetrix  &   T.Marvik");
  const RunResult sign = Probe("title", "q", {{"TEXTKIT_PROGRAM", "SignRing"}});
  ASSERT_EQ(sign.exitCode, 0) << sign.err;
  ASSERT_TRUE(ShotWith(sign, "Versäo: 14 ago 1997"));
}

TEST(ShowFarewell, TheBoxAndTheKeyLeftWaiting) {
  const RunResult r = Probe("farewell", "{snap}x");
  // The key ends the wait (that it stays unread for the program that started
  // this one is the program starter's test).
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "attr: 30\n");
  const TextShot* s = ShotWith(r, "Caro Usuario");
  ASSERT_TRUE(s);
  struct Line { int row, col; std::string text; };
  const std::string eq(34, '=');
  const std::string hollow = "=" + std::string(32, ' ') + "=";
  for (const Line& l : {Line{2, 15, eq}, Line{3, 15, hollow}, Line{4, 15, "=  Caro Usuario desse programa:  ="},
                        Line{5, 15, hollow}, Line{6, 15, eq},
                        Line{10, 13, "Foi um prazer poder trabalhar com Voce!"},
                        Line{12, 8, "Espero que o programa lhe tenha sido conveniente!"},
                        Line{16, 7, "--------------  Ate a proxima vez! ----------------"},
                        Line{19, 2, std::string(52, ' ') + "T.Marvik"}}) {
    EXPECT_EQ(At(*s, kBoxCol + l.col - 1, kBoxRow + l.row, l.text.size() + 2), " " + l.text + " ") << l.row;
  }
  EXPECT_EQ(s->Bg(1, 1), 4);
  EXPECT_EQ(s->Bg(8, 3), 7);
  EXPECT_EQ(s->Bg(9, 22), 7);
  EXPECT_EQ(s->Bg(10, 4), 4);
  EXPECT_EQ(s->Fg(kBoxCol + 18, kBoxRow + 4), 15);  // the "C" of "Caro"
}

// A city file of 70 cities of one state, with two of another among them.
std::string ManyCities() {
  std::string text = "Cidade                 UF  lat          lon          res fuso\n";
  for (int i = 1; i <= 70; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "Cidade %02d", i);
    std::string line = name;
    line.resize(22, ' ');
    text += line + " SP -23 -30 0 46 37 0 0 3\n";
    if (i == 10 || i == 40) text += "Niteroi                RJ -22 -54 0 43 12 0 0 3\n";
  }
  return text;
}

TEST(SelectCity, ThreeColumnsOfAtMostSixtyEight) {
  const RunResult r = Probe("picker", "sp{Enter}69{Enter}68{Enter}", {}, {{"Cidades2.dad", ManyCities()}});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // The number 69 is beyond the list and is asked again.
  EXPECT_EQ(r.out, "choice: 0\nname: [Cidade 68           ]\ncode: [SP]\nlat: -23.00 -30.00 0.00\n");

  const TextShot* codes = ShotWith(r, "SIGLAS");
  ASSERT_TRUE(codes);
  EXPECT_EQ(At(*codes, 1, 1, 41), std::string(35, ' ') + "SIGLAS");
  EXPECT_EQ(codes->Row(3).substr(0, 66), "AC ACRE              MA MARANHAO            RN RIO GRANDE DO NORTE");
  EXPECT_EQ(codes->Row(11).substr(0, 57), "FN FER. DE NORONHA   PI PIAUI                            ");
  EXPECT_EQ(codes->Bg(56, 11), 4);  // padded to 56 in the table's colours
  EXPECT_EQ(codes->Bg(57, 11), 6);
  EXPECT_EQ(codes->Bg(1, 1), 6);
  EXPECT_EQ(At(*codes, 1, 14, 33), "[  ]Sigla do Local   A[kk]abar = ");

  const TextShot* list = ShotWith(r, "Tecle o numero");
  ASSERT_TRUE(list);
  EXPECT_EQ(At(*list, 1, 1, 14), "Cidades de SP ");
  struct Slot { int number, col, row; };
  for (const Slot& c : {Slot{1, 1, 2}, Slot{22, 1, 23}, Slot{23, 27, 1}, Slot{45, 27, 23}, Slot{46, 53, 1},
                        Slot{68, 53, 23}}) {
    char want[40];
    std::snprintf(want, sizeof want, "%2d Cidade %02d           ", c.number, c.number);
    EXPECT_EQ(At(*list, c.col, c.row, 23), want) << c.number;
    EXPECT_EQ(list->Fg(c.col + 3, c.row), 0);
    EXPECT_EQ(list->Bg(c.col + 3, c.row), 2);
  }
  EXPECT_FALSE(list->Contains("Cidade 69"));
  EXPECT_FALSE(list->Contains("Niteroi"));
  const std::string prompt = "Tecle o numero da cidade desejada    [0]Outra Cidade   = ";
  EXPECT_EQ(At(*list, 1, 25, prompt.size()), prompt);

  // Asked again after 69, the whole list still shows: nothing scrolled away.
  const TextShot* again = LastShotWith(r, "Tecle o numero");
  ASSERT_TRUE(again);
  ASSERT_NE(again, list);
  EXPECT_EQ(At(*again, 1, 1, 14), "Cidades de SP ");
  EXPECT_EQ(At(*again, 27, 1, 12), "23 Cidade 23");
  EXPECT_EQ(At(*again, 53, 23, 12), "68 Cidade 68");
  EXPECT_EQ(At(*again, 1, 25, prompt.size()), prompt);
}

TEST(SelectCity, TheSuitesFileListsTheCapitalFirst) {
  std::ifstream in(std::string(VT_SOURCE_DIR) + "/data/Cidades2.dad", std::ios::binary);
  if (!in) GTEST_SKIP() << "no city file in data/";
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const RunResult r = Probe("picker", "sp{Enter}1{Enter}", {}, {{"Cidades2.dad", file}});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out.rfind("choice: 0\nname: [Sao Paulo ", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("code: [SP]\nlat: -23.00 "), std::string::npos) << r.out;
}

}  // namespace
