// Any bytes from the terminal, in any batches and at any times: the key
// decoder hands out only key texts of the ReadKey encoding and never holds
// bytes past its deadline.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/console.h"

namespace {

void DecodeAll(const std::uint8_t* data, std::size_t size, bool utf8Input) {
  KeyDecoder decoder(0.025, utf8Input);
  double now = 0;
  std::size_t i = 0;
  while (i < size) {
    // One control byte: how long to wait (low bits) and how many bytes follow.
    const std::uint8_t control = data[i++];
    now += (control & 0x0F) * 0.005;
    const std::size_t length = std::min<std::size_t>(control >> 4, size - i);
    decoder.Feed(std::string_view(reinterpret_cast<const char*>(data + i), length), now);
    i += length;
    for (std::string key = decoder.Next(now); !key.empty(); key = decoder.Next(now)) {
      const bool plain =
          key.size() == 1 && (key[0] == 8 || key[0] == 9 || key[0] == 12 || key[0] == 13 ||
                              key[0] == 27 || (key[0] >= 32 && key[0] <= 126));
      const bool extended = key.size() == 2 && key[0] == '\0' && key[1] != '\0';
      // A character beyond ASCII (in either mode: outside UTF-8, one that
      // arrived whole): code 0, an Alt scan code or 0, and its cell: 128 or
      // more, or one of the picture glyphs below 32 and at 127 (U+00B6 is cell 20).
      const auto cell = static_cast<unsigned char>(key[2 % key.size()]);
      const bool character = key.size() == 3 && key[0] == '\0' &&
                             (cell >= 0x80 || (cell >= 1 && cell < 0x20) || cell == 0x7F);
      if (!plain && !extended && !character) std::abort();
    }
  }
  // Once the deadline has passed, nothing is held back any more.
  const double deadline = decoder.Deadline();
  if (deadline >= 0) {
    while (!decoder.Next(deadline + 1).empty()) {
    }
    if (decoder.Deadline() >= 0) std::abort();
  }
}

}  // namespace

// Both ways of reading bytes with the eighth bit set: UTF-8, and 8-bit meta.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  DecodeAll(data, size, true);
  DecodeAll(data, size, false);
  return 0;
}
