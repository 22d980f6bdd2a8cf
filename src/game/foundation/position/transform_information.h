#pragma once
// A named pose of an object: where it stands in world and local space, the parent it may be put under,
// and, when it names a camera, that camera's whole setup. Scenes keep these snapshots (the kitchen and
// hall views of the restaurant camera, where a cooker or a progress bar sits); the game only looks them
// up and applies them.
#include <boost/describe.hpp>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>

#include "engine/graphics/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace Pantrovia {

struct TransformInformation {
  std::string _desc = "初始";  // "initial"
  glm::vec3 _localPosition{0};
  glm::vec3 _position{0};
  glm::quat _rotation{1, 0, 0, 0};
  glm::quat _localRotation{1, 0, 0, 0};
  glm::vec3 _localScale{1};
  glm::vec3 _angle{0};
  glm::vec3 _localAngle{0};
  clay::Ref<clay::Object> _gameObject;  // what the snapshot was taken of; not used when applying
  clay::Ref<clay::Transform> _parent;   // put under this when applying with re-parenting
  clay::Ref<clay::Camera> _camera;      // none: the snapshot has no camera part
  clay::CameraClear _clearFlags = clay::CameraClear::Color;
  glm::vec4 _backgroundColor{0, 0, 0, 1};
  uint32_t _cullingMask = ~0u;
  bool _orthographic = false;
  float _orthographicSize = 5;
  float _fieldofView = 60;
  float _nearClipPlane = 0.3f;
  float _farClipPlane = 1000;
  /// How far from the camera shadows are drawn at this pose; 0 keeps the camera's own. A close view
  /// wants a short one, so its shadow map's texels go to what stands near.
  float _shadowDistance = 0;
  glm::vec4 _rect{0, 0, 1, 1};  // x, y, width, height of the viewport, in fractions
  float _depth = 0;
  // Kept as authored; the engine has one way to render, no occlusion culling, no high dynamic range,
  // no dynamic resolution and one display.
  int32_t _renderingPath = 0;
  bool _useOcclusionCulling = false;
  bool _allowHDR = false;
  bool _allowMSAA = true;  // the camera takes the screen's anti-aliasing
  bool _allowDynamicResolution = false;
  int32_t _targetDisplay = 0;
};
BOOST_DESCRIBE_STRUCT(TransformInformation, (),
                      (_desc, _localPosition, _position, _rotation, _localRotation, _localScale, _angle,
                       _localAngle, _gameObject, _parent, _camera, _clearFlags, _backgroundColor,
                       _cullingMask, _orthographic, _orthographicSize, _fieldofView, _nearClipPlane,
                       _farClipPlane, _shadowDistance, _rect, _depth, _renderingPath, _useOcclusionCulling,
                       _allowHDR, _allowMSAA, _allowDynamicResolution, _targetDisplay))

/// Snapshots outside a scene.
struct PositionDataAsset {
  std::vector<TransformInformation> _positionList;
};
BOOST_DESCRIBE_STRUCT(PositionDataAsset, (), (_positionList))

}  // namespace Pantrovia
