// SkyRace, StarSet and CircStar: their forms, the sky-objects scene with its
// captions, and the frame loop on the virtual clock: which frame shows what,
// where each body stands on its circle, the figures, the pauses and the ends.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

#include "support.h"
#include "vt/calendarmath.h"
#include "vt/graph.h"
#include "vt/graphkit.h"
#include "vt/numbers.h"
#include "vt/screen.h"
#include "vt/skyobjects.h"
#include "vt/sphereview.h"

namespace spheretest {
namespace {

using vt::Extended;

const std::string kOpt = "        ";
const std::string kFlagU = "Incluir Ce[u]                                              :";
const std::string kFlagI = kOpt + "Pontos cardeais no [I]nicio do movimento           :";
const std::string kFlagE = kOpt + "Posicao do [E]quador Celeste no Local do Observador:";
const std::string kPrompt = "[ ]Modificar/Incluir   [?]Informacoes   [=]Continuar   [/]Fim =";
const std::string kDecl = "[D]eclinacao de uma estrela escolhida       = ";
const std::string kCount = "[N]umero de estrelas a representar (1,4,8)  = ";

const Bar kObserver{1, 15, "Observador"};
const Bar kNote{1, 14, "Notar que as posicoes do Sol e da Lua mudam com relacao as estrelas"};

// The frame delays on the virtual clock (the delay factor is 1): SkyRace at
// speed 7 Round(2000 / 49) = 41 ms a frame, StarSet at speed 5 80 ms a frame,
// CircStar at speed 5 40 ms after each of its four stars.
constexpr int kRaceFrameMs = 41;
constexpr int kSetFrameMs = 80;
constexpr int kCircSlotMs = 40;

// Runs a program: the title key, the form keys, "=", a key for each of the
// scene's waiting captions up to the paths caption, the keys of the run, the
// closing caption's key, "/" and the farewell key.
RunResult RunSky(const std::string& program, const std::string& formKeys, int sceneWaits, const std::string& runKeys,
                 const std::string& clock = "1995-06-15 10:00:00.00") {
  RunOptions options;
  options.keys = " " + formKeys + "=" + std::string(sceneWaits, 'x') + runKeys + "x/ ";
  options.clock = clock;
  options.files["Cidades2.dad"] = SmallCityFile();
  return vt::testkit::Run(program, options);
}

// Keys that pause the run at the first key check at or after `ms` after the
// paths caption was answered, and end it there with "F".
std::string PauseAt(long ms) { return "{+" + std::to_string(ms) + "}pF"; }

// The screen at the pause (the motion caption stays in the bar).
const GraphShot* PauseShot(const RunResult& run, const std::string& motionText) {
  return ShotAtCaption(run, motionText);
}

std::pair<int, int> PointOn(int angle, Extended lat, Extended dec, Extended h, Extended v) {
  int x = 0, y = 0;
  vt::DiurnalCirclePoint(319, 318, 250, angle, lat, dec, h, v, x, y);
  return {x, y};
}

int ArcEnd(Extended lat, Extended dec) {
  Extended semi = 0;
  vt::SemiDiurnalArc(lat, dec, semi);
  return 90 + static_cast<int>(vt::Round(semi));
}

// A star figure (filled) or a ring of radius 3 of colour c centred on (x, y).
bool FilledStarAt(const GraphShot& s, int x, int y, int c) {
  return s.At(x, y) == c && CountIn(s, c, x - 2, y - 2, x + 2, y + 2) >= 15;
}
bool RingAt(const GraphShot& s, int x, int y, int c) {
  return s.At(x + 3, y) == c && s.At(x - 3, y) == c && s.At(x, y + 3) == c && s.At(x, y - 3) == c &&
         s.At(x, y) != c && s.At(x + 1, y) != c;
}

// ---------------------------------------------------------------------------
// The frame loop's angles and the star figure, in-process

TEST(SkyRaceAngles, SunAndMoonWrapAfterTheirFramesAndFallBehindTheStars) {
  vt::sphere::SunAndMoonAngles a;
  int sunWrap = 0, moonWrap = 0, starWrap = 0, firstSunZero = 0;
  for (int frame = 1; frame <= 400; ++frame) {
    // The angles of this frame, then the step to the next.
    if (frame > 1 && !firstSunZero && sunWrap && vt::Round(a.sun) == 0) firstSunZero = frame;
    a.Advance();
    if (!sunWrap && a.sun == -90) sunWrap = frame;
    if (!moonWrap && a.moon == -90) moonWrap = frame;
    if (!starWrap && a.stars == -90) starWrap = frame;
  }
  EXPECT_EQ(sunWrap, 270);
  EXPECT_EQ(moonWrap, 276);
  EXPECT_EQ(starWrap, 271);  // the stars take 0..270, then -90
  // The Sun's rounded angle is 0 again in the 362nd frame, when the stars
  // are back at the angle 0 of the first frame.
  EXPECT_EQ(firstSunZero, 362);
}

class SkyStarFigure : public testing::Test {
 protected:
  void SetUp() override { vt::InitGraphics(); }
  void TearDown() override { vt::CloseGraph(); }
  static int Count(int c) {
    int n = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) n += vt::TheScreen().Pixel(x, y) == c;
    return n;
  }
};

TEST_F(SkyStarFigure, IsFilledOnlyWhenItsBoxLiesOnTheScreen) {
  vt::sphere::DrawSkyObjectStar(300, 200, 5, 12);
  const int filled = Count(12);
  EXPECT_EQ(vt::TheScreen().Pixel(300, 200), 12);
  vt::ClearDevice();
  // Cut by the bottom edge: the outline alone, nothing spills.
  vt::sphere::DrawSkyObjectStar(300, 477, 5, 12);
  EXPECT_EQ(vt::TheScreen().Pixel(300, 477), 0);
  EXPECT_GT(Count(12), 0);
  EXPECT_LT(Count(12), filled);
  vt::ClearDevice();
  vt::sphere::DrawSkyObjectStar(4, 200, 5, 12);
  EXPECT_EQ(vt::TheScreen().Pixel(4, 200), 0);
  // The box touching the edge is still on the screen.
  vt::ClearDevice();
  vt::sphere::DrawSkyObjectStar(5, 474, 5, 12);
  EXPECT_EQ(vt::TheScreen().Pixel(5, 474), 12);
}

// ---------------------------------------------------------------------------
// SkyRace

constexpr int kRaceWaits = 10;  // start, the Earth's two, floor, sky, observer, cardinal points, equator, meridian, paths
const std::string kRaceMotion = "Movimentos diarios aparente do Sol, da Lua e de diversas estrelas";

TEST(SkyRaceForm, ShowsItsDefaultsAndTheStarsHelp) {
  const RunResult run = RunForm("SkyRace", "?x");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto forms = FormShots(run);
  ASSERT_EQ(forms.size(), 2u);
  const TextShot& f = *forms[0];
  EXPECT_EQ(RowText(f, 1), std::string(8, ' ') + "   MOVIMENTOS DIARIOS APARENTES DO SOL, DA LUA E DAS ESTRELAS");
  EXPECT_EQ(RowText(f, 6), "[D]ata   dd mm      =  15/ 6");
  EXPECT_EQ(RowText(f, 8), "Movimen[t]acao das imagens: Lenta 1 2 3 4 5 6 7 8 9 Rapida = 7");
  EXPECT_EQ(RowText(f, 11), kOpt + "Deslocamento [H]orizontal  Esq.:-  Dir.:+   =   5º");
  EXPECT_EQ(RowText(f, 12), kOpt + "Deslocamento [V]ertical    Inf.:-  Sup.:+   =  15º");
  EXPECT_EQ(RowText(f, 14), kFlagU + "Sim");
  EXPECT_EQ(RowText(f, 15), kFlagI + "Sim");
  EXPECT_EQ(RowText(f, 19), kFlagE + "Sim");
  EXPECT_EQ(RowText(f, 20), "");
  EXPECT_EQ(RowText(f, 21), kPrompt);
  const TextShot* help = LastTextWith(run, "[C]ontinuar =");
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(RowText(*help, 6), "As estrelas de declinacao -80,-45,-20,0,20,45,80 aparecem,");
  EXPECT_EQ(RowText(*help, 8), "");
  EXPECT_EQ(help->Text(1, 8, 1), " ");
  EXPECT_EQ(RowText(*help, 10), "          circulo branco.");
  EXPECT_EQ(RowText(*help, 12), "[C]ontinuar =");
}

TEST(SkyRaceForm, HasNoNoonStopAndANorthernLatitudeTurnsTheView) {
  // P (the noon stop) and A are not this form's keys: they only redraw it.
  const RunResult run = RunForm("SkyRace", "PAL45{Enter}");
  const auto forms = FormShots(run);
  ASSERT_EQ(forms.size(), 4u);
  EXPECT_EQ(RowText(*forms[2], 14), kFlagU + "Sim");
  EXPECT_EQ(RowText(*forms[3], 11), kOpt + "Deslocamento [H]orizontal  Esq.:-  Dir.:+   =  -5º");
}

TEST(SkyRaceScene, CaptionsInOrderAndTheNoteBarPaintedOut) {
  const RunResult run = RunSky("SkyRace", "", kRaceWaits, PauseAt(10 * kRaceFrameMs));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Captions(run),
            (std::vector<Bar>{kStart, kEarth1, kEarth2, kFloor, kSky, kObserver, kCardinal, kEquator, kMeridian,
                              {14, 0, "Trajetorias diarias aparentes do Sol, da Lua e de diversas estrelas"},
                              {12, 14, kRaceMotion}, kClose}));
  const GraphShot* end = ShotAtCaption(run, kClose.text);
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(ReadBar(*end, 440), (Bar{0, -1, ""}));
  EXPECT_GE(FormShots(run).size(), 2u);
}

