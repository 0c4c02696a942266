// Saved births between the file and the entry fields.
#include "savedbirths.h"

#include "console/console.h"
#include "fieldcheck.h"

// Each field's text is converted to UTF-8 and loses only its trailing blanks. A zone by name then
// overwrites the place and tz columns.
SavedBirth SavedBirthOf(const FieldTexts& texts, const BirthZone& zone) {
  SavedBirth birth;
  for (std::size_t f = 0; f < texts.size(); ++f) {
    std::string value = Cp437ToUtf8(texts[f]);
    while (!value.empty() && value.back() == ' ') value.pop_back();
    birth.values[f] = std::move(value);
  }
  if (!zone.zoneName.empty()) {
    birth.values[kPlaceColumn] = zone.place;
    birth.values[kTzColumn] = zone.zoneName;
  }
  return birth;
}

// All fields are blanked first, so a column the saved birth leaves empty shows empty. The labels
// follow the form columns in order, and the first value that does not fit ends the loop.
std::string PutSavedBirth(const SavedBirth& birth, FieldTexts& texts, BirthZone* zone) {
  BlankFields(texts);
  constexpr const char* kColumnLabels[] = {"zone", "time", "day", "month",
                                           "year", "lat",  "lon", "name"};
  // As the batch reads a line: a zone column longer than a code names the zone.
  const std::string& code = birth.values[kZoneColumn];
  // With the tz column empty, a zone column of two or more characters names the zone. A
  // one-character zone column stays a code.
  const std::string& zoneName =
      birth.values[kTzColumn].empty() && code.size() > 1 ? code : birth.values[kTzColumn];
  for (std::size_t f = 0; f < kFormColumns; ++f) {
    const std::string& value = f == kZoneColumn && !zoneName.empty() ? "0" : birth.values[f];
    const std::string problem = PutFieldValue(texts, static_cast<EntryFieldIndex>(f), value);
    if (!problem.empty()) return std::string(kColumnLabels[f]) + " " + problem;
  }
  // `zone` is written only when every value fit.
  if (zone != nullptr) *zone = BirthZone{birth.values[kPlaceColumn], zoneName};
  return {};
}

std::string PutSavedBirthNamed(std::string_view name, FieldTexts& texts, BirthZone& zone,
                               int& status) {
  BirthsBook book;
  const std::string path = BirthsPath();
  if (const BirthsStatus read = ReadBirths(path, book); !read.ok) {
    status = 1;
    return read.message;
  }
  // From here on, every failure reports 2, whether the name is unknown, a value does not fit or a
  // check fails. Only full success resets it to 0.
  status = 2;
  const SavedBirth* birth = book.Find(name);
  if (birth == nullptr) return "no birth named '" + std::string(TrimmedName(name)) + "' is saved";
  std::string problem = PutSavedBirth(*birth, texts, &zone);
  if (problem.empty()) {
    // The form's checks are told whether the zone comes by name, since the zone field then holds
    // 0.
    if (const auto wrong = CheckFields(texts, !zone.zoneName.empty())) {
      problem = std::string(birthColumnNames[wrong->field]) + ": " + wrong->why;
    }
  }
  if (!problem.empty()) {
    return "the saved birth '" + std::string(TrimmedName(name)) +
           "' cannot be computed: " + problem;
  }
  status = 0;
  return {};
}
