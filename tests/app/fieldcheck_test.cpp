// Values that cannot be a birth are refused the same way on the entry form,
// on the command line and in a batch, each with what is wrong; the edge
// values that can be a birth still compute.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "app/app.h"
#include "app/commandline.h"
#include "console/console.h"
#include "support/command_run.h"

namespace {

// Indexed by EntryFieldIndex, in step with Values and the two tables below; those tables hold
// seven entries, without the name, because no case below refuses a name.
constexpr const char* kOptions[] = {"--zone", "--time", "--day", "--month",
                                    "--year", "--lat",  "--lon", "--name"};
constexpr const char* kBatchNames[] = {"zone", "time", "day", "month", "year", "lat", "lon"};
constexpr const char* kFormLabels[] = {"Time zone code", "Time of birth", "Day of the month",
                                       "Month",          "Year",          "Latitude",
                                       "Longitude"};
using Values = std::array<std::string, 8>;
// The valid birth that every case starts from.
const Values kBirth = {"3", "10.30", "4", "7", "1976", "40", "75", "Ann"};

// kBirth with some fields changed.
Values With(std::initializer_list<std::pair<EntryFieldIndex, std::string>> changes) {
  Values values = kBirth;
  // When one field is changed twice, the later change wins.
  for (const auto& [field, value] : changes) values[field] = value;
  return values;
}

// Passes all eight fields, the name included, as flag and value pairs.
CommandRun RunOptions(const Values& values) {
  std::vector<std::string> arguments = {"chart"};
  for (std::size_t i = 0; i < values.size(); ++i)
    arguments.insert(arguments.end(), {kOptions[i], values[i]});
  return RunStarCompass(arguments);
}

CommandRun RunBatchLine(const Values& values) {
  std::string line;
  // Fields are joined with commas and no quoting, and no header line is sent, so values must not
  // contain commas.
  for (std::size_t i = 0; i < values.size(); ++i) line += (i == 0 ? "" : ",") + values[i];
  return RunStarCompass({"chart", "--batch"}, line + "\n");
}

// The form over a blank screen with the values in its fields, then Alt+C:
// accepted, or refused with the message row and the cursor shown.
struct FormRun {
  bool accepted;
  std::string message;
  int cursorRow;
  BirthData birth;
};

// Writes each value into its field's text and onto the screen, then runs the form with Alt+C as
// its only key. A refused form waits for more keys, the script's end throws InputEnded, and
// accepted stays false.
FormRun RunForm(const Values& values) {
  ResetConsole();
  shared = SharedBlock{};
  FieldTexts texts;
  BlankFields(texts);
  for (std::size_t i = 0; i < values.size(); ++i) {
    // An empty result means the value fits its field; every value here has to fit so that the
    // form's own checks are what refuse it.
    EXPECT_EQ(PutFieldValue(texts, static_cast<EntryFieldIndex>(i), values[i]), "");
    MoveCursor(entryFields[i].row, entryFields[i].firstColumn);
    WriteText(texts[i]);
  }
  ScriptedBackend script({ExtendedKey(kScanAltC)});
  SetConsoleBackend(&script);
  FormRun run{};
  try {
    run.accepted = EntryForm() == FormOutcome::accepted;
  } catch (const InputEnded&) {
  }
  SetConsoleBackend(nullptr);
  // ScreenText puts rows 81 characters apart and 80 wide, so this is the 24th row, where the
  // message appears, with its trailing blanks cut below.
  const std::string row = ScreenText(Screen()).substr(23 * 81, 80);
  run.message = row.substr(0, row.find_last_not_of(' ') + 1);
  run.cursorRow = Screen().cursorRow;
  // Copied out so an accepted birth can be compared with what ReadAllFields gives.
  run.birth = shared.birth;
  return run;
}

TEST(FieldCheck, ValuesThatCannotBeABirthAreRefusedEverywhere) {
  constexpr const char* kTime = "must be hours.minutes, as 14.30 for 2:30 pm";
  constexpr const char* kFourDigits = "must be four digits, 0000 to 9999";
  constexpr const char* kHint = "needs four digits: 0076 for the year 76, 0800 for 800";
  constexpr const char* kLatitude = "must be degrees from -90 to 90, north positive";
  constexpr const char* kLongitude = "must be degrees from -180 to 180, west positive";
  // Each case names the field its message is about; "76" and "976" get the hint while "-500" and
  // "10000" get the general four-digit message, and February 1900 has 28 days because 1900 is not
  // a leap year.
  const struct {
    Values values;
    EntryFieldIndex field;
    std::string why;
  } cases[] = {
      {With({{kZoneField, ""}}), kZoneField, "must be a code from 1 to 9"},
      {With({{kZoneField, "0"}}), kZoneField, "must be a code from 1 to 9"},
      {With({{kZoneField, "E"}}), kZoneField, "must be a code from 1 to 9"},
      {With({{kTimeField, "10:30"}}), kTimeField, "takes a point, not a colon: 14.30 for 2:30 pm"},
      {With({{kTimeField, "99.99"}}), kTimeField, "has hours above 23 (hours.minutes, as 14.30)"},
      {With({{kTimeField, "24"}}), kTimeField, "has hours above 23 (hours.minutes, as 14.30)"},
      {With({{kTimeField, "10.60"}}), kTimeField, "has minutes above 59 (hours.minutes, as 14.30)"},
      {With({{kTimeField, "-1"}}), kTimeField, kTime},
      {With({{kTimeField, ""}}), kTimeField, kTime},
      {With({{kTimeField, "1e1"}}), kTimeField, kTime},
      {With({{kDayField, "32"}}), kDayField, "must be a day from 1 to 31"},
      {With({{kDayField, "0"}}), kDayField, "must be a day from 1 to 31"},
      {With({{kDayField, "1."}}), kDayField, "must be a day from 1 to 31"},
      {With({{kDayField, "29"}, {kMonthField, "2"}, {kYearField, "2023"}}), kDayField,
       "February 2023 has 28 days"},
      {With({{kDayField, "29"}, {kMonthField, "2"}, {kYearField, "1900"}}), kDayField,
       "February 1900 has 28 days"},
      {With({{kDayField, "31"}, {kMonthField, "4"}}), kDayField, "April 1976 has 30 days"},
      {With({{kMonthField, "13"}}), kMonthField, "must be a month from 1 to 12"},
      {With({{kMonthField, "0"}}), kMonthField, "must be a month from 1 to 12"},
      {With({{kYearField, "76"}}), kYearField, kHint},
      {With({{kYearField, "976"}}), kYearField, kHint},
      {With({{kYearField, "19 76"}}), kYearField, kFourDigits},
      {With({{kYearField, "-500"}}), kYearField, kFourDigits},
      {With({{kYearField, "10000"}}), kYearField, kFourDigits},
      {With({{kLatitudeField, "91"}}), kLatitudeField, kLatitude},
      {With({{kLatitudeField, "1e308"}}), kLatitudeField, kLatitude},
      {With({{kLatitudeField, "33.9Q"}}), kLatitudeField, kLatitude},
      {With({{kLatitudeField, "-"}}), kLatitudeField, kLatitude},
      {With({{kLongitudeField, "180.1"}}), kLongitudeField, kLongitude},
      {With({{kLongitudeField, "2.35X"}}), kLongitudeField, kLongitude},
      {With({{kLongitudeField, "1.2.3"}}), kLongitudeField, kLongitude},
      // the first bad field, in the form's order, is the one named
      {With({{kZoneField, "0"}, {kLongitudeField, "999"}}), kZoneField,
       "must be a code from 1 to 9"},
  };
  for (const auto& c : cases) {
    const std::string value = c.values[c.field];
    SCOPED_TRACE(std::string(kBatchNames[c.field]) + " '" + value + "'");
    const CommandRun options = RunOptions(c.values);
    EXPECT_EQ(options.status, 2);
    EXPECT_EQ(options.err, std::string("starcompass: ") + kOptions[c.field] + " '" + value + "': " +
                               c.why + "\nTry 'starcompass --help' for more information.\n");
    const CommandRun batch = RunBatchLine(c.values);
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.err, std::string("starcompass: line 1: ") + kBatchNames[c.field] + " '" +
                             value + "': " + c.why + "\n");
    const FormRun form = RunForm(c.values);
    EXPECT_FALSE(form.accepted);
    // The message row starts with three blanks before the label.
    EXPECT_EQ(form.message, std::string("   ") + kFormLabels[c.field] + ": " + c.why);
    EXPECT_EQ(form.cursorRow, entryFields[c.field].row);
  }
}

