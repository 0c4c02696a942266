// Zones with their history, against the time-zone database's own facts.
#include <gtest/gtest.h>

#include "place/place.h"

namespace {

// One reading: a zone name or numeric offset, a local wall-clock time, the birthplace's longitude
// east, and the expected abbreviation, offset and universal time.
struct ZoneCase {
  const char* zone;
  LocalClock clock;
  double longitudeEast;
  const char* abbreviation;
  // For local mean time the offset is 240 seconds per degree east: 13.41 gives 3218.4 s, so 11:30
  // becomes 10:36:22 UTC after rounding the seconds; 6.95 gives 1668 s and 11:02:12.
  double offsetSeconds;
  // The text may pass year 9999: 23:59 on 31 December 9999 in EST is 04:59 in year 10000.
  const char* universalTime;
};

// clang-format off
const ZoneCase kZoneCases[] = {
    {"Europe/Paris",        {1976, 7, 4, 10, 30},  2.3488, "CEST", 7200, "1976-07-04T08:30:00Z"},
    // Local mean time of the birthplace, not of the zone's city.
    {"Europe/Berlin",       {1879, 3, 14, 11, 30}, 13.41,  "LMT",  13.41 * 240, "1879-03-14T10:36:22Z"},
    {"Europe/Berlin",       {1879, 3, 14, 11, 30}, 6.95,   "LMT",  6.95 * 240, "1879-03-14T11:02:12Z"},
    {"America/New_York",    {1945, 5, 8, 12, 0},   -74.0,  "EWT",  -4 * 3600, "1945-05-08T16:00:00Z"},
    // British Standard Time: summer time all year, 1968 to 1971.
    {"Europe/London",       {1970, 6, 1, 12, 0},   -0.13,  "BST",  3600, "1970-06-01T11:00:00Z"},
    {"Europe/London",       {1970, 1, 1, 12, 0},   -0.13,  "BST",  3600, "1970-01-01T11:00:00Z"},
    {"Asia/Kathmandu",      {1990, 6, 1, 12, 0},   85.3,   "+0545", 5 * 3600 + 45 * 60, "1990-06-01T06:15:00Z"},
    {"Pacific/Chatham",     {2000, 1, 1, 12, 0},   -176.5, "+1345", 13 * 3600 + 45 * 60, "1999-12-31T22:15:00Z"},
    // Lord Howe Island moves its clocks by half an hour.
    {"Australia/Lord_Howe", {2020, 1, 1, 12, 0},   159.1,  "+11",  11 * 3600, "2020-01-01T01:00:00Z"},
    {"Australia/Lord_Howe", {2020, 7, 1, 12, 0},   159.1,  "+1030", 10.5 * 3600, "2020-07-01T01:30:00Z"},
    {"Asia/Kolkata",        {1990, 1, 1, 0, 0},    77.2,   "IST",  5.5 * 3600, "1989-12-31T18:30:00Z"},
    {"America/Sao_Paulo",   {1990, 1, 15, 9, 0},   -46.6,  "-02",  -2 * 3600, "1990-01-15T11:00:00Z"},
    {"+05:30",              {2000, 1, 1, 0, 0},    0,      "+0530", 5.5 * 3600, "1999-12-31T18:30:00Z"},
    {"-03",                 {2000, 1, 1, 0, 0},    0,      "-0300", -3 * 3600, "2000-01-01T03:00:00Z"},
    {"+0545",               {2000, 1, 1, 0, 0},    0,      "+0545", 5.75 * 3600, "1999-12-31T18:15:00Z"},
    {"UTC",                 {2000, 1, 1, 0, 0},    0,      "UTC",  0, "2000-01-01T00:00:00Z"},
    // Past the data's last listed change, the zone's present rules go on.
    {"Europe/Paris",        {2050, 7, 1, 12, 0},   2.35,   "CEST", 7200, "2050-07-01T10:00:00Z"},
    {"Europe/Paris",        {2100, 3, 28, 12, 0},  2.35,   "CEST", 7200, "2100-03-28T10:00:00Z"},
    {"Europe/Paris",        {2100, 3, 27, 12, 0},  2.35,   "CET",  3600, "2100-03-27T11:00:00Z"},
    {"America/New_York",    {9999, 12, 31, 23, 59}, -74,   "EST",  -5 * 3600, "10000-01-01T04:59:00Z"},
    // Both readings of a time that came twice, when the user has chosen.
};
// clang-format on

TEST(Zones, ReadsTheDatabasesFacts) {
  for (const ZoneCase& c : kZoneCases) {
    // A zone appears more than once, so the year labels which case failed.
    SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.clock.year));
    const ZoneReading reading = ReadZone(c.zone, c.clock, c.longitudeEast);
    ASSERT_EQ(reading.status, ZoneStatus::ok) << reading.message;
    EXPECT_EQ(reading.abbreviation, c.abbreviation);
    // DOUBLE_EQ because local-mean-time offsets are fractional seconds.
    EXPECT_DOUBLE_EQ(reading.offsetSeconds, c.offsetSeconds);
    // The universal time is the local clock less the offset.
    EXPECT_EQ(UniversalTimeText(c.clock, reading.offsetSeconds), c.universalTime);
  }
}

