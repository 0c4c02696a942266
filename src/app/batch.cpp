// A batch of births: CSV lines in, one JSON line out for each birth. A line
// that is not a birth is named on stderr and the batch goes on. Several
// workers compute a window of lines side by side; the output is the same,
// byte for byte, as one line after another.
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "commandline.h"
#include "fieldcheck.h"
#include "places.h"

namespace {

// The columns a line may have, in the order they take without a header.
enum Column : std::uint8_t {
  kZone,
  kTime,
  kDay,
  kMonth,
  kYear,
  kLat,
  kLon,
  kName,
  kPlace,
  kTz,
  kColumns
};
constexpr std::string_view kFieldNames[] = {"zone", "time", "day",  "month", "year",
                                            "lat",  "lon",  "name", "place", "tz"};
constexpr std::size_t kColumnCount = kColumns;
constexpr std::size_t kFields = entryFields.size();
constexpr std::size_t kFieldsWithoutName = kFields - 1;
// Which column each field of a line is: the order of kFieldNames, or what a
// header line named; `size` fields at most.
struct ColumnOrder {
  std::array<Column, kColumns> column{kZone, kTime, kDay,  kMonth, kYear,
                                      kLat,  kLon,  kName, kPlace, kTz};
  std::size_t size = kColumns;
  // Fields a line must have: up to the last of zone..lon.
  std::size_t least = kFieldsWithoutName;
  bool named = false;  // set by a header line
};
using LineValues = std::array<std::string, kColumns + 1>;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The fields of one CSV line, quotes taken off ("" inside quotes is one
// quote). Blanks around a field are not part of it; inside quotes they are.
// Returns the number of fields found (up to kFields + 1, so that one too
// many shows), or -1 with `why` set when the quoting is broken.
int SplitLine(std::string_view line, LineValues& fields, std::string& why) {
  std::size_t count = 0;
  std::size_t i = 0;
  for (;;) {
    std::string& field = fields[std::min(count, kColumnCount)];
    field.clear();
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i < line.size() && line[i] == '"') {
      for (++i;; ++i) {
        if (i == line.size()) {
          why = "a quote is not closed";
          return -1;
        }
        if (line[i] == '"') {
          if (i + 1 < line.size() && line[i + 1] == '"') {
            field += '"';
            ++i;
          } else {
            break;
          }
        } else {
          field += line[i];
        }
      }
      ++i;
      while (i < line.size() && IsBlank(line[i])) ++i;
      if (i < line.size() && line[i] != ',') {
        why = "text after the closing quote of field " + std::to_string(count + 1);
        return -1;
      }
    } else {
      const std::size_t end = std::min(line.find(',', i), line.size());
      field = TrimBlanks(line.substr(i, end - i));
      i = end;
    }
    ++count;
    if (i >= line.size()) return static_cast<int>(std::min(count, kColumnCount + 1));
    ++i;  // the comma
  }
}

std::string ExpectedColumns(const ColumnOrder& order, std::size_t count) {
  std::string names;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) names += ',';
    names += kFieldNames[order.column[i]];
  }
  return names;
}

// The zone and the coordinates a line leaves to its place or its tz: a zone
// column that is no code 1 to 9 names the zone; a place fills what is empty.
std::string ZoneOfLine(std::array<std::string, kColumns>& byColumn, BirthZone& zone) {
  std::string& code = byColumn[kZone];
  // One character is a code, right or wrong, as the form's field holds it.
  const bool isCode = code.size() == 1 && code != "0";
  zone.zoneName = byColumn[kTz];
  if (code.size() > 1) {
    // The same zone in both columns says it once.
    if (!zone.zoneName.empty() && zone.zoneName != code) {
      return "zone and tz both give the zone; leave one empty";
    }
    zone.zoneName = code;
  } else if (isCode && !zone.zoneName.empty()) {
    return "zone and tz both give the zone; leave one empty";
  }
  if (!zone.zoneName.empty()) {
    if (std::string why = CheckZoneName(zone.zoneName); !why.empty()) {
      return (code.size() > 1 ? "zone '" : "tz '") + zone.zoneName + "': " + why;
    }
  }
  const std::string& place = byColumn[kPlace];
  zone.place = place;
  const bool needsPlace =
      byColumn[kLat].empty() || byColumn[kLon].empty() || (code.empty() && zone.zoneName.empty());
  if (place.empty() || !needsPlace) {
    if (!zone.zoneName.empty()) code = "0";
    return {};
  }
  if (std::string problem = AtlasProblem(); !problem.empty()) return "place: " + problem;
  const PlaceChoice choice = ChoosePlace(TheAtlas(), place);
  if (!choice.chosen) {
    return "place '" + place + "': " +
           (choice.matches.empty() ? std::string("no town of that name in the atlas")
                                   : "more than one town; name one more closely, as \"" +
                                         PlaceLabel(choice.matches.front()) + "\"");
  }
  const Place& town = *choice.chosen;
  zone.place = PlaceLabel(town);
  if (byColumn[kLat].empty()) {
    byColumn[kLat] = DegreesText(town.latitude, entryFields[kLatitudeField].length);
  }
  if (byColumn[kLon].empty()) {
    byColumn[kLon] = DegreesText(-town.longitude, entryFields[kLongitudeField].length);
  }
  if (code.empty() && zone.zoneName.empty()) zone.zoneName = town.zone;
  if (!zone.zoneName.empty()) code = "0";
  return {};
}

