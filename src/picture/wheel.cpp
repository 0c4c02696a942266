// The chart wheel as SVG: the ring of the signs with their degree ticks, the
// house cusps and the four axes, the bodies at their longitudes (spread
// apart where they crowd, with a leader to the true place), the aspects
// between them, a title block and a key. The ascendant stands on the left
// and the zodiac runs counter-clockwise, as on every printed chart.
#include <array>
#include <cmath>

#include "picturetext.h"
#include "report/report.h"

namespace {

// clang-format off
// Canvas and radii, in SVG user units. A body's four texts stand on one
// spoke; two texts on a spoke are as far apart as the diagonal of their
// two half-boxes, so that they never meet at any angle.
constexpr int kWidth = 900, kHeight = 1020;
constexpr double kCentreX = 450, kCentreY = 530;
constexpr double kOuterRadius = 370;       // outer rim of the sign ring
constexpr double kSignRingInner = 325;     // inner rim of the sign ring
constexpr double kSignGlyphRadius = 347.5;
constexpr double kTickRim = 310;           // the degree ticks stand on this circle
constexpr double kGlyphRadius = 290;       // body glyphs
constexpr double kDegreeRadius = 262;      // "12°"
constexpr double kBodySignRadius = 241;    // the body's sign
constexpr double kMinuteRadius = 221;      // "43′"
constexpr double kHouseRingOuter = 211;    // house numbers between this and
constexpr double kAspectRadius = 189;      // the aspect circle
constexpr double kAxisEnd = 380;
constexpr double kAxisLabelRadius = 402;
constexpr double kGlyphSize = 22, kDegreeSize = 12, kBodySignSize = 12, kMinuteSize = 11;
constexpr double kSignGlyphSize = 26, kHouseNumberSize = 11, kAxisNameSize = 15, kAxisDegreeSize = 12;
constexpr double kAxisGap = 18;        // degrees kept between two axis labels
constexpr double kHouseNumberGap = 6;  // and between two house numbers

constexpr std::string_view kFonts =
    "DejaVu Sans, Noto Sans Symbols, Noto Sans Symbols2, Segoe UI Symbol, Apple Symbols, "
    "Symbola, Arial Unicode MS, sans-serif";

struct Palette {
  std::string_view background, ink, faint, ringFill, houseFill, aspectFill;
  std::array<std::string_view, 4> elements;  // fire, earth, air, water
  std::array<std::string_view, 7> aspects;   // by AspectKind
};
constexpr Palette kLight = {"#ffffff", "#1b1b1f", "#8a8a94", "#f3efe6", "#faf8f3", "#ffffff",
                            {"#c0392b", "#2e7d32", "#b7791f", "#1f5fa8"},
                            {"#9a6b00", "#d9480f", "#1971c2", "#c92a2a", "#2b8a3e", "#862e9c", "#c92a2a"}};
constexpr Palette kDark = {"#15171c", "#e9e7e2", "#8d8f99", "#22262f", "#1b1e25", "#15171c",
                           {"#ff7b6b", "#7bd88f", "#f2c94c", "#74b3ff"},
                           {"#f5c542", "#ff922b", "#4dabf7", "#ff6b6b", "#69db7c", "#da77f2", "#ff6b6b"}};

// The aspect codes the chart holds, with how the wheel draws them.
struct AspectKind {
  std::string_view code, name, angle, dash;
  double width;
};
constexpr std::array<AspectKind, 7> kAspectKinds = {{
    {"Co", "Conjunction", "0", "", 2.2},
    {"Ss", "Semi-square", "45", "2 4", 1.4},
    {"Sx", "Sextile", "60", "8 4", 1.4},
    {"Sq", "Square", "90", "", 1.6},
    {"Tr", "Trine", "120", "", 1.6},
    {"Qu", "Quincunx", "150", "8 3 2 3", 1.4},
    {"Op", "Opposition", "180", "12 5", 1.8},
}};
// clang-format on

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

struct Point {
  double x = 0, y = 0;
};

// The wheel being written: where longitudes go, the colours, the output.
struct Wheel {
  std::string& out;
  double ascendant;  // longitude drawn on the left, degrees
  const Palette& palette;

