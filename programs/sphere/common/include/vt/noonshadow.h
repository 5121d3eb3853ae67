// The noon shadow of a gnomon, day after day, in a side view of the
// observer's meridian plane (NoonShad and YearLen): the horizon running from
// North (left) to South (right), the gnomon on it, the Sun at its noon height,
// the ray from the Sun over the gnomon's top to the end of the shadow. The day
// loop draws one noon, holds it for the frame delay, erases it and moves the
// date on by a day; on the first days of the seasons a caption names the
// season that begins in the observer's hemisphere.
#pragma once
#include <array>
#include <functional>

#include "vt/graph.h"
#include "vt/spherecommon.h"
#include "vt/types.h"

namespace vt::sphere {

// The start of a season: its day and month and, for each hemisphere
// (latitude 0 counts as south), the caption shown with a key wait and the one
// that then stays, both in the season's colour with white text.
struct SeasonStart {
  int day = 0;
  int month = 0;
  Caption southWait, southStays;
  Caption northWait, northStays;
};
const std::array<SeasonStart, 4>& SeasonStartDates();
// The season that starts on the day and month, or nullptr.
const SeasonStart* SeasonStartOn(Extended day, Extended month);

// The scene's values and the day loop's state.
struct NoonShadow {
  int x0 = 0;    // the gnomon's foot column: ScreenMaxX div 2
  int yb = 0;    // ScreenMaxY - 30: the Earth section stands on this row
  int tipY = 0;  // yb - 88: the row of the shadow
  int InsetSunX = 3, InsetSunY = 3;
  ImageBuffer InsetSunImage;  // the 7 by 7 square under the Sun of the ecliptic inset
  Extended NoonZenithAngle = 0;  // radians, positive when the Sun is north of the zenith
  int tipX = 0;                  // the end of the day's shadow
  bool running = false;
  bool shadowMark = false;    // "Sombra do gnomon ao meio-dia" is in the bar
  bool noShadowMark = false;  // "Sol abaixo do horizonte: nao ha sombra!" is in the bar
};

// 80 Tan(z) goes past any screen coordinate as the noon Sun nears the
// horizon; the shadow's length is held within this many pixels.
inline constexpr Extended kLongestNoonShadow = 30000;

struct NoonShadowVariant {
  String title;               // the title frame: font 1, size 3, colour 5
  bool earthSection = true;   // the Earth's section with its equator, axis and vertical
  // When the loop starts (after the scene), and each day the Sun is above
  // the horizon at noon, after the gnomon and the observer are drawn and
  // before the shadow's caption.
  std::function<void(SkyMotionValues& values, NoonShadow& state)> loopStart;
  std::function<void(SkyMotionValues& values, NoonShadow& state)> sunAboveHorizon;
};

// The form of the noon shadow programs: the header row, the place, latitude,
// date and speed rows in (2, 15), the options O and S; the latitude kept as
// typed (polarNotice, when not empty, is shown for a latitude of exactly
// +-90), the speed in Extended, "=" computing the Sun for the form's date in
// ViewYear, a help with no text of its own.
SkyMotionFormConfig NoonShadowForm(const String& header, const String& polarNotice);

// The scene and then the day loop; the graphics are closed when the loop ends
// (by "F", or by the program's hook clearing running).
void DrawNoonShadowScene(const NoonShadowVariant& variant, SkyMotionValues& values, NoonShadow& state);

// The day loop, once per day while running: the Sun's place for the date, the
// date box and the inset Sun, the ray, the Sun, the shadow, the gnomon and
// the observer, the captions, the delay, the key rule (immediate form: "F"
// ends the loop after the rest of the day, any other key pauses), the day's
// picture erased, the next day.
void NoonShadowLoop(const NoonShadowVariant& variant, SkyMotionValues& values, NoonShadow& state);

}  // namespace vt::sphere
