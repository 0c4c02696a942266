// Golden pages: a screen's text compared with a file in tests/golden/.
// Run a test with SC_UPDATE_GOLDEN=1 to write the files afresh; review every
// golden diff as carefully as code.
#pragma once

#include <string>

#include "console/console.h"

// Compares rows 1 to 25 of the screen with tests/golden/<name>.txt.
// Returns an empty string on a match, else a readable difference.
std::string CompareWithGolden(const std::string& name, const ScreenModel& screen);

#define EXPECT_GOLDEN(name, screen) EXPECT_EQ(CompareWithGolden(name, screen), "")
