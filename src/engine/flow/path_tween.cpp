// Paths: from where the transform is when the tween starts, through the waypoints, straight or along a
// Catmull-Rom curve, at an even speed (by a table of lengths along the curve).
#include <algorithm>
#include <vector>

#include "engine/flow/transform_tween.h"
#include "engine/flow/tween.h"

namespace clay {
namespace flow_detail {
namespace {

// Samples a curved segment is measured by; enough that the speed stays even to the eye.
constexpr int kSamplesPerSegment = 24;

class PathTween final : public TransformTween {
 public:
  std::vector<glm::vec3> waypoints;
  PathType type = PathType::CatmullRom;
  bool local = false;

 protected:
  void Startup() override {
    glm::vec3 start(0);
    if (!Access([&] { start = local ? transform->LocalPosition() : transform->Position(); })) return;
    _points.assign(1, start);
    for (glm::vec3 w : waypoints) _points.push_back(relative ? start + w : w);
    _samples.clear();
    _lengths.clear();
    float total = 0;
    glm::vec3 last = start;
    int perSegment = type == PathType::Linear ? 1 : kSamplesPerSegment;
    for (size_t seg = 0; seg + 1 < _points.size(); ++seg)
      for (int i = 0; i <= perSegment; ++i) {
        if (seg > 0 && i == 0) continue;
        float u = float(i) / float(perSegment);
        glm::vec3 p = At(seg, u);
        total += glm::length(p - last);
        last = p;
        _samples.push_back(float(seg) + u);
        _lengths.push_back(total);
      }
  }

  void Apply(float e, int, bool atStart, bool atEnd) override {
    if (_points.size() < 2) return;
    glm::vec3 p;
    if (atEnd)
      p = _points.back();
    else if (atStart)
      p = _points.front();
    else
      p = AtDistance(std::clamp(e, 0.f, 1.f) * _lengths.back());
    Access([&] {
      if (local)
        transform->SetLocalPosition(p);
      else
        transform->SetPosition(p);
    });
  }

 private:
  glm::vec3 Point(long i) const { return _points[size_t(std::clamp(i, 0L, long(_points.size()) - 1))]; }

  /// The point at `u` (0 to 1) of segment `seg`.
  glm::vec3 At(size_t seg, float u) const {
    glm::vec3 p1 = Point(long(seg)), p2 = Point(long(seg) + 1);
    if (type == PathType::Linear) return p1 + (p2 - p1) * u;
    // The ends are mirrored, so the curve leaves the first point and reaches the last one head-on.
    glm::vec3 p0 = seg == 0 ? p1 + (p1 - p2) : Point(long(seg) - 1);
    glm::vec3 p3 = seg + 2 >= _points.size() ? p2 + (p2 - p1) : Point(long(seg) + 2);
    float u2 = u * u, u3 = u2 * u;
    return 0.5f * ((2.f * p1) + (p2 - p0) * u + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * u2 +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * u3);
  }

  glm::vec3 AtDistance(float d) const {
    size_t i = size_t(std::lower_bound(_lengths.begin(), _lengths.end(), d) - _lengths.begin());
    if (i == 0) return _points.front();
    if (i >= _lengths.size()) return _points.back();
    float span = _lengths[i] - _lengths[i - 1];
    float f = span > 0 ? (d - _lengths[i - 1]) / span : 0;
    float s = _samples[i - 1] + (_samples[i] - _samples[i - 1]) * f;
    size_t seg = std::min(size_t(s), _points.size() - 2);
    return At(seg, s - float(seg));
  }

  std::vector<glm::vec3> _points;
  std::vector<float> _samples;  // segment index plus fraction, at each measured point
  std::vector<float> _lengths;  // length along the path up to each measured point
};

}  // namespace
}  // namespace flow_detail

Tween Tween::Path(Transform& t, std::vector<glm::vec3> waypoints, float duration, PathType type, bool local) {
  auto core = std::make_shared<flow_detail::PathTween>();
  core->Bind(t);
  core->duration = duration;
  core->waypoints = std::move(waypoints);
  core->type = type;
  core->local = local;
  flow_detail::Register(core);
  return Tween(core);
}

}  // namespace clay
