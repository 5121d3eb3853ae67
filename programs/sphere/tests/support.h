// What the sphere programs' tests share beside the test kit: the captions of
// the sphere scenes, running a program's form and scene headless, finding its
// form screens, and the pixels of the sphere view's daily circles.
#pragma once
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "vt/testfixtures.h"
#include "vt/testkit.h"
#include "vt/testscreens.h"
#include "vt/types.h"

namespace spheretest {

using namespace vt::testkit;

// The captions most sphere scenes show.
inline const Bar kStart{3, 15, "Tecle:     C para Continuar     P para Parar a imagem      F para Finalizar"};
inline const Bar kEarth1{14, 1, "Posicao da pessoa na Terra, na latitude escolhida"};
inline const Bar kEarth2{2, 15, "Posicao do horizonte da pessoa, na latitude escolhida"};
inline const Bar kFloor{2, 15, "Chao: Plano horizontal"};
inline const Bar kSky{11, 0, "Ceu visto pelo observador"};
inline const Bar kObserver{1, 15, "Pessoa pesquisando a sombra do gnonom"};
inline const Bar kCardinal{15, 0, "Pontos Cardeais N,S,L e O"};
inline const Bar kEquator{4, 15, "Equador Celeste"};
inline const Bar kMeridian{1, 15, "Meridiano Local"};
inline const Bar kPath{14, 0, "Trajetoria descrita pelo Sol durante o dia"};
inline const Bar kMorning{9, 15, "Sol antes do meio-dia"};
inline const Bar kNoon{12, 15, "Sol ao meio-dia. Sol no meridiano"};
inline const Bar kShadowNoon{12, 15, "Sol e sombra ao meio-dia. Sol no meridiano"};
inline const Bar kNotVisible{14, 0, "O Sol nao eh visivel nesse lugar e nessa data!"};
inline const Bar kVerticalPlane{6, 15, "Plano Vertical que passa pelo Extra-terrestre olhando a Terra!"};
inline const Bar kClose{5, 15, "Tecle C para recomecar"};
inline const Bar kShadow{15, 0, "Sombra do gnomon ao meio-dia"};
inline const Bar kNoShadow{8, 15, "Sol abaixo do horizonte: nao ha sombra!"};

// The text screens of a run at which a sky-motion form waits for its key
// (the cursor on the key prompt's row, the form's last), in order; forms of
// any length.
std::vector<const TextShot*> FormShots(const RunResult& run);

// Runs a program with the title key, then keys, then "/" and the farewell
// key. clock is the virtual clock's start.
RunResult RunForm(const std::string& program, const std::string& keys,
                  const std::string& clock = "1995-06-15 10:00:00.00");

// Runs a program: the title key, the form keys, "=", the scene keys, then
// "/" and the farewell key. Keys left over after the scene only redraw the
// form ("z" means nothing there).
RunResult RunScene(const std::string& program, const std::string& formKeys, const std::string& sceneKeys,
                   const std::string& clock = "1995-06-15 10:00:00.00");

using Pixels = std::set<std::pair<int, int>>;
// The pixels of a daily circle as the sphere view draws it, on a clean screen
// (the sphere's centre at (cx, cy)).
Pixels DiurnalPixels(int r, int start, int end, vt::Extended lat, vt::Extended dec, vt::Extended h = 10,
                     vt::Extended v = 20, int cx = 319, int cy = 318);
// The one pixel of a daily circle at angle t; (-1, -1) when it is off the screen.
std::pair<int, int> CirclePoint(int r, int t, vt::Extended lat, vt::Extended dec, vt::Extended h = 10,
                                vt::Extended v = 20, int cx = 319, int cy = 318);
// The Sun's declination at 0h of a day (of 1995 when no year is given).
vt::Extended SunDeclination(vt::Extended year, int month, int day);
vt::Extended SunDeclination(int month, int day);
// The share of the pixels that have colour color on a screen.
double ShareOf(const GraphShot& shot, const Pixels& pixels, int color);

}  // namespace spheretest
