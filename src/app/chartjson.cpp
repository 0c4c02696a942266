// The chart as one JSON object: the numbers the program holds, each printed
// so that it reads back to the same double (a single widened to double), and
// the names and codes the report shows for them. A batch writes one for
// every chart, so the text goes straight into room reserved for it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "commandline.h"
#include "console/console.h"
#include "places.h"
#include "report/report.h"

namespace {

constexpr int kPairs = kBodies * (kBodies - 1) / 2;

// A fixed piece of text, copied whole (a constant size copies quickest) and
// then counted by its length.
struct Piece {
  static constexpr std::size_t kRoom = 48;
  std::array<char, kRoom> text{};
  std::size_t size = 0;
  Piece() = default;
  explicit Piece(const std::string& from) : size(std::min(from.size(), kRoom)) {
    std::copy_n(from.begin(), size, text.begin());
  }
};

// The fixed pieces of the text, built once from the report's names.
struct Pieces {
  std::array<Piece, kBodies + 1> bodyKey;  // "Sun":{"longitude":  (aspect order)
  std::array<Piece, 13> sign;              // "Aries" .. "Pisces"
  std::array<Piece, kPairs> aspect;        // {"bodies":["Sun","Moon"],"code":"
  std::array<std::array<Piece, kBodies + 1>, kBodies + 1> pair;  // ["Mercury","Sun"]
  Pieces() {
    const auto quoted = [](std::string_view name) { return '"' + std::string(name) + '"'; };
    for (int p = 1; p <= kBodies; ++p) {
      bodyKey[p] = Piece(quoted(BodyName(aspectOrder[p])) + ":{\"longitude\":");
    }
    for (int s = 1; s <= 12; ++s) sign[s] = Piece(quoted(SignName(s)));
    std::size_t k = 0;
    for (int i = 1; i < kBodies; ++i) {
      for (int j = i + 1; j <= kBodies; ++j) {
        aspect[k++] = Piece("{\"bodies\":[" + quoted(BodyName(aspectOrder[i])) + "," +
                            quoted(BodyName(aspectOrder[j])) + "],\"code\":\"");
      }
    }
    for (int r = 1; r <= kBodies; ++r) {
      for (int s = 1; s <= kBodies; ++s) {
        pair[r][s] = Piece("[" + quoted(BodyName(r)) + "," + quoted(BodyName(s)) + "]");
      }
    }
  }
};

const Pieces& TextPieces() {
  static const Pieces pieces;
  return pieces;
}

// Writes at a cursor into room the caller has reserved.
struct Writer {
  char* at;
  void Put(std::string_view text) {
    std::memcpy(at, text.data(), text.size());
    at += text.size();
  }
  void Put(char c) { *at++ = c; }
  // Copies all the piece's room; the room left for a chart holds that.
  void Put(const Piece& piece) {
    std::memcpy(at, piece.text.data(), Piece::kRoom);
    at += piece.size;
  }
  // The shortest text that reads back to the same double; null for the
  // infinities and NaN, which JSON cannot hold. At most 24 characters.
  void Number(double value) {
    if (!std::isfinite(value)) {
      Put("null");
      return;
    }
    Put(ShortestDecimal(value));
  }
  // Text of code page 437 characters as a JSON string, trailing blanks cut;
  // at most 2 + 3 per character.
  void String(std::string_view cp437) {
    cp437 = cp437.substr(0, cp437.find_last_not_of(' ') + 1);
    Put('"');
    for (const char c : cp437) {
      if (c == '"' || c == '\\') Put('\\');
      // Every code shows as a printable character: nothing else needs escaping.
      if (c >= 0x20 && c < 0x7F) {
        Put(c);
      } else {
        Put(Cp437ToUtf8(std::string_view(&c, 1)));
      }
    }
    Put('"');
  }
  // UTF-8 text as a JSON string, at most kMostText bytes of it (cut before a
  // character that would not fit whole); at most 2 + 6 per byte.
  static constexpr std::size_t kMostText = 256;
  void Utf8String(std::string_view text) {
    if (text.size() > kMostText) {
      std::size_t end = kMostText;
      while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
      text = text.substr(0, end);
    }
    Put('"');
    for (const char c : text) {
      if (c == '"' || c == '\\') {
        Put('\\');
        Put(c);
      } else if (static_cast<unsigned char>(c) < 0x20) {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
        Put(escaped);
      } else {
        Put(c);
      }
    }
    Put('"');
  }
};

// A birth in a zone by name: the zone, its name then, the offset and the
// universal time used, and the place when one was chosen.
void WriteZone(Writer& out, const BirthData& birth) {
  if (birth.zoneName.empty() || !birth.zoneOffsetDays) return;
  const double offsetSeconds = -*birth.zoneOffsetDays * 86400;
  out.Put(",\"zone\":{\"name\":");
  out.Utf8String(birth.zoneName);
  out.Put(",\"abbreviation\":");
  out.Utf8String(birth.zoneAbbreviation);
  out.Put(",\"utcOffset\":");
  out.Utf8String(OffsetText(offsetSeconds));
  out.Put(",\"universalTime\":");
  out.Utf8String(UniversalTimeText(BirthClock(birth), offsetSeconds));
  out.Put('}');
  if (birth.place.empty()) return;
  out.Put(",\"place\":");
  out.Utf8String(birth.place);
}

void WriteBody(Writer& out, const ChartRecord& chart, int position) {
  const Pieces& pieces = TextPieces();
  const int body = aspectOrder[position];
  const double longitude = chart.geoLongitude[body];
  out.Put(pieces.bodyKey[position]);
  out.Number(longitude);
  out.Put(",\"sign\":");
  const int sign = BodySignIndex(longitude);
  if (sign == 0) {
    out.Put("null");
  } else {
    out.Put(pieces.sign[sign]);
  }
  out.Put(",\"degreesInSign\":");
  out.Number(DegreesInSign(static_cast<float>(longitude)));
  out.Put(",\"distance\":");
  out.Number(chart.geoDistance[body]);
  if (body <= kPluto) {
    out.Put(",\"helioLongitude\":");
    out.Number(chart.helioLongitude[body]);
    out.Put(",\"helioDistance\":");
    out.Number(chart.helioDistance[body]);
  }
  out.Put('}');
}

void WriteCusps(Writer& out, const std::array<float, 14>& cusps) {
  out.Put('[');
  for (int house = 1; house <= 12; ++house) {
    if (house > 1) out.Put(',');
    out.Number(cusps[house]);
  }
  out.Put(']');
}

void WriteHouses(Writer& out, const ChartRecord& chart) {
  if (!chart.hasHouses) {
    out.Put("\"houses\":null");
    return;
  }
  out.Put("\"houses\":{\"placidus\":");
  WriteCusps(out, chart.houses.placidusCusp);
  out.Put(",\"equal\":");
  WriteCusps(out, chart.houses.equalCusp);
  out.Put('}');
}

void WriteAspects(Writer& out, const ChartRecord& chart) {
  const Pieces& pieces = TextPieces();
  out.Put("\"aspects\":[");
  std::size_t k = 0;
  for (int i = 1; i < kBodies; ++i) {
    for (int j = i + 1; j <= kBodies; ++j) {
      if (k > 0) out.Put(',');
      out.Put(pieces.aspect[k++]);
      out.Put(chart.aspectCodes[i][j]);
      out.Put("\"}");
    }
  }
  out.Put(']');
}

// The pairs, r before s in BodyIndex order, as the report lists them.
void WritePairs(Writer& out, std::string_view key, const PairTable<bool>& holds) {
  const Pieces& pieces = TextPieces();
  out.Put(key);
  out.Put('[');
  bool first = true;
  for (int r = 1; r < kBodies; ++r) {
    for (int s = r + 1; s <= kBodies; ++s) {
      if (!holds[r][s]) continue;
      if (!first) out.Put(',');
      first = false;
      out.Put(pieces.pair[r][s]);
    }
  }
  out.Put(']');
}

}  // namespace

