// Runs one dialogue of the text kit, chosen by TEXTKIT_PROBE, and reports on
// standard output what it returned and what the keyboard still holds.
//   title     ShowTitleScreen with the parameters of TEXTKIT_PROGRAM and a
//             fixed set of lines of every kind of length
//   farewell  ShowFarewell
//   picker    SelectCity
#include <cstdio>
#include <cstdlib>
#include <string>

#include "vt/crt.h"
#include "vt/numbers.h"
#include "vt/runtime.h"
#include "vt/textkit.h"

namespace {

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// What is left in the keyboard, as codes.
void ReportQueue() {
  std::printf("queued:");
  while (vt::KeyPressed()) std::printf(" %d", static_cast<unsigned char>(vt::ReadKey()));
  std::printf("\n");
}

}  // namespace

int main() {
  const std::string what = Env("TEXTKIT_PROBE");
  if (what == "title") {
    const vt::TitleLines lines = vt::TitleLinesAt({
        {1, std::string(62, 'E')},  // even, fills the box
        {2, std::string(59, 'O')},  // odd, the longest of the suite
        {3, "ABCD"},
        {4, "ABCDE"},
        {5, ""},
        {18, "Z"},
    });
    const char key = vt::ShowTitleScreen(vt::TitleParamsFor(Env("TEXTKIT_PROGRAM")), lines);
    std::printf("key: %d\nattr: %d\nwindow-home: %d %d\n", static_cast<unsigned char>(key), vt::TextAttr(),
                vt::WhereX(), vt::WhereY());
    ReportQueue();
  } else if (what == "farewell") {
    // The key that closes the box stays queued: it goes back to the program
    // that started this one.
    vt::ShowFarewell();
    std::printf("attr: %d\n", vt::TextAttr());
  } else if (what == "picker") {
    vt::CityRecord city;
    city.cityName = "Antes";
    const vt::CityChoice choice = vt::SelectCity(city);
    std::printf("choice: %d\nname: [%s]\ncode: [%s]\nlat: %s %s %s\n", static_cast<int>(choice),
                city.cityName.c_str(), city.stateCode.c_str(), vt::FormatReal(city.latDeg, 0, 2).c_str(),
                vt::FormatReal(city.latMin, 0, 2).c_str(), vt::FormatReal(city.latSec, 0, 2).c_str());
  } else {
    std::fprintf(stderr, "TEXTKIT_PROBE must be title, farewell or picker\n");
    return 2;
  }
  vt::Halt(0);
}
