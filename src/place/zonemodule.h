// The zone reader as the program loads it: a module of its own, opened on
// the first zone read by name, so that the date library and the C++
// runtime it needs are loaded only then, never at start-up. Its two entry
// points take and give plain C data.
#pragma once

#include <cstddef>

extern "C" {

// One zone reading (see ZoneReading); the texts end with a NUL, cut to fit.
struct StarCompassZoneAnswer {
  int status;  // a ZoneStatus
  double offsetSeconds;
  char abbreviation[32];
  char message[640];
  char firstReading[96];
  char secondReading[96];
};

// ReadZone: `clock` holds year, month, day, hour and minute; `choice` a TwiceChoice.
void StarCompassReadZone(const char* zone, std::size_t zoneLength, const int* clock,
                         double longitudeEast, int choice, StarCompassZoneAnswer* answer);
// CheckZoneName into `why` (room bytes, NUL-ended); empty when the zone is one.
void StarCompassCheckZone(const char* zone, std::size_t zoneLength, char* why, std::size_t room);

}  // extern "C"

// The module's file name, looked for beside the program and in
// ../lib/starcompass from its folder.
inline constexpr const char* kZoneModuleName = "starcompass-zones.so";
