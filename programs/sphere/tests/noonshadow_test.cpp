// NoonShad and YearLen: their forms, the noon shadow's picture at the points
// the programs fix, the season captions by hemisphere, the day loop's key
// rule and end, the shadow's end held near the horizon, and YearLen's daily
// dots and its end one year later.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

#include "support.h"
#include "vt/anglemath.h"
#include "vt/calendarmath.h"
#include "vt/numbers.h"
#include "vt/sunephemeris.h"

namespace spheretest {
namespace {

using vt::Extended;

const Bar kYear{1, 15, "Passou um Ano Tropico = 365,242199 dias"};
const std::string kPolar = "Nos polos NAO se define o meio-dia, de modo que o programa nao se aplica. [F]im";

// The scene's key waits before the day loop: the start caption, the key
// after the gnomon, the Earth inset's two captions, the ecliptic inset's key.
constexpr int kSceneWaits = 5;
constexpr int kDayMs = 40;  // speed 5: 1000 / 25 ms a day

RunResult RunNoon(const std::string& program, const std::string& formKeys, const std::string& loopKeys,
                  const std::string& clock) {
  RunOptions options;
  options.keys = " " + formKeys + "=" + std::string(kSceneWaits, 'x') + loopKeys + "/ ";
  options.clock = clock;
  return vt::testkit::Run(program, options);
}

// Pauses the loop on the day whose key check comes `ms` or more after the
// last key read ("p"; then "q" only resumes), and ends it `endMs` after that.
std::string PauseThenEnd(long ms, long endMs) {
  return "{+" + std::to_string(ms) + "}pq{+" + std::to_string(endMs) + "}F";
}

// The first graphics screen saved at a key wait after the scene's own waits:
// the pause of the day loop (or a season's caption).
const GraphShot* LoopShot(const RunResult& run, int n = 1) {
  int graphics = 0;
  for (const auto& shot : run.shots) {
    if (!shot.graphics) continue;
    if (++graphics == kSceneWaits + n) return &shot.graph;
  }
  return nullptr;
}

// The end of the noon shadow: 319 + Round(80 Tan(z)).
int ShadowTip(Extended dec, Extended lat) {
  return 319 + static_cast<int>(vt::Round(80 * vt::Tan((dec - lat) * 3.141592653589793L / 180)));
}

// ---------------------------------------------------------------------------
// Forms

TEST(NoonShadForm, ShowsItsRowsAndTheLatitudeAsTyped) {
  RunOptions options;
  options.keys = " L0{Enter}L90{Enter}xT3{Enter}T0{Enter}CKK{Enter}?x/ ";
  options.clock = "1995-06-22 10:00:00.00";
  options.files["Cidades2.dad"] = SmallCityFile();
  const RunResult run = vt::testkit::Run("NoonShad", options);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto forms = FormShots(run);
  ASSERT_EQ(forms.size(), 7u);
  const TextShot& f = *forms[0];
  EXPECT_EQ(RowText(f, 1), std::string(18, ' ') + "REPRESENTACAO DA SOMBRA DO GNOMON AO MEIO-DIA");
  EXPECT_EQ(RowText(f, 4), "[L]atitude do Local = -23.5");
  EXPECT_EQ(RowText(f, 6), "[D]ata   dd mm      =  22/ 6");
  EXPECT_EQ(f.Bg(1, 6), 2);
  EXPECT_EQ(RowText(f, 8), "Movimen[t]acao das imagens: Lenta 1 2 3 4 5 6 7 8 9 Rapida = 5");
  EXPECT_EQ(RowText(f, 10), "");
  EXPECT_EQ(RowText(f, 11), "Incluir Posicao do [O]bservador sobre a Terra              :Sim");
  EXPECT_EQ(RowText(f, 12), "        Posicao do [S]ol na Ecliptica na data escolhida    :Sim");
  EXPECT_EQ(f.Bg(1, 11), 3);
  EXPECT_EQ(RowText(f, 15), "[ ]Modificar/Incluir   [?]Informacoes   [=]Continuar   [/]Fim =");
  // No clamp: 0 stays 0; at a pole the notice, one key, and the value kept.
  EXPECT_EQ(RowText(*forms[1], 4), "[L]atitude do Local =   0.0");
  EXPECT_NE(LastTextWith(run, kPolar), nullptr);
  EXPECT_EQ(RowText(*forms[2], 4), "[L]atitude do Local =  90.0");
  EXPECT_EQ(RowText(*forms[3], 8), "Movimen[t]acao das imagens: Lenta 1 2 3 4 5 6 7 8 9 Rapida = 3");
  // A speed of 0 is refused; the city picker left with "KK" changes nothing.
  EXPECT_EQ(RowText(*forms[4], 8), "Movimen[t]acao das imagens: Lenta 1 2 3 4 5 6 7 8 9 Rapida = 3");
  EXPECT_EQ(RowText(*forms[5], 3), "[C]idade =              Sao Paulo");
  EXPECT_EQ(RowText(*forms[5], 4), "[L]atitude do Local =  90.0");
  // The help has no text of its own.
  const TextShot* help = LastTextWith(run, "[C]ontinuar =");
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(RowText(*help, 1), "");
  EXPECT_EQ(RowText(*help, 2), "[C]ontinuar =");
}

TEST(YearLenForm, HasItsHeaderAndNoPolarNotice) {
  RunOptions options;
  options.keys = " L90{Enter}/ ";
  const RunResult run = vt::testkit::Run("YearLen", options);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto forms = FormShots(run);
  ASSERT_EQ(forms.size(), 2u);
  EXPECT_EQ(RowText(*forms[0], 1), std::string(20, ' ') + "DETERMINACAO DA DURACAO DO ANO TROPICO");
  EXPECT_EQ(RowText(*forms[1], 4), "[L]atitude do Local =  90.0");
  EXPECT_EQ(LastTextWith(run, kPolar), nullptr);
}

// ---------------------------------------------------------------------------
// NoonShad's picture and day loop

TEST(NoonShadScene, TheSolsticeNoonAtSaoPaulo) {
  // 22 June at -23.5: the Sun 46.94 degrees north of the zenith, the shadow
  // from x 319 to 405 on row 361; the day's season caption waits over it.
  const RunResult run = RunNoon("NoonShad", "", "x" + PauseThenEnd(50, 50), "1995-06-22 10:00:00.00");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Captions(run), (std::vector<Bar>{kStart, kEarth1, kEarth2,
                                             {9, 15, "Comeca o INVERNO no hemisferio Sul da Terra"},
                                             {9, 15, "INVERNO no hemisferio Sul da Terra"}}));
  const GraphShot* s = LoopShot(run);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->At(187, 156), 4);  // the Sun
  EXPECT_TRUE(Near(*s, 187 + 6, 156, 4));
  EXPECT_EQ(s->At(330, 361), 12);
  EXPECT_EQ(s->At(405, 361), 12);
  EXPECT_EQ(CountIn(*s, 12, 407, 359, 639, 363), 0);
  // The ray past the gnomon's top, half-way to the shadow's end.
  EXPECT_TRUE(Near(*s, 362, 320, 14));
  // The Earth section: the equator radius to (287, 376) with "Eq" at
  // (303, 412), the south axis to (392, 417) with "PS" at (383, 421).
  EXPECT_TRUE(Near(*s, 287, 376, 14));
  EXPECT_TRUE(Near(*s, 392, 417, 14));
  EXPECT_GE(CountIn(*s, 4, 295, 408, 311, 416), 8);
  EXPECT_GE(CountIn(*s, 4, 375, 417, 391, 425), 8);
  EXPECT_EQ(s->At(319, 400), 14);  // the local vertical
  EXPECT_EQ(s->At(100, 365), 2);   // the horizon
  // The form shows the day after the last one drawn: F on the fourth day.
  ASSERT_FALSE(FormShots(run).empty());
  EXPECT_EQ(RowText(*FormShots(run).back(), 6), "[D]ata   dd mm      =  26/ 6");
}

