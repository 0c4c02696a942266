// One sentence for each pair of bodies found in opposition or in
// conjunction, indexed [r][s] with r < s in body order. Seen from the Earth,
// Mercury and Venus never stray more than about 28 and 47 degrees from the
// Sun, so neither can oppose the Sun or the other: those three opposition
// entries stay empty.
#include "pages.h"

namespace {

// One row of a pair table. `r` and `s` are body constants such as kMercury and kSun. `text` views
// a string literal, which lives for the whole program, so the finished tables can be read from
// anywhere at any time.
struct PairText {
  int r, s;
  std::string_view text;
};

// Spreads a list of (r, s, text) rows over the [r][s] table.
template <std::size_t N>
constexpr PairTextTable PairTexts(const PairText (&rows)[N]) {
  // Value-initialised, so every cell that no row names holds an empty view. Cells left empty
  // include the diagonal, every [r][s] with r > s, and the three opposition pairs that
  // kOppositions omits: Mercury–Venus, Mercury–Sun and Venus–Sun.
  PairTextTable table{};
  // Each row is written exactly at [row.r][row.s], and nothing checks that r < s. A row written
  // the other way round would therefore fill a cell that a lookup by r < s never reads. When two
  // rows name the same pair, the later row overwrites the earlier one.
  for (const PairText& row : rows) table[row.r][row.s] = row.text;
  // The table is returned by value. Since the function is constexpr, the tables built from it
  // below are fixed at compile time.
  return table;
}

// clang-format off
constexpr PairText kOppositions[] = {
    {kMercury, kMars, "Arguments can easily flare up."},
    {kMercury, kJupiter, "Promises may outrun your ability to keep them."},
    {kMercury, kSaturn, "Doubts and worries can cloud your judgment."},
    {kMercury, kUranus, "Nervous tension may lead to hasty decisions."},
    {kMercury, kNeptune, "Beware of confusion and misleading information."},
    {kMercury, kPluto, "Discussions may turn into struggles for control."},
    {kMercury, kMoon, "Head and heart may pull in different directions."},
    {kVenus, kMars, "Passion and affection may clash in love."},
    {kVenus, kJupiter, "Guard against extravagance and overindulgence."},
    {kVenus, kSaturn, "Loneliness or delays in love are possible."},
    {kVenus, kUranus, "Romances may begin and end suddenly."},
    {kVenus, kNeptune, "You may idealize a partner and be disappointed."},
    {kVenus, kPluto, "Jealousy may trouble your closest relationships."},
    {kVenus, kMoon, "You may find it hard to please those you love."},
    {kMars, kJupiter, "Overconfidence may lead you to take on too much."},
    {kMars, kSaturn, "Frustration builds when effort meets obstacles."},
    {kMars, kUranus, "Impulsive actions may cause accidents; take care."},
    {kMars, kNeptune, "Your energy may be drained by uncertain aims."},
    {kMars, kPluto, "Power struggles can become fierce; avoid extremes."},
    {kMars, kSun, "Conflicts with others may test your will."},
    {kMars, kMoon, "A quick temper and strong moods need restraint."},
    {kJupiter, kSaturn, "Hope and caution pull against each other."},
    {kJupiter, kUranus, "Restlessness may lead to sudden changes of plan."},
    {kJupiter, kNeptune, "Unrealistic hopes may lead you astray."},
    {kJupiter, kPluto, "Ambition may bring you into conflict with authority."},
    {kJupiter, kSun, "Do not let pride lead you to overreach."},
    {kJupiter, kMoon, "Your generous feelings may be taken advantage of."},
    {kSaturn, kUranus, "Tension between old and new ways may be strong."},
    {kSaturn, kNeptune, "Dreams may collide with hard realities."},
    {kSaturn, kPluto, "Heavy pressures call for patience and endurance."},
    {kSaturn, kSun, "Obstacles and authority figures may hold you back."},
    {kSaturn, kMoon, "Emotional reserve may leave you feeling isolated."},
    {kUranus, kNeptune, "Your generation faces unsettling social change."},
    {kUranus, kPluto, "Sweeping upheavals may mark your generation."},
    {kUranus, kSun, "Your independence may strain your relationships."},
    {kUranus, kMoon, "Sudden changes of mood may unsettle your life."},
    {kNeptune, kPluto, "This rare opposition stirs deep unrest."},
    {kNeptune, kSun, "Others may deceive you, or you may deceive yourself."},
    {kNeptune, kMoon, "Your emotions may be easily swayed by others."},
    {kPluto, kSun, "Clashes of will with powerful people are likely."},
    {kPluto, kMoon, "Intense emotions may be hard to let go."},
    {kSun, kMoon, "Love relationships may be strained."},
};

// There are 45 rows, one for every pair of the ten bodies named here: Mercury 9, Venus 8, Mars 7,
// and so on down to Sun 1. The oppositions list has 42 rows, which is 45 less the three pairs the
// file comment excludes. Both lists use the same pair order, so a pair sits at the same place in
// each.
constexpr PairText kConjunctions[] = {
    {kMercury, kVenus, "Your words have grace, charm and tact."},
    {kMercury, kMars, "Your mind is sharp and your speech forceful."},
    {kMercury, kJupiter, "Learning and travel bring you good fortune."},
    {kMercury, kSaturn, "Your thinking is careful, deep and practical."},
    {kMercury, kUranus, "Flashes of insight give you original ideas."},
    {kMercury, kNeptune, "Your imagination and intuition are heightened."},
    {kMercury, kPluto, "You have a probing mind and persuasive words."},
    {kMercury, kSun, "Creative powers are best with this conjunction."},
    {kMercury, kMoon, "You think with your feelings and speak from the heart."},
    {kVenus, kMars, "Love and passion are strong and ardent."},
    {kVenus, kJupiter, "Good fortune and happiness come through love."},
    {kVenus, kSaturn, "Your love is serious, loyal and lasting."},
    {kVenus, kUranus, "Love may come suddenly and unconventionally."},
    {kVenus, kNeptune, "Artistic talent and romantic ideals are strong."},
    {kVenus, kPluto, "Your attractions are intense and transforming."},
    {kVenus, kSun, "You have charm, grace and an eye for beauty."},
    {kVenus, kMoon, "You are affectionate and find harmony at home."},
    {kMars, kJupiter, "Your energy and enthusiasm bring success."},
    {kMars, kSaturn, "Disciplined effort overcomes every obstacle."},
    {kMars, kUranus, "You act suddenly and boldly; avoid recklessness."},
    {kMars, kNeptune, "Your drive serves ideals but may lack direction."},
    {kMars, kPluto, "You have tremendous willpower and stamina."},
    {kMars, kSun, "Vitality and courage are yours in abundance."},
    {kMars, kMoon, "Your emotions are fiery and quickly roused."},
    {kJupiter, kSaturn, "Patient ambition brings lasting achievement."},
    {kJupiter, kUranus, "Unexpected opportunities come your way."},
    {kJupiter, kNeptune, "Your faith and compassion reach far."},
    {kJupiter, kPluto, "You have the power to achieve great things."},
    {kJupiter, kSun, "Optimism and generosity bring you good luck."},
    {kJupiter, kMoon, "You are kind, protective and well liked."},
    {kSaturn, kUranus, "You can give practical form to new ideas."},
    {kSaturn, kNeptune, "Your ideals are sober and tested by experience."},
    {kSaturn, kPluto, "Great endurance carries you through hard times."},
    {kSaturn, kSun, "Self-discipline shapes your character early."},
    {kSaturn, kMoon, "You are reserved and serious about your feelings."},
    {kUranus, kNeptune, "Your generation seeks spiritual renewal."},
    {kUranus, kPluto, "Your generation is born to radical change."},
    {kUranus, kSun, "You are original, inventive and independent."},
    {kUranus, kMoon, "Your feelings are changeable and unconventional."},
    {kNeptune, kPluto, "This rare meeting marks a new spiritual era."},
    {kNeptune, kSun, "You are sensitive, imaginative and idealistic."},
    {kNeptune, kMoon, "You are psychic, dreamy and very impressionable."},
    {kPluto, kSun, "Your will is strong and your influence great."},
    {kPluto, kMoon, "Your emotions are deep and compelling."},
    {kSun, kMoon, "Emotional flare-ups may sap your strength without caution."},
};
// clang-format on

}  // namespace

// Built at compile time from kOppositions, so no startup work is needed. A lookup of an omitted
// pair, such as [kMercury][kSun], yields an empty view.
constexpr PairTextTable oppositionTexts = PairTexts(kOppositions);
// Every [r][s] with r < s among the ten bodies holds text here. This includes Mercury–Sun and
// Venus–Sun, which the opposition table leaves empty.
constexpr PairTextTable conjunctionTexts = PairTexts(kConjunctions);
