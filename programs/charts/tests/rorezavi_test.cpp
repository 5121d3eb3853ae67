// Rorezavi run headless: the feast tables of a few years against an
// independent table (reference/feast_reference.txt, made by
// reference/make_feast_reference.py) on the screen and on the printer, the
// year limits and the keys after the table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "vt/testkit.h"
#include "vt/testscreens.h"

namespace {

namespace fs = std::filesystem;
using namespace vt::testkit;

constexpr char kTablePrompt[] = "                               [I]mprimir  [N]ova data  [T]erminar =";
constexpr char kPrintedPrompt[] = "                                           [N]ova data  [/]Fim =";
constexpr char kPrinterFile[] = "printout.txt";

// The reference tables by year: the 23 lines of each.
std::map<int, std::vector<std::string>> ReferenceTables() {
  std::ifstream in(std::string(VT_SOURCE_DIR) + "/programs/charts/tests/reference/feast_reference.txt");
  std::map<int, std::vector<std::string>> out;
  std::string line;
  int year = 0;
  while (std::getline(in, line)) {
    if (line.rfind("=== ", 0) == 0) {
      year = std::stoi(line.substr(4));
      continue;
    }
    out[year].push_back(line);
  }
  return out;
}

// Runs Rorezavi with the title key, then keys, then the farewell key; the
// printer writes to a file of the work folder.
RunResult RunFeasts(const std::string& keys, RunOptions options = {}) {
  options.keys = " " + keys + " ";
  options.env.emplace("VT_PRINTER_FILE", kPrinterFile);
  return vt::testkit::Run("Rorezavi", options);
}

TEST(RorezaviTable, MatchesTheReferenceOnScreenAndOnThePrinter) {
  const auto tables = ReferenceTables();
  ASSERT_EQ(tables.size(), 7u);
  std::string keys;
  std::string printed;
  for (const auto& [year, lines] : tables) {
    keys += std::to_string(year) + "{Enter}IN";
    for (const std::string& l : lines) printed += l + "\n";
    printed += "\n";  // the line end sent after the key that follows the printout
  }
  keys.back() = '/';
  const RunResult run = RunFeasts(keys);
  EXPECT_EQ(run.exitCode, 0) << run.err;

  const auto screens = TextShotsWithRow(run, 25, kTablePrompt);
  ASSERT_EQ(screens.size(), tables.size());
  std::size_t i = 0;
  for (const auto& [year, lines] : tables) {
    SCOPED_TRACE(year);
    const TextShot& s = *screens[i++];
    ASSERT_EQ(lines.size(), 23u);
    EXPECT_EQ(RowText(s, 1), std::string(39, ' ') + "Entrar com Ano Gregoriano = " + std::to_string(year));
    // Rows 2 to 24 hold the table, each line's characters exactly.
    for (std::size_t r = 0; r < lines.size(); ++r) {
      EXPECT_EQ(s.Text(1, static_cast<int>(r + 2), static_cast<int>(lines[r].size())), lines[r]) << "row " << r + 2;
      EXPECT_EQ(RowText(s, static_cast<int>(r + 2)), TrimTrailingBlanks(lines[r])) << "row " << r + 2;
    }
    // The backgrounds: green for the year's first and last day, red for Easter.
    for (const auto& [row, back] : std::vector<std::pair<int, int>>{{5, 2}, {7, 1}, {13, 4}, {21, 1}, {23, 2}}) {
      EXPECT_EQ(s.Bg(1, row), back) << "row " << row;
      EXPECT_EQ(s.Bg(55, row), back) << "row " << row;
      EXPECT_EQ(s.Bg(56, row), 1) << "row " << row;
      EXPECT_EQ(s.Fg(1, row), 14) << "row " << row;
    }
  }
  EXPECT_EQ(ReadWholeFile(fs::path(run.workDir) / kPrinterFile), printed);
  EXPECT_TRUE(run.shots.back().text.Contains("Caro Usuario desse programa:"));
}

TEST(RorezaviTable, ShowsItsTitle) {
  const RunResult run = RunFeasts("1995{Enter}T");
  ASSERT_FALSE(run.shots.empty());
  EXPECT_TRUE(run.shots.front().text.Contains("CALCULO DAS DATAS DAS FESTAS CRISTAS"));
  EXPECT_TRUE(run.shots.front().text.Contains("Validade entre 1583 e 2499 do Calendario Gregoriano"));
  EXPECT_TRUE(run.shots.front().text.Contains(std::string(43, '=')));
}

TEST(RorezaviYear, OutsideTheLimitsShowsThreeLinesAndAsksAgain) {
  for (const std::string year : {"1582", "2500", "-5"}) {
    SCOPED_TRACE(year);
    const RunResult run = RunFeasts(year + "{Enter} 1995{Enter}T");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto told = TextShotsWithRow(run, 4, "Ano usado esta fora do limite do programa!");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(RowText(*told[0], 5), "Valor possivel: de 1583 a 2499");
    EXPECT_EQ(RowText(*told[0], 6), "Tecle <barra de espaco> para continuar");
    EXPECT_EQ(RowText(*told[0], 2), "");
    EXPECT_EQ(TextShotsWithRow(run, 25, kTablePrompt).size(), 1u);
  }
}

TEST(RorezaviYear, TextIsRefusedAndAskedAgain) {
  const RunResult run = RunFeasts("mil{Enter}1995{Enter}T");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto tables = TextShotsWithRow(run, 25, kTablePrompt);
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(RowText(*tables[0], 13), "Pascoa                 =  1995 Abr  16    Domingo");
}

TEST(RorezaviKeys, AnyKeyButNAfterTheTableEnds) {
  for (const std::string key : {"T", "x", "/"}) {
    SCOPED_TRACE(key);
    const RunResult run = RunFeasts("1995{Enter}" + key);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(TextShotsWithRow(run, 25, kTablePrompt).size(), 1u);
    EXPECT_TRUE(run.shots.back().text.Contains("Caro Usuario desse programa:"));
    EXPECT_FALSE(fs::exists(fs::path(run.workDir) / kPrinterFile));
  }
}

TEST(RorezaviKeys, AfterPrintingOnlyNGoesOn) {
  const RunResult run = RunFeasts("2000{Enter}In1995{Enter}IT");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto printed = TextShotsWithRow(run, 25, kPrintedPrompt);
  ASSERT_EQ(printed.size(), 2u);  // "T" after the printout ends the program
  // The screen went up one row for the line end after the key.
  EXPECT_EQ(RowText(*printed[0], 24), kTablePrompt);  // the key is read without echo
  EXPECT_EQ(RowText(*printed[0], 8), "Quarta-feira de Cinzas =  2000 Mar   8    Quarta-feira");
  EXPECT_TRUE(run.shots.back().text.Contains("Caro Usuario desse programa:"));
}

TEST(RorezaviPrinter, AFailedPrintoutIsToldAndTheTableKept) {
  RunOptions options;
  options.env["VT_PRINTER_FILE"] = "no such folder/printout.txt";
  const RunResult run = RunFeasts("1995{Enter}IN2000{Enter}T", options);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto printed = TextShotsWithRow(run, 25, kPrintedPrompt);
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(RowText(*printed[0], 24), "Impressora nao disponivel");
  EXPECT_EQ(RowText(*printed[0], 11), "Pascoa                 =  1995 Abr  16    Domingo");
  // "N" then goes on to the next year.
  EXPECT_EQ(TextShotsWithRow(run, 25, kTablePrompt).size(), 2u);
}

}  // namespace
