// The births file's lines: reading a line into a birth, writing a birth as
// a line, and the book of lines a file holds.
#include <algorithm>
#include <cstdlib>

#include "births/births.h"

namespace {

// Longer lines are no birth: every field together is under 100 characters.
constexpr std::size_t kLongestLine = 4096;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Only spaces and tabs are trimmed. A '\r' stays, so ParseBirths removes it itself before parsing.
std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Bytes that are well-formed UTF-8 without control characters; else why not.
std::string CheckValueBytes(std::string_view value) {
  // Walks one UTF-8 sequence per step. For "é" (C3 A9), the lead byte C3 gives length 2, A9 passes
  // the 10xxxxxx check, and i advances by 2.
  for (std::size_t i = 0; i < value.size();) {
    const auto byte = static_cast<unsigned char>(value[i]);
    if (byte == 0) return "a NUL byte";
    // C0, DEL and the C1 controls (U+0080 to U+009F), which a terminal may act on.
    const bool c1 =
        byte == 0xC2 && i + 1 < value.size() && static_cast<unsigned char>(value[i + 1]) < 0xA0;
    // A C2 followed by any byte below A0 is reported as a control character, even when that byte
    // is no continuation byte.
    if (byte < 0x20 || byte == 0x7F || c1) return "a control character";
    // Lead bytes C0, C1, F5 to FF and stray continuation bytes (80 to BF) get length 0 and are
    // rejected.
    std::size_t length = byte < 0x80                   ? 1
                         : byte >= 0xC2 && byte < 0xE0 ? 2
                         : byte >= 0xE0 && byte < 0xF0 ? 3
                         : byte >= 0xF0 && byte < 0xF5 ? 4
                                                       : 0;
    // A sequence cut off by the end of the value, such as a lone E2, fails here before its
    // continuation bytes are read.
    if (length == 0 || i + length > value.size()) return "bytes that are not UTF-8";
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(value[i + k]) & 0xC0) != 0x80) {
        return "bytes that are not UTF-8";
      }
    }
    i += length;
  }
  // An empty result means the value passed, so an empty value passes too.
  return {};
}

// The columns of a CSV line ("" inside quotes is one quote; blanks around
// an unquoted value are not part of it). Returns false with `why` set.
bool SplitColumns(std::string_view line, std::vector<std::string>& columns, std::string& why) {
  columns.clear();
  std::size_t i = 0;
  for (;;) {
    std::string value;
    while (i < line.size() && IsBlank(line[i])) ++i;
    // A quoted value keeps its inner blanks and commas, and "" becomes one quote.
    if (i < line.size() && line[i] == '"') {
      for (++i;; ++i) {
        if (i == line.size()) {
          why = "a quote is not closed";
          return false;
        }
        if (line[i] != '"') {
          value += line[i];
        } else if (i + 1 < line.size() && line[i + 1] == '"') {
          value += '"';
          ++i;
        } else {
          break;
        }
      }
      ++i;
      while (i < line.size() && IsBlank(line[i])) ++i;
      // After a closing quote only blanks may come before the comma or the end of the line.
      if (i < line.size() && line[i] != ',') {
        why = "text after a closing quote";
        return false;
      }
    } else {
      // With no comma left, find gives npos and the value runs to the end. For " a ,b" the value
      // is "a" and i stops at the comma.
      const std::size_t end = std::min(line.find(',', i), line.size());
      value = TrimBlanks(line.substr(i, end - i));
      i = end;
    }
    columns.push_back(std::move(value));
    // The count is checked after each push, so the error appears at the first column past
    // kBirthColumns.
    if (columns.size() > kBirthColumns) {
      why = "more than " + std::to_string(kBirthColumns) + " columns";
      return false;
    }
    // A trailing comma yields one more empty column: "a," splits into "a" and "". An empty line
    // gives one empty column.
    if (i >= line.size()) return true;
    ++i;  // the comma
  }
}

// A value as a CSV column: quoted when the batch would otherwise read it
// differently (a comma, a quote, blanks at either end).
std::string QuoteValue(std::string_view value) {
  // A value with a comma or quote, or a blank at either end, is quoted. For example a"b is written
  // as "a""b" and " x" as " x" in quotes.
  const bool plain = value.find_first_of(",\"") == std::string_view::npos &&
                     (value.empty() || (!IsBlank(value.front()) && !IsBlank(value.back())));
  if (plain) return std::string(value);
  std::string quoted = "\"";
  for (const char c : value) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  return quoted + '"';
}

}  // namespace

std::string_view TrimmedName(std::string_view name) { return TrimBlanks(name); }

