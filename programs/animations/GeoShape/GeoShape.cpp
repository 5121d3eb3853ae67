// GeoShape: the geographic and the astronomical latitude of a place on a
// strongly flattened Earth, from the equator to the pole.
#include "latitudes.h"

int main() { vt::geoshape::RunGeoShape(); }
