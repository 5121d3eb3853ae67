#include "roads.h"

#include <ostream>

#include "vt/testkit.h"

namespace suitetest {
namespace {

using vt::testkit::Repeat;

// A key held until ms virtual milliseconds after the key before it was read.
std::string At(long ms, const std::string& keys) { return "{+" + std::to_string(ms) + "}" + keys; }

// The sphere programs' form: "=" draws the scene, every caption waits for a
// key (n of them, the closing "Tecle C para recomecar" the last), and "/" on
// the form again ends the program.
std::string SphereScene(int waits) { return " =" + Repeat("c", waits) + "/"; }

}  // namespace

const std::vector<Road>& Roads() {
  static const std::vector<Road> roads = {
      // The menu: its first subject's submenu, back, and "!".
      {.program = "SkyIndex", .keys = "xA@!",
       .text = "******** ACERTO DA DATA E DA HORA DO MICROCOMPUTADOR  *******"},

      // A: the date set through the form's first field, then "N".
      {.program = "SetClock", .keys = "xD2003 11 27{Enter}N", .text = "Data = 2003 11 27"},

      // E: the celestial sphere. The Sun's day at speed 5 is one 40 ms frame a
      // degree of its arc, 159 frames on 15 June at Sao Paulo.
      {.program = "ViewHelp", .keys = SphereScene(16),
       .caption = "V = Angulo vertical da posicao do Extraterrestre olhando nosso ceu!", .frameMs = 40, .frames = 159},
      {.program = "SunSweep", .keys = SphereScene(13),
       .caption = "Trajetoria descrita pelo Sol durante o dia", .frameMs = 40, .frames = 159},
      // One day's path, then "R" at the prompt back to the form.
      {.program = "SunArcs", .keys = " =" + Repeat("c", 12) + "r/", .caption = "[R]ecomecar ou [O]utro dia =",
       .frameMs = 40, .frames = 159},
      // One whole turn of the stars (360 frames of 41 ms at speed 7), paused and ended.
      {.program = "SkyRace", .keys = " =" + Repeat("x", 10) + At(360 * 41, "pF") + "x/",
       .caption = "Tecle C para recomecar", .frameMs = 41, .frames = 360},
      {.program = "ShadeDay", .keys = SphereScene(14),
       .caption = "Sol e sombra ao meio-dia. Sol no meridiano", .frameMs = 40, .frames = 159},
      // The noon shadow day after day through the four seasons' captions, then "F".
      {.program = "NoonShad", .keys = " =" + Repeat("x", 9) + At(400, "F") + "/",
       .caption = "Comeca o OUTONO no hemisferio Sul da Terra", .frameMs = 40, .frames = 280},
      {.program = "OneStar", .keys = SphereScene(11), .caption = "Tecle C para recomecar", .frameMs = 40,
       .frames = 205},
      // The stars set by themselves; the run ends when all have.
      {.program = "StarSet", .keys = SphereScene(11), .caption = "Tecle C para recomecar", .frameMs = 80,
       .frames = 298},
      // One whole circle of the four stars (360 frames, a 40 ms delay after each star).
      {.program = "CircStar", .keys = " =" + Repeat("x", 9) + At(360 * 4 * 40, "pF") + "x/",
       .caption = "Tecle C para recomecar", .frameMs = 40, .frames = 1440},
      // A year of the Sun on the ecliptic, one 80 ms day a step, through the
      // four seasons' captions; "F" ten days later.
      {.program = "SunYear", .keys = " =" + Repeat("x", 10) + At(800, "F") + "/",
       .caption = "Comeca o OUTONO no hemisferio Sul da Terra", .frameMs = 80, .frames = 280},
      // Speed 5, the whole scene's 13 captions, "F" at its end prompt.
      {.program = "Seasons", .keys = " 5{Enter}=" + Repeat(" ", 13) + "F",
       .caption = "[R]ecomecar ou [F]inalizar esse programa ?", .frameMs = 100, .frames = 100},
      // One cycle of day and night (its eight panels), paused and stopped in the next.
      {.program = "DuskKind", .keys = " =  " + Repeat(" ", 8) + At(131 * 40 + 1, "xF") + "/",
       .caption = "Centro do Sol a 18 graus abaixo do horizonte: come~a a Noite", .frameMs = 40,
       .frames = 182 + 131},
      // The slide show's nine captions; the program then ends.
      {.program = "AxisWalk", .keys = Repeat(" ", 10), .caption = "...variam a longitude e a latitude do local",
       .captionY = 440},
      // The four scenes of precession and nutation; the program then ends.
      {.program = "AxisWob", .keys = Repeat(" ", 17), .caption = "Representando o Equador num instante posterior.",
       .frameMs = 50, .frames = 181},

      // C: calendars.
      {.program = "DayKinds", .keys = SphereScene(15),
       .caption = "Dia Civil: intervalo de tempo entre duas meia-noites", .frameMs = 40, .frames = 159},
      // A sidereal and a solar day gone by, paused and ended, the closing key.
      {.program = "DaySpan", .keys = "  " + Repeat("c", 10) + At(50, "xF") + "c",
       .caption = "Notar que o dia solar demorou mais que o sideral para passar", .frameMs = 100, .frames = 49},
      // The two clocks through a sidereal and a solar day.
      {.program = "TwoClock", .keys = " =" + Repeat("c", 8) + At(50, "xF") + "c/",
       .caption = "Passaram 24 de tempo solar", .frameMs = 10, .frames = 362},
      // A year of noon shadows: the loop ends by itself one tropical year on.
      {.program = "YearLen", .keys = " =" + Repeat("x", 10) + "/", .caption = "Passou um Ano Tropico = 365,242199 dias",
       .frameMs = 40, .frames = 365},
      {.program = "LeapYr", .keys = " " + Repeat("c", 8) + "/",
       .caption = "ANO BISSEXTO e' o ano de 366 dias depois de 3 anos de 365 dias", .captionY = 450},
      // The feasts of 1995, printed, then "T".
      {.program = "Rorezavi", .keys = " 1995{Enter}IT", .text = "Pascoa                 =  1995 Abr  16",
       .file = "LPT1.txt", .fileText = "Pascoa                 =  1995 Abr  16"},

      // V: the default constellation charted.
      {.program = "EquMap", .keys = " = /", .caption = "[C]ontinuar"},
      {.program = "HorizMap", .keys = " = /", .caption = "[C]ontinuar"},
      {.program = "BeltMap", .keys = " = /", .caption = "[C]ontinuar"},

      // S: the Solar System. The geocentric view, the Sun once round the Earth.
      {.program = "OldModel", .keys = " G123" + At(36000, "xF") + "z/",
       .caption = "Movimento orbital dos astros moveis", .frameMs = 100, .frames = 360},
      // The Moon seen from the Earth, once round; the scene ends by itself.
      {.program = "TwoViews", .keys = " G123z/", .caption = "Movimentos aparentes do Sol e da Lua em torno da Terra",
       .frameMs = 70, .frames = 361},
      // The inner planet through one synodic turn, its five announcements.
      {.program = "Aspects", .keys = " Ic" + Repeat("c", 5) + At(50, "xF") + "/",
       .caption = "Conjuncao Inferior: planeta entre o Sol e a Terra", .frameMs = 100, .frames = 197},
      {.program = "OrbScale", .keys = " T xF/", .caption = "O raio da Terra e' de 6378 km.     [F]im"},
      // Speed 5 (50 ms a two-hour step), the Moon's 28-day cycle, then "/" at the restart prompt.
      {.program = "SpinOrb", .keys = " 5{Enter} " + At(28 * 12 * 50 + 50, "xF") + "/", .frameMs = 50,
       .frames = 28 * 12},
      // The first law: the planet once round its orbit.
      {.program = "OrbLaws", .keys = " 1c" + At(18100, "xF") + "ccc/",
       .caption = "O Sol sempre se encontra no foco da elipse.", .frameMs = 50, .frames = 360},

      // L: the Moon. Luminous and lit bodies; "#" ends at the menu.
      {.program = "MoonFace", .keys = " D      #", .frameMs = 150, .frames = 92},

      // I: eclipses.
      {.program = "ScaleCmp", .keys = " T   /", .caption = "Comparacao entre os tamanhos do Sol, da Terra e da Lua"},
      {.program = "RedMoon", .keys = " " + Repeat("c", 14) + "/",
       .caption = "[R]ecomecar ou [/]Finalizar esse programa ?", .frameMs = 500, .frames = 15},

      // O: comets. The first orbit with its panels; "F" later ends the program.
      {.program = "TailGrow", .keys = " abcdeg" + At(2000, "xF"),
       .caption = "Muito perto do Sol, o vento solar assopra a cabeleira, formando a Cauda."},
      // The planets, the open orbit and the captured one.
      {.program = "IceCloud", .keys = " c123" + At(1000, "xF") + "k456" + At(2000, "xF") + "/",
       .caption = "Orbita de cometa nao periodico. Escapa do Cinturao e retorna a ele."},

      // N: the twilight table of the form's defaults, its chart, and "T".
      {.program = "DuskPlot", .keys = " =T", .file = "Crepuscu.sol",
       .fileText = "1995  6 15 Qui"},
      // The refraction scene: the star setting from 90 to 21 degrees.
      {.program = "BentRay", .keys = " R" + Repeat(" ", 13) + "/",
       .caption = "Estrela real esta t~o abaixo do horizonte que nem com a refra~~o ~ vis~vel.", .frameMs = 400,
       .frames = 70},

      // D: the flattened Earth's animation; the program then ends.
      {.program = "GeoShape", .keys = Repeat(" ", 7),
       .caption = "Nos p~los e no equador, a latitude Geogr~fica ~ igual ~ Astron~mica.", .frameMs = 500, .frames = 91},
      // The zodiac show from the form, its fifteen waits.
      {.program = "SignRing", .keys = " =" + Repeat(" ", 14) + "/",
       .caption = "Quando coincidir, para os Astrologos comecara a Era de Aquario.", .frameMs = 10, .frames = 361},

      // Not in the menu.
      {.program = "SkyPose", .keys = " N" + Repeat("x", 11) + "K",
       .caption = "Plano Vertical que passa pelo Extra-terrestre olhando a Terra!", .frameMs = 40, .frames = 159},
      {.program = "TopMap", .keys = " = /", .caption = "[C]ontinuar"},
      {.program = "MoonCyc", .keys = " D      /", .frameMs = 150, .frames = 92},
  };
  return roads;
}

void PrintTo(const Road& road, std::ostream* os) { *os << road.program; }

const Road* RoadOf(const std::string& program) {
  for (const Road& r : Roads()) {
    if (program == r.program) return &r;
  }
  return nullptr;
}

}  // namespace suitetest
