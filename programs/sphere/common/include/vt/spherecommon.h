// The common parts of the celestial-sphere programs: the sky-motion form with
// which each of them takes its place, date, speed, point of view and yes/no
// options; the Sun-sphere scene that draws the observer's sky step by step;
// the Sun's day animation; and the small upright star.
//
// Every program keeps its own values (a SkyMotionValues and, for the Sun
// programs, a SunScene in its own anonymous namespace) and describes its form
// and scene by data: a SkyMotionFormConfig (rows, keys, help, what "=" does)
// and a SunSceneVariant (titles, sizes, captions, pole rules and the hooks
// where a program adds its own steps). The defaults of the variant structs are
// those of SunSweep, the plainest of the programs.
#pragma once
#include <array>
#include <functional>
#include <vector>
#include "vt/fielddomains.h"
#include "vt/graph.h"
#include "vt/types.h"

namespace vt::sphere {

// ---------------------------------------------------------------------------
// Values of the form

inline const String kSim = "Sim";
inline const String kNao = "Nao";

// The yes/no options, each shown on one row of the form and flipped by the
// key in its brackets (U P X I F M O E S A).
enum class Option : int {
  includeSky,             // U
  stopAtMeridian,         // P
  explainCardinalPoints,  // X
  cardinalPointsAtStart,  // I
  cardinalPointsAtEnd,    // F
  showMeridian,           // M
  showObserver,           // O
  showEquator,            // E
  showSunOnEcliptic,      // S
  sunOnly,                // A
};
inline constexpr int kOptionCount = 10;
// The form key of an option ('U' for includeSky, ...).
char OptionKey(Option option);
// The option row's text as most forms show it (the flag follows it).
const String& StandardOptionLabel(Option option);

// The year for which the Sun programs compute the Sun's place.
inline constexpr Extended EphemerisYear = 1995;

// The Julian Dates (about 2.7 trillion years either side of 4713 BC) that the
// calendar routines turn into exact dates, the day's fraction within seconds.
inline constexpr Extended kLargestCalendarJD = 1e15L;
// The Julian Date days later; one that would leave that range stays at jd.
Extended JulianDateAfter(Extended jd, Extended days);

// Everything the form shows and sets. The day and month of the date are the
// sphere view's ViewDay and ViewMonth (the date box shows them).
struct SkyMotionValues {
  String SiteName;
  String SiteStateCode;
  std::array<Extended, 8> SiteDMS{};  // latDeg latMin latSec lonDeg lonMin lonSec spareValue timeZone
  Extended SiteLatitude = 0;          // degrees, north positive
  Extended ViewYear = 0;              // the year of the date, where it comes from the clock
  Extended SpeedLevel = 0;            // 1 slow .. 9 fast
  Extended ViewAngleH = 0;            // degrees from the West point, left negative
  Extended ViewAngleV = 0;            // degrees above the horizon plane
  std::array<String, kOptionCount> options;  // "Sim" or "Nao"
  Extended dayInterval = 0;           // days between two drawn paths
  Extended chosenDeclination = 0;     // degrees
  long SkyObjectCount = 0;            // stars to show
  char FormKey = 0;                   // last key read, upper-cased
  bool QuitRequested = false;
  Extended FrameDelay = 0;            // ms per animation step before the delay factor
  Extended JulianDate = 0;            // 0h of the form's date, set by "=" in the Sun programs
  Extended SunRightAscension = 0;     // hours
  Extended SunDeclination = 0;        // degrees

