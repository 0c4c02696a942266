// The command line: help, version, the report and the chart of one birth,
// and the batch of births. Everything is read and checked before anything
// is written, so a usage error writes its two lines on stderr and nothing else.
#include <langinfo.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cstring>
#include <optional>
#include <vector>

#include "commandline.h"
#include "fieldcheck.h"
#include "picture/picture.h"
#include "places.h"
#include "savedbirths.h"

namespace {

// Written to stdout by --help with status 0; the options and exit statuses it describes are those
// this file and the births command read and return.
constexpr std::string_view kUsage =
    "Usage: starcompass                  the interactive program (full screen)\n"
    "       starcompass report BIRTH     every page of the report, as text\n"
    "       starcompass report --html BIRTH [-o FILE] [--theme T] [--houses H]\n"
    "                                    the whole report as one web page (HTML)\n"
    "       starcompass wheel BIRTH [-o FILE] [--theme T] [--houses H]\n"
    "                                    the chart wheel as a picture (SVG)\n"
    "       starcompass chart BIRTH      the chart as one JSON object\n"
    "       starcompass chart --batch [--jobs N]\n"
    "                                    births as CSV on stdin, a JSON line for each\n"
    "       starcompass place NAME       the towns of the atlas with that name\n"
    "       starcompass report|chart --saved NAME\n"
    "                                    the same for a saved birth\n"
    "       starcompass births           the saved births, newest first\n"
    "       starcompass births add BIRTH [--replace]\n"
    "                                    saves a birth (--name needed)\n"
    "       starcompass births remove NAME\n"
    "       starcompass births export --aaf\n"
    "                                    the saved births as AAF (#A93, #B93) on stdout\n"
    "       starcompass births import FILE\n"
    "                                    adds the births of an AAF file\n"
    "       starcompass --help | -h      this text\n"
    "       starcompass --version        name and version\n"
    "\n"
    "BIRTH: each value is the text typed into that field of the entry form, at\n"
    "most as long as the field; every option but --name is needed, once (--tz or\n"
    "--place may stand for --zone, --place for --lat and --lon). A value that\n"
    "cannot be a birth is refused, as the form refuses it.\n"
    "  --zone Z       time zone code (1 character): 1 GMT, 2 EST, 3 EDT, 4 CST,\n"
    "                 5 CDT, 6 MST, 7 MDT, 8 PST, 9 PDT\n"
    "  --time HH.MM   local clock time, hours \".\" minutes, 0 to 23.59 (5 characters)\n"
    "  --day D        day of the month, 1 to its last day (2 characters)\n"
    "  --month M      month, 1 to 12 (2 characters)\n"
    "  --year YYYY    year, four digits, 0000 to 9999: 0076 for the year 76\n"
    "  --lat LAT      latitude, degrees, -90 to 90, north positive (5 characters)\n"
    "  --lon LON      longitude, degrees, -180 to 180, west positive (6 characters)\n"
    "  --name NAME    the subject's name (20 characters)\n"
    "  --place NAME   a town of the atlas (\"Paris\", \"Paris, Texas\"): gives the\n"
    "                 latitude, longitude and zone that are not given\n"
    "  --tz ZONE      instead of --zone: a time zone with its history\n"
    "                 (Europe/Paris) or a UTC offset (+05:30)\n"
    "  --twice first|second  which of a clock time that happened twice\n"
    "--lat and --lon also take compass forms, east and south as written:\n"
    "48N51, 2E21, 48.86N, 33.9S. An option's value may also follow an equals\n"
    "sign: --lat=-33.9.\n"
    "\n"
    "report: the pages as the screen shows them, 25 lines each, trailing blanks\n"
    "cut, pages separated by a line holding a form feed; in UTF-8, or in plain\n"
    "characters outside a UTF-8 locale.\n"
    "\n"
    "report --html and wheel: -o FILE writes FILE instead of stdout; --theme light\n"
    "(the default) or dark; --houses placidus (the default) or equal, the cusps the\n"
    "wheel draws (none beyond 66 degrees of latitude). The page prints on A4 or\n"
    "Letter from any browser, no table broken across two sheets.\n"
    "\n"
    "chart --batch: one birth a line, the fields in the order\n"
    "  zone,time,day,month,year,lat,lon,name,place,tz\n"
    "place and tz may be left off. A line whose first field names a column is a\n"
    "header: it names the columns, in any order. The zone column may hold a\n"
    "code, a zone name or an offset; a place fills an empty lat, lon and zone.\n"
    "Empty lines are skipped; any field may be quoted (\"Smith, Ann\"). A line\n"
    "that is not a birth is named on stderr with its number, and the batch goes\n"
    "on. Every core computes by default; --jobs N uses N (1: one line after\n"
    "another). The output is the same whatever N, in the order of the lines.\n"
    "\n"
    "Keys of the interactive program:\n"
    "  menu    H horoscope, B astrology background, G glossary, L latitude and\n"
    "          longitude table, N note on latitude and longitude, X exit\n"
    "  form    type over the fields; Enter and the arrow keys move between them;\n"
    "          Backspace clears the character before the cursor, Delete the one\n"
    "          under it; Alt+P (or Esc, then P) finds a place; Alt+C (or Esc,\n"
    "          then C) computes the horoscope, Alt+X (or Esc, then X) ends the\n"
    "          program; Alt+S (or Esc, then S) saves the birth, Alt+O (or Esc,\n"
    "          then O) opens the saved births; Ctrl+L redraws the screen\n"
    "  report  any key shows the next page, Q ends the report, R on the second\n"
    "          half of the wheel shows the first again; Alt+W (or Esc, then W)\n"
    "          writes the whole report as a web page into the current folder;\n"
    "          at the end Y starts\n"
    "          another horoscope, any other answer ends the program\n"
    "\n"
    "Saved births: $XDG_DATA_HOME/starcompass/births.csv (by default\n"
    "~/.local/share/starcompass/births.csv), the CSV that chart --batch reads,\n"
    "with the columns zone,time,day,month,year,lat,lon,name,place,tz.\n"
    "\n"
    "Exit status: 0 done; 1 a batch line that was not a birth, output that could\n"
    "not be written, a births file that could not be read or saved, or no usable\n"
    "terminal; 2 a usage error; 128 + N when ended by signal N (130 after Ctrl+C).\n";

// Follows every usage error's message on stderr, and the status is then 2.
constexpr std::string_view kHint = "Try 'starcompass --help' for more information.\n";

// The birth options, in the order of entryFields.
struct BirthOption {
  // The option as typed on the command line.
  std::string_view option;
  // The field of the entry form its value is typed into.
  EntryFieldIndex field;
  // Whether the birth is refused when the option is missing (--name alone is not needed).
  bool needed;
};
// Indexed by field as well as searched by name: the field check's problem->field picks the option
// whose name opens the message, so the order must stay that of entryFields.
constexpr BirthOption kBirthOptions[] = {
    {"--zone", kZoneField, true},     {"--time", kTimeField, true},
    {"--day", kDayField, true},       {"--month", kMonthField, true},
    {"--year", kYearField, true},     {"--lat", kLatitudeField, true},
    {"--lon", kLongitudeField, true}, {"--name", kNameField, false},
};

enum class Command { report, chart, batch, place, births, wheel };

// What the arguments ask for, or the usage error they make.
struct Request {
  // Replaced by ReadArguments from the first argument; --batch then turns chart into batch.
  Command command = Command::chart;
  // The form's texts, blanked first, then filled from the options, the place or a saved birth.
  FieldTexts fields;
  std::array<std::string, entryFields.size()> values;  // as given, for messages
  int jobs = 0;                                        // batch workers; 0: every core
  BirthZone zone;                                      // --place, --tz, --twice
  std::string placeQuery;                              // --place as given, or the name of `place`
  std::string saved;       // --saved NAME: the birth comes from the births file
  // Set by PutSavedBirthNamed; a --saved error is returned with it and without the hint line.
  int savedStatus = 2;     // the exit status of an error with --saved
  BirthsRequest births;    // the `births` command
  bool html = false;       // report --html
  std::string outputFile;  // -o FILE; empty: stdout
  // Each guards against its option given twice, and together they reject -o, --theme and --houses
  // on a plain report.
  bool outputGiven = false, themeGiven = false, housesGiven = false;
  WheelStyle style;
  std::string error;  // empty: none
  bool help = false, version = false;
};

// Linear search of the eight options; nullptr for any other name.
const BirthOption* FindBirthOption(std::string_view name) {
  for (const BirthOption& option : kBirthOptions) {
    if (option.option == name) return &option;
  }
  return nullptr;
}

// The value of --jobs: a whole number 1 to kMostJobs; 0 when it is none.
constexpr int kMostJobs = 1024;
// from_chars must take the whole text and give 1 to 1024: "8" gives 8, while "8x", "0", "+8" and
// "2000" all give 0, which the caller reports as a usage error.
int JobsValue(std::string_view text) {
  int jobs = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
  return error == std::errc() && end == text.data() + text.size() && jobs >= 1 && jobs <= kMostJobs
             ? jobs
             : 0;
}

// The value of option `name` at arguments[i], after an equals sign or as
// the next argument; false with the error set when there is none.
bool TakeValue(std::span<const std::string_view> arguments, std::size_t& i, std::string_view name,
               std::optional<std::string_view>& value, Request& request) {
  // A value given after "=" is used as it is, even when empty. Otherwise the next argument is
  // taken and `i` is advanced past it, so a value that starts with "-" (as in --lat -33.9) is
  // still a value.
  if (value) return true;
  if (i + 1 == arguments.size()) {
    request.error = "option '" + std::string(name) + "' needs a value";
    return false;
  }
  value = arguments[++i];
  return true;
}

// --lat and --lon in compass form ("48N51", "2.35E") as the form's number.
bool CompassValue(const BirthOption& option, std::string_view value, std::string& text,
                  Request& request) {
  // Every field but latitude and longitude keeps its value unchanged.
  text = value;
  if (option.field != kLatitudeField && option.field != kLongitudeField) return true;
  std::string why;
  // When degrees are found they are written back as the form's number in the field's width. Any
  // reason CompassDegrees gives fails the option, whether or not it found degrees.
  const auto degrees = CompassDegrees(value, option.field == kLatitudeField, why);
  if (degrees) text = DegreesText(*degrees, entryFields[option.field].length);
  if (why.empty()) return true;
  request.error = std::string(option.option) + " '" + std::string(value) + "': " + why;
  return false;
}

// --place, --tz and --twice; false with the error set when the value cannot be.
bool ReadZoneOption(std::string_view name, std::string_view value, Request& request) {
  if (name == "--tz") {
    // Missing zone data is no usage error: the chart says so when it is read.
    const ZoneStatus status = ReadZone(value, LocalClock{}, 0).status;
    if (status == ZoneStatus::unknownZone || status == ZoneStatus::badOffset) {
      request.error = "--tz '" + std::string(value) + "': " + CheckZoneName(value);
      return false;
    }
    request.zone.zoneName = value;
  } else if (name == "--twice") {
    if (value != "first" && value != "second") {
      request.error = "--twice '" + std::string(value) + "': must be first or second";
      return false;
    }
    // Kept for the chart, which asks for it when a clock time happened twice.
    request.zone.twice = value == "first" ? TwiceChoice::first : TwiceChoice::second;
  } else {
    // A value that folds to nothing cannot match any town and is refused at once.
    if (FoldName(value).empty()) {
      request.error = "--place '" + std::string(value) + "': must name a town";
      return false;
    }
    // Only the query is kept; the atlas is searched in ApplyPlace once every option is read, so
    // --lat, --lon and --zone given anywhere on the line take precedence.
    request.placeQuery = value;
  }
  return true;
}

// The town of --place: its latitude, longitude and zone where they were
// not given.
void ApplyPlace(Request& request, const std::array<bool, entryFields.size()>& given) {
  // An atlas that cannot be used makes --place a usage error.
  if (const std::string problem = AtlasProblem(); !problem.empty()) {
    request.error = "--place: " + problem;
    return;
  }
  const std::string quoted = "--place '" + request.placeQuery + "'";
  PlaceChoice choice = ChoosePlace(TheAtlas(), request.placeQuery);
  // With no single town chosen, either nothing matched or several did. The latter lists every
  // match on its own line, under a hint built from the first match's name and its region, or its
  // country when there is no region.
  if (!choice.chosen) {
    if (choice.matches.empty()) {
      request.error = quoted + ": no town of that name in the atlas";
      return;
    }
    const Place& first = choice.matches.front();
    const bool named = first.exactName;
    request.error =
        quoted +
        (named ? ": more than one town has that name" : ": more than one town's name starts so") +
        "; name one more closely, as \"" + first.name + ", " +
        (first.region.empty() ? first.country : first.region) + "\":";
    for (const Place& place : choice.matches) request.error += "\n  " + PlaceLine(place);
    return;
  }
  const Place& place = *choice.chosen;
  if (!given[kLatitudeField]) {
    PutFieldValue(request.fields, kLatitudeField,
                  DegreesText(place.latitude, entryFields[kLatitudeField].length));
  }
  if (!given[kLongitudeField]) {
    // The sign is turned because the form's longitude is west positive, as the usage says.
    PutFieldValue(request.fields, kLongitudeField,
                  DegreesText(-place.longitude, entryFields[kLongitudeField].length));
  }
  // The town's zone is used only when neither --zone nor --tz gave one.
  if (!given[kZoneField] && request.zone.zoneName.empty()) request.zone.zoneName = place.zone;
  // The place label is always recorded, even when every value came from other options.
  request.zone.place = PlaceLabel(place);
}

// The options of the pictures: --html (report), -o/--output, --theme and
// --houses (report --html, wheel). Returns "-" when `name` is none of them,
// "" when it was read, else the usage error.
std::string PictureOption(std::span<const std::string_view> arguments, std::size_t& i,
                          std::string_view name, std::optional<std::string_view> value,
                          Request& request) {
  // Only report and wheel take picture options; for any other command "-" sends the name on to the
  // birth options, where it is unknown.
  const bool pictures = request.command == Command::report || request.command == Command::wheel;
  if (!pictures) return "-";
  if (name == "--html" && request.command == Command::report) {
    if (value) return "option '--html' takes no value";
    if (request.html) return "option '--html' given twice";
    request.html = true;
    return "";
  }
  // "-o" is never split at "=" (only "--" options are), so it always takes the next argument.
  if (name == "-o") name = "--output";
  // A pointer to the option's given flag both catches a repeat and marks it given; any other name
  // returns "-".
  bool* given = name == "--output"   ? &request.outputGiven
                : name == "--theme"  ? &request.themeGiven
                : name == "--houses" ? &request.housesGiven
                                     : nullptr;
  if (given == nullptr) return "-";
  if (*given) return "option '" + std::string(name) + "' given twice";
  if (!value) {
    if (i + 1 == arguments.size()) return "option '" + std::string(name) + "' needs a value";
    value = arguments[++i];
  }
  *given = true;
  if (name == "--output") {
    if (value->empty()) return "option '--output' needs a file name";
    request.outputFile = *value;
  } else if (name == "--theme") {
    if (!ThemeFromName(*value, request.style.theme))
      return "--theme: '" + std::string(*value) + "' is not 'light' or 'dark'";
  } else if (!HouseSystemFromName(*value, request.style.houses)) {
    return "--houses: '" + std::string(*value) + "' is not 'placidus' or 'equal'";
  }
  return "";
}

// Reads the options after the command.
void ReadOptions(std::span<const std::string_view> arguments, Request& request) {
  bool batch = false;
  // The last birth or zone option read, named in the errors of --saved and --batch.
  std::string birthOptionGiven;
  std::array<bool, entryFields.size()> given{};
  std::vector<std::string_view> zoneOptionsGiven;
  // The fields start blank, so a field no option fills stays blank for the checks below.
  BlankFields(request.fields);
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string_view name = arguments[i];
    std::optional<std::string_view> value;
    // "--lat=-33.9" is split at its first "=" into the name and the value "-33.9".
    if (name.starts_with("--") && name.find('=') != std::string_view::npos) {
      value = name.substr(name.find('=') + 1);
      name = name.substr(0, name.find('='));
    }
    // --help and --version end the reading at once and win over the arguments after them; an
    // earlier error has already returned.
    if (name == "--help" || name == "-h") {
      request.help = true;
      return;
    }
    if (name == "--version") {
      request.version = true;
      return;
    }
    // --batch and --jobs belong to chart only; on other commands they fall through and are
    // reported as unknown options.
    if (name == "--batch" && request.command == Command::chart) {
      if (value) {
        request.error = "option '--batch' takes no value";
        return;
      }
      if (batch) {
        request.error = "option '--batch' given twice";
        return;
      }
      batch = true;
      continue;
    }
    if (name == "--jobs" && request.command == Command::chart) {
      // 0 means not given yet, since any accepted value is 1 or more.
      if (request.jobs != 0) {
        request.error = "option '--jobs' given twice";
        return;
      }
      if (!TakeValue(arguments, i, name, value, request)) return;
      request.jobs = JobsValue(*value);
      if (request.jobs == 0) {
        request.error = "--jobs: '" + std::string(*value) +
                        "' is not a number of workers from 1 to " + std::to_string(kMostJobs);
        return;
      }
      continue;
    }
    // The three zone options are each checked for a repeat by name and count as birth options for
    // the --saved and --batch errors.
    if (name == "--place" || name == "--tz" || name == "--twice") {
      if (std::find(zoneOptionsGiven.begin(), zoneOptionsGiven.end(), name) !=
          zoneOptionsGiven.end()) {
        request.error = "option '" + std::string(name) + "' given twice";
        return;
      }
      if (!TakeValue(arguments, i, name, value, request) ||
          !ReadZoneOption(name, *value, request)) {
        return;
      }
      zoneOptionsGiven.push_back(name);
      birthOptionGiven = name;
      continue;
    }
    // --saved is refused on births add; there it falls through and is reported as an unknown
    // option.
    if (name == "--saved" && request.command != Command::births) {
      if (!request.saved.empty()) {
        request.error = "option '--saved' given twice";
        return;
      }
      if (!TakeValue(arguments, i, name, value, request)) return;
      request.saved = *value;
      if (request.saved.empty()) {
        request.error = "option '--saved' needs a name";
        return;
      }
      continue;
    }
    // "-" means the name is no picture option; "" means it was read.
    if (const std::string problem = PictureOption(arguments, i, name, value, request);
        problem != "-") {
      if (!problem.empty()) {
        request.error = problem;
        return;
      }
      continue;
    }
    const BirthOption* option = FindBirthOption(name);
    if (option == nullptr) {
      // An unknown word that starts with "-" is an unknown option; any other is an unexpected
      // argument.
      request.error = name.starts_with("-") ? "unknown option '" + std::string(name) + "'"
                                            : "unexpected argument '" + std::string(name) + "'";
      return;
    }
    if (given[option->field]) {
      request.error = "option '" + std::string(name) + "' given twice";
      return;
    }
    if (!TakeValue(arguments, i, name, value, request)) return;
    std::string text;
    // Compass forms become the form's number first, then PutFieldValue refuses what the field
    // cannot hold and its reason is prefixed with the option name.
    if (!CompassValue(*option, *value, text, request)) return;
    const std::string problem = PutFieldValue(request.fields, option->field, text);
    if (!problem.empty()) {
      request.error = std::string(name) + ": " + problem;
      return;
    }
    given[option->field] = true;
    // The value exactly as typed, so a later field check quotes what the user wrote and not the
    // converted text.
    request.values[option->field] = *value;
    birthOptionGiven = name;
  }
  // The checks after the loop run in this order, and the first failure is the only error reported.
  if ((request.outputGiven || request.themeGiven || request.housesGiven) &&
      request.command == Command::report && !request.html) {
    request.error = "'-o', '--theme' and '--houses' are for 'report --html' and 'wheel'";
    return;
  }
  if (request.jobs != 0 && !batch) {
    request.error = "'--jobs' is for '--batch' alone";
    return;
  }
  // A saved birth must not be mixed with --batch or any birth option. Otherwise the form and zone
  // are loaded from the births file; an empty error means it was found.
  if (!request.saved.empty()) {
    if (batch || !birthOptionGiven.empty()) {
      request.error = "'--saved' takes the birth from the births file and takes no '" +
                      (batch ? std::string("--batch") : birthOptionGiven) + "'";
      return;
    }
    request.error =
        PutSavedBirthNamed(request.saved, request.fields, request.zone, request.savedStatus);
    return;
  }
  // The error, if any, is reported before the command is ever run.
  if (batch) {
    if (!birthOptionGiven.empty()) {
      request.error =
          "'--batch' reads the births from stdin and takes no '" + birthOptionGiven + "'";
    }
    request.command = Command::batch;
    return;
  }
  if (given[kZoneField] && !request.zone.zoneName.empty()) {
    request.error = "'--zone' and '--tz' both give the zone; give one";
    return;
  }
  // The place fills only what is missing, and latitude and longitude then count as given for the
  // needed-option check.
  if (!request.placeQuery.empty()) {
    ApplyPlace(request, given);
    if (!request.error.empty()) return;
    given[kLatitudeField] = given[kLongitudeField] = true;
  }
  // A zone name or offset from --tz or the place stands in for the needed --zone.
  const bool zoneByName = !request.zone.zoneName.empty();
  for (const BirthOption& option : kBirthOptions) {
    // The first missing option in form order is named: with --time and --day both absent, "missing
    // option '--time'".
    if (option.needed && !given[option.field] && !(option.field == kZoneField && zoneByName)) {
      request.error = "missing option '" + std::string(option.option) + "'";
      return;
    }
  }
  // Checks the form as a whole, such as a day the month does not have, and quotes the offending
  // option's value as typed.
  if (const auto problem = CheckFields(request.fields, zoneByName)) {
    const BirthOption& option = kBirthOptions[problem->field];
    request.error =
        std::string(option.option) + " '" + request.values[problem->field] + "': " + problem->why;
  }
}

