// Constants written with up to seven significant digits are single-precision
// values, even where they enter double arithmetic: Single(0.0003025f) is
// 0.00030250000418163836, not 0.0003025. Constants with more digits are
// plain double literals.
#pragma once

constexpr double Single(float value) { return value; }
