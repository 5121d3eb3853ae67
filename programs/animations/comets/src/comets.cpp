// The comet figure, its orbit's dots and its motion.
#include "vt/comets.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "vt/anglemath.h"
#include "vt/crt.h"
#include "vt/graph.h"
#include "vt/numbers.h"
#include "vt/textkit.h"

namespace vt::comets {

namespace {

// Both ends are inclusive, so a quarter plots 91 dots and 0..360 plots the rightmost point twice.
// The sine term is subtracted because screen y grows downwards.
void PlotArc(int centerX, int centerY, int semiMajor, int semiMinor, int color, int from, int to) {
  for (int i = from; i <= to; ++i) {
    const Extended a = i * kRadPerDegree;
    PutPixel(centerX + static_cast<int>(Round(semiMajor * std::cos(a))),
             centerY - static_cast<int>(Round(semiMinor * std::sin(a))), color);
  }
}

// The semi-axes are 16-bit words and their squares wrap as such words do.
std::uint16_t FocalSquare(int semiMajor, int semiMinor) {
  // Each square wraps before the subtraction: 200 gives 40000, but 256 would give 0. The unsigned
  // result also keeps the callers' square roots from a negative argument.
  const std::uint16_t a = WrapU16(semiMajor), b = WrapU16(semiMinor);
  return WrapU16(static_cast<long>(WrapU16(long{a} * a)) - static_cast<long>(WrapU16(long{b} * b)));
}

}  // namespace

TailSectors TailSectorsFor(int tailAngle, int halfWidth) {
  // Each end is corrected by one turn at most, so tailAngle is expected within 0..360. For 355 and
  // 10 the ends are 345 and 365, the latter becoming 5; end < start then marks the crossing.
  int start = tailAngle - halfWidth;
  if (start < 0) start += 360;
  int end = tailAngle + halfWidth;
  // Exactly 360 is kept: direction 350 stays the single sector 340..360.
  if (end > 360) end -= 360;
  TailSectors s;
  if (end >= start) {
    s.count = 1;
    s.start[0] = start;
    s.end[0] = end;
  } else {  // across the 0-degree direction
    s.count = 2;
    s.start[0] = start;
    s.end[0] = 360;
    s.start[1] = 0;
    s.end[1] = end;
  }
  return s;
}

void DrawComet(int x, int y, int nucleusRadius, int nucleusColor, int comaRadius, int comaColor, int tailLength,
               int tailColor, int tailAngle, int halfWidth) {
  SetColor(tailColor);
  SetFillStyle(InterleaveFill, tailColor);
  const TailSectors tail = TailSectorsFor(tailAngle, halfWidth);
  for (int i = 0; i < tail.count; ++i) Sector(x, y, tail.start[i], tail.end[i], tailLength, tailLength);
  // The discs cover the tail from the centre outwards, so it shows only where tailLength exceeds
  // comaRadius.
  SetColor(comaColor);
  SetFillStyle(SolidFill, comaColor);
  Sector(x, y, 0, 360, comaRadius, comaRadius);
  SetColor(nucleusColor);
  SetFillStyle(SolidFill, nucleusColor);
  Sector(x, y, 0, 360, nucleusRadius, nucleusRadius);
}

void PlotOrbit(int centerX, int centerY, int semiMajor, int semiMinor, int color) {
  PlotArc(centerX, centerY, semiMajor, semiMinor, color, 0, 360);
}
void PlotOrbitFourthQuarter(int centerX, int centerY, int semiMajor, int semiMinor, int color) {
  PlotArc(centerX, centerY, semiMajor, semiMinor, color, 270, 360);
}
void PlotOrbitFirstQuarter(int centerX, int centerY, int semiMajor, int semiMinor, int color) {
  PlotArc(centerX, centerY, semiMajor, semiMinor, color, 0, 90);
}

Extended OrbitEccentricity(int semiMajor, int semiMinor) {
  // For 200 and 150 this is Sqrt(17500) / 200, about 0.661. A semiMajor that wraps to 0 would
  // divide by zero.
  return std::sqrt(static_cast<Extended>(FocalSquare(semiMajor, semiMinor))) / WrapU16(semiMajor);
}

int OrbitCenterX(int sunX, int semiMajor, int semiMinor) {
  // For sunX 320 and axes 80 and 50, Sqrt(3900) rounds to 62 and the centre is 258.
  return sunX - static_cast<int>(Round(std::sqrt(static_cast<Extended>(FocalSquare(semiMajor, semiMinor)))));
}

CometFrame CometFrameAt(int centerX, int centerY, int semiMajor, int semiMinor, int anomaly, Extended comaFactor,
                        Extended tailFactor) {
  const Extended e = OrbitEccentricity(semiMajor, semiMinor);
  // Equals semiMinor / semiMajor, the factor that the sine of the true anomaly needs.
  const Extended q = std::sqrt(1 - e * e);
  const Extended a = anomaly * kRadPerDegree;
  const Extended cosE = std::cos(a), sinE = std::sin(a);
  CometFrame f;
  f.anomaly = anomaly;
  f.x = centerX + static_cast<int>(Round(semiMajor * cosE));
  f.y = centerY - static_cast<int>(Round(semiMinor * sinE));
  f.comaRadius = static_cast<int>(Round(comaFactor * (cosE + 1)));
  const Extended grown = (cosE + 1) * (cosE + 1) * (cosE + 1) * (cosE + 1);
  // The coma is subtracted already rounded. With factors 3 and 3, E = 360 gives coma 6 and tail 48
  // - 6 = 42; with 5 and 4, E = 90 gives 4 - 5, which is raised to 0.
  f.tailLength = static_cast<int>(Round(tailFactor * grown - f.comaRadius));
  if (f.tailLength < 0) f.tailLength = 0;
  // The true anomaly: the comet's direction as seen from the Sun at the focus.
  const Extended d = 1 - e * cosE;
  Extended v = 0;
  // Sine and cosine together fix the quadrant. For axes 80 and 50 at E = 90 they are 0.625 and
  // about -0.781, giving 141 degrees.
  AngleFromSinCos(q * sinE / d, (cosE - e) / d, v);
  f.tailAngle = static_cast<int>(Round(v / kRadPerDegree));
  return f;
}

CometRun FullOrbitRun(Extended delayScale) {
  CometRun run;
  run.startAnomaly = 180;
  run.stopAnomaly = 0;
  run.comaFactor = 3;
  run.tailFactor = 3;
  run.delayK = 5;
  run.delayScale = delayScale;
  return run;
}

CometRun HalfOrbitRun(Extended delayScale) {
  CometRun run = FullOrbitRun(delayScale);
  run.startAnomaly = 270;
  // The stop value itself is not drawn: 270..360 and 1..89 make 180 frames.
  run.stopAnomaly = 90;
  return run;
}

CometRun StagedRun(Extended delayScale, std::function<void(const CometFrame&)> stage) {
  CometRun run;
  run.startAnomaly = 180;
  run.stopAnomaly = 0;
  run.comaFactor = 5;
  run.tailFactor = 4;
  // Rounded only after scaling, so a delayScale of 100 gives 70 ms.
  run.delayK = 0.7L;
  run.delayScale = delayScale;
  run.stage = std::move(stage);
  return run;
}

CometFrame DrawCometFrame(CometSprite& sprite, const CometRun& run, int centerX, int centerY, int semiMajor,
                          int semiMinor, int anomaly) {
  constexpr int h = kSpriteHalfSide;
  // The old square must go back before the new one is saved: the two overlap, and the save would
  // otherwise pick up the old figure. Anything a stage step draws inside the square is overwritten
  // here too.
  if (!sprite.firstFrame) PutImage(sprite.x - h, sprite.y - h, sprite.buffer, CopyPut);
  const CometFrame f = CometFrameAt(centerX, centerY, semiMajor, semiMinor, anomaly, run.comaFactor, run.tailFactor);
  sprite.x = f.x;
  sprite.y = f.y;
  // Saved before drawing, so the buffer holds the background alone. The figure must stay within 60
  // pixels of its centre or it leaves traces; StagedRun's longest tail is 64 - 10 = 54.
  GetImage(f.x - h, f.y - h, f.x + h, f.y + h, sprite.buffer);
  sprite.firstFrame = false;
  DrawComet(f.x, f.y, f.nucleusRadius, kNucleusColor, f.comaRadius, kComaColor, f.tailLength, kTailColor, f.tailAngle,
            kTailHalfWidth);
  return f;
}

void MoveComet(const CometRun& run, int centerX, int centerY, int semiMajor, int semiMinor, char& key) {
  CometSprite sprite;
  // Corners 0 and 120 are inclusive, giving the same 121 by 121 square that DrawCometFrame saves.
  sprite.buffer.reserve(ImageSize(0, 0, 2 * kSpriteHalfSide, 2 * kSpriteHalfSide));
  const unsigned delayMs = static_cast<unsigned>(Round(run.delayK * run.delayScale));
  int anomaly = run.startAnomaly;
  for (;;) {
    const CometFrame f = DrawCometFrame(sprite, run, centerX, centerY, semiMajor, semiMinor, anomaly);
    if (run.stage) run.stage(f);
    Delay(delayMs);
    if (PollPauseKey(PauseMode::Standard, key)) break;
    anomaly = anomaly == 360 ? 1 : anomaly + 1;  // E = 0 is never used, 360 is
    // Tested after the step, so the start frame is drawn even if it equals stopAnomaly.
    if (run.stopAnomaly != 0 && anomaly == run.stopAnomaly) break;
  }
}

}  // namespace vt::comets
