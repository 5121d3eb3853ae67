// What the Solar System programs share (OrbScale, IceCloud, OldModel,
// TwoViews): the table of orbital periods, the planet table "Planetas.dad",
// the bodies that circle a centre on the screen with a saved square under
// each, and the two-choice menu of the world systems.
#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "vt/graph.h"
#include "vt/types.h"

namespace vt::solar {

// ---------------------------------------------------------------------------
// Orbital periods

// Rows of the period table, in the order of OrbScale's period scene.
enum PeriodRow : int {
  kMercuryRow = 1, kVenusRow, kEarthRow, kMoonRow, kMarsRow,
  kJupiterRow, kSaturnRow, kUranusRow, kNeptuneRow, kPlutoRow,
};
// The period in years of row 1..10 (the Moon's: 1 / 12.68 of a year); 0 for
// any other row.
Extended OrbitalPeriodYears(int row);

// ---------------------------------------------------------------------------
// The planet table

inline constexpr const char* kPlanetFileName = "Planetas.dad";
// The records after the header line: records 0..10 are drawn, 11 is read only.
inline constexpr int kPlanetRecords = 12;
inline constexpr int kDrawnPlanets = 11;

// One record line: the name is the line's first 3 characters, then five
// numbers separated by blanks.
struct PlanetRecord {
  String bodyName;
  Extended distanceAu = 0;
  Extended spareValue2 = 0;
  Extended spareValue3 = 0;
  Extended radiusEarthRadii = 0;
  Extended spareValue5 = 0;
};
using PlanetTable = std::array<PlanetRecord, kPlanetRecords>;

// One record line (without its line end); nothing when it lacks the name or
// one of the five numbers. What follows the fifth number is dropped.
std::optional<PlanetRecord> ParsePlanetLine(std::string_view line);
// The header line and then exactly the next 12 lines, each a whole record;
// lines after them are not read. Nothing when the file cannot be read or one
// of the 12 record lines is missing or incomplete, so that a short or shifted
// file is never taken for a table; nothing either when a record's numbers
// cannot describe its body (PlanetTableFault). fault, when given, is set to
// why the table was refused.
std::optional<PlanetTable> ReadPlanetFile(const std::string& path = kPlanetFileName, std::string* fault = nullptr);

// ---------------------------------------------------------------------------
// The scales the table is drawn on, on the 640 by 480 screen

// The size scale: 1.5 pixels per Earth radius, the discs of records 0..10
// side by side along the screen's middle row, 18 pixels apart, the first one
// 10 pixels from the left edge.
inline constexpr Extended kPixelsPerEarthRadius = 1.5L;
struct ScaleDisc {
  long x = 0;       // the centre's column
  long radius = 0;  // Round(1.5 x the radius in Earth radii)
};
using SizeScale = std::array<ScaleDisc, kDrawnPlanets>;
// The discs of records 0..10 (record 5's place too, though it is not drawn):
// x of record 0 = Round(1.5 R0 + 10), x of record i = Round(x of i - 1 +
// 1.5 R(i-1) + 18 + 1.5 Ri). The radii are those of a table that
// ReadPlanetFile accepts.
SizeScale SizeScaleDiscs(const PlanetTable& table);
// The distance scale: 15 pixels per astronomical unit from x 20, each body a
// dot of radius 1: Round(15 d) + 20, for a distance of an accepted table.
long DistanceScaleX(Extended distanceAu);

// Why the table cannot be drawn, or empty when it can. Every record's
// radius, distance and period (the second number) must be positive, but the
// first record's distance and period, which are the Sun's and may be 0; and
// every body of records 0..10 must lie wholly on the screen on both scales:
// its disc of the size scale (with the discs before it) and its dot of the
// distance scale. The text names the first such record by its line.
std::string PlanetTableFault(const PlanetTable& table);

// The drawing colours of records 0..10.
using PlanetColorTable = std::array<int, kDrawnPlanets>;
void SetPlanetColors(PlanetColorTable& planetColors);

// ---------------------------------------------------------------------------
// Bodies circling a centre

// A body drawn as a disc, moved over a fixed picture: the square of half-side
// discRadius round it is saved before it is drawn and put back before it moves.
struct OrbitingBody {
  int orbitRadius = 0;
  int discRadius = 0;
  int color = 0;
  Extended periodYears = 0;
  int x = 0, y = 0;
  ImageBuffer sprite;
};

// The point at angle radians on the circle of radius r about (cx, cy):
// (cx + Round(r cos angle), cy - Round(r sin angle)).
void PointOnCircle(int cx, int cy, int r, Extended angle, int& x, int& y);
// The body's angle after t degrees of the year: t * pi/180 / period.
Extended BodyAngle(Extended t, Extended periodYears);
// Saves the square round (x, y) and draws the disc there in the body's colour
// (solid fill).
void DrawBodyAt(OrbitingBody& body, int x, int y);
// Puts back the square saved at the body's last place.
void RestoreBody(const OrbitingBody& body);

// ---------------------------------------------------------------------------
// The world-systems menu

struct WorldSystemsMenuTexts {
  String title;
  String geocentricLine;   // the "[G]" line
  String heliocentricLine; // the "[H]" line
  String prompt = "[ ]Opcao    [/]Fim = ";
};
// Clears the screen blue with yellow text, shows the title after 20 blanks,
// the two choice lines and the prompt, and returns the key read, upper-cased.
char ShowWorldSystemsMenu(const WorldSystemsMenuTexts& texts);
// The menu loop of the world-systems programs: the menu, then "G" runs the
// geocentric scene and "H" the heliocentric one, each between InitGraphics
// and CloseGraph, and the menu comes back; any other key returns. menuKey
// holds the menu's key (the scenes may write it too).
void RunWorldSystemsMenu(const WorldSystemsMenuTexts& texts, char& menuKey, const std::function<void()>& geocentric,
                         const std::function<void()>& heliocentric);

}  // namespace vt::solar
