/*
 * Checks mesh data, packs it into one interleaved vertex buffer and an index buffer, and hands out
 * the index ranges to draw. Update does the whole build and may be called again on a living mesh;
 * the other methods read what it stored. Large rigid sub-meshes have their triangles reordered
 * into compact parts with bounds of their own. Skinned or blend-shaped meshes also keep a copy of
 * their geometry in memory, from which the blend texture is built on first request. All GL work
 * needs the renderer's context to be current.
 */
#include "engine/render/mesh.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/render/gl.h"

namespace clay::render {

namespace {

// Vertex arrays run parallel to the positions: either one value per vertex or, where optional,
// none at all.
template <typename T>
void CheckCount(const MeshData& data, const std::vector<T>& array, const char* what, bool optional) {
  if (optional && array.empty()) return;
  if (array.size() != data.positions.size())
    throw std::invalid_argument(fmt::format("mesh '{}': {} {} for {} vertices; give one per vertex{}",
                                            data.name, array.size(), what, data.positions.size(),
                                            optional ? " or none" : ""));
}

// Update calls this before it changes anything, so data rejected here leaves the mesh as it was.
// Later code indexes the arrays without further checks and relies on these rules.
void Validate(const MeshData& data) {
  if (data.positions.empty())
    throw std::invalid_argument(fmt::format("mesh '{}' has no vertices", data.name));
  CheckCount(data, data.normals, "normals", true);
  CheckCount(data, data.colors, "colours", true);
  CheckCount(data, data.surface, "surface values", true);
  CheckCount(data, data.uvs, "texture coordinates", true);
  CheckCount(data, data.colors2, "second colours", true);
  if (data.Skinned()) {
    // Once a mesh is skinned, indices and weights are no longer optional, since the vertex layout
    // then always holds both.
    CheckCount(data, data.boneIndices, "bone index sets", false);
    CheckCount(data, data.boneWeights, "bone weight sets", false);
    if (int(data.boneNames.size()) > kMaxBones)
      throw std::invalid_argument(fmt::format("mesh '{}' has {} bones; a skinned mesh may have at most {}",
                                              data.name, data.boneNames.size(), kMaxBones));
    // All four indices must name a bone, even one whose weight is zero, since the weights are not
    // consulted.
    for (const auto& set : data.boneIndices)
      for (int k = 0; k < 4; ++k)
        if (set[k] >= data.boneNames.size())
          throw std::invalid_argument(fmt::format("mesh '{}': bone index {} but only {} bones", data.name,
                                                  int(set[k]), data.boneNames.size()));
  }
  for (const auto& shape : data.blendShapes) {
    if (shape.positionDeltas.size() != data.positions.size() ||
        (!shape.normalDeltas.empty() && shape.normalDeltas.size() != data.positions.size()))
      throw std::invalid_argument(fmt::format("mesh '{}': blend shape '{}' needs one delta per vertex ({})",
                                              data.name, shape.name, data.positions.size()));
  }
  if (data.indices.size() % 3 != 0)
    throw std::invalid_argument(fmt::format("mesh '{}': {} indices is not a whole number of triangles",
                                            data.name, data.indices.size()));
  uint32_t vertexCount = uint32_t(data.positions.size());
  for (uint32_t index : data.indices)
    if (index >= vertexCount)
      throw std::invalid_argument(
          fmt::format("mesh '{}': index {} but only {} vertices", data.name, index, vertexCount));
  // Added in 64 bits, because a first index near the 32-bit limit plus a count could wrap round to
  // a small number and pass.
  for (const auto& sub : data.subMeshes)
    if (uint64_t(sub.firstIndex) + sub.indexCount > data.indices.size())
      throw std::invalid_argument(fmt::format("mesh '{}': a sub-mesh reaches index {} of {}", data.name,
                                              uint64_t(sub.firstIndex) + sub.indexCount,
                                              data.indices.size()));
}

// Sums the face normals of the triangles that meet at each vertex, then normalises. Vertices are
// smoothed by index, so two at the same place but with different indices keep a hard edge between
// them.
std::vector<glm::vec3> SmoothNormals(const MeshData& data) {
  std::vector<glm::vec3> normals(data.positions.size(), glm::vec3(0));
  for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
    uint32_t a = data.indices[i], b = data.indices[i + 1], c = data.indices[i + 2];
    // Left unnormalised on purpose of the sum: its length is twice the triangle's area, so large
    // faces weigh more, and a degenerate triangle adds nothing.
    glm::vec3 n = glm::cross(data.positions[b] - data.positions[a], data.positions[c] - data.positions[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  // A vertex in no triangle, or one whose faces cancel out, has no direction to normalise and
  // would become NaN; it points up instead.
  for (auto& n : normals) n = glm::length(n) > 0 ? glm::normalize(n) : glm::vec3(0, 1, 0);
  return normals;
}

// Appends one value's bytes to an interleaved vertex.
template <typename T>
void Put(std::vector<uint8_t>& out, const T& value) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
  out.insert(out.end(), bytes, bytes + sizeof(T));
}

// Whether no range of `others` shares some but not all of `range`'s indices: regrouping the triangles
// within `range` then leaves every other range holding the triangles it held.
bool Apart(const Mesh::Range& range, const std::vector<Mesh::Range>& others) {
  // With a range of indices 0 to 299, another of exactly 0 to 299 or one starting at 300 is fine,
  // while one of 150 to 449 is not, as reordering would swap triangles in and out of it.
  for (const Mesh::Range& o : others) {
    bool same = o.firstIndex == range.firstIndex && o.indexCount == range.indexCount;
    bool overlap =
        o.firstIndex < range.firstIndex + range.indexCount && range.firstIndex < o.firstIndex + o.indexCount;
    if (overlap && !same) return false;
  }
  return true;
}

}  // namespace

// Reorders the triangles of `range` in place so that each returned part is one run of neighbouring
// triangles, at most `most` long. It halves the set by count along its longest axis until the
// pieces are small enough: 1000 triangles with a limit of 300 become 500 + 500, then four parts of
// 250. `most` must be at least 1 and the range must hold a triangle. Indices outside the range
// stay untouched, and the parts together cover the range without gaps.
std::vector<Mesh::Part> GroupTriangles(std::vector<uint32_t>& indices,
                                       const std::vector<glm::vec3>& positions, const Mesh::Range& range,
                                       uint32_t most) {
  uint32_t count = range.indexCount / 3;
  std::vector<uint32_t> triangles(count);
  std::vector<glm::vec3> centres(count);
  for (uint32_t t = 0; t < count; ++t) {
    triangles[t] = t;
    const uint32_t* i = &indices[range.firstIndex + 3 * t];
    centres[t] = (positions[i[0]] + positions[i[1]] + positions[i[2]]) / 3.f;
  }
  std::vector<std::pair<uint32_t, uint32_t>> leaves;  // [begin, end) of `triangles`
  std::vector<std::pair<uint32_t, uint32_t>> todo{{0, count}};
  while (!todo.empty()) {
    auto [begin, end] = todo.back();
    todo.pop_back();
    if (end - begin <= most) {
      leaves.emplace_back(begin, end);
      continue;
    }
    // The box is taken round the triangle centres, not the corners, since the centres are what the
    // split sorts by.
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (uint32_t k = begin; k < end; ++k) {
      lo = glm::min(lo, centres[triangles[k]]);
      hi = glm::max(hi, centres[triangles[k]]);
    }
    glm::vec3 size = hi - lo;
    int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    uint32_t middle = begin + (end - begin) / 2;
    // Puts the nearer half before `middle` without a full sort. Splitting by count rather than by
    // position means that even triangles with the same centre are divided, so the loop ends.
    std::nth_element(triangles.begin() + begin, triangles.begin() + middle, triangles.begin() + end,
                     [&](uint32_t a, uint32_t b) { return centres[a][axis] < centres[b][axis]; });
    // The far half first on the stack, so the near half comes out first: parts follow the halving.
    todo.emplace_back(middle, end);
    todo.emplace_back(begin, middle);
  }
  // A copy, because the loop below overwrites the same stretch of `indices` while still reading
  // triangles from all over it.
  std::vector<uint32_t> original(indices.begin() + range.firstIndex,
                                 indices.begin() + range.firstIndex + range.indexCount);
  std::vector<Mesh::Part> parts;
  uint32_t at = range.firstIndex;
  for (auto [begin, end] : leaves) {
    // Restores the mesh's own triangle order within a part, which the partitioning had shuffled.
    std::sort(triangles.begin() + begin, triangles.begin() + end);
    Mesh::Part part{{at, (end - begin) * 3}, {}};
    // Starts from a real corner of the part so that the box needs no sentinel values; it then
    // grows over whole triangles, not just their centres.
    part.bounds = {positions[original[3 * triangles[begin]]], positions[original[3 * triangles[begin]]]};
    for (uint32_t k = begin; k < end; ++k)
      for (int corner = 0; corner < 3; ++corner) {
        uint32_t index = original[3 * triangles[k] + corner];
        indices[at++] = index;
        part.bounds.min = glm::min(part.bounds.min, positions[index]);
        part.bounds.max = glm::max(part.bounds.max, positions[index]);
      }
    parts.push_back(part);
  }
  return parts;
}

// If Update throws, the shared pointer destroys the half-built mesh and its destructor frees the
// GL objects made so far.
std::shared_ptr<Mesh> Mesh::Upload(const MeshData& data) {
  std::shared_ptr<Mesh> mesh(new Mesh());
  mesh->Update(data);
  return mesh;
}

Mesh::~Mesh() { Release(); }

// Zeroing the names matters as much as deleting them: Update takes a zero vertex array as the sign
// to make new buffers, and BindDeformedVertices and BlendTexture build theirs again when they find
// zero.
void Mesh::Release() {
  if (_vertexArray != 0) glDeleteVertexArrays(1, &_vertexArray);
  if (_vertexBuffer != 0) glDeleteBuffers(1, &_vertexBuffer);
  if (_indexBuffer != 0) glDeleteBuffers(1, &_indexBuffer);
  if (_blendTexture != 0) glDeleteTextures(1, &_blendTexture);
  if (_deformedArray != 0) glDeleteVertexArrays(1, &_deformedArray);
  _vertexArray = _vertexBuffer = _indexBuffer = _blendTexture = _deformedArray = 0;
}

// Describes the interleaved vertex to the vertex array bound at the time, reading from the buffer
// bound to GL_ARRAY_BUFFER, so both must be bound first. The order and sizes must match what
// Update packs; each step moves `offset` past its attribute.
void Mesh::SetUpAttributes(bool withPositions) const {
  bool colors = (_layout & 1u) != 0, surface = (_layout & 2u) != 0, skinned = (_layout & 16u) != 0;
  GLsizei stride = GLsizei(_stride);
  size_t offset = 0;
  auto floats = [&](unsigned location, int count) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
    offset += size_t(count) * 4;
  };
  auto bytes = [&](unsigned location) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offset));
    offset += 4;
  };
  if (withPositions) {
    floats(attribute::kPosition, 3);
    floats(attribute::kNormal, 3);
  } else {
    // Skips the 12 bytes of position and 12 of normal, so the attributes after them are still
    // found at their places.
    offset += 24;
  }
  if (colors) bytes(attribute::kColor);
  if (surface) bytes(attribute::kSurface);
  if (_hasUvs) floats(attribute::kUv, 2);
  if (_hasColors2) bytes(attribute::kColor2);
  if (skinned) {
    glEnableVertexAttribArray(attribute::kBoneIndices);
    // The integer form of the call: bone indices must reach the shader as whole numbers, while the
    // bytes above are scaled to 0..1.
    glVertexAttribIPointer(attribute::kBoneIndices, 4, GL_UNSIGNED_BYTE, stride,
                           reinterpret_cast<void*>(offset));
    offset += 4;
    floats(attribute::kBoneWeights, 4);
  }
  // What the mesh lacks reads the constant values the renderer sets once (white, open, gloss .15).
}

