// GeoShape: the captions of the script, the definitions at G = 0, the
// latitudes at a few steps against the ellipse's own geometry, the pole at
// G = 90, the erasing of each step with its own values, and "F".
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "support.h"

namespace animtest {
namespace {

constexpr int kCx = 319, kCy = 239;
constexpr double kA = 200, kB = 120;  // the drawn Earth's semi-axes (e = 0.8)

const Bar kNote = Caption(5, 14, "Note que a latitude Geográfica e sempre (?) menor que a Astronômica.");
const Bar kEnd = Caption(3, 0, "Nos pólos e no equador, a latitude Geográfica é igual à Astronômica.");

// The keys up to the animation: title, two captions, three definitions.
const std::string kToAnimation = "      ";

// Pauses the animation at each of the steps (in increasing order) and
// resumes it; step G polls its key 500 (G + 1) ms after the last definition.
std::string PausesAt(const std::vector<int>& steps) {
  std::string keys;
  int last = -1;
  for (int g : steps) {
    const int hold = last < 0 ? 500 * g + 250 : 500 * (g - last) - 250;
    keys += "{+" + std::to_string(hold) + "}xC";
    last = g;
  }
  return keys;
}

std::string Fixed2(double x) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%6.2f", x);
  return buf;
}

// The step's figure from the ellipse itself: the point whose geocentric
// latitude is G, the normal there and where it meets the major axis.
struct Expected {
  Xy observer;
  double normalDeg;  // the astronomical latitude of the drawn Earth
  Xy foot;           // the normal's foot on the equator line
  std::string realBox;
};
Expected ExpectedAt(int g) {
  const double psi = g * M_PI / 180;
  const double r = kA * kB / std::hypot(kB * std::cos(psi), kA * std::sin(psi));
  const double x = r * std::cos(psi), y = r * std::sin(psi);
  Expected e;
  e.observer = {kCx + static_cast<int>(std::lround(x)), kCy - static_cast<int>(std::lround(y))};
  e.normalDeg = std::atan2(y / (kB * kB), x / (kA * kA)) * 180 / M_PI;
  e.foot = {kCx + static_cast<int>(std::lround(x * (1 - kB * kB / (kA * kA)))), kCy};
  // The real Earth: geodetic from geocentric latitude, equatorial over polar
  // radius 1.0033640923510632.
  const double k = 1.0033640923510632;
  e.realBox = Fixed2(std::atan(k * k * std::tan(psi)) * 180 / M_PI);
  return e;
}

struct GeoShapeScript {
  static constexpr const char* program = "GeoShape";
  static std::string Keys() { return kToAnimation + PausesAt({0, 10, 30, 45, 60, 80}) + "  "; }
};
class GeoShapeRun : public OneRun<GeoShapeScript> {};

TEST_F(GeoShapeRun, CaptionsDelaysAndEnd) {
  EXPECT_EQ(Run().exitCode, 0) << Run().err;
  const Bar keys{3, 15, "Tecle:     C para Continuar"};
  EXPECT_EQ(SceneCaptions(Run()),
            (std::vector<Bar>{keys,
                              {15, 0, "Tecle:     C para Continuar"},
                              Caption(4, 15, "Definiçäo de Latitude Geográfica ou Geocêntrica"),
                              Caption(2, 0, "Definiçäo de Latitude Astronômica ou Geodética"),
                              Caption(1, 14, "Relaçäo entre linha zenital e linha do horizonte"),
                              kNote, kNote, kNote, kNote, kNote, kNote,  // the six pauses
                              kEnd}));
  EXPECT_EQ(CountDelays(Run(), 500), 91);
  EXPECT_TRUE(EndsWithFarewell(Run()));
  const auto text = TextShots(Run());
  ASSERT_FALSE(text.empty());
  EXPECT_TRUE(text[0]->Contains("DIFERENCA ENTRE LATITUDES"));
}

TEST_F(GeoShapeRun, FixedPictureAndBox) {
  const GraphShot& s = Shot(1);
  EXPECT_EQ(s.At(kCx + 200, kCy), 4);  // the ellipse
  EXPECT_EQ(s.At(kCx, kCy - 120), 4);
  EXPECT_EQ(s.At(kCx + 100, kCy), 4);  // the equator's radius
  EXPECT_EQ(s.At(kCx, kCy - 60), 4);   // the axis
  EXPECT_GT(CountIn(s, 9, kCx - 190, kCy + 20, kCx + 190, kCy + 110), 100);  // dotted in blue
  EXPECT_GT(CountIn(s, 12, kCx - 50, kCy + 2, kCx - 2, kCy + 50), 50);       // dotted in light red
  EXPECT_EQ(CountIn(s, 12, kCx + 10, kCy - 100, kCx + 150, kCy - 10), 0);   // the upper right is clear
  EXPECT_EQ(ReadInkText(s, 100 - 88, 126, 22, 15), "O achatamento da Terra");
  EXPECT_EQ(ReadInkText(s, kCx - 28, kCy + 60 + 6, 7, 12), "Equador");
  const GraphShot& box = Shot(2);
  EXPECT_EQ(ReadInkText(box, 5, 60, 18, 14), "Latitude     graus");
  EXPECT_EQ(ReadInkText(box, 5, 75, 12, 4), "Geogr~fica :");
  EXPECT_EQ(ReadInkText(box, 5, 90, 12, 2), "Astron~mica:");
  EXPECT_EQ(box.At(3, 55), 15);
  EXPECT_EQ(box.At(150, 100), 15);
  EXPECT_EQ(box.At(75, 70), 15);
}

TEST_F(GeoShapeRun, DefinitionsAndTheEquator) {
  const GraphShot& def = Shot(4);
  EXPECT_EQ(ReadInkText(def, 100 - 80, 340 - 4, 20, 4), "Latitude Geogr~fica:");
  EXPECT_EQ(ReadInkText(def, 539 - 84, 340 - 4, 21, 2), "Latitude Astron~mica:");
  EXPECT_EQ(ReadInkText(def, 319 - 68, 409 - 4, 17, 9), "A linha zenital ~");
  // G = 0, paused: the observer on the equator, the horizon upright, both
  // latitudes 0.00, the normal's foot 80 pixels in, no vertical line yet.
  const GraphShot& s = Shot(5);
  EXPECT_EQ(ReadBar(s), kNote);
  EXPECT_EQ(s.At(kCx + 200, kCy), 15);
  EXPECT_EQ(ReadInkText(s, 100, 75, 6, 4), "  0.00");
  EXPECT_EQ(ReadInkText(s, 100, 90, 6, 2), "  0.00");
  EXPECT_EQ(ReadInkText(s, kCx + 80 + 185, kCy - 5, 6, 9), "Z~nite");
  EXPECT_EQ(CountIn(s, 9, kCx + 82, kCy - 3, kCx + 260, kCy + 3), 0);
  EXPECT_EQ(s.At(kCx + 200, kCy + 30), 2);   // the horizon below; above it the pole line
  EXPECT_EQ(s.At(kCx + 200, kCy - 60), 4);
  EXPECT_EQ(ReadInkText(s, kCx + 190, kCy - 88, 3, 4), "PNC");
  EXPECT_EQ(ReadInkText(s, kCx + 205, kCy + 35 - 7, 9, 2), "Horizonte");
  EXPECT_EQ(s.At(kCx + 80 + 15, kCy), 2);  // the zero-width sector: its radius
}

TEST_F(GeoShapeRun, LatitudesFollowTheEllipse) {
  const int steps[] = {10, 30, 45, 60, 80};
  for (int i = 0; i < 5; ++i) {
    const int g = steps[i];
    SCOPED_TRACE("G = " + std::to_string(g));
    const GraphShot& s = Shot(6 + i);
    const Expected e = ExpectedAt(g);
    EXPECT_EQ(s.At(e.observer.x, e.observer.y), 15);
    EXPECT_EQ(ReadInkText(s, 100, 75, 6, 4), Fixed2(g));
    EXPECT_EQ(ReadInkText(s, 100, 90, 6, 2), e.realBox);
    // The astronomical latitude's sector at the normal's foot.
    const Xy inFoot = PointOnCircle(e.foot.x, e.foot.y, 20, e.normalDeg / 2, Rounding::CoordinatesHalfAway);
    EXPECT_EQ(s.At(inFoot.x, inFoot.y), 2);
    const Xy beyondFoot = PointOnCircle(e.foot.x, e.foot.y, 20, e.normalDeg + 8, Rounding::CoordinatesHalfAway);
    EXPECT_NE(s.At(beyondFoot.x, beyondFoot.y), 2);
    // The horizon, perpendicular to the normal.
    const double n = e.normalDeg * M_PI / 180;
    const Xy h = {e.observer.x + static_cast<int>(std::lround(30 * std::sin(n))),
                  e.observer.y + static_cast<int>(std::lround(30 * std::cos(n)))};
    EXPECT_TRUE(Near(s, h.x, h.y, 2));
    // The vertical goes on past the observer along the normal.
    if (g <= 60) {
      const Xy v = {e.foot.x + static_cast<int>(std::lround(1.25 * (e.observer.x - e.foot.x))),
                    kCy + static_cast<int>(std::lround(1.25 * (e.observer.y - kCy)))};
      EXPECT_TRUE(Near(s, v.x, v.y, 9));
    }
    // The pole line, parallel to the axis.
    EXPECT_EQ(s.At(e.observer.x, e.observer.y - 60), 4);
  }
  EXPECT_EQ(ReadInkText(Shot(8), 100, 90, 6, 2), " 45.19");
}

TEST_F(GeoShapeRun, EachStepIsErasedWithItsOwnValues) {
  const GraphShot& s = Shot(8);  // G = 45
  // The observer of G = 0 and G = 30 is gone and the ellipse mended there.
  EXPECT_EQ(s.At(kCx + 200, kCy), 4);
  const Expected at30 = ExpectedAt(30);
  EXPECT_NE(s.At(at30.observer.x, at30.observer.y), 15);
  EXPECT_EQ(ReadInkText(s, kCx + 80 + 185, kCy - 5, 6, 9), "      ");
  // One observer only: the white pixels right of the box are its dot.
  EXPECT_LE(CountIn(s, 15, 200, 40, 636, 455), 21);
  EXPECT_GT(CountIn(s, 15, 200, 40, 636, 455), 0);
}

TEST_F(GeoShapeRun, PoleAtNinety) {
  const GraphShot* s = ShotAtCaption(Run(), kEnd.text);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->At(kCx, kCy - 120), 15);
  EXPECT_EQ(ReadInkText(*s, 100, 75, 6, 4), " 90.00");
  EXPECT_EQ(ReadInkText(*s, 100, 90, 6, 2), " 90.00");
  EXPECT_EQ(s->At(kCx, kCy - 60), 9);    // the vertical is the axis
  EXPECT_EQ(s->At(kCx, kCy - 150), 4);   // the pole line above the observer
  EXPECT_EQ(s->At(kCx + 30, kCy - 120), 2);  // the horizon, level
  EXPECT_EQ(s->At(kCx - 30, kCy - 120), 2);
  EXPECT_EQ(s->At(kCx + 10, kCy - 10), 2);   // 90 degrees at the centre, the foot
  EXPECT_EQ(s->At(kCx + 25, kCy - 25), 4);   // and the geographic 90 around it
  EXPECT_EQ(s->At(kCx - 8, kCy - 128), 2);   // the pole's altitude above the horizon
  EXPECT_EQ(ReadInkText(*s, kCx + 5, kCy - 180 - 5, 6, 9), "Z~nite");
}

TEST(GeoShapeStop, FInAPauseEndsTheSceneWithoutItsLastCaption) {
  const RunResult run = RunKeys("GeoShape", kToAnimation + "{+2750}xF ");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(CountDelays(run, 500), 6);
  const auto bars = SceneCaptions(run);
  ASSERT_FALSE(bars.empty());
  EXPECT_EQ(bars.back(), kNote);
  EXPECT_TRUE(EndsWithFarewell(run));
}

}  // namespace
}  // namespace animtest