  String& Flag(Option o) { return options[static_cast<int>(o)]; }
  const String& Flag(Option o) const { return options[static_cast<int>(o)]; }
  bool Yes(Option o) const { return Flag(o) == kSim; }
};

// ---------------------------------------------------------------------------
// The form's layout and rules

// What a row shows after its label.
enum class FormField {
  Blank,           // a bare line break
  Text,            // the label alone
  Place,           // SiteName right-aligned in 22 columns            (key C)
  Latitude,        // SiteLatitude in 5 columns, 1 decimal             (key L)
  Date,            // ViewDay in 3 columns, "/", ViewMonth in 2        (key D)
  DayInterval,     // dayInterval in 3 columns                         (key J)
  Declination,     // chosenDeclination in 5 columns, 1 decimal        (key D)
  ObjectCount,     // SkyObjectCount in 5 columns                      (key N)
  Speed,           // SpeedLevel in 1 column                           (key T)
  ViewHorizontal,  // ViewAngleH in 3 columns and the degree sign      (key H)
  ViewVertical,    // ViewAngleV in 3 columns and the degree sign      (key V)
  Flag,            // the option's flag in 3 columns                   (its key)
};

struct FormRow {
  FormField field = FormField::Blank;
  int back = 1;   // text background (8..15 show as the colour - 8)
  int fore = 14;  // text colour
  String label;   // written before the value
  String suffix;  // written after the value
  Option option = Option::includeSky;  // for FormField::Flag
};

// Row builders with the texts most forms use.
FormRow BlankRow();
FormRow TextRow(int back, int fore, const String& text);
FormRow PlaceRow(int back = 2, int fore = 15);
FormRow LatitudeRow(int back = 2, int fore = 15, const String& suffix = " ");
FormRow DateRow(int back = 14, int fore = 15, const String& label = "[D]ata   dd mm      = ");
FormRow SpeedRow(int back = 2, int fore = 15);
FormRow FlagRow(Option option, int back = 3, int fore = 0);
FormRow FlagRow(Option option, const String& label, int back = 3, int fore = 0);
// "[ ]Modificar/Incluir   [?]Informacoes   [=]Continuar   [/]Fim = " in (5, 15).
FormRow StandardPromptRow();

// What the latitude key does to the point of view after the entry.
enum class ViewAngleRule {
  FollowHemisphere,  // ViewAngleH := -|ViewAngleH| north of the equator, +|ViewAngleH| otherwise
  QuarterTurn,       // ViewAngleH := +90 north of the equator, -90 otherwise
  None,
};

// What "=" computes besides the frame delay.
enum class SunAtGo {
  None,
  FixedYear,  // the Sun's place for the form's day and month of 1995
  FormYear,   // the Sun's place for the form's date in ViewYear
};

struct SkyMotionFormConfig {
  std::vector<FormRow> rows;  // each row ends with a line break
  FormRow promptRow = StandardPromptRow();  // written without a line break; then one key is read
  char goKey = '=';
  char quitKey = '/';

  // The latitude key.
  // The largest latitude typed, in degrees either way; a larger one is refused
  // like text that is no number. The pole's 90 where the latitude places the
  // observer on the Earth; wider where a program takes it as the angle it is
  // in its arithmetic.
  Extended latitudeLimit = field::kLatitudeLimit;
  bool clampLatitude = true;  // a latitude below 0.1 in size becomes -0.01
  ViewAngleRule viewAngleRule = ViewAngleRule::FollowHemisphere;
  bool declinationFollowsLatitude = false;  // latitude and declination keys force its sign
  String polarNotice;  // shown (with a key wait) when the latitude typed is exactly +-90

  // The help key "?": the four common lines (when commonHelp), an empty line,
  // the program's own lines and an empty line after them (when there are
  // any), then "[C]ontinuar = " and one key.
  bool commonHelp = true;
  std::vector<String> helpLines;

  // "=": FrameDelay := delayConstant / SpeedLevel^2; the speed and the frame
  // delay are kept in the 6-byte real format when sixByteSpeed.
  Extended delayConstant = 1000;
  bool sixByteSpeed = true;
  SunAtGo sun = SunAtGo::FixedYear;

  // The counts the star-count key takes; another count typed is refused and
  // the count stays as it was (empty: any count).
  std::vector<long> objectCounts;