TEST(SkyRaceScene, NoteBarComesAtTheStartOfFrame363) {
  struct Case {
    int frame;
    bool note;
  };
  // Not on the first frame; not before the Sun's angle has come round to 0.
  for (const Case c : {Case{1, false}, Case{362, false}, Case{363, true}}) {
    SCOPED_TRACE(c.frame);
    const RunResult run = RunSky("SkyRace", "", kRaceWaits, PauseAt(static_cast<long>(c.frame - 1) * kRaceFrameMs));
    const GraphShot* pause = PauseShot(run, kRaceMotion);
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(ReadBar(*pause, 440), c.note ? kNote : (Bar{0, -1, ""}));
    EXPECT_EQ(CountDelays(run, kRaceFrameMs), c.frame - 1);
  }
}

TEST(SkyRaceScene, BodiesStandOnTheirCirclesAndTheSunFallsBehind) {
  // Latitude -75 on 15 December: the Sun never sets, so it is seen at every
  // angle. Paused on the first check of a frame, the Sun and the Moon (the
  // last slots) show where the frame before put them.
  const Extended lat = -75, sun = SunDeclination(12, 15), moon = sun + 9;
  const std::string form = "L-75{Enter}D15 12{Enter}";
  struct Case {
    int frame;     // paused in this frame
    int stars;     // the stars' angle in it
    int sunAngle;  // the Sun's and the Moon's in the frame before
    int moonAngle;
  };
  for (const Case c : {Case{2, 1, 3, 8}, Case{363, 1, 0, -9}}) {
    SCOPED_TRACE(c.frame);
    const RunResult run = RunSky("SkyRace", form, kRaceWaits, PauseAt(static_cast<long>(c.frame - 1) * kRaceFrameMs));
    const GraphShot* s = PauseShot(run, kRaceMotion);
    ASSERT_NE(s, nullptr);
    // The star of -80 (colour 12) never sets.
    const auto [x6, y6] = PointOn(c.stars - 1, lat, -80, 5, 15);
    EXPECT_TRUE(FilledStarAt(*s, x6, y6, 12));
    // The Sun: a yellow disc with a red "S".
    const auto [xs, ys] = PointOn(c.sunAngle, lat, sun, 5, 15);
    EXPECT_GE(CountIn(*s, 14, xs - 5, ys - 5, xs + 5, ys + 5), 40);
    EXPECT_GE(CountIn(*s, 4, xs - 4, ys - 4, xs + 4, ys + 4), 5);
    // The Moon: white, lit on the left, dark on the right.
    const auto [xm, ym] = PointOn(c.moonAngle, lat, moon, 5, 15);
    EXPECT_EQ(s->At(xm - 4, ym), 15);
    EXPECT_EQ(s->At(xm + 2, ym), 0);
  }
}

