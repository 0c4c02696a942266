// Reading the entry form's fields into the birth data.
#include <cmath>

#include "app/app.h"
#include "console/console.h"

namespace {

// Every number is read as a double and rounded to single where stored.
float FieldNumber(const FieldTexts& texts, EntryFieldIndex index) {
  return static_cast<float>(TextToNumber(texts[index]));
}

}  // namespace

std::string ReadFieldText(const EntryField& field) {
  std::string text;
  for (int column = field.firstColumn; column < field.firstColumn + field.length; ++column) {
    text += static_cast<char>(ScreenCharAt(field.row, column));
  }
  return text;
}

void ReadAllFields(const FieldTexts& texts, BirthData& birth) {
  birth.zone = FieldNumber(texts, kZoneField);
  // Hours and minutes are typed as one number, hours "." minutes: the
  // minutes come from the fraction, in double, rounded to single when stored
  // (23.59 gives 58.99999... and so 59).
  const double time = TextToNumber(texts[kTimeField]);
  birth.hour = static_cast<float>(std::trunc(time));
  birth.minute = static_cast<float>((time - birth.hour) * 100);
  birth.day = FieldNumber(texts, kDayField);
  birth.month = FieldNumber(texts, kMonthField);
  birth.year = FieldNumber(texts, kYearField);
  birth.latitude = FieldNumber(texts, kLatitudeField);
  birth.longitude = FieldNumber(texts, kLongitudeField);
  birth.name = texts[kNameField];
}

FieldTexts ScreenFieldTexts() {
  FieldTexts texts;
  for (std::size_t i = 0; i < entryFields.size(); ++i) texts[i] = ReadFieldText(entryFields[i]);
  return texts;
}

void ReadAllFields(BirthData& birth) { ReadAllFields(ScreenFieldTexts(), birth); }
