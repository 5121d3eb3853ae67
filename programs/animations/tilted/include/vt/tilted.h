// Tilted spheres: a sphere (the sky or the Earth) drawn as a circle in the
// plane of the screen, and the great and small circles on it (equator,
// ecliptic, meridians) as the flattened ellipses that a viewer slightly above
// the circle's plane sees. One projection serves Seasons, AxisWalk, AxisWob
// and SignRing; what differs between them (the arithmetic, the centre, the
// colours the far half does not cross, the wait after each point, whether the
// equator's outline is recorded) is a CircleVariant that each program keeps.
//
// Also here: the "sphere with a filled plane" (rim, equator plane filled light
// green, the sky above it light cyan, a globe at the centre and the poles),
// the ecliptic's poles and the small globe, which those programs draw alike.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include "vt/graph.h"
#include "vt/real48.h"
#include "vt/types.h"

namespace vt::tilted {

// How a variant computes the points of a circle.
enum class CircleArithmetic {
  // Every operation in the 6-byte real; rounding to pixels takes halves away
  // from zero.
  Real48,
  // The expressions in 80-bit floating point, each named intermediate (the
  // angles in radians, the centre's offset, the half-depth, the depth) stored
  // back as a 6-byte real; rounding to pixels takes halves to even.
  Extended,
};

// The outline of the equator ellipse, column by column: entry x is the
// half-height of the ellipse at screen column x (its far edge at cy - entry,
// its near edge at cy + entry); columns it does not cover hold 0. Columns
// outside 0..640 hold nothing: a read gives 0 and a write is ignored.
class EdgeTable {
 public:
  static constexpr long kLastColumn = 640;
  int At(long x) const { return x >= 0 && x <= kLastColumn ? v_[static_cast<std::size_t>(x)] : 0; }
  void Set(long x, long value) {
    if (x >= 0 && x <= kLastColumn) v_[static_cast<std::size_t>(x)] = static_cast<std::int16_t>(value);
  }
  void Clear() { v_.fill(0); }

 private:
  std::array<std::int16_t, kLastColumn + 1> v_{};
};

// One program's form of the circle routines.
struct CircleVariant {
  CircleArithmetic arithmetic = CircleArithmetic::Real48;
  int centreX = 0, centreY = 0;  // centre of the sphere on the screen
  bool skipWhite = false;        // the far half skips colour 15 as well as 10
  bool pointDelay = false;       // wait pointDelayMs after each point of each half
  unsigned pointDelayMs = 0;
  EdgeTable* edgeTable = nullptr;  // the equator call (tilt 90, latitude 0, "C") fills it
};

// Which half of a circle: the far one (mode "T", upper on the screen) or the
// near one (mode "F").
enum class Half { Far, Near };

struct Point {
  long x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

// The geometry of one circle: radius R, tilt of the sphere's axis in the
// screen plane (degrees; the axis end at latitude +90 lies at
// (cx - R cos tilt, cy - R sin tilt)), the circle's latitude on the sphere and
// the view factor k (the ellipse is Sqrt(1 - k^2) as deep as it is wide).
class ProjectedCircle {
 public:
  ProjectedCircle(const CircleVariant& variant, Real48 radius, Real48 tilt, Real48 circleLatitude,
                  Real48 viewFactor);
  // Half-width in steps, Round(R cos latitude). 0 (a latitude of +-90) leaves
  // no points: the routines then draw nothing.
  long N() const { return n_; }
  bool Empty() const { return n_ == 0; }
  // The point at cross position i (-n..n) on a half.
  Point At(Half half, long i) const;
  // |vertical offset| of the near point at cross position i from the centre,
  // rounded: the equator's edge at that column.
  long NearOffset(long i) const;
  bool IsEquatorCall() const { return isEquator_; }
  bool AxisVertical() const { return axisVertical_; }

 private:
  Extended Depth(Half half, long i) const;

