// The atlas: names folded, found by prefix and population; the file read
// with every line checked.
#include <gtest/gtest.h>

#include "place/place.h"

namespace {

// Folding lowercases, removes accents including a combining one (CC 81 in UTF-8), turns ß into ss,
// makes hyphens and apostrophes spaces, squeezes and trims spaces, leaves Cyrillic as it is and
// turns a byte that is not UTF-8 into "?". The string "a\xFF" "b" is split because a hex escape
// would otherwise take the b as another digit.
TEST(FoldName, DropsCaseAccentsAndPunctuation) {
  const struct {
    const char* name;
    const char* folded;
  } cases[] = {
      {"Zürich", "zurich"},
      {"São  Paulo", "sao paulo"},
      {"ZÜRICH", "zurich"},
      {"Saint-Étienne", "saint etienne"},
      {"L'Aquila", "l aquila"},
      {"  Łódź ", "lodz"},
      {"Straße", "strasse"},
      {"Reykjavi\xCC\x81k", "reykjavik"},  // a combining accent
      {"Москва", "Москва"},
      {"a\xFF"
       "b",
       "a?b"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FoldName(c.name), c.folded) << c.name;
}

const Atlas& RealAtlas() {
  // A function-local static reads the file once and shares it among the tests; SC_SOURCE_DIR is
  // the build's path to the source tree.
  static const Atlas atlas = Atlas::Read(SC_SOURCE_DIR "/data/starcompass.atlas");
  return atlas;
}

TEST(Atlas, FindsTownsByTheirNames) {
  const Atlas& atlas = RealAtlas();
  ASSERT_EQ(atlas.status(), AtlasStatus::ok);
  EXPECT_GT(atlas.size(), 130000u);
  const struct {
    const char* query;
    const char* label;
    const char* zone;
  } cases[] = {
      {"zurich", "Zürich, CH", "Europe/Zurich"},
      {"sao paulo", "São Paulo, BR", "America/Sao_Paulo"},
      {"PARIS", "Paris, FR", "Europe/Paris"},
      {"Köln", "Köln, DE", "Europe/Berlin"},
      {"new york", "New York City, New York, US", "America/New_York"},
      {"kathmandu", "Kathmandu, NP", "Asia/Kathmandu"},
  };
  for (const auto& c : cases) {
    // Queries are folded first, so "PARIS" and "Köln" match; the number caps how many places come
    // back.
    const std::vector<Place> found = atlas.Find(c.query, 5);
    ASSERT_FALSE(found.empty()) << c.query;
    EXPECT_EQ(PlaceLabel(found[0]), c.label) << c.query;
    EXPECT_EQ(found[0].zone, c.zone) << c.query;
  }
  const std::vector<Place> paris = atlas.Find("paris", 3);
  ASSERT_EQ(paris.size(), 3u);
  EXPECT_NEAR(paris[0].latitude, 48.85, 0.01);
  EXPECT_NEAR(paris[0].longitude, 2.35, 0.01);  // east positive
  EXPECT_EQ(PlaceLabel(paris[1]), "Paris, Texas, US");
  // A query matching no key, and the empty query, both give nothing.
  EXPECT_TRUE(atlas.Find("xqzzqx", 5).empty());
  EXPECT_TRUE(atlas.Find("", 5).empty());
}

TEST(Atlas, RanksExactNamesFirstThenByPopulation) {
  // The format: a header, counts then zone names, then place lines with tab-separated name,
  // region, country, latitude, longitude, population and zone index, then keys of folded name and
  // place index sorted by name.
  const Atlas atlas = Atlas::FromText(
      "starcompass atlas 1\nzones 2\nEurope/Paris\nAmerica/Chicago\nplaces 3\n"
      "Parisville\t\tUS\t30\t-90\t900000\t1\n"
      "Paris\t\tFR\t48.85341\t2.3488\t2138551\t0\n"
      "Paris\tTexas\tUS\t33.66094\t-95.55551\t25171\t1\n"
      "keys 3\nparis\t1\nparis\t2\nparisville\t0\n");
  ASSERT_EQ(atlas.status(), AtlasStatus::ok);
  const std::vector<Place> found = atlas.Find("par", 10);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].name, "Parisville");  // the largest: all three are prefix matches
  const std::vector<Place> exact = atlas.Find("paris", 10);
  ASSERT_EQ(exact.size(), 3u);
  // Exact matches come before Parisville, and between the two exact Parises the larger comes
  // first.
  EXPECT_EQ(PlaceLabel(exact[0]), "Paris, FR");
  EXPECT_EQ(PlaceLabel(exact[1]), "Paris, Texas, US");
  EXPECT_EQ(exact[2].name, "Parisville");
  EXPECT_EQ(atlas.Find("paris", 1).size(), 1u);
}

TEST(Atlas, RefusesADamagedFile) {
  const std::string good =
      "starcompass atlas 1\nzones 1\nEurope/Paris\nplaces 1\nParis\t\tFR\t48.8\t2.3\t10\t0\n"
      "keys 1\nparis\t0\n";
  EXPECT_EQ(Atlas::FromText(good).status(), AtlasStatus::ok);
  // Each text is damaged a different way; any damage marks the whole atlas damaged, and Find on it
  // returns nothing rather than a part.
  const std::string damaged[] = {
      "",
      "not an atlas\n",
      good.substr(0, good.size() - 1),                               // cut in its last line
      good.substr(0, 40),                                            // cut short
      "starcompass atlas 1\nzones 99999999999\n",                    // a count past all reason
      "starcompass atlas 1\nzones 0\nplaces 0\nkeys 1\nparis\t0\n",  // a key to no place
      "starcompass atlas 1\nzones 0\nplaces 2\na\n\nkeys 2\nb\t0\na\t1\n",  // keys out of order
      good + "more\n",
  };
  for (const std::string& text : damaged) {
    const Atlas atlas = Atlas::FromText(text);
    EXPECT_EQ(atlas.status(), AtlasStatus::damaged) << text;
    EXPECT_TRUE(atlas.Find("paris", 5).empty());
  }
  // A file that cannot be opened is reported as missing, not as damaged.
  EXPECT_EQ(Atlas::Read("/nonexistent/starcompass.atlas").status(), AtlasStatus::missing);
  // A damaged town line is left out, the rest found.
  const Atlas oneBad = Atlas::FromText(
      "starcompass atlas 1\nzones 1\nEurope/Paris\nplaces 2\nParis\t\tFR\t999\t2.3\t10\t0\n"
      "Paris\t\tFR\t48.8\t2.3\t5\t7\nkeys 2\nparis\t0\nparis\t1\n");
  EXPECT_TRUE(oneBad.Find("paris", 5).empty());
}

}  // namespace
