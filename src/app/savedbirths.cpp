// Saved births between the file and the entry fields.
#include "savedbirths.h"

#include "console/console.h"
#include "fieldcheck.h"

SavedBirth SavedBirthOf(const FieldTexts& texts) {
  SavedBirth birth;
  for (std::size_t f = 0; f < texts.size(); ++f) {
    std::string value = Cp437ToUtf8(texts[f]);
    while (!value.empty() && value.back() == ' ') value.pop_back();
    birth.values[f] = std::move(value);
  }
  return birth;
}

std::string PutSavedBirth(const SavedBirth& birth, FieldTexts& texts) {
  BlankFields(texts);
  constexpr const char* kColumnLabels[] = {"zone", "time", "day", "month",
                                           "year", "lat",  "lon", "name"};
  for (std::size_t f = 0; f < kFormColumns; ++f) {
    const std::string problem =
        PutFieldValue(texts, static_cast<EntryFieldIndex>(f), birth.values[f]);
    if (!problem.empty()) return std::string(kColumnLabels[f]) + " " + problem;
  }
  return {};
}

std::string PutSavedBirthNamed(std::string_view name, FieldTexts& texts, int& status) {
  BirthsBook book;
  const std::string path = BirthsPath();
  if (const BirthsStatus read = ReadBirths(path, book); !read.ok) {
    status = 1;
    return read.message;
  }
  status = 2;
  const SavedBirth* birth = book.Find(name);
  if (birth == nullptr) return "no birth named '" + std::string(TrimmedName(name)) + "' is saved";
  std::string problem = PutSavedBirth(*birth, texts);
  if (problem.empty()) {
    if (const auto wrong = CheckFields(texts)) {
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
