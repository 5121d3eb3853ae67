// The catalogue reader's rules on small fixtures, the constellation table, and
// the committed catalogue BS6.Ord as the converter writes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "support.h"
#include "vt/chartcommon.h"
#include "vt/datafile.h"

namespace charttest {
namespace {

using vt::Extended;
using vt::charts::CatalogueCode;
using vt::charts::CatalogueField;
using vt::charts::CatalogueSearch;
using vt::charts::ConstellationTable;
using vt::charts::ParseStarLine;
using vt::charts::SearchCatalogue;
using vt::charts::StarInTheSky;
using vt::charts::StarRecord;

// The columns first and last count from 1 and both belong to the field: 3 to 4 of "ab12cd" is
// "12".
struct FieldCase {
  std::string name;
  std::string line;
  int first, last;
  Extended value;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// bytes of the struct.
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

class CatalogueFieldRule : public testing::TestWithParam<FieldCase> {};

// The comparison is exact, so a fraction such as 5.2L must come out as the very long double the
// literal gives.
TEST_P(CatalogueFieldRule, ReadsTheColumnsAsTheRuleSays) {
  const FieldCase& c = GetParam();
  EXPECT_EQ(CatalogueField(c.line, c.first, c.last), c.value);
}

// Blanks are passed over only before the number; whatever follows it within the field turns the
// whole value into 0. A field cut by the end of the line is not such a case: columns 6 to 10 of "
// 4." hold just "4." and read as 4.
INSTANTIATE_TEST_SUITE_P(
    Fields, CatalogueFieldRule,
    testing::Values(FieldCase{"Number", "ab12cd", 3, 4, 12}, FieldCase{"LeadingBlanksSkipped", "x  5.2", 2, 6, 5.2L},
                    FieldCase{"TrailingBlankIsZero", "5.2 ", 1, 4, 0}, FieldCase{"BlankInsideIsZero", "1 2", 1, 3, 0},
                    FieldCase{"LettersAreZero", "4.5x", 1, 4, 0}, FieldCase{"EmptyIsZero", "     ", 1, 5, 0},
                    FieldCase{"ShortLineGivesWhatThereIs", "     4.", 6, 10, 4},
                    FieldCase{"LineEndsBeforeTheField", "abc", 5, 8, 0},
                    FieldCase{"NegativeMagnitude", "-1.46", 1, 5, -1.46L}));

TEST(ParseStarLine, TakesEveryFieldFromItsColumns) {
  const StarRecord s = ParseStarLine(Line("CRU", "12 26 35.9", "-63 05 57", "1.33", "B"));
  // Hours become degrees by the factor 15, here about 186.65. EXPECT_NEAR works in double, where
  // neighbours near 186 lie about 2.8e-14 apart, so this tolerance accepts only the same double.
  EXPECT_NEAR(s.starRightAscension, (12 + 26 / 60.0L + 35.9L / 3600) * 15, 1e-15);
  EXPECT_NEAR(s.starDeclination, -(63 + 5 / 60.0L + 57 / 3600.0L), 1e-15);
  EXPECT_EQ(s.starMagnitude, 1.33L);
  EXPECT_EQ(s.starSpectral, "B");
}

// Degrees of 00 cannot carry a sign as a number, so it has to be taken from its own column and
// applied after the minutes and seconds are added. Thirty minutes are exactly 0.5, which allows
// the exact comparison.
TEST(ParseStarLine, TheSignNegatesTheWholeDeclination) {
  // "-" with 0 degrees still gives a southern declination; "+" or a blank is north.
  EXPECT_EQ(ParseStarLine(Line("AND", "00 00 00.0", "-00 30 00", "4.00", "A")).starDeclination, -0.5L);
  EXPECT_EQ(ParseStarLine(Line("AND", "00 00 00.0", "+00 30 00", "4.00", "A")).starDeclination, 0.5L);
  EXPECT_EQ(ParseStarLine(Line("AND", "00 00 00.0", " 00 30 00", "4.00", "A")).starDeclination, 0.5L);
}

TEST(ParseStarLine, AShortLineKeepsWhatItHas) {
  std::string line = Line("AND", "01 00 00.0", "+10 00 00", "4.00", "A");
  // 47 characters end with the magnitude's last column; the spectral letter would be column 49.
  const StarRecord noLetter = ParseStarLine(line.substr(0, 47));
  EXPECT_EQ(noLetter.starMagnitude, 4);
  EXPECT_EQ(noLetter.starSpectral, "");
  const StarRecord cutInTheMagnitude = ParseStarLine(line.substr(0, 44));  // " 4" of " 4.00"
  EXPECT_EQ(cutInTheMagnitude.starMagnitude, 4);
  // The cut leaves two of the four seconds columns, so one hour still gives 15 degrees, while the
  // declination has no columns left and reads as 0.
  const StarRecord cutInTheSeconds = ParseStarLine(line.substr(0, 26));  // "00" of "00.0"
  EXPECT_EQ(cutInTheSeconds.starRightAscension, 15);
  EXPECT_EQ(cutInTheSeconds.starDeclination, 0);
  // A seconds field with a trailing blank reads as 0.
  line.replace(24, 4, "5.2 ");
  // Offset 24 is column 25, the start of the seconds. Had 5.2 seconds counted, the result would be
  // about 0.022 degrees above 15.
  EXPECT_EQ(ParseStarLine(line).starRightAscension, 15);
}

// A small catalogue: AND twice, CRU three times, a split run of AND, FIM.
std::vector<std::string> Fixture() {
  // The CRU magnitudes rise 1, 2, 3, so a test can tell the order of the stars. FIM must stay
  // last, because a test drops it with pop_back.
  return {Line("AND", "00 10 00.0", "+30 00 00", "2.00", "B"),
          Line("AND", "00 20 00.0", "+31 00 00", "3.00", "A"),
          Line("CRU", "12 00 00.0", "-60 00 00", "1.00", "B"),
          Line("CRU", "12 30 00.0", "-61 00 00", "2.00", "M"),
          Line("CRU", "13 00 00.0", "-62 00 00", "3.00", "K"),
          Line("AND", "00 30 00.0", "+32 00 00", "4.00", "G"),
          Line("VUL", "20 00 00.0", "+25 00 00", "4.50", "F"),
          FimLine()};
}

TEST(SearchCatalogue, ReadsTheRunOfTheCodeInFileOrder) {
  std::vector<StarRecord> stars;
  ASSERT_EQ(SearchCatalogue(Fixture(), "CRU", stars), CatalogueSearch::Found);
  ASSERT_EQ(stars.size(), 3u);
  EXPECT_EQ(stars[0].starMagnitude, 1);
  EXPECT_EQ(stars[1].starSpectral, "M");
  // The third star stands at 13 h, and 13 * 15 = 195 degrees.
  EXPECT_EQ(stars[2].starRightAscension, 195);
}

TEST(SearchCatalogue, StopsAtTheFirstLineOfAnotherCode) {
  // The AND line after CRU is not read: the catalogue is expected grouped.
  std::vector<StarRecord> stars;
  ASSERT_EQ(SearchCatalogue(Fixture(), "AND", stars), CatalogueSearch::Found);
  EXPECT_EQ(stars.size(), 2u);
  // The vector still holds the two AND stars here; a size of 1 afterwards shows that a successful
  // search replaces the contents and does not append.
  ASSERT_EQ(SearchCatalogue(Fixture(), "VUL", stars), CatalogueSearch::Found);
  EXPECT_EQ(stars.size(), 1u);
}

TEST(SearchCatalogue, NotFoundLeavesTheStarsAsTheyWere) {
  std::vector<std::string> noTerminator = Fixture();
  noTerminator.pop_back();
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    vt::String code;
  };
  const Case cases[] = {
      {"unknown code", Fixture(), "XYZ"},
      {"the terminator typed", Fixture(), "FIM"},
      {"empty code", Fixture(), ""},
      {"a code of two letters", Fixture(), "CR"},
      {"no terminator, code missing", noTerminator, "XYZ"},
      {"empty catalogue", {}, "CRU"},
      // A blank line's code is empty: it matches nothing.
      {"empty code on a blank line", {"", FimLine()}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Two stars, one marked with magnitude 9, go in beforehand, so that a search which clears,
    // resizes or overwrites the vector before it fails is noticed.
    std::vector<StarRecord> stars(2);
    stars[0].starMagnitude = 9;
    EXPECT_EQ(SearchCatalogue(c.lines, c.code, stars), CatalogueSearch::NotFound);
    ASSERT_EQ(stars.size(), 2u);
    EXPECT_EQ(stars[0].starMagnitude, 9);
  }
  // Without a terminator a code that is there is still found.
  std::vector<StarRecord> stars;
  // VUL is the last group, so its run is closed by the end of the lines alone.
  EXPECT_EQ(SearchCatalogue(noTerminator, "VUL", stars), CatalogueSearch::Found);
  EXPECT_EQ(stars.size(), 1u);
}

// The limits themselves belong to the sky: 0 and 360, 90 and 30 with either sign. NaN has cases of
// its own because each ordered comparison with it is false, so a check that only looks for values
// outside the limits would accept it.
TEST(StarInTheSky, TakesPlacesAndMagnitudesUpToTheirEdges) {
  const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
  struct Case {
    Extended ra, dec, magnitude;
    bool star;
  };
  const Case cases[] = {
      {0, 0, 0, true},          {360, 0, 0, true},         {-1e-9L, 0, 0, false},  {360.0001L, 0, 0, false},
      {180, 90, 0, true},       {180, -90, 0, true},       {180, 90.0001L, 0, false}, {180, -90.0001L, 0, false},
      {180, 0, 30, true},       {180, 0, -30, true},       {180, 0, 30.01L, false}, {180, 0, -30.01L, false},
      {nan, 0, 0, false},       {180, nan, 0, false},      {180, 0, nan, false},   {5.6e97L, 0, 0, false},
      {180, 0, 9e99L, false},
  };
  for (const Case& c : cases) {
    StarRecord s;
    s.starRightAscension = c.ra;
    s.starDeclination = c.dec;
    s.starMagnitude = c.magnitude;
    EXPECT_EQ(StarInTheSky(s), c.star) << static_cast<double>(c.ra) << " " << static_cast<double>(c.dec) << " "
                                       << static_cast<double>(c.magnitude);
  }
}

TEST(SearchCatalogue, PassesOverLinesThatGiveNoStar) {
  const std::string goodA = Line("CRU", "12 00 00.0", "-60 00 00", "1.00", "B");
  const std::string goodB = Line("CRU", "13 00 00.0", "-62 00 00", "3.00", "K");
  // "9e99" fits the four seconds columns and parses as a number, so the field rule does not turn
  // it into 0; only the range check on the resulting right ascension, about 3.75e97 degrees,
  // rejects the line.
  const std::string badRa = Line("CRU", "12 31 9e99", "-57 06 47", "1.63", "M");
  const std::string badDec = Line("CRU", "12 31 09.9", "-91 00 00", "1.63", "M");
  const std::string badMag = Line("CRU", "12 31 09.9", "-57 06 47", "9e99", "M");
  const std::string other = Line("AND", "00 10 00.0", "+30 00 00", "2.00", "B");
  std::vector<StarRecord> stars;
  // Inside the run: the run goes on past them.
  ASSERT_EQ(SearchCatalogue({goodA, badRa, badDec, badMag, goodB, FimLine()}, "CRU", stars), CatalogueSearch::Found);
  ASSERT_EQ(stars.size(), 2u);
  EXPECT_EQ(stars[0].starRightAscension, 180);
  EXPECT_EQ(stars[1].starRightAscension, 195);
  // At its head: the first star of the sky starts the run, as if the lines
  // before it were not in the file.
  ASSERT_EQ(SearchCatalogue({other, badMag, badRa, goodB, FimLine()}, "CRU", stars), CatalogueSearch::Found);
  // One star, though two CRU lines come before it: lines that were passed over leave no empty
  // records behind.
  ASSERT_EQ(stars.size(), 1u);
  EXPECT_EQ(stars[0].starMagnitude, 3);
  // A constellation of such lines alone is not found, and the stars stay.
  stars.assign(2, StarRecord{});
  stars[0].starMagnitude = 9;
  EXPECT_EQ(SearchCatalogue({other, badRa, badDec, badMag, FimLine()}, "CRU", stars), CatalogueSearch::NotFound);
  ASSERT_EQ(stars.size(), 2u);
  EXPECT_EQ(stars[0].starMagnitude, 9);
}

TEST(ConstellationTable, HoldsTheEightyEightCodesInItsLayout) {
  // 22 rows of four codes make the 88. The set built below drops duplicates, so its equal size
  // shows that no code occurs twice.
  ASSERT_EQ(ConstellationTable.size(), 22u);
  EXPECT_EQ(vt::Cp850ToUtf8(ConstellationTable[0]), "AND Andrômeda     CIR Compasso      LAC Lagarto       PSA Peixes Austrais");
  EXPECT_EQ(vt::Cp850ToUtf8(ConstellationTable[21]), "CHA Camaleão      IND Índio         PSC Peixes        VUL Raposa");
  const std::vector<std::string> codes = TableCodes();
  EXPECT_EQ(codes.size(), 88u);
  EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), 88u);
}

// The committed catalogue, as the charts read it.
class CommittedCatalogue : public testing::Test {
 protected:
  // The file is read once for the whole suite. The tests share lines_ and must only read it, or
  // their results would depend on their order.
  static void SetUpTestSuite() {
    auto read = vt::ReadDataLines(std::string(VT_SOURCE_DIR) + "/data/BS6.Ord");
    ASSERT_TRUE(read.has_value());
    lines_ = new std::vector<std::string>(std::move(*read));
  }
  static void TearDownTestSuite() {
    // The suite owns the vector through a plain pointer, so it is freed here, after the last test.
    delete lines_;
    lines_ = nullptr;
  }
  static std::vector<std::string>* lines_;
};
std::vector<std::string>* CommittedCatalogue::lines_ = nullptr;

TEST_F(CommittedCatalogue, GroupsTheEightyEightConstellationsInTableOrderAndEndsWithFim) {
  const auto& lines = *lines_;
  // Needed before back(), which is undefined on an empty vector.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(CatalogueCode(lines.back()), "FIM");
  std::vector<std::string> groups;
  // Writing i + 1 < size leaves out the closing FIM line and, unlike size - 1, cannot wrap on an
  // empty vector.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    ASSERT_FALSE(lines[i].find_first_not_of(' ') == std::string::npos) << "blank line " << i + 1;
    const std::string code = CatalogueCode(lines[i]);
    // A code is added only where it changes from the line before, so a constellation split into
    // two runs would appear twice and fail the comparison with the table.
    if (groups.empty() || groups.back() != code) groups.push_back(code);
  }
  // Each code once (grouped), every code of the table, in the table's order
  // down its columns; Serpens as one code.
  EXPECT_EQ(groups, TableCodes());
  EXPECT_EQ(std::count(groups.begin(), groups.end(), "SER"), 1);
  EXPECT_EQ(lines.size(), 9096u + 1);
}

