// The period table, the planet table's reading rules and refusals on small
// files, the shipped table against the scales it is drawn on, and the
// circling bodies' geometry.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "vt/numbers.h"
#include "vt/solar.h"
#include "vt/testkit.h"

namespace {

using namespace vt::solar;
namespace fs = std::filesystem;

TEST(SolarPeriods, RowsOfThePeriodScene) {
  const double expected[] = {0.24, 0.62, 1.0, 0.07886435331230283, 1.9, 11.9, 29.5, 84.0, 164.8, 247.7};
  for (int row = 1; row <= 10; ++row) {
    SCOPED_TRACE(row);
    EXPECT_DOUBLE_EQ(static_cast<double>(OrbitalPeriodYears(row)), expected[row - 1]);
  }
  EXPECT_NEAR(static_cast<double>(1 / OrbitalPeriodYears(kMoonRow)), 12.68, 1e-12);
  EXPECT_EQ(OrbitalPeriodYears(0), 0);
  EXPECT_EQ(OrbitalPeriodYears(11), 0);
}

TEST(PlanetLine, NameThenFiveNumbers) {
  const auto r = ParsePlanetLine("Ter 1 1.5 0.017 1 -2e1 rest of the line");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->bodyName, "Ter");
  EXPECT_EQ(r->distanceAu, 1);
  EXPECT_EQ(r->spareValue2, 1.5L);
  EXPECT_EQ(r->spareValue3, 0.017L);
  EXPECT_EQ(r->radiusEarthRadii, 1);
  EXPECT_EQ(r->spareValue5, -20);
  // The name is the first three characters, whatever they are.
  const auto shortName = ParsePlanetLine("Lu 0.00257 0.0748 0.055 0.2724 0.0123");
  ASSERT_TRUE(shortName);
  EXPECT_EQ(shortName->bodyName, "Lu ");
  EXPECT_EQ(shortName->distanceAu, 0.00257L);
  const auto tabs = ParsePlanetLine("Mar\t1.524\t1.881\t0.094\t0.532\t0.107");
  ASSERT_TRUE(tabs);
  EXPECT_EQ(tabs->radiusEarthRadii, 0.532L);
}

TEST(PlanetLine, IncompleteLinesAreRefused) {
  const char* const bad[] = {
      "",
      "Sol",
      "Sol ",
      "Mer 0.387 0.241 0.206 0.383",        // four numbers: the fifth would come from the next line
      "Mer 0.387 0.241 x 0.383 0.0553",     // not a number
      "Mer 0.387 0.241 0.206 0.383 1e9999", // beyond the range of the reals
      "Merc 0.387 0.241 0.206 0.383 0.0553",  // a longer name shifts the numbers
  };
  for (const char* line : bad) {
    SCOPED_TRACE(line);
    EXPECT_FALSE(ParsePlanetLine(line));
  }
}

class PlanetFile : public ::testing::Test {
 protected:
  std::string Write(const std::string& content) {
    const fs::path p = dir_ / "Planetas.dad";
    std::ofstream(p, std::ios::binary) << content;
    return p.string();
  }
  static std::string Records(int n, const std::string& lineEnd = "\n") {
    std::string s = "Nome Dist Per Exc Raio Massa" + lineEnd;
    for (int i = 0; i < n; ++i) s += "P" + std::to_string(10 + i) + " " + std::to_string(i) + " 2 3 " + std::to_string(i + 1) + " 5" + lineEnd;
    return s;
  }
  vt::testkit::ScratchDir dir_{"planets"};
};

TEST_F(PlanetFile, TwelveRecordsAfterTheHeader) {
  for (const std::string& end : {std::string("\n"), std::string("\r\n")}) {
    const auto table = ReadPlanetFile(Write(Records(12, end)));
    ASSERT_TRUE(table);
    EXPECT_EQ((*table)[0].bodyName, "P10");
    EXPECT_EQ((*table)[11].bodyName, "P21");
    EXPECT_EQ((*table)[11].distanceAu, 11);
    EXPECT_EQ((*table)[11].radiusEarthRadii, 12);
  }
  // Lines after the twelfth record are not read.
  EXPECT_TRUE(ReadPlanetFile(Write(Records(12) + "anything at all\n")));
  // A last line without its line end is a line.
  std::string noEnd = Records(12);
  noEnd.pop_back();
  EXPECT_TRUE(ReadPlanetFile(Write(noEnd)));
}

