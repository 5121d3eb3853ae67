// The domains of the sky-motion forms' numeric fields: a number outside its
// field's domain is refused as text that is no number is refused. The entry
// goes off the screen, which is then exactly as it was when the question was
// asked (the form above it with the old value), and the question waits again;
// the sane number typed then is taken.
#include <gtest/gtest.h>

#include <ostream>

#include "support.h"

namespace spheretest {
namespace {

struct RefusalCase {
  std::string program;
  std::string key;     // the field's key
  std::string prompt;  // the question's line as it waits for the first key
  std::string absurd;  // refused
  std::string sane;    // then taken
  int row;             // the form's row of the field
  std::string shown;   // that row once the sane value was taken
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.program << " " << c.key << c.absurd; }

// The line the cursor stands on.
std::string CursorLine(const TextShot& shot) { return RowText(shot, shot.cursorRow); }

bool SameScreen(const TextShot& a, const TextShot& b) {
  return a.rows == b.rows && a.attrs == b.attrs && a.cursorCol == b.cursorCol && a.cursorRow == b.cursorRow;
}

class FieldDomains : public testing::TestWithParam<RefusalCase> {};

TEST_P(FieldDomains, RefuseABeyondAndAskAgainOnTheSameScreen) {
  const RefusalCase& c = GetParam();
  RunOptions options;
  options.keys = " " + c.key + c.absurd + "{Enter}" + c.sane + "{Enter}" + (c.program == "SkyPose" ? "K " : "/ ");
  const RunResult run = vt::testkit::Run(c.program, options);
  EXPECT_EQ(run.exitCode, 0) << run.err;

  std::vector<const TextShot*> texts;
  for (const auto& shot : run.shots)
    if (!shot.graphics) texts.push_back(&shot.text);
  // The question waiting for its first key, then the absurd entry typed after
  // it, then the same screen again.
  std::size_t asked = texts.size();
  for (std::size_t i = 0; i < texts.size() && asked == texts.size(); ++i)
    if (CursorLine(*texts[i]) == c.prompt) asked = i;
  ASSERT_LT(asked, texts.size()) << "the question \"" << c.prompt << "\" was not asked";
  bool typed = false;
  std::size_t again = texts.size();
  for (std::size_t i = asked + 1; i < texts.size() && again == texts.size(); ++i) {
    if (CursorLine(*texts[i]) == c.prompt + " " + c.absurd) typed = true;
    if (typed && SameScreen(*texts[i], *texts[asked])) again = i;
  }
  EXPECT_TRUE(typed) << "the absurd entry was not seen typed";
  ASSERT_LT(again, texts.size()) << "the screen did not come back as it was when the question was asked";
  EXPECT_EQ(CursorLine(*texts[again + 1]), c.prompt + " " + c.sane.substr(0, 1));

  const auto forms = FormShots(run);
  ASSERT_GE(forms.size(), 2u);
  EXPECT_EQ(RowText(*forms.back(), c.row), c.shown);
}

const std::string kOpt = "        ";

INSTANTIATE_TEST_SUITE_P(
    Forms, FieldDomains,
    testing::Values(
        RefusalCase{"SunSweep", "L", "Tecle a Latitude local  (ao Norte +     ao Sul -)  ±GG.g =", "-90.5", "45", 4,
                    "[L]atitude do Local =  45.0"},
        RefusalCase{"SunSweep", "D", "Tecle o Dia e o Mes desejados                      DD MM =", "100001 6",
                    "21 3", 6, "[D]ata   dd mm      =  21/ 3"},
        RefusalCase{"SunSweep", "D", "Tecle o Dia e o Mes desejados                      DD MM =", "21 -1e6", "21 3",
                    6, "[D]ata   dd mm      =  21/ 3"},
        RefusalCase{"SunSweep", "T", "Movimentacao das imagens: Lenta 1 2 3 4 [5] 6 7 8 9 Rapida =", "1.8e38", "9",
                    8, "Movimen[t]acao das imagens: Lenta 1 2 3 4 5 6 7 8 9 Rapida = 9"},
        RefusalCase{"SunSweep", "H", "Deslocamento [H]orizontal  Esq.:-  Dir.:+   =", "1e308", "30", 11,
                    kOpt + "Deslocamento [H]orizontal  Esq.:-  Dir.:+   =  30º"},
        RefusalCase{"SunSweep", "V", "Deslocamento [V]ertical  Inf.:-  Sup.:+   =", "-36001", "-15", 12,
                    kOpt + "Deslocamento [V]ertical    Inf.:-  Sup.:+   = -15º"},
        RefusalCase{"SunArcs", "J", "Tecle o intervalo de dias entre duas trajetorias =", "1e5000", "-30", 7,
                    "Intervalo de dias entre duas tra[j]etorias = -30"},
        RefusalCase{"StarSet", "D", "Declinacao da estrela desejada                       GG.g =", "91", "-60", 6,
                    "[D]eclinacao de uma estrela escolhida       = -60.0  (Circunferencia branca)"},
        RefusalCase{"SunYear", "T", "Movimentacao das imagens: Lenta 1 2 3 4 [5] 6 7 8 9 Rapida =", "1e5000", "2", 5,
                    "Movimen[t]acao das imagens: Lenta 1 2 3 4 5 6 7 8 9 Rapida = 2"},
        RefusalCase{"NoonShad", "L", "Tecle a Latitude local  (ao Norte +     ao Sul -)  ±GG.g =", "-36000.1", "-91",
                    4, "[L]atitude do Local = -91.0"},
        RefusalCase{"SkyPose", "V", "Deslocamento [V]ertical  Inf.:-  Sup.:+   =", "1e4932", "40", 11,
                    kOpt + "Deslocamento [V]ertical    Inf.:-  Sup.:+   =  40º"}),
    [](const testing::TestParamInfo<RefusalCase>& p) {
      return p.param.program + "_" + p.param.key + "_" + std::to_string(p.index);
    });

}  // namespace
}  // namespace spheretest
