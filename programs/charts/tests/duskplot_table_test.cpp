// DuskPlot's table file: the header and day lines, the check of the file's
// name, the writer that replaces a table only with a whole one, and the
// checks before a run.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "duskparts.h"
#include "vt/testkit.h"

namespace vt::duskplot {
namespace {

namespace fs = std::filesystem;
using vt::testkit::ReadWholeFile;

// A fresh folder for one test, removed after it.
class TableFolder : public ::testing::Test {
 protected:
  std::string At(const std::string& name) const { return (dir_ / name).string(); }
  // The temporary stream closes at the end of the statement, so the bytes are written before the
  // next step of a test runs. Binary mode keeps "\r\n" exactly as given.
  void Put(const std::string& name, const std::string& content) const {
    std::ofstream(dir_ / name, std::ios::binary) << content;
  }
  // Compared after a commit or a discard to show that no second file stays beside the table.
  std::vector<std::string> Entries() const { return vt::testkit::EntryNames(dir_.path()); }
  vt::testkit::ScratchDir dir_{"duskplot"};
};

// Only the time zone and the longitude are set, so the place and latitude lines check the form's
// defaults. Each part of an angle takes three columns, the sign included: -72, -50, 0 gives
// "-72-50  0".
TEST(TableLines, HeaderHasItsThirtyOneLines) {
  TwilightFormValues v;
  // -5.5 is exact in binary, so this is a true tie. Truncating, or adding a half and rounding
  // down, would give -5 instead of the -6 expected in h[7].
  v.SiteTimeZone = -5.5;
  v.SiteLongitudeDMS = {-72, -50, 0};
  const std::vector<String> h = TableHeaderLines(v);
  // Stops the test on a wrong count, since indexes up to 30 follow.
  ASSERT_EQ(h.size(), 31u);
  EXPECT_EQ(h[0], "HORARIO DO INICIO E DO FIM DOS DIVERSOS CREPUSCULOS E DO NASCER E OCASO DO SOL");
  EXPECT_EQ(h[2], "Cidade                     = Sao Paulo");
  EXPECT_EQ(h[4], "Latitude  do local  g m s  = -23 32 36");
  EXPECT_EQ(h[5], "Longitude do local  g m s  = -72-50  0");
  EXPECT_EQ(h[7], "Fuso   W+  L-       h      =  -6");  // a tie of the rounding goes away from zero
  EXPECT_EQ(h[21], "                   Crepusculos Matutinos               Crepusculos Vespertinos ");
  EXPECT_EQ(h[28], "                 h  m   h  m   h  m   h  m    h  m    h  m   h  m   h  m   h  m");
  for (int i : {1, 3, 6, 8, 11, 13, 16, 20, 27, 29, 30}) EXPECT_EQ(h[static_cast<std::size_t>(i)], "") << i;
}

// The length adds up as 14 for the date and weekday, four morning times of 7, the midday time of
// 8, the first evening time of 8 and three more of 7: 14 + 28 + 8 + 8 + 21 = 79.
TEST(TableLines, DayLineIsSeventyNineCharacters) {
  // Each part of a southern latitude carries the minus sign. West counts as positive, so Sao Paulo
  // has longitude 46 37 59 and zone 3.
  const twilight::TwilightSite saoPaulo{-23, -32, -36, 46, 37, 59, 0, 3};
  const twilight::DayEventTimes day = twilight::DayTwilightTimes(1997, 8, 21, saoPaulo);
  const String line = DayLine({1997, 8, 21}, day);
  EXPECT_EQ(line, "1997  8 21 Qui   5 12   5 38   6  4   6 27   12 10   17 52  18 15  18 42  19  8");
  EXPECT_EQ(line.size(), 79u);

  // At 67 north the sun does not set on 21 June, so the morning and evening events have no time.
  // Each prints as "99 99", which keeps the columns and the length of an ordinary line.
  const twilight::TwilightSite polar{67, 0, 0, 0, 0, 0, 0, 0};
  const String polarLine = DayLine({1998, 6, 21}, twilight::DayTwilightTimes(1998, 6, 21, polar));
  EXPECT_EQ(polarLine.size(), 79u);
  EXPECT_EQ(polarLine.substr(0, 42), "1998  6 21 Dom  99 99  99 99  99 99  99 99");
  // Columns 42 to 49, counted from 0, hold the midday time, which exists on such a day too and is
  // not compared here.
  EXPECT_EQ(polarLine.substr(50), "   99 99  99 99  99 99  99 99");
}

TEST(TableName, TrimsBlanksAtBothEnds) {
  EXPECT_EQ(TrimBlanks("  minha tabela.sol  "), "minha tabela.sol");
  EXPECT_EQ(TrimBlanks("   "), "");
  EXPECT_EQ(TrimBlanks("a"), "a");
}

// "BS6.ORD" is refused although the test made no such file, so the name alone is enough. "program"
// has a harmless name and is refused for its mode on disk.
TEST_F(TableFolder, NameCheckRefusesTheSuitesFiles) {
  Put("Cidades2.dad", "x");
  Put("plain.sol", "x");
  Put("program", "x");
  ::chmod(At("program").c_str(), 0755);
  fs::create_directory(dir_ / "folder");
  // link.sol has the same ending as plain.sol, which passes, so the refusal must come from the
  // file the link leads to.
  fs::create_symlink(dir_ / "Cidades2.dad", dir_ / "link.sol");
  ::mkfifo(At("pipe").c_str(), 0644);
  struct Case {
    std::string name;
    TableNameProblem problem;
  };
  const std::vector<Case> cases = {
      {"", TableNameProblem::Empty},
      {At("folder"), TableNameProblem::NotAFile},
      {At("new") + "/", TableNameProblem::NotAFile},
      {".", TableNameProblem::NotAFile},
      {At("pipe"), TableNameProblem::NotAFile},
      {"/dev/null", TableNameProblem::NotAFile},
      {At("Cidades2.dad"), TableNameProblem::SuiteFile},
      {At("BS6.ORD"), TableNameProblem::SuiteFile},  // data files by their ending, in any case
      {"Planetas.Dad", TableNameProblem::SuiteFile},
      {"gothgbt.jhf", TableNameProblem::SuiteFile},  // the fonts
      {"cp850-8x8.psf.gz", TableNameProblem::SuiteFile},
      {"SunSweep.exe", TableNameProblem::SuiteFile},  // the menu's names of the programs
      {At("program"), TableNameProblem::SuiteFile},   // a program: a file that may be executed
      {At("link.sol"), TableNameProblem::SuiteFile},  // a link to a data file
      {At("plain.sol"), TableNameProblem::None},      // an earlier table is overwritten
      {At("new.sol"), TableNameProblem::None},
      {"Crepuscu.sol", TableNameProblem::None},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckTableFileName(c.name), c.problem) << c.name;
}

TEST_F(TableFolder, CommitReplacesTheTableWithAWholeOne) {
  Put("t.sol", "old table\r\n");
  ::chmod(At("t.sol").c_str(), 0640);
  TableFile file;
  ASSERT_TRUE(file.Create(At("t.sol")));
  EXPECT_TRUE(file.WriteLine("first"));
  EXPECT_TRUE(file.WriteLine(""));
  // Until the commit the name holds the earlier table; the lines wait beside it.
  EXPECT_EQ(ReadWholeFile(dir_ / "t.sol"), "old table\r\n");
  // The earlier table and the file that holds the pending lines.
  EXPECT_EQ(Entries().size(), 2u);
  ASSERT_TRUE(file.Commit());
  // WriteLine ends each line with CR LF, so the empty line becomes a bare "\r\n".
  EXPECT_EQ(ReadWholeFile(dir_ / "t.sol"), "first\r\n\r\n");
  EXPECT_EQ(Entries(), std::vector<std::string>{"t.sol"});
  struct stat st {};
  ASSERT_EQ(::stat(At("t.sol").c_str(), &st), 0);
  // The mask drops the file type bits. The new table must carry the mode given to the earlier one,
  // not that of a newly created file.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(TableFolder, DiscardKeepsTheEarlierTable) {
  Put("t.sol", "old table\r\n");
  {
    // The inner scope ends the object's life before the checks, so they see what its destructor
    // leaves behind.
    TableFile file;
    ASSERT_TRUE(file.Create(At("t.sol")));
    EXPECT_TRUE(file.WriteLine("half"));
  }  // dropped without a commit
  EXPECT_EQ(ReadWholeFile(dir_ / "t.sol"), "old table\r\n");
  EXPECT_EQ(Entries(), std::vector<std::string>{"t.sol"});
}

// After a failed Create the other calls return false instead of writing anywhere, and the empty
// listing shows that the missing folder is not made.
TEST_F(TableFolder, CreateFailsInAMissingFolder) {
  TableFile file;
  EXPECT_FALSE(file.Create(At("missing/t.sol")));
  EXPECT_FALSE(file.WriteLine("x"));
  EXPECT_FALSE(file.Commit());
  EXPECT_TRUE(Entries().empty());
}

// Replacing the name "t.sol" itself would turn the link into a plain file and leave "old" in
// elsewhere.txt, so the commit has to act on the link's target.
TEST_F(TableFolder, ALinkStaysALinkAndWhatItNamesGetsTheTable) {
  Put("elsewhere.txt", "old\n");
  fs::create_symlink(dir_ / "elsewhere.txt", dir_ / "t.sol");
  TableFile file;
  ASSERT_TRUE(file.Create(At("t.sol")));
  EXPECT_TRUE(file.WriteLine("table"));
  ASSERT_TRUE(file.Commit());
  EXPECT_TRUE(fs::is_symlink(dir_ / "t.sol"));
  EXPECT_EQ(ReadWholeFile(dir_ / "elsewhere.txt"), "table\r\n");
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"elsewhere.txt", "t.sol"}));
  // A relative link is read from its own folder, not the current one.
  fs::create_directory(dir_ / "sub");
  fs::create_symlink("../elsewhere.txt", dir_ / "sub/r.sol");
  // The same object takes a second table once the first is committed.
  ASSERT_TRUE(file.Create(At("sub/r.sol")));
  EXPECT_TRUE(file.WriteLine("again"));
  ASSERT_TRUE(file.Commit());
  EXPECT_TRUE(fs::is_symlink(dir_ / "sub/r.sol"));
  EXPECT_EQ(ReadWholeFile(dir_ / "elsewhere.txt"), "again\r\n");
  EXPECT_EQ(vt::testkit::EntryNames(dir_ / "sub"), std::vector<std::string>{"r.sol"});
}

