// The page pieces the background, glossary and note pages share.
#pragma once

#include <span>
#include <string_view>

// Clears the screen and writes an empty line, the title and an empty line.
void BeginInfoPage(std::string_view title);
// Writes each text as a line followed by an empty line.
void WriteSpacedLines(std::span<const std::string_view> lines);
// Writes the prompt at the cursor (no line end) and waits for any key.
void PromptAndWait(std::string_view prompt);
