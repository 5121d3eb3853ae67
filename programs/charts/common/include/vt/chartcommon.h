// The common parts of the constellation-chart programs (HorizMap, BeltMap,
// TopMap, EquMap): the table of the 88 constellations and the choice of one,
// the reader of the star catalogue "BS6.Ord", the coordinate changes, the
// constellation chart and the text-mode form around them.
//
// Every program keeps its own ChartState (the chosen constellation, the
// magnitude range, the stars read, the symbol size) and describes its chart by
// a ChartVariant and its form by a ChartFormConfig: what differs between the
// four programs is data and a few hooks, the routines are here once.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>
#include "vt/textkit.h"
#include "vt/types.h"

namespace vt::charts {

// ---------------------------------------------------------------------------
// The catalogue and the constellation table

// The star catalogue, read from the current directory at every chart.
inline constexpr const char* kCatalogueFileName = "BS6.Ord";

// The 22 lines of the constellation table, four "code name" entries a line
// (all but the last padded to 18 characters), running down the columns in the
// order of the Latin names; code page 850.
extern const std::array<String, 22> ConstellationTable;

// One star of the chosen constellation, as the reader takes it from its line.
struct StarRecord {
  Extended starRightAscension = 0;  // degrees
  Extended starDeclination = 0;     // degrees, north positive
  Extended starMagnitude = 0;       // visual magnitude
  String starSpectral;              // the spectral letter (empty when the line is shorter)
};

// A numeric field of a catalogue line, by its 1-based columns first..last: the
// characters there (fewer when the line is shorter), leading blanks skipped,
// read as a decimal number; a field that is not wholly a number (empty, a
// trailing blank, letters) is 0.
Extended CatalogueField(std::string_view line, int first, int last);
// The constellation code of a line: its columns 14-16 (fewer when shorter).
String CatalogueCode(std::string_view line);
// One catalogue line as a star: right ascension from columns 19-20, 22-23 and
// 25-28 (hours, minutes, seconds, times 15), declination from 32-33, 35-36 and
// 38-39, negated as a whole when column 31 is "-", magnitude from 43-47 and the
// spectral letter from column 49.
StarRecord ParseStarLine(std::string_view line);

// The magnitudes a star of the catalogue may have: a naked-eye catalogue holds
// about -1.5 to 8; nothing in the sky is brighter than the Sun (-26.7), and
// +30 is beyond the faintest light any telescope has recorded.
inline constexpr Extended kStarMagnitudeLimit = 30;

// Whether a star read from a line can be a star of the sky: its right
// ascension within 0 to 24 hours (0 to 360 degrees), its declination within
// +-90 degrees and its magnitude within +-kStarMagnitudeLimit (NaN is none of
// these). A line that gives anything else is no star, and the search passes
// over it as if it were not in the file.
bool StarInTheSky(const StarRecord& star);

// The search of the reader over the catalogue's lines. Found: the first line
// whose code is the code sought and every line directly after it with the same
// code, in file order, are in stars, but for the lines that give no star of
// the sky (StarInTheSky). NotFound: the code is empty, or the "FIM" line came
// first (typing "FIM" included), or the lines ended without the code and
// without "FIM", or every line of the code gives no star of the sky; stars is
// left as it was.
enum class CatalogueSearch { Found, NotFound };
CatalogueSearch SearchCatalogue(const std::vector<std::string>& lines, const String& code,
                                std::vector<StarRecord>& stars);

// ---------------------------------------------------------------------------
// The state of one chart program

inline constexpr int ChartPixelsPerDegree = 10;

struct ChartState {
  String SelectedConstellation = "CRU";   // at most 3 characters, upper case once typed
  std::uint8_t ConstellationNotFound = 0;  // 1 after a search that found nothing
  std::vector<StarRecord> StarList;        // the stars read; grows with the constellation
  long StarCount = 0;
  Extended MinMagnitude = -2.0L;
  Extended MaxMagnitude = 4.5L;
  std::vector<Extended> ChartX, ChartY;    // chart coordinates of each star, degrees
  int StarSymbolSize = 0;                  // kept from one star and one chart to the next
};

// Shows the constellation table and reads a code (its first three characters,
// upper-cased) into SelectedConstellation. Nothing is checked against the table.
void AskConstellation(ChartState& state);

// Reads the stars of SelectedConstellation from the catalogue into StarList
// and StarCount. When the code is not there (SearchCatalogue), says so, waits
// for a key and sets ConstellationNotFound; when the catalogue cannot be read,
// says so in one line naming the file, waits for a key and sets it too.
void ReadConstellationStars(ChartState& state);

// ---------------------------------------------------------------------------
// Coordinates (angles in degrees unless said)

// Azimuth (from north through east, 0..360) and altitude of a star seen at
// local sidereal time lst and latitude lat (both radians). A star exactly at
// the zenith is given azimuth 0 and altitude 90.
void StarToHorizontal(Extended rightAscension, Extended declination, Extended lst, Extended lat,
                      Extended& azimuth, Extended& altitude);
// The local sidereal time (radians, not reduced to one turn) of a local date
// and time in a time zone (hours, west positive) at a longitude (radians, west
// positive): Greenwich's at 0h UT of the date plus UT times the sidereal rate,
// UT being the local time in hours plus the zone (not reduced to one day).
Extended ChartSiderealTime(Extended year, Extended month, Extended day, Extended hour, Extended minute,
                           Extended second, Extended zone, Extended longitude);

// Ecliptic longitude (0..360) and latitude of a star, for the fixed obliquity
// of 23.5 degrees. A star exactly at an ecliptic pole is given longitude 0 and
// latitude +90 or -90.
void StarToEcliptic(Extended rightAscension, Extended declination, Extended& longitude,
                    Extended& latitude);
inline constexpr Extended kChartObliquity = 23.5L;

// When the first count values of x span more than 300 degrees, every value
// below 100 gets 360 added, so a constellation across 0 degrees stays whole.
void UnwrapChartLongitudes(std::vector<Extended>& x, long count);

// ---------------------------------------------------------------------------
// The chart

// Where a star is drawn: at (cx + fx * Dx, cy + fy * Dy), and the reference
// line at cy - fy * Round(10 * Ym).
struct ChartMirror {
  int fx = -1;
  int fy = -1;
};

struct FiguresLine {
  String text;
  int color = 2;
};

// The spectral letters that set a star's colour, in this order.
inline constexpr std::array<char, 7> kSpectralLetters = {'O', 'B', 'A', 'F', 'G', 'K', 'M'};

// What one program's chart does differently. The defaults are EquMap's.
struct ChartVariant {
  // The chart coordinates of one star; by default its right ascension and
  // declination as they are.
  std::function<void(const StarRecord& star, Extended& x, Extended& y)> toChart;
  // The mirroring of the picture, from the mean chart latitude Ym; by default
  // right ascension growing to the left with north up.
  std::function<ChartMirror(Extended ym)> mirror;
  String referenceLabel = "Equador";
  int referenceLabelX = 20;
  // The line of figures is xName + Xs + yName + Ys, red when Ym < 0, else green,
  // unless the program forms it itself from that text and Ym.
  String xName = "Alfa=";
  String yName = "  Delta=";
  std::function<FiguresLine(const String& text, Extended ym)> figures;
  // Drawn after the line of figures (HorizMap's date and time).
  std::function<void()> afterFigures;
  // The colours of the spectral letters O B A F G K M.
  std::array<int, 7> spectralColors = {1, 9, 15, 15, 14, 12, 4};
};

// The chart of the stars read: opens the graphics, draws the title, the
// legends, the reference line, the line of figures and the stars in the
// magnitude range, waits for a key at "[C]ontinuar" and closes the graphics.
// Returns at once when no star was read.
void ConstellationChart(const ChartVariant& variant, ChartState& state);

// ---------------------------------------------------------------------------
// The form and the program

// One row of a program's own part of the form: its row number and its text.
struct ChartFormRow {
  int row = 11;
  std::function<String()> text;
};

struct ChartFormConfig {
  String constellationLabel = "[C]onstelacao              = ";
  String minLabel = "Magnitude Mi[n]ima         = ";
  String maxLabel = "Magnitude Ma[x]ima         = ";
  std::vector<ChartFormRow> ownRows;  // after the magnitude rows, in row order
  int promptRow = 12;
  // A key of the program's own (upper-cased); returns true when it acted on it.
  std::function<bool(char key)> extraKey;
  // What "=" computes before the catalogue is read.
  std::function<void()> beforeRead;
  // The program's own starting values, set once after the title screen.
  std::function<void()> defaults;
};

// The form once: draws it and reads one key (upper-cased, after which two
// line ends are written), and acts on it. Returns false on "/".
bool ChartForm(const ChartFormConfig& form, const ChartVariant& chart, ChartState& state);

// A whole chart program: the title screen (its colours from the program's
// name), the form's starting values, the form until "/", the farewell box and
// exit code 0.
[[noreturn]] void RunChartProgram(const String& programName, const TitleLines& titleLines,
                                  const ChartFormConfig& form, const ChartVariant& chart,
                                  ChartState& state);

// The title lines every chart program shows: line 2 the subject, line 5 the
// reference system, and the extra lines given.
TitleLines ChartTitleLines(const String& referenceLine,
                           std::initializer_list<std::pair<int, String>> more = {});

}  // namespace vt::charts
