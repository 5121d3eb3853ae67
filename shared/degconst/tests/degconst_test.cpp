/*
 * Reads RadPerDegree without calling DegConstInit, so static initialization must have set it.
 */
#include "vt/degconst.h"

#include <gtest/gtest.h>

TEST(DegConst, SetAtProgramStart) { EXPECT_EQ(vt::RadPerDegree, 0.017453292519943295L); }