TEST_F(CommittedCatalogue, EveryFieldReadsExactlyAndEachGroupIsBrightestFirst) {
  const auto& lines = *lines_;
  std::map<std::string, int> counts;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    const std::string& line = lines[i];
    SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + line);
    ++counts[CatalogueCode(line)];
    // Every numeric field is a number as it stands, so none reads as 0 by a
    // trailing blank: its characters without leading blanks parse whole.
    const int fields[][2] = {{19, 20}, {22, 23}, {25, 28}, {32, 33}, {35, 36}, {38, 39}, {43, 47}};
    for (const auto& f : fields) {
      // Columns from 1 become offsets from 0: 25 to 28 is substr(24, 4).
      const std::string text = line.substr(f[0] - 1, f[1] - f[0] + 1);
      // For a field of blanks alone the search gives npos and substr throws, which fails the test.
      const std::string trimmed = text.substr(text.find_first_not_of(' '));
      EXPECT_EQ(CatalogueField(line, f[0], f[1]), std::strtold(trimmed.c_str(), nullptr)) << text;
      // Catches what the values may hide: "0 " reads as 0 by either way, yet breaks the rule
      // against trailing blanks.
      EXPECT_EQ(trimmed.find(' '), std::string::npos) << text;
    }
    EXPECT_TRUE(line[30] == '+' || line[30] == '-');
    // The letter is column 49, offset 48. A shorter line is allowed to have none, but a longer one
    // must hold one of these letters.
    if (line.size() >= 49) {
      EXPECT_NE(std::string("OBAFGKMCSWN").find(line[48]), std::string::npos);
    }
    // Only neighbours of the same code are compared, since the brightness order starts again with
    // each group. Equal magnitudes may follow each other.
    if (i > 0 && CatalogueCode(lines[i - 1]) == CatalogueCode(line)) {
      EXPECT_LE(ParseStarLine(lines[i - 1]).starMagnitude, ParseStarLine(line).starMagnitude);
    }
  }
  EXPECT_EQ(counts["EQU"], 15);
  EXPECT_EQ(counts["CYG"], 291);
  // More than a third of the constellations pass 100 stars, so a reader that stopped at a hundred
  // would lose stars from 35 of them.
  EXPECT_EQ(std::count_if(counts.begin(), counts.end(), [](const auto& c) { return c.second > 100; }), 35);
}

