// HorizMap: the stars of one constellation in the horizontal system, for a
// place, a date and a local time: the sky as seen facing the constellation
// from the ground.
#include <cstdint>
#include <functional>
#include <vector>

#include "vt/anglemath.h"
#include "vt/chartcommon.h"
#include "vt/crt.h"
#include "vt/dos.h"
#include "vt/fielddomains.h"
#include "vt/graphkit.h"
#include "vt/numbers.h"

namespace {

using namespace vt;
using namespace vt::charts;

// Draws one constellation as it stands over the horizon of a chosen place and moment. The form's
// place, zone, date and time live in namespace-scope variables, which the form's hooks edit and
// the chart's hooks read. Pressing "=" must first turn them into the sidereal time and latitude in
// radians, because each star's azimuth and altitude are computed from those two values. The shared
// chart program drives the hooks and does the reading and drawing.
struct Triple {
  Extended a = 0, b = 0, c = 0;
};

ChartState State;
String PlaceName = "Sao Paulo";
Triple PlaceLongitude{46, 37, 59};   // west positive
Triple PlaceLatitude{-23, 32, 36};   // south negative
Extended ChartTimeZone = 3;          // hours, west positive
Triple ChartDate;                    // year, month, day
Triple ChartTime;                    // local hour, minute, second
// Derived, like Latitude, from the form's values: editing a field leaves both unchanged until
// ComputeSiderealTime runs again.
Extended LocalSiderealTime = 0;      // radians
Extended Latitude = 0;               // radians

void DateAndTimeFromClock() {
  std::uint16_t year = 0, month = 0, day = 0, weekday = 0;
  std::uint16_t hour = 0, minute = 0, second = 0, hundredths = 0;
  GetDate(year, month, day, weekday);
  GetTime(hour, minute, second, hundredths);
  ChartDate = {static_cast<Extended>(year), static_cast<Extended>(month), static_cast<Extended>(day)};
  // The hundredths join the seconds as a fraction: 30 s and 25 hundredths give 30.25.
  ChartTime = {static_cast<Extended>(hour), static_cast<Extended>(minute), second + hundredths / 100.0L};
}

// The widths supply the separating blanks, so 46, 37, 59 shows as " 46 37 59.000".
String Angle(const Triple& t) { return FormatReal(t.a, 3, 0) + FormatReal(t.b, 3, 0) + FormatReal(t.c, 7, 3); }

// Asks for three numbers; an entry that accept refuses is refused as text is.
void AskTriple(const String& prompt, Triple& t, const std::function<bool(const std::vector<Extended>&)>& accept) {
  WriteLn();
  Write(prompt);
  ReadNumbers({&t.a, &t.b, &t.c}, accept);
}


// "=": the latitude and the local sidereal time of the form's place, date and time.
void ComputeSiderealTime() {
  Extended longitude = 0;
  DMSToRad(PlaceLatitude.a, PlaceLatitude.b, PlaceLatitude.c, Latitude);
  DMSToRad(PlaceLongitude.a, PlaceLongitude.b, PlaceLongitude.c, longitude);
  // Date and time go in as local values, and the zone is added inside without reducing to one day:
  // 22 h in zone 3 counts as 25 h UT of the same date.
  LocalSiderealTime = ChartSiderealTime(ChartDate.a, ChartDate.b, ChartDate.c, ChartTime.a, ChartTime.b,
                                        ChartTime.c, ChartTimeZone, longitude);
}

ChartFormConfig Form() {
  ChartFormConfig form;
  // The row texts are functions, so each drawing of the form shows the current values.
  form.ownRows = {
      {11, [] { return "[L]ocal             = " + PlaceName; }},
      {13, [] { return "L[o]ngitude         = " + Angle(PlaceLongitude); }},
      {14, [] { return "L[a]titude          = " + Angle(PlaceLatitude); }},
      {16, [] { return "[F]uso W+ L-        = " + FormatReal(ChartTimeZone, 3, 0); }},
      {18,
       [] {
         return "[D]ata [J]a         = " + FormatReal(ChartDate.a, 4, 0) + FormatReal(ChartDate.b, 3, 0) +
                FormatReal(ChartDate.c, 3, 0);
       }},
      {19,
       [] {
         return "[H]ora Local        = " + FormatReal(ChartTime.a, 4, 0) + FormatReal(ChartTime.b, 3, 0) +
                FormatReal(ChartTime.c, 7, 3);
       }},
  };
  form.promptRow = 21;
  // The key arrives upper-cased. True means it was handled here; false reports that it is none of
  // this program's own keys.
  form.extraKey = [](char key) {
    switch (key) {
      case 'L':
        WriteLn();
        Write("Cidade = ");
        PlaceName = ReadLn(255);
        return true;
      case 'O':
        AskTriple("Entrar com a Longitude do Local g m s = ", PlaceLongitude,
                  field::SexagesimalUpTo(field::kLongitudeLimit));
        return true;
      case 'A':
        AskTriple("Entrar com a Latitude do Local g m s = ", PlaceLatitude,
                  field::SexagesimalUpTo(field::kLatitudeLimit));
        return true;
      case 'F':
        WriteLn();
        Write("Fuso em horas = ");
        ReadNumbers({&ChartTimeZone}, field::TimeZone);
        return true;
      case 'D':
        AskTriple("Entrar com Data desejada : aaaa mm dd = ", ChartDate, field::Date);
        return true;
      case 'H':
        AskTriple("Entrar com a Hora Local desejada h m s = ", ChartTime,
                  field::SexagesimalUpTo(field::kTimeOfDayLimit));
        return true;
      case 'J':
        // Replaces the time as well as the date, though the key is shown on the date row.
        DateAndTimeFromClock();
        return true;
      default:
        return false;
    }
  };
  form.beforeRead = ComputeSiderealTime;
  form.defaults = DateAndTimeFromClock;
  return form;
}

ChartVariant Chart() {
  ChartVariant chart;
  chart.toChart = [](const StarRecord& star, Extended& x, Extended& y) {
    StarToHorizontal(star.starRightAscension, star.starDeclination, LocalSiderealTime, Latitude, x, y);
  };
  // Azimuth grows to the right, and the -1 puts higher altitudes further up, since screen rows
  // count downwards. With a mean altitude of 15 degrees the horizon line falls 150 pixels below
  // the centre.
  chart.mirror = [](Extended) { return ChartMirror{1, -1}; };
  chart.referenceLabel = "Horizonte";
  chart.xName = "Azimute=";
  chart.yName = "  Altura=";
  chart.afterFigures = [] {
    // The same height as the line of figures, so date, figures and time share one row.
    const auto y = static_cast<std::int16_t>(ScreenMaxY - 25);
    OutTextCentered(5, 100, y,
                    "Data: " + FormatReal(ChartDate.a, 4, 0) + " " + FormatReal(ChartDate.b, 3, 0) + " " +
                        FormatReal(ChartDate.c, 3, 0));
    OutTextCentered(5, static_cast<std::int16_t>(ScreenMaxX - 100), y,
                    "Hora:" + FormatReal(ChartTime.a, 3, 0) + " " + FormatReal(ChartTime.b, 3, 0) + " " +
                        FormatReal(ChartTime.c, 3, 0));
  };
  return chart;
}

}  // namespace

int main() {
  RunChartProgram("HorizMap", ChartTitleLines("Referencia: Sistema Altazimutal"), Form(), Chart(), State);
}