  // A longitude (degrees) at `radius` from the centre: the ascendant at the
  // left, longitudes growing counter-clockwise.
  Point At(double longitude, double radius) const {
    const double theta = (180.0 + longitude - ascendant) * kRadiansPerDegree;
    return {kCentreX + radius * std::cos(theta), kCentreY - radius * std::sin(theta)};
  }

  void Attribute(std::string_view name, double value) {
    out += ' ';
    out += name;
    out += "=\"";
    AppendNumber(out, value);
    out += '"';
  }
  void Attribute(std::string_view name, std::string_view value) {
    out += ' ';
    out += name;
    out += "=\"";
    AppendEscaped(out, value);
    out += '"';
  }
  void Line(Point a, Point b, std::string_view stroke, double width, std::string_view dash = {},
            std::string_view cls = {}) {
    out += "<line";
    if (!cls.empty()) Attribute("class", cls);
    Attribute("x1", a.x);
    Attribute("y1", a.y);
    Attribute("x2", b.x);
    Attribute("y2", b.y);
    Attribute("stroke", stroke);
    Attribute("stroke-width", width);
    if (!dash.empty()) Attribute("stroke-dasharray", dash);
    out += "/>";
  }
  void Circle(double radius, std::string_view fill, std::string_view stroke, double width) {
    out += "<circle";
    Attribute("cx", kCentreX);
    Attribute("cy", kCentreY);
    Attribute("r", radius);
    Attribute("fill", fill);
    Attribute("stroke", stroke);
    Attribute("stroke-width", width);
    out += "/>";
  }
  // Text centred on `at` (or starting/ending there with anchor "start" or
  // "end"); the baseline sits so that the letters' middle is at at.y.
  void Text(Point at, double size, std::string_view text, std::string_view fill,
            std::string_view cls, std::string_view anchor = "middle", bool bold = false) {
    out += "<text";
    Attribute("class", cls);
    Attribute("x", at.x);
    Attribute("y", at.y + 0.35 * size);
    Attribute("font-size", size);
    if (anchor != "start") Attribute("text-anchor", anchor);
    if (bold) out += " font-weight=\"bold\"";
    Attribute("fill", fill);
    out += '>';
    AppendEscaped(out, text);
    out += "</text>";
  }
};

std::string DegreesText(DegreesMinutes dm) { return std::to_string(dm.degrees) + "\u00B0"; }
std::string MinutesText(DegreesMinutes dm) {
  return (dm.minutes < 10 ? "0" : "") + std::to_string(dm.minutes) + "\u2032";
}

std::string_view ElementColour(const Palette& palette, int sign) {
  return palette.elements[static_cast<std::size_t>((sign - 1) % 4)];
}

void DrawSignRing(Wheel& wheel) {
  const Palette& p = wheel.palette;
  wheel.Circle(kOuterRadius, p.ringFill, p.ink, 1.6);
  wheel.Circle(kSignRingInner, p.houseFill, p.ink, 1);
  wheel.Circle(kTickRim, "none", p.faint, 0.8);
  for (int degree = 0; degree < 360; ++degree) {
    const double length = degree % 30 == 0 ? 0 : degree % 5 == 0 ? 10 : 5;
    if (degree % 30 == 0) {
      wheel.Line(wheel.At(degree, kTickRim), wheel.At(degree, kOuterRadius), p.ink, 1.2);
    } else {
      wheel.Line(wheel.At(degree, kTickRim), wheel.At(degree, kTickRim + length), p.faint,
                 degree % 5 == 0 ? 1 : 0.6);
    }
  }
  for (int sign = 1; sign <= 12; ++sign) {
    wheel.Text(wheel.At(30.0 * sign - 15.0, kSignGlyphRadius), kSignGlyphSize, SignGlyph(sign),
               ElementColour(p, sign), "sign");
  }
}

// Cusp longitudes 1..12 of the houses drawn; false when none are.
bool DrawnCusps(const ChartRecord& chart, HouseSystem system, std::array<double, 13>& cusps) {
  if (!chart.hasHouses) return false;
  const auto& table =
      system == HouseSystem::placidus ? chart.houses.placidusCusp : chart.houses.equalCusp;
  for (int h = 1; h <= 12; ++h)
    cusps[static_cast<std::size_t>(h)] = table[static_cast<std::size_t>(h)];
  return true;
}

// Labels (angles, degrees) closer than `gap` push each other apart, half
// each way; a few passes settle a dozen of them.
template <std::size_t N>
void PushApart(std::array<double, N>& at, double gap) {
  for (int pass = 0; pass < 30; ++pass) {
    bool moved = false;
    for (std::size_t i = 0; i < N; ++i) {
      for (std::size_t j = i + 1; j < N; ++j) {
        const double d = std::remainder(at[j] - at[i], 360.0);
        if (std::fabs(d) >= gap) continue;
        // A little more than the overlap, so that the passes end.
        const double push = (gap - std::fabs(d)) / 2 * 1.05 * (d < 0 ? -1 : 1);
        at[i] -= push;
        at[j] += push;
        moved = true;
      }
    }
    if (!moved) return;
  }
}

// The cusps as faint spokes, but for those the axes already draw (Placidus
// 1, 4, 7 and 10; equal 1 and 7), and the house numbers between them.
void DrawHouses(Wheel& wheel, const ChartRecord& chart, const std::array<double, 13>& cusps) {
  const double axes[] = {chart.ascendant, chart.ascendant + 180.0, Midheaven(chart),
                         Midheaven(chart) + 180.0};
  const Palette& p = wheel.palette;
  wheel.Circle(kHouseRingOuter, "none", p.faint, 0.8);
  for (int h = 1; h <= 12; ++h) {
    const double cusp = cusps[static_cast<std::size_t>(h)];
    bool onAxis = false;
    for (const double axis : axes)
      onAxis = onAxis || std::fabs(std::remainder(cusp - axis, 360.0)) < 0.01;
    if (!onAxis) {
      wheel.out += "<g class=\"cusp\" data-house=\"" + std::to_string(h) + "\">";
      wheel.Line(wheel.At(cusp, kAspectRadius), wheel.At(cusp, kTickRim), p.faint, 1);
      wheel.out += "</g>";
    }
  }
  // Each number in the middle of its house; where high latitudes squeeze
  // or fold the houses, the numbers make room for one another.
  std::array<double, 12> middles{};
  for (int h = 1; h <= 12; ++h) {
    const double cusp = cusps[static_cast<std::size_t>(h)];
    double next = cusps[static_cast<std::size_t>(h % 12 + 1)];
    if (next < cusp) next += 360.0;
    middles[static_cast<std::size_t>(h - 1)] = (cusp + next) / 2;
  }
  PushApart(middles, kHouseNumberGap);
  for (int h = 1; h <= 12; ++h) {
    wheel.Text(
        wheel.At(middles[static_cast<std::size_t>(h - 1)], (kHouseRingOuter + kAspectRadius) / 2),
        kHouseNumberSize, std::to_string(h), p.faint, "house");
  }
}

struct Axis {
  std::string_view name;
  double longitude;
};

// The ascendant-descendant and midheaven-imum coeli lines, across the wheel
// from the aspect circle out past the sign ring, each end labelled with its
// name and place; labels that would meet push each other apart.
void DrawAxes(Wheel& wheel, const ChartRecord& chart) {
  const Palette& p = wheel.palette;
  const double asc = chart.ascendant;
  const double mc = Midheaven(chart);
  const std::array<Axis, 4> axes = {{{"ASC", asc},
                                     {"DSC", std::fmod(asc + 180.0, 360.0)},
                                     {"MC", mc},
                                     {"IC", std::fmod(mc + 180.0, 360.0)}}};
  for (const Axis& axis : axes) {
    wheel.out += "<g class=\"axis\" data-axis=\"";
    wheel.out += axis.name;
    wheel.out += "\">";
    wheel.Line(wheel.At(axis.longitude, kAspectRadius), wheel.At(axis.longitude, kAxisEnd), p.ink,
               2);
    wheel.out += "</g>";
  }
  std::array<double, 4> at{};
  for (std::size_t i = 0; i < axes.size(); ++i) at[i] = axes[i].longitude;
  PushApart(at, kAxisGap);
  for (std::size_t i = 0; i < axes.size(); ++i) {
    const Axis& axis = axes[i];
    const SignPlace place = CuspSignPlace(axis.longitude);
    const Point label = wheel.At(at[i], kAxisLabelRadius);
    wheel.Text({label.x, label.y - 8}, kAxisNameSize, axis.name, p.ink, "axis-name", "middle",
               true);
    wheel.Text(
        {label.x, label.y + 9}, kAxisDegreeSize,
        DegreesText(place.inSign) + std::string(SignGlyph(place.sign)) + MinutesText(place.inSign),
        p.ink, "axis-place");
  }
}

void DrawBodies(Wheel& wheel, const ChartRecord& chart) {
  const Palette& p = wheel.palette;
  BodyAngles longitudes{};
  for (int b = 1; b <= kBodies; ++b)
    longitudes[static_cast<std::size_t>(b)] = chart.geoLongitude[static_cast<std::size_t>(b)];
  const BodyAngles shown = SpreadAngles(longitudes, kBodyGap);
  for (int b = 1; b <= kBodies; ++b) {
    const double longitude = longitudes[static_cast<std::size_t>(b)];
    const double at = shown[static_cast<std::size_t>(b)];
    const SignPlace place = BodySignPlace(longitude);
    wheel.out += "<g class=\"body\"><title>";
    AppendEscaped(wheel.out, std::string(BodyName(b)) + " " + DegreesText(place.inSign) +
                                 MinutesText(place.inSign) + " " +
                                 std::string(SignName(place.sign)));
    wheel.out += "</title>";
    // The true place: a tick on the rim, a dot on the aspect circle, and a
    // leader from the rim to the glyph.
    wheel.Line(wheel.At(longitude, kTickRim), wheel.At(longitude, kTickRim - 6), p.ink, 2);
    wheel.Line(wheel.At(longitude, kTickRim - 6), wheel.At(at, kGlyphRadius + 13), p.faint, 0.8);
    wheel.Text(wheel.At(at, kGlyphRadius), kGlyphSize, BodyGlyph(b), p.ink, "glyph");
    wheel.Text(wheel.At(at, kDegreeRadius), kDegreeSize, DegreesText(place.inSign), p.ink,
               "degree");
    wheel.Text(wheel.At(at, kBodySignRadius), kBodySignSize, SignGlyph(place.sign),
               place.sign == 0 ? p.ink : ElementColour(p, place.sign), "body-sign");
    wheel.Text(wheel.At(at, kMinuteRadius), kMinuteSize, MinutesText(place.inSign), p.ink,
               "minute");
    wheel.out += "</g>";
  }
}

const AspectKind* FindAspectKind(std::string_view code) {
  for (const AspectKind& kind : kAspectKinds) {
    if (kind.code == code) return &kind;
  }
  return nullptr;
}

void DrawAspects(Wheel& wheel, const ChartRecord& chart) {
  const Palette& p = wheel.palette;
  wheel.Circle(kAspectRadius, p.aspectFill, p.ink, 1);
  for (int i = 1; i < kBodies; ++i) {
    for (int j = i + 1; j <= kBodies; ++j) {
      const AspectKind* kind = FindAspectKind(
          chart.aspectCodes[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
      if (kind == nullptr) continue;
      const int r = aspectOrder[static_cast<std::size_t>(i)];
      const int s = aspectOrder[static_cast<std::size_t>(j)];
      const auto colour = p.aspects[static_cast<std::size_t>(kind - kAspectKinds.data())];
      wheel.out += "<g class=\"aspect\" data-kind=\"";
      wheel.out += kind->code;
      wheel.out += "\"><title>";
      wheel.out +=
          std::string(BodyName(r)) + " " + std::string(kind->name) + " " + std::string(BodyName(s));
      wheel.out += "</title>";
      wheel.Line(wheel.At(chart.geoLongitude[static_cast<std::size_t>(r)], kAspectRadius),
                 wheel.At(chart.geoLongitude[static_cast<std::size_t>(s)], kAspectRadius), colour,
                 kind->width, kind->dash);
      wheel.out += "</g>";
    }
  }
  for (int b = 1; b <= kBodies; ++b) {
    const Point at = wheel.At(chart.geoLongitude[static_cast<std::size_t>(b)], kAspectRadius);
    wheel.out += "<circle";
    wheel.Attribute("cx", at.x);
    wheel.Attribute("cy", at.y);
    wheel.out += " r=\"2.5\"";
    wheel.Attribute("fill", p.ink);
    wheel.out += "/>";
  }
}

void DrawTitle(Wheel& wheel, const BirthData& birth, const ChartRecord& chart, bool houses,
               HouseSystem system) {
  const Palette& p = wheel.palette;
  const std::string name = DisplayName(birth);
  wheel.Text({24, 36}, 26, name.empty() ? "Natal chart" : name, p.ink, "title-name", "start", true);
  wheel.Text({24, 66}, 16, BirthDateText(birth) + ", " + BirthTimeText(birth), p.ink, "title-date",
             "start");
  wheel.Text({24, 90}, 16, CoordinatesText(birth), p.ink, "title-place", "start");
  const SignPlace asc = CuspSignPlace(chart.ascendant);
  wheel.Text({876, 36}, 15,
             "Ascendant " + DegreesText(asc.inSign) + MinutesText(asc.inSign) + " " +
                 std::string(SignName(asc.sign)),
             p.ink, "title-ascendant", "end");
  wheel.Text({876, 62}, 15,
             houses ? (system == HouseSystem::placidus ? "Placidus houses" : "Equal houses")
                    : std::string(kNoHousesNotice),
             houses ? p.ink : p.aspects[3] /* the squares' red */, "title-houses", "end");
}

// The aspect kinds in two rows under the wheel: a stroke and its name.
void DrawKey(Wheel& wheel) {
  const Palette& p = wheel.palette;
  for (std::size_t k = 0; k < kAspectKinds.size(); ++k) {
    const AspectKind& kind = kAspectKinds[k];
    const double x = 40 + static_cast<double>(k % 4) * 210;
    const double y = k < 4 ? 972 : 1000;
    wheel.Line({x, y}, {x + 34, y}, p.aspects[k], kind.width + 0.4, kind.dash);
    wheel.Text({x + 42, y}, 13, std::string(kind.name) + " " + std::string(kind.angle) + "\u00B0",
               p.ink, "key", "start");
  }
}

}  // namespace

void AppendWheelSvg(std::string& out, const BirthData& birth, const ChartRecord& chart,
                    WheelStyle style, bool standalone) {
  const Palette& palette = style.theme == Theme::light ? kLight : kDark;
  Wheel wheel{out, std::isfinite(chart.ascendant) ? double{chart.ascendant} : 0.0, palette};
  if (standalone) out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"wheel\"";
  out += " viewBox=\"0 0 " + std::to_string(kWidth) + " " + std::to_string(kHeight) + "\"";
  if (standalone) {
    wheel.Attribute("width", kWidth);
    wheel.Attribute("height", kHeight);
  }
  out += " role=\"img\">\n<title>";
  const std::string name = DisplayName(birth);
  AppendEscaped(out, "Chart wheel" + (name.empty() ? std::string() : " of " + name) + ", " +
                         BirthDateText(birth) + ", " + BirthTimeText(birth));
  out += "</title>\n<g";
  wheel.Attribute("font-family", kFonts);
  out += ">\n<rect";
  wheel.Attribute("width", kWidth);
  wheel.Attribute("height", kHeight);
  wheel.Attribute("fill", palette.background);
  out += "/>\n";
  DrawTitle(wheel, birth, chart, chart.hasHouses, style.houses);
  out += "\n";
  DrawSignRing(wheel);
  out += "\n";
  std::array<double, 13> cusps{};
  const bool houses = DrawnCusps(chart, style.houses, cusps);
  DrawAspects(wheel, chart);
  out += "\n";
  if (houses) DrawHouses(wheel, chart, cusps);
  DrawAxes(wheel, chart);
  out += "\n";
  DrawBodies(wheel, chart);
  out += "\n";
  DrawKey(wheel);
  out += "\n</g>\n</svg>\n";
}

std::string WheelSvg(const BirthData& birth, const ChartRecord& chart, WheelStyle style) {
  std::string out;
  out.reserve(64 * 1024);
  AppendWheelSvg(out, birth, chart, style, true);
  return out;
}