// Fills the fields from one line; an empty string when it is a birth, else why not.
std::string ReadBirthLine(std::string_view line, const ColumnOrder& order, FieldTexts& texts,
                          LineValues& values, BirthZone& zone) {
  std::string why;
  const int count = SplitLine(line, values, why);
  if (count < 0) return why;
  const auto fields = static_cast<std::size_t>(count);
  if (fields > order.size) {
    return "more than " + std::to_string(order.size) + " fields; expected " +
           ExpectedColumns(order, order.size);
  }
  if (fields < order.least) {
    return std::to_string(count) + (count == 1 ? " field" : " fields") + "; expected " +
           ExpectedColumns(order, order.named ? order.size : kFields);
  }
  std::array<std::string, kColumns> byColumn;
  for (std::size_t i = 0; i < fields; ++i) byColumn[order.column[i]] = std::move(values[i]);
  // A value in compass form ("48N51", "2.35E") as the form's number.
  for (const auto& [column, field] : {std::pair{kLat, kLatitudeField}, {kLon, kLongitudeField}}) {
    std::string compassWhy;
    if (const auto degrees = CompassDegrees(byColumn[column], column == kLat, compassWhy)) {
      byColumn[column] = DegreesText(*degrees, entryFields[field].length);
    } else if (!compassWhy.empty()) {
      return std::string(kFieldNames[column]) + " '" + byColumn[column] + "': " + compassWhy;
    }
  }
  zone = BirthZone{};
  if (std::string problem = ZoneOfLine(byColumn, zone); !problem.empty()) return problem;
  for (std::size_t f = 0; f < kFields; ++f) {
    const std::string problem = PutFieldValue(texts, static_cast<EntryFieldIndex>(f), byColumn[f]);
    if (!problem.empty()) return std::string(kFieldNames[f]) + " " + problem;
  }
  if (const auto problem = CheckFields(texts, !zone.zoneName.empty())) {
    return std::string(kFieldNames[problem->field]) + " '" + byColumn[problem->field] +
           "': " + problem->why;
  }
  return {};
}

// The columns a header line names; `why` set when it names one not known
// or one twice.
ColumnOrder ReadHeader(std::string_view line, std::string& why) {
  LineValues names;
  ColumnOrder order;
  order.least = 0;
  const int count = SplitLine(line, names, why);
  if (count < 0) return ColumnOrder{};
  if (count > static_cast<int>(kColumns)) {
    why = "the header names more than " + std::to_string(kColumns) + " columns";
    return ColumnOrder{};
  }
  std::array<bool, kColumns> seen{};
  for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
    std::string name = names[i];
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    const auto* known = std::find(std::begin(kFieldNames), std::end(kFieldNames), name);
    if (known == std::end(kFieldNames)) {
      why = "the header names an unknown column '" + names[i] + "'; the columns are " +
            ExpectedColumns(ColumnOrder{}, kColumns);
      return ColumnOrder{};
    }
    const auto column = static_cast<Column>(known - std::begin(kFieldNames));
    if (seen[column]) {
      why = "the header names the column '" + name + "' twice";
      return ColumnOrder{};
    }
    seen[column] = true;
    order.column[i] = column;
    if (column <= kLon) order.least = i + 1;
  }
  // A place column can give the zone and the coordinates: then a line may
  // leave off any of the columns after its last value.
  if (seen[kPlace]) order.least = 0;
  order.size = static_cast<std::size_t>(count);
  order.named = true;
  return order;
}

