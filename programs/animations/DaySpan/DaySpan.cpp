// DaySpan: the solar day and the sidereal day. The Earth moves on its orbit
// about the Sun while it turns; a vertical line from the observer points to
// the far "Gama" point. Each time the Gama point is overhead again a sidereal
// day has passed (every 45 frames); the Sun is overhead again a little later
// (every 48 frames): a solar day.
#include <cmath>

#include "vt/crt.h"
#include "vt/graph.h"
#include "vt/graphkit.h"
#include "vt/motion.h"
#include "vt/numbers.h"
#include "vt/real48.h"
#include "vt/runtime.h"
#include "vt/textkit.h"

namespace {

using namespace vt;

constexpr int OrbitRadius = 150;
constexpr int EarthRadius = 20;
constexpr Extended OrbitStep = 0.5L;

int SunCentreX = 0, SunCentreY = 0;
int EarthCenterX = 0, EarthCenterY = 0;
Extended OrbitAngle = 0;
int SpinAngle = 0;
int ObserverFootX = 0, ObserverFootY = 0;
int ObserverHeadX = 0, ObserverHeadY = 0;
ImageBuffer EarthImage;
ImageBuffer EarthPictureImage;
Real48 DelayScale;
bool StopRequested = false;
char Key = 0;

int RoundToInt(Extended x) { return static_cast<int>(Round(x)); }

// The Sun at the centre of the orbit: a yellow disc of radius 15 labelled
// "Sol" in the default font.
void DrawLargeSunDisc() {
  motion::FilledDisc(SunCentreX, SunCentreY, 15, 14);
  SetColor(4);
  OutTextXY(SunCentreX - 10, SunCentreY - 3, "Sol");
}

void DrawEarthOrbit() {
  SetColor(9);
  Circle(SunCentreX, SunCentreY, OrbitRadius);
}

void SaveEarthSquare(ImageBuffer& buffer) {
  GetImage(EarthCenterX - 20, EarthCenterY - 20, EarthCenterX + 20, EarthCenterY + 20, buffer);
}

// The point at distance r from the Earth's centre in the observer's direction.
void ObserverPoint(int r, int& x, int& y) {
  const Extended a = SpinAngle * kRadPerDegree;
  x = EarthCenterX + RoundToInt(r * std::cos(a));
  y = EarthCenterY - RoundToInt(r * std::sin(a));
}

// The solar-noon test compares the observer's direction with the direction
// away from the Sun, both in the range above 0 up to 360.
bool FacesTheSun() {
  return SpinAngle == motion::TurnAboveZero(OrbitAngle - 180);
}

void DrawTurnedPart() {
  SetFillStyle(SolidFill, 4);
  SetColor(4);
  if (SpinAngle >= 90) {
    PieSlice(EarthCenterX, EarthCenterY, 90, SpinAngle, EarthRadius);
  } else {
    PieSlice(EarthCenterX, EarthCenterY, 90, 360, EarthRadius);
    PieSlice(EarthCenterX, EarthCenterY, 0, SpinAngle, EarthRadius);
  }
}

// The Sun-Earth line, the line up to the Gama point with its label and star,
// and the observer's head and body: in their colours, or erased in colour 0.
void DrawFrameLines(bool erase) {
  const auto colour = [erase](int c) { return erase ? 0 : c; };
  SetColor(colour(14));
  Line(SunCentreX, SunCentreY, EarthCenterX, EarthCenterY);
  SetColor(colour(4));
  Line(ObserverFootX, ObserverFootY - 2, ObserverFootX, 50);
  OutTextXY(ObserverFootX + 10, 37, "Ponto Gama");
  DrawUprightStar(ObserverFootX, 40, 3, 5, colour(4));
  SetColor(colour(2));
  SetFillStyle(SolidFill, colour(10));
  PieSlice(ObserverHeadX, ObserverHeadY, 0, 360, 2);
  Line(ObserverHeadX, ObserverHeadY, ObserverFootX, ObserverFootY);
}

void RunAnimation() {
  OrbitAngle = 270;
  SpinAngle = 90;
  StopRequested = false;
  const unsigned frameDelay = static_cast<unsigned>(Round(DelayScale * Real48(100)));
  do {
    const bool first = OrbitAngle == 270;
    PutImage(EarthCenterX - 20, EarthCenterY - 20, EarthImage, CopyPut);
    const Extended a = OrbitAngle * kRadPerDegree;
    EarthCenterX = SunCentreX + RoundToInt(OrbitRadius * std::cos(a));
    EarthCenterY = SunCentreY - RoundToInt(OrbitRadius * std::sin(a));
    SaveEarthSquare(EarthImage);
    if (first) {
      motion::FilledDisc(EarthCenterX, EarthCenterY, EarthRadius, 9);
      ShowMessageBarWait(462, 9, 15, "Terra num ponto de sua orbita");
      SaveEarthSquare(EarthPictureImage);
    } else {
      PutImage(EarthCenterX - 20, EarthCenterY - 20, EarthPictureImage, CopyPut);
    }
    DrawTurnedPart();
    ObserverPoint(EarthRadius, ObserverFootX, ObserverFootY);
    ObserverPoint(EarthRadius + 10, ObserverHeadX, ObserverHeadY);
    DrawFrameLines(false);
    if (first) {
      ShowMessageBarWait(462, 14, 0, "Para o observador e' meio-dia solar e meio-dia sideral");
      ShowMessageBarWait(462, 4, 15, "Meio-dia solar: o Sol se encontra bem acima da cabeca do observador");
      ShowMessageBarWait(462, 9, 15,
                         "Meio-dia sideral: a \"estrela\" Gama se encontra bem acima da cabeca do observador");
    } else {
      ShowMessageBar(462, 10, 0, "Terra transladando e rodando");
    }
    if (SpinAngle == 90 && !first) {
      ShowMessageBarWait(462, 3, 15, "O ponto Gama esta' em cima da cabeca do observador novamente");
      ShowMessageBarWait(462, 12, 15, "E' meio-dia sideral de novo: passou um dia sideral");
      ShowMessageBarWait(462, 5, 15, "Note que ainda nao passou um dia solar");
    }
    if (!first && FacesTheSun()) {
      ShowMessageBarWait(462, 3, 15, "O Sol esta' em cima da cabeca do observador novamente");
      ShowMessageBarWait(462, 14, 0, "E' meio-dia solar de novo: passou um dia solar");
      ShowMessageBarWait(462, 6, 0, "Notar que o dia solar demorou mais que o sideral para passar");
    }
    DrawLargeSunDisc();
    Delay(frameDelay);
    if (PollPauseKey(PauseMode::Standard, Key)) {
      StopRequested = true;
    } else {
      StopRequested = false;
      OrbitAngle += OrbitStep;
      SpinAngle += RoundToInt(OrbitStep * 15);
      if (SpinAngle > 360) SpinAngle -= 360;
    }
    DrawFrameLines(true);
    DrawLargeSunDisc();
    DrawEarthOrbit();
  } while (!StopRequested);
}

}  // namespace

int main() {
  ShowTitleScreen(TitleParamsFor("DaySpan"),
                  TitleLinesAt({{1, "EXPLICACAO SOBRE"}, {3, "DIA SOLAR"}, {5, "E"}, {7, "DIA SIDERAL"}}));
  MeasureDelayFactor();
  DelayScale = DelayFactor;
  InitGraphics();
  SunCentreX = ScreenMaxX / 2;
  SunCentreY = ScreenMaxY / 2;
  EarthCenterX = SunCentreX;
  EarthCenterY = SunCentreY;
  EarthImage.assign(ImageSize(0, 0, 40, 40), 0);
  DrawTitleFrame(1, 0, 3, 9, "Dia Solar e Dia Sideral");
  ShowMessageBarWait(462, 3, 15, "Tecle:     C para Continuar ");
  DrawLargeSunDisc();
  SaveEarthSquare(EarthImage);
  DrawEarthOrbit();
  RunAnimation();
  ReadKey();
  CloseGraph();
  ShowFarewell();
  Halt(0);
}
