// Birth data as the entry form leaves it, for the tests and benchmarks of
// every module that takes a birth.
#pragma once

#include <string>

#include "engine/engine.h"

// The name, when one is given, padded to the form's 20 characters.
inline BirthData Birth(float zone, float hour, float minute, float day, float month, float year,
                       float latitude, float longitude, std::string name = {}) {
  BirthData birth;
  birth.zone = zone;
  birth.hour = hour;
  birth.minute = minute;
  birth.day = day;
  birth.month = month;
  birth.year = year;
  birth.latitude = latitude;
  birth.longitude = longitude;
  if (!name.empty()) {
    name.resize(20, ' ');
    birth.name = name;
  }
  return birth;
}