Request ReadArguments(std::span<const std::string_view> arguments) {
  Request request;
  // Needs at least one argument; RunCommandLine returns before calling this when there is none.
  const std::string_view first = arguments.front();
  if (first == "place") {
    request.command = Command::place;
    // The words are joined by single blanks, so `place New York` searches for "New York".
    for (const std::string_view word : arguments.subspan(1)) {
      request.placeQuery += (request.placeQuery.empty() ? "" : " ") + std::string(word);
    }
    if (FoldName(request.placeQuery).empty()) request.error = "'place' needs the name of a town";
  } else if (first == "report" || first == "chart" || first == "wheel") {
    request.command = first == "report"  ? Command::report
                      : first == "wheel" ? Command::wheel
                                         : Command::chart;
    ReadOptions(arguments.subspan(1), request);
  } else if (first == "births") {
    request.command = Command::births;
    std::vector<std::string_view> options;
    request.error = ReadBirthsArguments(arguments.subspan(1), request.births, options);
    // Only births add reads birth options; their fields and zone are then copied into the births
    // request.
    if (request.error.empty() && request.births.action == "add") {
      ReadOptions(options, request);
      request.births.fields = request.fields;
      request.births.zone = request.zone;
    }
  } else if (first == "--help" || first == "-h") {
    request.help = true;
  } else if (first == "--version") {
    request.version = true;
  } else if (first.starts_with("-")) {
    request.error = "unknown option '" + std::string(first) + "'";
  } else {
    request.error = "unknown command '" + std::string(first) + "'";
  }
  return request;
}

