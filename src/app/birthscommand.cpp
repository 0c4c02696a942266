// `starcompass births`: list the saved births, add one, remove one, and
// exchange them with other programs as AAF.
#include <cerrno>
#include <cmath>
#include <cstring>

#include "console/console.h"

#include "fieldcheck.h"
#include "savedbirths.h"

namespace {

// Every message of the births command goes out this way: the program's name, a colon and the
// message, as one line on `err`.
void Say(std::FILE* err, const std::string& message) {
  std::fprintf(err, "%s: %s\n", kProgramName, message.c_str());
}

// Names the lines of the file that are no birth: kept, never dropped.
void SayUnreadable(const BirthsBook& book, const std::string& path, std::FILE* err) {
  // One stderr line for each line the book could not take as a birth, with its number in the file
  // and the reason the book recorded for it.
  for (const BirthsLine* line : book.Unreadable()) {
    Say(err, path + " line " + std::to_string(line->number) +
                 " is no birth and is kept as it is: " + line->why);
  }
}

// A birth in a zone by name as AAF can hold it: the zone's offset at the
// birth (AAF has no zone names), said in a note; unchanged in a code or an
// offset. An empty string, or why it cannot be computed.
std::string ZoneAsOffset(SavedBirth& birth, const FieldTexts& texts, const BirthZone& zone,
                         std::vector<std::string>& notes) {
  // An empty zone name, or one that starts with a sign (an offset such as "+05:30"), returns ""
  // and changes nothing, because a zone code or an offset already fits AAF.
  if (zone.zoneName.empty() || zone.zoneName[0] == '+' || zone.zoneName[0] == '-') return {};
  Horoscope horoscope;
  // A whole horoscope is computed only to learn the offset in force at the birth's clock time; a
  // zone that cannot give it returns its message as the reason the birth is not exported.
  const ZoneReading reading = horoscope.Compute(texts, zone);
  if (reading.status != ZoneStatus::ok) return reading.message;
  // zoneOffsetDays counts west of Greenwich in days. Negating it and multiplying by 1440 gives
  // minutes east, so -0.2291666 days becomes 330 minutes.
  const double minutes = -*horoscope.birth.zoneOffsetDays * 1440;  // east of Greenwich positive
  // Rounded to a whole minute: 330 is written "+05:30" and -330 is written "-05:30". The note adds
  // "to the nearest minute" only when the rounding changed the value.
  const long whole = std::lround(minutes);
  char offset[48];
  std::snprintf(offset, sizeof offset, "%c%02ld:%02ld", whole < 0 ? '-' : '+',
                std::labs(whole) / 60, std::labs(whole) % 60);
  notes.push_back("its zone " + zone.zoneName + " is written as its offset at the birth, UTC" +
                  offset + " (" + horoscope.birth.zoneAbbreviation + ")" +
                  (minutes != static_cast<double>(whole) ? ", to the nearest minute" : ""));
  // The zone column is cleared and the offset goes into the tz column, so the written birth
  // carries only the offset. ExportAaf passes a copy, so the book itself keeps the zone name.
  birth.values[kZoneColumn].clear();
  birth.values[kTzColumn] = offset;
  return {};
}

// The births file read, its lines that are no birth named; false, with
// why said, when it cannot be read.
bool ReadAndName(const std::string& path, BirthsBook& book, std::FILE* err) {
  // When the file cannot be read, only its reason is said; the unreadable lines are named only
  // after a successful read.
  if (const BirthsStatus read = ReadBirths(path, book); !read.ok) {
    Say(err, read.message);
    return false;
  }
  SayUnreadable(book, path, err);
  return true;
}

// A UTF-8 text padded with blanks to `width` characters.
std::string Padded(std::string_view text, std::size_t width) {
  // Counts characters rather than bytes by skipping UTF-8 continuation bytes (10xxxxxx). "Zoë" is
  // 4 bytes but 3 characters, so padding it to 5 adds 2 blanks. A text longer than `width` is not
  // cut.
  std::size_t characters = 0;
  for (const char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  std::string padded(text);
  if (characters < width) padded.append(width - characters, ' ');
  return padded;
}

int ListBirths(const std::string& path, const CommandStreams& streams, Output& out) {
  BirthsBook book;
  if (!ReadAndName(path, book, streams.err)) return 1;
  // An empty book is said on stderr, yet it is no failure: the status stays 0.
  const auto births = book.NewestFirst();
  if (births.empty()) {
    Say(streams.err, "no births are saved in " + path);
    return 0;
  }
  out.Append("name                  zone  time   day month year   lat    lon     place\n");
  for (const SavedBirth* birth : births) {
    const auto& v = birth->values;
    // The tz column (a zone name or offset) is shown when it is filled; otherwise the
    // one-character zone code is shown.
    const std::string zone = v[kTzColumn].empty() ? v[kZoneColumn] : v[kTzColumn];
    // The widths match the header's columns and the place, last, is not padded. The trailing
    // blanks that empty last columns leave are cut before the line is appended.
    std::string line = Padded(birth->Name(), 20) + "  " + Padded(zone, 5) + " " +
                       Padded(v[kTimeColumn], 6) + " " + Padded(v[kDayColumn], 3) + " " +
                       Padded(v[kMonthColumn], 5) + " " + Padded(v[kYearColumn], 6) + " " +
                       Padded(v[kLatColumn], 6) + " " + Padded(v[kLonColumn], 7) + " " +
                       v[kPlaceColumn];
    while (line.ends_with(' ')) line.pop_back();
    out.Append(line + "\n");
  }
  return 0;
}

int AddBirth(const std::string& path, const BirthsRequest& request, const CommandStreams& streams,
             Output& out) {
  // The row is built from the form's fields and the zone options. A name that trims to nothing is
  // a usage error (2), since the book finds births by name.
  SavedBirth birth = SavedBirthOf(request.fields, request.zone);
  const std::string name(TrimmedName(birth.Name()));
  if (name.empty()) {
    Say(streams.err, "a birth is saved under its name: --name is needed");
    return 2;
  }
  // Set inside the update's lambda and read after UpdateBirths returns, to choose both the refusal
  // and the "Replaced"/"Saved" wording.
  bool existed = false;
  BirthsBook book;
  // The lambda returns false without touching the book when the name is already saved and
  // --replace was not given; otherwise it puts the birth and returns true.
  const BirthsStatus saved = UpdateBirths(
      path,
      [&](BirthsBook& b) {
        existed = b.Find(name) != nullptr;
        if (existed && !request.replace) return false;
        b.Put(birth);
        return true;
      },
      book);
  if (!saved.ok) {
    Say(streams.err, saved.message);
    return 1;
  }
  // The unreadable lines are named from `book` as UpdateBirths left it, and only once the update
  // has succeeded.
  SayUnreadable(book, path, streams.err);
  // A duplicate name without --replace is refused with status 1, not 2: the arguments were valid,
  // the book refused them.
  if (existed && !request.replace) {
    Say(streams.err, "a birth named '" + name +
                         "' is saved already; --replace replaces it, nothing was changed");
    return 1;
  }
  out.Append((existed ? "Replaced '" : "Saved '") + name + "' in " + path + "\n");
  return 0;
}

int RemoveBirth(const std::string& path, const std::string& name, const CommandStreams& streams,
                Output& out) {
  // Holds what Remove returned. The lambda returns true only when at least one birth was removed;
  // zero gives the "no birth named" error with status 1.
  int removed = 0;
  BirthsBook book;
  const BirthsStatus saved = UpdateBirths(
      path, [&](BirthsBook& b) { return (removed = b.Remove(name)) > 0; }, book);
  if (!saved.ok) {
    Say(streams.err, saved.message);
    return 1;
  }
  if (removed == 0) {
    // The message shows the trimmed name, the form under which births are looked up.
    Say(streams.err, "no birth named '" + std::string(TrimmedName(name)) + "' is saved");
    return 1;
  }
  out.Append("Removed '" + std::string(TrimmedName(name)) + "' from " + path + "\n");
  return 0;
}

// Every saved birth as AAF, oldest first; one that cannot be a birth is
// named and left out.
int ExportAaf(const std::string& path, const CommandStreams& streams, Output& out) {
  BirthsBook book;
  if (!ReadAndName(path, book, streams.err)) return 1;
  int status = 0;
  // Walks the book's lines in file order. A line with no birth was already named by ReadAndName
  // and is skipped here.
  for (const BirthsLine& line : book.lines) {
    if (!line.birth) continue;
    const std::string name(TrimmedName(line.birth->Name()));
    FieldTexts texts;
    BirthZone zone;
    // PutSavedBirth fills the form texts and the zone from the row and returns why it cannot;
    // CheckFields is consulted only when that succeeded.
    std::string why = PutSavedBirth(*line.birth, texts, &zone);
    if (why.empty()) {
      if (const auto problem = CheckFields(texts, !zone.zoneName.empty())) {
        why = std::string(birthColumnNames[problem->field]) + ": " + problem->why;
      }
    }
    std::vector<std::string> notes;
    // A copy is changed by ZoneAsOffset so that the book read from the file stays as it was.
    SavedBirth written = *line.birth;
    if (why.empty()) why = ZoneAsOffset(written, texts, zone, notes);
    std::string aaf;
    // FormatAaf may itself set `why`, so the check below covers every earlier step.
    if (why.empty()) aaf = FormatAaf(written, why, notes);
    // A birth that fails any step is named with its file line and left out; the status becomes 1
    // while the other births are still exported.
    if (!why.empty()) {
      Say(streams.err,
          "'" + name + "' (line " + std::to_string(line.number) + ") is not exported: " + why);
      status = 1;
      continue;
    }
    // The notes, such as a zone written as an offset, are said only for births that were exported.
    for (const std::string& note : notes) Say(streams.err, "'" + name + "': " + note);
    out.Append(aaf);
  }
  return status;
}

// "-" reads stdin, which is never closed. Other files are read whole in 64 KiB chunks. The
// returned string is empty on success; it names the file and errno's reason when opening fails,
// and only the file after a read error.
std::string ReadWholeFile(const std::string& file, std::string& text) {
  std::FILE* in = file == "-" ? stdin : std::fopen(file.c_str(), "rb");
  if (in == nullptr) return "cannot read " + file + ": " + std::strerror(errno);
  char chunk[1 << 16];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0) text.append(chunk, got);
  const bool failed = std::ferror(in) != 0;
  if (in != stdin) std::fclose(in);
  return failed ? "cannot read " + file : "";
}

// The births of an AAF file added to the saved ones; what the form cannot
// hold exactly is said, a name saved already is left as it is.
int ImportAaf(const std::string& path, const std::string& file, const CommandStreams& streams,
              Output& out) {
  std::string text;
  if (const std::string why = ReadWholeFile(file, text); !why.empty()) {
    Say(streams.err, why);
    return 1;
  }
  std::vector<AafProblem> problems;
  // Parse problems make the status 1, but the births that were parsed are still imported.
  std::vector<AafBirth> births = ParseAaf(text, problems);
  int status = problems.empty() ? 0 : 1;
  for (const AafProblem& problem : problems) {
    Say(streams.err,
        file + " line " + std::to_string(problem.line) + " is not imported: " + problem.why);
  }
  // A file with neither a record nor a problem holds nothing to import and is an error.
  if (births.empty() && problems.empty()) {
    Say(streams.err, file + " holds no #A93 record");
    return 1;
  }
  // What the form's fields cannot hold: a name too long, letters it
  // cannot show; a date the month does not have.
  std::erase_if(births, [&](AafBirth& read) {
    // The name is typed into a blank form's name field and read back. When the form shows it
    // differently (a name longer than the field is cut), the birth keeps the shown name and gets a
    // note.
    std::string& name = read.birth.values[kNameColumn];
    FieldTexts texts;
    BlankFields(texts);
    PutFieldValue(texts, kNameField, name);  // too long: the first characters kept
    if (const std::string shown = SavedBirthOf(texts).Name(); shown != name) {
      read.notes.push_back("the name '" + name + "' is kept as '" + shown +
                           "', as the form shows it");
      name = shown;
    }
    BirthZone zone;
    // The same checks as export: PutSavedBirth first; CheckFields counts only when PutSavedBirth
    // found nothing.
    std::string why = PutSavedBirth(read.birth, texts, &zone);
    if (const auto problem = CheckFields(texts, !zone.zoneName.empty()); why.empty() && problem) {
      why = std::string(birthColumnNames[problem->field]) + ": " + problem->why;
    }
    // Returning true removes the birth from `births`, after it has been named on stderr and the
    // status set to 1.
    if (why.empty()) return false;
    Say(streams.err, file + " line " + std::to_string(read.line) + " is not imported: " + why);
    status = 1;
    return true;
  });
  int added = 0;
  std::vector<std::string> skipped;
  BirthsBook book;
  const BirthsStatus saved = UpdateBirths(
      path,
      [&](BirthsBook& b) {
        for (const AafBirth& read : births) {
          // A name already in the book is not replaced. It is remembered so it can be said after
          // the save, and the file's birth is dropped.
          if (b.Find(read.birth.Name()) != nullptr) {
            skipped.push_back(read.birth.Name());
            continue;
          }
          b.Put(read.birth);
          ++added;
        }
        // True only when at least one birth was put into the book.
        return added > 0;
      },
      book);
  if (!saved.ok) {
    Say(streams.err, saved.message);
    return 1;
  }
  // The notes are said for every birth that passed the checks, including one skipped because its
  // name was already saved.
  for (const AafBirth& read : births) {
    for (const std::string& note : read.notes) {
      Say(streams.err, file + " line " + std::to_string(read.line) + " ('" +
                           std::string(TrimmedName(read.birth.Name())) + "'): " + note);
    }
  }
  for (const std::string& name : skipped) {
    Say(streams.err,
        "a birth named '" + name + "' is saved already; the one in " + file + " is not imported");
  }
  // The count is said even when it is 0. The status stays 1 if any line was refused, whatever was
  // imported.
  out.Append("Imported " + std::to_string(added) + (added == 1 ? " birth" : " births") + " into " +
             path + "\n");
  return status;
}

}  // namespace

