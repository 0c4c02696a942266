// The prompt that ends every report page and its key handling.
#include "pages.h"
#include "console/console.h"

PageOutcome PagePrompt(std::string_view prompt, bool allowRepeat) {
  if (!prompt.empty()) WriteTextLine(prompt);
  std::string key;
  while (key.empty()) key = ReadKey();
  // Upper-casing changes only the letters a to z; an extended key (code 0
  // and its scan code) stays as it is and counts as any other key.
  key = UpperCase(key);
  ClearScreen();
  if (key == "Q") return PageOutcome::quit;
  return allowRepeat && key == "R" ? PageOutcome::repeat : PageOutcome::next;
}