  const CircleVariant& v_;
  long n_ = 0;
  Extended s_ = 0, h_ = 0, b_ = 0;  // values as the variant holds them
  Real48 sinE48_, cosE48_;          // Real48 arithmetic
  Extended sinE_ = 0, cosE_ = 0;    // Extended arithmetic
  bool isEquator_ = false, axisVertical_ = false;
};

// Draws the circle point by point as two polylines, far half then near half
// at each cross position: halfMode "T" the far half only, "F" the near half
// only, "C" both. A far segment is left out when the pixel at its end already
// has a skip colour (10, and 15 in the variants that skip white) and it steps
// at most 2 pixels across. Leaves the drawing colour at color; the line style
// is the caller's. In a variant with a table, the equator call records the
// equator's outline.
void DrawProjectedCircle(const CircleVariant& variant, Real48 radius, Real48 tilt, Real48 circleLatitude,
                         Real48 viewFactor, int color, char halfMode);
// The same circle in mode "C", then its near half again 3 pixels thick.
void DrawCircleThickNear(const CircleVariant& variant, Real48 radius, Real48 tilt, Real48 circleLatitude,
                         Real48 viewFactor, int color);
// Joins the points where the circle meets the equator's outline (the last
// matches, within 1 pixel, on each half); nothing when the axis is vertical or
// one half meets no edge. Reads the variant's table.
void DrawNodeLine(const CircleVariant& variant, Real48 radius, Real48 tilt, Real48 circleLatitude,
                  Real48 viewFactor, int color);

// ---------------------------------------------------------------------------
// A body (the Sun) stepping along one half of a circle

// Where the body is at step i: cross position i on the near half, -i on the
// far half, so a near run then a far run go once around the ellipse.
Point SunPosition(const ProjectedCircle& circle, Half half, long i);
// y = cy + edge on the near half, y = cy - edge on the far half.
bool IsEquatorCrossing(const CircleVariant& variant, Half half, Point p);
// Saves the 11 by 11 square around p into under, then draws the body in the
// current colour: a filled disc of radius 5 (solid fill 14) while it is above
// the equator's outline, only its outline below it.
void DrawSunAt(const CircleVariant& variant, Half half, Point p, ImageBuffer& under);
// Puts the saved square back.
void RestoreSunSquare(Point p, const ImageBuffer& under);

// The Sun on one half of a circle, one position a step: on the far half ("T")
// waiting 2 ms a step and left drawn at each crossing and at the end; on the
// near half ("F") waiting sunStepDelay a step and stopping at the first
// crossing (or the end), where one key is read, upper-cased into key.
void MoveSunOnCircle(const CircleVariant& variant, Real48 radius, Real48 tilt, Real48 circleLatitude,
                     Real48 viewFactor, int color, char halfMode, unsigned sunStepDelay, char& key);

// ---------------------------------------------------------------------------
// Figures

// Colour 9 with solid fill 9: a disc of radius r; colour 14: its lower half
// equator and a meridian, ellipses of radii (r, Round(2r / 5)) and
// (Round(2r / 5), r).
void DrawSmallGlobe(int x, int y, int r);

// value / aspect in the variant's arithmetic, rounded.
long ScaledByAspect(CircleArithmetic arithmetic, long value, Real48 aspect);

// The poles of a circle tilted by tiltDegrees on a sphere of radius r about the
// variant's centre, in colour 4 with solid fill 4: discs of radius 2 at r + 1,
// "PNE" and "PSE" beside them at r + 15.
void DrawEclipticPoles(const CircleVariant& variant, int r, Real48 tiltDegrees, Real48 aspect);

// The sphere with a filled plane: a sky of radius R about the variant's centre
// whose equator (or ecliptic) is a horizontal plane filled light green, the
// sky above it light cyan, a globe at the centre and the plane's poles.
struct PlaneSphere {
  int radius = 0;                    // R
  Real48 viewFactor = Real48(0.96);  // of the plane
  Real48 aspect = Real48(1);         // Xasp / Yasp
  int globeRadius = 0;               // the small globe at the centre (DrawSmallGlobe)
  String northLabel = "PN", southLabel = "PS";
  // A program's own globe in place of the small one.
  std::function<void()> globe = nullptr;
  // Where a program adds its own steps (captions, a label).
  std::function<void()> afterRim = nullptr, afterBorder = nullptr, afterPlaneFill = nullptr;
  // The green border that bounds the fills is removed right after the fills
  // (before the globe and the poles) instead of at the end.
  bool borderOffBeforeGlobe = false;
};
// In order: the rim (colour 9, radii R, R + 1, R + 2), the border (colour 2,
// radius R - 1), the plane (DrawCircleThickNear of latitude 0, tilt 90, colour
// 2), the plane's fill (solid 10 from the centre), the sky's fill (solid 11
// from R - 10 above the centre), the globe, the poles (colour 2, discs of
// radius 2 at R + 1 above and below, labels at R), the border off (colour 0).
void DrawSphereWithPlane(const CircleVariant& variant, const PlaneSphere& sphere);

}  // namespace vt::tilted