TEST_F(CommittedCatalogue, EveryLineIsAStarSoEachConstellationReadsAllItsLines) {
  std::map<std::string, std::size_t> counts;
  for (std::size_t i = 0; i + 1 < lines_->size(); ++i) {
    const std::string& line = (*lines_)[i];
    EXPECT_TRUE(StarInTheSky(ParseStarLine(line))) << "line " << i + 1 << ": " << line;
    ++counts[CatalogueCode(line)];
  }
  for (const std::string& code : TableCodes()) {
    std::vector<StarRecord> stars;
    ASSERT_EQ(SearchCatalogue(*lines_, code, stars), CatalogueSearch::Found) << code;
    // SearchCatalogue passes over lines that give no star without reporting them, so comparing its
    // size with the plain line count is what would show a loss.
    EXPECT_EQ(stars.size(), counts[code]) << code;
  }
}

TEST_F(CommittedCatalogue, AgreesWithAnIndependentBoundaryLookUp) {
  // PyEphem's constellation of every raw catalogue star against the file's
  // groups: the same counts, but for Rho Aquilae (HR 7724), which the catalogue
  // names in Aquila while PyEphem's exact boundary puts its J2000 place just
  // inside Delphinus.
  std::map<std::string, int> counts;
  for (std::size_t i = 0; i + 1 < lines_->size(); ++i) ++counts[CatalogueCode((*lines_)[i])];
  std::map<std::string, int> reference;
  for (const auto& row : ReferenceRows('C')) reference[row.code] = static_cast<int>(row.values[0]);
  // Checked first because the loop below runs over the reference: with no rows it would compare
  // nothing and pass.
  ASSERT_EQ(reference.size(), 88u);
  for (const auto& [code, n] : reference) {
    // The one star moves between two groups, so AQL gains what DEL loses and the total stays the
    // same.
    const int expected = code == "AQL" ? n + 1 : code == "DEL" ? n - 1 : n;
    EXPECT_EQ(counts[code], expected) << code;
  }
}

}  // namespace
}  // namespace charttest
