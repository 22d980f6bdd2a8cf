#pragma once
// Small components that objects carry for their looks and that work on their own once their object
// wakes: a button's attention pulse, spinning, turning towards the camera, and a particle layer note.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include "engine/graphics/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace clay {
class ModuleInfo;
}

/// A short scale shake every few seconds, to draw the eye to a button.
class ScaleButton : public clay::Component {
 public:
  static constexpr float kFirstWait = 0.5f, kShakeSeconds = 0.5f, kPause = 3.5f;
  void Start() override;

 private:
  clay::Routine Pulse();
  glm::vec3 _oriScale{1};

 public:
  BOOST_DESCRIBE_CLASS(ScaleButton, (clay::Component), (), (), ())
};

/// Spins its object about the world's up axis at 100 degrees a second.
class Rotate : public clay::Component {
 public:
  glm::vec3 angle{0};
  void Start() override;
  void Update() override;
  BOOST_DESCRIBE_CLASS(Rotate, (clay::Component), (angle), (), ())
};

/// Spins its object about its own x, y and z axes (degrees a second).
class EffectAutoRotating : public clay::Component {
 public:
  glm::vec3 XYZspeed{0};
  glm::vec3 startPos{0};
  void Update() override;
  BOOST_DESCRIBE_CLASS(EffectAutoRotating, (clay::Component), (XYZspeed, startPos), (), ())
};

/// Turns its object towards a camera, about one axis or freely.
class ModleLookAtCamera : public clay::Component {
 public:
  enum class ModleLookAtCameraAxis { X轴 = 0, Y轴 = 1, Z轴 = 2, XYZ轴 = 3 };
  BOOST_DESCRIBE_NESTED_ENUM(ModleLookAtCameraAxis, X轴, Y轴, Z轴, XYZ轴)
  ModleLookAtCameraAxis IntAxial = ModleLookAtCameraAxis::Y轴;
  /// The camera to face; the main camera when none is set.
  clay::Ref<clay::Camera> LookAtCamera;
  void Awake() override;
  void Update() override;
  BOOST_DESCRIBE_CLASS(ModleLookAtCamera, (clay::Component), (IntAxial, LookAtCamera), (), ())
};

/// Keeps a layer number for particle renderers; the renderer draws particles on their object's layer, so
/// the number has no effect.
class SetParticleLayer : public clay::Component {
 public:
  int particleLayer = 0;
  float prevLayer = 0;
  void Start() override { prevLayer = float(particleLayer); }
  BOOST_DESCRIBE_CLASS(SetParticleLayer, (clay::Component), (particleLayer, prevLayer), (), ())
};

void RegisterVisualComponentTypes(clay::ModuleInfo& m);
