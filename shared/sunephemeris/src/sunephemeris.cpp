#include "vt/sunephemeris.h"

#include <cmath>

#include "vt/anglemath.h"

namespace vt {
namespace {

// Sine and cosine of an angle in degrees.
Extended SinDeg(Extended x) { return std::sin(x * kRadPerDegree); }
Extended CosDeg(Extended x) { return std::cos(x * kRadPerDegree); }

Extended Reduced(Extended x) {
  Reduce360(x);
  return x;
}

// One periodic term of a planetary perturbation in longitude: its coefficient
// (arcseconds), phase (degrees) and the multiples of the planet's and the
// Sun's mean anomalies.
struct Term {
  Extended c, phase;
  int i, j;
};

// Venus: c cos(i V + phase - j M).
constexpr Term kVenus[] = {{4.838L, 299.102L, 1, 1}, {0.116L, 148.9L, 2, 1},   {5.526L, 148.313L, 2, 2},
                           {2.497L, 315.943L, 2, 3}, {0.666L, 177.71L, 3, 3},  {1.559L, 345.253L, 3, 4},
                           {1.024L, 318.15L, 3, 5},  {0.21L, 206.2L, 4, 4},    {0.144L, 195.4L, 4, 5},
                           {0.152L, 343.8L, 4, 6},   {0.123L, 195.3L, 5, 7},   {0.154L, 359.6L, 5, 8}};
// Mars: c cos(phase - i R + j M).
constexpr Term kMars[] = {{0.273L, 217.7L, 1, 1},  {2.043L, 343.888L, 2, 2}, {1.77L, 200.402L, 2, 1},
                          {0.129L, 294.2L, 3, 3},  {0.425L, 338.88L, 3, 2},  {0.5L, 105.18L, 4, 3},
                          {0.585L, 334.06L, 4, 2}, {0.204L, 100.8L, 5, 3},   {0.154L, 227.4L, 6, 4},
                          {0.101L, 96.3L, 6, 3},   {0.106L, 222.7L, 7, 4}};
// Jupiter: c cos(phase - i J + j M).
constexpr Term kJupiter[] = {{0.163L, 198.6L, 1, 2},  {7.208L, 179.532L, 1, 1}, {2.6L, 263.217L, 1, 0},
                             {2.731L, 87.145L, 2, 2}, {1.61L, 109.493L, 2, 1},  {0.164L, 170.5L, 3, 3},
                             {0.556L, 82.65L, 3, 2},  {0.21L, 98.5L, 3, 1}};
// Saturn: c cos(phase - i S + j M).
constexpr Term kSaturn[] = {{0.419L, 100.58L, 1, 1}, {0.32L, 269.46L, 1, 0}, {0.108L, 290.6L, 2, 2},
                            {0.112L, 293.6L, 2, 1}};

// Sum of an outer planet's terms in arcseconds, planet = its mean anomaly.
template <std::size_t N>
Extended OuterSum(const Term (&terms)[N], Extended planet, Extended m) {
  Extended sum = 0;
  for (const Term& t : terms) sum = sum + t.c * CosDeg(t.phase - t.i * planet + t.j * m);
  return sum;
}

// The series of Newcomb's theory: mean and true longitude, latitude, degrees.
void SunSeries(Extended jd, Extended& meanLongitude, Extended& trueLongitude, Extended& latitude) {
  // Julian centuries from 1900 January 0.5.
  const Extended t = (jd - 2415020) / 36525;
  const Extended t2 = t * t;

  // Long-period terms (Venus and the great inequality of Jupiter).
  const Extended p = ((1.882L - 0.016L * t) * SinDeg(57.24L + 150.27L * t) + 6.4L * SinDeg(231.19L + 20.2L * t) +
                      0.266L * SinDeg(31.8L + 119 * t)) /
                     3600;

  const Extended l = Reduced(279.6966778L + 36000 * t + 0.768925L * t + 0.0003025L * t2 +
                             (0.202L / 3600) * SinDeg(315.6L + 893.3L * t) + p);
  // The mean anomaly takes no long-period amount: the amount it could take is
  // below a millionth of a degree, and leaving it out agrees better with a
  // modern ephemeris than adding the full amount of the mean longitude.
  const Extended m = Reduced(358.475833L + 35999 * t + 0.04975L * t - 0.00015L * t2);

  const Extended v = Reduced(212.42L + 58517.493L * t);
  const Extended r = Reduced(319.58L + 19139.977L * t);
  const Extended j = Reduced(225.28L + 3034.583L * t + (1300.0L / 3600) * SinDeg(133.775L + 39.804L * t));
  const Extended s = Reduced(175.6L + 1221.794L * t);
  const Extended d = Reduced(350.737486L + 445267.114217L * t);
  const Extended a = Reduced(296.104608L + 477198.849108L * t);
  const Extended f = Reduced(11.250889L + 483202.02515L * t);

  // Equation of the centre.
  const Extended c =
      ((6910.057L - 17.24L * t) * SinDeg(m) + (72.338L - 0.361L * t) * SinDeg(2 * m) + 1.054L * SinDeg(3 * m)) /
      3600;

  Extended venus = 0;
  for (const Term& term : kVenus) venus = venus + term.c * CosDeg(term.i * v + term.phase - term.j * m);
  venus = venus / 3600;
  const Extended mars = OuterSum(kMars, r, m) / 3600;
  const Extended jupiter = OuterSum(kJupiter, j, m) / 3600;
  const Extended saturn = OuterSum(kSaturn, s, m) / 3600;
  const Extended moon =
      (6.454L * SinDeg(d) + 0.117L * SinDeg(d + a) - 0.424L * SinDeg(d - a) + 0.172L * SinDeg(d - m)) / 3600;

  meanLongitude = l;
  trueLongitude = Reduced(l + c + venus + mars + jupiter + saturn + moon);
  latitude = (-0.21L * CosDeg(3 * v + 151.8L - 4 * m) - 0.166L * CosDeg(265.5L - 2 * j + m) + 0.576L * SinDeg(f)) /
             3600;
}

}  // namespace

void Reduce360(Extended& x) {
  x = x - std::trunc(x / 360) * 360;
  if (x < 0) x = x + 360;
}

void SunEcliptic(Extended jd, Extended& meanLongitude, Extended& trueLongitude, Extended& latitude) {
  SunSeries(jd, meanLongitude, trueLongitude, latitude);
}

void SunEquatorial(Extended jd, Extended& rightAscension, Extended& declination) {
  Extended meanLongitude = 0;
  Extended lambda = 0;
  Extended beta = 0;
  SunSeries(jd, meanLongitude, lambda, beta);

  // Mean obliquity of the ecliptic of the date.
  const Extended eps = (23.439291L - (jd - 2451545) * 0.013004L / 36525) * kRadPerDegree;
  const Extended lam = lambda * kRadPerDegree;
  const Extended bet = beta * kRadPerDegree;

  const Extended x = std::cos(eps) * std::sin(bet) + std::sin(eps) * std::cos(bet) * std::sin(lam);
  const Extended delta = std::atan(x / std::sqrt(1 - x * x));
  const Extended cosAlpha = std::cos(bet) * std::cos(lam) / std::cos(delta);
  const Extended sinAlpha = (-std::sin(eps) * std::sin(bet) + std::cos(eps) * std::cos(bet) * std::sin(lam)) /
                            std::cos(delta);
  Extended alpha = 0;
  AngleFromSinCos(sinAlpha, cosAlpha, alpha);

  rightAscension = alpha / kRadPerDegree / 15;
  declination = delta / kRadPerDegree;
}

void EquatorialToHorizontal(Extended hourAngle, Extended declination, Extended latitude, Extended& azimuth,
                            Extended& zenithDistance) {
  const Extended h = hourAngle * kRadPerDegree;
  const Extended dec = declination * kRadPerDegree;
  const Extended phi = latitude * kRadPerDegree;

  const Extended z = ArcCos(std::sin(phi) * std::sin(dec) + std::cos(phi) * std::cos(dec) * std::cos(h));
  zenithDistance = z;
  const Extended sinZ = std::sin(z);
  // At the zenith or the nadir (within the rounding of the cosine above,
  // whose smallest step away from 1 is a zenith distance of about 3e-10) the
  // azimuth has no meaning: 0.
  if (std::fabs(sinZ) < 1e-9L) {
    azimuth = 0;
    return;
  }
  const Extended sinA = -std::sin(h) * std::cos(dec) / sinZ;
  const Extended cosA = (std::cos(phi) * std::sin(dec) - std::sin(phi) * std::cos(dec) * std::cos(h)) / sinZ;
  AngleFromSinCos(sinA, cosA, azimuth);
}

}  // namespace vt
