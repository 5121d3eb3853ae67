// The constellation chart of the four programs on the saved screens: title,
// legends, reference line, line of figures and the stars' places, sizes and
// colours, on the committed catalogue and on small fixtures.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>

#include "support.h"
#include "vt/anglemath.h"
#include "vt/chartcommon.h"
#include "vt/datafile.h"
#include "vt/graph.h"
#include "vt/numbers.h"
#include "vt/screen.h"

namespace charttest {
namespace {

using vt::Extended;
using namespace vt::charts;

constexpr int kCx = 319;
constexpr int kCy = 239;
constexpr int kFiguresY = 479 - 25;

// The chart of a run of the program with the form keys (then "=") and the
// catalogue; nullptr when there was none.
struct ChartRun {
  RunResult run;
  const GraphShot* chart = nullptr;
};
ChartRun Chart(const std::string& program, const std::string& formKeys, const std::string& catalogue) {
  ChartRun c{RunChart(program, formKeys + "= ", catalogue), nullptr};
  const auto charts = Charts(c.run);
  if (!charts.empty()) c.chart = charts.front();
  return c;
}

std::string Figure(Extended x) { return vt::FormatReal(x, 3, 0).substr(0, 3); }

// Whether the label of the reference line stands at (x, y) in brown: its
// pixels below the line's row are those the default font draws for it.
bool ShowsLabel(const GraphShot& shot, int x, int y, const std::string& label) {
  int driver = vt::Detect, mode = 0;
  vt::InitGraph(driver, mode, "");
  vt::SetColor(6);
  vt::OutTextXY(x, y, label);
  bool same = true;
  for (int yy = y + 1; yy < y + 8; ++yy)
    for (int xx = x; xx < x + 8 * static_cast<int>(label.size()); ++xx)
      if ((vt::TheScreen().Pixel(xx, yy) == 6) != (shot.At(xx, yy) == 6)) same = false;
  vt::CloseGraph();
  return same;
}

// The row of the reference line, cy - fy * Round(10 * Ym), or 0 when it is not drawn.
int ReferenceRow(Extended ym, int fy) {
  const long offset = vt::Round(10 * ym);
  return std::labs(offset) < 200 ? static_cast<int>(kCy - fy * offset) : 0;
}

// The mean chart place of the catalogue's CRU, with the program's coordinates.
void MeanOfCru(const std::function<void(const StarRecord&, Extended&, Extended&)>& toChart, Extended& xm,
               Extended& ym) {
  const auto lines = vt::ReadDataLines(std::string(VT_SOURCE_DIR) + "/data/BS6.Ord");
  std::vector<StarRecord> stars;
  ASSERT_TRUE(lines && SearchCatalogue(*lines, "CRU", stars) == CatalogueSearch::Found);
  std::vector<Extended> x, y;
  for (const StarRecord& s : stars) {
    Extended a = 0, b = 0;
    toChart(s, a, b);
    x.push_back(a);
    y.push_back(b);
  }
  UnwrapChartLongitudes(x, static_cast<long>(x.size()));
  xm = ym = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    xm += x[i];
    ym += y[i];
  }
  xm /= x.size();
  ym /= y.size();
}

struct CatalogueChartCase {
  std::string program;
  std::string text;  // the line of figures
  int color;
  int labelX;
  std::string label;
  int yRef;  // 0: no reference line (the mean 200 pixels or more from the centre)
};

CatalogueChartCase Expected(const std::string& program) {
  CatalogueChartCase c{program, "", 0, 20, "Equador", 0};
  Extended xm = 0, ym = 0;
  if (program == "HorizMap") {
    // Sao Paulo, 15 June 1995, 10:00 local time, zone 3: the form's defaults.
    Extended lat = 0, lon = 0;
    vt::DMSToRad(-23, 32, 36, lat);
    vt::DMSToRad(46, 37, 59, lon);
    const Extended lst = ChartSiderealTime(1995, 6, 15, 10, 0, 0, 3, lon);
    MeanOfCru([&](const StarRecord& s, Extended& x, Extended& y) {
      StarToHorizontal(s.starRightAscension, s.starDeclination, lst, lat, x, y);
    }, xm, ym);
    c.text = "Azimute=" + Figure(xm) + "  Altura=" + Figure(ym);
    c.label = "Horizonte";
    c.yRef = ReferenceRow(ym, -1);
    c.color = ym < 0 ? 4 : 2;
  } else if (program == "BeltMap") {
    MeanOfCru([](const StarRecord& s, Extended& x, Extended& y) {
      StarToEcliptic(s.starRightAscension, s.starDeclination, x, y);
    }, xm, ym);
    c.text = "Longitude=" + Figure(xm) + "  Latitude=" + Figure(ym) + "  Invisivel";  // south of the ecliptic, "N"
    c.label = "Ecliptica";
    c.labelX = 550;
    c.yRef = ReferenceRow(ym, -1);
    c.color = 4;
  } else {
    // The mean place of CRU as PyEphem's boundaries gather it.
    const auto rows = ReferenceRows('M');
    xm = rows.at(0).values[1];
    ym = rows.at(0).values[2];
    c.text = "Alfa=" + Figure(xm) + "  Delta=" + Figure(ym);
    c.color = 4;
    // EquMap: below the centre by the mean declination; TopMap turns a southern
    // constellation over, the equator above.
    c.yRef = ReferenceRow(ym, program == "TopMap" ? 1 : -1);
  }
  return c;
}

class CatalogueChart : public testing::TestWithParam<std::string> {};

TEST_P(CatalogueChart, ChartsCruAtOnceWithLegendsReferenceLineAndFigures) {
  const CatalogueChartCase c = Expected(GetParam());
  const ChartRun r = Chart(c.program, "", "");
  EXPECT_EQ(r.run.exitCode, 0) << r.run.err;
  ASSERT_NE(r.chart, nullptr);
  const GraphShot& s = *r.chart;
  // The title in light red across the top.
  EXPECT_GT(CountIn(s, 12, 200, 3, 440, 40), 100);
  // The magnitude legend: symbols and the numbers -1 .. 6 under them.
  for (int size = 7; size >= 0; --size) {
    const int x = 160 - 20 * size;
    EXPECT_TRUE(Near(s, x, 15, 3, 2)) << "size " << size;
    EXPECT_EQ(vt::testkit::ReadTextAt(s, x - 12, 26, 2, 3), std::to_string(6 - size));
  }
  EXPECT_EQ(s.At(120, 15), 0);  // size 2: the black centre
  // The colour legend.
  const int discs[][2] = {{510, 1}, {530, 9}, {550, 15}, {570, 14}, {590, 12}, {610, 4}};
  for (const auto& d : discs) EXPECT_EQ(s.At(d[0], 15), d[1]) << d[0];
  EXPECT_EQ(ReadCenteredText(s, 510, 25, 1), "Quente");
  EXPECT_EQ(ReadCenteredText(s, 610, 25, 4), "Fria");
  // The reference line and its label, where the mean lets them show.
  if (c.yRef != 0) {
    EXPECT_EQ(s.At(25, c.yRef), 6);
    EXPECT_EQ(s.At(619, c.yRef), 6);
    EXPECT_TRUE(ShowsLabel(s, c.labelX, c.yRef, c.label));
  } else {
    EXPECT_EQ(CountIn(s, 6, 0, 40, 639, 450), 0);
  }
  // The line of figures.
  EXPECT_EQ(ReadCenteredText(s, kCx, kFiguresY, c.color), c.text);
  EXPECT_EQ(vt::testkit::ReadBar(s), (vt::testkit::Bar{7, 1, "[C]ontinuar"}));
  // Back to the form afterwards.
  EXPECT_GE(FormShots(r.run).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Programs, CatalogueChart, testing::Values("HorizMap", "BeltMap", "TopMap", "EquMap"));

TEST(HorizMapChart, ShowsTheFormsDateAndTime) {
  const ChartRun r = Chart("HorizMap", "D2004 12 24{Enter}H23 45 30.7{Enter}", "");
  ASSERT_NE(r.chart, nullptr);
  EXPECT_EQ(ReadCenteredText(*r.chart, 100, kFiguresY, 5), "Data: 2004  12  24");
  EXPECT_EQ(ReadCenteredText(*r.chart, 539, kFiguresY, 5), "Hora: 23  45  31");
}

// ---------------------------------------------------------------------------
// Fixtures

std::string Equator(const std::vector<std::pair<std::string, std::string>>& raMagSpectral,
                    const std::string& dec = "+00 00 00") {
  std::vector<std::string> lines;
  for (const auto& [ra, magSp] : raMagSpectral)
    lines.push_back(Line("CRU", ra, dec, magSp.substr(0, magSp.size() - 2), magSp.substr(magSp.size() - 1)));
  lines.push_back(FimLine());
  return File(lines);
}

TEST(ChartFixture, PlacesStarsAroundTheMeanWithRightAscensionToTheLeft) {
  // RA 0 h and 1 h on the equator: mean 7.5 degrees, so 75 pixels either side.
  const ChartRun r = Chart("EquMap", "", Equator({{"00 00 00.0", "3.00 B"}, {"01 00 00.0", "3.00 K"}}));
  ASSERT_NE(r.chart, nullptr);
  EXPECT_EQ(r.chart->At(kCx + 75, kCy), 9);
  EXPECT_EQ(r.chart->At(kCx - 75, kCy), 12);
  EXPECT_EQ(r.chart->At(25, kCy), 6);  // the equator through the centre
  EXPECT_TRUE(ShowsLabel(*r.chart, 20, kCy, "Equador"));
  // 7.5 is written rounded away from zero; a mean of 0 is not southern: green.
  EXPECT_EQ(ReadCenteredText(*r.chart, kCx, kFiguresY, 2), "Alfa=  8  Delta=  0");
}

TEST(ChartFixture, AConstellationAcrossZeroHoursStaysInOnePiece) {
  // RA 23 h and 1 h: 345 and 375 degrees, mean 360, written as 0.
  const ChartRun r = Chart("EquMap", "", Equator({{"23 00 00.0", "3.00 B"}, {"01 00 00.0", "3.00 K"}}));
  ASSERT_NE(r.chart, nullptr);
  EXPECT_EQ(r.chart->At(kCx + 150, kCy), 9);
  EXPECT_EQ(r.chart->At(kCx - 150, kCy), 12);
  EXPECT_EQ(ReadCenteredText(*r.chart, kCx, kFiguresY, 2), "Alfa=  0  Delta=  0");
}

TEST(ChartFixture, SymbolSizesFollowTheMagnitudeBounds) {
  // RA 0, 1 h, 2 h: magnitudes 4.5 (size 2, black centre), 4.51 (size 1) and
  // 5.6 (beyond the maximum of 5: not drawn).
  const ChartRun r = Chart("EquMap", "X5{Enter}",
                           Equator({{"00 00 00.0", "4.50 B"}, {"01 00 00.0", "4.51 B"}, {"02 00 00.0", "5.60 B"}}));
  ASSERT_NE(r.chart, nullptr);
  const GraphShot& s = *r.chart;
  EXPECT_EQ(s.At(kCx + 150, kCy), 0);
  EXPECT_EQ(s.At(kCx + 152, kCy), 9);
  EXPECT_EQ(s.At(kCx, kCy), 9);
  EXPECT_EQ(s.At(kCx + 2, kCy), 6);  // beyond size 1's disc: the equator shows
  EXPECT_EQ(CountIn(s, 9, kCx - 160, kCy - 10, kCx - 140, kCy + 10), 0);
}

TEST(ChartFixture, AnEmptyMagnitudeRangeDrawsEverythingButTheStars) {
  const ChartRun r = Chart("EquMap", "N5{Enter}X1{Enter}", Equator({{"00 00 00.0", "3.00 B"}, {"01 00 00.0", "3.00 K"}}));
  ASSERT_NE(r.chart, nullptr);
  EXPECT_EQ(CountIn(*r.chart, 9, 40, 40, 600, 440), 0);
  EXPECT_EQ(CountIn(*r.chart, 12, 40, 40, 600, 440), 0);
  EXPECT_EQ(r.chart->At(25, kCy), 6);
  EXPECT_EQ(ReadCenteredText(*r.chart, kCx, kFiguresY, 2), "Alfa=  8  Delta=  0");
}

TEST(ChartFixture, TheReferenceLineShowsOnlyWithinTwoHundredPixels) {
  // A mean declination of 19.9 puts the equator 199 pixels below the centre;
  // 20.0 would put it 200 below, and it is left out.
  const ChartRun near = Chart("EquMap", "", Equator({{"00 00 00.0", "3.00 B"}}, "+19 54 00"));
  ASSERT_NE(near.chart, nullptr);
  EXPECT_EQ(near.chart->At(100, kCy + 199), 6);
  const ChartRun far = Chart("EquMap", "", Equator({{"00 00 00.0", "3.00 B"}}, "+20 00 00"));
  ASSERT_NE(far.chart, nullptr);
  EXPECT_EQ(CountIn(*far.chart, 6, 0, 40, 639, 450), 0);
}

TEST(ChartFixture, AnUnknownSpectralLetterKeepsTheColourBeforeIt) {
  // The first star drawn takes the colour of the line of figures (green), a
  // later one the colour of the star drawn before it.
  const ChartRun r = Chart("EquMap", "", Equator({{"00 00 00.0", "3.00 C"}, {"01 00 00.0", "3.00 B"}, {"02 00 00.0", "3.00 W"}}));
  ASSERT_NE(r.chart, nullptr);
  EXPECT_EQ(r.chart->At(kCx + 150, kCy), 2);
  EXPECT_EQ(r.chart->At(kCx, kCy), 9);
  EXPECT_EQ(r.chart->At(kCx - 150, kCy), 9);
}

TEST(ChartFixture, TopMapColoursFAndKYellow) {
  const ChartRun r = Chart("TopMap", "", Equator({{"00 00 00.0", "3.00 F"}, {"01 00 00.0", "3.00 K"}}));
  ASSERT_NE(r.chart, nullptr);
  EXPECT_EQ(r.chart->At(kCx + 75, kCy), 14);
  EXPECT_EQ(r.chart->At(kCx - 75, kCy), 14);
  const ChartRun e = Chart("EquMap", "", Equator({{"00 00 00.0", "3.00 F"}, {"01 00 00.0", "3.00 K"}}));
  ASSERT_NE(e.chart, nullptr);
  EXPECT_EQ(e.chart->At(kCx + 75, kCy), 15);
  EXPECT_EQ(e.chart->At(kCx - 75, kCy), 12);
}

TEST(ChartFixture, EveryStarOfALargeConstellationIsChartedAndCounted) {
  // 100 faint stars at RA 0h40m (10 degrees) and a 101st, bright, at RA 0:
  // the mean is 1000 / 101 = 9.90 degrees, so the bright star is 99 pixels
  // right of the centre.
  std::vector<std::string> lines(100, Line("CRU", "00 40 00.0", "+00 00 00", "7.00", "A"));
  lines.push_back(Line("CRU", "00 00 00.0", "+00 00 00", "3.00", "B"));
  lines.push_back(FimLine());
  const ChartRun r = Chart("EquMap", "", File(lines));
  ASSERT_NE(r.chart, nullptr);
  EXPECT_EQ(r.chart->At(kCx + 99, kCy), 9);
  EXPECT_EQ(ReadCenteredText(*r.chart, kCx, kFiguresY, 2), "Alfa= 10  Delta=  0");
}

TEST(ChartFixture, ABrightStarCutByTheScreenEdgeIsOnlyOutlined) {
  // A star of magnitude -1 (size 7) at RA 0 and a faint one at RA 4h12m: the
  // mean is 31.5 degrees, so the bright star is at x = 319 + 315 = 634, its
  // box beyond the screen's right edge. Filled, its flood would run over the
  // chart; it is drawn as its outline.
  const ChartRun r = Chart("EquMap", "", Equator({{"00 00 00.0", "-1.00 B"}, {"04 12 00.0", "7.00 A"}}));
  ASSERT_NE(r.chart, nullptr);
  const GraphShot& s = *r.chart;
  EXPECT_EQ(s.At(627, kCy), 9);  // the point to the left
  EXPECT_NE(s.At(634, kCy), 9);  // no fill
  EXPECT_LT(CountIn(s, 9, 560, 40, 639, 440), 150);
  // The same star with its whole box on the screen is filled.
  const ChartRun whole = Chart("EquMap", "", Equator({{"00 00 00.0", "-1.00 B"}, {"01 00 00.0", "7.00 A"}}));
  ASSERT_NE(whole.chart, nullptr);
  EXPECT_EQ(whole.chart->At(kCx + 75, kCy), 9);
  EXPECT_GT(CountIn(*whole.chart, 9, kCx + 67, kCy - 8, kCx + 83, kCy + 8), 40);
}

// A southern pair: RA 0 h at -10 and 1 h at -20 degrees; mean -15.
const std::string kSouthern = File({Line("CRU", "00 00 00.0", "-10 00 00", "3.00", "B"),
                                    Line("CRU", "01 00 00.0", "-20 00 00", "3.00", "K"), FimLine()});

TEST(ChartFixture, TopMapTurnsASouthernConstellationOver) {
  // Dx of the first star: Round(10 * (0 - 7.5) * cos(-10 degrees)) = -74; Dy = 50.
  const ChartRun equ = Chart("EquMap", "", kSouthern);
  const ChartRun top = Chart("TopMap", "", kSouthern);
  ASSERT_NE(equ.chart, nullptr);
  ASSERT_NE(top.chart, nullptr);
  EXPECT_EQ(equ.chart->At(kCx + 74, kCy - 50), 9);
  EXPECT_EQ(top.chart->At(kCx - 74, kCy + 50), 9);
  // The equator where declination 0 falls among the stars: 150 pixels above
  // the centre in EquMap (north up), below it in TopMap.
  EXPECT_EQ(equ.chart->At(100, kCy - 150), 6);
  EXPECT_EQ(top.chart->At(100, kCy + 150), 6);
  EXPECT_EQ(ReadCenteredText(*top.chart, kCx, kFiguresY, 4), "Alfa=  8  Delta=-15");
}

struct BeltCase {
  std::string name;
  std::string keys;
  std::string dec;  // of a star at RA 6 h
  std::string text;
  int color;
  int yRef;
};
void PrintTo(const BeltCase& c, std::ostream* os) { *os << c.name; }

class BeltMapVisibility : public testing::TestWithParam<BeltCase> {};

TEST_P(BeltMapVisibility, TheLineOfFiguresSaysWhetherTheObserversSideSeesIt) {
  const BeltCase& c = GetParam();
  const std::string ra = c.dec == "+00 00 00" ? "00 00 00.0" : "06 00 00.0";
  const ChartRun r = Chart("BeltMap", c.keys, File({Line("CRU", ra, c.dec, "3.00", "B"), FimLine()}));
  ASSERT_NE(r.chart, nullptr);
  EXPECT_EQ(ReadCenteredText(*r.chart, kCx, kFiguresY, c.color), c.text);
  EXPECT_EQ(r.chart->At(100, c.yRef), 6);
  EXPECT_TRUE(ShowsLabel(*r.chart, 550, c.yRef, "Ecliptica"));
  EXPECT_EQ(r.chart->At(kCx, kCy), 9);
}

// RA 6 h, Dec 33.5: ecliptic longitude 90, latitude 10; north of the
// ecliptic, below the centre for "N" (north up) and above it for "S".
INSTANTIATE_TEST_SUITE_P(
    Hemispheres, BeltMapVisibility,
    testing::Values(
        BeltCase{"NorthSeesANorthernStar", "", "+33 30 00", "Longitude= 90  Latitude= 10  Visivel", 2, kCy + 100},
        BeltCase{"SouthDoesNot", "U", "+33 30 00", "Longitude= 90  Latitude= 10  Invisivel", 4, kCy - 100},
        BeltCase{"SouthSeesASouthernStar", "U", "+13 30 00", "Longitude= 90  Latitude=-10  Visivel", 2, kCy + 100},
        BeltCase{"OnTheEclipticNorthDoesNot", "", "+00 00 00", "Longitude=  0  Latitude=  0  Invisivel", 4, kCy},
        BeltCase{"OnTheEclipticSouthDoesNot", "U", "+00 00 00", "Longitude=  0  Latitude=  0  Invisivel", 4, kCy}));

TEST(HorizMapChart, AConstellationBelowTheHorizonIsDrawnAllTheSameInRed) {
  // A star at Dec +80 never rises at Sao Paulo.
  const ChartRun r = Chart("HorizMap", "", File({Line("CRU", "06 00 00.0", "+80 00 00", "3.00", "B"), FimLine()}));
  ASSERT_NE(r.chart, nullptr);
  const std::string text = ReadCenteredText(*r.chart, kCx, kFiguresY, 4);
  EXPECT_EQ(text.rfind("Azimute=", 0), 0u) << text;
  EXPECT_NE(text.find("  Altura=-"), std::string::npos) << text;
  EXPECT_EQ(r.chart->At(kCx, kCy), 9);
}

}  // namespace
}  // namespace charttest
