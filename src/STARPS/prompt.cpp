// The prompt that ends every report page and its key handling.
#include "STARPS/starps.h"
#include "console/console.h"

namespace {

// Upper-casing changes only the letters a to z; an extended key (code 0 and
// its scan code) stays as it is and counts as any other key.
std::string UpperCase(std::string key) {
  for (char& c : key) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return key;
}

}  // namespace

PageOutcome PagePrompt(std::string_view prompt, bool allowRepeat) {
  if (!prompt.empty()) WriteTextLine(prompt);
  std::string key;
  while (key.empty()) key = ReadKey();
  key = UpperCase(key);
  ClearScreen();
  if (key == "Q") {
    EmptyWheelCells();
    return PageOutcome::quit;
  }
  return allowRepeat && key == "R" ? PageOutcome::repeat : PageOutcome::next;
}
