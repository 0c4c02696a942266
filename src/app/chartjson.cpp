// The chart as one JSON object: the numbers the program holds, each printed
// so that it reads back to the same double (a single widened to double), and
// the names and codes the report shows for them.
#include <charconv>
#include <cmath>

#include "commandline.h"
#include "console/console.h"
#include "report/report.h"

namespace {

// Aspect order: positions 1..10 of AspectLongitudes, as BodyIndex.
constexpr int kAspectOrder[kBodies + 1] = {
    0, kSun, kMoon, kMercury, kVenus, kMars, kJupiter, kSaturn, kUranus, kNeptune, kPluto};

// The shortest text that reads back to the same double; null for the
// infinities and NaN, which JSON cannot hold.
void AppendNumber(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  out.append(text, result.ptr);
}

// Text of code page 437 characters as a JSON string, trailing blanks cut.
void AppendString(std::string& out, std::string_view cp437) {
  cp437 = cp437.substr(0, cp437.find_last_not_of(' ') + 1);
  out += '"';
  for (const char c : cp437) {
    if (c == '"' || c == '\\') out += '\\';
    // Every code shows as a printable character: nothing else needs escaping.
    if (c >= 0x20 && c < 0x7F) {
      out += c;
    } else {
      out += Cp437ToUtf8(std::string_view(&c, 1));
    }
  }
  out += '"';
}

// A name from the report's tables; they hold no character JSON must escape.
void AppendName(std::string& out, std::string_view name) {
  out += '"';
  out += name;
  out += '"';
}

void AppendKey(std::string& out, std::string_view key) {
  AppendName(out, key);
  out += ':';
}

void AppendField(std::string& out, std::string_view key, double value) {
  AppendKey(out, key);
  AppendNumber(out, value);
}

void AppendBody(std::string& out, const ChartRecord& chart, int body) {
  const double longitude = chart.geoLongitude[body];
  AppendKey(out, BodyName(body));
  out += '{';
  AppendField(out, "longitude", longitude);
  out += ",\"sign\":";
  const int sign = BodySignIndex(longitude);
  if (sign == 0) {
    out += "null";
  } else {
    AppendName(out, SignName(sign));
  }
  out += ',';
  const auto single = static_cast<float>(longitude);
  AppendField(out, "degreesInSign",
              signOfLongitude(single) == 0 ? std::nan("") : DegreesInSign(single));
  out += ',';
  AppendField(out, "distance", chart.geoDistance[body]);
  if (body <= kPluto) {
    out += ',';
    AppendField(out, "helioLongitude", chart.helioLongitude[body]);
    out += ',';
    AppendField(out, "helioDistance", chart.helioDistance[body]);
  }
  out += '}';
}

void AppendCusps(std::string& out, std::string_view key, const std::array<float, 14>& cusps) {
  AppendKey(out, key);
  out += '[';
  for (int house = 1; house <= 12; ++house) {
    if (house > 1) out += ',';
    AppendNumber(out, cusps[house]);
  }
  out += ']';
}

void AppendHouses(std::string& out, const BirthData& birth, const ChartRecord& chart) {
  AppendKey(out, "houses");
  HouseCusps cusps;
  if (!ComputeHouses(chart, birth.latitude, cusps)) {
    out += "null";
    return;
  }
  out += '{';
  AppendCusps(out, "placidus", cusps.placidusCusp);
  out += ',';
  AppendCusps(out, "equal", cusps.equalCusp);
  out += '}';
}

void AppendAspects(std::string& out, const ChartRecord& chart) {
  const BodyArrayF longitude = AspectLongitudes(chart);
  AppendKey(out, "aspects");
  out += '[';
  for (int i = 1; i < kBodies; ++i) {
    for (int j = i + 1; j <= kBodies; ++j) {
      if (out.back() != '[') out += ',';
      out += "{\"bodies\":[";
      AppendName(out, BodyName(kAspectOrder[i]));
      out += ',';
      AppendName(out, BodyName(kAspectOrder[j]));
      out += "],\"code\":";
      AppendName(out, aspectCode(longitude[i], longitude[j]));
      out += '}';
    }
  }
  out += ']';
}

// The pairs, r before s in BodyIndex order, as the report lists them.
void AppendPairs(std::string& out, std::string_view key, const ChartRecord& chart,
                 bool (*holds)(double, double)) {
  AppendKey(out, key);
  out += '[';
  for (int r = 1; r < kBodies; ++r) {
    for (int s = r + 1; s <= kBodies; ++s) {
      if (!holds(chart.geoLongitude[r], chart.geoLongitude[s])) continue;
      if (out.back() != '[') out += ',';
      out += '[';
      AppendName(out, BodyName(r));
      out += ',';
      AppendName(out, BodyName(s));
      out += ']';
    }
  }
  out += ']';
}

}  // namespace

void AppendChartJson(std::string& out, const BirthData& birth, const ChartRecord& chart) {
  out += '{';
  AppendKey(out, "name");
  AppendString(out, birth.name);
  out += ',';
  AppendField(out, "julianDay", chart.julianDay);
  out += ',';
  AppendField(out, "localSiderealTime", chart.localSiderealTime);
  out += ',';
  AppendField(out, "ascendant", chart.ascendant);
  out += ',';
  AppendField(out, "moonPhaseAngle", chart.moonPhaseAngle);
  out += ",\"bodies\":{";
  for (int position = 1; position <= kBodies; ++position) {
    if (position > 1) out += ',';
    AppendBody(out, chart, kAspectOrder[position]);
  }
  out += "},";
  AppendHouses(out, birth, chart);
  out += ',';
  AppendAspects(out, chart);
  out += ',';
  AppendPairs(out, "oppositions", chart, InOpposition);
  out += ',';
  AppendPairs(out, "conjunctions", chart, InConjunction);
  out += "}\n";
}
