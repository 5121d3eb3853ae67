// OrbScale headless: the menu, the size and distance scales of the shipped
// planet table at their pixels, the period scene's bodies and frames, the
// delay calibration at each period scene, and the refusal of a missing,
// short or shifted planet table and of one whose numbers cannot be drawn.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support.h"

namespace animtest {
namespace {

constexpr int kCy = 239;  // ScreenMaxY div 2
const Bar kStart{11, 0, "Tecle: C para [C]ontinuar   P para [P]arar   F para [F]inalizar"};
const std::string kRefusal = "Arquivo Planetas.dad ausente ou incompleto. Tecle algo para terminar.";

TEST(OrbScale, MenuAndQuitWithoutReadingTheTable) {
  RunOptions options;
  options.keys = " / ";
  options.links["Planetas.dad"] = "no-such-planet-file";  // a missing table is not read on "/"
  const RunResult run = vt::testkit::Run("OrbScale", options);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const TextShot* menu = TextWithRow(run, std::string(35, ' ') + "SISTEMA SOLAR");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(RowText(*menu, 3), "Escala de [T]amanhos dos planetas");
  EXPECT_EQ(RowText(*menu, 4), "Escala de [D]istancias dos planetas ao Sol");
  EXPECT_EQ(RowText(*menu, 5), "Escala de [P]eriodos orbitais dos planetas");
  EXPECT_EQ(RowText(*menu, 6), "");
  EXPECT_EQ(RowText(*menu, 7), "[ ]Escolha    [/]Fim =");
  EXPECT_FALSE(EnteredGraphics(run));
}

TEST(OrbScale, SizeScaleOfTheShippedTable) {
  const RunResult run = RunKeys("OrbScale", " T xF/ ");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const GraphShot* shot = ShotAtCaption(run, "O raio da Terra e' de 6378 km.     [F]im");
  ASSERT_NE(shot, nullptr);
  // The Sun: a disc of radius 164 at x 174, its name in black on it.
  EXPECT_EQ(shot->At(174 + 164, kCy), 14);
  EXPECT_EQ(shot->At(174 + 166, kCy), 0);
  EXPECT_EQ(shot->At(174, kCy - 164), 14);
  EXPECT_EQ(shot->At(174, kCy - 166), 0);
  EXPECT_GT(CountIn(*shot, 0, 162, kCy - 4, 186, kCy + 4), 0);
  // The discs 18 pixels apart: x of Mer, Ven, Ter, Mar, Jup, Sat, Ura, Net, Plu.
  struct Disc {
    int x, color;
  } const discs[] = {{356, 6}, {376, 1}, {397, 9}, {417, 4}, {471, 1}, {520, 14}, {558, 10}, {588, 9}, {612, 15}};
  for (const Disc& d : discs) {
    SCOPED_TRACE(d.x);
    EXPECT_EQ(shot->At(d.x, kCy), d.color);
  }
  // Labels: odd records below, even records above.
  EXPECT_GT(CountIn(*shot, 6, 344, kCy + 36, 368, kCy + 44), 0);  // Mer
  EXPECT_GT(CountIn(*shot, 1, 364, kCy - 44, 388, kCy - 36), 0);  // Ven
  EXPECT_GT(CountIn(*shot, 14, 162, kCy - 44, 186, kCy - 36), 0); // Sol
  // The asteroid belt (record 5, at x 436) leaves its place empty.
  EXPECT_EQ(CountIn(*shot, 15, 426, kCy - 50, 446, kCy + 50), 0);
  EXPECT_EQ(CountAfterKey(run, 3, 1500), 10);  // after the start caption: one delay per drawn record
}

TEST(OrbScale, DistanceScaleOfTheShippedTable) {
  const RunResult run = RunKeys("OrbScale", " D F/ ");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const GraphShot* shot = ShotAtCaption(run, "A distancia do Sol `a Terra e' de 150.000.000 km.     [F]im");
  ASSERT_NE(shot, nullptr);
  struct Dot {
    int x, color, labelDy;
  } const dots[] = {{20, 14, -10}, {26, 6, 20},  {31, 1, -30}, {35, 9, 40},  {43, 4, -50}, {62, 15, 10},
                    {98, 1, -10},  {164, 14, 10}, {307, 10, -10}, {473, 9, 10}, {612, 15, -10}};
  for (const Dot& d : dots) {
    SCOPED_TRACE(d.x);
    EXPECT_EQ(shot->At(d.x, kCy), d.color);  // 15 pixels per AU from x 20
    EXPECT_GT(CountIn(*shot, d.color, d.x - 12, kCy + d.labelDy - 4, d.x + 12, kCy + d.labelDy + 4), 0);
  }
  EXPECT_EQ(CountAfterKey(run, 3, 1000), 11);
}

TEST(OrbScale, PeriodSceneBodiesAndFrames) {
  const RunResult run = RunKeys("OrbScale", " P1234{+2000}xFz/ ");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Captions(run), (std::vector<Bar>{kStart, {4, 15, "As distancias e os tamanhos NAO estao em escala"},
                                             {2, 15, "Na realidade as orbitas a seguir NAO sao coplanares"},
                                             {4, 15, "Orbitas dos 9 planetas conhecidos."}, kStart, kStart}));
  const GraphShot* start = ShotAtCaption(run, "Orbitas dos 9 planetas conhecidos.");
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->At(320, 245), 4);  // the Sun
  EXPECT_EQ(start->At(387, 245), 9);  // the Earth
  EXPECT_EQ(start->At(400, 245), 7);  // the Moon, 13 pixels beyond it
  EXPECT_EQ(start->At(320 - 13 - 67, 245), 0);  // and no orbit of its own
  EXPECT_EQ(start->At(510, 245), 15);  // Pluto
  EXPECT_GT(CountIn(*start, 9, 310, 235 - 67, 334, 235 - 67 + 7), 0);  // "Ter"

