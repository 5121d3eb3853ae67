// The comet of the comet programs (IceCloud, TailGrow): its figure (nucleus,
// coma and a tail pointing away from the Sun), the dotted ellipse of its orbit
// and its motion along that ellipse by the eccentric anomaly, the coma and the
// tail growing as it nears the Sun at the right-hand focus.
//
// The ellipse is given by its centre and its semi-axes (semiMajor along x,
// semiMinor along y, semiMinor < semiMajor <= 255: the squares are formed in
// 16-bit unsigned arithmetic). The Sun stands at (centerX + c, centerY) with
// c = Sqrt(semiMajor^2 - semiMinor^2).
#pragma once
#include <functional>

#include "vt/graph.h"
#include "vt/types.h"

namespace vt::comets {

// The fixed parts of the figure that MoveComet draws.
inline constexpr int kNucleusRadius = 3;
inline constexpr int kNucleusColor = 9;   // light blue
inline constexpr int kComaColor = 14;     // yellow
inline constexpr int kTailColor = 3;      // cyan
inline constexpr int kTailHalfWidth = 10;  // degrees
// The square saved under the comet: 60 pixels each side of its centre.
inline constexpr int kSpriteHalfSide = 60;

// The sectors that make a tail of direction tailAngle and half-width
// halfWidth (degrees): one sector, or two when the tail crosses 0 degrees.
struct TailSectors {
  int count = 1;
  int start[2] = {0, 0};
  int end[2] = {0, 0};
};
TailSectors TailSectorsFor(int tailAngle, int halfWidth);

// One comet figure centred at (x, y): the tail (interleaved fill), then the
// coma and the nucleus (solid discs) over it. Leaves the colour and the fill
// style of the nucleus.
void DrawComet(int x, int y, int nucleusRadius, int nucleusColor, int comaRadius, int comaColor, int tailLength,
               int tailColor, int tailAngle, int halfWidth);

// Dots the whole ellipse (361 points, 0..360 degrees), only its quarter
// 270..360, or only its quarter 0..90 (91 points each).
void PlotOrbit(int centerX, int centerY, int semiMajor, int semiMinor, int color);
void PlotOrbitFourthQuarter(int centerX, int centerY, int semiMajor, int semiMinor, int color);
void PlotOrbitFirstQuarter(int centerX, int centerY, int semiMajor, int semiMinor, int color);

// The eccentricity of the ellipse.
Extended OrbitEccentricity(int semiMajor, int semiMinor);
// The centre's x of the ellipse whose right-hand focus is at sunX:
// sunX - Round(c).
int OrbitCenterX(int sunX, int semiMajor, int semiMinor);

// What one frame of the motion shows: the eccentric anomaly (degrees, 1..360),
// the comet's place and its figure.
struct CometFrame {
  int anomaly = 0;
  int x = 0, y = 0;
  int nucleusRadius = kNucleusRadius;
  int comaRadius = 0;
  int tailLength = 0;
  int tailAngle = 0;  // the true anomaly in whole degrees: away from the Sun
};

// The frame at eccentric anomaly `anomaly` degrees: coma Round(comaFactor *
// (cos E + 1)), tail Round(tailFactor * (cos E + 1)^4 - coma) but not below 0.
CometFrame CometFrameAt(int centerX, int centerY, int semiMajor, int semiMinor, int anomaly, Extended comaFactor,
                        Extended tailFactor);

// The values that tell one use of MoveComet from another.
struct CometRun {
  int startAnomaly = 180;  // E of the first frame
  int stopAnomaly = 0;     // the run ends when E has become this (0: only by "F")
  Extended comaFactor = 3;
  Extended tailFactor = 3;
  Extended delayK = 5;      // the frame delay is Round(delayK * delayScale) ms
  Extended delayScale = 1;  // the program's delay scale
  // Runs after each frame is drawn, before its delay (TailGrow's captions).
  std::function<void(const CometFrame&)> stage;
};

// IceCloud's comet on its small ellipse: from aphelion, until "F".
CometRun FullOrbitRun(Extended delayScale);
// IceCloud's comet on its open orbit: from E = 270 round the Sun to E = 89.
CometRun HalfOrbitRun(Extended delayScale);
// TailGrow's comet: from aphelion, until "F", with a stage step per frame.
CometRun StagedRun(Extended delayScale, std::function<void(const CometFrame&)> stage);

// The square saved under the comet between two frames.
struct CometSprite {
  ImageBuffer buffer;
  bool firstFrame = true;  // nothing to put back yet
  int x = 0, y = 0;        // the comet's last place
};

// One frame's drawing: puts back the square saved at the last place (unless
// this is the first frame), saves the square at the frame's place and draws
// the figure there.
CometFrame DrawCometFrame(CometSprite& sprite, const CometRun& run, int centerX, int centerY, int semiMajor,
                          int semiMinor, int anomaly);

// Moves the comet on the ellipse frame by frame until the run stops: each
// frame puts back the square saved at the last place, saves the square at
// the new place, draws the figure, runs the stage step, waits its delay and
// applies the pause rule (a waiting key pauses; "F" as the next key ends the
// run at once; that key is left in key). The last figure stays on the screen.
void MoveComet(const CometRun& run, int centerX, int centerY, int semiMajor, int semiMinor, char& key);

}  // namespace vt::comets
