// DuskPlot: the twilight calculator. For one place and a range of dates it
// computes the day's twilight, rise, transit and set times (vt/twilight.h),
// writes them as a table file and draws them as a chart, one pixel row a day.
// The parts are here so that tests and benchmarks can call them one by one;
// the program itself is RunDuskPlot.
#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vt/datafile.h"
#include "vt/twilight.h"
#include "vt/types.h"

namespace vt::duskplot {

// The form's values. Dates are year, month, day.
struct TwilightFormValues {
  String SiteName = "Sao Paulo";  // at most 22 characters
  String SiteStateCode;           // set by the city picker
  Extended SiteHeight = 0;        // metres above the visible horizon
  std::array<Extended, 3> SiteLatitudeDMS = {-23, 32, 36};   // south negative
  std::array<Extended, 3> SiteLongitudeDMS = {46, 37, 59};   // west positive
  Extended SiteSpareValue = 0;    // the city file's spare value, kept and never used
  Extended SiteTimeZone = 3;      // hours, west positive
  std::array<Extended, 3> TableStartDate = {0, 0, 0};
  std::array<Extended, 3> TableEndDate = {0, 0, 0};
  String TableFileName = "Crepuscu.sol";
};

// What the form's fields take beyond the suite's field domains
// (vt/fielddomains.h): the years the table's four columns hold, and heights up
// to 1000 km, above every mountain and aircraft and as high as a low orbit.
// There the horizon's dip term (2.08 * sqrt(height) arc minutes) adds 35
// degrees to the rise zenith distance; near 6600 km it would carry it past the
// nadir, where it means nothing. A negative height is taken, and refused by
// the checks before a run.
inline constexpr Extended kFirstTableYear = 1;
inline constexpr Extended kLastTableYear = 9999;
inline constexpr Extended kSiteHeightLimit = 1e6L;
// The longitude and the time zone are taken as typed, as large as the
// computation carries them: the longitude up to field::kLargestAngle, the
// zone while its minutes, 60 times the zone and a day's minutes more, stay
// within the whole numbers the local time is rounded to (about 1.5e17 hours).
inline constexpr Extended kLargestTimeZone = (0x1p63L - 2048) / 60;
// A date of the form: a year of the table, a month and a day of the suite's
// domain (whether the date exists is one of the checks before a run).
bool TableDateInDomain(const std::vector<Extended>& yearMonthDay);

// The starting values: the place's defaults, the start date the suite's date
// today and the end date the same day a year later (28 February when today is
// 29 February, a date the next year never has).
void SetFormDefaults(TwilightFormValues& values);

// The site of the computation.
twilight::TwilightSite SiteOf(const TwilightFormValues& values);

// ---------------------------------------------------------------------------
// The table file

// The 31 header lines.
std::vector<String> TableHeaderLines(const TwilightFormValues& values);
// One day line of 79 characters.
String DayLine(const std::array<Extended, 3>& date, const twilight::DayEventTimes& times);

// Why a table file name is refused: the rule of every file the suite writes
// (vt/datafile.h); Empty is a name of nothing but blanks.
using TableNameProblem = OutputFileProblem;
// The typed name without blanks at either end.
String TrimBlanks(std::string_view name);
// The check of a (trimmed) table file name, following links: see README.md.
TableNameProblem CheckTableFileName(const String& name);

// The table file while a run writes it: the lines go to a temporary file in
// the folder of the name (of the file it leads to, when the name is a link),
// which takes that name only when Commit is called, so the name always holds
// a whole table (the earlier one until then). A program that ends before
// Commit (Ctrl-Break, an error) leaves no temporary behind.
class TableFile {
 public:
  TableFile() = default;
  TableFile(const TableFile&) = delete;
  TableFile& operator=(const TableFile&) = delete;
  ~TableFile();
  // False when the temporary cannot be created, or when an existing file of
  // that name may not be written.
  bool Create(const std::string& name);
  // Writes the line and its CR LF; false once a write has failed.
  bool WriteLine(std::string_view line);
  // Closes the temporary and puts it in the name's place; false (and nothing
  // changed) when that fails.
  bool Commit();
  // Closes and removes the temporary.
  void Discard();

 private:
  std::string name_, temp_;
  std::FILE* out_ = nullptr;
  bool failed_ = false;
};

// ---------------------------------------------------------------------------
// The checks before a run: the message line that refuses the run, if any
// (height not negative; dates of whole numbers that exist under the suite's
// day step; the end not before the start; the file name).
std::optional<String> RunProblem(const TwilightFormValues& values);
// The message line for a refused file name.
String TableNameMessage(TableNameProblem problem);
// Writes a message line at the cursor and waits for Enter (a line read), as
// the form's latitude key does.
void ShowMessage(const String& message);

// ---------------------------------------------------------------------------
// The chart

extern std::int16_t ChartCenterX;  // the x of local noon
extern std::int16_t ChartTopY;     // the row above the first day

// Starts the graphics and draws the title, place, legend and hour scale.
void DrawChartFrame(const TwilightFormValues& values);
// The day's row at y = ChartTopY + dayIndex (clipped below the screen).
void DrawDayRow(std::int32_t dayIndex, const std::array<Extended, 3>& date, const twilight::DayEventTimes& times);
// The end of the chart below the last row drawn: the closing line and the
// prompt ("G" adds the hour grid and asks again); closes the graphics and
// returns the last key, upper-cased.
char ChartEnd(std::int32_t lastDayIndex);

// ---------------------------------------------------------------------------
// The run and the program

enum class RunEnd { Form, Finish };
// Called after each day's line and row, before the loop looks for a key (the
// tests press keys there).
using DayHook = std::function<void(std::int32_t dayIndex)>;
// One run of "=": the checks, the file, the daily loop with its chart and the
// chart's end. Form: back to the form ("R", or a refused or failed run);
// Finish: the program is to end.
RunEnd RunTable(const TwilightFormValues& values, const DayHook& afterDay = {});

// The form loop; returns when the program is to end.
void TwilightFormLoop(TwilightFormValues& values);

// The whole program: title screen, defaults, form loop, farewell box.
[[noreturn]] void RunDuskPlot();

}  // namespace vt::duskplot
