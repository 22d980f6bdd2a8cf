// Tweens of a transform's position, rotation and scale. Each is owned by the transform and reaches it
// through a Ref, so it can never write to a destroyed one.
#include <glm/gtc/quaternion.hpp>

#include "engine/flow/transform_tween.h"
#include "engine/flow/tween.h"

namespace clay {
namespace flow_detail {

// Builds and steps tweens of a transform by two routes. Positions, scales and single axes become
// getter and setter pairs, which OnTransform wraps in a ValueTween. Rotations have classes of
// their own, which blend quaternions or angles: MakeRotation creates one, calls Bind, sets its
// fields and registers it last. Both routes take owner and target key from the same transform.
// Bind has to come before the first Read or Write, as these go through the Ref it sets.
void TransformTween::Bind(Transform& t) {
  transform = Ref<Transform>(&t);
  owner = FlowOwner(&t);
  target = TweenTargetKey(&t);
}

namespace {

/// Rotations, in the three modes of RotateMode.
class RotateTween final : public TransformTween {
 public:
  bool local = false;
  RotateMode mode = RotateMode::Fast;
  glm::vec3 euler{0};

  void MakeFrom() override {
    // The base class handles LocalAxisAdd, whose _endEuler is an amount to add and not an
    // orientation to swap with the start.
    if (mode == RotateMode::LocalAxisAdd) return TweenCore::MakeFrom();
    glm::quat now = Read();
    _endEuler = QuatToEuler(now);
    // The present rotation becomes the end. With y now at 30 and euler y 90, a relative tween runs
    // from 120 back to 30, an absolute one from 90 to 30.
    _startEuler = relative ? _endEuler + euler : euler;
    Prepare(EulerToQuat(_startEuler), now);
    _startupDone = true;
    // Shows the start at once, without waiting for the first step.
    Write(_startQ);
  }

 protected:
  void Startup() override {
    glm::quat now = Read();
    _startEuler = QuatToEuler(now);
    // LocalAxisAdd keeps the angles to add in _endEuler.
    _endEuler = mode == RotateMode::LocalAxisAdd ? euler : relative ? _startEuler + euler : euler;
    Prepare(now, EulerToQuat(_endEuler));
  }

  void Apply(float e, int, bool atStart, bool atEnd) override {
    switch (mode) {
      case RotateMode::Fast:
        Write(atEnd ? _endQ : atStart ? _startQ : glm::slerp(_startQ, _endQ, e));
        break;
      case RotateMode::FastBeyond360:
        // Angles are interpolated one by one, so 0 to 720 degrees makes two full turns and stands
        // at 180 when e is 0.25. Fast would not move, as both ends are the same rotation.
        Write(EulerToQuat(atEnd     ? _endEuler
                          : atStart ? _startEuler
                                    : _startEuler + (_endEuler - _startEuler) * e));
        break;
      case RotateMode::LocalAxisAdd:
        // Multiplying on the right turns about the transform's own axes. Each step starts again
        // from _startQ, so rounding errors do not build up.
        Write(atStart ? _startQ : _startQ * EulerToQuat(atEnd ? _endEuler : _endEuler * e));
        break;
    }
  }

 private:
  void Prepare(glm::quat start, glm::quat end) {
    _startQ = start;
    // The short way round: q and -q are the same rotation.
    _endQ = glm::dot(start, end) < 0 ? -end : end;
  }
  glm::quat Read() {
    // glm takes w first, so this is no rotation; it is what Read returns if Access does not run
    // the lambda.
    glm::quat q{1, 0, 0, 0};
    Access([&] { q = local ? transform->LocalRotation() : transform->Rotation(); });
    return q;
  }
  void Write(glm::quat q) {
    Access([&] {
      if (local)
        transform->SetLocalRotation(q);
      else
        transform->SetRotation(q);
    });
  }
  // The mode decides which fields Apply reads: Fast both quaternions, FastBeyond360 both sets of
  // angles, LocalAxisAdd _startQ and _endEuler.
  glm::quat _startQ{1, 0, 0, 0}, _endQ{1, 0, 0, 0};
  glm::vec3 _startEuler{0}, _endEuler{0};
};

/// Adds a turn to whatever else turns the transform: each step applies the turn made since the last.
class BlendRotateTween final : public TransformTween {
 public:
  bool local = false;
  glm::vec3 by{0};

 protected:
  void Startup() override { _last = glm::quat(1, 0, 0, 0); }
  void Apply(float e, int, bool atStart, bool atEnd) override {
    glm::quat now = atStart ? glm::quat(1, 0, 0, 0) : EulerToQuat(atEnd ? by : by * e);
    // The turn that leads from _last to now. With 90 degrees about one axis, going from e 0.5 to
    // 0.75 moves from 45 to 67.5, so 22.5 is applied.
    glm::quat step = glm::inverse(_last) * now;
    _last = now;
    Access([&] {
      // A local step goes on the right, about the transform's own axes; a world step goes on the
      // left, about the world's.
      if (local)
        transform->SetLocalRotation(transform->LocalRotation() * step);
      else
        transform->SetRotation(step * transform->Rotation());
    });
  }