// A local time in a clock change and the status and message expected.
struct JumpCase {
  const char* zone;
  LocalClock clock;
  ZoneStatus status;
  const char* message;
};

TEST(Zones, SaysWhenTheClocksJumped) {
  const JumpCase cases[] = {
      {"Europe/Paris",
       {1983, 3, 27, 2, 30},
       ZoneStatus::didNotExist,
       "2:30 did not exist in Europe/Paris on 27 March 1983: clocks went from 2:00 to 3:00"},
      {"Europe/Paris",
       {1983, 9, 25, 2, 30},
       ZoneStatus::happenedTwice,
       "2:30 happened twice in Europe/Paris on 25 September 1983: clocks went back from 3:00 "
       "to 2:00"},
      // Samoa crossed the date line: the whole of 30 December 2011 was skipped.
      {"Pacific/Apia",
       {2011, 12, 30, 12, 0},
       ZoneStatus::didNotExist,
       "12:00 did not exist in Pacific/Apia on 30 December 2011: clocks went from 0:00 to 0:00 "
       "on 31 December 2011"},
      {"America/New_York",
       {2021, 3, 14, 2, 0},
       ZoneStatus::didNotExist,
       "2:00 did not exist in America/New_York on 14 March 2021: clocks went from 2:00 to 3:00"},
  };
  for (const JumpCase& c : cases) {
    // Longitude 0: these dates are past local mean time, so the birthplace does not matter.
    const ZoneReading reading = ReadZone(c.zone, c.clock, 0);
    EXPECT_EQ(reading.status, c.status) << c.message;
    EXPECT_EQ(reading.message, c.message);
  }
}

TEST(Zones, ATimeThatCameTwiceIsTakenAsChosen) {
  const LocalClock clock{1983, 9, 25, 2, 30};
  // Without a choice, both readings of a time that came twice are offered: the earlier, summer one
  // first.
  const ZoneReading unchosen = ReadZone("Europe/Paris", clock, 2.35);
  EXPECT_EQ(unchosen.firstReading, "CEST, UTC+02:00");
  EXPECT_EQ(unchosen.secondReading, "CET, UTC+01:00");
  // The choice picks which reading the offset and abbreviation come from.
  const ZoneReading first = ReadZone("Europe/Paris", clock, 2.35, TwiceChoice::first);
  const ZoneReading second = ReadZone("Europe/Paris", clock, 2.35, TwiceChoice::second);
  EXPECT_EQ(first.status, ZoneStatus::ok);
  EXPECT_EQ(first.abbreviation, "CEST");
  EXPECT_EQ(first.offsetSeconds, 7200);
  EXPECT_EQ(second.abbreviation, "CET");
  EXPECT_EQ(second.offsetSeconds, 3600);
}

TEST(Zones, RefusesWhatIsNoZone) {
  const struct {
    const char* zone;
    ZoneStatus status;
  } cases[] = {
      {"+99:99", ZoneStatus::badOffset},
      {"+14:30", ZoneStatus::badOffset},
      {"Mars/Olympus_Mons", ZoneStatus::unknownZone},
      {"../../etc/passwd", ZoneStatus::unknownZone},
      {"/etc/localtime", ZoneStatus::unknownZone},
      {"", ZoneStatus::unknownZone},
      {"Europe/Paris\n", ZoneStatus::unknownZone},
      {"+5:3", ZoneStatus::unknownZone},
      {"\xff\xfe", ZoneStatus::unknownZone},
  };
  for (const auto& c : cases) {
    const ZoneReading reading = ReadZone(c.zone, {2000, 1, 1, 0, 0}, 0);
    EXPECT_EQ(reading.status, c.status) << c.zone;
    EXPECT_FALSE(reading.message.empty()) << c.zone;
    // CheckZoneName gives an empty string for an acceptable name and a message otherwise; a
    // three-part name and -12:00 are accepted.
    EXPECT_FALSE(CheckZoneName(c.zone).empty()) << c.zone;
  }
  EXPECT_EQ(CheckZoneName("America/Argentina/Buenos_Aires"), "");
  EXPECT_EQ(CheckZoneName("-12:00"), "");
}

TEST(Zones, WritesOffsets) {
  // Seconds become a sign with hours and minutes; seconds are added only when not zero, as 13.4 ×
  // 240 = 3216 s = 53 min 36 s.
  EXPECT_EQ(OffsetText(19800), "+05:30");
  EXPECT_EQ(OffsetText(-10800), "-03:00");
  EXPECT_EQ(OffsetText(0), "+00:00");
  EXPECT_EQ(OffsetText(13.4 * 240), "+00:53:36");
  // -0.2 s rounds to zero and takes a plus sign.
  EXPECT_EQ(OffsetText(-0.2), "+00:00");
  // The second argument drops the colon: 20700 s is 5 h 45 min, "+0545".
  EXPECT_EQ(OffsetText(20700, true), "+0545");
}

}  // namespace
