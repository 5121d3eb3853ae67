// SignRing's drawings: the ring of the 12 zodiacal constellations with their
// unequal lengths and labels, the same ring with Ophiuchus, the rings of 12
// and of 13 equal signs, the ring of signs turned by precession, the Sun
// circling the Earth, the Earth mark and the show's caption bars. Every ring
// is a band of concentric elliptic arcs about one centre, one arc at each
// radius from rFrom to rTo.
#pragma once
#include <array>
#include "vt/real48.h"
#include "vt/types.h"

namespace vt::zodiac {

// What the routines read of the program: the aspect ratio and the waits.
struct RingSettings {
  Real48 aspectRatio = Real48(1);  // Xasp / Yasp
  unsigned ringArcDelay = 0;       // after each constellation of the zodiac ring
  unsigned ophiuchusDelay = 0;     // after each radius of the Ophiuchus band
  unsigned signArcDelay = 0;       // after each of the 12 signs
  unsigned thirteenSignDelay = 0;  // after each of the 13 signs
  unsigned precessionDelay = 0;    // in each precession step
};

// The constellations, Aries (1) to Pisces (12).
inline constexpr int kConstellations = 12;
extern const std::array<String, kConstellations + 1> ZodiacAbbrevs;  // [1..12]
extern const std::array<int, kConstellations + 1> ZodiacWidths;      // relative lengths, sum 325
extern const std::array<int, 14> ZodiacWidthsOphiuchus;              // [1..13]: Scorpius cut, Ophiuchus after it
extern const std::array<int, kConstellations + 1> ZodiacLabelX, ZodiacLabelY;

// The colour of constellation or sign i: i, but 13 for Sagittarius.
int ZodiacColour(int i);
// The end of arc i (degrees): the widths brought to a full circle by 1.11,
// each rounded, added up from 0; ZodiacArcEnd(0) = 0. With Ophiuchus the
// widths of ZodiacWidthsOphiuchus.
int ZodiacArcEnd(int i, bool withOphiuchus = false);

// One arc of the ring at radius r: Ellipse(x, y, from, to, r, Round(r / aspect)).
void RingArc(const RingSettings& s, int x, int y, int from, int to, int r);
// Where the Sun is at angle a (degrees) on a circle of radius r about (x, y).
struct Spot {
  int x = 0, y = 0;
};
Spot SunSpot(const RingSettings& s, int x, int y, int r, Extended a);

// Caption bar from x 2 to GetMaxX - 2, rows y..y + 15, the text centred on
// x = 320; it stays. The Wait form then reads one key (returned upper-cased)
// and fills the bar black.
void ShowZodiacBar(int y, int back, int text, const String& message);
char ShowZodiacBarWait(int y, int back, int text, const String& message);

// A blue disc of radius r with a yellow cross, "Terra" under it.
void DrawEarthMark(int x, int y, int r);
// The label of constellation i in its colour; before Aries' the heading
// "Constelacoes" in size 2.
void DrawZodiacLabel(int i);

// The 12 constellations, thick, one after the other, labelled.
void DrawZodiacRing(const RingSettings& s, int x, int y, int rFrom, int rTo);
// The same 12 arcs at once, without labels or waits.
void RedrawZodiacRing(const RingSettings& s, int x, int y, int rFrom, int rTo);
// Aries to Libra again, Scorpius cut short, "Ofi", and the yellow Ophiuchus
// band growing inward radius by radius.
void DrawZodiacRingWithOphiuchus(const RingSettings& s, int x, int y, int rFrom, int rTo);
// "Signos" and 12 dotted signs of 30 degrees, one after the other.
void DrawSignRing(const RingSettings& s, int x, int y, int rFrom, int rTo);
// 13 signs of 28 degrees, one after the other; the Erase form draws them in
// colour 0 at once.
void DrawThirteenSigns(const RingSettings& s, int x, int y, int rFrom, int rTo);
void EraseThirteenSigns(const RingSettings& s, int x, int y, int rFrom, int rTo);
// The 12 signs turned clockwise by shift degrees, over the previous ring.
void DrawShiftedSignRing(const RingSettings& s, int x, int y, int rFrom, int rTo, int shift);

// The Sun (a red disc marked "S") once around the circle of radius r, one
// degree a step with stepDelay ms after each, leaving a red trail 5 degrees
// behind; it stays at 360.
void CircleSunAroundEarth(const RingSettings& s, int x, int y, int r, unsigned stepDelay);
// The Sun moved back from angle + 1 to angle; then the precession wait.
void StepSunBack(const RingSettings& s, int x, int y, int r, int angle);

}  // namespace vt::zodiac
