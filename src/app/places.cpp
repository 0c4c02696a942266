// Places and zones wired to the form, the command line and the batch.
#include "places.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "console/console.h"
#include "screenlib/screenlib.h"

#ifndef SC_DATA_DIR
// The data folder passed to LocateLibrary when the build defines no other.
#define SC_DATA_DIR "/usr/local/share/starcompass"
#endif

namespace {

// How much larger the largest of several towns of one name must be to be
// taken for the name alone.
constexpr std::int64_t kFarLarger = 10;
// ChoosePlace lists at most this many; without narrowing parts it asks the atlas for one more than
// this, then cuts its list back to this.
constexpr std::size_t kMostListed = 8;
// Enough matches to narrow down by region or country.
constexpr std::size_t kMostToNarrow = 2000;

// A set but empty STARCOMPASS_ATLAS counts as unset and falls through to LocateLibrary.
std::string AtlasFile() {
  if (const char* path = std::getenv("STARCOMPASS_ATLAS"); path != nullptr && *path != '\0') {
    return path;
  }
  return LocateLibrary(kAtlasFileName, SC_DATA_DIR);
}

// `file` is declared before `atlas`, so it is filled first; Atlas::Read depends on that order.
struct LoadedAtlas {
  std::string file = AtlasFile();
  Atlas atlas = Atlas::Read(file);
};

// Built on the first call only; every later call returns the same atlas without reading the file
// again.
const LoadedAtlas& Loaded() {
  static const LoadedAtlas loaded;
  return loaded;
}

// There is always at least one part: "a,,b" gives "a", "" and "b", and an empty text gives one
// empty part. Parts keep their blanks, so "paris, tx" gives "paris" and " tx".
std::vector<std::string_view> SplitAtCommas(std::string_view text) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t comma = text.find(',');
    parts.push_back(text.substr(0, comma));
    if (comma == std::string_view::npos) return parts;
    text.remove_prefix(comma + 1);
  }
}

// A part after a comma: the country's code, or the start of the region.
bool Narrows(const Place& place, const std::string& part) {
  // `part` is already folded by the caller. An empty part, as after a trailing comma, lets every
  // place through. The country must match whole, while the region need only start with the part.
  return part.empty() || FoldName(place.country) == part ||
         (!place.region.empty() && FoldName(place.region).starts_with(part));
}

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

}  // namespace

const Atlas& TheAtlas() { return Loaded().atlas; }

// The text is empty when the atlas was read. When the atlas is missing, the text names only the
// file name; when it is damaged, it names the whole path that was read.
std::string AtlasProblem() {
  const LoadedAtlas& loaded = Loaded();
  switch (loaded.atlas.status()) {
    case AtlasStatus::ok: return {};
    case AtlasStatus::missing:
      return std::string("the atlas ") + kAtlasFileName +
             " was not found; give the latitude, longitude and zone instead";
    case AtlasStatus::damaged: break;
  }
  return "the atlas " + loaded.file + " is damaged; give the latitude, longitude and zone instead";
}

PlaceChoice ChoosePlace(const Atlas& atlas, std::string_view query) {
  const std::vector<std::string_view> parts = SplitAtCommas(query);
  std::vector<std::string> narrowing;
  for (std::size_t i = 1; i < parts.size(); ++i) narrowing.push_back(FoldName(parts[i]));
  const std::string name = FoldName(parts[0]);
  std::vector<Place> found;
  // With narrowing parts, far more matches are asked for, since the filter below may drop most of
  // them.
  for (Place& place : atlas.Find(parts[0], narrowing.empty() ? kMostListed + 1 : kMostToNarrow)) {
    if (std::all_of(narrowing.begin(), narrowing.end(),
                    [&](const std::string& part) { return Narrows(place, part); })) {
      found.push_back(std::move(place));
    }
  }
  // Towns whose name is the query itself, not just a longer name that starts with it.
  std::vector<Place> exact;
  for (const Place& place : found) {
    if (place.exactName) exact.push_back(place);
  }
  // One town, or one far the largest: of those so named, else of those
  // whose name starts so.
  const std::vector<Place>& candidates = exact.empty() ? found : exact;
  PlaceChoice choice;
  // This relies on the best candidate coming first and the next one second. With populations
  // 2,000,000 and 150,000, 2,000,000 >= 10 × 150,000 = 1,500,000, so the first is chosen. With
  // 2,000,000 and 300,000 nothing is chosen, and the list is shown.
  if (candidates.size() == 1 ||
      (candidates.size() > 1 &&
       candidates[0].population >= kFarLarger * candidates[1].population)) {
    choice.chosen = candidates[0];
  } else {
    // The list is drawn from every match found, even when the exact names were the candidates.
    if (found.size() > kMostListed) found.resize(kMostListed);
    choice.matches = std::move(found);
  }
  return choice;
}

