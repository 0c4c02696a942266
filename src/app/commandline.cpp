// The command line: help, version, the report and the chart of one birth,
// and the batch of births. Everything is read and checked before anything
// is written, so a usage error writes its two lines on stderr and nothing else.
#include <langinfo.h>

#include <charconv>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <optional>
#include <vector>

#include "commandline.h"
#include "fieldcheck.h"
#include "picture/picture.h"

namespace {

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
    "       starcompass --help | -h      this text\n"
    "       starcompass --version        name and version\n"
    "\n"
    "BIRTH: each value is the text typed into that field of the entry form, at\n"
    "most as long as the field; every option but --name is needed, once. A value\n"
    "that cannot be a birth is refused, as the form refuses it.\n"
    "  --zone Z       time zone code (1 character): 1 GMT, 2 EST, 3 EDT, 4 CST,\n"
    "                 5 CDT, 6 MST, 7 MDT, 8 PST, 9 PDT\n"
    "  --time HH.MM   local clock time, hours \".\" minutes, 0 to 23.59 (5 characters)\n"
    "  --day D        day of the month, 1 to its last day (2 characters)\n"
    "  --month M      month, 1 to 12 (2 characters)\n"
    "  --year YYYY    year, four digits, 0000 to 9999: 0076 for the year 76\n"
    "  --lat LAT      latitude, degrees, -90 to 90, north positive (5 characters)\n"
    "  --lon LON      longitude, degrees, -180 to 180, west positive (6 characters)\n"
    "  --name NAME    the subject's name (20 characters)\n"
    "An option's value may also follow an equals sign: --lat=-33.9.\n"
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
    "  zone,time,day,month,year,lat,lon,name\n"
    "A line starting with \"zone\" is a header and is skipped, and so is an empty\n"
    "line; any field may be quoted (\"Smith, Ann\"). A line that is not a birth is\n"
    "named on stderr with its number, and the batch goes on. Every core computes\n"
    "by default; --jobs N uses N (1: one line after another). The output is the\n"
    "same whatever N, in the order of the lines.\n"
    "\n"
    "Keys of the interactive program:\n"
    "  menu    H horoscope, B astrology background, G glossary, L latitude and\n"
    "          longitude table, N note on latitude and longitude, X exit\n"
    "  form    type over the fields; Enter and the arrow keys move between them;\n"
    "          Backspace clears the character before the cursor, Delete the one\n"
    "          under it; Alt+C (or Esc, then C) computes the horoscope, Alt+X (or\n"
    "          Esc, then X) ends the program; Ctrl+L redraws the screen\n"
    "  report  any key shows the next page, Q ends the report, R on the second\n"
    "          half of the wheel shows the first again; Alt+W (or Esc, then W)\n"
    "          writes the whole report as a web page into the current folder;\n"
    "          at the end Y starts\n"
    "          another horoscope, any other answer ends the program\n"
    "\n"
    "Exit status: 0 done; 1 a batch line that was not a birth, output that could\n"
    "not be written, or no usable terminal; 2 a usage error; 128 + N when ended\n"
    "by signal N (130 after Ctrl+C).\n";

constexpr std::string_view kHint = "Try 'starcompass --help' for more information.\n";

// The birth options, in the order of entryFields.
struct BirthOption {
  std::string_view option;
  EntryFieldIndex field;
  bool needed;
};
constexpr BirthOption kBirthOptions[] = {
    {"--zone", kZoneField, true},     {"--time", kTimeField, true},
    {"--day", kDayField, true},       {"--month", kMonthField, true},
    {"--year", kYearField, true},     {"--lat", kLatitudeField, true},
    {"--lon", kLongitudeField, true}, {"--name", kNameField, false},
};

enum class Command { report, chart, batch, wheel };

// What the arguments ask for, or the usage error they make.
struct Request {
  Command command = Command::chart;
  FieldTexts fields;
  std::array<std::string, entryFields.size()> values;  // as given, for messages
  int jobs = 0;  // batch workers; 0: every core
  bool html = false;  // report --html
  std::string outputFile;  // -o FILE; empty: stdout
  bool outputGiven = false, themeGiven = false, housesGiven = false;
  WheelStyle style;
  std::string error;  // empty: none
  bool help = false, version = false;
};

const BirthOption* FindBirthOption(std::string_view name) {
  for (const BirthOption& option : kBirthOptions) {
    if (option.option == name) return &option;
  }
  return nullptr;
}

// The value of --jobs: a whole number 1 to kMostJobs; 0 when it is none.
constexpr int kMostJobs = 1024;
int JobsValue(std::string_view text) {
  int jobs = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
  return error == std::errc() && end == text.data() + text.size() && jobs >= 1 && jobs <= kMostJobs
             ? jobs
             : 0;
}

// The options of the pictures: --html (report), -o/--output, --theme and
// --houses (report --html, wheel). Returns "-" when `name` is none of them,
// "" when it was read, else the usage error.
std::string PictureOption(std::span<const std::string_view> arguments, std::size_t& i,
                          std::string_view name, std::optional<std::string_view> value,
                          Request& request) {
  const bool pictures = request.command == Command::report || request.command == Command::wheel;
  if (!pictures) return "-";
  if (name == "--html" && request.command == Command::report) {
    if (value) return "option '--html' takes no value";
    if (request.html) return "option '--html' given twice";
    request.html = true;
    return "";
  }
  if (name == "-o") name = "--output";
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
  std::string birthOptionGiven;
  std::array<bool, entryFields.size()> given{};
  BlankFields(request.fields);
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string_view name = arguments[i];
    std::optional<std::string_view> value;
    if (name.starts_with("--") && name.find('=') != std::string_view::npos) {
      value = name.substr(name.find('=') + 1);
      name = name.substr(0, name.find('='));
    }
    if (name == "--help" || name == "-h") {
      request.help = true;
      return;
    }
    if (name == "--version") {
      request.version = true;
      return;
    }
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
      if (request.jobs != 0) {
        request.error = "option '--jobs' given twice";
        return;
      }
      if (!value) {
        if (i + 1 == arguments.size()) {
          request.error = "option '--jobs' needs a value";
          return;
        }
        value = arguments[++i];
      }
      request.jobs = JobsValue(*value);
      if (request.jobs == 0) {
        request.error = "--jobs: '" + std::string(*value) + "' is not a number of workers from 1 to " +
                        std::to_string(kMostJobs);
        return;
      }
      continue;
    }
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
      request.error = name.starts_with("-") ? "unknown option '" + std::string(name) + "'"
                                            : "unexpected argument '" + std::string(name) + "'";
      return;
    }
    if (given[option->field]) {
      request.error = "option '" + std::string(name) + "' given twice";
      return;
    }
    if (!value) {
      if (i + 1 == arguments.size()) {
        request.error = "option '" + std::string(name) + "' needs a value";
        return;
      }
      value = arguments[++i];
    }
    const std::string problem = PutFieldValue(request.fields, option->field, *value);
    if (!problem.empty()) {
      request.error = std::string(name) + ": " + problem;
      return;
    }
    given[option->field] = true;
    request.values[option->field] = *value;
    birthOptionGiven = name;
  }
  if ((request.outputGiven || request.themeGiven || request.housesGiven) &&
      request.command == Command::report && !request.html) {
    request.error = "'-o', '--theme' and '--houses' are for 'report --html' and 'wheel'";
    return;
  }
  if (request.jobs != 0 && !batch) {
    request.error = "'--jobs' is for '--batch' alone";
    return;
  }
  if (batch) {
    if (!birthOptionGiven.empty()) {
      request.error =
          "'--batch' reads the births from stdin and takes no '" + birthOptionGiven + "'";
    }
    request.command = Command::batch;
    return;
  }
  for (const BirthOption& option : kBirthOptions) {
    if (option.needed && !given[option.field]) {
      request.error = "missing option '" + std::string(option.option) + "'";
      return;
    }
  }
  if (const auto problem = CheckFields(request.fields)) {
    const BirthOption& option = kBirthOptions[problem->field];
    request.error = std::string(option.option) + " '" + request.values[problem->field] +
                    "': " + problem->why;
  }
}

