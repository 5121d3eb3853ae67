// The scenes of OrbLaws: Kepler's three laws, each a planet (two in the third
// law) moving on an ellipse about the Sun in its right-hand focus by equal
// steps of mean anomaly, its place taken from Kepler's equation.
#pragma once
#include <vector>
#include "vt/motion.h"
#include "vt/types.h"

namespace vt::orblaws {

inline constexpr Extended DegToRad = kRadPerDegree;

// The delay scale of every step: DelayFactor x 1.0, set when the program starts.
extern Extended DelayScale;

// Eccentric anomaly (radians), distance and true anomaly (radians, 0..2 pi).
struct KeplerPosition {
  Extended E = 0, r = 0, v = 0;
};
// Kepler's equation E = M + e sin E by six evaluations in all (no test of
// convergence), for the mean anomaly M in degrees, on the ellipse of
// semi-major axis a and eccentricity e.
KeplerPosition SolveKepler(Extended meanAnomalyDeg, Extended a, Extended e);

// An ellipse from its semi-axes: focal distance c = Sqrt(a^2 - b^2), e = c / a.
struct Orbit {
  Extended a = 0, b = 0, c = 0, e = 0;
};
Orbit MakeOrbit(Extended a, Extended b);

struct Planet {
  Orbit orbit;
  Extended M = 0;      // mean anomaly in degrees, never wrapped
  Extended step = 1;   // degrees of mean anomaly per animation step
  int traceColor = 4;
  motion::Sprite sprite;
};

enum class Law { First = 1, Second = 2, Third = 3 };

// A running scene: its screen centre, the Sun's offset from it, its planets
// (the third law's outer planet first) and the second law's sector start.
struct LawScene {
  Law law = Law::First;
  int cx = 0, cy = 0;
  int SunOffset = 0;
  unsigned K = 0;  // the step delay before scaling, ms
  std::vector<Planet> planets;
  int sectorStartX = 0, sectorStartY = 0;
  bool firstStep = true;
};

// Where the planet stands at its current mean anomaly.
void PlanetPosition(const LawScene& scene, const Planet& planet, int& x, int& y);

// The start of a scene: the graphics, the planet pictures, the title frame and
// its waiting caption, the orbits and the Sun.
void StartLawScene(Law law, LawScene& scene);
// One step without its delay: the captions due at this mean anomaly, then
// every planet moved to its new place, tracing its orbit.
void DrawLawStep(LawScene& scene);
// The step's delay in ms: Round(K x DelayScale).
unsigned StepDelay(const LawScene& scene);
// Every planet's mean anomaly on by its step.
void AdvanceLawScene(LawScene& scene);
// After "F": the law's closing figures and captions, then the graphics closed.
void EndLawScene(LawScene& scene);

// A whole scene: start, steps with their delay and the pause rule until "F",
// end.
void ShowKeplerLaw(Law law);
void ShowKeplerFirstLaw();
void ShowKeplerSecondLaw();
void ShowKeplerThirdLaw();

}  // namespace vt::orblaws
