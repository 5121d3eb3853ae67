// Periods, the planet table, circling bodies and the world-systems menu.
#include "vt/solar.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "vt/crt.h"
#include "vt/datafile.h"
#include "vt/graphkit.h"
#include "vt/numbers.h"
#include "vt/textkit.h"

namespace vt::solar {

// Loads a planet table from text, checks that it fits the screen, and supplies the positions,
// saved backgrounds and menu loop that scenes draw with. ReadPlanetFile parses each record, then
// hands the whole table to PlanetTableFault, which works out places with the same SizeScaleX and
// DistanceScaleX that give the drawing positions. A circling body is placed by BodyAngle and
// PointOnCircle, painted by DrawBodyAt and removed by RestoreBody, in that order for each step.
Extended OrbitalPeriodYears(int row) {
  switch (row) {
    case kMercuryRow: return 0.24L;
    case kVenusRow: return 0.62L;
    case kEarthRow: return 1.0L;
    case kMoonRow: return 0.07886435331230283L;  // 1 / 12.68
    case kMarsRow: return 1.9L;
    case kJupiterRow: return 11.9L;
    case kSaturnRow: return 29.5L;
    case kUranusRow: return 84.0L;
    case kNeptuneRow: return 164.8L;
    case kPlutoRow: return 247.7L;
    // An unknown row yields 0, which must not reach BodyAngle as a period because it divides by
    // it.
    default: return 0;
  }
}

// The name is cut by position, not at a space: "Merc 0.387" leaves "c 0.387" for the number
// parser, and the line is refused.
std::optional<PlanetRecord> ParsePlanetLine(std::string_view line) {
  constexpr std::size_t kNameLength = 3;
  if (line.size() <= kNameLength) return std::nullopt;
  const auto numbers = ParseNumberLine(line.substr(kNameLength), 5);
  if (!numbers || numbers->size() != 5) return std::nullopt;
  const auto& n = *numbers;
  PlanetRecord r;
  r.bodyName = String(line.substr(0, kNameLength));
  r.distanceAu = n[0];
  r.spareValue2 = n[1];
  r.spareValue3 = n[2];
  r.radiusEarthRadii = n[3];
  r.spareValue5 = n[4];
  return r;
}

// fault may be null, and is written only on refusal; after a success it keeps its earlier text.
std::optional<PlanetTable> ReadPlanetFile(const std::string& path, std::string* fault) {
  const auto refuse = [fault](std::string why) -> std::optional<PlanetTable> {
    if (fault != nullptr) *fault = std::move(why);
    return std::nullopt;
  };
  // The table is a few hundred bytes; no line of it comes near 200.
  const auto lines = ReadDataLines(path, {.maxBytes = std::size_t{64} << 10, .maxLine = 200});
  if (!lines) return refuse("cannot be read");
  if (lines->size() < 1 + kPlanetRecords) return refuse("not 12 records of a name and five numbers");
  PlanetTable table;
  for (int i = 0; i < kPlanetRecords; ++i) {
    auto record = ParsePlanetLine((*lines)[static_cast<std::size_t>(i) + 1]);  // line 0 is the header
    if (!record) return refuse("not 12 records of a name and five numbers");
    table[static_cast<std::size_t>(i)] = std::move(*record);
  }
  if (std::string why = PlanetTableFault(table); !why.empty()) return refuse(std::move(why));
  return table;
}

namespace {

// The screen the scales are laid on, and the size scale's row (ScreenMaxY div 2).
constexpr long kScreenRight = 639;
constexpr long kScreenBottom = 479;
constexpr long kScaleRow = kScreenBottom / 2;
// A size or distance of more pixels than this is off the screen whatever the
// rest of the table holds: it is refused before it is rounded to a pixel.
constexpr Extended kOffScreenPixels = 1000;

Extended SizeScaleRadius(const PlanetRecord& r) { return kPixelsPerEarthRadius * r.radiusEarthRadii; }

// The size scale's disc centre of record i, after record i - 1's at previousX.
long SizeScaleX(const PlanetTable& table, std::size_t i, long previousX) {
  const Extended radius = SizeScaleRadius(table[i]);
  if (i == 0) return Round(radius + 10);
  // The 18 pixels separate disc edges, not centres. With radii of 10 and 4 pixels, the first
  // centre is 20 and the second 20 + 10 + 18 + 4 = 52.
  return Round(previousX + SizeScaleRadius(table[i - 1]) + 18 + radius);
}

std::string RecordFault(const PlanetTable& table, std::size_t i, const char* what) {
  return "line " + std::to_string(i + 2) + " (" + table[i].bodyName + "): " + what;
}

}  // namespace

SizeScale SizeScaleDiscs(const PlanetTable& table) {
  SizeScale discs{};
  long x = 0;
  for (std::size_t i = 0; i < discs.size(); ++i) {
    // Each centre builds on the rounded one before it, so the records must be taken in order.
    x = SizeScaleX(table, i, x);
    discs[i] = {x, Round(SizeScaleRadius(table[i]))};
  }
  return discs;
}

// One AU lands at 15 + 20 = 35; distance 0 lands at 20.
long DistanceScaleX(Extended distanceAu) { return Round(15 * distanceAu) + 20; }

// Returns the first fault in record order, or an empty string if there is none. Signs are checked
// for the whole table before any scale.
std::string PlanetTableFault(const PlanetTable& table) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    const PlanetRecord& r = table[i];
    // The Sun (record 0) stands at distance 0 with no period of its own.
    const bool sun = i == 0;
    const bool positive = r.radiusEarthRadii > 0 && (sun ? r.distanceAu >= 0 && r.spareValue2 >= 0
                                                         : r.distanceAu > 0 && r.spareValue2 > 0);
    // A NaN fails each comparison above, so it is refused here too.
    if (!positive) {
      return RecordFault(table, i, "a radius, distance or period that is not positive");
    }
  }
  long x = 0;
  // Records past the drawn ones need only pass the sign check above.
  for (std::size_t i = 0; i < kDrawnPlanets; ++i) {
    const PlanetRecord& r = table[i];
    const Extended radius = SizeScaleRadius(r);
    if (!(radius <= kOffScreenPixels)) return RecordFault(table, i, "a disc larger than the screen");
    const long pixels = Round(radius);
    x = SizeScaleX(table, i, x);
    // The disc is centred on row 239, so a radius of 239 still fits, covering rows 0 to 478.
    if (pixels > kScaleRow || x - pixels < 0 || x + pixels > kScreenRight) {
      return RecordFault(table, i, "a disc beyond the screen on the size scale");
    }
    if (!(15 * r.distanceAu <= kOffScreenPixels)) return RecordFault(table, i, "beyond the screen on the distance scale");
    const long dot = DistanceScaleX(r.distanceAu);
    // A dot reaches one pixel to each side: 41.2 AU gives 618 + 20 = 638, the last column
    // accepted.
    if (dot - 1 < 0 || dot + 1 > kScreenRight) return RecordFault(table, i, "beyond the screen on the distance scale");
  }
  return {};
}

