#pragma once
// Whether a mesh is a closed surface: its triangles' sides, vertices joined by position, each met by
// exactly one triangle walking it the other way; and its volume, right only for a closed, outward-wound
// mesh.
#include <glm/glm.hpp>

#include <map>
#include <tuple>

#include "engine/assets/mesh_data.h"

namespace MeshCheck {

/// The sides not met by exactly one triangle walking them the other way: none for a closed surface
/// wound one way.
inline int OpenSides(const clay::MeshData& m) {
  std::map<std::tuple<float, float, float>, int> id;
  auto idOf = [&](uint32_t v) {
    glm::vec3 p = m.positions[v];
    return id.emplace(std::tuple{p.x, p.y, p.z}, int(id.size())).first->second;
  };
  std::map<std::pair<int, int>, int> walked;
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    int c[3] = {idOf(m.indices[i]), idOf(m.indices[i + 1]), idOf(m.indices[i + 2])};
    for (int k = 0; k < 3; ++k) ++walked[{c[k], c[(k + 1) % 3]}];
  }
  int open = 0;
  for (auto& [side, count] : walked) {
    auto back = walked.find({side.second, side.first});
    if (count != 1 || back == walked.end() || back->second != 1) ++open;
  }
  return open;
}

inline float Volume(const clay::MeshData& m) {
  float v = 0;
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3)
    v += glm::dot(m.positions[m.indices[i]],
                  glm::cross(m.positions[m.indices[i + 1]], m.positions[m.indices[i + 2]]));
  return v / 6;
}

}  // namespace MeshCheck
