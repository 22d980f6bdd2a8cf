#pragma once
// Loads a baked nav mesh with the scene it lies in: the bake puts one of these first among a scene's
// roots when the scene describes its floor, so the scene's agents find their mesh as they wake.
#include <boost/describe.hpp>

#include <string>

#include "engine/scene/component.h"

namespace clay {

class NavMeshData : public Component {
 public:
  /// Asset path of the mesh, without ".nav" (the scene's own asset path, as the bake writes it).
  std::string navMesh;

  void Awake() override;
};
BOOST_DESCRIBE_STRUCT(NavMeshData, (Component), (navMesh))

}  // namespace clay
