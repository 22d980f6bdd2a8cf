#pragma once
// The "model" kind: a `*.model.lua` script describes a model; it is baked to `<asset path>.mesh`, and
// a skinned one also to `<asset path>.skeleton.json` (bone names, parents and pivots).
#include "engine/assets/mesh_data.h"
#include "jobs/job.h"

namespace bake {

JobKind ModelJobKind();

/// Runs one model script and bakes it, outside any job (for previews and tests).
clay::MeshData BakeModelScript(const std::filesystem::path& contentRoot, const std::filesystem::path& script,
                               const std::string& assetPath, WorkerPool& pool);

}  // namespace bake