// The status of a run whose output is all gathered: 0, or 1 with a line on
// stderr when it could not be written.
int Finish(Output& out, std::FILE* err, int status) {
  // Flushes the gathered output: the given status when everything was written, otherwise 1 with
  // errno's reason on stderr.
  if (out.Flush()) return status;
  std::fprintf(err, "%s: cannot write the output: %s\n", kProgramName, std::strerror(errno));
  return 1;
}

// `starcompass place NAME`: the towns of that name, or starting so,
// largest first.
int ListPlaces(const std::string& query, Output& out, std::FILE* err) {
  // At most 20 towns are listed.
  constexpr std::size_t kMostPlaces = 20;
  if (const std::string problem = AtlasProblem(); !problem.empty()) {
    std::fprintf(err, "%s: %s\n", kProgramName, problem.c_str());
    return 1;
  }
  const std::vector<Place> found = TheAtlas().Find(query, kMostPlaces);
  if (found.empty()) {
    std::fprintf(err, "%s: no town named '%s' in the atlas\n", kProgramName, query.c_str());
    return 1;
  }
  for (const Place& place : found) out.Append(PlaceLine(place) + "\n");
  return Finish(out, err, 0);
}

// A picture or page to stdout, or to `file` when one is named.
int WritePicture(std::string_view text, const std::string& file, Output& out, std::FILE* err) {
  if (file.empty()) {
    out.Append(text);
    return Finish(out, err, 0);
  }
  // The file is written directly and not through `out`, so stdout stays empty when a file is
  // named.
  std::FILE* stream = std::fopen(file.c_str(), "wb");
  if (stream == nullptr) {
    std::fprintf(err, "%s: cannot write '%s': %s\n", kProgramName, file.c_str(),
                 std::strerror(errno));
    return 1;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
  // errno is kept from the write so that fclose cannot overwrite it; when the write succeeded and
  // only fclose failed, fclose's errno is reported instead.
  const int saved = errno;
  if (std::fclose(stream) != 0 || !written) {
    std::fprintf(err, "%s: cannot write '%s': %s\n", kProgramName, file.c_str(),
                 std::strerror(written ? errno : saved));
    return 1;
  }
  return 0;
}

}  // namespace

