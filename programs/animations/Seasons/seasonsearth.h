// Seasons' Earth picture: the Earth with its equator and axis, and the Sun
// beside it with the two bundles of rays that show which hemisphere gets more
// light. Kept apart from the program so that a benchmark can time one step.
#pragma once
#include "vt/graph.h"
#include "vt/real48.h"

namespace vt::seasons {

// Draws the Earth disc (radius r + 2) about (x, y), its equator, axis and
// labels, and keeps the clean picture, the rectangle (x - r, y - r - 30) to
// (x + d + 20, y + r + 30), in earthImage.
void DrawSeasonsEarth(int x, int y, int r, int d, ImageBuffer& earthImage);

// Puts the clean picture back, draws the Sun of radius s at d to the right of
// the Earth and Round(5 s t / 23.5) above its equator (t in degrees), the two
// wedges between them, and fills the one on the hemisphere facing the Sun with
// light-red dots and the other with white dots; then waits stepDelay ms.
void DrawSeasonRays(int x, int y, int r, int d, int s, Real48 t, const ImageBuffer& earthImage, unsigned stepDelay);

}  // namespace vt::seasons
