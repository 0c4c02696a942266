// Page pieces shared by the background, glossary and note pages.
#include "infopage.h"
#include "console/console.h"

void BeginInfoPage(std::string_view title) {
  ClearScreen();
  EndLine();
  WriteTextLine(title);
  EndLine();
}

void WriteSpacedLines(std::span<const std::string_view> lines) {
  for (const std::string_view line : lines) {
    WriteTextLine(line);
    EndLine();
  }
}

void PromptAndWait(std::string_view prompt) {
  WriteText(prompt);
  WaitKey();
}
