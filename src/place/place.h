// Places and time zones: the atlas of towns (name -> coordinates and IANA
// zone) and the zones with their history (local date and time at a place ->
// UTC offset, or the news that the clocks jumped over it or passed it twice).
// Uses the date library over the system's time-zone data; nothing of ours.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// ---------------------------------------------------------------------------
// Time zones
// ---------------------------------------------------------------------------

// A local clock reading as typed: the proleptic Gregorian calendar.
struct LocalClock {
  int year = 0;    // 0 to 9999
  int month = 1;   // 1 to 12
  int day = 1;     // 1 to the month's last day
  int hour = 0;    // 0 to 23
  int minute = 0;  // 0 to 59
};

// A clock time that happened twice (clocks went back): which to take.
enum class TwiceChoice { none, first, second };

// The one result of reading a zone at a clock time. `status` says which:
//   ok            the offset and abbreviation hold;
//   unknownZone   no IANA zone has that name and it is no UTC offset;
//   badOffset     a UTC offset out of range ("+99:99");
//   noZoneData    the system's time-zone data could not be read;
//   didNotExist   the clocks jumped over that time (message says how);
//   happenedTwice the time came twice and no choice was made (message says
//                 when; first and second name the two readings).
// Every status but ok comes with a message for the user.
enum class ZoneStatus { ok, unknownZone, badOffset, noZoneData, didNotExist, happenedTwice };

struct ZoneReading {
  ZoneStatus status = ZoneStatus::ok;
  double offsetSeconds = 0;   // local clock minus UT, seconds, east positive (CEST 7200)
  std::string abbreviation;   // "CEST", "EWT", "LMT", "+0530"
  std::string message;        // status not ok: what happened, one line, no final stop
  std::string firstReading;   // happenedTwice: "CEST, UTC+02:00"
  std::string secondReading;  // happenedTwice: "CET, UTC+01:00"
};

// The zone `zone` (an IANA name such as "Europe/Paris", or a UTC offset
// "+05:30", "-03", "+0545") at the local clock time `clock` of a place at
// `longitudeEast` degrees (east positive). Before the zone's first standard
// time the clock was the local mean time of the place itself: its offset
// is the longitude's, 4 minutes a degree, not that of the zone's city.
ZoneReading ReadZone(std::string_view zone, const LocalClock& clock, double longitudeEast,
                     TwiceChoice choice = TwiceChoice::none);

// Whether `zone` names a zone (an IANA name the data knows, or a UTC offset
// in range); an empty string when it does, else why not.
std::string CheckZoneName(std::string_view zone);

// A UTC offset in seconds as "+05:30" (seconds added where there are any:
// "+00:53:28"); `compact` gives the abbreviation form "+0530".
std::string OffsetText(double offsetSeconds, bool compact = false);

// The UT instant of a local clock time and an offset, as ISO 8601
// ("1976-07-04T08:30:00Z"), to the second.
std::string UniversalTimeText(const LocalClock& clock, double offsetSeconds);

// ---------------------------------------------------------------------------
// The atlas
// ---------------------------------------------------------------------------

// One town of the atlas.
struct Place {
  std::string name;      // as the country writes it, UTF-8 ("Zürich")
  std::string region;    // state or province where known ("Texas"); may be empty
  std::string country;   // ISO 3166 code ("US")
  double latitude = 0;   // degrees, north positive
  double longitude = 0;  // degrees, EAST positive, as the atlas keeps it
  std::int64_t population = 0;
  std::string zone;        // IANA zone ("Europe/Zurich")
  bool exactName = false;  // found by the whole of its name, not by its start
};

// "Paris, FR", "Paris, Texas, US".
std::string PlaceLabel(const Place& place);

// A name folded for comparison: lower case, accents and marks dropped, runs
// of blanks, hyphens and apostrophes as one blank ("São  Paulo" -> "sao paulo").
// UTF-8 in; letters without a plain Latin form stay as they are.
std::string FoldName(std::string_view name);

enum class AtlasStatus { ok, missing, damaged };

// The atlas read from its file. Reading checks every line: a damaged line
// is left out, a file that is not an atlas is `damaged` and holds nothing.
class Atlas {
 public:
  static Atlas Read(const std::string& path);
  static Atlas FromText(std::string text);  // the file's contents (tests)

  AtlasStatus status() const { return status_; }
  std::size_t size() const { return places_.size(); }
  // The towns whose folded name starts with the folded `query`, an exact
  // name first, then by population; at most `most`.
  std::vector<Place> Find(std::string_view query, std::size_t most) const;

 private:
  struct Key {
    std::uint32_t at;      // where the key's line starts in text_
    std::uint32_t length;  // the folded name's bytes
    std::uint32_t place;   // index into places_
  };
  std::string_view KeyText(const Key& key) const { return {text_.data() + key.at, key.length}; }
  std::optional<Place> PlaceAt(std::uint32_t index) const;
  bool ReadText();

  AtlasStatus status_ = AtlasStatus::missing;
  std::string text_;
  std::vector<std::string_view> zones_;  // into text_
  std::vector<std::uint32_t> places_;    // where each place's line starts in text_
  std::vector<Key> keys_;                // sorted by the folded name
};

// The atlas's file name, looked for where the screen library is.
inline constexpr const char* kAtlasFileName = "starcompass.atlas";