// Binds a second vertex array that takes positions and normals from `buffer`, as tightly packed
// pairs of 24 bytes, and everything else from the mesh's own buffer. It is made on first use and
// kept, while the two pointers are set on each call, since the buffer and offset may differ every
// time.
void Mesh::BindDeformedVertices(unsigned buffer, size_t byteOffset) const {
  if (_deformedArray == 0) {
    glGenVertexArrays(1, &_deformedArray);
    glBindVertexArray(_deformedArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    SetUpAttributes(false);
    // The index buffer binding is part of the vertex array's state, so this one needs its own.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glEnableVertexAttribArray(attribute::kPosition);
    glEnableVertexAttribArray(attribute::kNormal);
  } else {
    glBindVertexArray(_deformedArray);
  }
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glVertexAttribPointer(attribute::kPosition, 3, GL_FLOAT, GL_FALSE, 24, reinterpret_cast<void*>(byteOffset));
  glVertexAttribPointer(attribute::kNormal, 3, GL_FLOAT, GL_FALSE, 24,
                        reinterpret_cast<void*>(byteOffset + 12));
}

unsigned Mesh::BlendTexture() const {
  // Built on the first call and then reused until Update drops it; without blend shapes the result
  // is 0.
  if (_blendTexture != 0 || _blendShapeCount == 0 || !_deformation) return _blendTexture;
  // Shape s keeps its position deltas at texels [2s*V, 2s*V+V) and its normal deltas right after.
  size_t texels = size_t(_blendShapeCount) * 2 * _vertexCount;
  int rows = int((texels + kBlendTextureWidth - 1) / kBlendTextureWidth);
  std::vector<glm::vec4> table(size_t(rows) * kBlendTextureWidth, glm::vec4(0));
  for (int s = 0; s < _blendShapeCount; ++s) {
    const Deformation::Shape& shape = _deformation->shapes[s];
    size_t base = size_t(s) * 2 * _vertexCount;
    for (size_t k = 0; k < shape.vertices.size(); ++k) {
      // Vertices missing from the sparse list keep the zeros the table began with. With 100
      // vertices, shape 1 starts at texel 200, so vertex 5 has its position delta at 205 and its
      // normal delta at 305.
      table[base + shape.vertices[k]] = glm::vec4(shape.positionDeltas[k], 0);
      table[base + _vertexCount + shape.vertices[k]] = glm::vec4(shape.normalDeltas[k], 0);
    }
  }
  glGenTextures(1, &_blendTexture);
  glBindTexture(GL_TEXTURE_2D, _blendTexture);
  // Each texel is a delta for one vertex, so filtering between neighbours would mix unrelated
  // vertices.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kBlendTextureWidth, rows, 0, GL_RGBA, GL_FLOAT, table.data());
  return _blendTexture;
}

// Replaces the whole content of the mesh. The order counts: sub-meshes are settled before
// triangles are grouped within them, and grouping comes before the index upload because it
// rewrites the order.
void Mesh::Update(const MeshData& data) {
  Validate(data);
  // One counter for all meshes, so a revision number tells apart not only two states of a mesh but
  // also two different meshes.
  static uint64_t revisions = 0;
  _revision = ++revisions;
  _name = data.name;
  _vertexCount = uint32_t(data.positions.size());
  _indexCount = uint32_t(data.indices.size());
  _hasUvs = !data.uvs.empty();
  _hasColors2 = !data.colors2.empty();
  _boneCount = data.Skinned() ? int(data.boneNames.size()) : 0;
  _blendShapeCount = int(data.blendShapes.size());

  _subMeshes.clear();
  for (const auto& sub : data.subMeshes) _subMeshes.push_back({sub.firstIndex, sub.indexCount});
  // A mesh without sub-meshes is drawn as one range over all its indices, so SubMesh(0) always
  // works after an update.
  if (_subMeshes.empty()) _subMeshes.push_back({0, _indexCount});
  _farSubMeshes.clear();
  _casterSubMeshes.clear();
  _farBelow = 0;
  auto ranges = [&](const std::vector<clay::SubMesh>& from, std::vector<Range>& to, const char* what) {
    for (const auto& sub : from) {
      if (uint64_t(sub.firstIndex) + sub.indexCount > _indexCount)
        throw std::invalid_argument(fmt::format("mesh '{}': a {} sub-mesh covers indices {}..{} of {}", _name,
                                                what, sub.firstIndex,
                                                uint64_t(sub.firstIndex) + sub.indexCount, _indexCount));
      to.push_back({sub.firstIndex, sub.indexCount});
    }
  };
  // Far ranges count only with one for each given sub-mesh, and casters' ranges only if the far
  // ones were taken and match them in number. Otherwise the lists stay empty and the lookups fall
  // back. The same index therefore names the same sub-mesh in each list.
  if (!data.farSubMeshes.empty() && data.farSubMeshes.size() == data.subMeshes.size()) {
    ranges(data.farSubMeshes, _farSubMeshes, "far");
    _farBelow = data.farBelow;
    if (data.casterSubMeshes.size() == data.farSubMeshes.size())
      ranges(data.casterSubMeshes, _casterSubMeshes, "casters'");
  }

  // Equal corners mean that no bounds were given, and the box is then measured from the positions.
  if (data.boundsMin != data.boundsMax) {
    _bounds = {data.boundsMin, data.boundsMax};
  } else {
    _bounds = {data.positions[0], data.positions[0]};
    for (const auto& p : data.positions) {
      _bounds.min = glm::min(_bounds.min, p);
      _bounds.max = glm::max(_bounds.max, p);
    }
  }

  // Large sub-meshes of a modelled mesh that does not deform are grouped into parts for culling.
  std::vector<uint32_t> indices = data.indices;
  _parts.clear();
  _split.clear();
  // Deforming vertices would move out of the parts' fixed bounds, so such meshes are left whole.
  if (!data.Skinned() && data.blendShapes.empty() && !data.surface.empty()) {
    for (const Range& sub : _subMeshes) {
      // Small ranges are not worth splitting, and a range that partly overlaps a far or casters'
      // range must keep its order, or that other range would draw different triangles.
      if (sub.indexCount / 3 < kSplitTriangles || !Apart(sub, _farSubMeshes) || !Apart(sub, _casterSubMeshes))
        continue;
      std::vector<Part> parts = GroupTriangles(indices, data.positions, sub, kPartTriangles);
      // Remembers where this range's parts begin in the shared list, so that Parts can return them
      // as one span.
      _split.push_back({sub, _parts.size(), parts.size()});
      _parts.insert(_parts.end(), parts.begin(), parts.end());
    }
  }

  std::vector<glm::vec3> computedNormals;
  const std::vector<glm::vec3>& normals =
      data.normals.empty() ? (computedNormals = SmoothNormals(data)) : data.normals;

  // Interleave only what the mesh has; a missing attribute reads a constant in the shader.
  bool colors = !data.colors.empty(), surface = !data.surface.empty(), skinned = _boneCount > 0;
  // Bytes per vertex: 24 for position and normal, then the optional ones. With colours, surface
  // values and texture coordinates that makes 24 + 4 + 4 + 8 = 40; skinning adds 20.
  size_t stride = 24 + (colors ? 4 : 0) + (surface ? 4 : 0) + (_hasUvs ? 8 : 0) + (_hasColors2 ? 4 : 0) +
                  (skinned ? 4 + 16 : 0);
  std::vector<uint8_t> vertices;
  vertices.reserve(stride * _vertexCount);
  // The order of these writes is the order in which SetUpAttributes walks the vertex, so a new
  // attribute has to be added in both places and in the stride.
  for (uint32_t i = 0; i < _vertexCount; ++i) {
    Put(vertices, data.positions[i]);
    Put(vertices, normals[i]);
    if (colors) Put(vertices, data.colors[i]);
    if (surface) Put(vertices, data.surface[i]);
    if (_hasUvs) Put(vertices, data.uvs[i]);
    if (_hasColors2) Put(vertices, data.colors2[i]);
    if (skinned) {
      Put(vertices, data.boneIndices[i]);
      Put(vertices, data.boneWeights[i]);
    }
  }

  // A mesh rebuilt at run time with the same attributes (text, UI, cut food) keeps its buffers and
  // vertex array and only replaces their contents.
  unsigned layout = (colors ? 1u : 0u) | (surface ? 2u : 0u) | (_hasUvs ? 4u : 0u) | (_hasColors2 ? 8u : 0u) |
                    (skinned ? 16u : 0u) | (_vertexCount > 65535 ? 32u : 0u);
  // The same layout means the same stride and offsets, so the deformed vertex array, which refers
  // to the same vertex and index buffers, stays valid as well. The layout's top bit marks 32-bit
  // indices, so crossing 65535 vertices makes everything anew.
  bool reuse = _vertexArray != 0 && layout == _layout;
  if (!reuse) {
    Release();
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
  }
  _layout = layout;
  _stride = stride;
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size()), vertices.data(), GL_STATIC_DRAW);
  SetUpAttributes(true);

  _wideIndices = _vertexCount > 65535;
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
  if (_wideIndices) {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * 4), indices.data(), GL_STATIC_DRAW);
  } else {
    // Nothing is lost in narrowing: Validate kept each index below the vertex count, so here the
    // highest possible is 65534.
    std::vector<uint16_t> narrow(indices.begin(), indices.end());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(narrow.size() * 2), narrow.data(), GL_STATIC_DRAW);
  }
  // Unbound so that a later element buffer binding does not end up in this mesh's vertex array.
  glBindVertexArray(0);

  // Needed apart from Release, which does not run when the buffers are reused; the old texture
  // holds the deltas of the previous shapes.
  if (_blendTexture != 0) glDeleteTextures(1, &_blendTexture);
  _blendTexture = 0;
  _blendRows = 0;
  _deformation.reset();
  if (_blendShapeCount > 0) {
    // The table must fit this GPU's textures, should the vertex shader deform it.
    size_t texels = size_t(_blendShapeCount) * 2 * _vertexCount;
    // Rounds up to whole rows, as BlendTexture does when it fills the table; the two must agree.
    int rows = int((texels + kBlendTextureWidth - 1) / kBlendTextureWidth);
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (rows > maxSize)
      throw std::invalid_argument(
          fmt::format("mesh '{}': {} blend shapes of {} vertices exceed this GPU's limit", _name,
                      _blendShapeCount, _vertexCount));
    _blendRows = rows;
  }
  if (skinned || _blendShapeCount > 0) {
    auto deformation = std::make_unique<Deformation>();
    deformation->positions = data.positions;
    // The normals actually used, given or computed, so a deformed mesh starts from the same
    // shading as the uploaded one.
    deformation->normals = normals;
    if (skinned) {
      deformation->boneIndices = data.boneIndices;
      deformation->boneWeights = data.boneWeights;
    }
    for (const auto& shape : data.blendShapes) {
      Deformation::Shape& kept = deformation->shapes.emplace_back();
      for (uint32_t v = 0; v < _vertexCount; ++v) {
        glm::vec3 dp = shape.positionDeltas[v],
                  dn = shape.normalDeltas.empty() ? glm::vec3(0) : shape.normalDeltas[v];
        // Shapes often move a small part of the mesh, so only vertices with a position or normal
        // change are stored, each with its index; the three lists stay parallel.
        if (dp == glm::vec3(0) && dn == glm::vec3(0)) continue;
        kept.vertices.push_back(v);
        kept.positionDeltas.push_back(dp);
        kept.normalDeltas.push_back(dn);
      }
    }
    _deformation = std::move(deformation);
  }
  gl::Check(fmt::format("uploading mesh '{}'", _name));
}

