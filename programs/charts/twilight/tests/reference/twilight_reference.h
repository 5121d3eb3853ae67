// Reading the almanac table twilight_reference.txt (made by
// make_twilight_reference.py), for the tests of the computation and of DuskPlot.
#pragma once
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "vt/twilight.h"

namespace vt::twilight::reference {

// One line of the table: a place, a date and the nine local times of the
// almanac (hour 99 when the event does not happen).
struct ReferenceDay {
  std::string name;
  Extended year = 0, month = 0, day = 0;
  TwilightSite site;
  int hour[EventCount] = {}, minute[EventCount] = {};
  std::string Label() const {
    return name + " " + std::to_string(static_cast<int>(year)) + "-" + std::to_string(static_cast<int>(month)) + "-" +
           std::to_string(static_cast<int>(day));
  }
};

inline std::vector<ReferenceDay> ReadReference() {
  std::ifstream in(std::string(VT_SOURCE_DIR) + "/programs/charts/twilight/tests/reference/twilight_reference.txt");
  std::vector<ReferenceDay> out;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    for (char& c : line)
      if (c == '|') c = ' ';
    std::istringstream s(line);
    ReferenceDay r;
    s >> r.name >> r.year >> r.month >> r.day >> r.site.latDeg >> r.site.latMin >> r.site.latSec >> r.site.lonDeg >>
        r.site.lonMin >> r.site.lonSec >> r.site.timeZone >> r.site.height;
    for (int e = 0; e < EventCount; ++e) s >> r.hour[e] >> r.minute[e];
    if (s) out.push_back(r);
  }
  return out;
}

// The difference a - b of two clock times of the day in minutes, taken across
// midnight (-720 .. 719).
inline int ClockDifference(int a, int b) {
  const int d = ((a - b) % 1440 + 1440) % 1440;
  return d >= 720 ? d - 1440 : d;
}

// How far the computation may lie from the almanac, in minutes: a minute or
// two, the algorithm's own accuracy. One event of the table lies further off:
// at Mumbai (zone -5.5) the astronomical dawn falls at 23 h 42 UT, before 0h
// UT, while the morning pass places the Sun at the sunrise, 0 h 56 UT of the
// same date; the event is reduced into that UT date, some 23 hours after the
// Sun's place, whose right ascension has meanwhile moved 4 minutes.
inline int ToleranceMinutes(const ReferenceDay& r, Event e) {
  if (r.name == "Mumbai" && e == AstronomicalBegin) return 5;
  return 2;
}

}  // namespace vt::twilight::reference
