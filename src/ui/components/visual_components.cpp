/*
 * Animates objects through their transforms, in per-frame updates or, for the button, in a
 * coroutine. Start or Awake captures what the later steps build on: the resting scale, the
 * starting angles or the camera to face. The components share no state with each other.
 */
#include "ui/components/visual_components.h"

#include "engine/base/clock.h"
#include "engine/flow/routine.h"
#include "engine/flow/tween.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

void ScaleButton::Start() {
  _oriScale = GetObject().GetTransform().LocalScale();
  StartCoroutine(Pulse(), "Pulse");
}

clay::Routine ScaleButton::Pulse() {
  co_await clay::Seconds(kFirstWait);
  while (true) {
    clay::Transform& t = GetObject().GetTransform();
    // The old shake has to end before the scale is reset, or it could go on changing it; the reset
    // keeps shakes from adding up.
    clay::Tweens::Kill(&t, true);
    t.SetLocalScale(_oriScale);
    clay::Tween::ShakeScale(t, kShakeSeconds, glm::vec3(0.5f), 8, 90, true);
    // The pause runs from the shake's start, so after 0.5 s of shaking the button rests for 3 s.
    co_await clay::Seconds(kPause);
  }
}

void Rotate::Start() { angle = GetObject().GetTransform().EulerAngles(); }

void Rotate::Update() {
  angle.y += 100 * clay::Clock::DeltaTime();
  // The stored angles are written whole, so a turn made elsewhere is lost here.
  GetObject().GetTransform().SetEulerAngles(angle);
}

void EffectAutoRotating::Update() {
  float dt = clay::Clock::DeltaTime();
  clay::Transform& t = GetObject().GetTransform();
  t.Rotate({XYZspeed.x * dt, 0, 0});
  t.Rotate({0, XYZspeed.y * dt, 0});
  t.Rotate({0, 0, XYZspeed.z * dt});
}

void ModleLookAtCamera::Awake() {
  if (!LookAtCamera) LookAtCamera = clay::Camera::Main();
}

void ModleLookAtCamera::Update() {
  if (!LookAtCamera) return;
  clay::Transform& t = GetObject().GetTransform();
  glm::vec3 camera = LookAtCamera->GetTransform().Position();
  glm::vec3 d = camera - t.Position();
  // Taking one component of d away puts the target level with the object on that axis: with the
  // camera at (3, 5, 2) and the object at (1, 1, 1), Y轴 looks at (3, 1, 2), so the object stays
  // upright.
  switch (IntAxial) {
    case ModleLookAtCameraAxis::X轴:
      t.LookAt(camera - glm::vec3(d.x, 0, 0));
      break;
    case ModleLookAtCameraAxis::Y轴:
      t.LookAt(camera - glm::vec3(0, d.y, 0));
      break;
    case ModleLookAtCameraAxis::Z轴:
      t.LookAt(camera - glm::vec3(0, 0, d.z));
      break;
    case ModleLookAtCameraAxis::XYZ轴:
      t.LookAt(camera);
      break;
  }
}

void RegisterVisualComponentTypes(clay::ModuleInfo& m) {
  clay::RegisterComponent<ScaleButton>(m, "ScaleButton");
  clay::RegisterComponent<Rotate>(m, "Rotate");
  clay::RegisterComponent<EffectAutoRotating>(m, "EffectAutoRotating");
  clay::RegisterEnum<ModleLookAtCamera::ModleLookAtCameraAxis>(m, "ModleLookAtCamera+ModleLookAtCameraAxis");
  clay::RegisterComponent<ModleLookAtCamera>(m, "ModleLookAtCamera");
  clay::RegisterComponent<SetParticleLayer>(m, "SetParticleLayer");
}
