#pragma once
// Binds a packed model to its skeleton: each part rigidly to its bone, or melting into the parent bone
// near the joint so a bent elbow or shoulder stays one smooth surface.
#include "engine/assets/mesh_data.h"

#include <vector>

#include "model/model.h"

namespace bake {

/// Fills bone names, bind poses, indices and weights. `partOfVertex` says which part each vertex came from.
void Skin(clay::MeshData& mesh, const Model& model, const std::vector<size_t>& partOfVertex);

}  // namespace bake
