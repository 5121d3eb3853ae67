// The city file reader and the city picker's outcomes, in-process on the
// headless backend, in a scratch directory holding a small city file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>
#include <unistd.h>

#include "vt/crt.h"
#include "vt/headless.h"
#include "vt/numbers.h"
#include "vt/screen.h"
#include "vt/textkit.h"

namespace fs = std::filesystem;

namespace {

// One record line: the name padded to 22 columns, a separator, the code, the numbers.
std::string CityLine(const std::string& name, const std::string& code, const std::string& numbers) {
  std::string line = name;
  // resize cuts as well as pads, so the code starts at offset 23 and the numbers at 26 however
  // long the name is.
  line.resize(22, ' ');
  return line + " " + code + " " + numbers;
}

// Reads the cells by 0-based column and row. The line end after each row keeps a search from
// matching text that runs from one row into the next.
std::string ScreenText() {
  std::string s;
  for (int r = 0; r < vt::kTextRows; ++r) {
    for (int c = 0; c < vt::kTextCols; ++c) s += static_cast<char>(vt::TheScreen().Char(c, r));
    s += '\n';
  }
  return s;
}

// Runs each test in a fresh directory of its own.
class InScratchDir : public ::testing::Test {
 protected:
  // The process id and the test name keep runs side by side apart, and a directory left by an
  // earlier run is emptied first. The working directory is changed because SelectCity opens
  // kCityFileName relative to it.
  void SetUp() override {
    home_ = fs::current_path();
    dir_ = fs::temp_directory_path() / ("textkit-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
    vt::Window(1, 1, 80, 25);
  }
  // The working directory is left before it is deleted, and later tests start again from the old
  // one.
  void TearDown() override {
    fs::current_path(home_);
    fs::remove_all(dir_);
  }
  static void WriteFile(const std::string& name, const std::string& text) {
    // Binary mode writes "\r\n" and "\n" exactly as given. The stream is a temporary, so the file
    // is closed at the end of the statement and can be read at once.
    std::ofstream(name, std::ios::binary) << text;
  }
  fs::path home_, dir_;
};

const std::string kHeader = "Cidade                 UF  lat g m s   lon g m s  reserva fuso\n";

TEST(ParseCityLine, FieldsByColumnThenEightNumbers) {
  // The name has 26 characters: CityLine cuts it to 22 and the parser keeps 20, which ends on the
  // blank after "Campos". The word after the eighth number does not spoil the record.
  const auto r = vt::ParseCityLine(CityLine("Sao Jose dos Campos do Sul", "SP", "-23 -11 -2 45 53 13 0 3 resto"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->cityName, "Sao Jose dos Campos ");  // first 20 of the 22 columns
  EXPECT_EQ(r->cityName.size(), 20u);
  EXPECT_EQ(r->stateCode, "SP");
  EXPECT_EQ(r->latDeg, -23);
  EXPECT_EQ(r->latMin, -11);
  EXPECT_EQ(r->latSec, -2);
  EXPECT_EQ(r->lonDeg, 45);
  EXPECT_EQ(r->lonMin, 53);
  EXPECT_EQ(r->lonSec, 13);
  EXPECT_EQ(r->spareValue, 0);
  EXPECT_EQ(r->timeZone, 3);

  EXPECT_EQ(vt::ParseCityLine(CityLine("Curta", "PR", "-25 25 0 49 16 0 0 3"))->cityName, "Curta               ");
  // Seven numbers, a letter among the numbers, and a name without its padding. In the last one the
  // numbers are still taken from offset 25, where just "0 3" is left.
  for (const std::string& bad : {CityLine("Faltam", "SP", "-23 30 0 46 37 0 0"), CityLine("Letras", "SP", "-23 x 0 46 37 0 0 3"),
                                std::string("Curta SP -23 30 0 46 37 0 0 3")}) {
    EXPECT_FALSE(vt::ParseCityLine(bad)) << bad;
  }
}

// A record whose numbers describe no place is no record, as one with a number
// missing is not; the edges themselves, however each triple carries its sign
// and its size, are places.
TEST(ParseCityLine, NumbersThatDescribeNoPlaceMakeNoRecord) {
  // Degrees, minutes and seconds count together: 5400 minutes or 324000 seconds make 90 degrees,
  // and 648000 seconds make 180. The seventh number has no limit, so 1e300 passes there.
  for (const char* numbers : {"90 0 0 0 0 0 0 0", "-90 0 0 180 0 0 0 -24", "0 5400 0 -180 0 0 0 24",
                              "0 0 -324000 0 0 648000 0 -24", "-89 -59 -59.999 179 59 59.99 1e300 23.99"}) {
    EXPECT_TRUE(vt::ParseCityLine(CityLine("Borda", "SP", numbers))) << numbers;
  }
  // The first four lines break the latitude, the next four the longitude and the last three the
  // time zone; the other numbers of each line are within range. For example, 10801 minutes are 180
  // degrees and 1 minute.
  for (const char* numbers : {"90 0 0.001 46 0 0 0 3", "-91 0 0 46 0 0 0 3", "0 0 -324001 46 0 0 0 3",
                              "1e4000 0 0 46 0 0 0 3", "-23 0 0 180 0 0.01 0 3", "-23 0 0 -181 0 0 0 3",
                              "-23 0 0 0 10801 0 0 3", "-23 0 0 1e12 0 0 0 3", "-23 0 0 46 0 0 0 24.001",
                              "-23 0 0 46 0 0 0 -25", "-23 0 0 46 0 0 0 1e300"}) {
    EXPECT_FALSE(vt::ParseCityLine(CityLine("Alem", "SP", numbers))) << numbers;
  }
}

TEST_F(InScratchDir, ReadCityFileSkipsTheHeaderAndEmptyLines) {
  // The first record ends in CR LF right behind its time zone, which must still read as 5. Blank
  // lines follow both records.
  WriteFile("c.dad", kHeader + CityLine("Um", "AC", "-9 58 0 67 48 0 0 5") + "\r\n\n" +
                         CityLine("Dois", "AL", "-9 39 0 35 44 0 0 3") + "\n\n");
  const auto records = vt::ReadCityFile("c.dad");
  ASSERT_TRUE(records);
  ASSERT_EQ(records->size(), 2u);
  EXPECT_EQ((*records)[0].stateCode, "AC");
  EXPECT_EQ((*records)[0].timeZone, 5);
  EXPECT_EQ((*records)[1].stateCode, "AL");

  // One bad line refuses the whole file: the good record before it is not handed back.
  WriteFile("bad.dad", kHeader + CityLine("Um", "AC", "-9 58 0 67 48 0 0 5") + "\nlixo\n");
  EXPECT_FALSE(vt::ReadCityFile("bad.dad"));
  EXPECT_FALSE(vt::ReadCityFile("none.dad"));
  // An empty file counts as read, with no records, unlike a file that cannot be opened.
  WriteFile("empty.dad", "");
  EXPECT_TRUE(vt::ReadCityFile("empty.dad")->empty());
}

struct Picked {
  vt::CityChoice choice;
  vt::CityRecord city;
};

// Runs the picker on a scripted keyboard. The record is filled with marker values first, so an
// outcome that must not touch it can be told from one that does. Keys left over mean that the
// picker asked fewer questions than the script answers.
Picked Pick(const std::string& keys) {
  vt::headless::SetKeyScript(keys);
  Picked p;
  p.city.cityName = "Antes";
  p.city.stateCode = "XX";
  p.city.latDeg = 7;
  p.choice = vt::SelectCity(p.city);
  EXPECT_EQ(vt::headless::RemainingKeys(), "") << keys;
  return p;
}

TEST_F(InScratchDir, SelectCityOutcomes) {
  WriteFile(vt::kCityFileName, kHeader + CityLine("Rio Branco", "AC", "-9 -58 0 67 48 0 1 5") + "\n" +
                                   CityLine("Curitiba", "PR", "-25 -25 -40 49 16 23 2 3") + "\n" +
                                   CityLine("Londrina", "PR", "-23 -18 -36 51 9 46 0 3") + "\n");
  using C = vt::CityChoice;
  struct Case {
    const char* keys;
    C choice;
    const char* name;
    const char* code;
    vt::Extended latDeg;
  };
  // Numbers count within the chosen state, so 2 under PR is Londrina, the third record of the
  // file. The answers 3, -1 and an empty line are each asked again; the empty one leaves the
  // number at -1. With no city listed, 0 is the one answer that ends the question.
  const Case cases[] = {
      {"pr{Enter}2{Enter}", C::Chosen, "Londrina            ", "PR", -23},
      {"PR{Enter}1{Enter}", C::Chosen, "Curitiba            ", "PR", -25},
      {"pr{Enter}0{Enter}", C::Other, "?", "??", 0},             // even when cities were listed
      {"pr{Enter}3{Enter}-1{Enter}{Enter}2{Enter}", C::Chosen, "Londrina            ", "PR", -23},
      {"pr {Enter}1{Enter}0{Enter}", C::Other, "?", "??", 0},    // a trailing blank matches nothing
      {"kk{Enter}", C::Unchanged, "Antes", "XX", 7},
      {"KK{Enter}", C::Unchanged, "Antes", "XX", 7},
  };
  for (const Case& c : cases) {
    const Picked p = Pick(c.keys);
    EXPECT_EQ(p.choice, c.choice) << c.keys;
    EXPECT_EQ(p.city.cityName, c.name) << c.keys;
    EXPECT_EQ(p.city.stateCode, c.code) << c.keys;
    EXPECT_EQ(p.city.latDeg, c.latDeg) << c.keys;
  }
  // All eight numbers of the chosen city come back; the answer 0 zeroes them.
  Picked p = Pick("pr{Enter}1{Enter}");
  EXPECT_EQ(p.city.latMin, -25);
  EXPECT_EQ(p.city.latSec, -40);
  EXPECT_EQ(p.city.lonDeg, 49);
  EXPECT_EQ(p.city.lonMin, 16);
  EXPECT_EQ(p.city.lonSec, 23);
  EXPECT_EQ(p.city.spareValue, 2);
  EXPECT_EQ(p.city.timeZone, 3);
  // Pick sets latDeg to 7, so its zero shows that the record was replaced and not just renamed.
  p = Pick("ac{Enter}0{Enter}");
  for (vt::Extended v : {p.city.latDeg, p.city.latMin, p.city.latSec, p.city.lonDeg, p.city.lonMin,
                         p.city.lonSec, p.city.spareValue, p.city.timeZone}) {
    EXPECT_EQ(v, 0);
  }
}

TEST_F(InScratchDir, SelectCityTheVariableFormFillsEveryOutput) {
  WriteFile(vt::kCityFileName, kHeader + CityLine("Macapa", "AP", "0 2 20 51 3 59 4 3") + "\n");
  vt::headless::SetKeyScript("ap{Enter}1{Enter}");
  vt::String name, code;
  // No expected number is 9, so an output left unwritten shows up. The expected numbers differ
  // except for the two 3s, lonMin and timeZone, so most mix-ups of order show too.
  vt::Extended v[8] = {9, 9, 9, 9, 9, 9, 9, 9};
  EXPECT_EQ(vt::SelectCity(name, code, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]), vt::CityChoice::Chosen);
  EXPECT_EQ(name, "Macapa              ");
  EXPECT_EQ(code, "AP");
  const vt::Extended want[8] = {0, 2, 20, 51, 3, 59, 4, 3};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(v[i], want[i]) << i;
}

TEST_F(InScratchDir, SelectCityWithoutAReadableFileSaysSoAndChangesNothing) {
  // First without a file, then with one whose record is not padded: from offset 25 it gives 46 37
  // 0 0 3, five numbers instead of eight.
  for (const bool present : {false, true}) {
    if (present) WriteFile(vt::kCityFileName, kHeader + "Quebrada SP -23 trinta 0 46 37 0 0 3\n");
    // If the picker read one code of {F1}, the second would stay queued and fail the check in
    // Pick.
    const Picked p = Pick("sp{Enter}{F1}");  // a key of two codes is taken whole
    EXPECT_EQ(p.choice, vt::CityChoice::Unchanged);
    EXPECT_EQ(p.city.cityName, "Antes");
    EXPECT_EQ(p.city.latDeg, 7);
    EXPECT_NE(ScreenText().find("Cidades2.dad nao pode ser lido"), std::string::npos) << ScreenText();
  }
}

TEST(CityFile, TheSuitesFileReadsWholeWithKnownCodes) {
  const fs::path path = fs::path(VT_SOURCE_DIR) / "data" / vt::kCityFileName;
  if (!fs::exists(path)) GTEST_SKIP() << "no city file in data/";
  const auto records = vt::ReadCityFile(path.string());
  ASSERT_TRUE(records);
  std::set<std::string> codes;
  for (const auto& line : vt::StateCodeTable) {
    // TableLine pads the first two cells to 21 and 23 columns, so codes start at 0, 21 and 44. The
    // last two rows have a blank third cell, which the test for a blank passes over: 10 + 10 + 8 =
    // 28 codes.
    for (std::size_t col : {0u, 21u, 44u}) {
      if (line.size() > col && line[col] != ' ') codes.insert(line.substr(col, 2));
    }
  }
  EXPECT_EQ(codes.size(), 28u);
  bool saoPaulo = false;
  for (const auto& r : *records) {
    EXPECT_TRUE(codes.count(r.stateCode)) << r.cityName << " " << r.stateCode;
    EXPECT_LE(r.latDeg, 6);  // Brazil lies from about 5 N to 34 S
    EXPECT_GE(r.latDeg, -34);
    EXPECT_GT(r.lonDeg, 0);  // counted west
    // The name is padded with blanks to 20 columns, so its beginning is compared.
    if (r.stateCode == "SP" && r.cityName.rfind("Sao Paulo", 0) == 0) saoPaulo = true;
  }
  EXPECT_TRUE(saoPaulo);
}

// Every record line of the suite's file is a record, read number for number
// as the line's eight numbers.
TEST(CityFile, EveryCityOfTheSuitesFileStillReads) {
  const fs::path path = fs::path(VT_SOURCE_DIR) / "data" / vt::kCityFileName;
  if (!fs::exists(path)) GTEST_SKIP() << "no city file in data/";
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);  // the header
  std::vector<std::string> lines;
  while (std::getline(in, line)) {
    // The CR goes before the blank test, or a line holding nothing else would be counted as a
    // record and shift the pairs compared below.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") != std::string::npos) lines.push_back(line);
  }
  const auto records = vt::ReadCityFile(path.string());
  ASSERT_TRUE(records);
  // Stops here on a difference, since the loop uses one index for both lists.
  ASSERT_EQ(records->size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // 25 is the 22 name columns, the separator and the two letters of the code.
    const auto numbers = vt::ParseNumberLine(std::string_view(lines[i]).substr(25), 8);
    ASSERT_TRUE(numbers && numbers->size() == 8u) << lines[i];
    const auto& n = *numbers;
    const vt::CityRecord& r = (*records)[i];
    const vt::Extended got[8] = {r.latDeg, r.latMin, r.latSec, r.lonDeg, r.lonMin, r.lonSec, r.spareValue, r.timeZone};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(got[k], n[static_cast<std::size_t>(k)]) << lines[i];
    EXPECT_EQ(r.cityName, lines[i].substr(0, 20));
    EXPECT_EQ(r.stateCode, lines[i].substr(23, 2));
  }
}

}  // namespace
