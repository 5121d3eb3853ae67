// The sky-objects scene and its frame loop.
#include "vt/skyobjects.h"

#include <algorithm>
#include <cmath>

#include "vt/calendarmath.h"
#include "vt/crt.h"
#include "vt/graphkit.h"
#include "vt/numbers.h"
#include "vt/sphereview.h"
#include "vt/textkit.h"

namespace vt::sphere {

namespace {

constexpr int kHalf = 5;  // the saved square runs 5 pixels each side of the body

}  // namespace

// SunAndMoon and MoonAndSun must stay together: both take the last slot as the Sun and the one
// before it as the Moon, one rule for the angle and the other for the figure. The note bar leans
// on the angle rule too, since Frame records the Sun's angle under SunAndMoon alone.
SkyObjectsVariant SkyRaceColumns() {
  SkyObjectsVariant s;
  s.titleSize = 2;
  s.titleColor = 12;
  s.title = "Movimentos diarios aparentes do Sol, da Lua e das Estrelas";
  s.earthInsetY = 80;
  s.pathsText = "Trajetorias diarias aparentes do Sol, da Lua e de diversas estrelas";
  s.motionText = "Movimentos diarios aparente do Sol, da Lua e de diversas estrelas";
  s.angleRule = SkyAngleRule::SunAndMoon;
  s.showRule = SkyShowRule::Window;
  s.starRadius = 4;
  s.lastFigures = SkyLastFigures::MoonAndSun;
  s.pacing = SkyPacing::PerFrame;
  s.endRule = SkyEndRule::OnlyByKey;
  s.noteBar = true;
  return s;
}

SkyObjectsVariant StarSetColumns() {
  SkyObjectsVariant s;
  s.titleSize = 3;
  s.titleColor = 13;
  s.title = "Movimento noturno aparente das estrelas";
  s.earthInsetY = 60;
  s.pathsText = "Trajetorias noturnas de diversas estrelas";
  s.motionText = "Movimento noturno aparente de diversas estrelas";
  s.angleRule = SkyAngleRule::FramePlusPhase;
  s.showRule = SkyShowRule::Window;
  s.starRadius = 5;
  s.lastFigures = SkyLastFigures::ChosenStar;
  s.pacing = SkyPacing::PerFrame;
  s.endRule = SkyEndRule::AllSetOrHalfTurn;
  return s;
}

// With PerSlot pacing the pause follows each body, so a frame lasts longer as slots are added: 8
// slots at 10 ms pause for 80 ms in all. The other two variants pause once a frame.
SkyObjectsVariant CircStarColumns() {
  SkyObjectsVariant s;
  s.titleSize = 3;
  s.titleColor = 10;
  s.title = "Movimento diario aparente perto do Polo";
  s.titleAt = true;
  s.titleX = 130;
  s.titleY = 0;
  s.titlePauseMs = 1000;
  s.earthInsetY = 60;
  s.pathsText = "Trajetorias aparentes de diversas estrelas";
  s.motionText = "Movimento aparente de diversas estrelas";
  s.angleRule = SkyAngleRule::FramePlusPhaseWrapped;
  s.showRule = SkyShowRule::FullCircle;
  s.starRadius = 5;
  s.lastFigures = SkyLastFigures::Stars;
  s.pacing = SkyPacing::PerSlot;
  s.endRule = SkyEndRule::OnlyByKey;
  return s;
}

FormRow ChosenDeclinationRow(const String& suffix) {
  FormRow row = TextRow(14, 15, "[D]eclinacao de uma estrela escolhida       = ");
  row.field = FormField::Declination;
  row.suffix = suffix;
  return row;
}

const std::vector<String>& StarsHelpLines() {
  static const std::vector<String> lines = {
      "As estrelas de declinacao -80,-45,-20,0,20,45,80 aparecem,",
      "            sempre que sejam visiveis, como estrelas coloridas.",
      " ",
      "A estrela com a declinacao escolhida aparece como um",
      "          circulo branco.",
  };
  return lines;
}

// The three angles drift apart because the Sun and the Moon gain less than a degree a step: after
// 100 steps the stars have moved 100, the Sun 99 and the Moon 95. Steps below 1 also mean that the
// rounded angles, between wraps, never jump over a whole degree, which the equality tests in
// WindowSlot need.
void SunAndMoonAngles::Advance() {
  ++stars;
  sun += 0.99L;
  moon += 0.95L;
  if (stars > 270) stars = -90;
  if (sun > 270) sun = -90;
  if (moon > 270) moon = -90;
}

void DrawSkyObjectStar(int x, int y, int r1, int color) {
  constexpr int r2 = 2;
  PutPixel(x, y, 0);
  DrawStar(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), static_cast<std::int16_t>(r1), r2,
           static_cast<std::int16_t>(color), StarFill::WhenWhollyOnScreen);
}