  // The calibration again at the scene's start, then frames of 100 ms.
  EXPECT_EQ(CountDelays(run, 1000), 2);
  const int frames = CountAfterKey(run, 6, 100);
  EXPECT_EQ(frames, 2000 / 100);
  // At the pause the Earth and the Moon stand where frame `frames` put them.
  const GraphShot* paused = run.LastGraph();
  ASSERT_NE(paused, nullptr);
  const long double t = 1.25L * frames;
  const auto [ex, ey] = PointOnCircle(320, 245, 67, t, Rounding::OffsetsHalfEven);  // the Earth: a period of 1 year
  const auto [mx, my] = PointOnCircle(ex, ey, 13, t / 0.07886435331230283L, Rounding::OffsetsHalfEven);
  EXPECT_EQ(paused->At(ex, ey), 9);
  EXPECT_EQ(paused->At(mx, my), 7);
  EXPECT_EQ(paused->At(384, 245), 0);  // put back where the Earth was
}

TEST(OrbScale, CalibrationAtEachPeriodScene) {
  const RunResult run = RunKeys("OrbScale", " P1234{+100}xFzP1234{+100}xFz/ ");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(CountDelays(run, 1000), 3);
}

// Any menu key but "/" reads the table first; one that is no scene then ends.
TEST(OrbScale, OtherMenuKeyReadsTheTableAndEnds) {
  const RunResult good = RunKeys("OrbScale", "   ");
  EXPECT_EQ(good.exitCode, 0) << good.err;
  EXPECT_FALSE(EnteredGraphics(good));
  RunOptions options;
  options.keys = "  x";
  options.links["Planetas.dad"] = "no-such-planet-file";
  const RunResult missing = vt::testkit::Run("OrbScale", options);
  EXPECT_EQ(missing.exitCode, 2) << missing.err;
}

// A table that is missing or not 12 whole records is named in one line and
// ends the program with a run-time error; nothing is drawn from it.
TEST(OrbScale, RefusesAMissingShortOrShiftedTable) {
  const std::string header = "Nom Dist Per Exc Raio Massa\n";
  std::string records;
  for (int i = 0; i < 12; ++i) records += "P" + std::to_string(10 + i) + " " + std::to_string(i) + " 1 0 1 1\n";
  std::string fourNumbers = header + records;
  fourNumbers.replace(fourNumbers.find(" 1 0 1 1\n"), 9, " 1 0 1\n");
  struct Case {
    const char* what;
    std::string content;  // empty: no file
    int exitCode;
  } const cases[] = {
      {"missing", "", 2},
      {"header only", header, 100},
      {"eleven records", header + records.substr(0, records.rfind("P21")), 100},
      {"four numbers in a record", fourNumbers, 100},
      {"not a number", header + "Sol x 0 0 1 1\n" + records.substr(records.find('\n') + 1), 100},
  };
  for (const Case& c : cases) {
    for (const char scene : {'T', 'D', 'P'}) {
      SCOPED_TRACE(std::string(c.what) + " " + scene);
      RunOptions options;
      options.keys = std::string(" ") + scene + "x";
      if (c.content.empty()) {
        options.links["Planetas.dad"] = "no-such-planet-file";
      } else {
        options.files["Planetas.dad"] = c.content;
      }
      const RunResult run = vt::testkit::Run("OrbScale", options);
      EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
      EXPECT_NE(run.err.find("Planetas.dad"), std::string::npos) << run.err;
      const TextShot* shot = TextWithRow(run, kRefusal);
      ASSERT_NE(shot, nullptr);
      EXPECT_FALSE(EnteredGraphics(run));
      EXPECT_EQ(KeysRead(run).size(), 3u);  // the title, the menu and the key after the message
    }
  }
  // A well-formed table of the same shape is drawn.
  RunOptions options;
  options.keys = " T xF/ ";
  options.files["Planetas.dad"] = header + records;
  const RunResult run = vt::testkit::Run("OrbScale", options);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(EnteredGraphics(run));
}