TEST(FieldCheck, EdgeValuesStillCompute) {
  // The limits themselves: 23.59, February 29 in 2024 and 2000, latitudes ±66 and ±90, longitudes
  // ±180, signed or leading-blank values such as "+0.5" and " .5", and the years 0000, 9999 and
  // 0076.
  const Values cases[] = {
      With({{kTimeField, "23.59"}}),
      With({{kTimeField, "0"}, {kDayField, "1"}, {kMonthField, "1"}}),
      With({{kDayField, "29"}, {kMonthField, "2"}, {kYearField, "2024"}}),
      With({{kDayField, "29"}, {kMonthField, "2"}, {kYearField, "2000"}}),
      With({{kDayField, "31"}, {kMonthField, "12"}}),
      With({{kLatitudeField, "66"}, {kLongitudeField, "180"}}),
      With({{kLatitudeField, "-66"}, {kLongitudeField, "-180"}}),
      With({{kLatitudeField, "90"}, {kLongitudeField, "+0.5"}}),
      With({{kLatitudeField, "-90"}, {kLongitudeField, " .5"}}),
      With({{kYearField, "0000"}, {kZoneField, "1"}}),
      With({{kYearField, "9999"}, {kZoneField, "9"}}),
      With({{kYearField, "0076"}, {kTimeField, "9.5"}}),
  };
  for (const Values& values : cases) {
    SCOPED_TRACE(values[kTimeField] + " " + values[kDayField] + "." + values[kMonthField] + "." +
                 values[kYearField] + " " + values[kLatitudeField] + " " + values[kLongitudeField]);
    EXPECT_EQ(RunOptions(values).status, 0);
    EXPECT_EQ(RunBatchLine(values).status, 0);
    const FormRun form = RunForm(values);
    ASSERT_TRUE(form.accepted);
    EXPECT_EQ(form.message, "");
    // What the form reads is what the fields say, as it always was.
    FieldTexts texts;
    BlankFields(texts);
    for (std::size_t i = 0; i < values.size(); ++i) {
      PutFieldValue(texts, static_cast<EntryFieldIndex>(i), values[i]);
    }
    BirthData birth;
    // The same texts read directly are the reference; the year, minute and longitude of the
    // accepted birth have to match them.
    ReadAllFields(texts, birth);
    EXPECT_EQ(form.birth.year, birth.year);
    EXPECT_EQ(form.birth.minute, birth.minute);
    EXPECT_EQ(form.birth.longitude, birth.longitude);
  }
}

TEST(FieldCheck, RepeatedOptionsAreUsageErrors) {
  // Repeats count whether given as separate values or as name=value, and even with different
  // values, as for --name A and --name=B.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"chart", "--zone", "3", "--zone", "3"},
        {"report", "--name", "A", "--name=B"},
        {"chart", "--batch", "--batch"},
        {"chart", "--batch", "--jobs", "2", "--jobs=2"}}) {
    const CommandRun run = RunStarCompass(arguments);
    EXPECT_EQ(run.status, 2);
    // Only the phrase "given twice" is checked, not the rest of the message.
    EXPECT_NE(run.err.find("given twice"), std::string::npos) << run.err;
  }
}

}  // namespace