// Each coordinate is shown as its size plus a hemisphere letter: -95.556 gives "95.56W".
std::string PlaceLine(const Place& place) {
  const auto coordinate = [](double value, char positive, char negative) {
    return Fixed(std::fabs(value), 2) + (value < 0 ? negative : positive);
  };
  return PlaceLabel(place) + "  " + coordinate(place.latitude, 'N', 'S') + "  " +
         coordinate(place.longitude, 'E', 'W') + "  " + place.zone;
}

// Two decimals are tried, then one. For -151.214 at width 6, "-151.21" has 7 characters and does
// not fit, so "-151.2" is used. If neither fits, the whole degrees are used.
std::string DegreesText(double degrees, int width) {
  for (int decimals = 2; decimals > 0; --decimals) {
    std::string text = Fixed(degrees, decimals);
    // A small negative such as -0.001 prints as "-0.00"; the sign is dropped so that it shows as
    // "0.00".
    if (text == "-" + Fixed(0, decimals)) text.erase(0, 1);
    if (static_cast<int>(text.size()) <= width) return text;
  }
  return Fixed(std::round(degrees), 0);
}

// Exactly one hemisphere letter must appear, and not first. In "48N51" the degrees are "48" and
// the minutes are "51".
std::optional<double> CompassDegrees(std::string_view text, bool latitude, std::string& why) {
  const std::string_view letters = latitude ? "NSns" : "EWew";
  const std::size_t at = text.find_first_of(letters);
  if (at == std::string_view::npos || at == 0 ||
      text.find_first_of(letters, at + 1) != std::string_view::npos) {
    return std::nullopt;
  }
  const auto number = [](std::string_view digits, bool point) -> std::optional<double> {
    // A number may have at most 12 characters, all digits, with one point allowed only when
    // `point` is true. The degrees may take a point only when no minutes follow.
    if (digits.empty() || digits.size() > 12) return std::nullopt;
    bool seen = false;
    for (const char c : digits) {
      if (c == '.' && point && !seen) {
        seen = true;
      } else if (c < '0' || c > '9') {
        return std::nullopt;
      }
    }
    return std::strtod(std::string(digits).c_str(), nullptr);
  };
  const std::string_view before = text.substr(0, at), after = text.substr(at + 1);
  const auto degrees = number(before, after.empty());
  if (!degrees) return std::nullopt;
  double value = *degrees;
  if (!after.empty()) {
    const auto minutes = number(after, false);
    // The minutes need one or two digits: "48N051" is refused.
    if (!minutes || after.size() > 2) return std::nullopt;
    // Only this case sets `why`: "48N75" is a compass form, but one that cannot be.
    if (*minutes >= 60) {
      why = "minutes must be 0 to 59";
      return std::nullopt;
    }
    // "48N30" gives 48 + 30/60 = 48.5.
    value += *minutes / 60;
  }
  // Clearing bit 0x20 turns an ASCII lower-case letter into upper case, so 's' and 'S' are both
  // read as 'S'.
  const char letter = static_cast<char>(text[at] & ~0x20);
  // The form counts north and west positive.
  return letter == 'S' || letter == 'E' ? -value : value;
}

// A complete character the code page has becomes its own cell. Any other character is kept only if
// it folds to plain a-z letters, and otherwise becomes "?". A broken sequence moves on by one
// byte.
std::string ScreenName(std::string_view utf8) {
  std::string cells;
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Char c = DecodeUtf8Char(utf8.substr(i));
    const std::size_t length = c.status == Utf8Char::Status::complete ? c.length : 1;
    const int cell = c.status == Utf8Char::Status::complete ? UnicodeToCp437(c.code) : -1;
    if (cell >= 0) {
      cells += static_cast<char>(cell);
    } else {
      const std::string plain = FoldName(utf8.substr(i, length));
      const bool letters = !plain.empty() && std::all_of(plain.begin(), plain.end(), [](char l) {
        return l >= 'a' && l <= 'z';
      });
      cells += letters ? plain : "?";
    }
    i += length;
  }
  return cells;
}

LocalClock BirthClock(const BirthData& birth) {
  return {static_cast<int>(birth.year), static_cast<int>(birth.month), static_cast<int>(birth.day),
          static_cast<int>(birth.hour), static_cast<int>(std::lround(birth.minute))};
}

// Both results are cleared first, so a failed or skipped reading leaves no offset from an earlier
// place. The longitude's sign is flipped from the form's west-positive convention before it is
// passed to ReadZone.
ZoneReading ApplyZone(BirthData& birth, TwiceChoice choice) {
  birth.zoneOffsetDays.reset();
  birth.zoneAbbreviation.clear();
  if (birth.zoneName.empty()) return {};
  ZoneReading reading =
      ReadZone(birth.zoneName, BirthClock(birth), -static_cast<double>(birth.longitude), choice);
  if (reading.status == ZoneStatus::ok) {
    // Seconds become days with the sign flipped: an offsetSeconds of 3600 gives -3600/86400 =
    // -0.0416667 days.
    birth.zoneOffsetDays = -reading.offsetSeconds / 86400;
    birth.zoneAbbreviation = reading.abbreviation;
  }
  return reading;
}
