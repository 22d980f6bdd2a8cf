#pragma once
// A scene's nav mesh, baked from its colliders. The scene names its walkable floor:
//
//   T.scene { name = "Dining", nav = { floor = { "Room/Floor" }, agentRadius = .22 }, ... }
//
// The colliders of the floor objects (and of their children) are walked on; every other collider in the
// scene is an obstacle that agents go around. Triggers and inactive objects are left out. The scene job
// writes the mesh beside the scene (`<asset path>.nav`) and puts a NavMeshData object first among the
// scene's roots, so the mesh loads with the scene.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/nav/nav_mesh_builder.h"

namespace clay {
class Object;
}

namespace bake {

/// The triangles of a scene's colliders, floor walkable and the rest not. Throws ContentError when a
/// floor path names no object, or the floor has no collider.
clay::NavBuildInput CollectNavInput(const std::vector<clay::Object*>& roots,
                                    const std::vector<std::string>& floorPaths);

/// Bakes the nav mesh of a scene from its `nav` table; `note` says how big it came out.
std::vector<uint8_t> BakeSceneNav(const std::vector<clay::Object*>& roots, const nlohmann::ordered_json& nav,
                                  std::string& note);

}  // namespace bake
