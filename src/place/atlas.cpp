// The atlas: GeoNames' towns read from their file, found by name.
#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "place/place.h"

namespace {

// The fields of one line, split at tabs; false when the count differs.
template <std::size_t N>
bool SplitFields(std::string_view line, std::array<std::string_view, N>& fields) {
  for (std::size_t i = 0; i < N; ++i) {
    const std::size_t tab = line.find('\t');
    if ((tab == std::string_view::npos) != (i + 1 == N)) return false;
    fields[i] = line.substr(0, tab);
    if (tab != std::string_view::npos) line.remove_prefix(tab + 1);
  }
  return true;
}

template <typename T>
bool ParseNumber(std::string_view text, T& value) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// A coordinate as the atlas writes it, "-34.61315": the whole digits over a
// power of ten, one division of two exact numbers, so the double nearest to
// the text, as a full decimal reader gives it (and without one, which the web
// build's C++ library lacks).
bool ParseNumber(std::string_view text, double& value) {
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  const std::size_t point = text.find('.');
  std::string digits(text.substr(0, point));
  if (point != std::string_view::npos) digits += text.substr(point + 1);
  const std::size_t decimals = point == std::string_view::npos ? 0 : text.size() - point - 1;
  std::uint64_t whole = 0;
  if (digits.empty() || digits.size() > 15 || decimals > 15 || !ParseNumber(digits, whole)) {
    return false;
  }
  double scale = 1;
  for (std::size_t i = 0; i < decimals; ++i) scale *= 10;
  value = static_cast<double>(whole) / scale;
  if (negative) value = -value;
  return true;
}

// Reads the atlas's lines one after another.
class LineCursor {
 public:
  explicit LineCursor(std::string_view text) : text_(text) {}
  std::size_t position() const { return at_; }
  // The next line, without its end; false at the end of the text or when
  // the last line has no end (a cut file).
  bool Next(std::string_view& line) {
    const std::size_t end = text_.find('\n', at_);
    if (end == std::string_view::npos) return false;
    line = text_.substr(at_, end - at_);
    at_ = end + 1;
    return true;
  }
  // A line "word N": its N.
  bool Count(std::string_view word, std::uint32_t& count) {
    std::string_view line;
    return Next(line) && line.starts_with(word) && line.size() > word.size() &&
           line[word.size()] == ' ' && ParseNumber(line.substr(word.size() + 1), count);
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

constexpr std::string_view kMagic = "starcompass atlas 1";
// Far beyond GeoNames' every town: a count past it is a damaged file.
constexpr std::uint32_t kMostRecords = 10'000'000;

}  // namespace

std::string PlaceLabel(const Place& place) {
  std::string label = place.name;
  if (!place.region.empty()) label += ", " + place.region;
  return label + ", " + place.country;
}

Atlas Atlas::Read(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return Atlas{};
  std::ostringstream contents;
  contents << file.rdbuf();
  if (!file && !file.eof()) {
    Atlas atlas;
    atlas.status_ = AtlasStatus::damaged;
    return atlas;
  }
  return FromText(std::move(contents).str());
}

Atlas Atlas::FromText(std::string text) {
  Atlas atlas;
  atlas.text_ = std::move(text);
  atlas.status_ = atlas.ReadText() ? AtlasStatus::ok : AtlasStatus::damaged;
  if (atlas.status_ != AtlasStatus::ok) {
    atlas.zones_.clear();
    atlas.places_.clear();
    atlas.keys_.clear();
    atlas.text_.clear();
  }
  return atlas;
}

// The header and the lines' places; every key checked (in order, naming a
// place). Place lines are checked when they are found.
bool Atlas::ReadText() {
  if (text_.size() >= UINT32_MAX) return false;
  LineCursor cursor(text_);
  std::string_view line;
  std::uint32_t count = 0;
  if (!cursor.Next(line) || line != kMagic) return false;
  if (!cursor.Count("zones", count) || count > kMostRecords) return false;
  for (std::uint32_t i = 0; i < count; ++i) {
    if (!cursor.Next(line)) return false;
    zones_.push_back(line);
  }
  if (!cursor.Count("places", count) || count > kMostRecords) return false;
  places_.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    places_.push_back(static_cast<std::uint32_t>(cursor.position()));
    if (!cursor.Next(line)) return false;
  }
  if (!cursor.Count("keys", count) || count > kMostRecords) return false;
  keys_.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    const auto at = static_cast<std::uint32_t>(cursor.position());
    std::array<std::string_view, 2> fields;
    std::uint32_t place = 0;
    if (!cursor.Next(line) || !SplitFields(line, fields) || fields[0].empty() ||
        !ParseNumber(fields[1], place) || place >= places_.size()) {
      return false;
    }
    Key key{at, static_cast<std::uint32_t>(fields[0].size()), place};
    if (!keys_.empty() && KeyText(keys_.back()) > KeyText(key)) return false;
    keys_.push_back(key);
  }
  return cursor.position() == text_.size();
}

std::optional<Place> Atlas::PlaceAt(std::uint32_t index) const {
  const std::string_view rest = std::string_view(text_).substr(places_[index]);
  const std::string_view line = rest.substr(0, rest.find('\n'));
  std::array<std::string_view, 7> fields;
  Place place;
  std::uint32_t zone = 0;
  if (!SplitFields(line, fields) || fields[0].empty() || fields[2].size() != 2 ||
      !ParseNumber(fields[3], place.latitude) || !ParseNumber(fields[4], place.longitude) ||
      !ParseNumber(fields[5], place.population) || !ParseNumber(fields[6], zone) ||
      zone >= zones_.size() || !(place.latitude >= -90 && place.latitude <= 90) ||
      !(place.longitude >= -180 && place.longitude <= 180)) {
    return std::nullopt;
  }
  place.name = fields[0];
  place.region = fields[1];
  place.country = fields[2];
  place.zone = zones_[zone];
  return place;
}

std::vector<Place> Atlas::Find(std::string_view query, std::size_t most) const {
  const std::string folded = FoldName(query);
  std::vector<Place> found;
  if (folded.empty() || most == 0) return found;
  // Every key starting with the folded query: an exact name ranks before
  // a longer one, then the larger town (the lower place number) first.
  auto key =
      std::lower_bound(keys_.begin(), keys_.end(), folded,
                       [this](const Key& k, const std::string& q) { return KeyText(k) < q; });
  std::vector<std::pair<bool, std::uint32_t>> matches;
  for (; key != keys_.end() && KeyText(*key).starts_with(folded); ++key) {
    matches.emplace_back(KeyText(*key) != folded, key->place);
  }
  std::sort(matches.begin(), matches.end());
  std::vector<std::uint32_t> taken;
  for (const auto& [longer, index] : matches) {
    if (found.size() == most) break;
    if (std::find(taken.begin(), taken.end(), index) != taken.end()) continue;
    taken.push_back(index);
    if (auto place = PlaceAt(index)) {
      place->exactName = !longer;
      found.push_back(std::move(*place));
    }
  }
  return found;
}