Request ReadArguments(std::span<const std::string_view> arguments) {
  Request request;
  const std::string_view first = arguments.front();
  if (first == "report" || first == "chart" || first == "wheel") {
    request.command = first == "report"  ? Command::report
                      : first == "wheel" ? Command::wheel
                                         : Command::chart;
    ReadOptions(arguments.subspan(1), request);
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
  if (out.Flush()) return status;
  std::fprintf(err, "%s: cannot write the output: %s\n", kProgramName, std::strerror(errno));
  return 1;
}

// A picture or page to stdout, or to `file` when one is named.
int WritePicture(std::string_view text, const std::string& file, Output& out, std::FILE* err) {
  if (file.empty()) {
    out.Append(text);
    return Finish(out, err, 0);
  }
  std::FILE* stream = std::fopen(file.c_str(), "wb");
  if (stream == nullptr) {
    std::fprintf(err, "%s: cannot write '%s': %s\n", kProgramName, file.c_str(),
                 std::strerror(errno));
    return 1;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
  const int saved = errno;
  if (std::fclose(stream) != 0 || !written) {
    std::fprintf(err, "%s: cannot write '%s': %s\n", kProgramName, file.c_str(),
                 std::strerror(written ? errno : saved));
    return 1;
  }
  return 0;
}

}  // namespace

Output::Output(std::FILE* file) : file_(file), buffer_(2 * kChunk, '\0') {}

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

bool Output::Flush() {
  if (size_ > 0 && !failed_) failed_ = std::fwrite(buffer_.data(), 1, size_, file_) != size_;
  size_ = 0;
  if (!failed_) failed_ = std::fflush(file_) != 0;
  return !failed_;
}

int RunCommandLine(std::span<const std::string_view> arguments, const CommandStreams& streams) {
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
  if (!request.error.empty()) {
    std::fprintf(streams.err, "%s: %s\n%.*s", kProgramName, request.error.c_str(),
                 static_cast<int>(kHint.size()), kHint.data());
    return 2;
  }
  if (request.command == Command::batch) {
    return Finish(out, streams.err,
                  RunBatch(streams.in, out, streams.err, BatchJobs(request.jobs)));
  }
  Horoscope horoscope;
  horoscope.Compute(request.fields);
  if (request.command == Command::wheel || request.html) {
    const std::string text = request.html
                                 ? ReportHtml(horoscope.birth, horoscope.chart, request.style)
                                 : WheelSvg(horoscope.birth, horoscope.chart, request.style);
    return WritePicture(text, request.outputFile, out, streams.err);
  }
  if (request.command == Command::report) {
    PrintReport(horoscope.birth, horoscope.chart, streams.utf8, out);
  } else {
    out.Grow(WriteChartJson(out.Room(kMostChartJsonBytes), horoscope.birth, horoscope.chart));
  }
  return Finish(out, streams.err, 0);
}

int RunCommandLine(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  std::setlocale(LC_NUMERIC, "C");  // number texts never take a decimal comma
  CommandStreams streams;
  streams.utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return RunCommandLine(arguments, streams);
}
