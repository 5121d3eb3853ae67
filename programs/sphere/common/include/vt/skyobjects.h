// The sky-objects scene and frame loop of the programs that move several
// bodies at once along their daily circles: SkyRace (six stars, the Moon and
// the Sun), StarSet (one, four or eight stars) and CircStar (four stars near
// the pole).
//
// The scene is the Sun-sphere scene's frame (title, insets, floor, sky,
// observer, cardinal points, equator and meridian) followed by the bodies'
// paths and their motion. Up to eight bodies sit in SkyObjects slots; each
// frame moves every body by about one degree of its circle, saving and
// restoring the 11 by 11 square of background under its figure. How the three
// programs differ (how a body's angle is found, where it is shown, its figure,
// where the delay and the key check sit, how the run ends) is a
// SkyObjectsVariant, and the slots are filled by the program's hook.
#pragma once
#include <array>
#include <functional>
#include <vector>

#include "vt/graph.h"
#include "vt/spherecommon.h"
#include "vt/types.h"

namespace vt::sphere {

inline constexpr int kSkyObjectSlots = 8;

// The slots, as parallel arrays: slot i of the text is index i - 1. The last
// slot in use is the Sun in SkyRace and the chosen star in StarSet and CircStar.
struct SkyObjects {
  std::array<Extended, kSkyObjectSlots> declination{};  // degrees
  std::array<int, kSkyObjectSlots> color{};             // of the path and the figure
  std::array<Extended, kSkyObjectSlots> semiArc{};      // 0 never rises, 180 never sets
  std::array<int, kSkyObjectSlots> arcStart{};          // 90 - Round(semiArc): rising
  std::array<int, kSkyObjectSlots> arcEnd{};            // 90 + Round(semiArc): setting
  std::array<Extended, kSkyObjectSlots> phase{};        // whole degrees added to the frame angle
  std::array<ImageBuffer, kSkyObjectSlots> savedImage;  // the background under each figure
  int SetCount = 0;  // StarSet: stars that have set or never rise
};

// How the angle of a slot is found each frame.
enum class SkyAngleRule {
  // The stars at the frame angle (0 on the first frame), the Moon (the slot
  // before the last) and the Sun (the last) at their own rounded angles, which
  // fall behind the stars (SunAndMoonAngles).
  SunAndMoon,
  // The frame angle (-90 on the first frame, up by 1) plus the slot's phase.
  FramePlusPhase,
  // The same, 360 taken off a sum of 270 or more; the frame angle 270
  // becomes -90.
  FramePlusPhaseWrapped,
};

// Where a body is shown.
enum class SkyShowRule {
  // Only from its rising to its setting angle: it is saved under at its
  // rising point, moved in between and put away at its setting point; a body
  // that does not rise takes no part.
  Window,
  // All round its circle: a star above the horizon, a ring below it.
  FullCircle,
};

// The figures of the last slots.
enum class SkyLastFigures {
  Stars,       // every slot a star
  ChosenStar,  // the last slot a filled disc of radius 3
  MoonAndSun,  // the slot before the last a crescent Moon, the last the Sun with its "S"
};

// Where the delay and the key check sit.
enum class SkyPacing {
  PerFrame,  // one delay after all slots; a key check after each figure drawn
  PerSlot,   // after every slot its delay, then the key check
};

// How a run ends besides "F" at a key check.
enum class SkyEndRule {
  OnlyByKey,
  // When every star has set (SetCount, counted from the stars that never
  // rise on), or after the frame of angle 270; the closing cardinal points
  // follow when asked for.
  AllSetOrHalfTurn,
};

struct SkyObjectsVariant {
  // The scene's title frame (font 3) and the Earth inset.
  int titleSize = 3;
  int titleColor = 13;
  String title;
  bool titleAt = false;  // at (titleX, titleY), then a pause of titlePauseMs
  int titleX = 0;
  int titleY = 0;
  unsigned titlePauseMs = 0;
  int earthInsetY = 60;
  String pathsText;   // caption 14/0 after the paths, waits
  String motionText;  // caption 12/14 that stays during the motion

  // The slots: the program fills declination and color of the slots in use
  // (its table); phases are drawn from Random(phaseRange) for every slot but
  // the last (none when 0), after the generator is seeded again when
  // reseedForPhases.
  std::function<void(SkyObjects& objects, const SkyMotionValues& values)> fillSlots;
  long phaseRange = 0;
  bool reseedForPhases = false;

