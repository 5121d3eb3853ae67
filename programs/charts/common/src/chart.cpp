// The coordinate changes and the constellation chart.
#include <cmath>
#include <cstdlib>

#include "vt/anglemath.h"
#include "vt/calendarmath.h"
#include "vt/chartcommon.h"
#include "vt/graph.h"
#include "vt/graphkit.h"
#include "vt/numbers.h"

namespace vt::charts {

void StarToHorizontal(Extended rightAscension, Extended declination, Extended lst, Extended lat,
                      Extended& azimuth, Extended& altitude) {
  const Extended a = rightAscension * kRadPerDegree;
  const Extended d = declination * kRadPerDegree;
  const Extended h = lst - a;
  const Extended cosZ = std::sin(lat) * std::sin(d) + std::cos(lat) * std::cos(d) * std::cos(h);
  const Extended z = ArcCos(cosZ);
  const Extended sinZ = std::sin(z);
  Extended az = 0;
  // At the zenith the azimuth is undefined (and the division below would be
  // by zero): the star is put at azimuth 0.
  if (sinZ != 0) {
    const Extended sinA = -std::sin(h) * std::cos(d) / sinZ;
    const Extended cosA = (std::cos(lat) * std::sin(d) - std::sin(lat) * std::cos(d) * std::cos(h)) / sinZ;
    AngleFromSinCos(sinA, cosA, az);
  }
  azimuth = az / kRadPerDegree;
  altitude = 90 - z / kRadPerDegree;
}

Extended ChartSiderealTime(Extended year, Extended month, Extended day, Extended hour, Extended minute,
                           Extended second, Extended zone, Extended longitude) {
  Extended jd = 0;
  Extended gst0 = 0;
  DateTimeToJD(year, month, day, 0, 0, 0, jd);
  SiderealTime0h(jd, gst0);
  // The time becomes hours before the zone is added: adding the zone to the
  // hour alone would, east of Greenwich in the small hours, make the whole
  // time negative, minutes and seconds too, and put the sky an hour off.
  Extended localHours = 0;
  DMSToDeg(hour, minute, second, localHours);
  const Extended ut = localHours + zone;
  return (ut * 1.00273790935L + gst0) * 15 * 3.141592653589793L / 180 - longitude;
}

void StarToEcliptic(Extended rightAscension, Extended declination, Extended& longitude,
                    Extended& latitude) {
  const Extended e = kChartObliquity * kRadPerDegree;
  const Extended a = rightAscension * kRadPerDegree;
  const Extended d = declination * kRadPerDegree;
  const Extended sinB = std::cos(e) * std::sin(d) - std::sin(e) * std::cos(d) * std::sin(a);
  // At an ecliptic pole the longitude is undefined (cos b is zero): longitude 0.
  if (sinB >= 1 || sinB <= -1) {
    longitude = 0;
    latitude = sinB > 0 ? 90 : -90;
    return;
  }
  const Extended b = ArcSin(sinB);
  const Extended cosL = std::cos(a) * std::cos(d) / std::cos(b);
  const Extended sinL = (std::sin(e) * std::sin(d) + std::cos(e) * std::cos(d) * std::sin(a)) / std::cos(b);
  Extended l = 0;
  AngleFromSinCos(sinL, cosL, l);
  longitude = l / kRadPerDegree;
  latitude = b / kRadPerDegree;
}

void UnwrapChartLongitudes(std::vector<Extended>& x, long count) {
  Extended min = 360;
  Extended max = 0;
  for (long i = 0; i < count; ++i) {
    if (x[i] < min) min = x[i];
    if (x[i] > max) max = x[i];
  }
  if (std::fabs(max - min) > 300) {
    for (long i = 0; i < count; ++i) {
      if (x[i] < 100) x[i] += 360;
    }
  }
}

namespace {

// A star symbol of the given size (0..7) in colour c: a disc below size 5, the
// ten-vertex star from 5 on; sizes 6, 4 and 2 get a black centre. A star
// whose box the screen edge cuts is drawn as its outline alone: its flood fill
// would run out through the missing edge over the whole chart.
void DrawSymbol(int x, int y, int size, int c) {
  SetColor(c);
  SetFillStyle(SolidFill, c);
  if (size < 5) {
    PieSlice(x, y, 0, 360, size);
  } else {
    const auto sx = static_cast<std::int16_t>(x);
    const auto sy = static_cast<std::int16_t>(y);
    const auto r1 = static_cast<std::int16_t>(size);
    const auto r2 = static_cast<std::int16_t>(size / 2);
    DrawStar(sx, sy, r1, r2, static_cast<std::int16_t>(c), StarFill::WhenWhollyOnScreen);
  }
  if (size == 6 || size == 4 || size == 2) {
    SetColor(0);
    SetFillStyle(SolidFill, 0);
    PieSlice(x, y, 0, 360, 1);
  }
}

// The symbol size of a magnitude, upper bounds inclusive; a magnitude at or
// below -2 or above 6.5 leaves the size as it was.
void SizeForMagnitude(Extended m, int& size) {
  if (m <= -2 || m > 6.5L) return;
  if (m <= -0.5L) size = 7;
  else if (m <= 0.5L) size = 6;
  else if (m <= 1.5L) size = 5;
  else if (m <= 2.5L) size = 4;
  else if (m <= 3.5L) size = 3;
  else if (m <= 4.5L) size = 2;
  else if (m <= 5.5L) size = 1;
  else size = 0;
}

void DrawLegends() {
  for (int s = 7; s >= 0; --s) {
    const int x = 160 - 20 * s;
    DrawSymbol(x, 15, s, 3);
    OutTextCentered(3, static_cast<std::int16_t>(x - 4), 30, FormatInt(6 - s, 2));
  }
  constexpr int kDiscX[] = {510, 530, 550, 570, 590, 610};
  constexpr int kDiscColor[] = {1, 9, 15, 14, 12, 4};
  for (int i = 0; i < 6; ++i) {
    SetColor(kDiscColor[i]);
    SetFillStyle(SolidFill, kDiscColor[i]);
    PieSlice(kDiscX[i], 15, 0, 360, 3);
  }
  OutTextCentered(1, 510, 25, "Quente");
  OutTextCentered(4, 610, 25, "Fria");
}

// A mean written with width 3 and no decimals into a string of 3 characters.
String Figure(Extended x) { return FormatReal(x, 3, 0).substr(0, 3); }

}  // namespace

void ConstellationChart(const ChartVariant& variant, ChartState& state) {
  const long n = state.StarCount;
  // Nothing to chart, and the mean would divide by zero.
  if (n <= 0 || static_cast<long>(state.StarList.size()) < n) return;

  InitGraphics();
  DrawTitleFrame(1, 0, 3, 12, "Constelacao : " + state.SelectedConstellation);
  DrawLegends();

  state.ChartX.assign(static_cast<std::size_t>(n), 0);
  state.ChartY.assign(static_cast<std::size_t>(n), 0);
  for (long i = 0; i < n; ++i) {
    const StarRecord& star = state.StarList[i];
    if (variant.toChart) {
      variant.toChart(star, state.ChartX[i], state.ChartY[i]);
    } else {
      state.ChartX[i] = star.starRightAscension;
      state.ChartY[i] = star.starDeclination;
    }
  }
  UnwrapChartLongitudes(state.ChartX, n);

  Extended sumX = 0;
  Extended sumY = 0;
  for (long i = 0; i < n; ++i) {
    sumX += state.ChartX[i];
    sumY += state.ChartY[i];
  }
  const Extended xm = sumX / n;
  const Extended ym = sumY / n;

  const int cx = ScreenMaxX / 2;
  const int cy = ScreenMaxY / 2;
  const ChartMirror mirror = variant.mirror ? variant.mirror(ym) : ChartMirror{};
  const long yOffset = Round(ChartPixelsPerDegree * ym);
  if (std::labs(yOffset) < 200) {
    const int yRef = static_cast<int>(cy - mirror.fy * yOffset);
    SetColor(6);
    Line(20, yRef, ScreenMaxX - 20, yRef);
    OutTextXY(variant.referenceLabelX, yRef, variant.referenceLabel);
  }

  const Extended xs = xm >= 360 ? xm - 360 : xm;
  const String text = variant.xName + Figure(xs) + variant.yName + Figure(ym);
  const FiguresLine figures = variant.figures ? variant.figures(text, ym) : FiguresLine{text, ym < 0 ? 4 : 2};
  OutTextCentered(static_cast<std::int16_t>(figures.color), static_cast<std::int16_t>(cx),
                  static_cast<std::int16_t>(ScreenMaxY - 25), figures.text);
  if (variant.afterFigures) variant.afterFigures();

  // The symbol colour starts as the colour of the line of figures and keeps
  // the last colour set when a star's letter sets none.
  int color = figures.color;
  for (long i = 0; i < n; ++i) {
    const StarRecord& star = state.StarList[i];
    if (star.starMagnitude < state.MinMagnitude || star.starMagnitude > state.MaxMagnitude) continue;
    const long dx = Round(ChartPixelsPerDegree * (state.ChartX[i] - xm) * std::cos(state.ChartY[i] * kRadPerDegree));
    const long dy = Round(ChartPixelsPerDegree * (state.ChartY[i] - ym));
    for (std::size_t k = 0; k < kSpectralLetters.size(); ++k) {
      if (star.starSpectral.size() == 1 && star.starSpectral[0] == kSpectralLetters[k]) color = variant.spectralColors[k];
    }
    SizeForMagnitude(star.starMagnitude, state.StarSymbolSize);
    DrawSymbol(static_cast<int>(cx + mirror.fx * dx), static_cast<int>(cy + mirror.fy * dy), state.StarSymbolSize, color);
  }

  ShowMessageBarWait(462, 7, 1, "[C]ontinuar");
  CloseGraph();
}

}  // namespace vt::charts
