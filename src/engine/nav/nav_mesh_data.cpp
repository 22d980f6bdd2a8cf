/*
 * Hands a scene its baked nav mesh as the component wakes: bytes supplied under the scene's name
 * win over the built-in file, so Supply has to run before Awake to have an effect.
 */
#include "engine/nav/nav_mesh_data.h"

#include <map>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace clay {
namespace {

std::map<std::string, std::vector<uint8_t>>& Supplied() {
  static std::map<std::string, std::vector<uint8_t>> meshes;
  return meshes;
}

}  // namespace

void NavMeshData::Supply(const std::string& sceneName, std::vector<uint8_t> bytes) {
  if (bytes.empty())
    Supplied().erase(sceneName);
  else
    Supplied()[sceneName] = std::move(bytes);
}

void NavMeshData::Awake() {
  Scene* scene = GetObject().GetScene();
  if (navMesh.empty() || !scene) return;
  auto supplied = Supplied().find(scene->Name());
  // A supplied entry is copied, not consumed, so a later load of a scene with that name still
  // finds it.
  std::vector<uint8_t> bytes =
      supplied != Supplied().end() ? supplied->second : Resources::ReadBuiltinFile(navMesh + ".nav");
  if (bytes.empty()) {
    LogError("the nav mesh '{}.nav' of '{}' is missing; bake the content again", navMesh, GetObject().Path());
    Resources::Missing().Emit(navMesh + ".nav");
    return;
  }
  NavMesh::SetForScene(*scene, NavMesh::Load(bytes, navMesh));
}

}  // namespace clay
