// The captions that stand while a sphere program's animation runs, one table
// a program: each stage's caption bar read on the virtual clock at the first
// frame of the stage (or, for a stage without frames, at the key wait that
// ends it), so a caption that changes between two key waits is read where the
// student sees it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>

#include "support.h"
#include "vt/calendarmath.h"

namespace spheretest {
namespace {

using vt::Extended;

const Bar kAfternoon{3, 15, "Sol depois do meio-dia"};
const Bar kShadowMorning{9, 15, "Sol e sombra antes do meio-dia"};
const Bar kShadowAfternoon{3, 15, "Sol e sombra depois do meio-dia"};
const Bar kPolarCardinalPoints{3, 15, "Nos polos os pontos cardeais NAO estao definidos"};

// A program's stage script from a key script: the keys up to the last stage
// that a table reads, then the rest.
StageScript Script(const std::string& program, const std::string& keys, const std::string& ending) {
  return {program, ScriptKeys(keys), ending};
}

// n blanks: as many key waits answered.
std::string Waits(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The Sun's day: the morning's caption from the first step, the noon stop,
// and the afternoon's caption until the closing caption replaces it.
TEST(StageCaptions, SunSweep) {
  // Title, "=", the start caption, the Earth inset's two, the ecliptic
  // inset's key, floor, sky, observer, cardinal points, equator, meridian and
  // path; the noon caption; the closing caption, "/" and the farewell key.
  enum : std::size_t { kSunrise = 13, kAfterNoon = 14 };
  const StageScript script = Script("SunSweep", " =" + Waits(11) + " ", " / ");
  ExpectStageCaptions(script, RunStages(script),
                      {{"morning", kSunrise, 0, kMorning},
                       {"noon", kSunrise, kAtWait, kNoon},
                       {"afternoon", kAfterNoon, 0, kAfternoon},
                       {"closing", kAfterNoon, kAtWait, kClose}});
}

// The Sun and the shadow: the afternoon's caption comes after the noon
// lesson's last.
TEST(StageCaptions, ShadeDay) {
  // Title, X (the lesson) and "=", the scene's twelve waits to the path's;
  // the noon caption and the lesson's six; the closing caption, "/" and the
  // farewell key.
  enum : std::size_t { kSunrise = 15, kLessonEnd = 21, kAfterNoon = 22 };
  const StageScript script = Script("ShadeDay", " x=" + Waits(12) + Waits(7), " / ");
  ExpectStageCaptions(
      script, RunStages(script),
      {{"morning", kSunrise, 0, kShadowMorning},
       {"noon", kSunrise, kAtWait, kShadowNoon},
       {"lesson's last", kLessonEnd, kAtWait,
        {7, 0, "Braco direito p/ o Leste e o esquerdo p/ o Oeste: Sul fica atras"}},
       {"afternoon", kAfterNoon, 0, kShadowAfternoon},
       {"closing", kAfterNoon, kAtWait, kClose}});
}

// The kinds of day: the morning's caption after the old day's captions, the
// afternoon's after the astronomical day's, until the Muslim or Jewish day's.
TEST(StageCaptions, DayKinds) {
  // Title, "=", the scene's eight waits to the path's; the first step's two
  // captions; the two at noon; the last step's two, the closing caption, "/"
  // and the farewell key.
  enum : std::size_t { kFirstStep = 10, kSunrise = 12, kAfterNoon = 14 };
  const StageScript script = Script("DayKinds", " =" + Waits(8) + Waits(4), "   / ");
  ExpectStageCaptions(
      script, RunStages(script),
      {{"old day", kFirstStep + 1, kAtWait,
        {4, 15, "O intervalo de tempo entre dois nasceres do Sol era chamado de DIA"}},
       {"morning", kSunrise, 0, kMorning},
       {"noon", kSunrise, kAtWait, kNoon},
       {"astronomical day", kSunrise + 1, kAtWait,
        {12, 15, "Dia Astronomico: intervalo de tempo entre duas passagens meridianas do Sol"}},
       {"afternoon", kAfterNoon, 0, kAfternoon},
       {"Muslim or Jewish day", kAfterNoon, kAtWait,
        {5, 15, "Dia muculmano ou judeu: intervalo de tempo entre dois ocasos do Sol"}}});
}

// Two days' paths: each day's morning and afternoon captions, the prompt for
// another day between them.
TEST(StageCaptions, SunArcs) {
  // Title, "=", the scene's eleven waits to the path's; the noon caption;
  // "O" at the prompt, the next path's caption and its noon caption; "R" at
  // the prompt, "/" and the farewell key.
  enum : std::size_t { kSunrise = 13, kAfterNoon = 14, kNextPath = 15, kNextSunrise = 16, kNextAfterNoon = 17 };
  const StageScript script = Script("SunArcs", " =" + Waits(12) + "o" + Waits(2), "r/ ");
  ExpectStageCaptions(script, RunStages(script),
                      {{"morning", kSunrise, 0, kMorning},
                       {"noon", kSunrise, kAtWait, kNoon},
                       {"afternoon", kAfterNoon, 0, kAfternoon},
                       {"another day?", kAfterNoon, kAtWait, {2, 0, "[R]ecomecar ou [O]utro dia = "}},
                       {"next path", kNextPath, kAtWait, kPath},
                       {"next morning", kNextSunrise, 0, kMorning},
                       {"next noon", kNextSunrise, kAtWait, kNoon},
                       {"next afternoon", kNextAfterNoon, 0, kAfternoon}});
}

// The Sun's day after the projection's lesson: the afternoon's caption after
// the two on the perspective at noon.
TEST(StageCaptions, ViewHelp) {
  // Title, "=", the scene's twelve waits to the path's; the noon caption and
  // the two on the perspective; the closing caption, "/" and the farewell key.
  enum : std::size_t { kSunrise = 14, kAfterNoon = 17 };
  const StageScript script = Script("ViewHelp", " =" + Waits(12) + Waits(3), " / ");
  ExpectStageCaptions(
      script, RunStages(script),
      {{"morning", kSunrise, 0, kMorning},
       {"noon", kSunrise, kAtWait, kNoon},
       {"perspective", kSunrise + 1, kAtWait,
        {11, 0, "Por causa de efeito de perspectiva causado pela posicao do ET ..."}},
       {"perspective, seen", kSunrise + 2, kAtWait,
        {9, 15, "... pode PARECER que na passagem meridiana o Sol NAO esta no ponto mais alto."}},
       {"afternoon", kAfterNoon, 0, kAfternoon},
       {"closing", kAfterNoon, kAtWait, kClose}});
}

// The Sun's day worded for the shadow.
TEST(StageCaptions, SkyPose) {
  // Title, N at the form, the scene's nine waits to the path's; the noon
  // caption; the closing caption, K at the form and the farewell key.
  enum : std::size_t { kSunrise = 11, kAfterNoon = 12 };
  const StageScript script = Script("SkyPose", " n" + Waits(9) + " ", " k ");
  ExpectStageCaptions(script, RunStages(script),
                      {{"morning", kSunrise, 0, kShadowMorning},
                       {"noon", kSunrise, kAtWait, kShadowNoon},
                       {"afternoon", kAfterNoon, 0, kShadowAfternoon},
                       {"closing", kAfterNoon, kAtWait, kClose}});
}

// The star moving under its caption, and at the South pole the caption that
// every step from the second on writes in place of the cardinal points.
TEST(StageCaptions, OneStar) {
  // Title, "=", the scene's ten waits to the path's; the closing caption,
  // latitude -90 and "="; the scene's ten waits again; the polar caption
  // after the run, the closing caption, "/" and the farewell key.
  enum : std::size_t { kStar = 12, kPolarStar = 29 };
  const StageScript script = Script("OneStar", " =" + Waits(10) + " L-90{Enter}=" + Waits(10), "  / ");
  const Bar moving{12, 14, "Movimento aparente da estrela escolhida"};
  ExpectStageCaptions(script, RunStages(script),
                      {{"moving", kStar, 0, moving},
                       {"closing", kStar, kAtWait, kClose},
                       {"moving at the pole", kPolarStar, 0, moving},
                       {"each step at the pole", kPolarStar, 1, kPolarCardinalPoints},
                       {"after the run at the pole", kPolarStar, kAtWait, kPolarCardinalPoints}});
}

// The Sun on the ecliptic under its caption, day after day; a season's own
// caption stands only until the next day writes the first again, so it is
// read where a pause on the season's first day holds it.
TEST(StageCaptions, SunYear) {
  // Title, "=", the scene's six waits; for each season from the winter its
  // caption, a pause on its day and the key that resumes; "F" some days on,
  // "/" and the farewell key.
  enum : std::size_t { kYear = 8, kWinterPaused = 10, kResumed = 11, kSpringPaused = 13, kSummerPaused = 16,
                       kAutumnPaused = 19 };
  const std::string season = " {+0}pc";
  const StageScript script = Script("SunYear", " =" + Waits(6) + season + season + season + season, "{+2000}F/ ");
  const Bar moving{15, 0, "Sol se movendo na ecliptica.  [P]arar [C]ontinuar [F]im"};
  ExpectStageCaptions(script, RunStages(script),
                      {{"moving", kYear, 0, moving},
                       {"winter begins", kYear, kAtWait, {9, 15, "Comeca o INVERNO no hemisferio Sul da Terra"}},
                       {"winter, paused", kWinterPaused, kAtWait, {9, 15, "INVERNO no hemisferio Sul da Terra"}},
                       {"moving on", kResumed, 0, moving},
                       {"spring, paused", kSpringPaused, kAtWait, {2, 15, "PRIMAVERA no hemisferio Sul da Terra"}},
                       {"summer, paused", kSummerPaused, kAtWait, {12, 15, "VERAO no hemisferio Sul da Terra"}},
                       {"autumn, paused", kAutumnPaused, kAtWait, {6, 15, "OUTONO no hemisferio Sul da Terra"}}});
}

// The days from 22 December 1995 to the first on which the noon Sun stands
// above the horizon at latitude 80.
std::size_t DaysToNoonSunAfterWinter() {
  Extended year = 1995, month = 12, day = 22;
  std::size_t days = 0;
  while (std::fabs(SunDeclination(year, static_cast<int>(month), static_cast<int>(day)) - 80) >= 90) {
    vt::AdvanceOneDay(year, month, day);
    ++days;
  }
  return days;
}

// The noon shadow's captions, each standing over the days until the next: no
// shadow in the polar night, the winter's from its first day, the shadow's
// when the noon Sun comes back, the spring's.
TEST(StageCaptions, NoonShad) {
  // Title, latitude 80 and 1 November at the form, "="; the scene's five
  // waits; the winter's and the spring's captions; "F" some days on, "/" and
  // the farewell key.
  enum : std::size_t { kNight = 17, kWinter = 18, kSpring = 19 };
  const StageScript script = Script("NoonShad", " L80{Enter}D1 11{Enter}=" + Waits(5) + Waits(2), "{+400}F/ ");
  ExpectStageCaptions(
      script, RunStages(script),
      {{"no shadow", kNight, 0, kNoShadow},
       {"winter begins", kNight, kAtWait, {9, 15, "Comeca o INVERNO no hemisferio Norte da Terra"}},
       {"winter", kWinter, 0, {9, 15, "INVERNO no hemisferio Norte da Terra"}},
       {"the noon Sun back", kWinter, DaysToNoonSunAfterWinter(), kShadow},
       {"spring begins", kWinter, kAtWait, {2, 15, "Comeca a PRIMAVERA no hemisferio Norte da Terra"}},
       {"spring", kSpring, 0, {2, 15, "PRIMAVERA no hemisferio Norte da Terra"}}});
}

// A year of noon shadows: the shadow's caption from the first day, each
// season's from its first day, until the year's caption.
TEST(StageCaptions, YearLen) {
  // Title, "=", the scene's five waits; the four seasons' captions; the
  // year's, "/" and the farewell key.
  enum : std::size_t { kFirstDay = 7, kWinter = 8, kSpring = 9, kSummer = 10, kAutumn = 11 };
  const StageScript script = Script("YearLen", " =" + Waits(5) + Waits(4), " / ");
  ExpectStageCaptions(script, RunStages(script),
                      {{"first day", kFirstDay, 0, kShadow},
                       {"winter", kWinter, 0, {9, 15, "INVERNO no hemisferio Sul da Terra"}},
                       {"spring", kSpring, 0, {2, 15, "PRIMAVERA no hemisferio Sul da Terra"}},
                       {"summer", kSummer, 0, {12, 15, "VERAO no hemisferio Sul da Terra"}},
                       {"autumn", kAutumn, 0, {6, 15, "OUTONO no hemisferio Sul da Terra"}},
                       {"a year on", kAutumn, kAtWait, {1, 15, "Passou um Ano Tropico = 365,242199 dias"}}});
}

// The bodies moving under the motion caption; the note on the Sun and the
// Moon (row 440) from the frame after the Sun has come round to angle 0,
// the 363rd.
TEST(StageCaptions, SkyRace) {
  // Title, "=", the scene's ten waits to the paths'; a pause some 480 frames
  // on, "F", the closing caption, "/" and the farewell key.
  constexpr std::size_t kRun = 12;
  const StageScript script = Script("SkyRace", " =" + Waits(10), "{+20000}xF / ");
  ExpectStageCaptions(
      script, RunStages(script),
      {{"moving", kRun, 0, {12, 14, "Movimentos diarios aparente do Sol, da Lua e de diversas estrelas"}},
       {"note", kRun, 362, {1, 14, "Notar que as posicoes do Sol e da Lua mudam com relacao as estrelas"}, 440}});
}

// The stars setting under the motion caption, until the run ends by itself.
TEST(StageCaptions, StarSet) {
  // Title, "=", the scene's ten waits to the paths'; the closing caption, "/"
  // and the farewell key.
  constexpr std::size_t kRun = 12;
  const StageScript script = Script("StarSet", " =" + Waits(10), " / ");
  ExpectStageCaptions(script, RunStages(script),
                      {{"moving", kRun, 0, {12, 14, "Movimento noturno aparente de diversas estrelas"}},
                       {"closing", kRun, kAtWait, kClose}});
}

// The stars near the pole going round under the motion caption.
TEST(StageCaptions, CircStar) {
  // Title, "=", the scene's nine waits to the paths' (no equator); a pause,
  // "F", the closing caption, "/" and the farewell key.
  constexpr std::size_t kRun = 11;
  const StageScript script = Script("CircStar", " =" + Waits(9), "{+3000}xF / ");
  ExpectStageCaptions(script, RunStages(script),
                      {{"moving", kRun, 0, {12, 14, "Movimento aparente de diversas estrelas"}}});
}

}  // namespace
}  // namespace spheretest
