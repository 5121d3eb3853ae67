// MoonFace: luminous and lit bodies, and the phases of the Moon.
#include "vt/moonphases.h"

int main() { vt::moonface::RunMoonPhases(vt::moonface::kMoonFace); }
