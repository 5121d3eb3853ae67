// Text-mode services shared by every program of the suite: colour pairs,
// upper-casing, the angle prompt, the delay calibration, the farewell box, the
// program starter, the city picker, the framed title screen and the key rule
// that lets the user pause, resume and end an animation.
#pragma once
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include "vt/types.h"

namespace vt {

// ---------------------------------------------------------------------------
// Colours, text, angle prompt

// Sets the text background to back (only 0..7 exist: 8..15 show as back - 8),
// then the text colour to fore (0..15).
void SetTextColors(int back, int fore);

// Upper-case form of one character: only 'a'..'z' change.
char UpCase(char c);
// Replaces every character of s by its upper-case form (only 'a'..'z' change;
// accented letters and all others stay).
void UpperCaseString(String& s);

// Writes prompt and " [g m s] = " at the cursor, then reads three numbers into
// degrees, minutes and seconds as ReadNumbers reads them (signs kept as typed;
// the rest of the line is dropped; text that is not a number is refused and
// the entry asked again).
void AskAngleDMS(const String& prompt, Extended& degrees, Extended& minutes, Extended& seconds);
// The same, where an angle whose size is beyond limit degrees (see
// vt::field::SexagesimalWithin) is refused like text that is no number.
void AskAngleDMS(const String& prompt, Extended& degrees, Extended& minutes, Extended& seconds, Extended limit);

// ---------------------------------------------------------------------------
// Delay calibration

// 1 divided by the seconds that a 1000-millisecond Delay really lasts. Frame
// delays in milliseconds are multiplied (in a few places divided) by it.
// Starts at 0 like every global; MeasureDelayFactor() sets it.
extern Extended DelayFactor;

// One measurement: the seconds that a 1000-millisecond delay lasted.
using DelayMeasurement = std::function<Extended()>;

// The calibration rule: factor = 1 / interval of one measurement; when the
// interval is not positive or the factor lies outside 0.5..2, one more
// measurement is taken, and when that one fails too the factor is 1.
Extended CalibrateDelayFactor(const DelayMeasurement& measure);

// Measures a Delay(1000) on the suite's clock (vt::ClockMillis, which never
// wraps) with the rule above and stores the factor. On the headless backend
// the delay takes exactly one virtual second, so the factor is exactly 1.
void MeasureDelayFactor(Extended& factor);
// The same, into DelayFactor.
void MeasureDelayFactor();

// ---------------------------------------------------------------------------
// Farewell box and program start

// Draws the farewell box (red box in a light-grey frame on red), waits until a
// key is pressed WITHOUT reading it (it stays queued for the program that gets
// the keyboard next: the menu that started this one), then leaves the whole
// screen cleared blue with yellow text. The caller then stops with Halt(0).
void ShowFarewell();

// Starts the program file of that name (at most 255 characters; relative to
// the current directory) as a child with a command line of one blank, and
// returns when it ends. A missing or failing program returns at once; its exit
// code is not looked at.
void RunProgram(const String& name);

// ---------------------------------------------------------------------------
// City picker and the city file

// The city file, read from the current directory at every pick.
inline constexpr const char* kCityFileName = "Cidades2.dad";
// Slots of the picker's list: the cities of a state beyond this are dropped.
inline constexpr int MaxCitiesPerState = 68;

// One line of the city file.
//   columns 1-22 the name (blank-padded; only its first 20 characters are
//   kept), column 23 a separator, columns 24-25 the state code in capitals,
//   then eight numbers separated by blanks: latitude d m s, longitude d m s,
//   a spare value, the time zone in hours (west positive). Any negative part
//   of a triple makes the whole angle negative.
struct CityRecord {
  String cityName;   // up to 22 characters (20 when read from the file)
  String stateCode;  // 2 characters
  Extended latDeg = 0, latMin = 0, latSec = 0;
  Extended lonDeg = 0, lonMin = 0, lonSec = 0;
  Extended spareValue = 0;
  Extended timeZone = 0;
};

// The table of state codes shown above the code prompt: ten lines of three
// entries starting at columns 1, 22 and 45 (the last two lines padded with
// blanks to 56 characters).
extern const std::array<String, 10> StateCodeTable;

// The largest longitude of a city, in degrees either side of Greenwich.
inline constexpr Extended kCityLongitudeLimit = 180;

// One record line of the city file (without its line end). Nothing when the
// line is too short for the name and code or lacks one of the eight numbers,
// and when its numbers describe no place: a latitude beyond 90 degrees or a
// longitude beyond kCityLongitudeLimit (the size of a triple counted as
// vt::field::SexagesimalWithin counts it, whatever sign each part carries), or
// a time zone beyond 24 hours.
std::optional<CityRecord> ParseCityLine(std::string_view line);
// Every record of a city file in file order: the first line is a header and
// skipped; empty lines are skipped. Nothing when the file cannot be opened or
// a record cannot be read.
std::optional<std::vector<CityRecord>> ReadCityFile(const std::string& path);

// How the picker was left.
enum class CityChoice {
  Chosen,     // a listed city: every output holds that city
  Other,      // the answer 0: cityName "?", stateCode "??", all numbers 0
  Unchanged,  // the code "KK", or the city file could not be read: outputs untouched
};

// The picker dialogue: shows the state codes, reads a code (upper-cased), lists
// that state's cities from the city file in three columns, reads the number of
// one of them (a number above the count or negative is asked again) and
// returns it. When the city file is missing or unreadable it says so in one
// line naming the file, waits for a key and returns as after "KK".
CityChoice SelectCity(String& cityName, String& stateCode, Extended& latDeg, Extended& latMin,
                      Extended& latSec, Extended& lonDeg, Extended& lonMin, Extended& lonSec,
                      Extended& spareValue, Extended& timeZone);
CityChoice SelectCity(CityRecord& city);

// ---------------------------------------------------------------------------
// Title screen

// The 18 title lines of a title screen; line i goes on row i of the inner box.
// A line that shows nothing holds one blank (an empty string writes nothing).
using TitleLines = std::array<String, 18>;
// Title lines from (row, text) pairs, rows 1..18; every other row holds " ".
TitleLines TitleLinesAt(std::initializer_list<std::pair<int, String>> rows);

// The colours, centring column and version line of one program's title screen.
struct TitleParams {
  int outerBack = 0;      // background of the whole screen
  int frameBack = 0;      // background of the frame, Window(8, 3, 73, 23)
  int innerBack = 0;      // background of the inner box, Window(10, 4, 71, 22)
  int textColor = 0;      // colour of the title lines and the version line
  int centreColumn = 32;  // column of the inner box the lines are centred on
  String versionLine;     // 60 characters, written at column 2 of row 19
};

// The author's signature that ends a version line.
enum class Signature { Author, WithCoAuthor };
// "Versao: " + date ("dd mmm yyyy") + blanks + the signature, 60 characters in
// all ("T.Marvik", or "Nara Vetrix  &   T.Marvik"); versionWord replaces
// "Versao: " (one program writes "Versäo: ").
String VersionLine(std::string_view date, Signature signature = Signature::Author,
                   std::string_view versionWord = "Versao: ");

// The title-screen parameters of a program of the suite, by its name
// ("SunSweep", "SkyIndex", ...). Throws std::out_of_range for another name.
const TitleParams& TitleParamsFor(std::string_view program);

// The framed title screen: the whole screen in outerBack, the frame, the inner
// box with the 18 lines each centred on centreColumn (column centreColumn -
// length div 2; no line break after line 18, so nothing scrolls) and the
// version line on row 19; then one key is read (only its first code, without
// echo) and returned for the few programs that keep it. Leaves the whole
// screen as the window, cleared, background 1 (blue), text 14 (yellow).
char ShowTitleScreen(const TitleParams& params, const TitleLines& titleLines);

// ---------------------------------------------------------------------------
// The in-animation key rule

enum class PauseMode {
  // A waiting key is read and dropped and the animation stops until the next
  // key, which is read, upper-cased and stored in key: "F" ends the animation,
  // any other key resumes it.
  Standard,
  // A waiting key is read, upper-cased and stored in key: "F" ends the loop
  // (after the rest of the current step, as the caller arranges); any other key
  // stops the animation until the next key, which is read, upper-cased and
  // stored but not tested (an "F" then only resumes).
  Immediate,
  // A waiting key is read, upper-cased and stored in key: "F" ends the
  // animation; any other key is dropped and the animation goes on at once.
  SingleKey,
};

// Called between two animation frames; it never waits unless a key is already
// waiting. Returns true when the animation is to end ("F"). key is left as it
// was when no key was waiting.
bool PollPauseKey(PauseMode mode, char& key);
// The same for a caller that keeps no key variable.
bool PollPauseKey(PauseMode mode = PauseMode::Standard);

}  // namespace vt
