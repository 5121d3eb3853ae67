// The chart: one pixel row a day, local time from left to right with noon in
// the middle, two minutes a pixel.
#include <algorithm>

#include "duskparts.h"
#include "vt/calendarmath.h"
#include "vt/crt.h"
#include "vt/graph.h"
#include "vt/graphkit.h"
#include "vt/numbers.h"
#include "vt/textkit.h"

namespace vt::duskplot {

std::int16_t ChartCenterX = 0;
std::int16_t ChartTopY = 0;

namespace {

using twilight::DayEventTimes;
using twilight::Event;

constexpr char kEndPrompt[] = "[G]rade  [R]ecomecar  [T]erminar : ";

String Triple(const std::array<Extended, 3>& t) {
  return FormatReal(t[0], 3, 0) + FormatReal(t[1], 3, 0) + FormatReal(t[2], 3, 0);
}

// The x of an event m minutes after local midnight (the division truncates).
int XOf(int m) { return (m - 720) / 2 + ChartCenterX; }

int HourX(int h) { return (h - 2) * 30 + 19; }

// The row of a day, held within a few rows below the screen, where it shows
// the same (nothing) for any count of days.
int RowOf(std::int32_t dayIndex) {
  const long long y = static_cast<long long>(ChartTopY) + dayIndex;
  return static_cast<int>(std::clamp<long long>(y, -16, ScreenMaxY + 16));
}

void DrawEndPrompt() {
  SetColor(3);
  OutTextXY(180, ScreenMaxY - 9, kEndPrompt);
}

}  // namespace

void DrawChartFrame(const TwilightFormValues& v) {
  InitGraphics();
  ChartCenterX = static_cast<std::int16_t>(ScreenMaxX / 2);
  ChartTopY = 100;
  DrawTitleFrame(4, 0, 4, 15, "Crepusculos");
  SetColor(2);
  OutTextXY(500, 30, v.SiteName);
  SetColor(4);
  OutTextXY(500, 40, "Lat : " + Triple(v.SiteLatitudeDMS));
  SetColor(14);
  OutTextXY(500, 50, "Long: " + Triple(v.SiteLongitudeDMS));

  struct Legend {
    int color, x1, x2, y;
    const char* text;
  };
  static constexpr Legend kLegend[] = {{2, 5, 15, 35, "Crepusculo Astronomico"},
                                       {4, 5, 15, 45, "Crepusculo Nautico"},
                                       {14, 5, 15, 55, "Crepusculo Civil"},
                                       {9, 5, 15, 65, "Sol acima do Horizonte"},
                                       {15, 9, 11, 75, "Passagem Meridiana"}};
  for (const Legend& l : kLegend) {
    SetColor(l.color);
    Line(l.x1, l.y, l.x2, l.y);
    OutTextXY(25, l.y - 5, l.text);
  }
  SetColor(15);
  OutTextXY(595, 75, "Horas");

  for (int h = 2; h <= 23; ++h) {
    const int x = HourX(h);
    OutTextXY(x - 2, 95, "|");
    OutTextXY(x - 7, 85, FormatInt(h, 2));
  }
  Line(1, 99, ScreenMaxX - 1, 99);
}

void DrawDayRow(std::int32_t dayIndex, const std::array<Extended, 3>& date, const DayEventTimes& t) {
  // A row below the screen is drawn all the same, clipped: the drawing marks
  // the screen as changed, so the loop never looks like one waiting for a key.
  const int y = RowOf(dayIndex);
  const int right = ScreenMaxX - 1;
  const int transit = t[twilight::Transit].minutes;
  // A morning event counts when it comes before the transit; an evening event
  // when it comes after the transit and before the next midnight. An evening
  // event after local midnight (a small count of minutes) runs its band to the
  // right edge, as a missing one does.
  const auto morning = [&](Event e) { return t[e].minutes < transit; };
  const auto evening = [&](Event e) { return t[e].minutes < 2000 && t[e].minutes > transit; };
  const auto x = [&](Event e) { return XOf(t[e].minutes); };
  const auto band = [&](int color, int x1, int x2) {
    SetColor(color);
    Line(x1, y, x2, y);
  };
  using enum twilight::Event;

  SetLineStyle(SolidLn, 0, NormWidth);
  int x1 = morning(AstronomicalBegin) ? x(AstronomicalBegin) : 1;
  int x2 = morning(NauticalBegin) ? x(NauticalBegin) : 1;
  band(2, x1, x2);
  x1 = morning(NauticalBegin) ? x2 : 1;
  x2 = morning(CivilBegin) ? x(CivilBegin) : 1;
  band(4, x1, x2);
  x1 = morning(CivilBegin) ? x2 : 1;
  x2 = morning(Sunrise) ? x(Sunrise) : x1;
  band(14, x1, x2);
  x1 = morning(Sunrise) ? x2 : 1;
  x2 = evening(Sunset) ? x(Sunset) : right;
  band(9, x1, x2);

  PutPixel(ChartCenterX, y, 0);
  PutPixel(XOf(transit), y, 15);

  x1 = evening(AstronomicalEnd) ? x(AstronomicalEnd) : right;
  x2 = evening(NauticalEnd) ? x(NauticalEnd) : right;
  band(2, x1, x2);
  x1 = evening(NauticalEnd) ? x2 : right;
  x2 = evening(CivilEnd) ? x(CivilEnd) : right;
  band(4, x1, x2);
  x1 = evening(CivilEnd) ? x2 : right;
  x2 = evening(Sunset) ? x(Sunset) : right;
  band(14, x1, x2);

  const Extended day = date[2];
  if (day == 1) {
    SetLineStyle(DottedLn, 0, NormWidth);
    SetColor(15);
    Line(1, y, right, y);
    OutTextXY(5, y + 12, MonthAbbrev(date[1]));
    OutTextXY(609, y + 12, MonthAbbrev(date[1]));
  }
  if (day == 10 || day == 20) {
    SetLineStyle(DottedLn, 0, NormWidth);
    SetColor(7);
    Line(32, y, ScreenMaxX - 32, y);
  }
}

char ChartEnd(std::int32_t lastDayIndex) {
  const int y = RowOf(lastDayIndex);
  SetLineStyle(SolidLn, 0, NormWidth);
  SetColor(15);
  Line(1, y + 2, ScreenMaxX - 1, y + 2);
  DrawEndPrompt();
  char key = UpCase(ReadKey());
  if (key == 'G') {
    SetColor(11);
    for (int h = 2; h <= 23; ++h) {
      if (h != 12) Line(HourX(h), 102, HourX(h), y);
    }
    DrawEndPrompt();
    key = UpCase(ReadKey());
  }
  CloseGraph();
  return key;
}

}  // namespace vt::duskplot
