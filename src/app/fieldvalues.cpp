// Birth values given as text (options, CSV) put into the entry fields as the
// form would show them, and the horoscope computed from those fields.
#include <algorithm>

#include "commandline.h"
#include "console/console.h"
#include "places.h"

namespace {

// The code page 437 cell of the UTF-8 character at the start of `text`, and
// the bytes it takes; '?' for a character the screen cannot show.
char CellOf(std::string_view text, std::size_t& length) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead >= 0x20 && lead < 0x7F) {
    length = 1;
    return static_cast<char>(lead);
  }
  const Utf8Char c = DecodeUtf8Char(text);
  const bool complete = c.status == Utf8Char::Status::complete;
  length = complete ? c.length : 1;
  const int code = complete ? UnicodeToCp437(c.code) : -1;
  return code < 0 ? '?' : static_cast<char>(code);
}

}  // namespace

std::string PutFieldValue(FieldTexts& texts, EntryFieldIndex index, std::string_view value) {
  const auto length = static_cast<std::size_t>(entryFields[index].length);
  std::string& text = texts[index];
  // Plain printable ASCII, the usual case, is its own cells.
  if (value.size() <= length &&
      std::all_of(value.begin(), value.end(), [](char c) { return c >= 0x20 && c < 0x7F; })) {
    text.assign(value);
    text.append(length - value.size(), ' ');
    return {};
  }
  text.clear();
  std::size_t characters = 0;
  for (std::size_t i = 0, step = 0; i < value.size(); i += step, ++characters) {
    const char cell = CellOf(value.substr(i), step);
    if (characters < length) text += cell;
  }
  if (characters > length) {
    return "too long: " + std::to_string(characters) + " characters, the field holds " +
           std::to_string(length);
  }
  text.append(length - characters, ' ');
  return {};
}

void BlankFields(FieldTexts& texts) {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    texts[i].assign(static_cast<std::size_t>(entryFields[i].length), ' ');
  }
}

void Horoscope::Compute(const FieldTexts& texts) { Compute(texts, BirthZone{}); }

ZoneReading Horoscope::Compute(const FieldTexts& texts, const BirthZone& zone) {
  ReadAllFields(texts, birth);
  birth.place = zone.place;
  birth.zoneName = zone.zoneName;
  ZoneReading reading = ApplyZone(birth, zone.twice);
  if (reading.status == ZoneStatus::ok) computeChart(birth, chart);
  return reading;
}
