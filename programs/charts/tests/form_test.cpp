// The chart programs from title to farewell: their title lines, their forms
// with the defaults and colours, every key of the forms, the constellation
// table, and what the reader says when it finds nothing.
#include <gtest/gtest.h>

#include <ostream>

#include "support.h"

namespace charttest {
namespace {

// The five leading blanks belong to the text: the colour checks read the background at column 5,
// the last blank, and the foreground at column 6, the "R".
const std::string kHeader = "     Representacao de uma Constelacao com suas estrelas visiveis a olho nu";
const std::string kPrompt = "[ ]Opcao  [=]Graficar  [/]Fim =";

// pad moves the equals signs to the right. The labels are 27 columns wide without it; BeltMap's
// hemisphere label takes 29, so that program passes two blanks to keep its signs in one column.
std::vector<RowCase> CommonRows(const std::string& pad) {
  return {
      {1, kHeader},
      {2, ""},
      {3, "[C]onstelacao              " + pad + "= CRU"},
      {4, ""},
      {5, "Magnitude Minima = Maximo Brilho               Minimo Brilho = Maxima Magnitude"},
      {6, "                              -2 -1 0 1 2 3 4 5 6"},
      {7, ""},
      {8, "Magnitude Mi[n]ima         " + pad + "= -2.0  Maximo Brilho"},
      {9, "Magnitude Ma[x]ima         " + pad + "=  4.5  Minimo Brilho"},
      {10, ""},
  };
}

struct ProgramCase {
  std::string program;
  std::string reference;         // title line 5
  bool polesLine;                // title line 8
  // The prompt row must come last, because the test takes the row for the prompt's colours from
  // rows.back().
  std::vector<RowCase> rows;     // the program's own rows and its prompt row
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ProgramCase. It makes a failure show the program's name instead of the bytes of the struct.
void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.program; }

class ChartProgramStart : public testing::TestWithParam<ProgramCase> {};

// No keys are sent to the form: RunChart adds the title key, the "/" that leaves the form and the
// farewell key. That is why exactly one form screen is expected.
TEST_P(ChartProgramStart, ShowsTitleFormDefaultsAndEndsWithTheFarewellBox) {
  const ProgramCase& c = GetParam();
  const RunResult run = RunChart(c.program, "");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // At least the title, the form and the farewell; it also guards front() and back() against an
  // empty list.
  ASSERT_GE(run.shots.size(), 3u);
  const TextShot& title = run.shots.front().text;
  EXPECT_TRUE(title.Contains("REPRESENTACAO DAS ESTRELAS DE UMA CONSTELACAO"));
  EXPECT_TRUE(title.Contains(c.reference));
  // Compares two booleans, so the line about the poles must be absent wherever polesLine is false.
  EXPECT_EQ(title.Contains("Conforme visto por observador num dos polos"), c.polesLine);

  const auto forms = FormShots(run);
  ASSERT_EQ(forms.size(), 1u);
  const TextShot& form = *forms[0];
  ExpectRows(form, CommonRows(c.program == "BeltMap" ? "  " : ""));
  ExpectRows(form, c.rows);
  // Colours: the header green with black text, the fields grey with red text,
  // the prompt red with white text, the rest of the screen blue.
  EXPECT_EQ(form.Bg(5, 1), 2);
  EXPECT_EQ(form.Fg(6, 1), 0);
  EXPECT_EQ(form.Bg(1, 3), 7);
  EXPECT_EQ(form.Fg(1, 3), 4);
  EXPECT_EQ(form.Bg(1, 1), 1);
  // Row 21 for HorizMap, 13 for BeltMap and 12 for the two others.
  const int promptRow = c.rows.back().row;
  EXPECT_EQ(form.Bg(1, promptRow), 4);
  EXPECT_EQ(form.Fg(1, promptRow), 15);
  EXPECT_TRUE(run.shots.back().text.Contains("Caro Usuario desse programa:"));
}

// The date and hour in HorizMap's rows are RunChart's default clock, 1995-06-15 10:00:00.00.
// TopMap and EquMap add no fields of their own and differ here in the title's line about the
// poles.
INSTANTIATE_TEST_SUITE_P(
    Programs, ChartProgramStart,
    testing::Values(
        ProgramCase{"HorizMap",
                    "Referencia: Sistema Altazimutal",
                    false,
                    {{11, "[L]ocal             = Sao Paulo"},
                     {12, ""},
                     {13, "L[o]ngitude         =  46 37 59.000"},
                     {14, "L[a]titude          = -23 32 36.000"},
                     {15, ""},
                     {16, "[F]uso W+ L-        =   3"},
                     {17, ""},
                     {18, "[D]ata [J]a         = 1995  6 15"},
                     {19, "[H]ora Local        =   10  0  0.000"},
                     {20, ""},
                     {21, kPrompt}}},
        ProgramCase{"BeltMap",
                    "Referencia: Sistema Ecliptico",
                    false,
                    {{11, "Hemisferio N[o]rte ou S[u]l  = N"}, {12, ""}, {13, kPrompt}}},
        ProgramCase{"TopMap", "Referencia: Sistema Equatorial", true, {{11, ""}, {12, kPrompt}}},
        ProgramCase{"EquMap", "Referencia: Sistema Equatorial", false, {{11, ""}, {12, kPrompt}}}));

struct KeyCase {
  std::string name;
  std::string program;
  std::string keys;
  std::vector<RowCase> rows;  // of the last form shown
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class ChartFormKeys : public testing::TestWithParam<KeyCase> {};

// The first form shows the defaults and a later one the effect of the keys, so at least two are
// needed and the last is compared. Rows that a case does not list go unchecked.
TEST_P(ChartFormKeys, ChangeTheFormAsTheKeySays) {
  const KeyCase& c = GetParam();
  const RunResult run = RunChart(c.program, c.keys, "", "1995-06-15 10:00:00.25");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto forms = FormShots(run);
  ASSERT_GE(forms.size(), 2u);
  ExpectRows(*forms.back(), c.rows);
}

// The cases add the number in four columns: " 1.3" after this text gives "=  1.3", lined up with
// "= -2.0".
const std::string kMin = "Magnitude Mi[n]ima         = ";
const std::string kMax = "Magnitude Ma[x]ima         = ";

// A typed 1.25, exact in binary, must show as 1.3, so a tie does not go to the even digit. Codes
// are put in capitals, cut to three letters and right-aligned: "orion" gives "ORI" and "x" gives "
// X". In NowAgain the typed date and time are overwritten by the clock: 10:00:00.25 plus 61 s is
// 10:01:01.25.
INSTANTIATE_TEST_SUITE_P(
    Keys, ChartFormKeys,
    testing::Values(
        KeyCase{"MinimumMagnitude", "EquMap", "N1.25{Enter}", {{8, kMin + " 1.3  Maximo Brilho"}}},
        KeyCase{"MaximumMagnitude", "TopMap", "x6{Enter}", {{9, kMax + " 6.0  Minimo Brilho"}}},
        KeyCase{"ConstellationInLowerCase", "EquMap", "Ccru{Enter}", {{3, "[C]onstelacao              = CRU"}}},
        KeyCase{"ConstellationCutToThreeLetters", "EquMap", "corion{Enter}", {{3, "[C]onstelacao              = ORI"}}},
        KeyCase{"ShortCodeRightAligned", "EquMap", "Cx{Enter}", {{3, "[C]onstelacao              =   X"}}},
        KeyCase{"UnknownKeyOnlyRedraws", "EquMap", "Z", {{3, "[C]onstelacao              = CRU"}}},
        KeyCase{"Place", "HorizMap", "lRio de Janeiro{Enter}", {{11, "[L]ocal             = Rio de Janeiro"}}},
        KeyCase{"Longitude", "HorizMap", "O43 12 27.5{Enter}", {{13, "L[o]ngitude         =  43 12 27.500"}}},
        KeyCase{"Latitude", "HorizMap", "A-22 -54 -23{Enter}", {{14, "L[a]titude          = -22-54-23.000"}}},
        KeyCase{"TimeZone", "HorizMap", "F-2{Enter}", {{16, "[F]uso W+ L-        =  -2"}}},
        KeyCase{"Date", "HorizMap", "D2004 2 29{Enter}", {{18, "[D]ata [J]a         = 2004  2 29"}}},
        KeyCase{"Time", "HorizMap", "H21 5 7.5{Enter}", {{19, "[H]ora Local        =   21  5  7.500"}}},
        // The clock at start, its hundredths as a fraction of the second;
        // "J" reads it again (here 61 s later).
        KeyCase{"NowAgain", "HorizMap", "D2000 1 1{Enter}H0 0 0{Enter}{+61000}J",
                {{18, "[D]ata [J]a         = 1995  6 15"}, {19, "[H]ora Local        =   10  1  1.250"}}},
        KeyCase{"SouthernHemisphere", "BeltMap", "U", {{11, "Hemisferio N[o]rte ou S[u]l  = S"}}},
        KeyCase{"NorthernAgain", "BeltMap", "uo", {{11, "Hemisferio N[o]rte ou S[u]l  = N"}}},
        // BeltMap's "O" and "U" are its hemisphere keys, not HorizMap's.
        KeyCase{"BeltMapIgnoresHorizMapKeys", "BeltMap", "L",
                {{11, "Hemisferio N[o]rte ou S[u]l  = N"}, {13, kPrompt}}}));

// The fraction .50 is hundredths of a second and shows as 6.500 in the three decimals of the
// field.
TEST(ChartFormTime, StartsWithTheClocksSecondsAndHundredths) {
  const RunResult run = RunChart("HorizMap", "", "", "2003-12-02 08:07:06.50");
  const auto forms = FormShots(run);
  ASSERT_EQ(forms.size(), 1u);
  EXPECT_EQ(RowText(*forms[0], 18), "[D]ata [J]a         = 2003 12  2");
  EXPECT_EQ(RowText(*forms[0], 19), "[H]ora Local        =    8  7  6.500");
}

TEST(AskConstellation, ShowsTheTableAndAsksForACode) {
  const RunResult run = RunChart("EquMap", "Cori{Enter}");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const TextShot* table = nullptr;
  // Takes the first text screen whose row 25 begins with the question. rfind with position 0 is a
  // prefix test, so letters already typed after the question do not matter.
  for (const auto& shot : run.shots)
    if (!shot.graphics && shot.text.Row(25).rfind("Teclar sigla da constelacao XXX = ", 0) == 0) {
      table = &shot.text;
      break;
    }
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(RowText(*table, 1), "");
  // Each entry fills 18 columns, and the codes run down the columns. Rows 2 to 23 are 22 lines of
  // four entries, 88 in all; the first, one in the middle and the last are checked.
  EXPECT_EQ(RowText(*table, 2), "AND Andrômeda     CIR Compasso      LAC Lagarto       PSA Peixes Austrais");
  EXPECT_EQ(RowText(*table, 9), "AUR Cocheiro      CRU Cruz do Sul   LYR Lira          SCL Escultor");
  EXPECT_EQ(RowText(*table, 23), "CHA Camaleão      IND Índio         PSC Peixes        VUL Raposa");
  EXPECT_EQ(RowText(*table, 24), "");
  EXPECT_EQ(table->Bg(1, 2), 5);
  EXPECT_EQ(table->Fg(1, 2), 15);
  EXPECT_EQ(table->Bg(1, 25), 0);
  EXPECT_EQ(table->Fg(1, 25), 15);
  ExpectRows(*FormShots(run).back(), {{3, "[C]onstelacao              = ORI"}});
}

// What the reader says when it finds nothing, and the form that follows.
struct NotFoundCase {
  std::string name;
  std::string keys;       // in the form, before "="
  std::string catalogue;  // "" keeps the committed one
  bool missing;           // the catalogue is not there at all
  std::string message;
};
void PrintTo(const NotFoundCase& c, std::ostream* os) { *os << c.name; }

const std::string kNotFound = "Constelacao NAO encontrada!!  [C]ontinuar =";
const std::string kNoFile = "Arquivo BS6.Ord nao encontrado!  [C]ontinuar =";

class CatalogueNotFound : public testing::TestWithParam<NotFoundCase> {};

TEST_P(CatalogueNotFound, SaysSoWaitsForAKeyAndShowsTheFormAgain) {
  const NotFoundCase& c = GetParam();
  RunOptions options;
  // In order: the title key, the case's own keys, "=" to ask for the chart, "x" to answer the
  // message, "/" to leave the form and a blank for the farewell.
  options.keys = " " + c.keys + "=x/ ";
  if (!c.catalogue.empty()) options.files["BS6.Ord"] = c.catalogue;
  // A link to a name that does not exist makes opening the catalogue fail.
  if (c.missing) options.links["BS6.Ord"] = "no-such-catalogue";
  const RunResult run = vt::testkit::Run("EquMap", options);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(Charts(run).empty());
  // The message on the row after two empty ones below the prompt, then the
  // key, then the form again.
  const TextShot* shown = nullptr;
  // There is no break, so the last screen with the message is kept.
  for (const auto& shot : run.shots)
    if (!shot.graphics && shot.text.Contains(c.message)) shown = &shot.text;
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(RowText(*shown, 16), c.message);
  // One form before the message and one after it.
  EXPECT_GE(FormShots(run).size(), 2u);
}

// Holds a single star of AND, while the form's default code is CRU, so the search comes to the FIM
// line without a match.
const std::string kSmall = File({Line("AND", "00 10 00.0", "+30 00 00", "2.00", "B"), FimLine()});
const std::string kNoTerminator = File({Line("AND", "00 10 00.0", "+30 00 00", "2.00", "B")});

// "fim" is typed because FimLine puts FIM in the columns of a constellation code, where a plain
// comparison would match it. A catalogue without its terminator must give the same message as an
// unknown code, while a line of 300 letters is reported like a missing file.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogueNotFound,
    testing::Values(NotFoundCase{"UnknownCode", "Cxyz{Enter}", "", false, kNotFound},
                    NotFoundCase{"TerminatorTyped", "Cfim{Enter}", "", false, kNotFound},
                    NotFoundCase{"EmptyCode", "C{Enter}", "", false, kNotFound},
                    NotFoundCase{"CodeNotInASmallCatalogue", "", kSmall, false, kNotFound},
                    NotFoundCase{"CatalogueWithoutTerminator", "", kNoTerminator, false, kNotFound},
                    NotFoundCase{"MissingCatalogue", "", "", true, kNoFile},
                    NotFoundCase{"UnreadableCatalogue", "", std::string(300, 'x') + "\n", false, kNoFile}));

}  // namespace
}  // namespace charttest