char* WriteChartJson(char* at, const BirthData& birth, const ChartRecord& chart) {
  Writer out{at};
  out.Put("{\"name\":");
  out.String(birth.name);
  WriteZone(out, birth);
  out.Put(",\"julianDay\":");
  out.Number(chart.julianDay);
  out.Put(",\"localSiderealTime\":");
  out.Number(chart.localSiderealTime);
  out.Put(",\"ascendant\":");
  out.Number(chart.ascendant);
  out.Put(",\"moonPhaseAngle\":");
  out.Number(chart.moonPhaseAngle);
  out.Put(",\"bodies\":{");
  for (int position = 1; position <= kBodies; ++position) {
    if (position > 1) out.Put(',');
    WriteBody(out, chart, position);
  }
  out.Put("},");
  WriteHouses(out, chart);
  out.Put(',');
  WriteAspects(out, chart);
  WritePairs(out, ",\"oppositions\":", chart.inOpposition);
  WritePairs(out, ",\"conjunctions\":", chart.inConjunction);
  out.Put("}\n");
  return out.at;
}

std::string ChartJson(const BirthData& birth, const ChartRecord& chart) {
  std::string text(kMostChartJsonBytes, '\0');
  text.resize(static_cast<std::size_t>(WriteChartJson(text.data(), birth, chart) - text.data()));
  return text;
}
