// Reading the entry form's fields back from the screen into the birth data.
#include <cmath>

#include "STARNOW/starnow.h"
#include "console/console.h"

namespace {

constexpr int kFieldColumn = 39;  // every field starts here

// Every number is read as a double and rounded to single where stored.
float FieldNumber(int row, int length) {
  return static_cast<float>(TextToNumber(ReadFieldText(row, length)));
}

}  // namespace

std::string ReadFieldText(int row, int length) {
  std::string text;
  for (int column = kFieldColumn; column < kFieldColumn + length; ++column) {
    text += static_cast<char>(ScreenCharAt(row, column));
  }
  return text;
}

void ReadAllFields(BirthData& birth) {
  birth.zone = FieldNumber(13, 1);
  // Hours and minutes are typed as one number, hours "." minutes: the
  // minutes come from the fraction, in double, rounded to single when stored
  // (23.59 gives 58.99999... and so 59).
  const double time = TextToNumber(ReadFieldText(14, 5));
  birth.hour = static_cast<float>(std::trunc(time));
  birth.minute = static_cast<float>((time - birth.hour) * 100);
  birth.minuteShown = birth.minute;
  birth.day = FieldNumber(15, 2);
  birth.month = FieldNumber(16, 2);
  birth.year = FieldNumber(17, 5);
  birth.latitude = FieldNumber(18, 5);
  birth.longitude = FieldNumber(19, 6);
  birth.name = ReadFieldText(20, 20);
}