TEST(SkyRaceScene, ASingleKeyOnlyPausesTheRun) {
  // "p" pauses, "q" resumes; the run ends only at the second pause's "F".
  const RunResult run = RunSky("SkyRace", "", kRaceWaits, "{+100}pq{+100}pF");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(CountDelays(run, kRaceFrameMs), 3 + 3);
}

// ---------------------------------------------------------------------------
// StarSet

constexpr int kSetWaits = 10;
const std::string kSetMotion = "Movimento noturno aparente de diversas estrelas";

TEST(StarSetForm, ShowsItsFieldsAndTakesOnlyOneFourOrEightStars) {
  const RunResult run = RunForm("StarSet", "N4{Enter}N5{Enter}N0{Enter}N1{Enter}D-30.5{Enter}");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto forms = FormShots(run);
  ASSERT_EQ(forms.size(), 6u);
  EXPECT_EQ(RowText(*forms[0], 1), std::string(18, ' ') + "   MOVIMENTOS NOTURNOS APARENTES DAS ESTRELAS");
  EXPECT_EQ(RowText(*forms[0], 6), kDecl + "-25.0  (Circunferencia branca)");
  EXPECT_EQ(forms[0]->Bg(1, 6), 6);
  EXPECT_EQ(RowText(*forms[0], 8), kCount + "    8");
  EXPECT_EQ(RowText(*forms[0], 13), kOpt + "Deslocamento [H]orizontal  Esq.:-  Dir.:+   =  10º");
  EXPECT_EQ(RowText(*forms[0], 16), kFlagU + "Sim");
  EXPECT_EQ(RowText(*forms[0], 23), kPrompt);
  EXPECT_EQ(RowText(*forms[1], 8), kCount + "    4");
  EXPECT_EQ(RowText(*forms[2], 8), kCount + "    4");  // 5 refused
  EXPECT_EQ(RowText(*forms[3], 8), kCount + "    4");  // 0 refused
  EXPECT_EQ(RowText(*forms[4], 8), kCount + "    1");
  EXPECT_EQ(RowText(*forms[5], 6), kDecl + "-30.5  (Circunferencia branca)");
}