std::string ReadBirthsArguments(std::span<const std::string_view> arguments, BirthsRequest& request,
                                std::vector<std::string_view>& options) {
  // With no arguments the births command lists; any first word other than the five actions is an
  // error.
  request.action = arguments.empty() ? "list" : std::string(arguments.front());
  const auto rest = arguments.empty() ? arguments : arguments.subspan(1);
  if (request.action == "list") {
    if (!rest.empty())
      return "births lists the saved births and takes no '" + std::string(rest[0]) + "'";
  } else if (request.action == "add") {
    // For add, --replace is taken here and every other argument goes back in `options`, for the
    // caller to read as birth options.
    for (const std::string_view option : rest) {
      if (option == "--replace") {
        if (request.replace) return "option '--replace' given twice";
        request.replace = true;
      } else {
        options.push_back(option);
      }
    }
  } else if (request.action == "remove" || request.action == "import") {
    // remove and import take exactly one operand, the NAME or the FILE, kept in request.operand.
    if (rest.size() != 1) {
      return "births " + request.action + " takes one " +
             (request.action == "remove" ? "NAME" : "FILE");
    }
    request.operand = rest[0];
  } else if (request.action == "export") {
    // export accepts exactly "--aaf" and nothing else.
    if (rest.size() != 1 || rest[0] != "--aaf") return "births export takes --aaf";
  } else {
    return "unknown births command '" + request.action + "' (list, add, remove, export, import)";
  }
  // An empty string means the arguments were read; anything else is the usage error.
  return {};
}

int RunBirthsCommand(const BirthsRequest& request, const CommandStreams& streams, Output& out) {
  // An empty path means neither environment variable gave a folder, so nothing can be read or
  // saved.
  const std::string path = BirthsPath();
  if (path.empty()) {
    Say(streams.err, "no folder for the births: neither XDG_DATA_HOME nor HOME is set");
    return 1;
  }
  if (request.action == "add") return AddBirth(path, request, streams, out);
  if (request.action == "remove") return RemoveBirth(path, request.operand, streams, out);
  if (request.action == "export") return ExportAaf(path, streams, out);
  if (request.action == "import") return ImportAaf(path, request.operand, streams, out);
  // Only "list" remains once ReadBirthsArguments has accepted the action.
  return ListBirths(path, streams, out);
}
