#include "engine/nav/nav_mesh_data.h"

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/object.h"

namespace clay {

void NavMeshData::Awake() {
  Scene* scene = GetObject().GetScene();
  if (navMesh.empty() || !scene) return;
  std::vector<uint8_t> bytes = Resources::ReadBuiltinFile(navMesh + ".nav");
  if (bytes.empty()) {
    LogError("the nav mesh '{}.nav' of '{}' is missing; bake the content again", navMesh, GetObject().Path());
    Resources::Missing().Emit(navMesh + ".nav");
    return;
  }
  NavMesh::SetForScene(*scene, NavMesh::Load(bytes, navMesh));
}

}  // namespace clay