TEST(StarSetScene, OneStarSetsAndTheRunEndsByItself) {
  // One star of -25 seen from -23.5, phase 0: from frame angle -90 it rises,
  // crosses the sky and sets at its setting angle; the run ends after that
  // frame's delay, then the closing cardinal points and caption.
  const RunResult run = RunSky("StarSet", "N1{Enter}", kSetWaits, "");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(CountDelays(run, kSetFrameMs), ArcEnd(-23.5L, -25) + 91);
  EXPECT_EQ(Captions(run).back(), kClose);
}

TEST(StarSetScene, HalfATurnAtMostAndNeverRisingStarsCountAsSet) {
  struct Case {
    std::string name, keys;
    int frames;
  };
  for (const Case& c : {Case{"never sets: ends after the frame of angle 270", "N1{Enter}D-80{Enter}", 361},
                        Case{"never rises: set before the run, one frame", "N1{Enter}D80{Enter}", 1},
                        Case{"eight stars: ends within half a turn", "", -1}}) {
    SCOPED_TRACE(c.name);
    const RunResult run = RunSky("StarSet", c.keys, kSetWaits, "");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    if (c.frames > 0) {
      EXPECT_EQ(CountDelays(run, kSetFrameMs), c.frames);
    } else {
      EXPECT_GE(CountDelays(run, kSetFrameMs), 1);
      EXPECT_LE(CountDelays(run, kSetFrameMs), 361);
    }
    EXPECT_EQ(Captions(run).back(), kClose);
  }
}