TEST(NoonShadScene, AtTheOtherSolsticeTheSunIsAtTheZenithAndThereIsNoShadow) {
  const RunResult run = RunNoon("NoonShad", "", "x" + PauseThenEnd(50, 50), "1995-12-22 10:00:00.00");
  const GraphShot* s = LoopShot(run);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(ReadBar(*s), (Bar{12, 15, "Comeca o VERAO no hemisferio Sul da Terra"}));
  EXPECT_EQ(s->At(319, 99), 4);
  EXPECT_EQ(CountIn(*s, 12, 322, 359, 639, 363), 0);
}

struct SeasonCase {
  std::string name;
  std::string latitude;
  std::string clock;
  Bar wait, stays;
};
void PrintTo(const SeasonCase& c, std::ostream* os) { *os << c.name; }

class NoonShadSeasons : public testing::TestWithParam<SeasonCase> {};

TEST_P(NoonShadSeasons, NameTheSeasonOfTheObserversHemisphere) {
  const SeasonCase& c = GetParam();
  const RunResult run = RunNoon("NoonShad", "L" + c.latitude + "{Enter}", "x" + PauseThenEnd(50, 50), c.clock);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const GraphShot* wait = LoopShot(run, 1);
  const GraphShot* pause = LoopShot(run, 2);
  ASSERT_NE(wait, nullptr);
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(ReadBar(*wait), c.wait);
  EXPECT_EQ(ReadBar(*pause), c.stays);  // the next day, the short caption stays
}

