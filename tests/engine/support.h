// Engine test support: figures compared as printed (the value, written with
// as many decimals as the figure shows, must read exactly the same) and
// birth data as the entry form leaves it.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "support/birth.h"

inline std::string AsPrinted(double value, std::string_view figure) {
  const std::size_t exponent = figure.find_first_of("Ee");
  const std::size_t mantissaEnd = exponent == std::string_view::npos ? figure.size() : exponent;
  const std::size_t point = figure.find('.');
  const int decimals = point == std::string_view::npos || point > mantissaEnd
                           ? 0
                           : static_cast<int>(mantissaEnd - point - 1);
  char text[64];
  std::snprintf(text, sizeof text, exponent == std::string_view::npos ? "%.*f" : "%.*E", decimals,
                value);
  return text;
}

// One named value and the figure it must print as.
struct PrintedCase {
  const char* name;
  double value;
  const char* figure;
};

inline void ExpectAllPrinted(const std::initializer_list<PrintedCase>& cases) {
  for (const PrintedCase& c : cases) EXPECT_EQ(AsPrinted(c.value, c.figure), c.figure) << c.name;
}

// 1976 July 4, 10.30 EDT, at 40 N 75 W: the reference chart of these tests.
inline BirthData Bicentennial() { return Birth(3, 10, 30, 4, 7, 1976, 40, 75); }
