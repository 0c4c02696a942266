// Any text typed into a form field: reading it as a number, and writing the
// number back in the plain and template forms, never misbehaves, and the
// template text always fills its field or overflows with "%".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/console.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double value = TextToNumber(text);
  const float single = static_cast<float>(value);
  if (NumberText(value).empty() || NumberText(single).empty()) std::abort();
  for (const char* numericTemplate : {"###.#", "##.####  ", "#######.###", "###"}) {
    const std::string field = FormattedText(numericTemplate, single);
    const std::string_view shape(numericTemplate);
    if (field.size() < shape.size()) std::abort();
    if (field.size() > shape.size() && field[0] != '%') std::abort();
  }
  return 0;
}