ParsedLine ParseBirthLine(std::string_view line) {
  ParsedLine parsed;
  if (line.size() > kLongestLine) {
    parsed.why = "a line of " + std::to_string(line.size()) + " characters";
    return parsed;
  }
  std::vector<std::string> columns;
  if (!SplitColumns(line, columns, parsed.why)) return parsed;
  // A line may hold from kFormColumns - 1 columns up to kBirthColumns. SplitColumns has already
  // enforced the upper bound, so index c below stays in range of birthColumnNames and
  // birth.values.
  if (columns.size() < kFormColumns - 1) {
    parsed.why = std::to_string(columns.size()) + (columns.size() == 1 ? " column" : " columns") +
                 "; a birth has zone,time,day,month,year,lat,lon,name";
    return parsed;
  }
  SavedBirth birth;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const std::string bad = CheckValueBytes(columns[c]);
    if (!bad.empty()) {
      parsed.why = std::string(birthColumnNames[c]) + " holds " + bad;
      return parsed;
    }
    birth.values[c] = std::move(columns[c]);
  }
  // Trailing blanks are no part of a typed value; leading ones place it.
  for (std::string& value : birth.values) {
    while (!value.empty() && IsBlank(value.back())) value.pop_back();
  }
  parsed.birth = std::move(birth);
  return parsed;
}

std::string FormatBirthLine(const SavedBirth& birth) {
  std::size_t columns = kBirthColumns;
  while (columns > kFormColumns && birth.values[columns - 1].empty()) --columns;
  std::string line;
  for (std::size_t c = 0; c < columns; ++c) {
    if (c > 0) line += ',';
    line += QuoteValue(birth.values[c]);
  }
  return line;
}

std::string BirthsHeader() {
  std::string header;
  for (const std::string_view name : birthColumnNames) {
    if (!header.empty()) header += ',';
    header += name;
  }
  return header;
}

bool IsBirthsHeader(std::string_view line) {
  line = TrimBlanks(line);
  // The byte-order mark is skipped so that a header saved with one is still recognised.
  if (line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
  if (line.size() < 4) return false;
  for (std::size_t i = 0; i < 4; ++i) {
    // OR-ing with 0x20 lowercases ASCII letters. Any line whose first four characters are "zone"
    // in any case counts as a header.
    if ((line[i] | 0x20) != "zone"[i]) return false;
  }
  return true;
}

BirthsBook ParseBirths(std::string_view text) {
  BirthsBook book;
  long number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // The flag is set only for a final piece with no '\n'. FormatBirths ends every line with '\n'
    // regardless.
    if (end == std::string_view::npos) book.endsWithoutNewline = true;
    // The raw text, with its '\r' and byte-order mark, is kept so that FormatBirths writes
    // unchanged lines back byte for byte. Numbers start at 1, and 0 marks a line added by Put.
    BirthsLine kept{std::string(line), std::nullopt, {}, ++number};
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
    // Blank and header lines keep neither a birth nor a reason, so Unreadable leaves them out.
    if (!TrimBlanks(line).empty() && !IsBirthsHeader(line)) {
      ParsedLine parsed = ParseBirthLine(line);
      kept.birth = std::move(parsed.birth);
      kept.why = std::move(parsed.why);
    }
    book.lines.push_back(std::move(kept));
  }
  return book;
}

std::string FormatBirths(const BirthsBook& book) {
  const bool hasHeader = std::any_of(book.lines.begin(), book.lines.end(), [](const auto& line) {
    return !line.birth && IsBirthsHeader(line.text);
  });
  std::string text;
  // A header is written only when no line of the book already is one.
  if (!hasHeader) text = BirthsHeader() + '\n';
  for (const BirthsLine& line : book.lines) {
    // Only lines added by Put are formatted from their birth. Lines that were read are written as
    // they were.
    text += line.number == 0 ? FormatBirthLine(*line.birth) : line.text;
    text += '\n';
  }
  return text;
}

std::vector<const SavedBirth*> BirthsBook::NewestFirst() const {
  std::vector<const SavedBirth*> births;
  // Walking from the end puts later lines first, including those Put appended. The pointers stay
  // valid only until lines changes.
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    if (line->birth) births.push_back(&*line->birth);
  }
  return births;
}

const SavedBirth* BirthsBook::Find(std::string_view name) const {
  name = TrimBlanks(name);
  // Names are compared trimmed. Of duplicates, the last line wins.
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    if (line->birth && TrimBlanks(line->birth->Name()) == name) return &*line->birth;
  }
  return nullptr;
}

void BirthsBook::Put(const SavedBirth& birth) {
  // Every earlier line with the same trimmed name is removed, so the book holds one birth per name
  // afterwards.
  Remove(birth.Name());
  lines.push_back(BirthsLine{FormatBirthLine(birth), birth, {}, 0});
}

int BirthsBook::Remove(std::string_view name) {
  name = TrimBlanks(name);
  // Returns how many lines matched. Lines without a birth are never removed.
  const auto removed = std::erase_if(lines, [name](const BirthsLine& line) {
    return line.birth && TrimBlanks(line.birth->Name()) == name;
  });
  return static_cast<int>(removed);
}

std::vector<const BirthsLine*> BirthsBook::Unreadable() const {
  std::vector<const BirthsLine*> unreadable;
  for (const BirthsLine& line : lines) {
    if (!line.birth && !line.why.empty()) unreadable.push_back(&line);
  }
  return unreadable;
}

std::string BirthsPath() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // Only absolute paths are used. The empty result makes ReadBirths and UpdateBirths fail with a
  // message.
  if (data != nullptr && data[0] == '/') return std::string(data) + "/starcompass/births.csv";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') {
    return std::string(home) + "/.local/share/starcompass/births.csv";
  }
  return {};
}