TEST_F(PlanetFile, ShortOrShiftedFilesAreRefused) {
  std::string fourNumbers = Records(12);
  fourNumbers.replace(fourNumbers.find(" 5\n"), 3, "\n");  // the first record loses its mass
  std::string emptyLine = Records(6) + "\n" + Records(6).substr(Records(0).size());
  const std::string cases[] = {"", Records(0), Records(11), fourNumbers, emptyLine,
                               std::string(300, 'x') + "\n" + Records(12).substr(Records(0).size())};
  for (const std::string& content : cases) {
    SCOPED_TRACE(content.substr(0, 60));
    EXPECT_FALSE(ReadPlanetFile(Write(content)));
  }
  EXPECT_FALSE(ReadPlanetFile((dir_ / "missing.dad").string()));
  EXPECT_FALSE(ReadPlanetFile(dir_.path().string()));  // a folder is no table
}

TEST(ShippedPlanetFile, RecordsInTheOrderOfTheScales) {
  const auto table = ReadPlanetFile(std::string(VT_SOURCE_DIR) + "/data/Planetas.dad");
  ASSERT_TRUE(table);
  const char* const names[] = {"Sol", "Mer", "Ven", "Ter", "Mar", "Ast", "Jup", "Sat", "Ura", "Net", "Plu", "Lua"};
  for (int i = 0; i < kPlanetRecords; ++i) EXPECT_EQ((*table)[static_cast<std::size_t>(i)].bodyName, names[i]);
  const PlanetTable& t = *table;
  EXPECT_EQ(t[0].distanceAu, 0);
  EXPECT_EQ(t[3].distanceAu, 1);
  EXPECT_EQ(t[3].radiusEarthRadii, 1);
  EXPECT_EQ(t[3].spareValue2, 1);  // the Earth's year
  EXPECT_EQ(t[3].spareValue5, 1);  // and mass
  for (int i = 1; i < kDrawnPlanets; ++i) EXPECT_GT(t[static_cast<std::size_t>(i)].distanceAu, t[static_cast<std::size_t>(i) - 1].distanceAu);
  EXPECT_LT(t[11].distanceAu, 0.01L);  // the Moon's distance is about the Earth

  // The size scale: the Sun a disc of radius 164 at x 174.
  EXPECT_EQ(vt::Round(1.5L * t[0].radiusEarthRadii), 164);
  EXPECT_EQ(vt::Round(1.5L * t[0].radiusEarthRadii + 10), 174);
  // The distance scale, 15 pixels per AU from x 20, keeps every body on the screen.
  EXPECT_EQ(vt::Round(15 * t[3].distanceAu) + 20, 35);
  EXPECT_LE(vt::Round(15 * t[10].distanceAu) + 20, 639);
}

// The shipped table lies on both scales exactly where the scenes draw it.
TEST(PlanetScales, ShippedTableOnBothScales) {
  const auto table = ReadPlanetFile(std::string(VT_SOURCE_DIR) + "/data/Planetas.dad");
  ASSERT_TRUE(table);
  EXPECT_EQ(PlanetTableFault(*table), "");
  const SizeScale discs = SizeScaleDiscs(*table);
  const long x[] = {174, 356, 376, 397, 417, 436, 471, 520, 558, 588, 612};
  const long radius[] = {164, 1, 1, 2, 1, 0, 17, 14, 6, 6, 0};
  const long dot[] = {20, 26, 31, 35, 43, 62, 98, 164, 307, 473, 612};
  for (int i = 0; i < kDrawnPlanets; ++i) {
    SCOPED_TRACE(i);
    const auto k = static_cast<std::size_t>(i);
    EXPECT_EQ(discs[k].x, x[i]);
    EXPECT_EQ(discs[k].radius, radius[i]);
    EXPECT_EQ(DistanceScaleX((*table)[k].distanceAu), dot[i]);
  }
}