INSTANTIATE_TEST_SUITE_P(
    Dates, NoonShadSeasons,
    testing::Values(
        SeasonCase{"AutumnSouth", "-23.5", "1995-03-21 09:00:00",
                   {6, 15, "Comeca o OUTONO no hemisferio Sul da Terra"}, {6, 15, "OUTONO no hemisferio Sul da Terra"}},
        SeasonCase{"SpringNorth", "40", "1995-03-21 09:00:00",
                   {2, 15, "Comeca a PRIMAVERA no hemisferio Norte da Terra"},
                   {2, 15, "PRIMAVERA no hemisferio Norte da Terra"}},
        SeasonCase{"SummerNorth", "40", "1996-06-22 09:00:00",
                   {12, 15, "Comeca o VERAO no hemisferio Norte da Terra"}, {12, 15, "VERAO no hemisferio Norte da Terra"}},
        SeasonCase{"EquatorCountsAsSouth", "0", "1995-09-23 09:00:00",
                   {2, 15, "Comeca a PRIMAVERA no hemisferio Sul da Terra"},
                   {2, 15, "PRIMAVERA no hemisferio Sul da Terra"}},
        SeasonCase{"WinterNorth", "40", "1995-12-22 09:00:00",
                   {9, 15, "Comeca o INVERNO no hemisferio Norte da Terra"},
                   {9, 15, "INVERNO no hemisferio Norte da Terra"}}),
    [](const testing::TestParamInfo<SeasonCase>& p) { return p.param.name; });

TEST(NoonShadScene, PolarNightShowsNoSunAndItsCaptionOnce) {
  const RunResult run = RunNoon("NoonShad", "L-80{Enter}", PauseThenEnd(3 * kDayMs, 2 * kDayMs), "1995-06-15 10:00:00");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const GraphShot* s = LoopShot(run);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(ReadBar(*s), kNoShadow);
  EXPECT_EQ(CountIn(*s, 4, 330, 90, 470, 350), 0);   // no Sun
  EXPECT_EQ(CountIn(*s, 14, 330, 90, 470, 350), 0);  // no ray
  EXPECT_EQ(CountIn(*s, 12, 322, 359, 639, 363), 0);  // no shadow
}

TEST(NoonShadScene, KeyRuleAnyKeyPausesAndFEndsAfterTheDay) {
  // Day k's key check comes k * 40 ms after the last key of the scene. "p"
  // on day 2 pauses; the "F" that resumes does not end the loop; the next "F"
  // (seen on day 6) ends it after that day: the form shows the day after.
  const RunResult run = RunNoon("NoonShad", "", "{+70}pF{+150}F", "1995-06-10 10:00:00");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(CountDelays(run, kDayMs), 6);
  ASSERT_FALSE(FormShots(run).empty());
  EXPECT_EQ(RowText(*FormShots(run).back(), 6), "[D]ata   dd mm      =  16/ 6");
}

TEST(NoonShadScene, NearTheHorizonTheShadowsEndIsHeldAndErasedAlike) {
  // On 21 March the noon Sun stands 1.5 millionths of a degree above the
  // horizon: 80 Tan(z) is some 3e9 pixels. The shadow runs to the screen's
  // right edge and, the next day (the Sun below the horizon), is gone.
  const Extended dec = SunDeclination(1995, 3, 21);
  char latitude[64];
  std::snprintf(latitude, sizeof latitude, "%.12Lf", dec - (90 - 1.5e-6L));
  const RunResult run =
      RunNoon("NoonShad", std::string("L") + latitude + "{Enter}", "x" + PauseThenEnd(50, 50), "1995-03-21 10:00:00");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const GraphShot* day1 = LoopShot(run, 1);
  const GraphShot* day2 = LoopShot(run, 2);
  ASSERT_NE(day1, nullptr);
  ASSERT_NE(day2, nullptr);
  EXPECT_GE(CountIn(*day1, 12, 322, 361, 639, 361), 310);  // the observer stands on it at x 479
  EXPECT_EQ(CountIn(*day1, 12, 2, 359, 316, 363), 0);
  EXPECT_EQ(ReadBar(*day2), kNoShadow);
  EXPECT_EQ(CountIn(*day2, 12, 2, 355, 637, 367), 0);
  EXPECT_EQ(CountIn(*day2, 14, 322, 270, 637, 290), 0);  // the ray to the shadow's end is gone too
}