TEST(RunChecks, RefuseWhatCouldNotRun) {
  struct Case {
    std::string name;
    Extended height;
    std::array<Extended, 3> start, end;
    std::string message;  // empty: the run goes ahead
  };
  const std::string kOk;
  // The year weighs first in the order of dates: 1996 12 31 comes before 1997 8 21 although its
  // month and day are larger. Equal dates pass and give a table of one day.
  const std::vector<Case> cases = {
      {"one day", 0, {1997, 8, 21}, {1997, 8, 21}, kOk},
      {"a year", 100, {1997, 8, 21}, {1998, 8, 21}, kOk},
      {"29 February under the suite's rule", 0, {1900, 2, 29}, {1900, 3, 1}, kOk},
      {"a long range", 0, {1, 1, 1}, {9999, 12, 31}, kOk},
      {"negative height", -1, {1997, 8, 21}, {1997, 8, 21}, "Altitude negativa nao admissivel"},
      {"month 13", 0, {1997, 13, 1}, {1998, 1, 1}, "Data Inicial invalida"},
      {"month 0", 0, {1997, 0, 1}, {1998, 1, 1}, "Data Inicial invalida"},
      {"day 0", 0, {1997, 8, 0}, {1998, 1, 1}, "Data Inicial invalida"},
      {"31 April", 0, {1997, 4, 31}, {1998, 1, 1}, "Data Inicial invalida"},
      {"a fraction", 0, {1997, 8, 21.5L}, {1998, 1, 1}, "Data Inicial invalida"},
      {"29 February of 2001", 0, {1997, 8, 21}, {2001, 2, 29}, "Data Final invalida"},
      {"32 December", 0, {1997, 8, 21}, {1997, 12, 32}, "Data Final invalida"},
      {"end before start", 0, {1997, 8, 21}, {1997, 8, 20}, "Data Final anterior a Data Inicial"},
      {"end a year before", 0, {1997, 8, 21}, {1996, 12, 31}, "Data Final anterior a Data Inicial"},
  };
  for (const Case& c : cases) {
    // Fresh values for each case, so no height or date carries over. The file name keeps its
    // default, which has to pass the name check for the cases that go ahead.
    TwilightFormValues v;
    v.SiteHeight = c.height;
    v.TableStartDate = c.start;
    v.TableEndDate = c.end;
    const std::optional<String> problem = RunProblem(v);
    if (c.message.empty()) {
      EXPECT_FALSE(problem) << c.name << ": " << problem.value_or("");
    } else {
      // Ends the test before the next line would dereference an empty optional.
      ASSERT_TRUE(problem) << c.name;
      EXPECT_EQ(*problem, c.message + "!!!!!!  [enter]Continuar") << c.name;
    }
  }
  // With a valid range in place the file name is what remains to refuse, and RunProblem must hand
  // on the name check's own message.
  TwilightFormValues v;
  v.TableStartDate = v.TableEndDate = {1997, 8, 21};
  v.TableFileName = "Cidades2.dad";
  EXPECT_EQ(RunProblem(v), TableNameMessage(TableNameProblem::SuiteFile));
}

}  // namespace
}  // namespace vt::duskplot
