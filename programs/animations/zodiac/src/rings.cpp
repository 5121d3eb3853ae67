/*
 * Draws rings as stacks of elliptic arcs: the ring routines pick a colour and a pair of angles for
 * each segment and hand them to Band, which calls RingArc once per radius. Angles run
 * counterclockwise from the right-hand side, as both the arcs and SunSpot take them. Nothing is
 * stored between calls; what lasts is the picture on the screen, so erasing and overdrawing work
 * only with the same centre and radii as the earlier drawing. Graphics mode must already be on,
 * and the waits in RingSettings set the pace.
 */
#include <cmath>

#include "vt/crt.h"
#include "vt/graph.h"
#include "vt/graphkit.h"
#include "vt/numbers.h"
#include "vt/textkit.h"
#include "vt/zodiac.h"

namespace vt::zodiac {

const std::array<String, kConstellations + 1> ZodiacAbbrevs = {
    "", "Ari", "Tou", "Gêm"_cp, "Cân"_cp, "Leä"_cp, "Vir", "Lib", "Esc", "Sag", "Cap", "Aqu", "Pei"};
// Index 0 is a filler so that the loops can count from 1. A changed width moves every later
// boundary and can stop the ring from closing at 360.
const std::array<int, kConstellations + 1> ZodiacWidths = {0, 24, 36, 26, 18, 30, 39, 21, 22, 33, 25, 21, 30};
// Entries 8 and 9 share the 22 of Scorpius as 4 + 18, which round to 4 and 20 degrees, the same 24
// as before, so Sagittarius still begins at 239.
const std::array<int, 14> ZodiacWidthsOphiuchus = {0, 24, 36, 26, 18, 30, 39, 21, 4, 18, 33, 25, 21, 30};
const std::array<int, kConstellations + 1> ZodiacLabelX = {0, 520, 470, 370, 290, 195, 155, 170, 193, 290, 400, 470, 510};
const std::array<int, kConstellations + 1> ZodiacLabelY = {0, 210, 130, 75, 75, 125, 220, 320, 365, 420, 420, 375, 310};

namespace {

constexpr Extended kWidthToDegrees = 1.11L;  // 325 widths make a circle

// Every arc of a ring at each radius from rFrom to rTo.
void Band(const RingSettings& s, int x, int y, int from, int to, int rFrom, int rTo) {
  // Both radii are included: 142 to 157 gives 16 arcs. Nothing is drawn when rFrom exceeds rTo.
  for (int r = rFrom; r <= rTo; ++r) RingArc(s, x, y, from, to, r);
}

void TwelveConstellations(const RingSettings& s, int x, int y, int rFrom, int rTo, bool labelled) {
  SetLineStyle(SolidLn, 0, ThickWidth);
  for (int i = 1; i <= kConstellations; ++i) {
    SetColor(ZodiacColour(i));
    Band(s, x, y, ZodiacArcEnd(i - 1), ZodiacArcEnd(i), rFrom, rTo);
    if (labelled) {
      DrawZodiacLabel(i);
      Delay(s.ringArcDelay);
    }
  }
  SetLineStyle(SolidLn, 0, NormWidth);
}

// The colour of sign i of the 13: the constellations' own, Ophiuchus yellow.
int ThirteenColour(int i) {
  if (i <= 8) return i;
  if (i == 9) return 14;
  if (i == 10) return 13;
  return i - 1;
}

void Thirteen(const RingSettings& s, int x, int y, int rFrom, int rTo, bool erase) {
  SetLineStyle(DottedLn, 0, NormWidth);
  for (int i = 1; i <= 13; ++i) {
    SetColor(erase ? 0 : ThirteenColour(i));
    // 13 times 28 is 364, so the last sign, 336 to 364, covers the first 4 degrees of Aries.
    Band(s, x, y, 28 * (i - 1), 28 * i, rFrom, rTo);
    if (!erase) Delay(s.thirteenSignDelay);
  }
}

// Outline and fill both take the colour, so a disc drawn in 0 also removes the rim of the earlier
// one.
void SunDisc(Spot p, int color) {
  SetColor(color);
  SetFillStyle(SolidFill, color);
  Sector(p.x, p.y, 0, 360, 5, 5);
}

void MarkedSun(Spot p) {
  SunDisc(p, 4);
  SetColor(15);
  OutTextXY(p.x - 2, p.y - 3, "S");
}

}  // namespace

int ZodiacColour(int i) { return i == 9 ? 13 : i; }

// Each width is rounded before it is added, which makes the total exactly 360; the unrounded sum
// would be 360.75. For example, 24 gives 26.64, rounded to 27, and 36 gives 39.96, rounded to 40,
// so arc 2 ends at 67.
int ZodiacArcEnd(int i, bool withOphiuchus) {
  int a = 0;
  for (int k = 1; k <= i; ++k)
    a += static_cast<int>(Round((withOphiuchus ? ZodiacWidthsOphiuchus[k] : ZodiacWidths[k]) * kWidthToDegrees));
  return a;
}

void RingArc(const RingSettings& s, int x, int y, int from, int to, int r) {
  Ellipse(x, y, from, to, r, static_cast<int>(Round(r / s.aspectRatio.ToExtended())));
}

Spot SunSpot(const RingSettings& s, int x, int y, int r, Extended a) {
  const Extended rad = a * kRadPerDegree;
  // The aspect ratio widens x here, whereas RingArc shrinks the vertical radius; y is subtracted
  // because screen rows count downward.
  return {x + static_cast<int>(Round(r * std::cos(rad) * s.aspectRatio.ToExtended())),
          y - static_cast<int>(Round(r * std::sin(rad)))};
}

// The bar is the suite's caption bar: the show draws its captions in the
// default font, the text style in force throughout.
void ShowZodiacBar(int y, int back, int text, const String& message) { ShowMessageBar(y, back, text, message); }

char ShowZodiacBarWait(int y, int back, int text, const String& message) {
  ShowZodiacBar(y, back, text, message);
  const char key = UpCase(ReadKey());
  SetFillStyle(SolidFill, 0);
  Bar(2, y, GetMaxX() - 2, y + 15);
  return key;
}

void DrawEarthMark(int x, int y, int r) {
  SetColor(9);
  SetFillStyle(SolidFill, 9);
  Sector(x, y, 0, 360, r, r);
  SetColor(14);
  Line(x - r, y, x + r, y);
  Line(x, y - r, x, y + r);
  OutTextXY(x - 21, y + r + 5, "Terra");
}

void DrawZodiacLabel(int i) {
  if (i == 1) OutTextStyled(0, HorizDir, 2, 1, ZodiacLabelX[1] - 80, ZodiacLabelY[1] - 120, "Constelacoes");
  OutTextStyled(0, HorizDir, 1, ZodiacColour(i), ZodiacLabelX[i], ZodiacLabelY[i], ZodiacAbbrevs[i]);
}

void DrawZodiacRing(const RingSettings& s, int x, int y, int rFrom, int rTo) {
  TwelveConstellations(s, x, y, rFrom, rTo, true);
}

void RedrawZodiacRing(const RingSettings& s, int x, int y, int rFrom, int rTo) {
  TwelveConstellations(s, x, y, rFrom, rTo, false);
}

void DrawZodiacRingWithOphiuchus(const RingSettings& s, int x, int y, int rFrom, int rTo) {
  SetLineStyle(SolidLn, 0, ThickWidth);
  // Stops at Scorpius, so i serves directly as the colour; the constellations from Sagittarius on
  // must still be on the screen from an earlier ring.
  for (int i = 1; i <= 8; ++i) {
    SetColor(i);
    Band(s, x, y, ZodiacArcEnd(i - 1, true), ZodiacArcEnd(i, true), rFrom, rTo);
  }
  OutTextStyled(0, HorizDir, 1, 14, 210, 380, "Ofi");
  SetColor(14);
  for (int r = rTo; r >= rFrom; --r) {  // the band grows inward over Scorpius' end
    RingArc(s, x, y, ZodiacArcEnd(8, true), ZodiacArcEnd(9, true), r);
    Delay(s.ophiuchusDelay);
  }
  SetLineStyle(SolidLn, 0, NormWidth);
}

void DrawSignRing(const RingSettings& s, int x, int y, int rFrom, int rTo) {
  SetLineStyle(DottedLn, 0, NormWidth);
  OutTextStyled(0, HorizDir, 2, 14, x - 45, y - 65, "Signos");
  for (int i = 1; i <= kConstellations; ++i) {
    SetColor(ZodiacColour(i));
    Band(s, x, y, 30 * (i - 1), 30 * i, rFrom, rTo);
    Delay(s.signArcDelay);
  }
}

void DrawThirteenSigns(const RingSettings& s, int x, int y, int rFrom, int rTo) { Thirteen(s, x, y, rFrom, rTo, false); }

void EraseThirteenSigns(const RingSettings& s, int x, int y, int rFrom, int rTo) { Thirteen(s, x, y, rFrom, rTo, true); }

void DrawShiftedSignRing(const RingSettings& s, int x, int y, int rFrom, int rTo, int shift) {
  SetLineStyle(DottedLn, 0, NormWidth);
  for (int i = 1; i <= kConstellations; ++i) {
    SetColor(ZodiacColour(i));
    // With shift 28 Aries runs from -28 to 2, so the arc routine must accept negative angles. The
    // 12 signs still fill 360 degrees and so cover the previous ring.
    Band(s, x, y, 30 * (i - 1) - shift, 30 * i - shift, rFrom, rTo);
    Delay(s.precessionDelay);
  }
}

void CircleSunAroundEarth(const RingSettings& s, int x, int y, int r, unsigned stepDelay) {
  Spot p{x + r, y};
  for (int a = 0; a <= 360; ++a) {
    // Blanking comes first because discs one degree apart overlap at the usual radii; done later,
    // it would cut into the new Sun.
    SunDisc(p, 0);  // the previous Sun removed
    if (a > 5) {
      // At radius 112, 5 degrees is about 10 pixels, clear of the 5-pixel disc, so blanking the
      // Sun spares the trail.
      const Spot trail = SunSpot(s, x, y, r, a - 5);
      PutPixel(trail.x, trail.y, 4);
    }
    p = SunSpot(s, x, y, r, a);
    MarkedSun(p);
    Delay(stepDelay);
  }
}

void StepSunBack(const RingSettings& s, int x, int y, int r, int angle) {
  SunDisc(SunSpot(s, x, y, r, angle + 1), 0);
  MarkedSun(SunSpot(s, x, y, r, angle));
  Delay(s.precessionDelay);
}

}  // namespace vt::zodiac
