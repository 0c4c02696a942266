// ReadZone and CheckZoneName for the program: through the zone module,
// opened on first use. The program itself never links the date library, so
// starting it costs nothing for zones (see zonemodule.h).
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "place/place.h"
#include "zonemodule.h"

namespace {

using ReadFunction = decltype(&StarCompassReadZone);
using CheckFunction = decltype(&StarCompassCheckZone);

struct ZoneModule {
  ReadFunction read = nullptr;
  CheckFunction check = nullptr;
  std::string problem;  // why it could not be opened
};

// Where the module may be: $STARCOMPASS_ZONES, beside the program, in
// lib/starcompass of the program's prefix, and in the folder above the
// program's (a build folder, for its tests and benchmarks).
std::vector<std::string> ModuleFiles() {
  std::vector<std::string> files;
  if (const char* path = std::getenv("STARCOMPASS_ZONES"); path != nullptr && *path != '\0') {
    files.emplace_back(path);
  }
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    files.push_back((program.parent_path() / kZoneModuleName).string());
    files.push_back(
        (program.parent_path().parent_path() / "lib" / "starcompass" / kZoneModuleName).string());
    files.push_back((program.parent_path().parent_path() / kZoneModuleName).string());
  }
  return files;
}

ZoneModule OpenModule() {
  ZoneModule module;
  for (const std::string& file : ModuleFiles()) {
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) continue;
    module.read = reinterpret_cast<ReadFunction>(dlsym(handle, "StarCompassReadZone"));
    module.check = reinterpret_cast<CheckFunction>(dlsym(handle, "StarCompassCheckZone"));
    if (module.read != nullptr && module.check != nullptr) return module;
    dlclose(handle);
  }
  module = ZoneModule{};
#ifdef __EMSCRIPTEN__
  module.problem = "time zones by name cannot be read in the web page: use a code 1 to 9";
#else
  module.problem = std::string("time zones by name cannot be read: ") + kZoneModuleName +
                   " was not found beside the program (is the package libdate-tz3 installed?)";
#endif
  return module;
}

const ZoneModule& Module() {
  static const ZoneModule module = OpenModule();
  return module;
}

}  // namespace

ZoneReading ReadZone(std::string_view zone, const LocalClock& clock, double longitudeEast,
                     TwiceChoice choice) {
  ZoneReading reading;
  const ZoneModule& module = Module();
  if (module.read == nullptr) {
    reading.status = ZoneStatus::noZoneData;
    reading.message = module.problem;
    return reading;
  }
  const int fields[] = {clock.year, clock.month, clock.day, clock.hour, clock.minute};
  StarCompassZoneAnswer answer{};
  module.read(zone.data(), zone.size(), fields, longitudeEast, static_cast<int>(choice), &answer);
  reading.status = static_cast<ZoneStatus>(answer.status);
  reading.offsetSeconds = answer.offsetSeconds;
  reading.abbreviation = answer.abbreviation;
  reading.message = answer.message;
  reading.firstReading = answer.firstReading;
  reading.secondReading = answer.secondReading;
  return reading;
}

std::string CheckZoneName(std::string_view zone) {
  const ZoneModule& module = Module();
  if (module.check == nullptr) return module.problem;
  char why[640] = {};
  module.check(zone.data(), zone.size(), why, sizeof why);
  return why;
}
