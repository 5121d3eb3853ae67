// Colour pairs, upper-casing, the angle prompt, the delay calibration, the
// farewell box and the program starter.
#include "vt/textkit.h"
#include "vt/fielddomains.h"

#include <cmath>
#include <iostream>

#include "vt/crt.h"
#include "vt/dos.h"
#include "vt/numbers.h"

namespace vt {

Extended DelayFactor = 0;

void SetTextColors(int back, int fore) {
  TextBackground(back & 7);
  TextColor(fore & 15);
}

char UpCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

void UpperCaseString(String& s) {
  for (char& c : s) c = UpCase(c);
}

void AskAngleDMS(const String& prompt, Extended& degrees, Extended& minutes, Extended& seconds) {
  Write(prompt);
  Write(" [g m s] = ");
  ReadNumbers({&degrees, &minutes, &seconds});
}

void AskAngleDMS(const String& prompt, Extended& degrees, Extended& minutes, Extended& seconds, Extended limit) {
  Write(prompt);
  Write(" [g m s] = ");
  ReadNumbers({&degrees, &minutes, &seconds}, field::SexagesimalUpTo(limit));
}

namespace {

bool Acceptable(Extended interval, Extended& factor) {
  if (!(interval > 0)) return false;  // also refuses NaN
  factor = 1 / interval;
  return factor >= 0.5L && factor <= 2;
}

}  // namespace

Extended CalibrateDelayFactor(const DelayMeasurement& measure) {
  Extended factor = 1;
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (Acceptable(measure(), factor)) return factor;
  }
  return 1;
}

void MeasureDelayFactor(Extended& factor) {
  factor = CalibrateDelayFactor([] {
    const std::int64_t t0 = ClockMillis();
    Delay(1000);
    const std::int64_t t1 = ClockMillis();
    return static_cast<Extended>(t1 - t0) / 1000;
  });
}

void MeasureDelayFactor() { MeasureDelayFactor(DelayFactor); }

namespace {

const std::array<const char*, 18> kFarewellLines = {
    " ",
    "==================================",
    "=                                =",
    "=  Caro Usuario desse programa:  =",
    "=                                =",
    "==================================",
    " ",
    " ",
    " ",
    "Foi um prazer poder trabalhar com Voce!",
    " ",
    "Espero que o programa lhe tenha sido conveniente!",
    " ",
    " ",
    " ",
    "--------------  Ate a proxima vez! ----------------",
    " ",
    " ",
};

}  // namespace

void ShowFarewell() {
  ClrScr();
  TextBackground(12);
  ClrScr();
  Window(8, 3, 73, 23);
  TextBackground(15);
  ClrScr();
  Window(10, 4, 71, 22);
  TextBackground(12);
  TextColor(15);
  ClrScr();
  for (int i = 1; i <= 18; ++i) {
    const std::string_view line = kFarewellLines[static_cast<std::size_t>(i - 1)];
    GotoXY(32 - static_cast<int>(line.size() / 2), i);
    WriteLn(line);
  }
  GotoXY(2, 19);
  Write(String(52, ' ') + "T.Marvik");
  // The key is left queued for whoever reads the keyboard next.
  while (!KeyPressed()) {
  }
  Window(1, 1, 80, 25);
  TextBackground(1);
  TextColor(14);
  ClrScr();
}

void RunProgram(const String& name) {
  const String path = name.substr(0, 255);
  SwapVectors();
  const int error = Exec(path, " ");
  SwapVectors();
  // Nothing of a failed start shows on the screen: the caller just goes on.
  // One line on the error stream says why, for whoever looks.
  if (error != 0) {
    std::cerr << Cp850ToUtf8(path) << ": the program file could not be started (error " << error << ")\n";
  }
}

}  // namespace vt
