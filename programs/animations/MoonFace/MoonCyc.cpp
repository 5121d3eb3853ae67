// MoonCyc: the earlier build of MoonFace (own title row, prompts, title places
// and driver directory).
#include "moonphases.h"

int main() { vt::moonface::RunMoonPhases(vt::moonface::kMoonCyc); }