std::string ShippedPlanetTable() {
  std::ifstream in(std::string(VT_SOURCE_DIR) + "/data/Planetas.dad", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A record whose radius, distance or period is not positive, or whose body
// the size or distance scale cannot hold on the screen, is refused as a short
// table is: the line, a key, the run-time error of a failed read naming the
// record; nothing is drawn, whichever scene was chosen.
TEST(OrbScale, RefusesRecordsThatCannotBeDrawn) {
  const std::string shipped = ShippedPlanetTable();
  const std::string jupiter = "Jup 5.204     11.86         0.049    11.21       317.8";
  ASSERT_NE(shipped.find(jupiter), std::string::npos);
  struct Case {
    const char* line;  // the line of the shipped table replaced
    const char* with;
    const char* fault;  // what the error stream names
  } const cases[] = {
      {"Jup", "Jup 5.204 11.86 0.049 1e30 317.8", "line 8 (Jup): a disc larger than the screen"},
      {"Jup", "Jup 5.204 11.86 0.049 -5 317.8", "line 8 (Jup): a radius, distance or period that is not positive"},
      {"Jup", "Jup 5.204 11.86 0.049 0 317.8", "line 8 (Jup): a radius, distance or period that is not positive"},
      {"Jup", "Jup 5.204 11.86 0.049 1e-5000 317.8", "line 8 (Jup): a radius, distance or period that is not positive"},
      {"Jup", "Jup 1e30 11.86 0.049 11.21 317.8", "line 8 (Jup): beyond the screen on the distance scale"},
      {"Jup", "Jup 0 11.86 0.049 11.21 317.8", "line 8 (Jup): a radius, distance or period that is not positive"},
      {"Jup", "Jup -1 11.86 0.049 11.21 317.8", "line 8 (Jup): a radius, distance or period that is not positive"},
      {"Plu", "Plu 67.7 557 0.44 0.183 0.0028", "line 12 (Plu): beyond the screen on the distance scale"},
      {"Sol", "Sol 0 0 0 200 333000", "line 2 (Sol): a disc beyond the screen on the size scale"},
      {"Ter", "Ter 1 0 0.017 1 1", "line 5 (Ter): a radius, distance or period that is not positive"},
      {"Ter", "Ter 1 -1 0.017 1 1", "line 5 (Ter): a radius, distance or period that is not positive"},
      {"Ter", "Ter 1 nan 0.017 1 1", "not 12 records of a name and five numbers"},
      {"Ter", "Ter 1 1e99999 0.017 1 1", "not 12 records of a name and five numbers"},
      {"Lua", "Lua 0.00257 0.0748 0.055 -5 0.0123", "line 13 (Lua): a radius, distance or period that is not positive"},
  };
  for (const Case& c : cases) {
    std::string content = shipped;
    const std::size_t at = content.find(std::string("\n") + c.line + " ") + 1;
    content.replace(at, content.find('\n', at) - at, c.with);
    for (const char scene : {'T', 'D', 'P', ' '}) {
      SCOPED_TRACE(std::string(c.with) + " " + scene);
      RunOptions options;
      options.keys = std::string(" ") + scene + "x";
      options.files["Planetas.dad"] = content;
      const RunResult run = vt::testkit::Run("OrbScale", options);
      EXPECT_EQ(run.exitCode, 100) << run.err;
      EXPECT_NE(run.err.find(std::string("Planetas.dad: ") + c.fault), std::string::npos) << run.err;
      EXPECT_NE(TextWithRow(run, kRefusal), nullptr);
      EXPECT_FALSE(EnteredGraphics(run));
      EXPECT_EQ(KeysRead(run).size(), 3u);
    }
  }
}

}  // namespace
}  // namespace animtest
