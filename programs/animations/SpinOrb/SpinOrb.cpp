// SpinOrb: the Earth turning and circling the Sun, the Moon circling the
// Earth, and the Moon's phase by the day of its cycle.
#include "earthmoon.h"

int main() { vt::spinorb::RunSpinOrb(); }
