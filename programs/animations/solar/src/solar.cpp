// Periods, the planet table, circling bodies and the world-systems menu.
#include "vt/solar.h"

#include <cmath>
#include <cstddef>

#include "vt/crt.h"
#include "vt/datafile.h"
#include "vt/graphkit.h"
#include "vt/numbers.h"
#include "vt/textkit.h"

namespace vt::solar {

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
    default: return 0;
  }
}

std::optional<PlanetRecord> ParsePlanetLine(std::string_view line) {
  constexpr std::size_t kNameLength = 3;
  // A line of three characters or fewer has no room for a number after the name, so it is refused
  // before the split.
  if (line.size() <= kNameLength) return std::nullopt;
  const auto numbers = ParseNumberLine(line.substr(kNameLength), 5);
  // Exactly five values must be there, since n[0] to n[4] are read unchecked below.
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

std::optional<PlanetTable> ReadPlanetFile(const std::string& path) {
  // The table is a few hundred bytes; no line of it comes near 200.
  const auto lines = ReadDataLines(path, {.maxBytes = std::size_t{64} << 10, .maxLine = 200});
  // At least 13 lines are needed, the header and 12 records; this also keeps the index i + 1 below
  // in range.
  if (!lines || lines->size() < 1 + kPlanetRecords) return std::nullopt;
  PlanetTable table;
  for (int i = 0; i < kPlanetRecords; ++i) {
    auto record = ParsePlanetLine((*lines)[static_cast<std::size_t>(i) + 1]);  // line 0 is the header
    // One bad record discards the whole table, so a caller never gets a partly filled one.
    if (!record) return std::nullopt;
    table[static_cast<std::size_t>(i)] = std::move(*record);
  }
  return table;
}

void SetPlanetColors(PlanetColorTable& planetColors) {
  planetColors = {14, 6, 1, 9, 4, 15, 1, 14, 10, 9, 15};
}

void PointOnCircle(int cx, int cy, int r, Extended angle, int& x, int& y) {
  x = cx + static_cast<int>(Round(r * std::cos(angle)));
  // Screen y grows downwards, hence the minus: with centre (320, 245), r 67 and a quarter turn, y
  // is 245 - 67 = 178, above the centre.
  y = cy - static_cast<int>(Round(r * std::sin(angle)));
}

// With t = 360 a period of 1 gives one full turn, 2 pi, and a period of 2 half a turn. The period
// must not be 0, which OrbitalPeriodYears returns for an unknown row.
Extended BodyAngle(Extended t, Extended periodYears) { return t * kRadPerDegree / periodYears; }

void DrawBodyAt(OrbitingBody& body, int x, int y) {
  const int r = body.discRadius;
  body.x = x;
  body.y = y;
  body.sprite.reserve(ImageSize(x - r, y - r, x + r, y + r));
  // The save must come before the disc is drawn, or RestoreBody would put the disc back. Where
  // squares overlap, a later body's save holds the earlier disc, so bodies have to be restored in
  // reverse order of drawing.
  GetImage(x - r, y - r, x + r, y + r, body.sprite);
  SetDrawColors(static_cast<std::int16_t>(body.color), static_cast<std::int16_t>(body.color));
  Sector(x, y, 0, 360, r, r);
}

void RestoreBody(const OrbitingBody& body) {
  // Relies on an earlier DrawBodyAt for the place and the sprite; discRadius must not change in
  // between, or the corner shifts.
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
    // The scene is chosen before it runs, so its own writes to menuKey cannot alter the choice.
    const std::function<void()>* scene = menuKey == 'G' ? &geocentric : menuKey == 'H' ? &heliocentric : nullptr;
    if (scene == nullptr) return;
    InitGraphics();
    (*scene)();
    CloseGraph();
  }
}

}  // namespace vt::solar
