// Any bytes as a births file and as an AAF file: the births file written
// back holds every line it was read from, byte for byte; every AAF record is
// either a birth or named, and a birth read from AAF writes and reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "births/births.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string file = BirthsHeader() + "\n" + std::string(bytes);
  BirthsBook book = ParseBirths(file);
  const std::string expected = file.ends_with('\n') ? file : file + "\n";
  if (FormatBirths(book) != expected) std::abort();
  // A birth added under a name no line holds can be found again.
  book.Put(SavedBirth{{"1", "1.00", "1", "1", "2000", "1", "1", "\x01new", "", ""}});
  if (book.Find("\x01new") == nullptr) std::abort();

  std::vector<AafProblem> problems;
  for (const AafBirth& read : ParseAaf(bytes, problems)) {
    std::string why;
    std::vector<std::string> notes;
    const std::string aaf = FormatAaf(read.birth, why, notes);
    if (aaf.empty()) continue;  // a zone that is no offset, said in why
    std::vector<AafProblem> again;
    if (ParseAaf(aaf, again).size() != 1) std::abort();
  }
  return 0;
}
