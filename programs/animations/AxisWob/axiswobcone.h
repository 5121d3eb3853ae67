// AxisWob's precession frame and one frame of its cone: the circle the
// celestial pole follows about the pole of the ecliptic, the Earth, the
// ecliptic plane, and the axis with the Earth's equator turning with it. Kept
// apart from the program so that a benchmark can time one frame.
#pragma once
#include "vt/graph.h"
#include "vt/real48.h"
#include "vt/types.h"

namespace vt::axiswob {

// The celestial pole at angle a (degrees) on its circle, moved by the
// offsets (r1, r2), and the Earth's pole below it.
struct Poles {
  int px = 0, py = 0;
  int qx = 0, qy = 0;
};
Poles PolesAt(Real48 degToRad, Extended degrees, int r1 = 0, int r2 = 0);
// The axis from the Earth's pole to the celestial pole, "PN" under its foot.
void DrawAxis(const Poles& poles);

// The pole of the ecliptic, the pole's circle (far half thin, near half in
// heavier dots), the Earth with the front half of its equator and the
// ecliptic plane.
void DrawPrecessionFrame(Real48 degToRad);

// Frame j (0..180) of the cone: the scene saved at (180, 50) put back, the
// axis at -2j degrees and the near half of the Earth's equator perpendicular
// to it.
void DrawConeFrame(Real48 degToRad, int j, const ImageBuffer& scene);

}  // namespace vt::axiswob