 private:
  glm::quat _last{1, 0, 0, 0};
};

template <typename T>
Tween OnTransform(Transform& t, std::function<T()> get, std::function<void(T)> set, T end, float duration,
                  bool blendable = false) {
  auto core = MakeValueTween<T>(FlowOwner(&t), std::move(get), std::move(set), end, duration);
  // Replaces the key MakeValueTween took from the owner, so these tweens carry the same kind of
  // key as those set up by Bind.
  core->target = TweenTargetKey(&t);
  // Has to be set before the tween starts, since Startup then counts from zero and not from the
  // present value.
  core->blendable = blendable;
  return Tween(core);
}

Tween Position(Transform& t, glm::vec3 v, float duration, bool local, bool blendable) {
  Ref<Transform> r(&t);
  std::function<glm::vec3()> get = [r, local] { return local ? r->LocalPosition() : r->Position(); };
  std::function<void(glm::vec3)> set = [r, local](glm::vec3 p) {
    if (local)
      r->SetLocalPosition(p);
    else
      r->SetPosition(p);
  };
  return OnTransform(t, std::move(get), std::move(set), v, duration, blendable);
}

template <typename R>
Tween MakeRotation(Transform& t, float duration, bool local, std::function<void(R&)> configure) {
  auto core = std::make_shared<R>();
  core->Bind(t);
  core->local = local;
  core->duration = duration;
  configure(*core);
  // Registered only once bound and configured, so a half-filled tween is not put in the list.
  Register(core);
  return Tween(core);
}

}  // namespace
}  // namespace flow_detail

using flow_detail::BlendRotateTween;
using flow_detail::Position;
using flow_detail::RotateTween;

Tween Tween::Move(Transform& t, glm::vec3 end, float d) { return Position(t, end, d, false, false); }
Tween Tween::LocalMove(Transform& t, glm::vec3 end, float d) { return Position(t, end, d, true, false); }
Tween Tween::BlendableMove(Transform& t, glm::vec3 by, float d) { return Position(t, by, d, false, true); }
Tween Tween::BlendableLocalMove(Transform& t, glm::vec3 by, float d) {
  return Position(t, by, d, true, true);
}

Tween Tween::MoveAxis(Transform& t, int axis, float end, float d, bool local) {
  Ref<Transform> r(&t);
  // An axis out of range is moved to the nearest one: -1 becomes x, 5 becomes z.
  axis = std::clamp(axis, 0, 2);
  std::function<float()> get = [r, axis, local] {
    return (local ? r->LocalPosition() : r->Position())[axis];
  };
  // The other axes are read at each step, so other tweens may move them meanwhile.
  std::function<void(float)> set = [r, axis, local](float v) {
    glm::vec3 p = local ? r->LocalPosition() : r->Position();
    p[axis] = v;
    if (local)
      r->SetLocalPosition(p);
    else
      r->SetPosition(p);
  };
  return flow_detail::OnTransform(t, std::move(get), std::move(set), end, d);
}

Tween Tween::Rotate(Transform& t, glm::vec3 euler, float d, RotateMode mode) {
  return flow_detail::MakeRotation<RotateTween>(t, d, false, [&](RotateTween& r) {
    r.mode = mode;
    r.euler = euler;
  });
}

Tween Tween::LocalRotate(Transform& t, glm::vec3 euler, float d, RotateMode mode) {
  return flow_detail::MakeRotation<RotateTween>(t, d, true, [&](RotateTween& r) {
    r.mode = mode;
    r.euler = euler;
  });
}

Tween Tween::BlendableRotate(Transform& t, glm::vec3 by, float d) {
  return flow_detail::MakeRotation<BlendRotateTween>(t, d, false, [&](BlendRotateTween& r) { r.by = by; });
}

Tween Tween::BlendableLocalRotate(Transform& t, glm::vec3 by, float d) {
  return flow_detail::MakeRotation<BlendRotateTween>(t, d, true, [&](BlendRotateTween& r) { r.by = by; });
}

Tween Tween::Scale(Transform& t, glm::vec3 end, float d) {
  Ref<Transform> r(&t);
  return flow_detail::OnTransform<glm::vec3>(
      t, [r] { return r->LocalScale(); }, [r](glm::vec3 s) { r->SetLocalScale(s); }, end, d);
}

Tween Tween::BlendableScale(Transform& t, glm::vec3 by, float d) {
  Ref<Transform> r(&t);
  // The change is added, not multiplied: a scale of 2 tweened by 0.5 ends at 2.5.
  return flow_detail::OnTransform<glm::vec3>(
      t, [r] { return r->LocalScale(); }, [r](glm::vec3 s) { r->SetLocalScale(s); }, by, d, true);
}

Tween Tween::ScaleAxis(Transform& t, int axis, float end, float d) {
  Ref<Transform> r(&t);
  axis = std::clamp(axis, 0, 2);
  return flow_detail::OnTransform<float>(
      t, [r, axis] { return r->LocalScale()[axis]; },
      [r, axis](float v) {
        glm::vec3 s = r->LocalScale();
        s[axis] = v;
        r->SetLocalScale(s);
      },
      end, d);
}

}  // namespace clay
