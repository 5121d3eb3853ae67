// The period table, the planet table's reading rules and refusals on small
// files, the shipped table against the scales it is drawn on, and the
// circling bodies' geometry.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "vt/numbers.h"
#include "vt/solar.h"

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
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("vt-planets-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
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
  fs::path dir_;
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
  EXPECT_FALSE(ReadPlanetFile(dir_.string()));  // a folder is no table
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
  PointOnCircle(320, 245, 67, 90 * kRadPerDegree, x, y);
  EXPECT_EQ(x, 320);
  EXPECT_EQ(y, 178);  // up the screen
  EXPECT_NEAR(static_cast<double>(BodyAngle(360, 1)), 2 * 3.14159265358979, 1e-12);
  EXPECT_NEAR(static_cast<double>(BodyAngle(360, OrbitalPeriodYears(kMoonRow))), 12.68 * 2 * 3.14159265358979, 1e-9);
}

}  // namespace
