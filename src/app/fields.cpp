// Reading the entry form's fields back from the screen into the birth data.
#include <cmath>

#include "app/app.h"
#include "console/console.h"

namespace {

const EntryField& Field(EntryFieldIndex index) {
  return entryFields[static_cast<std::size_t>(index)];
}

// Every number is read as a double and rounded to single where stored.
float FieldNumber(EntryFieldIndex index) {
  return static_cast<float>(TextToNumber(ReadFieldText(Field(index))));
}

}  // namespace

std::string ReadFieldText(const EntryField& field) {
  std::string text;
  for (int column = field.firstColumn; column < field.firstColumn + field.length; ++column) {
    text += static_cast<char>(ScreenCharAt(field.row, column));
  }
  return text;
}

void ReadAllFields(BirthData& birth) {
  birth.zone = FieldNumber(kZoneField);
  // Hours and minutes are typed as one number, hours "." minutes: the
  // minutes come from the fraction, in double, rounded to single when stored
  // (23.59 gives 58.99999... and so 59).
  const double time = TextToNumber(ReadFieldText(Field(kTimeField)));
  birth.hour = static_cast<float>(std::trunc(time));
  birth.minute = static_cast<float>((time - birth.hour) * 100);
  birth.minuteShown = birth.minute;
  birth.day = FieldNumber(kDayField);
  birth.month = FieldNumber(kMonthField);
  birth.year = FieldNumber(kYearField);
  birth.latitude = FieldNumber(kLatitudeField);
  birth.longitude = FieldNumber(kLongitudeField);
  birth.name = ReadFieldText(Field(kNameField));
}