// The buffer starts at twice kChunk, so Room seldom has to grow it.
Output::Output(std::FILE* file) : file_(file), buffer_(2 * kChunk, '\0') {}

// Flushes first when the request would not fit after what is pending, or when kChunk or more is
// already pending. After a flush nothing is pending, so growing the buffer for one large request
// loses no data. The caller writes at the returned pointer and hands the end to Grow.
char* Output::Room(std::size_t size) {
  if (size_ + size > buffer_.size() || size_ >= kChunk) Flush();
  if (size > buffer_.size()) buffer_.resize(size);
  return buffer_.data() + size_;
}

void Output::Append(std::string_view text) {
  char* at = Room(text.size());
  std::memcpy(at, text.data(), text.size());
  Grow(at + text.size());
}

// Once a write or fflush fails, failed_ stays set: later data is dropped and every Flush returns
// false. The pending size is reset either way.
bool Output::Flush() {
  if (size_ > 0 && !failed_) failed_ = std::fwrite(buffer_.data(), 1, size_, file_) != size_;
  size_ = 0;
  if (!failed_) failed_ = std::fflush(file_) != 0;
  return !failed_;
}

int RunCommandLine(std::span<const std::string_view> arguments, const CommandStreams& streams) {
  // With no arguments at all the status is 2 and nothing is written.
  if (arguments.empty()) return 2;
  Request request = ReadArguments(arguments);
  Output out(streams.out);
  if (request.help) {
    out.Append(kUsage);
    return Finish(out, streams.err, 0);
  }
  if (request.version) {
    out.Append("StarCompass I " SC_VERSION "\n");
    return Finish(out, streams.err, 0);
  }
  // An error that comes with --saved, such as a births file that cannot be read or a name not
  // found, is said without the hint and keeps the status PutSavedBirthNamed chose.
  if (!request.error.empty() && !request.saved.empty()) {
    std::fprintf(streams.err, "%s: %s\n", kProgramName, request.error.c_str());
    return request.savedStatus;
  }
  if (!request.error.empty()) {
    std::fprintf(streams.err, "%s: %s\n%.*s", kProgramName, request.error.c_str(),
                 static_cast<int>(kHint.size()), kHint.data());
    return 2;
  }
  if (request.command == Command::births) {
    return Finish(out, streams.err, RunBirthsCommand(request.births, streams, out));
  }
  if (request.command == Command::batch) {
    // BatchJobs receives 0 when --jobs was not given, meaning every core.
    return Finish(out, streams.err,
                  RunBatch(streams.in, out, streams.err, BatchJobs(request.jobs)));
  }
  if (request.command == Command::place) return ListPlaces(request.placeQuery, out, streams.err);
  Horoscope horoscope;
  // Computing can fail on the zone: a clock time that happened twice suggests both --twice choices
  // with their readings. Missing zone data returns 1; every other zone failure is a usage error,
  // 2.
  const ZoneReading reading = horoscope.Compute(request.fields, request.zone);
  if (reading.status != ZoneStatus::ok) {
    std::string message = reading.message;
    if (reading.status == ZoneStatus::happenedTwice) {
      message += "; add --twice first (" + reading.firstReading + ") or --twice second (" +
                 reading.secondReading + ")";
    }
    std::fprintf(streams.err, "%s: %s\n", kProgramName, message.c_str());
    return reading.status == ZoneStatus::noZoneData ? 1 : 2;
  }
  // The HTML report and the wheel go to -o's file or to stdout; the plain report and the JSON go
  // through `out`.
  if (request.command == Command::wheel || request.html) {
    const std::string text = request.html
                                 ? ReportHtml(horoscope.birth, horoscope.chart, request.style)
                                 : WheelSvg(horoscope.birth, horoscope.chart, request.style);
    return WritePicture(text, request.outputFile, out, streams.err);
  }
  if (request.command == Command::report) {
    PrintReport(horoscope.birth, horoscope.chart, streams.utf8, out);
  } else {
    // The JSON is written straight into room reserved for its largest possible size, then `out` is
    // advanced to its end.
    out.Grow(WriteChartJson(out.Room(kMostChartJsonBytes), horoscope.birth, horoscope.chart));
  }
  return Finish(out, streams.err, 0);
}

int RunCommandLine(int argc, char** argv) {
  // The locale comes from the environment so the character set can be learned, but numbers keep
  // the C form.
  std::setlocale(LC_ALL, "");
  std::setlocale(LC_NUMERIC, "C");  // number texts never take a decimal comma
  CommandStreams streams;
  // Only a codeset of exactly "UTF-8" turns on UTF-8 output for the report.
  streams.utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  // The program's own name in argv[0] is left out.
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return RunCommandLine(arguments, streams);
}