TEST(StarSetScene, ClosingCardinalPointsOnlyWhenTheRunEndsByItself) {
  // The cardinal points off at the start: the closing ones are the only ones,
  // seen at the middle of the North-South line on the floor.
  int northX = 0, northY = 0;
  vt::SetViewAngles(10, 20, vt::ViewSinAz, vt::ViewCosAz, vt::ViewSinEl, vt::ViewCosEl);
  vt::ProjectPoint(319, 318, 0, -125, 0, vt::ViewSinAz, vt::ViewCosAz, vt::ViewSinEl, vt::ViewCosEl, vt::ViewDepth,
                   northX, northY);
  const RunResult ended = RunSky("StarSet", "IN1{Enter}D80{Enter}", kSetWaits - 1, "");
  const GraphShot* a = ShotAtCaption(ended, kClose.text);
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(Near(*a, northX, northY, 15));
  const RunResult stopped = RunSky("StarSet", "IN1{Enter}", kSetWaits - 1, PauseAt(5 * kSetFrameMs));
  const GraphShot* b = ShotAtCaption(stopped, kClose.text);
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(Near(*b, northX, northY, 15));
}

TEST(StarSetScene, TheChosenStarIsAWhiteDiscOnItsCircle) {
  // One star, phase 0: in frame k its angle is k - 91; the square it left is
  // put back, so only the path's pixels remain there.
  const int frame = 130;  // angle 39
  const RunResult run = RunSky("StarSet", "N1{Enter}", kSetWaits, PauseAt((frame - 1) * kSetFrameMs));
  const GraphShot* s = PauseShot(run, kSetMotion);
  ASSERT_NE(s, nullptr);
  const auto [x, y] = PointOn(frame - 91, -23.5L, -25, 10, 20);
  EXPECT_GE(CountIn(*s, 15, x - 3, y - 3, x + 3, y + 3), 25);
  const auto [px, py] = PointOn(frame - 101, -23.5L, -25, 10, 20);
  EXPECT_LE(CountIn(*s, 15, px - 1, py - 1, px + 1, py + 1), 3);
}

// ---------------------------------------------------------------------------
// CircStar

constexpr int kCircWaits = 9;  // as SkyRace, without the equator
const std::string kCircMotion = "Movimento aparente de diversas estrelas";