  // The frame loop.
  SkyAngleRule angleRule = SkyAngleRule::FramePlusPhase;
  SkyShowRule showRule = SkyShowRule::Window;
  int starRadius = 5;  // the outer radius of the star figure (the inner one is 2)
  SkyLastFigures lastFigures = SkyLastFigures::ChosenStar;
  SkyPacing pacing = SkyPacing::PerFrame;
  SkyEndRule endRule = SkyEndRule::AllSetOrHalfTurn;
  bool noteBar = false;  // SkyRace's note on the Sun and the Moon at row 440
};

// The scene's and the loop's columns of each program: title frame, Earth
// inset, the paths and motion captions and the loop's rules. The program adds
// its slots (fillSlots) and its phases.
SkyObjectsVariant SkyRaceColumns();
SkyObjectsVariant StarSetColumns();
SkyObjectsVariant CircStarColumns();

// The chosen star's row of StarSet's and CircStar's forms, in (14, 15):
// "[D]eclinacao de uma estrela escolhida       = ", the declination, suffix.
FormRow ChosenDeclinationRow(const String& suffix);

// The help lines of SkyRace's and StarSet's forms after the common ones.
const std::vector<String>& StarsHelpLines();

// The note bar of SkyRace.
inline const String kSkyRaceNote = "Notar que as posicoes do Sol e da Lua mudam com relacao as estrelas";
inline constexpr int kNoteBarRow = 440;

// The angles of SkyRace's run: the stars advance 1 degree a frame, the Sun
// 0.99 and the Moon 0.95 (summed in Extended); each that is then above 270
// becomes -90.
struct SunAndMoonAngles {
  int stars = 0;
  Extended sun = 3.0L;
  Extended moon = 8.0L;
  void Advance();
};

// A star figure: the centre pixel black, then the ten-vertex star in color
// (outer radius r1, inner 2). It is filled only when its whole box lies on the
// screen: an outline cut by the screen's edge does not hold the fill.
void DrawSkyObjectStar(int x, int y, int r1, int color);

// One run of the frame loop, frame by frame.
class SkyObjectsRun {
 public:
  // Starts a run on the slots 1..SkyObjectCount, the saved squares forgotten.
  // A body at angle a is at the point of its daily circle that
  // DrawDiurnalCircle draws at a, so each body runs on its drawn path.
  SkyObjectsRun(const SkyObjectsVariant& variant, SkyMotionValues& values, SkyObjects& objects, int centreX,
                int centreY, int radius, Extended latitude, Extended viewH, Extended viewV);
  // Draws one frame; false when the run has ended: by "F" at a key check (at
  // once, the rest of the frame undrawn) or by the variant's end rule.
  bool Frame();
  // Whether the run ended by the end rule rather than by "F".
  bool EndedByItself() const { return endedByItself_; }
  int FrameAngle() const { return angles_.stars; }

 private:
  int AngleOf(int slot) const;
  void PointAt(int slot, int angle, int& x, int& y) const;
  void DrawFigure(int slot, int x, int y, bool aboveHorizon) const;
  void MoveFigure(int slot, int x, int y, bool aboveHorizon);
  bool WindowSlot(int slot);    // false when the run is to end
  bool FullCircleSlot(int slot);

  const SkyObjectsVariant& variant_;
  SkyMotionValues& values_;
  SkyObjects& objects_;
  int count_ = 0;
  int centreX_, centreY_, radius_;
  Extended latitude_, viewH_, viewV_;
  std::array<bool, kSkyObjectSlots> savedOnce_{};
  std::array<int, kSkyObjectSlots> lastX_{}, lastY_{};
  SunAndMoonAngles angles_;
  int previousSunAngle_ = 0;
  unsigned delayMs_ = 0;
  bool endedByItself_ = false;
};

// The whole run: frames until it ends; when it ended by itself, the closing
// cardinal points if cardinalPointsAtEnd is "Sim" and |SiteLatitude| < 90.
void AnimateSkyObjects(const SkyObjectsVariant& variant, SkyMotionValues& values, SkyObjects& objects, int centreX,
                       int centreY, int radius, Extended latitude, Extended viewH, Extended viewV);

// The slots made ready for a run on the scene's sphere: filled by the
// program, their semi-diurnal arcs, phases, rising and setting angles and
// StarSet's count of stars that never rise; each slot's visible path drawn.
void PrepareSkyObjects(const SkyObjectsVariant& variant, SkyMotionValues& values, SkyObjects& objects,
                       const SunScene& scene);

// The scene: the sphere's frame as the Sun-sphere scene draws it (observer
// caption "Observador", no polar captions), the slots filled and their visible
// paths, the paths caption, the motion caption, the run, then the note bar
// painted out, equator and meridian drawn again and "Tecle C para recomecar";
// the graphics are closed.
void DrawSkyObjectsScene(const SkyObjectsVariant& variant, SkyMotionValues& values, SkyObjects& objects,
                         SunScene& scene);

}  // namespace vt::sphere
