// The scenes of Aspects: the Earth and a planet on two circles about the Sun,
// the inner body faster by Kepler's third law; each configuration the two
// reach is shown by a triangle Sun-Earth-planet and named in a caption.
#pragma once
#include "vt/motion.h"
#include "vt/types.h"

namespace vt::aspects {

inline constexpr Extended DegToRad = kRadPerDegree;

// The delay scale of every frame: DelayFactor x 1.0, set when the program starts.
extern Extended DelayScale;
// The code of the configuration announced last ("eo", "el", "ci", "cs" in the
// inner scene, "qo", "ql", "op", "cs" in the outer one); empty when a scene
// starts.
extern String LastConfiguration;

enum class Planets { Inner, Outer };

// One of the two bodies on its circle about the Sun.
struct Body {
  int radius = 0;
  Extended angle = 0;  // degrees, never wrapped
  Extended step = 0;   // degrees per frame
  int traceColor = 0;
  motion::Sprite sprite;
};

struct AspectScene {
  Planets planets = Planets::Inner;
  int sunX = 0, sunY = 0;
  int L = 0;   // the greatest elongation, whole degrees
  Body outer;  // radius 200
  Body inner;  // radius 100
};

// The configuration met when the inner body is D degrees (0..359) ahead of the
// outer one: 0 for the first of the four tests (greatest western elongation or
// western quadrature), 1 for the second, 2 for the third, 3 for the fourth
// (superior conjunction or conjunction), -1 for none. Each holds within one
// degree of its place, so no synodic turn passes any of them by.
int ConfigurationAt(long D, int L);
// The difference D of the current frame: Round(inner - outer) mod 360.
long AngleDifference(const AspectScene& scene);

// The set-up: the graphics, the body pictures, the title frame and its
// waiting caption, the Sun; the last configuration is forgotten.
void StartAspectScene(Planets planets, AspectScene& scene);
// One frame without its delay: both bodies moved, and the configuration met
// announced unless it is the one announced last.
void DrawAspectFrame(AspectScene& scene);
// The frame delay in ms: Round(100 x DelayScale).
unsigned FrameDelay();
// Both angles on by their steps.
void AdvanceAspectScene(AspectScene& scene);

// A whole scene: set-up, frames with their delay and the pause rule until
// "F", then the graphics closed.
void ShowPlanetConfigurations(Planets planets);

}  // namespace vt::aspects