// ---------------------------------------------------------------------------
// YearLen

TEST(YearLenScene, DailyDotsAndTheEndOneYearLater) {
  // From 15 June 1995 at -23.5: four season captions on the way, then on
  // 15 June 1996 the closing caption; 367 noons in all.
  const RunResult run = RunNoon("YearLen", "", std::string(5, 'x'), "1995-06-15 10:00:00");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const std::vector<Bar> captions = Captions(run);
  ASSERT_FALSE(captions.empty());
  EXPECT_EQ(captions.back(), kYear);
  EXPECT_EQ(CountDelays(run, kDayMs), 367);
  const GraphShot* end = ShotAtCaption(run, kYear.text);
  ASSERT_NE(end, nullptr);

  Extended jd0 = 0;
  vt::DateToJD(1995, 6, 15, jd0);
  const int tip0 = ShadowTip(SunDeclination(1995, 6, 15), -23.5L);
  // The red mark under the first shadow's end, from row 381 to 421.
  EXPECT_EQ(end->At(tip0, 400), 4);
  EXPECT_EQ(end->At(tip0, 422), 0);
  // The day's dot 40 pixels lower per tropical year.
  struct Day {
    Extended year;
    int month, day;
  };
  for (const Day d : {Day{1995, 6, 15}, Day{1995, 9, 23}, Day{1995, 12, 22}, Day{1996, 3, 1}, Day{1996, 6, 15}}) {
    Extended jd = 0;
    vt::DateToJD(d.year, d.month, d.day, jd);
    const int x = ShadowTip(SunDeclination(d.year, d.month, d.day), -23.5L);
    const int y = 381 + static_cast<int>(vt::Round((jd - jd0) * 40 / 365.242122L));
    EXPECT_EQ(end->At(x, y), 9) << d.day << "/" << d.month << "/" << static_cast<int>(d.year) << " at " << x << ","
                                << y;
  }
  // A year later the last dot is 40 pixels below the first, at the lower end of the mark.
  EXPECT_EQ(end->At(ShadowTip(SunDeclination(1996, 6, 15), -23.5L), 421), 9);
  // The texts under the mark.
  EXPECT_GE(CountIn(*end, 4, tip0 - 60, 428, tip0 + 60, 434), 20);  // "Posicao inicial da Sombra"
  EXPECT_GE(CountIn(*end, 9, tip0 - 40, 438, tip0 + 40, 444), 20);  // "Sombra a cada dia"
  EXPECT_GE(CountIn(*end, 4, tip0 - 80, 448, tip0 + 80, 454), 20);  // "Posicao da Sombra depois de 1 ano"
  ASSERT_FALSE(FormShots(run).empty());
  EXPECT_EQ(RowText(*FormShots(run).back(), 6), "[D]ata   dd mm      =  16/ 6");
}

TEST(YearLenScene, StartedInThePolarNightItRunsOnUntilF) {
  // At -80 the noon Sun of 15 June is below the horizon: no start mark and no
  // end; after the fifth season caption (22 June 1996) "F" ends the run.
  const RunResult run = RunNoon("YearLen", "L-80{Enter}", std::string(5, 'x') + "{+2000}F", "1995-06-15 10:00:00");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  for (const Bar& b : Captions(run)) EXPECT_NE(b, kYear);
  EXPECT_GT(CountDelays(run, kDayMs), 400);
  const GraphShot* last = LoopShot(run, 5);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(ReadBar(*last), (Bar{9, 15, "Comeca o INVERNO no hemisferio Sul da Terra"}));
  EXPECT_EQ(CountIn(*last, 4, 2, 382, 637, 421), 0);  // no start mark
  EXPECT_GT(CountIn(*last, 9, 2, 382, 637, 479), 50);  // the days the Sun was up left their dots
}

}  // namespace
}  // namespace spheretest