SkyObjectsRun::SkyObjectsRun(const SkyObjectsVariant& variant, SkyMotionValues& values, SkyObjects& objects,
                             int centreX, int centreY, int radius, Extended latitude, Extended viewH,
                             Extended viewV)
    : variant_(variant),
      values_(values),
      objects_(objects),
      centreX_(centreX),
      centreY_(centreY),
      radius_(radius),
      latitude_(latitude),
      viewH_(viewH),
      viewV_(viewV) {
  // The same clamp stands in PrepareSkyObjects. Both keep the slot index inside the fixed arrays,
  // and they must agree or SetCount would be compared with a different number of bodies.
  count_ = static_cast<int>(std::clamp<long>(values.SkyObjectCount, 0, kSkyObjectSlots));
  if (variant.angleRule != SkyAngleRule::SunAndMoon) angles_.stars = -90;
  // The first frame has no previous Sun angle: the start angle stands for it,
  // so the note bar waits for the Sun to come round to 0.
  previousSunAngle_ = static_cast<int>(Round(angles_.sun));
  delayMs_ = StepDelayMs(values.FrameDelay);
}

// Stars share one angle under SunAndMoon, while the phase rules shift each slot by its own offset.
// FramePlusPhase may return more than 270, which simply falls outside the slot's window.
int SkyObjectsRun::AngleOf(int slot) const {
  switch (variant_.angleRule) {
    case SkyAngleRule::SunAndMoon:
      if (slot == count_ - 1) return static_cast<int>(Round(angles_.sun));
      if (slot == count_ - 2) return static_cast<int>(Round(angles_.moon));
      return angles_.stars;
    case SkyAngleRule::FramePlusPhase:
      return static_cast<int>(angles_.stars + objects_.phase[slot]);
    case SkyAngleRule::FramePlusPhaseWrapped: {
      int a = static_cast<int>(angles_.stars + objects_.phase[slot]);
      // One subtraction is enough while the phase is at most 360, because the frame angle stays in
      // -90..269 here. Frame angle 200 with phase 100 gives 300, then -60.
      if (a >= 270) a -= 360;
      return a;
    }
  }
  return angles_.stars;
}

void SkyObjectsRun::PointAt(int slot, int angle, int& x, int& y) const {
  DiurnalCirclePoint(centreX_, centreY_, radius_, angle, latitude_, objects_.declination[slot], viewH_, viewV_, x, y);
}

// Whatever is drawn here has to fit in the saved square, or its outer pixels stay behind as a
// trail. The widest discs have radius 5, and the Moon's shadow, centred 2 to the right with
// half-width 3, ends at x + 5 as well. The Sun, Moon and chosen star return early and so look the
// same below the horizon; other bodies become an open circle there.
void SkyObjectsRun::DrawFigure(int slot, int x, int y, bool aboveHorizon) const {
  const int color = objects_.color[slot];
  SetColor(color);
  SetFillStyle(SolidFill, color);
  const bool last = slot == count_ - 1;
  switch (variant_.lastFigures) {
    case SkyLastFigures::MoonAndSun:
      if (last) {
        PieSlice(x, y, 0, 360, 5);
        OutTextCentered(4, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y + 1), "S");
        return;
      }
      if (slot == count_ - 2) {
        PieSlice(x, y, 0, 360, 5);
        SetColor(0);
        SetFillStyle(SolidFill, 0);
        Sector(x + 2, y, 0, 360, 3, 4);  // the shadowed side: a crescent lit on the left
        return;
      }
      break;
    case SkyLastFigures::ChosenStar:
      if (last) {
        PieSlice(x, y, 0, 360, 3);
        return;
      }
      break;
    case SkyLastFigures::Stars:
      break;
  }
  if (aboveHorizon) {
    DrawSkyObjectStar(x, y, variant_.starRadius, color);
  } else {
    Circle(x, y, 3);
  }
}

// The old square goes back before the new one is saved: neighbouring positions overlap, so the
// opposite order would store part of the old figure as background. The caller updates lastX_ and
// lastY_ only afterwards, since the restore still needs the previous position.
void SkyObjectsRun::MoveFigure(int slot, int x, int y, bool aboveHorizon) {
  ImageBuffer& saved = objects_.savedImage[slot];
  if (savedOnce_[slot]) PutImage(lastX_[slot] - kHalf, lastY_[slot] - kHalf, saved, NormalPut);
  GetImage(x - kHalf, y - kHalf, x + kHalf, y + kHalf, saved);
  savedOnce_[slot] = true;
  DrawFigure(slot, x, y, aboveHorizon);
}

