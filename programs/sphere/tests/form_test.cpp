// The sky-motion form of SunSweep, ShadeDay and DayKinds: rows, colours,
// values and every key, on the text screens saved at the form's key waits.
#include <gtest/gtest.h>

#include <ostream>

#include "support.h"

namespace spheretest {
namespace {

// Runs the sphere programs with scripted keys and compares their captured text screens, row by
// row, with literal strings, so even a moved blank in a form makes a test fail. Form tests go
// through RunForm and pick out the form screens with FormShots: entry 0 is the form before any
// key, and a handled command brings a further entry, which is why tests index or count them.
// Prompts, help and title screens are looked up in run.shots instead. Single-key behaviour is
// table driven through KeyCase, while ShadeDay and DayKinds are checked mainly where they differ
// from SunSweep.
const std::string kOpt = "        ";

// Each entry is row, text, background and foreground, with rows counted from 1. Rows 7 and 9 are
// not listed. Values are part of the text, so these rows hold only for an untouched form started
// with the default clock, whose date shows as 15/ 6.
std::vector<RowCase> SunSweepRows() {
  return {
      {1, std::string(25, ' ') + "MOVIMENTO DIURNO APARENTE DO SOL", 1, 14},
      {2, "", 0, 0},
      {3, "[C]idade =              Sao Paulo", 2, 15},
      {4, "[L]atitude do Local = -23.5", 2, 15},
      {5, "", 0, 0},
      {6, "[D]ata   dd mm      =  15/ 6", 6, 15},
      {8, "Movimen[t]acao das imagens: Lenta 1 2 3 4 5 6 7 8 9 Rapida = 5", 2, 15},
      {10, "Posicao do Ponto de Observacao com relacao ao ponto Oeste:", 7, 4},
      {11, kOpt + "Deslocamento [H]orizontal  Esq.:-  Dir.:+   =  10º", 7, 4},
      {12, kOpt + "Deslocamento [V]ertical    Inf.:-  Sup.:+   =  20º", 7, 4},
      {13, "", 0, 0},
      {14, "Incluir Ce[u]                                              :Sim", 3, 0},
      {15, kOpt + "[P]arada do Sol no Meridiano Local                 :Sim", 3, 0},
      {16, kOpt + "Pontos cardeais no [I]nicio do movimento           :Sim", 3, 0},
      {17, kOpt + "Pontos cardeais no [F]im do movimento              :Sim", 3, 0},
      {18, kOpt + "Posicao do [M]eridiano do Local                    :Sim", 3, 0},
      {19, kOpt + "Posicao do [O]bservador sobre a Terra              :Sim", 3, 0},
      {20, kOpt + "Posicao do [E]quador Celeste no Local do Observador:Sim", 3, 0},
      {21, kOpt + "Posicao do [S]ol na Ecliptica na data escolhida    :Sim", 3, 0},
      {22, kOpt + "[A]penas movimento do Sol na data escolhida        :Nao", 3, 0},
      {23, "", 0, 0},
      {24, "[ ]Modificar/Incluir   [?]Informacoes   [=]Continuar   [/]Fim =", 5, 15},
  };
}

// With no form keys the form must appear exactly once, and the last screen captured must be the
// farewell box.
TEST(SunSweepForm, ShowsTheDefaultsAndEndsWithTheFarewellBox) {
  const RunResult run = RunForm("SunSweep", "");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto forms = FormShots(run);
  ASSERT_EQ(forms.size(), 1u);
  ExpectRows(*forms[0], SunSweepRows());
  // The value columns keep the row's colours.
  EXPECT_EQ(forms[0]->Bg(30, 3), 2);
  // The "=" of row 11 is in column 53, so column 55 is the sign place of the value, blank for 10
  // and "-" for -10. Its colour is checked although no character shows there.
  EXPECT_EQ(forms[0]->Fg(55, 11), 4);
  // back() on an empty vector is undefined, so the test has to stop here if nothing was captured.
  ASSERT_FALSE(run.shots.empty());
  EXPECT_TRUE(run.shots.back().text.Contains("Caro Usuario desse programa:"));
}

// Day and month are each padded with a blank to two places: 2 December gives " 2/12", where the
// default date gives "15/ 6". Both numbers are valid months, so swapping them would show as "12/
// 2" and fail.
TEST(SunSweepForm, TakesTheDateFromTheClock) {
  const RunResult run = RunForm("SunSweep", "", "2003-12-02 08:00:00.00");
  const auto forms = FormShots(run);
  ASSERT_EQ(forms.size(), 1u);
  EXPECT_EQ(RowText(*forms[0], 6), "[D]ata   dd mm      =   2/12");
}

// One run of the form. The name becomes part of the test's name, so it must be unique and made of
// letters and digits. Keys in braces, such as {Enter} and {Up}, stand for one key press.
struct KeyCase {
  std::string name;
  std::string keys;                    // pressed in the form
  // Rows left out are not compared, so a case lists those its keys should change and any that must
  // stay as they were.
  std::vector<std::pair<int, std::string>> rows;  // expected rows of the form shown next
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

// Holds no state: each case starts the program anew. A case that needs an earlier setting makes it
// with its own keys, as in L45 before L0.
class SunSweepFormKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(SunSweepFormKeys, ChangeTheFormAsTheKeySays) {
  const KeyCase& c = GetParam();
  const RunResult run = RunForm("SunSweep", c.keys);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto forms = FormShots(run);
  // Without this check a case whose expected rows equal the defaults, such as
  // UnknownKeyOnlyRedraws, would pass on the first form alone. More than two forms are allowed
  // because a case may give several commands; the last form is the one compared.
  ASSERT_GE(forms.size(), 2u);
  for (const auto& [row, text] : c.rows) EXPECT_EQ(RowText(*forms.back(), row), text) << "row " << row;
}

// Row texts up to the value, which the cases append with its padding: five places for a latitude
// ("-23.5", "  2.8"), three for a view angle ("-10", " 30"). kH and kV are built from kOpt, which
// must stay defined above them, since these strings are initialised in the order written.
const std::string kLat = "[L]atitude do Local = ";
const std::string kH = kOpt + "Deslocamento [H]orizontal  Esq.:-  Dir.:+   = ";
const std::string kV = kOpt + "Deslocamento [V]ertical    Inf.:-  Sup.:+   = ";
const std::string kSpeed = "Movimen[t]acao das imagens: Lenta 1 2 3 4 5 6 7 8 9 Rapida = ";

// A typed latitude sets only the sign of the horizontal view: after H30, L10 gives -30, and H-30
// followed by L-40 gives 30. Typed 0 or 0.05 comes back as -0.0, which counts as south, so the
// view is 10. Cities skip both rules: one at 2.8 keeps the view at 10, and entry 0 shows a plain
// 0.0. Names are cut at 22 characters, A to V. In "UPA A", the second A turns P's row back to Sim
// although P had switched it off, while U's row stays Nao.
INSTANTIATE_TEST_SUITE_P(
    Keys, SunSweepFormKeys,
    testing::Values(
        KeyCase{"NorthLatitudeTurnsTheViewLeft", "L45{Enter}", {{4, kLat + " 45.0"}, {11, kH + "-10º"}}},
        KeyCase{"LatitudeNearZeroBecomesMinusOneHundredth", "L0.05{Enter}", {{4, kLat + " -0.0"}, {11, kH + " 10º"}}},
        KeyCase{"LatitudeZeroLikewise", "L45{Enter}L0{Enter}", {{4, kLat + " -0.0"}, {11, kH + " 10º"}}},
        KeyCase{"TypedViewKeptUntilTheNextLatitude", "L10{Enter}H30{Enter}", {{11, kH + " 30º"}}},
        KeyCase{"LatitudeSetsTheSignOfTheTypedView", "H30{Enter}L10{Enter}", {{11, kH + "-30º"}}},
        KeyCase{"SouthLatitudeTurnsItRight", "H-30{Enter}L-40{Enter}", {{11, kH + " 30º"}}},
        KeyCase{"Date", "D21 3{Enter}", {{6, "[D]ata   dd mm      =  21/ 3"}}},
        KeyCase{"Speed", "T9{Enter}", {{8, kSpeed + "9"}}},
        KeyCase{"SpeedZeroIsRefused", "T7{Enter}T0{Enter}", {{8, kSpeed + "7"}}},
        KeyCase{"ViewVertical", "V-15{Enter}", {{12, kV + "-15º"}}},
        KeyCase{"UpArrowActsAsH", "{Up}44{Enter}", {{11, kH + " 44º"}}},
        KeyCase{"LowerCaseActsAsCapital", "u", {{14, "Incluir Ce[u]                                              :Nao"}}},
        KeyCase{"OptionKeyFlipsBack", "MM", {{18, kOpt + "Posicao do [M]eridiano do Local                    :Sim"}}},
        KeyCase{"UnknownKeyOnlyRedraws", "Z", {{4, kLat + "-23.5"}, {14, "Incluir Ce[u]                                              :Sim"}}},
        KeyCase{"SunOnlySwitchesTheStepsOff", "A",
                {{14, "Incluir Ce[u]                                              :Sim"},
                 {15, kOpt + "[P]arada do Sol no Meridiano Local                 :Nao"},
                 {16, kOpt + "Pontos cardeais no [I]nicio do movimento           :Nao"},
                 {17, kOpt + "Pontos cardeais no [F]im do movimento              :Nao"},
                 {18, kOpt + "Posicao do [M]eridiano do Local                    :Nao"},
                 {19, kOpt + "Posicao do [O]bservador sobre a Terra              :Nao"},
                 {20, kOpt + "Posicao do [E]quador Celeste no Local do Observador:Nao"},
                 {21, kOpt + "Posicao do [S]ol na Ecliptica na data escolhida    :Nao"},
                 {22, kOpt + "[A]penas movimento do Sol na data escolhida        :Sim"}}},
        KeyCase{"SunOnlyTwiceSwitchesThemOn", "UPA A",
                {{14, "Incluir Ce[u]                                              :Nao"},
                 {15, kOpt + "[P]arada do Sol no Meridiano Local                 :Sim"},
                 {19, kOpt + "Posicao do [O]bservador sobre a Terra              :Sim"},
                 {22, kOpt + "[A]penas movimento do Sol na data escolhida        :Nao"}}},
        KeyCase{"CityFromTheFile", "CSP{Enter}2{Enter}",
                {{3, "[C]idade =   Santos"}, {4, kLat + "-24.0"}, {11, kH + " 10º"}}},
        KeyCase{"CityInSmallLetters", "Csp{Enter}1{Enter}", {{3, "[C]idade =   Campinas"}, {4, kLat + "-22.9"}}},
        KeyCase{"CityNeverTurnsTheView", "CRR{Enter}1{Enter}", {{4, kLat + "  2.8"}, {11, kH + " 10º"}}},
        KeyCase{"CityPickerLeftWithKKChangesNothing", "L10{Enter}CKK{Enter}",
                {{3, "[C]idade =              Sao Paulo"}, {4, kLat + " 10.0"}}},
        KeyCase{"OtherCityAsksTheName", "CSP{Enter}0{Enter}Minha Terra{Enter}",
                {{3, "[C]idade =            Minha Terra"}, {4, kLat + "  0.0"}}},
        KeyCase{"LongCityNameIsCut", "CSP{Enter}0{Enter}ABCDEFGHIJKLMNOPQRSTUVWXYZ{Enter}",
                {{3, "[C]idade = ABCDEFGHIJKLMNOPQRSTUV"}}}),
    [](const testing::TestParamInfo<KeyCase>& p) { return p.param.name; });

TEST(SunSweepForm, PromptsAppearBelowTheFormInRedAndWhite) {
  RunOptions options;
  // The first blank leaves the title screen, "/" ends the form and the last blank answers the
  // farewell box. The prompt is a screen between forms, so the test searches all the shots for it.
  options.keys = " L45{Enter}/ ";
  const RunResult run = vt::testkit::Run("SunSweep", options);
  // Points into run.shots, so run must outlive it. The test on prompt in the loop keeps the first
  // match.
  const TextShot* prompt = nullptr;
  for (const auto& shot : run.shots)
    if (!prompt && !shot.graphics && shot.text.Contains("Tecle a Latitude local")) prompt = &shot.text;
  ASSERT_NE(prompt, nullptr);
  // Two line breaks after the key scroll the 24-row form up by one row.
  EXPECT_EQ(RowText(*prompt, 25), "Tecle a Latitude local  (ao Norte +     ao Sul -)  ±GG.g =");
  EXPECT_EQ(prompt->Bg(1, 25), 4);
  EXPECT_EQ(prompt->Fg(1, 25), 15);
  // The menu line is row 24 of an unscrolled form, so finding it on row 23 confirms the scroll by
  // one.
  EXPECT_EQ(RowText(*prompt, 23), "[ ]Modificar/Incluir   [?]Informacoes   [=]Continuar   [/]Fim =");
}

TEST(SunSweepForm, HelpShowsTheCommonLinesAndWaitsForAKey) {
  const RunResult run = RunForm("SunSweep", "?x");
  // Later matches overwrite earlier ones, so this ends at the last help screen, or stays null if
  // there was none.
  const TextShot* help = nullptr;
  for (const auto& shot : run.shots)
    if (!shot.graphics && shot.text.Contains("[C]ontinuar =")) help = &shot.text;
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(RowText(*help, 1), "As imagens na tela sao mostradas conforme seriam vistas por um");
  EXPECT_EQ(RowText(*help, 4), "   do horizonte do Observador real.");
  EXPECT_EQ(RowText(*help, 5), "");
  // Four common lines and a blank row put the prompt on row 6. ShadeDay's extra lines move it to
  // row 11.
  EXPECT_EQ(RowText(*help, 6), "[C]ontinuar =");
  EXPECT_EQ(help->Bg(1, 1), 4);
  EXPECT_EQ(help->Fg(1, 1), 15);
  // The key after the help is not acted on: "x" only brings the form back.
  EXPECT_EQ(FormShots(run).size(), 2u);
  EXPECT_EQ(run.exitCode, 0);
}

// The second header row and the scroll cancel out, so rows 3 to 15 stand where SunSweep has them.
// The explain option on row 16 then pushes the rest down by one: the [A] option goes from 22 to 23
// and the menu from 24 to 25.
TEST(ShadeDayForm, HasTwoHeaderRowsAndTheExplainOption) {
  const RunResult run = RunForm("ShadeDay", "");
  const auto forms = FormShots(run);
  ASSERT_EQ(forms.size(), 1u);
  // 26 rows: the first header row has scrolled off the screen.
  ExpectRows(*forms[0], {
                            {1, std::string(18, ' ') + "   O  MOVIMENTO DIARIO APARENTE DO SOL", 1, 14},
                            {3, "[C]idade =              Sao Paulo", 2, 15},
                            {14, "Incluir Ce[u]                                              :Sim", 3, 0},
                            {15, kOpt + "[P]arada do Sol no Meridiano Local                 :Sim", 3, 0},
                            {16, kOpt + "E[x]plicar determinacao dos pontos cardeais        :Nao", 3, 0},
                            {17, kOpt + "Pontos cardeais no [I]nicio do movimento           :Sim", 3, 0},
                            {23, kOpt + "[A]penas movimento do Sol na data escolhida        :Nao", 3, 0},
                            {25, "[ ]Modificar/Incluir   [?]Informacoes   [=]Continuar   [/]Fim =", 5, 15},
                        });
}

TEST(ShadeDayForm, ExplainKeyAndSunOnly) {
  // X flips the explanation; A sets it to "Nao" in both directions.
  const RunResult run = RunForm("ShadeDay", "XAXA");
  const auto forms = FormShots(run);
  // The first form plus one per key. The count must be exact because the indices below tie each
  // form to its key.
  ASSERT_EQ(forms.size(), 5u);
  const std::string x = kOpt + "E[x]plicar determinacao dos pontos cardeais        :";
  EXPECT_EQ(RowText(*forms[1], 16), x + "Sim");
  EXPECT_EQ(RowText(*forms[2], 16), x + "Nao");
  EXPECT_EQ(RowText(*forms[2], 23), kOpt + "[A]penas movimento do Sol na data escolhida        :Sim");
  EXPECT_EQ(RowText(*forms[3], 16), x + "Sim");
  // The second A switches sun-only off again. That brings the observer's row back to Sim, but the
  // explanation, which X had just set to Sim, goes to Nao.
  EXPECT_EQ(RowText(*forms[4], 16), x + "Nao");
  EXPECT_EQ(RowText(*forms[4], 20), kOpt + "Posicao do [O]bservador sobre a Terra              :Sim");
}

// The teacher's lines start on row 6, after the four common lines and a blank, and a further blank
// row separates them from the prompt.
TEST(ShadeDayForm, HelpHasTheTeachersLines) {
  const RunResult run = RunForm("ShadeDay", "?x");
  const TextShot* help = nullptr;
  for (const auto& shot : run.shots)
    if (!shot.graphics && shot.text.Contains("[C]ontinuar =")) help = &shot.text;
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(RowText(*help, 6), "Para o Professor:");
  EXPECT_EQ(RowText(*help, 7), "     Comecar com a opcao A em Sim");
  EXPECT_EQ(RowText(*help, 9), "     Depois de passar pelo X uma vez, utilizar X com Nao");
  EXPECT_EQ(RowText(*help, 10), "");
  EXPECT_EQ(RowText(*help, 11), "[C]ontinuar =");
}

// The rows are numbered as in SunSweep, there being no explain option. The observer and ecliptic
// rows start as Nao, while the equator row between them stays Sim.
TEST(DayKindsForm, StartsWithoutTheInsets) {
  const RunResult run = RunForm("DayKinds", "");
  const auto forms = FormShots(run);
  ASSERT_EQ(forms.size(), 1u);
  ExpectRows(*forms[0], {
                            {1, std::string(22, ' ') + "DEFINICOES DOS DIVERSOS TIPOS DE DIAS", 1, 14},
                            {15, kOpt + "[P]arada do Sol no Meridiano Local                 :Sim", 3, 0},
                            {19, kOpt + "Posicao do [O]bservador sobre a Terra              :Nao", 3, 0},
                            {20, kOpt + "Posicao do [E]quador Celeste no Local do Observador:Sim", 3, 0},
                            {21, kOpt + "Posicao do [S]ol na Ecliptica na data escolhida    :Nao", 3, 0},
                            {24, "[ ]Modificar/Incluir   [?]Informacoes   [=]Continuar   [/]Fim =", 5, 15},
                        });
}

struct TitleCase {
  std::string program;
  int row;  // of the screen
  std::string text;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.program << " row " << c.row; }

class TitleScreens : public testing::TestWithParam<TitleCase> {};

// The keys only pass the title, end the form and answer the farewell box, so the first shot is the
// title screen. The text may stand anywhere in its row, which leaves the margins free. Row 22 must
// carry the version label, whatever version follows it.
TEST_P(TitleScreens, ShowTheProgramsLines) {
  const TitleCase& c = GetParam();
  RunOptions options;
  options.keys = " / ";
  const RunResult run = vt::testkit::Run(c.program, options);
  ASSERT_FALSE(run.shots.empty());
  const TextShot& title = run.shots.front().text;
  EXPECT_NE(title.Row(c.row).find(c.text), std::string::npos) << title.Row(c.row);
  EXPECT_NE(title.Row(22).find("Versao: "), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Programs, TitleScreens,
                         testing::Values(TitleCase{"SunSweep", 7, "MOVIMENTO DIURNO APARENTE DO SOL"},
                                         TitleCase{"ShadeDay", 4, "GNOMON"},
                                         TitleCase{"ShadeDay", 9, "posicoes da sombra de uma vara vertical."},
                                         TitleCase{"DayKinds", 7, "DEFINICOES DOS DIVERSOS TIPOS DE DIAS"}),
                         [](const testing::TestParamInfo<TitleCase>& p) {
                           // Program and row together form the test's name, for example ShadeDay4
                           // and ShadeDay9. Two cases for the same row of one program would clash.
                           return p.param.program + std::to_string(p.param.row);
                         });

}  // namespace
}  // namespace spheretest
