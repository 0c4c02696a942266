// UTF-8 decoding and upper-casing, shared by the key decoder, the screen
// source reader and the pages that compare keys.
#include "console/console.h"

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

Utf8Char DecodeUtf8Char(std::string_view text) {
  using Status = Utf8Char::Status;
  const auto lead = static_cast<unsigned char>(text.at(0));
  if (lead < 0x80) return {Status::complete, 1, lead};
  // C0 and C1 could only start overlong forms; F5 and above lie past U+10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return {Status::invalid, 1, 0};
  const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  char32_t code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if (i == text.size()) return {Status::incomplete, i, 0};
    const auto next = static_cast<unsigned char>(text[i]);
    if (!IsContinuation(next)) return {Status::invalid, 1, 0};
    code = (code << 6) | (next & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < kSmallest[length] || surrogate || code > 0x10FFFF) return {Status::invalid, 1, 0};
  return {Status::complete, length, code};
}

char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string UpperCase(std::string text) {
  for (char& c : text) c = UpperCase(c);
  return text;
}
