// MoonFace: luminous and lit bodies, and the phases of the Moon.
#include "moonphases.h"

int main() { vt::moonface::RunMoonPhases(vt::moonface::kMoonFace); }
