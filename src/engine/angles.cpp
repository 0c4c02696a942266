// Angle reduction and the arc tangent put into its quadrant.
#include <cmath>

#include "engine/engine.h"

double reduce360(double x) {
  const double turns = x / 360;
  return (turns - std::floor(turns)) * 360;
}

double QuadrantArcTangent(double numerator, double denominator, double signNumerator,
                          float degreesPerRadian) {
  // The quotient grows without bound as the denominator nears zero; its
  // arc tangent then tends to 90 (or 270 below the axis), whichever side
  // the denominator comes from.
  if (denominator == 0) return signNumerator < 0 ? 270 : 90;
  const double quotient = numerator / denominator;
  double angle = std::atan(quotient) * degreesPerRadian;
  if (quotient > 0 && signNumerator < 0) {
    angle += 180;
  } else if (quotient < 0 && signNumerator > 0) {
    angle += 180;
  } else if (quotient < 0 && signNumerator < 0) {
    angle += 360;
  }
  return angle;
}
