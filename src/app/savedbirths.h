// The births file as the app uses it: a saved birth put into the entry
// fields and taken from them, and the `births` commands of the command line.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app/app.h"
#include "births/births.h"
#include "commandline.h"

// The fields' texts (code page 437) as a birth to save: each as UTF-8,
// trailing blanks off, leading blanks kept, so that it fills the form again
// exactly as it was typed. A zone by name goes into the place and tz columns.
SavedBirth SavedBirthOf(const FieldTexts& texts, const BirthZone& zone = {});
// A saved birth put into the fields as the form shows them; an empty string
// when every value fits its field, else what does not. A zone by name (the
// tz column, or a zone column that is no code) goes into `zone`, and the
// zone field shows 0, as on the form after a place was chosen.
std::string PutSavedBirth(const SavedBirth& birth, FieldTexts& texts, BirthZone* zone = nullptr);
// The newest saved birth of that name put into the fields, checked as the
// form checks them; an empty string, or why not. `status` is 2 when the
// name is not saved or is no birth, 1 when the file cannot be read.
std::string PutSavedBirthNamed(std::string_view name, FieldTexts& texts, BirthZone& zone,
                               int& status);

// What `starcompass births ...` asks for, read by the command line.
struct BirthsRequest {
  std::string action;    // "list", "add", "remove", "export", "import"
  std::string operand;   // the name to remove, the file to import
  FieldTexts fields;     // the birth to add
  BirthZone zone;        // its zone by name and its place, if any
  bool replace = false;  // add: replace a birth of the same name
};
// Reads the arguments after "births" but for a birth's options (the command
// line reads those); an error text or "".
std::string ReadBirthsArguments(std::span<const std::string_view> arguments, BirthsRequest& request,
                                std::vector<std::string_view>& options);
// Runs it; returns the exit status.
int RunBirthsCommand(const BirthsRequest& request, const CommandStreams& streams, Output& out);

// --- on the entry form ------------------------------------------------------

// Alt+S and Alt+O (PC scan codes), and their Esc fallbacks Esc S, Esc O.
constexpr int kScanAltS = 31, kScanAltO = 24;

// A question on the form's message row, answered Y or anything else.
using AskOnForm = bool (*)(const std::string& question);
// Saves the birth of the fields (checked already) under its name; asks
// before it replaces a saved birth of that name. Returns what to say.
std::string SaveFormBirth(const FieldTexts& texts, const BirthZone& zone, AskOnForm ask);
// The list of saved births over the form: newest first, typing filters by
// name, arrows and Enter choose, Delete deletes after asking, Esc goes
// back. The screen is as it was when it returns. True with the fields of
// the birth chosen and its zone by name; `message` says anything the form
// should show.
bool ChooseSavedBirth(FieldTexts& texts, BirthZone& zone, std::string& message);

// The list's view of the births, kept apart from the screen so that its
// filtering can be measured: each birth's name as the screen shows it, in
// lower case for the filter.
struct BirthsList {
  std::vector<SavedBirth> births;        // newest first
  std::vector<std::string> shownNames;   // code page 437
  std::vector<std::string> filterNames;  // shownNames in lower case
  std::vector<std::size_t> matching;     // indexes into births
  void Load(const BirthsBook& book);
  // The births whose name holds `filter` (code page 437), any case.
  void Filter(std::string_view filter);
};
