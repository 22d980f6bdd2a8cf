#pragma once
// The named poses of one scene object. Components apply a pose by its description to this object's
// transform (or another) and to a camera; descriptions need not be unique, and the first one counts.
#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/foundation/position/transform_information.h"

namespace Pantrovia {

class ObjectPosition : public clay::Component {
 public:
  std::vector<TransformInformation> _list;

  /// The first snapshot with that description (exact), or null.
  const TransformInformation* GetInformation(const std::string& desc) const;
  bool HasDesc(const std::string& desc) const { return GetInformation(desc) != nullptr; }

  // Single values; callers ask only for descriptions the list holds (others give the defaults).
  glm::vec3 GetPosition(const std::string& desc) const;
  glm::vec3 GetLocalPosition(const std::string& desc) const;
  glm::quat GetRotation(const std::string& desc) const;
  glm::quat GetLocalRotation(const std::string& desc) const;
  glm::vec3 GetAngle(const std::string& desc) const;
  glm::vec3 GetLocalAngle(const std::string& desc) const;
  glm::vec3 GetScale(const std::string& desc) const;
  float GetOrthographicSize(const std::string& desc) const;
  float GetFieldofView(const std::string& desc) const;

  /// Applies a whole snapshot in world space: optionally puts `tf` (this object's transform when null)
  /// under the snapshot's parent keeping its world pose, then sets world position, world rotation and
  /// local scale, then the camera part. `information` replaces the look-up by description.
  void SetInformation(const std::string& desc, bool isSetParent = false, clay::Transform* tf = nullptr,
                      clay::Camera* camera = nullptr, const TransformInformation* information = nullptr);
  /// The same with local position and local rotation.
  void SetLocalInformation(const std::string& desc, bool isSetParent = false, clay::Transform* tf = nullptr,
                           clay::Camera* camera = nullptr, const TransformInformation* information = nullptr);
  /// The snapshot's camera setup, given to `camera` (the snapshot's own camera when null); nothing when the
  /// snapshot names no camera.
  static void SetCamera(const TransformInformation& information, clay::Camera* camera = nullptr);

  // One value each; they return the snapshot used, or null when there is none.
  const TransformInformation* SetPosition(const std::string& desc, clay::Transform* tf = nullptr);
  const TransformInformation* SetLocalPosition(const std::string& desc, clay::Transform* tf = nullptr);
  const TransformInformation* SetRotation(const std::string& desc, clay::Transform* tf = nullptr);
  const TransformInformation* SetLocalRotation(const std::string& desc, clay::Transform* tf = nullptr);
  const TransformInformation* SetScale(const std::string& desc, clay::Transform* tf = nullptr);
  const TransformInformation* SetOrthographicSize(const std::string& desc, clay::Camera* camera = nullptr);
  const TransformInformation* SetFieldofView(const std::string& desc, clay::Camera* camera = nullptr);

 private:
  void Apply(const std::string& desc, bool isSetParent, clay::Transform* tf, clay::Camera* camera,
             const TransformInformation* information, bool local);
  clay::Transform& Target(clay::Transform* tf) { return tf ? *tf : GetObject().GetTransform(); }
};
BOOST_DESCRIBE_STRUCT(ObjectPosition, (clay::Component), (_list))

}  // namespace Pantrovia
