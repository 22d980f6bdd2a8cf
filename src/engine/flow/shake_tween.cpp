// Shakes: a run of offsets from the start, each turned away from the last and (with fade-out) smaller,
// ending on no offset at all, so the shaken value ends exactly where it began.
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <vector>

#include "engine/base/random.h"
#include "engine/flow/transform_tween.h"
#include "engine/flow/tween.h"

namespace clay {
namespace flow_detail {
namespace {

enum class ShakeKind { Position, Rotation, Scale };

// Startup draws a fixed list of offsets once, and Apply then interpolates between neighbours, so
// the same progress gives the same pose, in backward play too.
class ShakeTween final : public TransformTween {
 public:
  ShakeKind kind = ShakeKind::Position;
  glm::vec3 strength{1};
  // Offsets per second, not in total: Startup multiplies it by the duration.
  int vibrato = 10;
  float randomness = 90;
  bool fadeOut = true;

 protected:
  void Startup() override {
    // Read when the tween starts rather than when it is made, so the shake is centred on the pose
    // of that moment.
    Access([&] {
      _position = transform->LocalPosition();
      _rotation = transform->LocalRotation();
      _scale = transform->LocalScale();
    });
    // Vibrato 10 over 0.5 seconds gives 5 segments and so 6 points. At least 2 segments are needed
    // to have one point off centre.
    int count = std::max(2, int(std::lround(float(vibrato) * duration)));
    _points.assign(1, glm::vec3(0));
    glm::vec3 direction = RandomDirection();
    // 90 degrees becomes 0.5, and the random part below then weighs as much as the reversed
    // direction; 0 swings back and forth along one line.
    float turn = std::clamp(randomness, 0.f, 180.f) / 180.f;
    for (int i = 1; i < count; ++i) {
      // Back the other way, turned by up to `randomness`.
      direction = glm::normalize(-direction + RandomDirection() * (2 * turn) + glm::vec3(1e-6f));
      // With 5 segments and fade-out the sizes are 0.8, 0.6, 0.4 and 0.2.
      float size = fadeOut ? 1 - float(i) / float(count) : 1;
      _points.push_back(direction * strength * size);
    }
    _points.push_back(glm::vec3(0));
  }

  void Apply(float e, int, bool atStart, bool atEnd) override {
    glm::vec3 offset(0);
    if (!atStart && !atEnd) {
      float at = std::clamp(e, 0.f, 1.f) * float(_points.size() - 1);
      // With 6 points, progress 0.5 gives 2.5, halfway between points 2 and 3. Progress 1 gives 5,
      // and the limit of 4 keeps i + 1 inside the list.
      size_t i = std::min(size_t(at), _points.size() - 2);
      float f = at - float(i);
      offset = _points[i] + (_points[i + 1] - _points[i]) * f;
    }
    Access([&] {
      switch (kind) {
        case ShakeKind::Position:
          transform->SetLocalPosition(atEnd || atStart ? _position : _position + offset);
          break;
        case ShakeKind::Rotation:
          // The offset is read as Euler angles and multiplied on the right, so it turns about the
          // axes of the starting rotation.
          transform->SetLocalRotation(atEnd || atStart ? _rotation : _rotation * EulerToQuat(offset));
          break;
        case ShakeKind::Scale:
          transform->SetLocalScale(atEnd || atStart ? _scale : _scale + offset);
          break;
      }
    });
  }

 private:
  static glm::vec3 RandomDirection() {
    for (;;) {
      glm::vec3 v(Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f));
      float len = glm::length(v);
      // Points outside the unit ball are drawn again, since the cube's corners would favour
      // diagonals; very short ones are refused because dividing by their length is inexact.
      if (len > 0.05f && len <= 1) return v / len;
    }
  }

  std::vector<glm::vec3> _points;
  glm::vec3 _position{0}, _scale{1};
  glm::quat _rotation{1, 0, 0, 0};
};

Tween MakeShake(Transform& t, ShakeKind kind, float duration, glm::vec3 strength, int vibrato,
                float randomness, bool fadeOut) {
  auto core = std::make_shared<ShakeTween>();
  core->Bind(t);
  core->kind = kind;
  core->duration = duration;
  core->strength = strength;
  // Zero or a negative count is raised to 1.
  core->vibrato = std::max(1, vibrato);
  core->randomness = randomness;
  core->fadeOut = fadeOut;
  // The shake's own points make its rhythm; an ease would bunch them up.
  core->ease.ease = Ease::Linear;
  Register(core);
  return Tween(core);
}

}  // namespace
}  // namespace flow_detail

using flow_detail::MakeShake;
using flow_detail::ShakeKind;

Tween Tween::ShakePosition(Transform& t, float d, glm::vec3 strength, int vibrato, float randomness,
                           bool fadeOut) {
  return MakeShake(t, ShakeKind::Position, d, strength, vibrato, randomness, fadeOut);
}
Tween Tween::ShakeRotation(Transform& t, float d, glm::vec3 strength, int vibrato, float randomness,
                           bool fadeOut) {
  return MakeShake(t, ShakeKind::Rotation, d, strength, vibrato, randomness, fadeOut);
}
Tween Tween::ShakeScale(Transform& t, float d, glm::vec3 strength, int vibrato, float randomness,
                        bool fadeOut) {
  return MakeShake(t, ShakeKind::Scale, d, strength, vibrato, randomness, fadeOut);
}

}  // namespace clay
