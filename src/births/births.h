// The user's file of saved births: one CSV file, the same lines as the
// batch reads, with a header. Lines that are not births (a person may edit
// the file in any editor) are kept as they are and named, never dropped or
// rewritten. Every save takes a lock, reads the file afresh, writes a
// temporary file beside it, flushes it to the disk and renames it over the
// old one: the old file or the new one, whole, whatever happens.
// Also the AAF lines (#A93, #B93) that astrology programs exchange births in.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The columns of a births line, in file order.
enum BirthColumn {
  kZoneColumn,
  kTimeColumn,
  kDayColumn,
  kMonthColumn,
  kYearColumn,
  kLatColumn,
  kLonColumn,
  kNameColumn,
  kPlaceColumn,
  kTzColumn
};
inline constexpr std::size_t kBirthColumns = 10;
// The columns the form has a field for (zone to name).
inline constexpr std::size_t kFormColumns = 8;
inline constexpr std::array<std::string_view, kBirthColumns> birthColumnNames = {
    "zone", "time", "day", "month", "year", "lat", "lon", "name", "place", "tz"};

// One saved birth: each field's text as it was typed on the form (UTF-8,
// trailing blanks off, leading blanks kept), the place chosen ("" if none)
// and the zone's name or UTC offset ("" when the zone is a code 1 to 9).
struct SavedBirth {
  std::array<std::string, kBirthColumns> values;
  const std::string& Name() const { return values[kNameColumn]; }
  bool operator==(const SavedBirth&) const = default;
};

// A name as it is compared: without blanks at either end.
std::string_view TrimmedName(std::string_view name);

// One line of the file. A birth keeps the text it was read from, so a
// save writes back every line it did not change byte for byte.
struct BirthsLine {
  std::string text;                 // as in the file, without its line end
  std::optional<SavedBirth> birth;  // empty: not a birth, kept as it is
  std::string why;                  // why not, for the message
  long number = 0;                  // line number in the file; 0 for a new line
};

// The file's contents: its lines in file order, oldest birth first.
struct BirthsBook {
  std::vector<BirthsLine> lines;
  bool endsWithoutNewline = false;
  // Births, newest first (last in the file first).
  std::vector<const SavedBirth*> NewestFirst() const;
  // The newest birth of that name (compared trimmed), or nullptr.
  const SavedBirth* Find(std::string_view name) const;
  // Appends a birth as the newest; an older birth of the same name is removed.
  void Put(const SavedBirth& birth);
  // Removes every birth of that name; how many there were.
  int Remove(std::string_view name);
  // Lines kept because they are no birth (blank lines not counted).
  std::vector<const BirthsLine*> Unreadable() const;
};

// One CSV line split into its columns; an error text when it is no birth.
// Needs 7 to 10 columns (without a name, the name is empty); a value with a
// control character, a NUL or bytes that are not UTF-8 is refused.
struct ParsedLine {
  std::optional<SavedBirth> birth;
  std::string why;
};
ParsedLine ParseBirthLine(std::string_view line);
// A birth as one CSV line (no line end): values quoted where they must be,
// trailing empty place and tz left off.
std::string FormatBirthLine(const SavedBirth& birth);
// The header line the file starts with.
std::string BirthsHeader();
// Whether a line is a header (its first word "zone", any case).
bool IsBirthsHeader(std::string_view line);

// The whole text of a births file read into lines.
BirthsBook ParseBirths(std::string_view text);
// The text a book is written as: a header first when it has none.
std::string FormatBirths(const BirthsBook& book);

// Where the births are kept: $XDG_DATA_HOME/starcompass/births.csv, or
// ~/.local/share/starcompass/births.csv; empty when neither is set.
std::string BirthsPath();

// The result of reading or saving: ok, or what went wrong in words a user
// can act on ("the disk is full", "... is read-only").
struct BirthsStatus {
  bool ok = true;
  std::string message;
};

// Reads the file; a missing file is an empty book. Takes no lock: a save
// replaces the file whole, so a reader sees the old or the new one.
BirthsStatus ReadBirths(const std::string& path, BirthsBook& book);

// The steps of a save, in order, for the tests that stop a save at each.
enum class SaveStep { locked, read, tempCreated, halfWritten, written, synced, renamed, done };
// Test hook: called at each step; a non-zero errno makes that step fail as
// if the system had said so. Empty in the program.
using SaveStepHook = std::function<int(SaveStep)>;
void SetSaveStepHook(SaveStepHook hook);

// A change to the book under the lock: returns false to write nothing.
using BirthsChange = std::function<bool(BirthsBook&)>;
// Locks the file, reads it afresh, applies the change and, if it asks to,
// writes the book back safely. The book is left as read and changed.
BirthsStatus UpdateBirths(const std::string& path, const BirthsChange& change, BirthsBook& book);

// --- AAF -----------------------------------------------------------------

// The two AAF lines of a saved birth ("#A93:...\n#B93:...\n"), or an empty
// text with `why` when the birth cannot be written (a zone that is no code
// or offset). `notes` gets what could not be written exactly.
std::string FormatAaf(const SavedBirth& birth, std::string& why, std::vector<std::string>& notes);

// One birth read from AAF lines: the birth as the form would hold it, and
// every way in which it differs from the record (rounded coordinates, a
// Julian date turned Gregorian, a zone the codes cannot express).
struct AafBirth {
  SavedBirth birth;
  std::vector<std::string> notes;
  long line = 0;  // line of its #A93
};
struct AafProblem {
  long line = 0;
  std::string why;
};
// Reads every #A93 (with its #B93) in the text; other lines (comments) are
// passed over; a record that cannot be read is named in `problems`.
std::vector<AafBirth> ParseAaf(std::string_view text, std::vector<AafProblem>& problems);