// A record whose radius, distance or period is not positive (the Sun's
// distance and period may be 0), or whose body leaves the screen on either
// scale, makes the table one that cannot be drawn; the fault names its line.
TEST(PlanetScales, RecordsThatCannotBeDrawn) {
  const auto shipped = ReadPlanetFile(std::string(VT_SOURCE_DIR) + "/data/Planetas.dad");
  ASSERT_TRUE(shipped);
  enum Field { kRadius, kDistance, kPeriod };
  struct Case {
    int record;
    Field field;
    vt::Extended value;
    const char* fault;  // empty: the table can be drawn
  } const cases[] = {
      {6, kRadius, 1e30L, "line 8 (Jup): a disc larger than the screen"},
      {6, kRadius, 1e4932L, "line 8 (Jup): a disc larger than the screen"},
      {6, kRadius, -5, "line 8 (Jup): a radius, distance or period that is not positive"},
      {6, kRadius, 0, "line 8 (Jup): a radius, distance or period that is not positive"},
      {6, kRadius, -0.0L, "line 8 (Jup): a radius, distance or period that is not positive"},
      {1, kRadius, 1e-300L, ""},  // a disc of no pixels
      {0, kRadius, 200, "line 2 (Sol): a disc beyond the screen on the size scale"},
      // The last disc's right edge on the last column, and one pixel beyond.
      {10, kRadius, 9, ""},
      {10, kRadius, 9.2L, "line 12 (Plu): a disc beyond the screen on the size scale"},
      {6, kDistance, 1e30L, "line 8 (Jup): beyond the screen on the distance scale"},
      {6, kDistance, -1e308L, "line 8 (Jup): a radius, distance or period that is not positive"},
      {6, kDistance, 0, "line 8 (Jup): a radius, distance or period that is not positive"},
      {0, kDistance, 0, ""},
      {0, kDistance, -1, "line 2 (Sol): a radius, distance or period that is not positive"},
      // The last dot wholly on the screen (x 638), and one pixel beyond.
      {10, kDistance, 41.2L, ""},
      {10, kDistance, 41.25L, "line 12 (Plu): beyond the screen on the distance scale"},
      {10, kDistance, 67.7L, "line 12 (Plu): beyond the screen on the distance scale"},
      {3, kPeriod, 0, "line 5 (Ter): a radius, distance or period that is not positive"},
      {3, kPeriod, -2, "line 5 (Ter): a radius, distance or period that is not positive"},
      {3, kPeriod, 1e4000L, ""},  // the period is on no scale
      {0, kPeriod, 0, ""},
      {0, kPeriod, -1, "line 2 (Sol): a radius, distance or period that is not positive"},
      // Record 11 is read and never drawn: on no scale, but still a body.
      {11, kDistance, 1e300L, ""},
      {11, kRadius, 1e30L, ""},
      {11, kRadius, -5, "line 13 (Lua): a radius, distance or period that is not positive"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.record) + " " + std::to_string(c.field) + " " +
                 std::to_string(static_cast<double>(c.value)));
    PlanetTable table = *shipped;
    PlanetRecord& r = table[static_cast<std::size_t>(c.record)];
    (c.field == kRadius ? r.radiusEarthRadii : c.field == kDistance ? r.distanceAu : r.spareValue2) = c.value;
    EXPECT_EQ(PlanetTableFault(table), c.fault);
  }
  // The first record at fault is named.
  PlanetTable two = *shipped;
  two[4].radiusEarthRadii = -1;
  two[2].distanceAu = 0;
  EXPECT_EQ(PlanetTableFault(two), "line 4 (Ven): a radius, distance or period that is not positive");
}

TEST_F(PlanetFile, RecordsThatCannotBeDrawnRefuseTheTable) {
  std::string content = Records(12);
  std::string fault;
  ASSERT_TRUE(ReadPlanetFile(Write(content), &fault));
  content.replace(content.find("P13 3 2 3 4 5"), 13, "P13 3 2 3 -5 5");
  EXPECT_FALSE(ReadPlanetFile(Write(content), &fault));
  EXPECT_EQ(fault, "line 5 (P13): a radius, distance or period that is not positive");
  EXPECT_FALSE(ReadPlanetFile(Write(Records(11)), &fault));
  EXPECT_EQ(fault, "not 12 records of a name and five numbers");
}

TEST(PlanetColors, OfTheElevenDrawnRecords) {
  PlanetColorTable colors{};
  SetPlanetColors(colors);
  EXPECT_EQ(colors, (PlanetColorTable{14, 6, 1, 9, 4, 15, 1, 14, 10, 9, 15}));
}

TEST(CirclingBody, PointsOnTheCircleAndAngles) {
  int x = 0, y = 0;
  PointOnCircle(320, 245, 67, 0, x, y);
  EXPECT_EQ(x, 387);
  EXPECT_EQ(y, 245);
  PointOnCircle(320, 245, 67, 90 * vt::kRadPerDegree, x, y);
  EXPECT_EQ(x, 320);
  EXPECT_EQ(y, 178);  // up the screen
  EXPECT_NEAR(static_cast<double>(BodyAngle(360, 1)), 2 * 3.14159265358979, 1e-12);
  EXPECT_NEAR(static_cast<double>(BodyAngle(360, OrbitalPeriodYears(kMoonRow))), 12.68 * 2 * 3.14159265358979, 1e-9);
}

}  // namespace
