// DuskKind run headless: the menu and its speeds (0 refused, every other
// whole number taken), the steps and waits of one cycle at speeds 1, 5, 9, 10
// and -5, the sky panels, limit marks and
// wedges, the stars hidden and shown by class, the observer with two arms,
// pause, resume and "F", and the end prompt.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "vt/testkit.h"
#include "vt/testscreens.h"

namespace {

using namespace vt::testkit;

RunResult RunDusk(const std::string& keys) { return RunKeys("DuskKind", keys); }

struct Spot {
  int x, y;
};
// Where the Sun is at angle a (degrees) of its circle about the observer.
Spot SunAt(int a) {
  return {320 + static_cast<int>(std::lround(155 * std::cos(a * M_PI / 180))),
          250 - static_cast<int>(std::lround(155 * std::sin(a * M_PI / 180)))};
}

// The waits of one cycle in order: night before dawn, the three morning
// twilights, the day, the three evening twilights, the night.
std::vector<unsigned> CycleDelays(unsigned twilight, unsigned day) {
  std::vector<unsigned> d;
  for (const auto& [n, ms] : {std::pair{12, twilight}, {5, twilight}, {5, twilight}, {4, twilight}, {182, day},
                             {4, twilight}, {5, twilight}, {5, twilight}, {131, day}})
    d.insert(d.end(), static_cast<std::size_t>(n), ms);
  return d;
}

// Title, speed keys, "=", the two waits of the set-up, the eight panels of
// one cycle with panelKey; a key 1 ms into the second cycle's second step
// pauses it and "F" stops; "/" at the end prompt, the farewell key.
std::string OneCycle(const std::string& speedKeys, unsigned day, char panelKey = ' ') {
  return " " + speedKeys + "=  " + std::string(8, panelKey) + "{+" + std::to_string(131 * day + 1) + "}xF/ ";
}

TEST(DuskKindCycle, StepsAndWaitsAtEachSpeed) {
  struct Case {
    std::string keys;
    unsigned twilight, day;
  };
  for (const Case& c : {Case{"", 800, 40}, Case{"V9{Enter}", 247, 12}, Case{"V1{Enter}", 20000, 1000},
                        Case{"V10{Enter}", 200, 10}, Case{"V-5{Enter}", 800, 40}}) {
    const RunResult r = RunDusk(OneCycle(c.keys, c.day));
    ASSERT_EQ(r.exitCode, 0) << c.keys << r.err;
    std::vector<unsigned> expected = {1000};  // the calibration
    const std::vector<unsigned> cycle = CycleDelays(c.twilight, c.day);
    expected.insert(expected.end(), cycle.begin(), cycle.end());
    expected.push_back(c.twilight);  // the second cycle's first step; its second stops before its wait
    EXPECT_EQ(Delays(r), expected) << c.keys;
  }
}

TEST(DuskKindCycle, PanelsMarksAndWedges) {
  const RunResult r = RunDusk(OneCycle("", 40));
  std::vector<const GraphShot*> panels;
  for (const Shot& s : r.shots)
    if (s.graphics) panels.push_back(&s.graph);
  ASSERT_EQ(panels.size(), 2u + 8u + 2u);  // set-up, panels, the pause, end prompt
  // The sky half-disc takes each phase's colour.
  const int sky[8] = {8, 7, 15, 9, 15, 7, 8, 0};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(panels[2 + k]->At(320, 120), sky[k]) << k;
  EXPECT_GT(CountIn(*panels[2], 15, 240, 170, 420, 207), 50);  // white text on the astronomical panel
  EXPECT_GT(CountIn(*panels[4], 0, 230, 170, 420, 197), 50);   // black text on the civil panel
  EXPECT_GT(CountIn(*panels[5], 14, 240, 200, 400, 207), 30);  // "!! SOL VISIVEL !!"
  // The limit marks: the Sun left at 18 degrees below the eastern horizon,
  // as a disc at sunrise; the green line from the observer.
  EXPECT_EQ(panels[2]->At(467 + 2, 298), 14);
  EXPECT_EQ(panels[5]->At(475, 253), 14);
  EXPECT_TRUE(Near(*panels[2], 320 + 120, 250 + 39, 2));
  // The wedges below the horizon: astronomical grey, nautical light grey, civil white.
  EXPECT_EQ(panels[3]->At(378, 265), 8);
  EXPECT_EQ(panels[4]->At(379, 259), 7);
  EXPECT_EQ(panels[5]->At(380, 253), 15);
  EXPECT_EQ(panels[7]->At(260, 254), 15);  // the evening's civil wedge
  // The captions at the panels, in their colours.
  EXPECT_EQ(ReadBar(*panels[2]).back, 8);
  EXPECT_EQ(ReadBar(*panels[3]).back, 7);
  EXPECT_EQ(ReadBar(*panels[5]), (Bar{9, 14, "Bordo do Sol surge no horizonte: come~a a Parte Clara do Dia"}));
  EXPECT_EQ(ReadBar(*panels[9]), (Bar{0, 14, "Centro do Sol a 18 graus abaixo do horizonte: come~a a Noite"}));
  EXPECT_EQ(ReadBar(*panels[11]), (Bar{3, 0, "[R]ecome~ar ou [/]Finalizar esse programa ?"}));
  // The night panel draws the sky's outline and the horizon again.
  EXPECT_EQ(panels[9]->At(320, 100), 2);
  EXPECT_EQ(panels[9]->At(600, 250), 2);
}

// Stars vanish through the morning, the faintest first, and come back in the
// evening, the brightest first.
TEST(DuskKindCycle, StarsHiddenAndShownByClass) {
  const RunResult r = RunDusk(OneCycle("", 40));
  std::vector<int> red;
  for (const Shot& s : r.shots)
    if (s.graphics) red.push_back(CountIn(s.graph, 12, 3, 3, 636, 99));  // the sky above the panels
  ASSERT_EQ(red.size(), 12u);
  EXPECT_EQ(red[1], 0);        // before the stars are made
  EXPECT_GT(red[2], 0);        // class 3 gone at 18 degrees
  EXPECT_LT(red[3], red[2]);   // class 2 at 12 degrees
  EXPECT_EQ(red[4], 0);        // classes 1 and 0 gone by 6 degrees
  EXPECT_EQ(red[5], 0);
  EXPECT_EQ(red[6], 0);
  EXPECT_GT(red[7], 0);        // class 0 back at 6 degrees
  EXPECT_GT(red[8], red[7]);   // classes 1 and 2 back
  EXPECT_GT(red[9], red[8]);   // and class 3 at night
}

TEST(DuskKindScene, ObserverWithTwoArmsAndNoEye) {
  const RunResult r = RunDusk(OneCycle("", 40));
  const GraphShot* setUp = nullptr;
  for (const Shot& s : r.shots)
    if (s.graphics && !setUp && ReadBar(s.graph).text.empty()) setUp = &s.graph;
  ASSERT_NE(setUp, nullptr);
  EXPECT_EQ(setUp->At(316, 240), 2);  // h = 5, w = 3: the arms end at 320 -+ 4, 240
  EXPECT_EQ(setUp->At(324, 240), 2);
  EXPECT_EQ(setUp->At(320, 250), 2);  // the feet
  EXPECT_NE(setUp->At(319, 235), 2);  // no eye in the head
  EXPECT_EQ(setUp->At(320, 232), 2);  // the head
  // The Earth's sectors alternate light red and light blue.
  EXPECT_EQ(setUp->At(320 + 30, 302 - 4), 12);
  EXPECT_EQ(setUp->At(320 + 30, 302 - 12), 9);
}

TEST(DuskKindMenu, TextsAndTypedSpeeds) {
  const RunResult r = RunDusk(" V0{Enter}V10{Enter}V-2{Enter}V9{Enter}/ ");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::vector<std::string> speeds;
  const TextShot* menu = nullptr;
  for (const Shot& s : r.shots)
    if (!s.graphics && RowText(s.text, 16) == "[V]elocidade  [=]Continuar  [/]Fim =" && RowText(s.text, 18).empty()) {
      speeds.push_back(RowText(s.text, 14));
      menu = &s.text;
    }
  const std::string line = "[V]elocidade no Movimento das imagens: Lenta [1 2 3 4 5 6 7 8 9] Rápida = ";
  EXPECT_EQ(speeds, (std::vector<std::string>{line + "5", line + "5", line + "10", line + "-2", line + "9"}));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(RowText(*menu, 1), "             EXPLICAÇÄO DOS TIPOS DE CREPUSCULOS");
  EXPECT_EQ(RowText(*menu, 4), "Crepúsculo é o período de tempo durante o qual nao se tem nem dia");
  EXPECT_EQ(RowText(*menu, 7), "O fenômeno está relacionado com a quantidade de luz dispersada pela");
  EXPECT_EQ(RowText(*menu, 12), "                                                    Media");
  EXPECT_EQ(RowText(*menu, 13), "                                                      |");
}

// A key during a run pauses it and any key but "F" resumes; the panels wait
// for any key, "F" too, without ending anything.
TEST(DuskKindCycle, PauseResumeAndPanelsIgnoreF) {
  const RunResult panelsF = RunDusk(OneCycle("", 40, 'F'));
  ASSERT_EQ(panelsF.exitCode, 0) << panelsF.err;
  EXPECT_EQ(CountDelays(panelsF, 40), 313);
  // Paused 1000 ms into the day and resumed: the day still has its 182 steps.
  const RunResult resumed =
      RunDusk(" =  " + std::string(4, ' ') + "{+1000}xy" + std::string(4, ' ') + "{+5241}xF/ ");
  ASSERT_EQ(resumed.exitCode, 0) << resumed.err;
  EXPECT_EQ(CountDelays(resumed, 40), 313);
  // "F" in a pause of the day: the end prompt at once, the day's Sun left.
  const RunResult stopped = RunDusk(" =  " + std::string(4, ' ') + "{+1000}xF/ ");
  ASSERT_EQ(stopped.exitCode, 0) << stopped.err;
  EXPECT_EQ(CountDelays(stopped, 40), 26);  // the wait of the step that saw the key comes first
  const GraphShot* end = stopped.LastGraph();
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(ReadBar(*end).back, 3);
  const Spot sun = SunAt(25);  // that step's disc stays
  EXPECT_EQ(end->At(sun.x, sun.y), 14);
}

TEST(DuskKindScene, EndPromptBackToTheMenuOrOut) {
  const RunResult again = RunDusk(" =  {+1000}xFr/ ");  // a key 1000 ms before dawn, the third step
  ASSERT_EQ(again.exitCode, 0) << again.err;
  const TextShot* menu = again.LastText(again.shots.size() - 1);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(RowText(*menu, 16), "[V]elocidade  [=]Continuar  [/]Fim =");
  // Stopped before dawn: the Sun and its name stay.
  const GraphShot* end = again.LastGraph();
  ASSERT_NE(end, nullptr);
  const Spot sun = SunAt(332);
  EXPECT_EQ(end->At(sun.x + 2, sun.y), 14);
  EXPECT_GT(CountIn(*end, 14, sun.x + 9, sun.y - 3, sun.x + 9 + 23, sun.y + 4), 10);  // "Sol"
}

}  // namespace