  // A key of the program's own; returns true when it acted on the key.
  std::function<bool(char key, SkyMotionValues& values)> extraKey;
};

// The form of SunSweep (and of the programs whose form differs from it only by
// its header rows and its option rows): header rows, an empty row, place,
// latitude, date, speed and viewpoint rows, the option rows, an empty row and
// the prompt row.
SkyMotionFormConfig StandardSunForm(std::vector<FormRow> headerRows, const std::vector<Option>& optionsShown);

// The starting values of a program.
struct SkyMotionDefaults {
  String siteName = "Sao Paulo";
  Extended latitude = -23.5;
  Extended viewAngleSouth = 10;  // ViewAngleH when the latitude is 0 or south
  Extended viewAngleNorth = -10; // ViewAngleH when it is north
  Extended viewAngleV = 20;
  Extended speed = 5;
  std::vector<Option> optionsYes;  // every other option starts "Nao"
  Extended dayInterval = 0;
  Extended chosenDeclination = 0;
  long skyObjectCount = 0;
  bool dateFromClock = true;  // ViewDay, ViewMonth and ViewYear from today's date
};
// The options U P I F M O E S "Sim" (and A, X "Nao"): SunSweep's start.
std::vector<Option> SunSweepOptionsYes();
void SetSkyMotionDefaults(const SkyMotionDefaults& defaults, SkyMotionValues& values);

// One pass of the form until the go key ("=") or the quit key ("/"): draws the
// form, reads one key and acts on it, again and again. On the go key it sets
// FrameDelay (and the Sun's place) and returns; on the quit key it sets
// QuitRequested and returns.
void SkyMotionForm(const SkyMotionFormConfig& config, SkyMotionValues& values);

// The main loop of a sphere program: clear QuitRequested, the form; on quit
// the farewell box and exit code 0; else the scene, and again.
[[noreturn]] void RunSkyMotionLoop(const SkyMotionFormConfig& config, SkyMotionValues& values,
                                   const std::function<void()>& scene);

// The delay in ms after an animation step: Round(frameDelay * DelayFactor),
// held within 0..65535 (a longer delay waits 65535 ms).
unsigned StepDelayMs(Extended frameDelay);

// ---------------------------------------------------------------------------
// The Sun-sphere scene and the Sun's day animation

// One caption bar at row 462 (bar colour, text colour, text).
struct Caption {
  int back = 0;
  int fore = 15;
  String text;
};
inline constexpr int kCaptionRow = 462;
void ShowCaption(const Caption& caption);      // stays
void ShowCaptionWait(const Caption& caption);  // waits for a key, then the bar goes black

// How a step treats the poles.
enum class PoleRule {
  None,        // no pole test: every latitude is treated alike
  AtNinety,    // |SiteLatitude| = 90 is a pole
  FromNinety,  // |SiteLatitude| >= 90 is a pole (the step runs only below 90)
};
bool AtPole(PoleRule rule, Extended latitude);

// The scene's globals of a Sun program.
struct SunScene {
  int SphereCentreX = 0;
  int SphereCentreY = 0;
  int SphereRadius = 0;
  Extended SunSemiArc = 0;
  int PathStartDeg = 0;
  int PathEndDeg = 0;
  int ObserverX = 0;  // where the observer stands
  int ObserverY = 0;
  ImageBuffer SunSpriteImage;  // the square under the moving Sun disc
};

// The Sun's day animation of a program.
struct SunDayVariant {
  int discRadius = 5;  // the sprite is a square of 2 * discRadius + 1 pixels
  Caption beforeNoon{9, 15, "Sol antes do meio-dia"};  // stays, from the first step before noon
  std::vector<Caption> noonCaptions{{12, 15, "Sol ao meio-dia. Sol no meridiano"}};  // wait
  PoleRule noonPole = PoleRule::AtNinety;
  std::vector<Caption> polarNoonCaptions{{12, 15, "Sol ao meio-dia convencional"}};
  Caption afterNoon{3, 15, "Sol depois do meio-dia"};  // stays
  PoleRule cardinalPole = PoleRule::AtNinety;  // no cardinal points at a pole
  bool showBeforeNoon = true;  // the morning caption on the first step (when it is before noon)
  // At a pole, in place of the cardinal points: shown at each later step (not
  // waiting) and after the last step (waiting). None by default.
  std::vector<Caption> polarStepCaptions;
  std::vector<Caption> polarEndCaptions;

