/*
 * Draws square pictures or cuts them from a shot, and searches a 640 by 480 shot for exact
 * matches; pixels are stored row by row, the order the search compares them in.
 */
#include "support.h"

#include "vt/graph.h"
#include "vt/motion.h"
#include "vt/screen.h"

namespace animtest {

Picture DiscPicture(int r, int color) {
  int driver = vt::Detect, mode = 0;
  vt::InitGraph(driver, mode, "");
  // Centred on (r, r), the disc's square begins at (0, 0), where the loops below start reading.
  vt::motion::FilledDisc(r, r, r, color);
  Picture p;
  p.side = 2 * r + 1;
  for (int y = 0; y < p.side; ++y)
    for (int x = 0; x < p.side; ++x) p.pixels.push_back(vt::TheScreen().Pixel(x, y));
  vt::CloseGraph();
  return p;
}

std::vector<std::pair<int, int>> FindPicture(const GraphShot& shot, const Picture& picture) {
  std::vector<std::pair<int, int>> found;
  const int n = picture.side;
  for (int y = 0; y + n <= 480; ++y)
    for (int x = 0; x + n <= 640; ++x) {
      bool same = true;
      for (int i = 0; same && i < n * n; ++i) same = shot.At(x + i % n, y + i / n) == picture.pixels[i];
      // With side 11, a match whose top left corner is (314, 84) is reported as (319, 89).
      if (same) found.push_back({x + n / 2, y + n / 2});
    }
  return found;
}

Picture SquareAt(const GraphShot& shot, int x, int y, int side) {
  Picture p;
  p.side = side;
  for (int dy = 0; dy < side; ++dy)
    for (int dx = 0; dx < side; ++dx) p.pixels.push_back(shot.At(x - side / 2 + dx, y - side / 2 + dy));
  return p;
}

}  // namespace animtest