TEST(CircStarForm, TheLatitudeSetsTheViewAndTheSignOfTheChosenStar) {
  const RunResult run = RunForm("CircStar", "L40{Enter}D-30{Enter}L0{Enter}CRR{Enter}1{Enter}?x");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto forms = FormShots(run);
  ASSERT_EQ(forms.size(), 6u);
  const TextShot& f = *forms[0];
  EXPECT_EQ(RowText(f, 1), std::string(18, ' ') + "MOVIMENTO DIARIO APARENTE DE ESTRELAS PROXIMAS DO POLO");
  EXPECT_EQ(RowText(f, 4), "[L]atitude do Local = -23.5");
  EXPECT_EQ(f.Bg(29, 4), 2);  // two blanks after the latitude, in the row's colours
  EXPECT_EQ(f.Bg(30, 4), 1);
  EXPECT_EQ(RowText(f, 6), kDecl + "-55.0  (Circulo branco)");
  EXPECT_EQ(RowText(f, 8), "Movimen[t]acao das imagens: Lenta 1 2 3 4 5 6 7 8 9 Rapida = 5");
  EXPECT_EQ(RowText(f, 10), kFlagU + "Sim");
  EXPECT_EQ(RowText(f, 15), kFlagE + "Nao");
  EXPECT_EQ(RowText(f, 17), kPrompt);
  EXPECT_EQ(RowText(*forms[1], 6), kDecl + " 55.0  (Circulo branco)");
  EXPECT_EQ(RowText(*forms[2], 6), kDecl + " 30.0  (Circulo branco)");  // typed -30, north
  EXPECT_EQ(RowText(*forms[3], 4), "[L]atitude do Local =  -0.0");
  EXPECT_EQ(RowText(*forms[3], 6), kDecl + "-30.0  (Circulo branco)");
  // A northern city keeps the sign as it was.
  EXPECT_EQ(RowText(*forms[4], 4), "[L]atitude do Local =   2.8");
  EXPECT_EQ(RowText(*forms[4], 6), kDecl + "-30.0  (Circulo branco)");
  const TextShot* help = LastTextWith(run, "[C]ontinuar =");
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(RowText(*help, 7), "          circulo de cor BRANCA.");
  EXPECT_EQ(RowText(*help, 9), "Estrela acima  do horizonte (visivel)   = bola colorida");
  EXPECT_EQ(RowText(*help, 12), "[C]ontinuar =");
}

TEST(CircStarScene, CaptionsAndADelayAfterEveryStar) {
  const RunResult run = RunSky("CircStar", "", kCircWaits, PauseAt(10 * 4 * kCircSlotMs));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Captions(run), (std::vector<Bar>{kStart, kEarth1, kEarth2, kFloor, kSky, kObserver, kCardinal, kMeridian,
                                             {14, 0, "Trajetorias aparentes de diversas estrelas"},
                                             {12, 14, kCircMotion}, kClose}));
  EXPECT_EQ(CountDelays(run, kCircSlotMs), 10 * 4);
  // The title's pause, besides the delay calibration.
  EXPECT_EQ(CountDelays(run, 1000), 2);
}

TEST(CircStarScene, TheChosenStarIsARingBelowTheHorizonAndAStarAboveIt) {
  // The chosen star (-55, white, phase 0) after its delay in frame k: the
  // frame angle is -90 + (k - 1), and 270 becomes -90, so frame 361 is
  // frame 1 again.
  const int rise = 90 - static_cast<int>(vt::Round([] {
                     Extended semi = 0;
                     vt::SemiDiurnalArc(-23.5L, -55, semi);
                     return semi;
                   }()));
  struct Case {
    int frame;
    bool above;
  };
  for (const Case c : {Case{21, false}, Case{101, true}, Case{362, false}}) {
    SCOPED_TRACE(c.frame);
    const int angle = -90 + (c.frame - 1) % 360;
    ASSERT_EQ(angle >= rise, c.above);
    const RunResult run = RunSky("CircStar", "", kCircWaits, PauseAt(static_cast<long>(c.frame) * 4 * kCircSlotMs));
    const GraphShot* s = PauseShot(run, kCircMotion);
    ASSERT_NE(s, nullptr);
    const auto [x, y] = PointOn(angle, -23.5L, -55, -90, 10);
    EXPECT_EQ(c.above ? FilledStarAt(*s, x, y, 15) : RingAt(*s, x, y, 15), true);
  }
}

TEST(CircStarScene, RandomPhasesRepeatOnTheVirtualClock) {
  const std::string keys = PauseAt(50 * 4 * kCircSlotMs);
  const RunResult a = RunSky("CircStar", "", kCircWaits, keys);
  const RunResult b = RunSky("CircStar", "", kCircWaits, keys);
  const GraphShot* sa = PauseShot(a, kCircMotion);
  const GraphShot* sb = PauseShot(b, kCircMotion);
  ASSERT_NE(sa, nullptr);
  ASSERT_NE(sb, nullptr);
  EXPECT_EQ(sa->pixels, sb->pixels);
}

}  // namespace
}  // namespace spheretest