  // Where a program adds its own steps (none is needed; each may be empty).
  std::function<void(int sx, int sy)> drawBody;   // in place of the disc, over the saved square
  std::function<void(int sx, int sy)> firstStep;  // after the first disc, before its caption
  std::function<void(int i)> beforeDisc;          // later steps: after the sprite's restore and save
  std::function<void(int i)> afterDisc;           // later steps: after the disc
  std::function<void()> beforeNoonCaptions;       // at the noon stop
  std::function<void()> afterNoonCaptions;        // at the noon stop, before the afternoon caption
  std::function<void(int i)> endOfStep;           // later steps: after the cardinal points
  std::function<void()> afterLastStep;            // after the last step, before the final cardinal points
  std::function<void()> afterFinalCardinalPoints; // only when they were drawn
};

// Moves a filled disc along the daily circle of the declination at the
// latitude from startDeg to endDeg (t = hour angle + 90), one degree per step,
// with the noon stop, the pause key and the cardinal points as the options
// say. Returns false when the user ended it with "F" in a pause.
bool AnimateSunDay(const SunDayVariant& variant, SkyMotionValues& values, SunScene& scene, int centreX,
                   int centreY, int radius, int startDeg, int endDeg, Extended latitude,
                   Extended declination, Extended viewH, Extended viewV, int color);

enum class ObserverPlace {
  Centre,        // at the sphere's centre
  HalfwaySouth,  // on the floor half-way from the centre to the South point
};

// The scene of a Sun program.
struct SunSceneVariant {
  bool bgiDirectory = false;  // graphics started looking in "\bp\bgi" first
  int titleFont = 1;
  int titleSize = 3;
  int titleColor = 6;
  String title = "Movimento Diurno do Sol";
  bool titleAt = false;  // the title at (titleX, titleY), then a pause of titlePauseMs
  int titleX = 0;
  int titleY = 0;
  unsigned titlePauseMs = 0;
  bool centreAtHalfHeight = false;  // sphere centre y = ScreenMaxY div 2 (else two thirds down)
  int radius = 250;

  int earthInsetY = 60;  // the observer-on-the-Earth inset is centred at (40, earthInsetY)

  int observerSize = 50;
  ObserverPlace observerPlace = ObserverPlace::Centre;
  Caption observerCaption{1, 15, "Pessoa pesquisando a sombra do gnonom"};

  PoleRule cardinalPole = PoleRule::AtNinety;
  std::vector<Caption> polarCardinalCaptions{{15, 0, "Nos polos nao estao definidos os Pontos Cardeais N,S,L e O"}};

  int meridianColor = 9;
  std::vector<Caption> meridianCaptions{{1, 15, "Meridiano Local"}};
  PoleRule meridianPole = PoleRule::AtNinety;
  std::vector<Caption> polarMeridianCaptions{{1, 15, "Meridiano Local Convencional"}};

  // Where a program adds or replaces steps (each may be empty).
  std::function<void()> insetSun;       // the Sun on the ecliptic inset (else a disc by DrawStarOnCircle)
  std::function<void()> afterSky;       // after the sky step, before the observer
  std::function<void()> afterMeridian;  // after the meridian step
  std::function<void()> sunAndClose;    // in place of the path, animation, redraw and closing caption

