#pragma once
// Dressing a body: the skinned meshes below costume roots become one skinned mesh on the body, one
// sub-mesh each, moved by the body's own bones of the same names.
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace Tovaro::Orn {

/// Replaces the body's skinned mesh with the costumes' meshes merged, their materials in order, each
/// bone bound to the body's transform of that name (the body and its active descendants). A bone the
/// body lacks keeps its slot, bound to the body itself, and is logged, so the bones after it stay
/// right. Absent roots are skipped; with no skinned mesh at all the body is left as it was.
struct TransformUtil {
  static void ChangeCloth(clay::Transform* playerBody, const std::vector<clay::Transform*>& cloth);
};

}  // namespace Tovaro::Orn