// Handles one body that is shown only between its rising and setting angles, both included.
// Returns false only when the key poll asks to stop; a body outside its window returns true so
// that the other slots still get their turn.
bool SkyObjectsRun::WindowSlot(int i) {
  const int start = objects_.arcStart[i], end = objects_.arcEnd[i];
  if (start == end) return true;  // it does not rise: no part in the run
  const int a = AngleOf(i);
  if (a < start || a > end) return true;
  int x = 0, y = 0;
  PointAt(i, a, x, y);
  SetColor(objects_.color[i]);
  SetFillStyle(SolidFill, objects_.color[i]);
  bool goOn = true;
  if (a == end) {
    // It sets: the background goes back, no figure.
    if (savedOnce_[i]) PutImage(lastX_[i] - kHalf, lastY_[i] - kHalf, objects_.savedImage[i], NormalPut);
    // Under FramePlusPhase the angle grows by exactly 1 a frame, so a body meets its end angle
    // once at most and is counted once.
    if (variant_.endRule == SkyEndRule::AllSetOrHalfTurn) ++objects_.SetCount;
  } else if (a == start && !savedOnce_[i]) {
    // It rises: the square under it is kept, no figure yet.
    GetImage(x - kHalf, y - kHalf, x + kHalf, y + kHalf, objects_.savedImage[i]);
    savedOnce_[i] = true;
  } else {
    MoveFigure(i, x, y, true);
    goOn = !PollPauseKey(PauseMode::Standard, values_.FormKey);
  }
  lastX_[i] = x;
  lastY_[i] = y;
  return goOn;
}

// Keeps the body in view all the way round, using the arc limits only to choose the figure. With
// limits 15 and 165, angle 100 draws a star and angle 200 the open circle.
bool SkyObjectsRun::FullCircleSlot(int i) {
  const int a = AngleOf(i);
  int x = 0, y = 0;
  PointAt(i, a, x, y);
  MoveFigure(i, x, y, objects_.arcStart[i] <= a && a <= objects_.arcEnd[i]);
  lastX_[i] = x;
  lastY_[i] = y;
  if (variant_.pacing == SkyPacing::PerSlot) Delay(delayMs_);
  return !PollPauseKey(PauseMode::Standard, values_.FormKey);
}

bool SkyObjectsRun::Frame() {
  // The test uses the Sun's angle from the frame before, because the loop below records the new
  // one only when it reaches the last slot. DrawSkyObjectsScene later writes the same text in
  // colour 0 on 0 to blank the bar.
  if (variant_.noteBar && previousSunAngle_ == 0) ShowMessageBar(kNoteBarRow, 1, 14, kSkyRaceNote);
  for (int i = 0; i < count_; ++i) {
    if (variant_.angleRule == SkyAngleRule::SunAndMoon && i == count_ - 1) previousSunAngle_ = AngleOf(i);
    const bool goOn = variant_.showRule == SkyShowRule::Window ? WindowSlot(i) : FullCircleSlot(i);
    if (!goOn) return false;
  }
  if (variant_.pacing == SkyPacing::PerFrame) Delay(delayMs_);
  // The test comes before the step, so the frame at 270 is still drawn. The limit of 270 is needed
  // beside the count: a body whose phase starts it past its end angle never sets in WindowSlot,
  // and SetCount would then stay short of count_. With no slots the two counts are both 0 and the
  // run ends after one frame.
  if (variant_.endRule == SkyEndRule::AllSetOrHalfTurn && (objects_.SetCount == count_ || angles_.stars == 270)) {
    endedByItself_ = true;
    return false;
  }
  if (variant_.angleRule == SkyAngleRule::SunAndMoon) {
    angles_.Advance();
  } else {
    ++angles_.stars;
    // 270 and -90 are the same direction, so wrapping on 270 itself gives 360 different frames and
    // no doubled position.
    if (variant_.angleRule == SkyAngleRule::FramePlusPhaseWrapped && angles_.stars == 270) angles_.stars = -90;
  }
  return true;
}

void AnimateSkyObjects(const SkyObjectsVariant& variant, SkyMotionValues& values, SkyObjects& objects, int centreX,
                       int centreY, int radius, Extended latitude, Extended viewH, Extended viewV) {
  SkyObjectsRun run(variant, values, objects, centreX, centreY, radius, latitude, viewH, viewV);
  while (run.Frame()) {
  }
  // A run stopped by a key skips the cardinal points, as does a site at either pole.
  if (run.EndedByItself() && values.Yes(Option::cardinalPointsAtEnd) && std::fabs(values.SiteLatitude) < 90)
    DrawCardinalPoints(centreX, centreY, radius, 15, viewH, viewV);
}

