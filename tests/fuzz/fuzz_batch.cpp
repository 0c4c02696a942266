// Any bytes as the input of `chart --batch`: every line is either a birth,
// written as one JSON line, or named on stderr; nothing else happens, and
// the run ends with status 0 or 1.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/app.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static std::FILE* sink = std::fopen("/dev/null", "w");
  std::FILE* in = std::tmpfile();
  std::fwrite(data, 1, size, in);
  std::rewind(in);
  char* text = nullptr;
  std::size_t length = 0;
  std::FILE* out = open_memstream(&text, &length);
  const std::string_view arguments[] = {"chart", "--batch"};
  const int status = RunCommandLine(arguments, {in, out, sink, true});
  std::fclose(out);
  std::fclose(in);
  if (status != 0 && status != 1) std::abort();
  // Whole JSON lines only, each one object.
  const std::string_view json(text, length);
  for (std::size_t start = 0; start < json.size();) {
    const std::size_t end = json.find('\n', start);
    if (end == std::string_view::npos || json[start] != '{' || json[end - 1] != '}') std::abort();
    start = end + 1;
  }
  std::free(text);
  return 0;
}
