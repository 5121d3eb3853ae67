/*
 * Drives the sphere programs through scripted keys and works out where their figures should
 * appear. The run helpers wrap the caller's keys in those that enter and leave the program, so a
 * test supplies only its own part. The pixel helpers draw with the same sphere view code on a
 * blank screen, and their coordinates are then looked up in a run's shots.
 */
#include "support.h"

#include "vt/calendarmath.h"
#include "vt/graph.h"
#include "vt/screen.h"
#include "vt/sphereview.h"
#include "vt/sunephemeris.h"

namespace spheretest {

std::vector<const TextShot*> FormShots(const RunResult& run) {
  return TextShotsWithCursorRowStarting(run, "[ ]Modificar");
}

RunResult RunForm(const std::string& program, const std::string& keys, const std::string& clock) {
  RunOptions options;
  options.keys = " " + keys + "/ ";
  options.clock = clock;
  options.files["Cidades2.dad"] = SmallCityFile();
  return vt::testkit::Run(program, options);
}

RunResult RunScene(const std::string& program, const std::string& formKeys, const std::string& sceneKeys,
                   const std::string& clock) {
  RunOptions options;
  options.keys = " " + formKeys + "=" + sceneKeys + "/ ";
  options.clock = clock;
  return vt::testkit::Run(program, options);
}

// Colour 14 is only a marker for the scan, so the set holds positions and can be compared with a
// shot in another colour.
Pixels DiurnalPixels(int r, int start, int end, vt::Extended lat, vt::Extended dec, vt::Extended h, vt::Extended v,
                     int cx, int cy) {
  int driver = vt::Detect, mode = 0;
  vt::InitGraph(driver, mode, "");
  vt::SetColor(14);
  vt::DrawDiurnalCircle(cx, cy, r, start, end, lat, dec, h, v, 14);
  Pixels p;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      if (vt::TheScreen().Pixel(x, y) == 14) p.insert({x, y});
  vt::CloseGraph();
  return p;
}

std::pair<int, int> CirclePoint(int r, int t, vt::Extended lat, vt::Extended dec, vt::Extended h, vt::Extended v,
                                int cx, int cy) {
  // Equal start and end angles reduce the circle to one point; were there several, the set's order
  // would give the leftmost, then topmost.
  const Pixels p = DiurnalPixels(r, t, t, lat, dec, h, v, cx, cy);
  return p.empty() ? std::pair{-1, -1} : *p.begin();
}

vt::Extended SunDeclination(vt::Extended year, int month, int day) {
  vt::Extended jd = 0, ra = 0, dec = 0;
  vt::DateToJD(year, month, day, jd);
  vt::SunEquatorial(jd, ra, dec);
  return dec;
}

vt::Extended SunDeclination(int month, int day) { return SunDeclination(1995, month, day); }

// Three matches among four pixels give 0.75; an empty set gives 0 instead of dividing by zero.
double ShareOf(const GraphShot& shot, const Pixels& pixels, int color) {
  int n = 0;
  for (const auto& [x, y] : pixels) n += shot.At(x, y) == color;
  return pixels.empty() ? 0 : static_cast<double>(n) / pixels.size();
}

}  // namespace spheretest
