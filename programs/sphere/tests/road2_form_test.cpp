// The forms and title screens of SunArcs, ViewHelp, SkyPose, OneStar and
// SunYear: their rows and defaults, the keys each form takes and the keys it
// does not, the help screens, and the rules every sphere form keeps (a speed
// of 0 refused, the city picker left with "KK" changing nothing).
#include <gtest/gtest.h>

#include <ostream>

#include "support.h"

namespace spheretest {
namespace {

// The expected rows are matched with their leading blanks, so this indent is part of the text and
// not mere layout.
const std::string kOpt = "        ";
// Tests append the number in five columns: 30 is expected as " 30.0" and -23.5 as "-23.5", so a
// short value needs its leading blank.
const std::string kLat = "[L]atitude do Local = ";
const std::string kSpeed = "Movimen[t]acao das imagens: Lenta 1 2 3 4 5 6 7 8 9 Rapida = ";
const std::string kStandardPrompt = "[ ]Modificar/Incluir   [?]Informacoes   [=]Continuar   [/]Fim =";
// This form goes on with "N" and ends with "K", not with "=" and "/", which is why RunFormOf has
// to treat SkyPose apart.
const std::string kSkyPosePrompt = "[ ]Modificar ou Incluir   [N]ada   [?]Informacoes   A[k]abar =";
const std::string kSunYearPrompt = "[ ]Modificar   [?]Informacoes  [=]Continuar  [/]Fim =";

// Runs a program's form: the title key, the keys, then its quit key and the
// farewell key.
RunResult RunFormOf(const std::string& program, const std::string& keys) {
  RunOptions options;
  // For "XA" this gives " XAK " with SkyPose and " XA/ " with the others. SkyPose takes "/" as a
  // mere redraw, so the wrong quit key would leave its form open.
  options.keys = " " + keys + (program == "SkyPose" ? "K" : "/") + " ";
  options.files["Cidades2.dad"] = SmallCityFile();
  return vt::testkit::Run(program, options);
}

// Finds the first text screen that holds the help's closing prompt, or nullptr when the help never
// opened. The pointer leads into run.shots, so the RunResult must outlive it.
const TextShot* HelpScreen(const RunResult& run) {
  // The loop variable has to be a reference: with a copy, the returned address would dangle as
  // soon as the loop is left.
  for (const auto& shot : run.shots)
    if (!shot.graphics && shot.text.Contains("[C]ontinuar =")) return &shot.text;
  return nullptr;
}

TEST(ViewHelpForm, ShowsFourOptionsAndTakesNoOtherOptionKey) {
  // I, F, O, S and A are not on this form: they only redraw it.
  const RunResult run = RunFormOf("ViewHelp", "IFOSA");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto forms = FormShots(run);
  // One form at the start and one after each of the five keys. The title key and the quit key add
  // none, and the same sum gives the counts in the other tests.
  ASSERT_EQ(forms.size(), 6u);
  // The first form proves the defaults and the last one, after all five keys, proves that none of
  // them altered a listed row.
  for (const TextShot* form : {forms.front(), forms.back()}) {
    ExpectRows(*form, {
                          {1, std::string(25, ' ') + "MOVIMENTO DIURNO APARENTE DO SOL", 1, 14},
                          {3, "[C]idade =              Sao Paulo", 2, 15},
                          {6, "[D]ata   dd mm      =  15/ 6", 6, 15},
                          {8, kSpeed + "5", 2, 15},
                          {14, "Incluir Ce[u]                                              :Sim", 3, 0},
                          {15, kOpt + "[P]arada do Sol no Meridiano Local                 :Sim", 3, 0},
                          {16, kOpt + "Posicao do [M]eridiano do Local                    :Sim", 3, 0},
                          {17, kOpt + "Posicao do [E]quador Celeste no Local do Observador:Sim", 3, 0},
                          {18, "", 0, 0},
                          {19, kStandardPrompt, 5, 15},
                      });
  }
}

// Each key brings up one new form, so forms[0] is the untouched one and forms[i] is the screen
// after the i-th key. Each key is checked on its own row, where the default "Sim" becomes "Nao".
TEST(ViewHelpForm, OptionKeysItShowsFlipTheirRows) {
  const RunResult run = RunFormOf("ViewHelp", "UPME");
  const auto forms = FormShots(run);
  ASSERT_EQ(forms.size(), 5u);
  EXPECT_EQ(RowText(*forms[1], 14), "Incluir Ce[u]                                              :Nao");
  EXPECT_EQ(RowText(*forms[2], 15), kOpt + "[P]arada do Sol no Meridiano Local                 :Nao");
  EXPECT_EQ(RowText(*forms[3], 16), kOpt + "Posicao do [M]eridiano do Local                    :Nao");
  EXPECT_EQ(RowText(*forms[4], 17), kOpt + "Posicao do [E]quador Celeste no Local do Observador:Nao");
}

TEST(SkyPoseForm, HasNoPlaceAndGoesOnWithNEndsWithK) {
  // "=", "/" and "C" only redraw the form here.
  const RunResult run = RunFormOf("SkyPose", "=/C");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto forms = FormShots(run);
  ASSERT_EQ(forms.size(), 4u);
  // Taken after the three redraw keys, so these rows show both the defaults and that the keys left
  // them alone. Rows listed with an empty text must be blank.
  ExpectRows(*forms.back(), {
                                {1, std::string(25, ' ') + "MOVIMENTO DIURNO APARENTE DO SOL", 1, 14},
                                {2, "", 0, 0},
                                {3, kLat + "-23.5", 2, 15},
                                {4, "", 0, 0},
                                {5, "[D]ata   dd mm      =  15/ 6", 6, 15},
                                {7, kSpeed + "5", 2, 15},
                                {10, kOpt + "Deslocamento [H]orizontal  Esq.:-  Dir.:+   =  10º", 7, 4},
                                {13, "Incluir Ce[u]                                              :Sim", 3, 0},
                                {15, kOpt + "E[x]plicar determinacao dos pontos cardeais        :Nao", 3, 0},
                                {19, kOpt + "Posicao do [O]bservador sobre a Terra              :Nao", 3, 0},
                                {21, kOpt + "Posicao do [S]ol na Ecliptica na data escolhida    :Nao", 3, 0},
                                {22, kOpt + "[A]penas movimento do Sol na data escolhida        :Nao", 3, 0},
                                {24, kSkyPosePrompt, 5, 15},
                            });
  // Guards the next line, since back() on an empty list is undefined. The farewell text on the
  // last screen shows that "K" did end the program.
  ASSERT_FALSE(run.shots.empty());
  EXPECT_TRUE(run.shots.back().text.Contains("Caro Usuario desse programa:"));
}

TEST(SkyPoseForm, LatitudeRulesAndTheExplainKey) {
  // An entry typed up to {Enter} counts as one step, so the four steps are latitude 0.05, latitude
  // 30, "X" and "A", seen in forms[1] to forms[4].
  const RunResult run = RunFormOf("SkyPose", "L0.05{Enter}L30{Enter}XA");
  const auto forms = FormShots(run);
  ASSERT_EQ(forms.size(), 5u);
  // 0.05 is typed without a sign but shown with a minus: at one decimal the value reads as zero
  // and the sign stays.
  EXPECT_EQ(RowText(*forms[1], 3), kLat + " -0.0");
  EXPECT_EQ(RowText(*forms[2], 3), kLat + " 30.0");
  // At the default latitude of -23.5 this row reads 10º; going north to 30 turns its sign, though
  // "H" was never pressed.
  EXPECT_EQ(RowText(*forms[2], 10), kOpt + "Deslocamento [H]orizontal  Esq.:-  Dir.:+   = -10º");
  EXPECT_EQ(RowText(*forms[3], 15), kOpt + "E[x]plicar determinacao dos pontos cardeais        :Sim");
  // "X" had just set this row to "Sim". Pressing "A" switches its own row on and this one off in
  // the same step, so both are read from forms[4].
  EXPECT_EQ(RowText(*forms[4], 15), kOpt + "E[x]plicar determinacao dos pontos cardeais        :Nao");
  EXPECT_EQ(RowText(*forms[4], 22), kOpt + "[A]penas movimento do Sol na data escolhida        :Sim");
}

TEST(OneStarForm, TheDeclinationTakesThePlaceOfTheDate) {
  // A northern latitude leaves the declination's sign as typed.
  const RunResult run = RunFormOf("OneStar", "L40{Enter}D-62.25{Enter}PSAX");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto forms = FormShots(run);
  // The first form, two typed entries and four single keys: 1 + 2 + 4 = 7. forms[2] is therefore
  // the screen after the declination.
  ASSERT_EQ(forms.size(), 7u);
  ExpectRows(*forms.front(), {
                                 {1, std::string(18, ' ') + "    MOVIMENTO NOTURNO APARENTE DE UMA ESTRELA", 1, 14},
                                 {3, "[C]idade =              Sao Paulo", 2, 15},
                                 {6, "[D]eclinacao da estrela escolhida       = -25.0", 6, 15},
                                 {8, kSpeed + "5", 2, 15},
                                 {14, "Incluir Ce[u]                                              :Sim", 3, 0},
                                 {15, kOpt + "Pontos cardeais no [I]nicio do movimento           :Sim", 3, 0},
                                 {16, kOpt + "Pontos cardeais no [F]im do movimento              :Sim", 3, 0},
                                 {17, kOpt + "Posicao do [M]eridiano do Local                    :Sim", 3, 0},
                                 {18, kOpt + "Posicao do [O]bservador sobre a Terra              :Sim", 3, 0},
                                 {19, kOpt + "Posicao do [E]quador Celeste no Local do Observador:Sim", 3, 0},
                                 {21, kStandardPrompt, 5, 15},
                             });
  // -62.25 lies exactly between two values of one decimal and is shown as -62.3, so the half goes
  // away from zero. The minus is kept at latitude 40.
  EXPECT_EQ(RowText(*forms[2], 6), "[D]eclinacao da estrela escolhida       = -62.3");
  // P, S, A and X are not on this form: the rows stay as they were.
  EXPECT_EQ(forms[6]->rows, forms[2]->rows);
}

TEST(SunYearForm, OnlyTheDateAndTheSpeed) {
  const RunResult run = RunFormOf("SunYear", "CLHVUD1 1{Enter}T2.5{Enter}");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto forms = FormShots(run);
  // Five foreign keys, the date and the speed follow the first form. "L" and "H" open an entry on
  // other forms; if they did so here, they would swallow the keys after them and the count would
  // be wrong.
  ASSERT_EQ(forms.size(), 8u);
  ExpectRows(*forms.front(), {
                                 {1, std::string(18, ' ') + "MOVIMENTO ANUAL APARENTE DO SOL NA ECLIPTICA", 1, 14},
                                 {2, "", 0, 0},
                                 {3, "[D]ata   dd mm      =  15/ 6", 2, 15},
                                 {4, "", 0, 0},
                                 {5, kSpeed + "5", 2, 15},
                                 {6, "", 0, 0},
                                 {7, kSunYearPrompt, 5, 15},
                             });
  // The keys of the other forms only redraw this one.
  EXPECT_EQ(forms[5]->rows, forms[0]->rows);
  // Day and month are typed with a blank between them, and each is shown in two columns.
  EXPECT_EQ(RowText(*forms[6], 3), "[D]ata   dd mm      =   1/ 1");
  // The speed is shown as a whole number: 2.5 appears as 3, the half going up.
  EXPECT_EQ(RowText(*forms[7], 5), kSpeed + "3");
}

// One program's help screen: pairs of screen row and the exact text expected there, where an empty
// text asks for a blank row.
struct HelpCase {
  std::string program;
  std::vector<std::pair<int, std::string>> rows;  // after the four common lines
};
// GoogleTest finds this overload through the argument's namespace, so it must stay beside
// HelpCase; without it a failing case would be listed as raw bytes.
void PrintTo(const HelpCase& c, std::ostream* os) { *os << c.program; }
class Road2Help : public testing::TestWithParam<HelpCase> {};

TEST_P(Road2Help, CommonLinesThenTheProgramsOwn) {
  // "?" opens the help and "x" leaves it, which shows that the key need not be the "C" of the
  // prompt.
  const RunResult run = RunFormOf(GetParam().program, "?x");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const TextShot* help = HelpScreen(run);
  // Has to be an ASSERT, because the checks below dereference the pointer.
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(RowText(*help, 1), "As imagens na tela sao mostradas conforme seriam vistas por um");
  EXPECT_EQ(RowText(*help, 4), "   do horizonte do Observador real.");
  EXPECT_EQ(RowText(*help, 5), "");
  for (const auto& [row, text] : GetParam().rows) EXPECT_EQ(RowText(*help, row), text) << "row " << row;
  EXPECT_EQ(FormShots(run).size(), 2u);  // the key after the help only brings the form back
}
// The program's name becomes the case's name, so it must be unique in the list and hold only
// letters, digits or underscores. SkyPose adds no lines of its own, which puts its prompt straight
// on row 6.
INSTANTIATE_TEST_SUITE_P(
    Programs, Road2Help,
    testing::Values(HelpCase{"ViewHelp",
                             {{6, "Para projecao no plano do meridiano, escolher V=0 e H=0"}, {7, ""}, {8, "[C]ontinuar ="}}},
                    HelpCase{"SkyPose", {{6, "[C]ontinuar ="}}},
                    HelpCase{"OneStar",
                             {{6, "A estrela com a declinacao escolhida aparece como uma"},
                              {7, "          circunferencia branca."},
                              {8, ""},
                              {9, "[C]ontinuar ="}}},
                    HelpCase{"SunYear",
                             {{6, "O esquema do lado esquerdo representa o fenomeno visto do"},
                              {7, "  Equinocio do Outono Austral"},
                              {8, ""},
                              {9, "[C]ontinuar ="}}}),
    [](const testing::TestParamInfo<HelpCase>& p) { return p.param.program; });

// Where each form shows the speed.
struct ProgramRow {
  std::string program;
  // The forms are laid out differently, so the row must follow the program: 7 for SkyPose but 5
  // for SunYear.
  int row;
};
void PrintTo(const ProgramRow& c, std::ostream* os) { *os << c.program; }
class Road2Speed : public testing::TestWithParam<ProgramRow> {};

TEST_P(Road2Speed, ZeroIsRefusedAndTheOldSpeedKept) {
  // Sets 7 before trying 0, because a form that fell back to its default of 5 would otherwise look
  // the same as one that kept the old speed.
  const RunResult run = RunFormOf(GetParam().program, "T7{Enter}T0{Enter}");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto forms = FormShots(run);
  // The refused 0 brings the form back too, hence the first form and one for each entry.
  ASSERT_EQ(forms.size(), 3u);
  EXPECT_EQ(RowText(*forms.back(), GetParam().row), kSpeed + "7");
}
INSTANTIATE_TEST_SUITE_P(Programs, Road2Speed,
                         testing::Values(ProgramRow{"SunArcs", 9}, ProgramRow{"ViewHelp", 8},
                                         ProgramRow{"SkyPose", 7}, ProgramRow{"OneStar", 8},
                                         ProgramRow{"SunYear", 5}),
                         [](const testing::TestParamInfo<ProgramRow>& p) { return p.param.program; });

class Road2CityPicker : public testing::TestWithParam<std::string> {};

TEST_P(Road2CityPicker, LeftWithKKChangesNothingAndACityItsLatitude) {
  // The typed latitude of 10 differs from the default one, so a picker that reset it on "KK" would
  // be noticed. The second visit narrows by "SP" and takes entry 2, Santos.
  const RunResult run = RunFormOf(GetParam(), "L10{Enter}CKK{Enter}CSP{Enter}2{Enter}");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto forms = FormShots(run);
  ASSERT_EQ(forms.size(), 4u);
  // The city's name stays although the latitude was typed over: the form does not tie the two
  // together until a city is picked.
  EXPECT_EQ(RowText(*forms[2], 3), "[C]idade =              Sao Paulo");
  EXPECT_EQ(RowText(*forms[2], 4), kLat + " 10.0");
  EXPECT_EQ(RowText(*forms[3], 3), "[C]idade =   Santos");
  // Picking a city replaces the typed 10.0 with that city's own latitude.
  EXPECT_EQ(RowText(*forms[3], 4), kLat + "-24.0");
}
// SkyPose and SunYear only redraw on "C", so they have no place here. With no naming function, the
// cases are listed by their index.
INSTANTIATE_TEST_SUITE_P(Programs, Road2CityPicker, testing::Values("SunArcs", "ViewHelp", "OneStar"));

// One line of a title screen. A program with several lines to check gets one case for each, all
// with the same version.
struct TitleCase {
  std::string program;
  int row;  // of the screen
  std::string text;
  std::string version;
};
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.program << " row " << c.row; }
class Road2Titles : public testing::TestWithParam<TitleCase> {};

TEST_P(Road2Titles, ShowTheProgramsLinesAndVersion) {
  const TitleCase& c = GetParam();
  // With no keys the run just passes the title, quits the form and answers the farewell.
  const RunResult run = RunFormOf(c.program, "");
  ASSERT_FALSE(run.shots.empty());
  const TextShot& title = run.shots.front().text;
  // Searches within the row, so the text's indent and any frame around it do not matter; the whole
  // row is printed on failure.
  EXPECT_NE(title.Row(c.row).find(c.text), std::string::npos) << title.Row(c.row);
  EXPECT_NE(title.Row(22).find("Versao: " + c.version), std::string::npos) << title.Row(22);
  EXPECT_NE(title.Row(22).find("T.Marvik"), std::string::npos);
}
// ViewHelp appears three times, so the row is added to keep the names apart, as in ViewHelp7 and
// ViewHelp13. GoogleTest rejects duplicate names.
INSTANTIATE_TEST_SUITE_P(
    Programs, Road2Titles,
    testing::Values(TitleCase{"SunArcs", 7, "TRAJETORIAS DIURNAS APARENTES DO SOL", "11 set 1997"},
                    TitleCase{"ViewHelp", 7, "EXPLICANDO AS IMAGENS DESSE PROGRAMA", "09 jul 1997"},
                    TitleCase{"ViewHelp", 13, "Como entender as projecoes do ceu que sao usadas", "09 jul 1997"},
                    TitleCase{"ViewHelp", 14, "nesse programa.", "09 jul 1997"},
                    TitleCase{"SkyPose", 4, "ESFERA CELESTE", "12 mar 1997"},
                    TitleCase{"OneStar", 7, "Movimento noturno aparente de uma estrela", "21 ago 1997"},
                    TitleCase{"SunYear", 9, "MOVIMENTO ANUAL APARENTE DO SOL SOBRE A ECLIPTICA", "27 fev 2004"}),
    [](const testing::TestParamInfo<TitleCase>& p) { return p.param.program + std::to_string(p.param.row); });

}  // namespace
}  // namespace spheretest
