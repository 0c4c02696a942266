// The background pages (menu key B), and the page pieces the background,
// glossary and note pages share. The pages compute nothing, change no state
// and keep the colours the menu set.
#pragma once

#include <span>
#include <string_view>

// Four pages: three of prose, then a table of example birth data. Every page
// waits for a key (any key goes on); returns after the last one.
void BackgroundPages();

// --- pieces shared by the background, glossary and note pages ---------------

// Clears the screen and writes an empty line, the title and an empty line.
void BeginInfoPage(std::string_view title);
// Writes each text as a line followed by an empty line.
void WriteSpacedLines(std::span<const std::string_view> lines);
// Writes the prompt at the cursor (no line end) and waits for any key.
void PromptAndWait(std::string_view prompt);
