// A batch of births: CSV lines in, one JSON line out for each birth. A line
// that is not a birth is named on stderr and the batch goes on.
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "commandline.h"
#include "fieldcheck.h"

namespace {

constexpr std::string_view kFieldNames[] = {"zone", "time", "day", "month",
                                            "year", "lat",  "lon", "name"};
constexpr std::size_t kFields = entryFields.size();
constexpr std::size_t kFieldsWithoutName = kFields - 1;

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
int SplitLine(std::string_view line, std::array<std::string, kFields + 1>& fields,
              std::string& why) {
  std::size_t count = 0;
  std::size_t i = 0;
  for (;;) {
    std::string& field = fields[std::min(count, kFields)];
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
    if (i >= line.size()) return static_cast<int>(std::min(count, kFields + 1));
    ++i;  // the comma
  }
}

// Fills the fields from one line; an empty string when it is a birth, else why not.
std::string ReadBirthLine(std::string_view line, FieldTexts& texts,
                          std::array<std::string, kFields + 1>& values) {
  std::string why;
  const int count = SplitLine(line, values, why);
  if (count < 0) return why;
  if (count != static_cast<int>(kFields) && count != static_cast<int>(kFieldsWithoutName)) {
    return count > static_cast<int>(kFields)
               ? "more than 8 fields; expected zone,time,day,month,year,lat,lon,name"
               : std::to_string(count) + (count == 1 ? " field" : " fields") +
                     "; expected zone,time,day,month,year,lat,lon,name";
  }
  // Without a name the name field stays blank.
  if (count == static_cast<int>(kFieldsWithoutName)) values[kNameField].clear();
  for (std::size_t f = 0; f < kFields; ++f) {
    const std::string problem = PutFieldValue(texts, static_cast<EntryFieldIndex>(f), values[f]);
    if (!problem.empty()) return std::string(kFieldNames[f]) + " " + problem;
  }
  if (const auto problem = CheckFields(texts)) {
    return std::string(kFieldNames[problem->field]) + " '" + values[problem->field] +
           "': " + problem->why;
  }
  return {};
}

// A header line, whatever the case of its first word.
bool IsHeader(std::string_view line) {
  line = TrimBlanks(line);
  if (line.size() < 4) return false;
  for (std::size_t i = 0; i < 4; ++i) {
    if ((line[i] | 0x20) != "zone"[i]) return false;
  }
  return true;
}

}  // namespace

int RunBatch(std::FILE* in, Output& out, std::FILE* err) {
  Horoscope horoscope;
  FieldTexts texts;
  std::array<std::string, kFields + 1> values;
  char* buffer = nullptr;
  std::size_t capacity = 0;
  bool bad = false;
  // Typed at a terminal, each chart is shown as soon as its line ends.
  const bool typed = isatty(fileno(in)) != 0;
  for (long number = 1;; ++number) {
    const ssize_t read = getline(&buffer, &capacity, in);
    if (read < 0) break;
    std::string_view line(buffer, static_cast<std::size_t>(read));
    if (line.ends_with('\n')) line.remove_suffix(1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    // A byte order mark, as some spreadsheets write at the start.
    if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
    if (TrimBlanks(line).empty() || IsHeader(line)) continue;
    const std::string why = ReadBirthLine(line, texts, values);
    if (!why.empty()) {
      // What came before goes out first, so that a terminal shows it in order.
      out.Flush();
      std::fprintf(err, "%s: line %ld: %s\n", kProgramName, number, why.c_str());
      bad = true;
      continue;
    }
    horoscope.Compute(texts);
    out.Grow(WriteChartJson(out.Room(kMostChartJsonBytes), horoscope.birth, horoscope.chart));
    if (typed) out.Flush();
  }
  const bool readFailed = std::ferror(in) != 0;
  const int readError = errno;
  std::free(buffer);
  if (readFailed) {
    out.Flush();
    std::fprintf(err, "%s: cannot read the input: %s\n", kProgramName, std::strerror(readError));
    return 1;
  }
  return bad ? 1 : 0;
}
