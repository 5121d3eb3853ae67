// The Sun-sphere scene and the Sun's day animation.
#include <cmath>

#include "vt/anglemath.h"
#include "vt/calendarmath.h"
#include "vt/crt.h"
#include "vt/graph.h"
#include "vt/graphkit.h"
#include "vt/numbers.h"
#include "vt/spherecommon.h"
#include "vt/sphereview.h"
#include "vt/textkit.h"

namespace vt::sphere {

namespace {

void ShowCaptionsWait(const std::vector<Caption>& captions) {
  for (const Caption& c : captions) ShowCaptionWait(c);
}

void SetThickness(int thickness) { SetLineStyle(SolidLn, 0, thickness); }

// The equator is the daily circle of declination 0. Its part above the horizon is half a turn,
// hence the fixed 0 to 180 in place of the Sun's own path limits.
void DrawEquator(const SkyMotionValues& v, const SunScene& s) {
  SetColor(4);
  SetThickness(ThickWidth);
  DrawDiurnalCircle(s.SphereCentreX, s.SphereCentreY, s.SphereRadius, 0, 180, v.SiteLatitude, 0, v.ViewAngleH,
                    v.ViewAngleV, 4);
  SetThickness(NormWidth);
}

void DrawMeridian(const SunSceneVariant& variant, const SkyMotionValues& v, const SunScene& s) {
  SetColor(variant.meridianColor);
  // Over the sky's thick arc a thin meridian would vanish; alone it is drawn thick.
  if (!v.Yes(Option::includeSky)) SetThickness(ThickWidth);
  DrawVerticalCircle(s.SphereCentreX, s.SphereCentreY, s.SphereRadius, -90, 90, 180, v.ViewAngleH, v.ViewAngleV,
                     variant.meridianColor);
  // Line thickness is shared graphics state, so it is put back for whatever is drawn next.
  SetThickness(NormWidth);
}

// The moving body at (sx, sy): the variant's picture, or a filled disc in the
// colours in force.
void DrawBody(const SunDayVariant& variant, int sx, int sy) {
  if (variant.drawBody) {
    variant.drawBody(sx, sy);
  } else {
    Sector(sx, sy, 0, 360, variant.discRadius, variant.discRadius);
  }
}

// Puts the observer at the sphere's centre or, for HalfwaySouth, at the projection of a point half
// a radius along the second axis: (0, 100, 0) for a radius of 200. The view sines and cosines must
// be set before ProjectPoint uses them. The scene draws the observer twice from the position
// stored here.
void PlaceObserver(const SunSceneVariant& variant, SunScene& s, const SkyMotionValues& v) {
  s.ObserverX = s.SphereCentreX;
  s.ObserverY = s.SphereCentreY;
  if (variant.observerPlace == ObserverPlace::HalfwaySouth) {
    SetViewAngles(v.ViewAngleH, v.ViewAngleV, ViewSinAz, ViewCosAz, ViewSinEl, ViewCosEl);
    ProjectPoint(s.SphereCentreX, s.SphereCentreY, 0, s.SphereRadius / 2, 0, ViewSinAz, ViewCosAz, ViewSinEl,
                 ViewCosEl, ViewDepth, s.ObserverX, s.ObserverY);
  }
}

}  // namespace

// Noon is at 90 degrees and the path reaches equally far to both sides. A semi-arc of 90 gives 0
// to 180, one of 60 gives 30 to 150, and one of 105 gives -15 to 195. DrawSunPath reads these
// limits, so this must run first.
void SetDayPath(SunScene& s, Extended latitude, Extended declination) {
  SemiDiurnalArc(latitude, declination, s.SunSemiArc);
  s.PathStartDeg = static_cast<int>(90 - Round(s.SunSemiArc));
  s.PathEndDeg = static_cast<int>(90 + Round(s.SunSemiArc));
}

void DrawSunPath(const SkyMotionValues& v, const SunScene& s) {
  SetColor(14);
  DrawDiurnalCircle(s.SphereCentreX, s.SphereCentreY, s.SphereRadius, s.PathStartDeg, s.PathEndDeg,
                    v.SiteLatitude, v.SunDeclination, v.ViewAngleH, v.ViewAngleV, 14);
}

void DrawSunPathAndAnimate(const SunSceneVariant& variant, SkyMotionValues& v, SunScene& s) {
  SetDayPath(s, v.SiteLatitude, v.SunDeclination);
  // A semi-arc of 0 means that the Sun does not rise that day, so there is nothing to draw or
  // animate.
  if (s.SunSemiArc == 0) {
    ShowCaptionWait({14, 0, "O Sol nao eh visivel nesse lugar e nessa data!"});
  } else {
    DrawSunPath(v, s);
    ShowCaptionWait({14, 0, "Trajetoria descrita pelo Sol durante o dia"});
    // The result is not used: whether the motion ran to its end or was stopped by a key, the
    // caller goes on in the same way.
    AnimateSunDay(variant.day, v, s, s.SphereCentreX, s.SphereCentreY, s.SphereRadius, s.PathStartDeg,
                  s.PathEndDeg, v.SiteLatitude, v.SunDeclination, v.ViewAngleH, v.ViewAngleV, 14);
  }
}

void DrawSceneEquator(const SkyMotionValues& v, const SunScene& s) { DrawEquator(v, s); }

void DrawSceneMeridian(const SunSceneVariant& variant, const SkyMotionValues& v, const SunScene& s) {
  DrawMeridian(variant, v, s);
}

void ShowCaption(const Caption& c) { ShowMessageBar(kCaptionRow, c.back, c.fore, c.text); }
void ShowCaptionWait(const Caption& c) { ShowMessageBarWait(kCaptionRow, c.back, c.fore, c.text); }

// Both poles count, because the sign is dropped. The rules differ in that AtNinety wants exactly
// 90 while FromNinety also takes values beyond it.
bool AtPole(PoleRule rule, Extended latitude) {
  switch (rule) {
    case PoleRule::None: return false;
    case PoleRule::AtNinety: return std::fabs(latitude) == 90;
    case PoleRule::FromNinety: return std::fabs(latitude) >= 90;
  }
  return false;
}

// Moves the body along its daily circle one degree at a time, putting back the picture under the
// old position before drawing the new one. Returns false if the user stopped it and true if it
// reached endDeg. The scene's sprite buffer must already have room for the disc's square.
bool AnimateSunDay(const SunDayVariant& variant, SkyMotionValues& v, SunScene& scene, int centreX, int centreY,
                   int radius, int startDeg, int endDeg, Extended latitude, Extended declination, Extended viewH,
                   Extended viewV, int color) {
  const Extended k = kRadPerDegree;
  const int d = variant.discRadius;
  Extended lat = latitude;
  // The tangent below has no finite value at latitude 0. The nudge stays in this local copy; the
  // pole tests further down use v.SiteLatitude.
  if (std::fabs(lat) < 0.1L) lat = -0.01L;
  SetViewAngles(viewH, viewV, ViewSinAz, ViewCosAz, ViewSinEl, ViewCosEl);
  // Radius of the daily circle: with a sphere of 200 and a declination of 23.5 it is about 183,
  // and the circle's centre lies about 80 from the sphere's centre, along the axis to the pole.
  const Extended r = radius * std::cos(declination * k);
  const Extended b = r * std::sin(lat * k);
  const Extended tanColat = Tan((90 - lat) * k);
  int xc = 0, yc = 0;
  // Projects the centre of the daily circle. At latitude 90 the second coordinate vanishes and the
  // circle lies level, straight above or below the sphere's centre.
  ProjectPoint(centreX, centreY, 0, -radius * std::sin(declination * k) * std::cos(lat * k),
               radius * std::sin(declination * k) * std::sin(lat * k), ViewSinAz, ViewCosAz, ViewSinEl, ViewCosEl,
               ViewDepth, xc, yc);
  const bool cardinalPoints = !AtPole(variant.cardinalPole, v.SiteLatitude);
  const unsigned delayMs = StepDelayMs(v.FrameDelay);

  int lastX = 0, lastY = 0;
  for (int i = startDeg; i <= endDeg; ++i) {
    const Extended t = i * k;
    const Extended x = r * std::cos(t);
    const Extended y = b * std::sin(t);
    // With b holding the sine of the latitude, this comes to r * cos(lat) * sin(t), so the point
    // is highest above the circle's centre at 90 degrees for latitudes between the poles.
    const Extended z = tanColat * y;
    int sx = 0, sy = 0;
    ProjectPoint(xc, yc, x, y, z, ViewSinAz, ViewCosAz, ViewSinEl, ViewCosEl, ViewDepth, sx, sy);
    SetColor(color);
    SetFillStyle(SolidFill, color);
    if (i == startDeg) {
      // The background must be saved before the body is drawn, or the body itself would be put
      // back at the next step.
      GetImage(sx - d, sy - d, sx + d, sy + d, scene.SunSpriteImage);
      DrawBody(variant, sx, sy);
      if (variant.firstStep) variant.firstStep(sx, sy);
      if (i < 90 && variant.showBeforeNoon) ShowCaption(variant.beforeNoon);
    } else {
      // The old square is restored before the new one is saved. Neighbouring squares can overlap,
      // and in the other order a piece of the old disc would be saved and leave a trail.
      PutImage(lastX - d, lastY - d, scene.SunSpriteImage, NormalPut);
      GetImage(sx - d, sy - d, sx + d, sy + d, scene.SunSpriteImage);
      if (variant.beforeDisc) variant.beforeDisc(i);
      // Set again because the beforeDisc hook may have changed the colours, and DrawBody uses
      // those in force.
      SetColor(color);
      SetFillStyle(SolidFill, color);
      DrawBody(variant, sx, sy);
      if (variant.afterDisc) variant.afterDisc(i);
      if (i == 90 && v.Yes(Option::stopAtMeridian)) {
        if (variant.beforeNoonCaptions) variant.beforeNoonCaptions();
        const bool polar = AtPole(variant.noonPole, v.SiteLatitude);
        ShowCaptionsWait(polar ? variant.polarNoonCaptions : variant.noonCaptions);
        if (variant.afterNoonCaptions) variant.afterNoonCaptions();
        ShowCaption(variant.afterNoon);
      }
      // Stopping returns at once, so the afterLastStep hook and the closing cardinal points are
      // skipped and the body stays where it was last drawn.
      if (PollPauseKey(PauseMode::Standard, v.FormKey)) return false;
      if (v.Yes(Option::cardinalPointsAtStart)) {
        if (cardinalPoints) {
          // Repeated after the body is drawn, so that the letters stay in front when it passes
          // over them.
          DrawCardinalPoints(centreX, centreY, radius, 15, viewH, viewV);
        } else {
          for (const Caption& c : variant.polarStepCaptions) ShowCaption(c);
        }
      }
      if (variant.endOfStep) variant.endOfStep(i);
    }
    // Needed after every step, the first included: the next step restores the saved square at this
    // position.
    lastX = sx;
    lastY = sy;
    Delay(delayMs);
  }
  // The body is not erased after the last step and stays at the end of its path.
  if (variant.afterLastStep) variant.afterLastStep();
  if (v.Yes(Option::cardinalPointsAtEnd)) {
    if (cardinalPoints) {
      DrawCardinalPoints(centreX, centreY, radius, 15, viewH, viewV);
      if (variant.afterFinalCardinalPoints) variant.afterFinalCardinalPoints();
    } else {
      ShowCaptionsWait(variant.polarEndCaptions);
    }
  }
  return true;
}

// Draws the whole scene in a fixed order, pausing at captions, with hooks where a variant can add
// to a step or replace it. It opens graphics and closes it again, so the caller can go straight
// back to the text form.
void DrawSunSphereScene(const SunSceneVariant& variant, SkyMotionValues& v, SunScene& s) {
  using enum Option;
  // 1. Graphics and the sprite buffer.
  if (variant.bgiDirectory) {
    InitGraphicsBgiDir();
  } else {
    InitGraphics();
  }
  const int d = variant.day.discRadius;
  // Both edges count, so a disc radius of 5 needs a square of 11 by 11 pixels. AnimateSunDay saves
  // squares of this size, so both must use the same discRadius.
  s.SunSpriteImage.assign(ImageSize(0, 0, 2 * d, 2 * d), 0);
  s.SphereCentreX = ScreenMaxX / 2;
  // Whole-number division comes first: for a ScreenMaxY of 479 the centre is at 239, or at 159 * 2
  // = 318.
  s.SphereCentreY = variant.centreAtHalfHeight ? ScreenMaxY / 2 : (ScreenMaxY / 3) * 2;
  s.SphereRadius = variant.radius;
  const int cx = s.SphereCentreX, cy = s.SphereCentreY, R = s.SphereRadius;
  const Extended h = v.ViewAngleH, vv = v.ViewAngleV;

  // 2, 3. Title and the start caption.
  if (variant.titleAt) {
    DrawTitleFrameAt(variant.titleFont, HorizDir, variant.titleSize, variant.titleColor, variant.titleX,
                     variant.titleY, variant.title, variant.titlePauseMs);
  } else {
    DrawTitleFrame(variant.titleFont, HorizDir, variant.titleSize, variant.titleColor, variant.title);
  }
  ShowCaptionWait({3, 15, "Tecle:     C para Continuar     P para Parar a imagem      F para Finalizar"});

  // 4, 5. The insets: the observer on the Earth, the Sun on the ecliptic.
  if (v.Yes(showObserver)) DrawEarthObserver(40, variant.earthInsetY, 35, v.SiteLatitude);
  if (v.Yes(showSunOnEcliptic)) {
    DrawDateBox();
    DrawEclipticSphere(570, 80, 60, 10, 20);
    if (variant.insetSun) {
      variant.insetSun();
    } else {
      DrawStarOnCircle(570, 80, 60, EclipticSunAngle(v.SunRightAscension), 66.5L, 0, 10, 20, 4);
    }
    // Waits so that the insets can be looked at before the main picture is drawn.
    v.FormKey = UpCase(ReadKey());
  }

  // 6. The floor: the horizon circle in green, filled. The circle's lines are
  // drawn in the current colour, so it is set first or the fill would leak.
  SetColor(2);
  // The horizon is drawn as the equator seen from latitude 90, where the two coincide; that is why
  // 90 is passed and not the site's latitude.
  DrawDiurnalCircle(cx, cy, R, 0, 360, 90, 0, h, vv, 2);
  SetFillStyle(SolidFill, 2);
  FloodFill(cx, cy, 2);
  ShowCaptionWait({2, 15, "Chao: Plano horizontal"});

  // 7. The sky.
  if (v.Yes(includeSky)) {
    SetThickness(ThickWidth);
    SetColor(1);
    Arc(cx, cy, 0, 180, R + 2);
    SetTextStyle(DefaultFont, HorizDir, 1);
    SetTextJustify(LeftText, TopText);
    OutTextXY(cx - 12, cy - R - 18, "Ceu");
    ShowCaptionWait({11, 0, "Ceu visto pelo observador"});
  }
  if (variant.afterSky) variant.afterSky();

  // 8. The observer.
  SetThickness(NormWidth);
  PlaceObserver(variant, s, v);
  DrawObserver(s.ObserverX, s.ObserverY, variant.observerSize, 9);
  ShowCaptionWait(variant.observerCaption);

  // 9. The cardinal points.
  if (v.Yes(cardinalPointsAtStart)) {
    if (AtPole(variant.cardinalPole, v.SiteLatitude)) {
      ShowCaptionsWait(variant.polarCardinalCaptions);
    } else {
      DrawCardinalPoints(cx, cy, R, 15, h, vv);
      ShowCaptionWait({15, 0, "Pontos Cardeais N,S,L e O"});
    }
  }

  // 10. The celestial equator.
  if (v.Yes(showEquator)) {
    DrawEquator(v, s);
    ShowCaptionWait({4, 15, "Equador Celeste"});
  }

  // 11. The local meridian.
  if (v.Yes(showMeridian)) {
    DrawMeridian(variant, v, s);
    ShowCaptionsWait(AtPole(variant.meridianPole, v.SiteLatitude) ? variant.polarMeridianCaptions
                                                                   : variant.meridianCaptions);
  }
  if (variant.afterMeridian) variant.afterMeridian();

  if (variant.sunAndClose) {
    // This hook takes over everything from the Sun's path to the closing caption; the clean-up
    // below still runs.
    variant.sunAndClose();
  } else {
    // 12. The Sun's path and its motion.
    DrawSunPathAndAnimate(variant, v, s);

    // 13. Drawn again over the animation.
    DrawObserver(s.ObserverX, s.ObserverY, variant.observerSize, 9);
    DrawSunPath(v, s);
    if (v.Yes(showEquator)) DrawEquator(v, s);
    if (v.Yes(showMeridian)) {
      SetFillStyle(SolidFill, 0);
      DrawMeridian(variant, v, s);
    }

    // 14. The closing caption.
    ShowCaptionWait({5, 15, "Tecle C para recomecar"});
  }
  CloseGraph();
  // Drops the saved pixels; the next scene allocates the buffer anew.
  s.SunSpriteImage = ImageBuffer();
}

}  // namespace vt::sphere
