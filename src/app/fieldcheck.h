// Whether the texts of the entry fields can be a birth: the one check behind
// the entry form, the command line and the batch. A value that cannot be a
// birth is said back, never guessed at.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/app.h"

// Each field's own check: an empty string when the field's text (as the
// form shows it, blanks included) can be that field of a birth, else what
// is wrong with it, to follow the field's name ("must be a code from 1 to 9").
using FieldCheck = std::string (*)(std::string_view text);
std::string CheckZone(std::string_view text);
std::string CheckTime(std::string_view text);
std::string CheckDay(std::string_view text);
std::string CheckMonth(std::string_view text);
std::string CheckYear(std::string_view text);
std::string CheckLatitude(std::string_view text);
std::string CheckLongitude(std::string_view text);
std::string CheckName(std::string_view text);

// The first field, in the form's order, that cannot be part of a birth,
// with why; the day is also checked against its month and year.
struct FieldProblem {
  EntryFieldIndex field;
  std::string why;
};
// With `zoneByName` the zone is a name given beside the fields (a place's
// zone, --tz) and the zone field is not read.
std::optional<FieldProblem> CheckFields(const FieldTexts& texts, bool zoneByName = false);
