/*
 * Applies stored snapshots to a transform and a camera. Lookups by description go through
 * GetInformation, a linear scan of _list. Apply does the whole job for both the world and the
 * local variant and ends in SetCamera, while the single-value setters write one property and skip
 * parenting. An unknown description changes nothing in the setters, and the getters then answer
 * from a default snapshot.
 */
#include "game/foundation/position/object_position.h"

namespace Pantrovia {
namespace {

// Stands in for a missing snapshot in the getters, so an unknown description yields the member
// defaults: zero positions, identity rotations, scale 1, orthographic size 5 and field of view 60.
const TransformInformation kNone{};

}  // namespace

// The result points into _list, so adding, removing or reordering entries can leave it dangling;
// use it at once rather than keeping it.
const TransformInformation* ObjectPosition::GetInformation(const std::string& desc) const {
  for (auto& info : _list)
    if (info._desc == desc) return &info;
  return nullptr;
}

// Each getter returns a copy of one stored field. Nothing is converted: GetAngle reads _angle and
// does not derive it from _rotation, so the two agree only if the data does.
#define PANTROVIA_GET(Type, Name, field)                     \
  Type ObjectPosition::Name(const std::string& desc) const { \
    const TransformInformation* info = GetInformation(desc); \
    return (info ? *info : kNone).field;                     \
  }
PANTROVIA_GET(glm::vec3, GetPosition, _position)
PANTROVIA_GET(glm::vec3, GetLocalPosition, _localPosition)
PANTROVIA_GET(glm::quat, GetRotation, _rotation)
PANTROVIA_GET(glm::quat, GetLocalRotation, _localRotation)
PANTROVIA_GET(glm::vec3, GetAngle, _angle)
PANTROVIA_GET(glm::vec3, GetLocalAngle, _localAngle)
PANTROVIA_GET(glm::vec3, GetScale, _localScale)
PANTROVIA_GET(float, GetOrthographicSize, _orthographicSize)
PANTROVIA_GET(float, GetFieldofView, _fieldofView)
#undef PANTROVIA_GET

void ObjectPosition::Apply(const std::string& desc, bool isSetParent, clay::Transform* tf,
                           clay::Camera* camera, const TransformInformation* information, bool local) {
  // A snapshot passed in wins, and desc is then not looked up at all.
  const TransformInformation* info = information ? information : GetInformation(desc);
  if (!info) return;
  clay::Transform& target = Target(tf);
  // Parenting comes before the pose because it keeps the world pose by recomputing local values;
  // done afterwards it would overwrite the local position, rotation and scale set below. A
  // snapshot without a parent leaves the target where it is in the hierarchy.
  if (isSetParent)
    if (clay::Transform* parent = info->_parent.Get())
      target.GetObject().SetParent(&parent->GetObject(), true);
  if (local) {
    target.SetLocalPosition(info->_localPosition);
    target.SetLocalRotation(info->_localRotation);
  } else {
    target.SetPosition(info->_position);
    target.SetRotation(info->_rotation);
  }
  // Scale is local in both modes, so the size in the world still depends on the parent: a stored
  // scale of 1 under a parent scaled by 2 shows at double size.
  target.SetLocalScale(info->_localScale);
  SetCamera(*info, camera);
}

void ObjectPosition::SetInformation(const std::string& desc, bool isSetParent, clay::Transform* tf,
                                    clay::Camera* camera, const TransformInformation* information) {
  Apply(desc, isSetParent, tf, camera, information, false);
}

void ObjectPosition::SetLocalInformation(const std::string& desc, bool isSetParent, clay::Transform* tf,
                                         clay::Camera* camera, const TransformInformation* information) {
  Apply(desc, isSetParent, tf, camera, information, true);
}

void ObjectPosition::SetCamera(const TransformInformation& information, clay::Camera* camera) {
  // Whether a snapshot has a camera part is its own camera's business, whatever camera is passed in.
  clay::Camera* own = information._camera.Get();
  if (!own) return;
  // The passed camera only replaces the receiver; the values still come from the snapshot's
  // fields, not from its own camera's current state.
  clay::Camera& c = camera ? *camera : *own;
  c.clear = information._clearFlags;
  c.background = information._backgroundColor;
  c.cullingMask = information._cullingMask;
  c.orthographic = information._orthographic;
  c.orthographicSize = information._orthographicSize;
  c.fieldOfView = information._fieldofView;
  c.nearClip = information._nearClipPlane;
  c.farClip = information._farClipPlane;
  // Zero or less means the snapshot has no shadow distance of its own, so the camera's present one
  // stays.
  if (information._shadowDistance > 0) c.shadowDistance = information._shadowDistance;
  c.viewport = information._rect;
  c.depth = information._depth;
  c.postAntiAlias = information._allowMSAA;
}

const TransformInformation* ObjectPosition::SetPosition(const std::string& desc, clay::Transform* tf) {
  const TransformInformation* info = GetInformation(desc);
  if (info) Target(tf).SetPosition(info->_position);
  return info;
}

const TransformInformation* ObjectPosition::SetLocalPosition(const std::string& desc, clay::Transform* tf) {
  const TransformInformation* info = GetInformation(desc);
  if (info) Target(tf).SetLocalPosition(info->_localPosition);
  return info;
}

const TransformInformation* ObjectPosition::SetRotation(const std::string& desc, clay::Transform* tf) {
  const TransformInformation* info = GetInformation(desc);
  if (info) Target(tf).SetRotation(info->_rotation);
  return info;
}

const TransformInformation* ObjectPosition::SetLocalRotation(const std::string& desc, clay::Transform* tf) {
  const TransformInformation* info = GetInformation(desc);
  if (info) Target(tf).SetLocalRotation(info->_localRotation);
  return info;
}

const TransformInformation* ObjectPosition::SetScale(const std::string& desc, clay::Transform* tf) {
  const TransformInformation* info = GetInformation(desc);
  if (info) Target(tf).SetLocalScale(info->_localScale);
  return info;
}

// Unlike SetCamera, a passed camera is written even when the snapshot names none. The projection
// mode is left alone, and the snapshot is returned even if there was no camera to write to.
const TransformInformation* ObjectPosition::SetOrthographicSize(const std::string& desc,
                                                                clay::Camera* camera) {
  const TransformInformation* info = GetInformation(desc);
  if (!info) return nullptr;
  if (clay::Camera* c = camera ? camera : info->_camera.Get()) c->orthographicSize = info->_orthographicSize;
  return info;
}

// Follows the same camera choice as SetOrthographicSize, so a non-null result proves the snapshot
// exists, not that a camera changed.
const TransformInformation* ObjectPosition::SetFieldofView(const std::string& desc, clay::Camera* camera) {
  const TransformInformation* info = GetInformation(desc);
  if (!info) return nullptr;
  if (clay::Camera* c = camera ? camera : info->_camera.Get()) c->fieldOfView = info->_fieldofView;
  return info;
}

}  // namespace Pantrovia
