// The command line's pieces shared by its files: buffered output, birth
// values put into the entry fields, the chart as JSON, the report as text
// and the batch of births.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "app/app.h"
#include "place/place.h"

constexpr const char* kProgramName = "starcompass";

// Output gathered in memory and written to its file in large pieces.
class Output {
 public:
  explicit Output(std::FILE* file);
  // Room for `size` more characters at the end of the text; what came
  // before may be written out first.
  char* Room(std::size_t size);
  // The text now ends at `end`, inside the room.
  void Grow(const char* end) { size_ = static_cast<std::size_t>(end - buffer_.data()); }
  void Append(std::string_view text);
  // Writes everything out; false once any write has failed.
  bool Flush();

 private:
  static constexpr std::size_t kChunk = 1 << 16;
  std::FILE* file_;
  std::string buffer_;
  std::size_t size_ = 0;  // characters of the buffer in use
  bool failed_ = false;
};

// Puts a value (UTF-8) into the text of entry field `index` as the form would
// show it: each character as its code page 437 cell ('?' where there is
// none), blanks to the end of the field. An empty string when it fits, else
// why not.
std::string PutFieldValue(FieldTexts& texts, EntryFieldIndex index, std::string_view value);
// Blank fields, as an untouched entry screen with no characters in them.
void BlankFields(FieldTexts& texts);

// The zone and place given beside the eight fields (--place, --tz, the
// batch's place and tz columns); empty for a birth in a zone code.
struct BirthZone {
  std::string place;     // as listed, "Paris, FR"
  std::string zoneName;  // IANA zone or UTC offset
  TwiceChoice twice = TwiceChoice::none;
};

// The horoscope of the fields: the birth data read from them and the chart
// the engine computes from it. With a zone by name, the zone's reading;
// not ok (the clocks jumped, no such zone), nothing is computed.
struct Horoscope {
  BirthData birth;
  ChartRecord chart;
  void Compute(const FieldTexts& texts);
  ZoneReading Compute(const FieldTexts& texts, const BirthZone& zone);
};

// The chart as one JSON object on one line, with a line end.
// WriteChartJson writes it at `at`, into room for kMostChartJsonBytes, and
// returns its end.
constexpr std::size_t kMostChartJsonBytes = 16384;  // about 6,000 at the very most
char* WriteChartJson(char* at, const BirthData& birth, const ChartRecord& chart);
std::string ChartJson(const BirthData& birth, const ChartRecord& chart);

// Writes every page of the report, each page's 25 rows with trailing blanks
// cut, pages separated by a line holding a form feed. UTF-8, or the plain
// characters when `utf8` is false.
void PrintReport(const BirthData& birth, const ChartRecord& chart, bool utf8, Output& out);

// Reads births as CSV lines from `in` and gathers one JSON line for each,
// in input order; a bad line is named on `err` and skipped. `jobs` workers
// compute side by side (1: one line after another, as a terminal typing
// the lines needs). Returns 0 when every line was a birth, 1 when any was
// not or the input could not be read.
int RunBatch(std::FILE* in, Output& out, std::FILE* err, int jobs);
// The workers for `--jobs asked`: asked itself, or every core for 0.
int BatchJobs(int asked);