// Must run before AnimateSkyObjects: it fills the arc limits and phases and resets SetCount. The
// paths are drawn here as well, so the squares saved during the motion already contain them and
// putting a square back mends the line.
void PrepareSkyObjects(const SkyObjectsVariant& variant, SkyMotionValues& v, SkyObjects& objects,
                       const SunScene& scene) {
  const int n = static_cast<int>(std::clamp<long>(v.SkyObjectCount, 0, kSkyObjectSlots));
  const int cx = scene.SphereCentreX, cy = scene.SphereCentreY, R = scene.SphereRadius;
  // Comes before the loop because the loop reads the declinations and colours of the slots.
  if (variant.fillSlots) variant.fillSlots(objects, v);
  if (variant.reseedForPhases) Randomize();
  objects.SetCount = 0;
  for (int i = 0; i < n; ++i) {
    SemiDiurnalArc(v.SiteLatitude, objects.declination[i], objects.semiArc[i]);
    // Bodies that never rise count as set from the start, since WindowSlot passes over them
    // without counting. At latitude 60 a declination of -45 differs by 105 and is counted here.
    if (variant.endRule == SkyEndRule::AllSetOrHalfTurn && std::fabs(objects.declination[i] - v.SiteLatitude) > 90)
      ++objects.SetCount;
    // The last slot always has phase 0 and follows the frame angle itself. A range of 0 or less
    // also gives 0, without a call to Random.
    objects.phase[i] = (i == n - 1 || variant.phaseRange <= 0) ? 0 : Round(Random(variant.phaseRange));
    // The limits lie evenly about 90, the meridian: a half-arc of 75.4 gives 15 and 165, one of 0
    // gives 90 twice, and one of 180 gives the whole turn from -90 to 270.
    objects.arcStart[i] = static_cast<int>(90 - Round(objects.semiArc[i]));
    objects.arcEnd[i] = static_cast<int>(90 + Round(objects.semiArc[i]));
    SetColor(objects.color[i]);
    DrawDiurnalCircle(cx, cy, R, objects.arcStart[i], objects.arcEnd[i], v.SiteLatitude, objects.declination[i],
                      v.ViewAngleH, v.ViewAngleV, objects.color[i]);
  }
}

// Borrows the Sun scene's set-up steps and replaces its ending through sunAndClose. The lambda
// captures by reference, which holds because DrawSunSphereScene calls it before this function
// returns.
void DrawSkyObjectsScene(const SkyObjectsVariant& variant, SkyMotionValues& v, SkyObjects& objects,
                         SunScene& scene) {
  SunSceneVariant frame;
  frame.titleFont = 3;
  frame.titleSize = variant.titleSize;
  frame.titleColor = variant.titleColor;
  frame.title = variant.title;
  frame.titleAt = variant.titleAt;
  frame.titleX = variant.titleX;
  frame.titleY = variant.titleY;
  frame.titlePauseMs = variant.titlePauseMs;
  frame.earthInsetY = variant.earthInsetY;
  frame.observerCaption = {1, 15, "Observador"};
  frame.cardinalPole = PoleRule::FromNinety;
  frame.polarCardinalCaptions = {};
  frame.meridianColor = 9;
  frame.meridianPole = PoleRule::None;
  frame.sunAndClose = [&] {
    // Each buffer is sized for corners 0 and 10, an 11 by 11 square, matching the GetImage calls
    // that reach kHalf to each side.
    for (ImageBuffer& b : objects.savedImage) b.assign(ImageSize(0, 0, 2 * kHalf, 2 * kHalf), 0);
    // Read inside the lambda because DrawSunSphereScene fills in the centre and radius just before
    // it gets here.
    const int cx = scene.SphereCentreX, cy = scene.SphereCentreY, R = scene.SphereRadius;

    PrepareSkyObjects(variant, v, objects, scene);
    ShowCaptionWait({14, 0, variant.pathsText});
    ShowCaption({12, 14, variant.motionText});

    AnimateSkyObjects(variant, v, objects, cx, cy, R, v.SiteLatitude, v.ViewAngleH, v.ViewAngleV);

    // Drawn again over the motion.
    if (variant.noteBar) ShowMessageBar(kNoteBarRow, 0, 0, kSkyRaceNote);
    if (v.Yes(Option::showEquator)) DrawSceneEquator(v, scene);
    if (v.Yes(Option::showMeridian)) {
      SetFillStyle(SolidFill, 0);
      DrawSceneMeridian(frame, v, scene);
    }
    ShowCaptionWait({5, 15, "Tecle C para recomecar"});
  };
  DrawSunSphereScene(frame, v, scene);
  for (ImageBuffer& b : objects.savedImage) b = ImageBuffer();
}

}  // namespace vt::sphere