// A header line: its first field is the name of a column, whatever its case.
bool IsHeader(std::string_view line) {
  std::string first(TrimBlanks(line.substr(0, line.find(','))));
  if (first.size() >= 2 && first.front() == '"' && first.back() == '"') {
    first = first.substr(1, first.size() - 2);
  }
  std::transform(first.begin(), first.end(), first.begin(),
                 [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
  return std::find(std::begin(kFieldNames), std::end(kFieldNames), first) != std::end(kFieldNames);
}

// One worker's part of the batch: its own horoscope and field texts, so
// that workers share nothing but the lines they read.
struct LineWorker {
  Horoscope horoscope;
  FieldTexts texts;
  LineValues values;
  BirthZone zone;
  // The chart of one line in the columns `order` written at `at` (room for
  // kMostChartJsonBytes); returns the end, or nullptr with `why` set when
  // the line is no birth.
  char* Chart(std::string_view line, const ColumnOrder& order, char* at, std::string& why) {
    why = ReadBirthLine(line, order, texts, values, zone);
    if (!why.empty()) return nullptr;
    const ZoneReading reading = horoscope.Compute(texts, zone);
    if (reading.status != ZoneStatus::ok) {
      why = reading.message;
      if (reading.status == ZoneStatus::happenedTwice) {
        why += "; give tz as the offset of the first (" + reading.firstReading +
               ") or of the second (" + reading.secondReading + ")";
      }
      return nullptr;
    }
    return WriteChartJson(at, horoscope.birth, horoscope.chart);
  }
};

// The input, line by line: line ends, a byte order mark, blank lines and
// header lines taken off.
class LineReader {
 public:
  explicit LineReader(std::FILE* in) : in_(in) {}
  ~LineReader() { std::free(buffer_); }
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;
  // The next line that may be a birth, and its number; false at the end.
  // A header line sets the columns of the lines after it; one that cannot
  // be is returned too, with problem() saying why.
  bool Next(std::string_view& line, long& number) {
    problem_.clear();
    for (;;) {
      const ssize_t read = getline(&buffer_, &capacity_, in_);
      if (read < 0) return false;
      number = ++number_;
      line = std::string_view(buffer_, static_cast<std::size_t>(read));
      if (line.ends_with('\n')) line.remove_suffix(1);
      if (line.ends_with('\r')) line.remove_suffix(1);
      // A byte order mark, as some spreadsheets write at the start.
      if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
      if (TrimBlanks(line).empty()) continue;
      if (!IsHeader(line)) return true;
      order_ = ReadHeader(line, problem_);
      if (!problem_.empty()) return true;
    }
  }
  const ColumnOrder& order() const { return order_; }
  const std::string& problem() const { return problem_; }
  // 0 when the input was read to its end, else 1 with the reason on `err`.
  int Status(Output& out, std::FILE* err) const {
    if (std::ferror(in_) == 0) return 0;
    const int readError = errno;
    out.Flush();
    std::fprintf(err, "%s: cannot read the input: %s\n", kProgramName, std::strerror(readError));
    return 1;
  }

 private:
  std::FILE* in_;
  char* buffer_ = nullptr;
  std::size_t capacity_ = 0;
  long number_ = 0;
  ColumnOrder order_;
  std::string problem_;  // the last line was a header that cannot be
};

// A line that is not a birth, named on stderr; what came before goes out
// first, so that a terminal shows both in order.
void ReportBadLine(Output& out, std::FILE* err, long number, const std::string& why) {
  out.Flush();
  std::fprintf(err, "%s: line %ld: %s\n", kProgramName, number, why.c_str());
}

// One line at a time: typed at a terminal, each chart is shown as soon as
// its line ends.
int RunBatchInline(LineReader& reader, Output& out, std::FILE* err, bool typed) {
  LineWorker worker;
  std::string why;
  std::string_view line;
  long number = 0;
  bool bad = false;
  while (reader.Next(line, number)) {
    why = reader.problem();
    char* end = why.empty() ? worker.Chart(line, reader.order(), out.Room(kMostChartJsonBytes), why)
                            : nullptr;
    if (end == nullptr) {
      ReportBadLine(out, err, number, why);
      bad = true;
      continue;
    }
    out.Grow(end);
    if (typed) out.Flush();
  }
  const int status = reader.Status(out, err);
  return status != 0 ? status : bad ? 1 : 0;
}

// A window of lines computed side by side: each of `jobs` workers takes an
// equal run of consecutive lines and writes their charts into its own text;
// the texts then go out in input order. Memory stays bounded by the window,
// whatever the input's length.
class BatchWindow {
 public:
  static constexpr std::size_t kLinesPerJob = 512;
  explicit BatchWindow(int jobs) : parts_(static_cast<std::size_t>(jobs)) {}

  // Reads up to a window of lines; false when there was none.
  bool Fill(LineReader& reader) {
    lines_.clear();
    std::string_view line;
    long number = 0;
    while (lines_.size() < kLinesPerJob * parts_.size() && reader.Next(line, number)) {
      lines_.push_back({number, std::string(line), reader.order(), reader.problem()});
    }
    return !lines_.empty();
  }

  // Computes every line of the window, one thread per part but the first,
  // which this thread computes.
  void Compute() {
    const std::size_t share = (lines_.size() + parts_.size() - 1) / parts_.size();
    std::vector<std::thread> threads;
    for (std::size_t p = 0; p < parts_.size(); ++p) {
      const std::size_t first = std::min(p * share, lines_.size());
      const std::size_t last = std::min(first + share, lines_.size());
      if (p == 0) continue;
      threads.emplace_back([this, p, first, last] { ComputePart(parts_[p], first, last); });
    }
    ComputePart(parts_[0], 0, std::min(share, lines_.size()));
    for (std::thread& thread : threads) thread.join();
  }

  // Writes the charts in input order, naming the bad lines as they come;
  // true when every line was a birth.
  bool Write(Output& out, std::FILE* err) const {
    bool allGood = true;
    for (const Part& part : parts_) {
      for (const LineResult& result : part.results) {
        if (!result.why.empty()) {
          ReportBadLine(out, err, lines_[result.line].number, result.why);
          allGood = false;
        } else {
          out.Append(std::string_view(part.text).substr(result.begin, result.end - result.begin));
        }
      }
    }
    return allGood;
  }

 private:
  struct NumberedLine {
    long number;
    std::string text;
    ColumnOrder order;    // the columns the header before it named
    std::string problem;  // a header line that cannot be
  };
  struct LineResult {
    std::size_t line;        // index into the window
    std::size_t begin, end;  // the chart's place in the part's text
    std::string why;         // not empty: the line is no birth
  };
  struct Part {
    LineWorker worker;
    std::string text;
    std::vector<LineResult> results;
  };

  void ComputePart(Part& part, std::size_t first, std::size_t last) const {
    part.results.clear();
    std::size_t size = 0;
    for (std::size_t i = first; i < last; ++i) {
      if (part.text.size() < size + kMostChartJsonBytes) {
        part.text.resize(std::max(2 * part.text.size(), size + kMostChartJsonBytes));
      }
      LineResult result{i, size, size, lines_[i].problem};
      const NumberedLine& line = lines_[i];
      const char* end =
          line.problem.empty()
              ? part.worker.Chart(line.text, line.order, part.text.data() + size, result.why)
              : nullptr;
      if (end != nullptr) {
        size = static_cast<std::size_t>(end - part.text.data());
        result.end = size;
      }
      part.results.push_back(std::move(result));
    }
  }

  std::vector<NumberedLine> lines_;
  std::vector<Part> parts_;
};

}  // namespace

int BatchJobs(int asked) {
  if (asked > 0) return asked;
  const unsigned cores = std::thread::hardware_concurrency();
  return cores == 0 ? 1 : static_cast<int>(cores);
}

int RunBatch(std::FILE* in, Output& out, std::FILE* err, int jobs) {
  LineReader reader(in);
  const bool typed = isatty(fileno(in)) != 0;
  if (jobs <= 1 || typed) return RunBatchInline(reader, out, err, typed);
  BatchWindow window(jobs);
  bool bad = false;
  while (window.Fill(reader)) {
    window.Compute();
    bad = !window.Write(out, err) || bad;
  }
  const int status = reader.Status(out, err);
  return status != 0 ? status : bad ? 1 : 0;
}
