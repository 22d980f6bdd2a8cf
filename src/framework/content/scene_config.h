#pragma once
// A JSON description of the objects of a scene (asset, placement and parent), read and written like
// the bundle tables. Stored beside the scene as "<scene path>Config.txt".
#include <boost/describe.hpp>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

namespace Tovaro::Orn {

struct SceneConfigVector3 {
  float x = 0, y = 0, z = 0;
  SceneConfigVector3() = default;
  SceneConfigVector3(glm::vec3 v) : x(v.x), y(v.y), z(v.z) {}
  operator glm::vec3() const { return {x, y, z}; }
};
BOOST_DESCRIBE_STRUCT(SceneConfigVector3, (), (x, y, z))

struct SceneConfigQuaternion {
  float x = 0, y = 0, z = 0, w = 1;
  SceneConfigQuaternion() = default;
  SceneConfigQuaternion(glm::quat q) : x(q.x), y(q.y), z(q.z), w(q.w) {}
  operator glm::quat() const { return glm::quat(w, x, y, z); }
};
BOOST_DESCRIBE_STRUCT(SceneConfigQuaternion, (), (x, y, z, w))

struct SceneConfigObject {
  std::string AssetName;
  SceneConfigVector3 Position;
  SceneConfigVector3 Scale;
  SceneConfigQuaternion Rotation;
  std::string ParentName;
};
BOOST_DESCRIBE_STRUCT(SceneConfigObject, (), (AssetName, Position, Scale, Rotation, ParentName))

struct SceneConfigData {
  using Vector3 = SceneConfigVector3;
  using Quaternion = SceneConfigQuaternion;
  using SceneObject = SceneConfigObject;
  std::string LevelName;
  std::vector<SceneConfigObject> SceneObjects;
};
BOOST_DESCRIBE_STRUCT(SceneConfigData, (), (LevelName, SceneObjects))

class SceneConfig {
 public:
  static constexpr const char* EXTENSION_NAME = ".txt";
  SceneConfigData Data;

  bool Load(const std::string& fileName);
  bool LoadFromString(const std::string& str);
  bool Save(const std::string& fileName) const;
  /// "a/b" gives "a/bConfig.txt".
  static std::string GetSceneConfigPath(const std::string& scenePath) { return scenePath + "Config.txt"; }
};

}  // namespace Tovaro::Orn
