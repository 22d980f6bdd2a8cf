#include "jobs/model_job.h"

#include <fmt/format.h>

#include "lua/script_host.h"
#include "model/model.h"

namespace bake {

namespace {

// Raise when the model kind's output changes for the same scripts.
constexpr int kModelKindVersion = 8;  // 2: meshes carry bone parents; 3: face targets keep their rings; 4:
                                      // packed; 5: a far level; 6: 16-bit indices; 7: the casters' level;
                                      // 8: how soon each vertex chars

std::string WithThousands(size_t n) {
  std::string digits = std::to_string(n), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// The skeleton beside a skinned mesh: bone names, parents and pivots, for whoever builds the object
// tree the bones bind to by name.
std::string SkeletonJson(const Model& model) {
  std::string out = "{\n  \"bones\": [\n";
  for (size_t i = 0; i < model.bones.size(); ++i) {
    const Bone& b = model.bones[i];
    out += fmt::format("    {{\"name\": \"{}\", \"parent\": \"{}\", \"pivot\": [{}, {}, {}]}}{}\n", b.name,
                       b.parent, b.pivot.x, b.pivot.y, b.pivot.z, i + 1 < model.bones.size() ? "," : "");
  }
  return out + "  ]\n}\n";
}

}  // namespace

clay::MeshData BakeModelScript(const std::filesystem::path& contentRoot, const std::filesystem::path& script,
                               const std::string& assetPath, WorkerPool& pool) {
  ScriptHost host(contentRoot);
  return BakeModel(host.RunModel(script), assetPath, pool);
}

JobKind ModelJobKind() {
  return {"model", ".model.lua", kModelKindVersion, [](JobContext& job) {
            ScriptHost host(job.ContentRoot());
            Model model = host.RunModel(job.Source());
            for (const ScriptFile& f : host.Required()) job.Depend(f.path, f.text);
            clay::MeshData mesh = BakeModel(model, job.AssetPath(), job.Pool());
            size_t farIndices = 0, casterIndices = 0;
            for (const clay::SubMesh& s : mesh.farSubMeshes) farIndices += s.indexCount;
            for (const clay::SubMesh& s : mesh.casterSubMeshes) casterIndices += s.indexCount;
            job.Note(fmt::format(
                "{} triangles, {} vertices{}",
                WithThousands((mesh.indices.size() - farIndices - casterIndices) / 3),
                WithThousands(mesh.positions.size()),
                farIndices ? fmt::format(", {} triangles far, {} cast", WithThousands(farIndices / 3),
                                         WithThousands(casterIndices / 3))
                           : std::string()));
            job.Write(job.AssetPath() + ".mesh", clay::EncodeMeshPacked(mesh));
            if (!model.bones.empty()) {
              std::string json = SkeletonJson(model);
              job.Write(job.AssetPath() + ".skeleton.json", std::vector<uint8_t>(json.begin(), json.end()));
            }
          }};
}

}  // namespace bake
