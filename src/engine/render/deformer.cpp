#include "engine/render/deformer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>

#include "engine/base/thread_pool.h"
#include "engine/render/frame.h"
#include "engine/render/gl.h"
#include "engine/render/mesh.h"

namespace clay::render {

namespace {

using Floats = float __attribute__((vector_size(16)));

Floats Load(const float* p) {
  Floats v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

}  // namespace

void DeformVertices(const Deformation& deformation, const DrawItem& item, uint32_t begin, uint32_t end,
                    float* out) {
  for (uint32_t v = begin; v < end; ++v) {
    float* o = out + size_t(v - begin) * 6;
    const glm::vec3 &p = deformation.positions[v], &n = deformation.normals[v];
    o[0] = p.x, o[1] = p.y, o[2] = p.z, o[3] = n.x, o[4] = n.y, o[5] = n.z;
  }
  // The first few shapes at a weight other than zero, in their order, as the vertex shader takes them.
  size_t shapes = std::min(item.blendWeights.size(), deformation.shapes.size());
  int active = 0;
  for (size_t s = 0; s < shapes && active < kMaxActiveBlendShapes; ++s) {
    if (item.blendWeights[s] == 0) continue;
    ++active;
    float w = item.blendWeights[s] / 100.f;
    const Deformation::Shape& shape = deformation.shapes[s];
    auto first = std::lower_bound(shape.vertices.begin(), shape.vertices.end(), begin);
    for (size_t k = size_t(first - shape.vertices.begin()); k < shape.vertices.size(); ++k) {
      uint32_t v = shape.vertices[k];
      if (v >= end) break;
      float* o = out + size_t(v - begin) * 6;
      const glm::vec3 &dp = shape.positionDeltas[k], &dn = shape.normalDeltas[k];
      o[0] += dp.x * w, o[1] += dp.y * w, o[2] += dp.z * w;
      o[3] += dn.x * w, o[4] += dn.y * w, o[5] += dn.z * w;
    }
  }
  if (deformation.boneIndices.empty() || item.bones.empty()) return;
  // Each bone's matrix by its columns, four lanes each: a vertex takes its bones' columns, scaled by its
  // coordinates and weights, in a few vector operations.
  for (uint32_t v = begin; v < end; ++v) {
    float* o = out + size_t(v - begin) * 6;
    const float px = o[0], py = o[1], pz = o[2], nx = o[3], ny = o[4], nz = o[5];
    Floats sp{}, sn{};
    const glm::u8vec4 bones = deformation.boneIndices[v];
    const glm::vec4 weights = deformation.boneWeights[v];
    for (int k = 0; k < 4; ++k) {
      float w = weights[k];
      if (w <= 0) continue;
      const float* m = &item.bones[bones[k]][0][0];
      Floats c0 = Load(m), c1 = Load(m + 4), c2 = Load(m + 8), c3 = Load(m + 12);
      sp += (c0 * px + c1 * py + c2 * pz + c3) * w;
      sn += (c0 * nx + c1 * ny + c2 * nz) * w;
    }
    o[0] = sp[0], o[1] = sp[1], o[2] = sp[2], o[3] = sn[0], o[4] = sn[1], o[5] = sn[2];
  }
}

Deformer::Deformer(int threads) : _threads(std::max(threads, 1)) {
  if (_threads > 1) _pool = std::make_unique<ThreadPool>(_threads - 1, "deforming");
  glGenBuffers(1, &_buffer);
}

Deformer::~Deformer() { glDeleteBuffers(1, &_buffer); }

std::vector<size_t> Deformer::Run(std::span<const DrawItem* const> items) {
  std::vector<size_t> offsets(items.size());
  // Pieces of a few thousand vertices, taken in turn by the threads, so one large body does not keep
  // the others waiting.
  constexpr uint32_t kPiece = 2048;
  struct Piece {
    const DrawItem* item;
    uint32_t begin, end;
    size_t at;  // in floats
  };
  std::vector<Piece> pieces;
  size_t floats = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    offsets[i] = floats * sizeof(float);
    uint32_t count = items[i]->mesh->VertexCount();
    for (uint32_t begin = 0; begin < count; begin += kPiece)
      pieces.push_back({items[i], begin, std::min(count, begin + kPiece), floats + size_t(begin) * 6});
    floats += size_t(count) * 6;
  }
  if (floats == 0) return offsets;
  // The buffer keeps its store while it is large enough; each frame's mapping gives up what it held, so
  // no frame waits for the last one's drawing and the threads write straight into the store.
  size_t bytes = floats * sizeof(float);
  glBindBuffer(GL_ARRAY_BUFFER, _buffer);
  if (bytes > _capacity) {
    _capacity = bytes + bytes / 4;
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_capacity), nullptr, GL_STREAM_DRAW);
  }
  auto* mapped = static_cast<float*>(glMapBufferRange(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes),
                                                      GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT));
  float* target = mapped;
  if (target == nullptr) {
    _vertices.resize(floats);
    target = _vertices.data();
  }
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t k = next++; k < pieces.size(); k = next++) {
      const Piece& piece = pieces[k];
      DeformVertices(*piece.item->mesh->GetDeformation(), *piece.item, piece.begin, piece.end,
                     target + piece.at);
    }
  };
  std::vector<Task<void>> helpers;
  if (_pool && pieces.size() > 1)
    for (int i = 0; i < std::min<int>(_threads - 1, int(pieces.size()) - 1); ++i)
      helpers.push_back(_pool->Submit(work));
  work();
  for (auto& helper : helpers) helper.Get();
  if (mapped != nullptr)
    glUnmapBuffer(GL_ARRAY_BUFFER);
  else
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), _vertices.data());
  return offsets;
}

}  // namespace clay::render
