#pragma once
// Loads a baked nav mesh with the scene it lies in: the bake puts one of these first among a scene's
// roots when the scene describes its floor, so the scene's agents find their mesh as they wake.
#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace clay {

class NavMeshData : public Component {
 public:
  /// Asset path of the mesh, without ".nav" (the scene's own asset path, as the bake writes it).
  std::string navMesh;

  void Awake() override;

  /// The baked mesh of the scene of that name, for a scene that does not come from the built-in files (a
  /// content package's): its mesh is taken from these bytes instead of the built-in file. Empty bytes
  /// forget it.
  static void Supply(const std::string& sceneName, std::vector<uint8_t> bytes);
};
BOOST_DESCRIBE_STRUCT(NavMeshData, (Component), (navMesh))

}  // namespace clay
