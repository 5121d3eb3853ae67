// The captions that stand while an animation runs, one table a program: each
// stage's caption bar read on the virtual clock at the first frame of the
// stage (or, for a stage without frames, at the key wait that ends it), so a
// caption that changes between two key waits is read where the student sees
// it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support.h"

namespace animtest {
namespace {

// The keys read one by one: these, then n reads of one more key.
std::vector<std::string> Keys(std::vector<std::string> keys, int n = 0, const std::string& more = " ") {
  keys.insert(keys.end(), static_cast<std::size_t>(n), more);
  return keys;
}

// The first orbit after its last wait: the comet going out, far again, and
// the caption that ends the captions for good; on the way in the captions
// that stay over the coma and tail panels and over the frames after them.
TEST(StageCaptions, TailGrow) {
  // Title, start caption, nucleus panel, coming-in caption, coma panel, tail
  // panel, going-out caption; a pause some 140 frames on, and "F".
  enum : std::size_t { kAfterComingIn = 4, kAfterComa = 5, kAfterTail = 6, kAfterGoingOut = 7 };
  const StageScript script{"TailGrow", {" ", "a", "b", "c", "d", "e", "g"}, "{+10000}xF "};
  const RunResult reference = RunStages(script);
  constexpr unsigned kTailArcMs = 500;  // the tail panel's arcs, 5 times the delay scale of 100
  const long long tailPanel = FirstFrameOf(reference, kAfterComa, kTailArcMs);
  ASSERT_GE(tailPanel, 0);
  // Going out, the frames count the eccentric anomaly from E = 70: the coma
  // (Round(5 (cos E + 1))) falls under the nucleus's 3 pixels at E = 121 (at
  // 120 it is 2.5000000000000004), and the captions end at E = 179.
  ExpectStageCaptions(
      script, reference,
      {{"coma panel", kAfterComingIn, 0, Caption(5, 15, "... parte do gelo passa para vapor, formando a Cabeleira")},
       {"coma growing", kAfterComa, 0, Caption(10, 0, "Quanto mais perto do Sol, maior o tamanho da cabeleira.")},
       {"tail panel", kAfterComa, static_cast<std::size_t>(tailPanel),
        Caption(12, 15, "Muito perto do Sol, o vento solar assopra a cabeleira, formando a Cauda.")},
       {"tail growing", kAfterTail, 0,
        Caption(11, 0, "Quanto mais perto do Sol, maior a cauda do cometa. E sempre oposta ao Sol")},
       {"coma going out", kAfterGoingOut, 0,
        Caption(14, 4, "Mais ou menos longe do Sol, o cometa aparece apenas com o núcleo e a cabeleira.")},
       {"far again", kAfterGoingOut, 121 - 70, Caption(9, 15, "Longe do Sol, o cometa e' uma bola de rocha e gelo")},
       {"restart", kAfterGoingOut, 179 - 70, Caption(3, 0, "Recomeça o ciclo!")}});
}

// One whole cycle and the start of the next: every caption of the cycle
// stays, over the Sun's run of its phase or over the sky panel's wait.
TEST(StageCaptions, DuskKind) {
  // Title, "=" at the menu, the start caption and the set-up's wait; then the
  // eight sky panels; a pause in the next cycle's night before dawn, "F", "/"
  // at the end prompt and the farewell key.
  constexpr std::size_t kCycle = 4;
  const StageScript script{"DuskKind", Keys({" ", "=", " ", " "}, 8), "{+10000}xF/ "};
  const RunResult reference = RunStages(script);
  constexpr unsigned kTwilightStepMs = 800;  // at speed 5: the night before dawn and the twilights
  const long long nextDawn = FirstFrameOf(reference, kCycle + 8, kTwilightStepMs);
  ASSERT_GE(nextDawn, 0);
  ExpectStageCaptions(
      script, reference,
      {{"night before dawn", kCycle, 0, Caption(0, 15, "É noite! O Sol está bastante abaixo do horizonte")},
       {"18 degrees, morning", kCycle, kAtWait,
        Caption(8, 15, "Centro do Sol a 18 graus abaixo do horizonte: começa o crepúsculo astronômico")},
       {"morning astronomical", kCycle + 1, 0, Caption(8, 14, "Fase de Crepúsculo Astronômico Matutino")},
       {"12 degrees, morning", kCycle + 1, kAtWait,
        Caption(7, 0, "Centro do Sol a 12 graus abaixo do horizonte: começa o crepúsculo náutico")},
       {"morning nautical", kCycle + 2, 0, Caption(7, 14, "Fase de Crepúsculo Náutico Matutino")},
       {"6 degrees, morning", kCycle + 2, kAtWait,
        Caption(15, 0, "Centro do Sol a 6 graus abaixo do horizonte: começa o crepúsculo civil")},
       {"morning civil", kCycle + 3, 0, Caption(15, 0, "Fase de Crepúsculo Civil Matutino")},
       {"sunrise", kCycle + 3, kAtWait, Caption(9, 14, "Bordo do Sol surge no horizonte: começa a Parte Clara do Dia")},
       {"day", kCycle + 4, 0, Caption(9, 14, "Dia em andamento!")},
       {"sunset", kCycle + 4, kAtWait,
        Caption(15, 0, "Bordo do Sol desaparece no horizonte: começa o Crepúsculo Civil Vespertino")},
       {"evening civil", kCycle + 5, 0, Caption(15, 0, "Fase de Crepúsculo Civil Vespertino")},
       {"6 degrees, evening", kCycle + 5, kAtWait,
        Caption(7, 14, "Centro do Sol a 6 graus abaixo do horizonte: começa o Crepúsculo Náutico")},
       {"evening nautical", kCycle + 6, 0, Caption(7, 0, "Fase de Crepúsculo Náutico Vespertino")},
       {"12 degrees, evening", kCycle + 6, kAtWait,
        Caption(8, 14, "Centro do Sol a 12 graus abaixo do horizonte: começa o Crepúsculo Astronômico")},
       {"evening astronomical", kCycle + 7, 0, Caption(8, 15, "Fase de Crepúsculo Astronômico Vespertino")},
       {"18 degrees, evening", kCycle + 7, kAtWait,
        Caption(0, 14, "Centro do Sol a 18 graus abaixo do horizonte: começa a Noite")},
       {"night", kCycle + 8, 0, Caption(0, 4, "Noite em andamento!")},
       {"next night before dawn", kCycle + 8, static_cast<std::size_t>(nextDawn),
        Caption(0, 15, "É noite! O Sol está bastante abaixo do horizonte")}});
}

// The three bars that stay while the atmosphere, the rays to the lens and the
// lit Moon are drawn, each replaced by a waiting caption.
TEST(StageCaptions, RedMoon) {
  // Title, the six captions, "F"'s chance; the lens captions and "F"'s
  // chance; the red rays' captions and "F"'s chance; the last caption; "/".
  enum : std::size_t { kAtmosphere = 8, kRays = 11, kLitMoon = 14 };
  const StageScript script{"RedMoon", Keys({" "}, 14, "c"), "/ "};
  ExpectStageCaptions(script, RunStages(script),
                      {{"atmosphere", kAtmosphere, 0, Caption(4, 15, "Isso porque a Terra possui uma atmosfera...")},
                       {"rays to the lens", kRays, 0,
                        Caption(13, 15, "Os raios de luz que chegam na lente convergente...")},
                       {"lit Moon", kLitMoon, 0,
                        Caption(9, 15, "...mas, por causa da LENTE ATMOSFERA, se desviam e iluminam a Lua")}});
}

// Every drawing of the show that takes time, with the bars over it (row 442
// the upper, 462 the lower): the sphere inset's caption is replaced by the
// next two before any key is read.
TEST(StageCaptions, SignRing) {
  // Title, "=" at the form, the show's 14 waits; "/" at the end prompt.
  enum : std::size_t { kOrbit = 3, kRing = 4, kSphere = 5, kSignRing = 7, kOphiuchus = 9, kThirteen = 10,
                       kPrecession = 13, kMorePrecession = 15 };
  const StageScript script{"SignRing", Keys({" ", "="}, 14), "/ "};
  const RunResult reference = RunStages(script);
  constexpr unsigned kSunStepMs = 100;  // the Sun's steps on the sphere at speed 5
  const long long firstSunStep = FirstFrameOf(reference, kSphere, kSunStepMs);
  ASSERT_GE(firstSunStep, 0);
  const auto sunOnSphere = static_cast<std::size_t>(firstSunStep);
  ExpectStageCaptions(
      script, reference,
      {{"the Sun round the Earth", kOrbit, 0,
        Caption(4, 0, "Da Terra, tem-se a impressao que o Sol gira em nosso redor.")},
       {"the zodiac ring", kRing, 0,
        Caption(14, 0, "Observa-se que o Sol parece passar diante das 12 constelacoes zodiacais")},
       {"the sphere", kSphere, 0, Caption(3, 0, "Representemos, na esfera celeste, a trajetoria anual aparente do Sol.")},
       {"the Sun on the sphere, upper", kSphere, sunOnSphere,
        Caption(4, 15, "O Inicio da constelacao de Aries, ha milenios, coincidia com o inicio da"), 442},
       {"the Sun on the sphere, lower", kSphere, sunOnSphere,
        Caption(4, 15, "Primavera do hemisferio Norte (Sol passando do hemisferio Sul ao Norte)")},
       {"the signs, upper", kSignRing, 0,
        Caption(9, 15, "Correspondendo a cada uma das 12 constelacoes zodiacais, definiram os"), 442},
       {"the signs, lower", kSignRing, 0, Caption(9, 15, " 12 Signos Zodiacais, todos com o mesmo tamanho.")},
       {"Ophiuchus", kOphiuchus, 0,
        Caption(14, 0, "Sabe-se, no entanto, que o Sol passa por uma outra constelacao Zodiacal:"), 442},
       {"thirteen signs", kThirteen, 0, Caption(5, 15, "Os Astrologos poderiam entao definir 13 Signos Zodiacais!"),
        442},
       {"precession, upper", kPrecession, 0,
        Caption(7, 0, "Por causa da Precessao, o inicio da primavera Boreal vai se adiantando."), 442},
       {"precession, lower", kPrecession, 0,
        Caption(7, 0, "Assim, o inicio do Signo de Aries vai se defasando da Constelacao de Aries")},
       {"more precession, upper", kMorePrecession, 0,
        Caption(13, 0, "Atualmente o Signo de Aries coincide com a Constelacao de Peixes."), 442},
       {"more precession, lower", kMorePrecession, 0,
        Caption(12, 0, "Mas, o Inicio da Primavera esta se aproximando da Constelacao de Aquario.")}});
}

// The vernal point going back under its bar at row 450, and the equator's
// six positions, each with its caption and colours.
TEST(StageCaptions, AxisWob) {
  // Title, the first scene's eleven waits, the sky's wait and the key before
  // the equator; the key after it, the last two scenes' keys and the
  // farewell key.
  enum : std::size_t { kRetrograde = 11, kEquator = 14 };
  const StageScript script{"AxisWob", Keys({}, 15), "   "};
  const std::string later = " Representando o Equador num instante posterior. ";
  ExpectStageCaptions(script, RunStages(script),
                      {{"retrograde", kRetrograde, 0, Caption(3, 15, "Ponto Gama retrogradando."), 450},
                       {"equator 0", kEquator, 0, Caption(4, 15, " Representando o Equador num dado instante. ")},
                       {"equator 1", kEquator, 1, Caption(15, 8, later)},
                       {"equator 2", kEquator, 2, Caption(4, 15, later)},
                       {"equator 3", kEquator, 3, Caption(15, 8, later)},
                       {"equator 4", kEquator, 4, Caption(4, 15, later)},
                       {"equator 5", kEquator, 5, Caption(15, 8, later)}});
}

// The captions keyed on the mean anomaly, one frame a degree, in the three
// laws of one run.
TEST(StageCaptions, OrbLaws) {
  // Each law from the menu: its start caption, a pause some frames after its
  // last caption and "F"; the first law's three closing captions, the
  // second's one; "/" at the menu.
  enum : std::size_t { kFirstLaw = 3, kSecondLaw = 10, kThirdLaw = 15 };
  const StageScript script{"OrbLaws",
                           {" ", "1", "c", "{+5000}x", "F", "c", "c", "c", "2", "c", "{+23000}x", "F", "c", "3", "c",
                            "{+14000}x", "F"},
                           "/ "};
  ExpectStageCaptions(
      script, RunStages(script),
      {{"first law", kFirstLaw, 90, Caption(1, 15, "Lei 1: Os Planetas giram em torno do Sol em o'rbitas eli'pticas.")},
       {"second law, near", kSecondLaw, 30, Caption(4, 15, "Perto do Sol o planeta se move rapidamente.")},
       {"second law, far", kSecondLaw, 140, Caption(2, 0, "Longe do Sol o planeta se move lentamente.")},
       {"second law, areas", kSecondLaw, 220,
        Caption(14, 0, "Longe ou perto, em tempos iguais as a'reas hachuradas sa~o iguais.")},
       {"third law, periods", kThirdLaw, 30,
        Caption(4, 14, "O planeta mais distante demora mais para dar a volta ao Sol")},
       {"third law", kThirdLaw, 130,
        Caption(14, 0, "Lei 3: O quadrado do peri'odo e' proporcional ao cubo do semi-eixo maior")}});
}

// The Earth turning under its caption, from the first frame and again after
// the sidereal day's wait.
TEST(StageCaptions, TwoClock) {
  // Title, "=", the scene's six captions, the sidereal and the solar day's
  // waits; a pause, "F", the closing key, "/" at the menu.
  enum : std::size_t { kFirstDay = 8, kAfterSiderealDay = 9 };
  const StageScript script{"TwoClock", Keys({" ", "="}, 8, "c"), "{+100}xFc/ "};
  const Bar turning = Caption(11, 1, "Tempo passando e a Terra girando.");
  ExpectStageCaptions(script, RunStages(script),
                      {{"first day", kFirstDay, 0, turning}, {"after the sidereal day", kAfterSiderealDay, 0, turning}});
}

// The Earth moving on under its caption, which every frame but the first
// writes: after the first frame's captions, after the sidereal noon's and
// after the solar noon's.
TEST(StageCaptions, DaySpan) {
  // Title, start caption, the first frame's four captions, the sidereal and
  // the solar noon's three each; a pause, "F", the last key.
  enum : std::size_t { kFirstFrames = 6, kAfterSiderealNoon = 9, kAfterSolarNoon = 12 };
  const StageScript script{"DaySpan", Keys({" ", " "}, 10, "c"), "{+1000}xFc "};
  const Bar moving = Caption(10, 0, "Terra transladando e rodando");
  ExpectStageCaptions(script, RunStages(script),
                      {{"first frames", kFirstFrames, 1, moving},
                       {"after the sidereal noon", kAfterSiderealNoon, 1, moving},
                       {"after the solar noon", kAfterSolarNoon, 1, moving}});
}

// The observer's walk from the equator to the pole under its note.
TEST(StageCaptions, GeoShape) {
  // Title, two start captions, the three definitions; a pause and "F".
  constexpr std::size_t kWalk = 6;
  const StageScript script{"GeoShape", Keys({}, 6), "{+2750}xF "};
  ExpectStageCaptions(
      script, RunStages(script),
      {{"walk", kWalk, 0, Caption(5, 14, "Note que a latitude Geográfica e sempre (?) menor que a Astronômica.")}});
}

// The two stars going down: their caption from the first frame, and the one
// after the real star has set.
TEST(StageCaptions, BentRay) {
  // Title, "R", the scene's eleven captions, the first frame's and the set
  // star's; the last caption, "/" at the menu.
  enum : std::size_t { kDescent = 13, kAfterSetting = 14 };
  const StageScript script{"BentRay", Keys({" ", "R"}, 12), " / "};
  ExpectStageCaptions(
      script, RunStages(script),
      {{"descent", kDescent, 0,
        Caption(1, 15, "A estrela observada aparece (angularmente) mais acima que a estrela real.")},
       {"after setting", kAfterSetting, 0,
        Caption(5, 15, "Estrela real ja se pôs; por causa da refraçäo ela ainda é visível.")}});
}

// The two-line captions (rows 447 and 462) that stay while the Sun moves from
// a solstice or an equinox to the next.
TEST(StageCaptions, Seasons) {
  // Title, speed 5, "=", the four set-up captions, the five at the December
  // solstice, the March equinox's, June's, September's and December's;
  // "F" at the end prompt.
  enum : std::size_t { kToMarch = 13, kToJune = 14, kToSeptember = 15, kToDecember = 16 };
  const StageScript script{"Seasons", Keys({" ", "5", "{Enter}", "="}, 13), "F "};
  const Bar equalizing[] = {Caption(7, 0, "Conforme o Sol vai indo para o equador, os dois hemisferios"),
                            Caption(7, 0, "vao igualando as quantidades de calor recebidas")};
  // The far half's first step draws the rays before its captions.
  ExpectStageCaptions(
      script, RunStages(script),
      {{"to March, upper", kToMarch, 0, equalizing[0], 447},
       {"to March, lower", kToMarch, 0, equalizing[1]},
       {"to June, upper", kToJune, 0, Caption(7, 0, "Conforme o Sol vai indo para o Norte, o hemisferio Norte comeca a"),
        447},
       {"to June, lower", kToJune, 0, Caption(7, 0, "receber mais calor que o hemisferio Sul.")},
       {"to September, upper", kToSeptember, 1, equalizing[0], 447},
       {"to September, lower", kToSeptember, 1, equalizing[1]},
       {"to December, upper", kToDecember, 0,
        Caption(7, 0, "Conforme o Sol vai indo para o Sul, o hemisferio Sul comeca a"), 447},
       {"to December, lower", kToDecember, 0, Caption(7, 0, "receber mais calor que o hemisferio Norte.")}});
}

}  // namespace
}  // namespace animtest
