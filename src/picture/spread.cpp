// Spreading the bodies round the wheel so that no two glyphs or labels meet:
// each group of bodies closer than the gap is laid out evenly about the mean
// of its true places, groups merging as they grow into one another.
#include <algorithm>
#include <cmath>
#include <vector>

#include "picture/picture.h"

namespace {

double Wrap360(double angle) {
  angle = std::fmod(angle, 360.0);
  return angle < 0 ? angle + 360.0 : angle;
}

// A run of bodies laid out `gap` apart from `first` on.
struct Group {
  double first = 0;  // angle of its first body, on the unrolled line
  double sum = 0;    // sum of the true angles of its bodies
  int count = 0;
};

}  // namespace

BodyAngles SpreadAngles(const BodyAngles& angles, double gap) {
  constexpr int n = kBodies;
  gap = std::clamp(gap, 0.0, 360.0 / n);
  struct Body {
    double angle;
    int index;
  };
  std::vector<Body> bodies;
  for (int i = 1; i <= n; ++i) {
    const double a = angles[static_cast<std::size_t>(i)];
    bodies.push_back({std::isfinite(a) ? Wrap360(a) : 0.0, i});
  }
  std::sort(bodies.begin(), bodies.end(),
            [](const Body& a, const Body& b) { return a.angle < b.angle; });
  // Unroll the circle at its widest empty arc, so that the line starts
  // after that arc.
  std::size_t start = 0;
  double widest = -1;
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    const double next = i + 1 < bodies.size() ? bodies[i + 1].angle : bodies[0].angle + 360.0;
    if (next - bodies[i].angle > widest) {
      widest = next - bodies[i].angle;
      start = (i + 1) % bodies.size();
    }
  }
  std::rotate(bodies.begin(), bodies.begin() + static_cast<std::ptrdiff_t>(start), bodies.end());
  for (std::size_t i = 1; i < bodies.size(); ++i) {
    while (bodies[i].angle < bodies[i - 1].angle) bodies[i].angle += 360.0;
  }
  // Merge groups from the left while one runs into the next.
  std::vector<Group> groups;
  for (const Body& body : bodies) {
    groups.push_back({body.angle, body.angle, 1});
    while (groups.size() > 1) {
      Group& last = groups.back();
      Group& before = groups[groups.size() - 2];
      if (before.first + before.count * gap <= last.first) break;
      before.sum += last.sum;
      before.count += last.count;
      before.first = before.sum / before.count - (before.count - 1) * gap / 2;
      groups.pop_back();
    }
  }
  BodyAngles shown{};
  std::size_t k = 0;
  for (const Group& group : groups) {
    for (int i = 0; i < group.count; ++i, ++k) {
      shown[static_cast<std::size_t>(bodies[k].index)] = group.first + i * gap;
    }
  }
  // The two ends of the line meet again across the widest arc; should they
  // come too close there, one even group of all the bodies always fits.
  const double span = shown[static_cast<std::size_t>(bodies.back().index)] -
                      shown[static_cast<std::size_t>(bodies.front().index)];
  if (span > 360.0 - gap) {
    double sum = 0;
    for (const Body& body : bodies) sum += body.angle;
    const double first = sum / n - (n - 1) * gap / 2;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      shown[static_cast<std::size_t>(bodies[i].index)] = first + static_cast<double>(i) * gap;
    }
  }
  for (int i = 1; i <= n; ++i)
    shown[static_cast<std::size_t>(i)] = Wrap360(shown[static_cast<std::size_t>(i)]);
  return shown;
}