  SunDayVariant day;
};

// The steps of the scene that programs call from their hooks. The day's
// path: SunSemiArc := SemiDiurnalArc(latitude, declination), PathStartDeg and
// PathEndDeg := 90 -/+ Round(SunSemiArc).
void SetDayPath(SunScene& scene, Extended latitude, Extended declination);
// The Sun's path of the day (SiteLatitude, SunDeclination) in yellow, from
// PathStartDeg to PathEndDeg.
void DrawSunPath(const SkyMotionValues& values, const SunScene& scene);
// The Sun's path and motion: SetDayPath for the Sun; when it does not rise the
// caption "O Sol nao eh visivel nesse lugar e nessa data!", otherwise the path,
// its caption and AnimateSunDay along it.
void DrawSunPathAndAnimate(const SunSceneVariant& variant, SkyMotionValues& values, SunScene& scene);
// The celestial equator (red, thick) and the local meridian (the variant's
// colour, thick only without the sky), without captions.
void DrawSceneEquator(const SkyMotionValues& values, const SunScene& scene);
void DrawSceneMeridian(const SunSceneVariant& variant, const SkyMotionValues& values, const SunScene& scene);

// The scene: graphics on, title frame, the start caption, the insets, floor,
// sky, observer, cardinal points, equator and meridian as the options say, the
// Sun's path and its animation, the redraw over the animation and the closing
// caption "Tecle C para recomecar"; then the graphics are closed.
void DrawSunSphereScene(const SunSceneVariant& variant, SkyMotionValues& values, SunScene& scene);

// The scene's celestial equator (red, thick) and local meridian (thick only
// when the sky is not shown), as the scene draws them and draws them again.
void DrawSceneEquator(const SkyMotionValues& values, const SunScene& scene);
void DrawSceneMeridian(const SunSceneVariant& variant, const SkyMotionValues& values, const SunScene& scene);

// ---------------------------------------------------------------------------
// The Sun on a small sphere's circle (the ecliptic insets, SunYear's figures)

// The disc of the insets' Sun (a 7 by 7 square) and of SunYear's Sun (11 by 11).
inline constexpr int kInsetSunRadius = 3;
inline constexpr int kYearSunRadius = 5;

// The Sun's angle on the ecliptic circle of the insets, placed by its right
// ascension in hours: 180 - Round(15 * rightAscension).
int EclipticSunAngle(Extended rightAscension);

// The Sun at angle angleDeg of the daily circle of the declination at the
// latitude, on the sphere of radius r about (cx, cy) seen from (viewH, viewV):
// the point is the one DrawDiurnalCircle draws at that angle (90 is the upper
// culmination) and comes back in (x, y); the square of 2 * discRadius + 1
// pixels centred on it is saved into under, then a filled disc of discRadius
// is drawn there (drawing colour and solid fill become color). The caller
// erases the disc with EraseSunOnCircle before the Sun is drawn elsewhere.
void DrawSunOnCircle(int cx, int cy, int r, int angleDeg, Extended latitude, Extended declination, Extended viewH,
                     Extended viewV, int color, int& x, int& y, ImageBuffer& under,
                     int discRadius = kInsetSunRadius);
// SunYear's form of it: an 11 by 11 square and a disc of radius 5.
inline void DrawSunOnCircleInto(int cx, int cy, int r, int angleDeg, Extended latitude, Extended declination,
                                Extended viewH, Extended viewV, int color, int& x, int& y, ImageBuffer& under) {
  DrawSunOnCircle(cx, cy, r, angleDeg, latitude, declination, viewH, viewV, color, x, y, under, kYearSunRadius);
}
// Puts the saved square back at (x - discRadius, y - discRadius) with a plain
// copy: the disc drawn at (x, y) is gone and the picture under it is back.
void EraseSunOnCircle(int x, int y, const ImageBuffer& under, int discRadius = kInsetSunRadius);

}  // namespace vt::sphere
