// The zone reader's entry points for the program: ReadZone and
// CheckZoneName over plain C data.
#include "zonemodule.h"

#include <algorithm>
#include <string>

#include "place/place.h"

namespace {

// Copies at most N-1 bytes and always ends with a NUL: a 40-byte abbreviation copied into the
// 32-byte field keeps its first 31 bytes.
template <std::size_t N>
void CopyText(const std::string& text, char (&to)[N]) {
  const std::size_t size = std::min(text.size(), N - 1);
  text.copy(to, size);
  to[size] = '\0';
}

}  // namespace

extern "C" {

// Exported by name so the client's dlsym lookup finds it; it unpacks the plain C arguments, runs
// ReadZone and flattens its reading into answer.
__attribute__((visibility("default"))) void StarCompassReadZone(const char* zone,
                                                                std::size_t zoneLength,
                                                                const int* clock,
                                                                double longitudeEast, int choice,
                                                                StarCompassZoneAnswer* answer) {
  const LocalClock local{clock[0], clock[1], clock[2], clock[3], clock[4]};
  const ZoneReading reading = ReadZone(std::string_view(zone, zoneLength), local, longitudeEast,
                                       static_cast<TwiceChoice>(choice));
  // The client casts this int back to ZoneStatus, so both sides must keep the enum's order.
  answer->status = static_cast<int>(reading.status);
  answer->offsetSeconds = reading.offsetSeconds;
  CopyText(reading.abbreviation, answer->abbreviation);
  CopyText(reading.message, answer->message);
  CopyText(reading.firstReading, answer->firstReading);
  CopyText(reading.secondReading, answer->secondReading);
}

__attribute__((visibility("default"))) void StarCompassCheckZone(const char* zone,
                                                                 std::size_t zoneLength, char* why,
                                                                 std::size_t room) {
  // With no room there is no byte even for the NUL, so nothing is written.
  if (room == 0) return;
  const std::string text = CheckZoneName(std::string_view(zone, zoneLength));
  // Cut as CopyText does; the client passes 640 bytes, so at most 639 are kept.
  const std::size_t size = std::min(text.size(), room - 1);
  text.copy(why, size);
  why[size] = '\0';
}

}  // extern "C"
