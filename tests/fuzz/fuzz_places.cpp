// Any bytes as an atlas file, a name to find, a zone and a clock time: the
// atlas is read or refused, look-ups and zone readings return, and nothing
// reads outside its text. The input is split at its first NUL byte: the
// atlas before it, the name and zone after.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/places.h"
#include "place/place.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\0');
  const std::string_view atlasText = input.substr(0, split);
  const std::string_view rest = split == std::string_view::npos ? input : input.substr(split + 1);

  const Atlas atlas = Atlas::FromText(std::string(atlasText));
  if (atlas.status() != AtlasStatus::ok && atlas.size() != 0) std::abort();
  for (const Place& place : atlas.Find(rest, 12)) {
    if (place.latitude < -90 || place.latitude > 90 || place.country.size() != 2) std::abort();
    if (PlaceLine(place).empty()) std::abort();
  }
  (void)ChoosePlace(atlas, rest);
  (void)FoldName(rest);

  // The same bytes as a zone at a clock time the bytes choose.
  LocalClock clock;
  if (size >= 4) {
    clock = {data[0] * 40 % 10000, 1 + data[1] % 12, 1 + data[2] % 28, data[3] % 24, data[1] % 60};
  }
  const ZoneReading reading = ReadZone(rest, clock, (data[0] % 361) - 180.0);
  if (reading.status != ZoneStatus::ok && reading.message.empty()) std::abort();
  std::string why;
  for (const bool latitude : {true, false}) {
    if (const auto degrees = CompassDegrees(rest, latitude, why)) {
      if (DegreesText(*degrees, 6).empty()) std::abort();
    }
  }
  return 0;
}