void SetPlanetColors(PlanetColorTable& planetColors) {
  planetColors = {14, 6, 1, 9, 4, 15, 1, 14, 10, 9, 15};
}

void PointOnCircle(int cx, int cy, int r, Extended angle, int& x, int& y) {
  x = cx + static_cast<int>(Round(r * std::cos(angle)));
  // Rows grow downwards, so the sine is subtracted: radius 67 at a quarter turn from row 245 gives
  // row 178.
  y = cy - static_cast<int>(Round(r * std::sin(angle)));
}

// t is the angle in degrees of a body with a period of one year; at t = 90 a period of 2 gives 45
// degrees, returned in radians.
Extended BodyAngle(Extended t, Extended periodYears) { return t * kRadPerDegree / periodYears; }

void DrawBodyAt(OrbitingBody& body, int x, int y) {
  const int r = body.discRadius;
  body.x = x;
  body.y = y;
  body.sprite.reserve(ImageSize(x - r, y - r, x + r, y + r));
  // The background must be saved before the disc is painted, or RestoreBody would put the disc
  // back.
  GetImage(x - r, y - r, x + r, y + r, body.sprite);
  SetDrawColors(static_cast<std::int16_t>(body.color), static_cast<std::int16_t>(body.color));
  Sector(x, y, 0, 360, r, r);
}

// Relies on the place and sprite left by the last DrawBodyAt, so call it before drawing the body
// again. Where bodies overlap, restore them in reverse order of drawing, since a later sprite
// holds part of an earlier disc.
void RestoreBody(const OrbitingBody& body) {
  PutImage(body.x - body.discRadius, body.y - body.discRadius, body.sprite, CopyPut);
}

char ShowWorldSystemsMenu(const WorldSystemsMenuTexts& texts) {
  SetTextColors(1, 14);
  ClrScr();
  WriteLn(String(20, ' ') + texts.title);
  WriteLn();
  WriteLn(texts.geocentricLine);
  WriteLn(texts.heliocentricLine);
  WriteLn();
  Write(texts.prompt);
  return UpCase(ReadKey());
}

void RunWorldSystemsMenu(const WorldSystemsMenuTexts& texts, char& menuKey, const std::function<void()>& geocentric,
                         const std::function<void()>& heliocentric) {
  for (;;) {
    menuKey = ShowWorldSystemsMenu(texts);
    const std::function<void()>* scene = menuKey == 'G' ? &geocentric : menuKey == 'H' ? &heliocentric : nullptr;
    // Any key but G or H, in either case, ends the loop and stays in menuKey for the caller.
    if (scene == nullptr) return;
    InitGraphics();
    (*scene)();
    CloseGraph();
  }
}

}  // namespace vt::solar
