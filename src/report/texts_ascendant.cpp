// What the sign of the ascendant says of the subject: one paragraph in
// three lines for each sign, printed double-spaced under a fixed indent.
#include "pages.h"

// clang-format off
constexpr std::array<std::array<std::string_view, 4>, 13> ascendantTexts = {{
    {},
    {{"",  // Aries
      "Abundant energy and power are natural characteristics.",
      "Decides and acts quickly. Tends to excel to prove",
      "worthiness. Goal oriented."}},
    {{"",  // Taurus
      "Steady, patient and reliable, with a strong need for",
      "security. Builds slowly and surely. Appreciates beauty,",
      "comfort and the good things of life."}},
    {{"",  // Gemini
      "Quick, curious and talkative, with a lively interest in",
      "people and ideas. Adapts easily to change. Needs",
      "variety and mental stimulation."}},
    {{"",  // Cancer
      "Sensitive and protective, with a strong attachment to",
      "home and family. Responds to others with sympathy.",
      "Moods change like the tides."}},
    {{"",  // Leo
      "Warm, dignified and self-assured, with a natural",
      "presence that draws attention. Generous and loyal.",
      "Likes to lead and to be admired."}},
    {{"",  // Virgo
      "Modest, observant and practical in manner. Analyzes",
      "situations carefully and works to improve them.",
      "Concerned with health and order."}},
    {{"",  // Libra
      "Desires social contacts and cooperation with others.",
      "Able to understand the feelings of others and steer",
      "events for harmony of the group."}},
    {{"",  // Scorpio
      "Intense and reserved, with great depth of feeling",
      "behind a controlled exterior. Perceptive and",
      "determined. Does not give up easily."}},
    {{"",  // Sagittarius
      "Open, friendly and optimistic, with a love of freedom",
      "and adventure. Seeks wider horizons through travel and",
      "study. Honest and outspoken."}},
    {{"",  // Capricornus
      "Serious, composed and ambitious, with a strong sense of",
      "responsibility. Works patiently toward long-term goals.",
      "Respects tradition and authority."}},
    {{"",  // Aquarius
      "Friendly yet independent, with an original outlook on",
      "life. Interested in people, groups and new ideas.",
      "Values freedom and fairness."}},
    {{"",  // Pisces
      "Gentle, receptive and imaginative, easily moved by the",
      "feelings of others. Intuitive and compassionate. Needs",
      "time for quiet reflection."}},
}};
// clang-format on