// Matches a range by its exact start and length and returns an empty span for one that was not
// split, to be drawn whole. The span points into the mesh and ends with the next Update.
std::span<const Mesh::Part> Mesh::Parts(const Range& range) const {
  for (const SplitRange& split : _split)
    if (split.range.firstIndex == range.firstIndex && split.range.indexCount == range.indexCount)
      return {_parts.data() + split.first, split.count};
  return {};
}

// Without far ranges the full sub-mesh stands in, so callers need not ask first whether the mesh
// has any.
Mesh::Range Mesh::FarSubMesh(int index) const {
  if (_farSubMeshes.empty()) return SubMesh(index);
  if (index < 0 || index >= int(_farSubMeshes.size()))
    throw std::out_of_range(fmt::format("mesh '{}' has {} far sub-meshes; there is no sub-mesh {}", _name,
                                        _farSubMeshes.size(), index));
  return _farSubMeshes[index];
}

// Falls back step by step: casters' range, then far range, then the full sub-mesh.
Mesh::Range Mesh::CasterSubMesh(int index) const {
  if (_casterSubMeshes.empty()) return FarSubMesh(index);
  if (index < 0 || index >= int(_casterSubMeshes.size()))
    throw std::out_of_range(fmt::format("mesh '{}' has {} casters' sub-meshes; there is no sub-mesh {}",
                                        _name, _casterSubMeshes.size(), index));
  return _casterSubMeshes[index];
}

Mesh::Range Mesh::SubMesh(int index) const {
  if (index < 0 || index >= int(_subMeshes.size()))
    throw std::out_of_range(
        fmt::format("mesh '{}' has {} sub-meshes; there is no sub-mesh {}", _name, _subMeshes.size(), index));
  return _subMeshes[index];
}

// Feeds three vec4 attributes per instance from a buffer of 48-byte records, at bytes 0, 16 and 32
// of each. The settings go into the bound vertex array, so the mesh's array must be bound first.
// `byteOffset` chooses the first instance: 480 starts at the eleventh record.
void Mesh::BindInstances(unsigned instanceBuffer, size_t byteOffset) const {
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  for (unsigned row = 0; row < 3; ++row) {
    unsigned location = attribute::kInstanceRow0 + row;
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, 48,
                          reinterpret_cast<void*>(byteOffset + size_t(row) * 16));
    // Advances once per instance instead of once per vertex, so all vertices of a copy read the
    // same rows.
    glVertexAttribDivisor(location, 1);
  }
}

}  // namespace clay::render
