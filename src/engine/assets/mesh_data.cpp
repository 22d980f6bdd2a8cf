/*
 * Turns a MeshData into the binary .mesh format and back. EncodeMesh checks the mesh and writes
 * its fields through a Writer; EncodeMeshPacked deflates that result behind a tag and a size.
 * DecodeMesh accepts both forms, inflating a packed one and calling itself on the result, and
 * reads through a Reader that checks bounds on each read. Most fields carry no marker of their
 * own, so the order of writes in EncodeMesh and of reads in DecodeMesh must stay in step. A mesh
 * that cannot be encoded throws std::invalid_argument, while bad file bytes throw
 * std::runtime_error.
 */
#include "engine/assets/mesh_data.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace clay {

namespace {

// "CLAYMESH" then a version. A reader refuses any other version rather than guess at its layout.
constexpr char kMagic[8] = {'C', 'L', 'A', 'Y', 'M', 'E', 'S', 'H'};
constexpr uint32_t kVersion = 4;  // 3: a far level of detail after the bounds; 4: the casters' level after it
// The deflated form's tag; what it holds is the plain form.
constexpr char kPackedMagic[8] = {'C', 'L', 'A', 'Y', 'M', 'S', 'H', 'Z'};
// Limits what DecodeMesh allocates on the word of a packed file's header, before anything is
// inflated.
constexpr uint32_t kMaxPlainSize = 1u << 30;
constexpr uint32_t kHasUvs = 1u << 0;
constexpr uint32_t kHasSkin = 1u << 1;
constexpr uint32_t kHasColors2 = 1u << 2;
// Indices are written as 16-bit numbers when every vertex can be reached so, half the bytes of most meshes.
constexpr uint32_t kShortIndices = 1u << 3;
constexpr uint32_t kMaxBones = 255;  // bone indices are bytes
constexpr uint32_t kMaxName = 4096;

// Writer and Reader copy numbers as they lie in memory, without swapping bytes, so the host's byte
// order becomes the file's.
static_assert(std::endian::native == std::endian::little, "the .mesh format is little-endian");

class Writer {
 public:
  void U32(uint32_t v) { Raw(&v, sizeof v); }
  void F32(float v) { Raw(&v, sizeof v); }
  void String(const std::string& s) {
    U32(static_cast<uint32_t>(s.size()));
    Raw(s.data(), s.size());
  }
  // Writes no count. The reader has to know it already, from the vertex count or from a number
  // written just before.
  template <typename T>
  void Array(const std::vector<T>& v) {
    if (!v.empty()) Raw(v.data(), v.size() * sizeof(T));
  }
  void Raw(const void* data, size_t size) {
    auto p = static_cast<const uint8_t*>(data);
    _bytes.insert(_bytes.end(), p, p + size);
  }
  std::vector<uint8_t> Take() { return std::move(_bytes); }

 private:
  std::vector<uint8_t> _bytes;
};

// A cursor over bytes it does not own, which must outlive it. Raw refuses to go past the end, so
// `_at` never exceeds the size and Left cannot wrap below zero. `what` names the field in the
// error message.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : _bytes(bytes) {}

  void Raw(void* out, size_t size, const char* what) {
    if (size > Left()) {
      throw std::runtime_error(fmt::format("mesh file is truncated: {} needs {} bytes at offset {}, {} left",
                                           what, size, _at, Left()));
    }
    // An empty vector may give a null pointer, which memcpy does not allow even for zero bytes.
    if (size) std::memcpy(out, _bytes.data() + _at, size);
    _at += size;
  }
  uint32_t U32(const char* what) {
    uint32_t v;
    Raw(&v, sizeof v, what);
    return v;
  }
  std::string String(const char* what) {
    uint32_t size = U32(what);
    // The length comes from the file, so it is limited before the string is allocated.
    if (size > kMaxName) throw std::runtime_error(fmt::format("mesh file: {} is {} bytes long", what, size));
    std::string s(size, '\0');
    Raw(s.data(), size, what);
    return s;
  }
  /// Reads `count` items, first checking that the input holds them (a corrupt count must not allocate).
  template <typename T>
  void Array(std::vector<T>& out, uint64_t count, const char* what) {
    // `count` is 64 bits wide though the file's counts are 32, so the product does not wrap for
    // the element types used here.
    if (count * sizeof(T) > Left()) {
      throw std::runtime_error(fmt::format("mesh file is truncated: {} {} need {} bytes, {} left", count,
                                           what, count * sizeof(T), Left()));
    }
    out.resize(count);
    Raw(out.data(), count * sizeof(T), what);
  }
  size_t Left() const { return _bytes.size() - _at; }

 private:
  std::span<const uint8_t> _bytes;
  size_t _at = 0;
};

void CheckSize(size_t size, size_t vertices, const char* what) {
  if (size != vertices) {
    throw std::invalid_argument(fmt::format("mesh has {} {} for {} vertices", size, what, vertices));
  }
}

// Checks that the parallel arrays agree before anything is written. The file holds a single vertex
// count for all of them, so an array of another length would shift every field after it. The index
// values are checked in EncodeMesh itself.
void CheckMesh(const MeshData& m) {
  const size_t n = m.positions.size();
  if (n > std::numeric_limits<uint32_t>::max()) throw std::invalid_argument("mesh has too many vertices");
  CheckSize(m.normals.size(), n, "normals");
  CheckSize(m.colors.size(), n, "colours");
  CheckSize(m.surface.size(), n, "surface values");
  if (!m.uvs.empty()) CheckSize(m.uvs.size(), n, "texture coordinates");
  if (!m.colors2.empty()) CheckSize(m.colors2.size(), n, "second colours");
  if (m.boneNames.size() > kMaxBones) {
    throw std::invalid_argument(fmt::format("mesh has {} bones; at most {}", m.boneNames.size(), kMaxBones));
  }
  if (m.Skinned()) {
    CheckSize(m.boneIndices.size(), n, "bone indices");
    CheckSize(m.boneWeights.size(), n, "bone weights");
    if (m.inverseBindPoses.size() != m.boneNames.size()) {
      throw std::invalid_argument(
          fmt::format("mesh has {} bind poses for {} bones", m.inverseBindPoses.size(), m.boneNames.size()));
    }
  }
  // The far list is empty or matches the sub-meshes one for one: its ranges are written without
  // materials, and DecodeMesh takes the material from the sub-mesh at the same position.
  if (!m.farSubMeshes.empty() && m.farSubMeshes.size() != m.subMeshes.size())
    throw std::invalid_argument(fmt::format("mesh has {} far sub-meshes for {} sub-meshes",
                                            m.farSubMeshes.size(), m.subMeshes.size()));
  // The sum is made in 64 bits: a start of 4294967295 with a length of 2 would wrap to 1 in 32
  // bits and pass.
  for (const SubMesh& s : m.farSubMeshes)
    if (uint64_t(s.firstIndex) + s.indexCount > m.indices.size())
      throw std::invalid_argument(fmt::format("a far sub-mesh covers indices {}..{} of {}", s.firstIndex,
                                              uint64_t(s.firstIndex) + s.indexCount, m.indices.size()));
  // Measured against the far list, so a mesh with casters' sub-meshes must also have a far level.
  if (!m.casterSubMeshes.empty() && m.casterSubMeshes.size() != m.farSubMeshes.size())
    throw std::invalid_argument(fmt::format("mesh has {} casters' sub-meshes for {} far sub-meshes",
                                            m.casterSubMeshes.size(), m.farSubMeshes.size()));
  for (const SubMesh& s : m.casterSubMeshes)
    if (uint64_t(s.firstIndex) + s.indexCount > m.indices.size())
      throw std::invalid_argument(fmt::format("a casters' sub-mesh covers indices {}..{} of {}", s.firstIndex,
                                              uint64_t(s.firstIndex) + s.indexCount, m.indices.size()));
  for (const BlendShape& b : m.blendShapes) {
    CheckSize(b.positionDeltas.size(), n, "blend shape position deltas");
    if (!b.normalDeltas.empty()) CheckSize(b.normalDeltas.size(), n, "blend shape normal deltas");
  }
}

}  // namespace

// Starts from the first vertex, since starting from zero would stretch the box to the origin. An
// empty mesh gets a zero box. EncodeMesh writes the stored bounds as they are, so call this after
// changing positions.
void MeshData::ComputeBounds() {
  if (positions.empty()) {
    boundsMin = boundsMax = glm::vec3(0);
    return;
  }
  boundsMin = boundsMax = positions[0];
  for (const glm::vec3& p : positions) {
    boundsMin = glm::min(boundsMin, p);
    boundsMax = glm::max(boundsMax, p);
  }
}

std::vector<uint8_t> EncodeMesh(const MeshData& m) {
  CheckMesh(m);
  const auto vertices = static_cast<uint32_t>(m.positions.size());
  for (uint32_t i : m.indices) {
    if (i >= vertices) {
      throw std::invalid_argument(fmt::format("mesh '{}' has index {} but {} vertices", m.name, i, vertices));
    }
  }
  Writer w;
  w.Raw(kMagic, sizeof kMagic);
  w.U32(kVersion);
  w.String(m.name);
  w.U32(vertices);
  // With 65536 vertices the highest index is 65535, which still fits 16 bits; one more vertex
  // needs the wide form.
  const bool shortIndices = vertices <= 65536;
  // Optional vertex arrays and the skin have no count that could say they are absent, so the flags
  // must say it. Empty arrays write nothing.
  w.U32((m.uvs.empty() ? 0 : kHasUvs) | (m.Skinned() ? kHasSkin : 0) | (m.colors2.empty() ? 0 : kHasColors2) |
        (shortIndices ? kShortIndices : 0));
  w.Array(m.positions);
  w.Array(m.normals);
  w.Array(m.colors);
  w.Array(m.surface);
  w.Array(m.uvs);
  w.Array(m.colors2);
  if (m.Skinned()) {
    w.U32(static_cast<uint32_t>(m.boneNames.size()));
    for (const std::string& name : m.boneNames) w.String(name);
    w.Array(m.inverseBindPoses);
    // A bone beyond the end of boneParents is written as a root. Its -1 is stored as the largest
    // 32-bit value, and the cast back to int in DecodeMesh restores -1.
    for (size_t b = 0; b < m.boneNames.size(); ++b)
      w.U32(uint32_t(b < m.boneParents.size() ? m.boneParents[b] : -1));
    w.Array(m.boneIndices);
    w.Array(m.boneWeights);
  }
  w.U32(static_cast<uint32_t>(m.blendShapes.size()));
  for (const BlendShape& b : m.blendShapes) {
    w.String(b.name);
    // Says whether normal deltas follow the position deltas. Both have one item per vertex, so
    // neither needs a count.
    w.U32(b.normalDeltas.empty() ? 0 : 1);
    w.Array(b.positionDeltas);
    w.Array(b.normalDeltas);
  }
  w.U32(static_cast<uint32_t>(m.indices.size()));
  if (shortIndices) {
    // Nothing is lost in narrowing: each index was checked above to be below the vertex count,
    // here at most 65536.
    std::vector<uint16_t> narrow(m.indices.begin(), m.indices.end());
    w.Array(narrow);
  } else {
    w.Array(m.indices);
  }
  w.U32(static_cast<uint32_t>(m.subMeshes.size()));
  for (const SubMesh& s : m.subMeshes) {
    w.U32(s.firstIndex);
    w.U32(s.indexCount);
    w.String(s.material);
  }
  for (float v : {m.boundsMin.x, m.boundsMin.y, m.boundsMin.z, m.boundsMax.x, m.boundsMax.y, m.boundsMax.z}) {
    w.F32(v);
  }
  w.U32(static_cast<uint32_t>(m.farSubMeshes.size()));
  // Written even when the far list is empty, because the reader takes it whatever the count is.
  w.F32(m.farBelow);
  for (const SubMesh& s : m.farSubMeshes) {
    w.U32(s.firstIndex);
    w.U32(s.indexCount);
  }
  w.U32(static_cast<uint32_t>(m.casterSubMeshes.size()));
  for (const SubMesh& s : m.casterSubMeshes) {
    w.U32(s.firstIndex);
    w.U32(s.indexCount);
  }
  return w.Take();
}

// The result is the 8-byte tag, the plain size in 4 bytes, then the zlib stream. The buffer starts
// at zlib's worst case; compress2 sets `size` to what it really wrote, and the last resize cuts
// the rest, so 400 deflated bytes give a result of 412.
std::vector<uint8_t> EncodeMeshPacked(const MeshData& m) {
  std::vector<uint8_t> plain = EncodeMesh(m);
  uLongf size = compressBound(uLong(plain.size()));
  std::vector<uint8_t> out(sizeof kPackedMagic + 4 + size);
  std::memcpy(out.data(), kPackedMagic, sizeof kPackedMagic);
  auto plainSize = static_cast<uint32_t>(plain.size());
  std::memcpy(out.data() + sizeof kPackedMagic, &plainSize, 4);
  if (compress2(out.data() + sizeof kPackedMagic + 4, &size, plain.data(), uLong(plain.size()), 9) != Z_OK)
    throw std::runtime_error(fmt::format("mesh '{}' could not be deflated", m.name));
  out.resize(sizeof kPackedMagic + 4 + size);
  return out;
}

// Rebuilds a mesh, throwing at the first thing that does not hold. Counts, indices, bone
// references and ranges are checked here, so code using the result can index with them directly.
// The mesh owns copies of its data, so the input may be released afterwards.
MeshData DecodeMesh(std::span<const uint8_t> bytes) {
  // Input shorter than the tag falls through to the plain path, where the Reader reports it as
  // truncated.
  if (bytes.size() >= sizeof kPackedMagic &&
      std::memcmp(bytes.data(), kPackedMagic, sizeof kPackedMagic) == 0) {
    uint32_t plainSize = 0;
    if (bytes.size() < sizeof kPackedMagic + 4)
      throw std::runtime_error("mesh file is truncated: its packed size is missing");
    std::memcpy(&plainSize, bytes.data() + sizeof kPackedMagic, 4);
    if (plainSize > kMaxPlainSize)
      throw std::runtime_error(fmt::format("mesh file claims {} bytes unpacked", plainSize));
    std::vector<uint8_t> plain(plainSize);
    uLongf got = plainSize;
    uLong used = uLong(bytes.size() - sizeof kPackedMagic - 4);
    // `got` goes in as the room available and comes back as the bytes produced; `used` goes in as
    // the input length and comes back as the bytes consumed. That is how leftover input after the
    // stream's end is noticed although zlib itself reports success.
    int z = uncompress2(plain.data(), &got, bytes.data() + sizeof kPackedMagic + 4, &used);
    if (z != Z_OK || got != plainSize || used != bytes.size() - sizeof kPackedMagic - 4)
      throw std::runtime_error(fmt::format(
          "mesh file is truncated or damaged: its packed data gives {} of {} bytes (zlib {}){}", got,
          plainSize, z,
          z == Z_OK && used != bytes.size() - sizeof kPackedMagic - 4 ? ", with bytes after its end" : ""));
    return DecodeMesh(plain);
  }
  Reader r(bytes);
  char magic[sizeof kMagic];
  r.Raw(magic, sizeof magic, "the file tag");
  if (std::memcmp(magic, kMagic, sizeof kMagic) != 0) {
    throw std::runtime_error("not a mesh file (no CLAYMESH tag): rebake it with pantrovia-bake");
  }
  uint32_t version = r.U32("the version");
  // Versions 2 and 3 are the present layout cut short: 2 ends after the bounds, 3 after the far
  // level. They are read with the missing lists left empty.
  if (version != kVersion && version != 2 && version != 3) {
    throw std::runtime_error(fmt::format(
        "mesh file has version {}, this build reads {}: rebake with pantrovia-bake", version, kVersion));
  }
  MeshData m;
  m.name = r.String("the name");
  const uint32_t n = r.U32("the vertex count");
  const uint32_t flags = r.U32("the flags");
  // A flag adds fields or changes their width, so with an unknown one every later field would be
  // read from the wrong place.
  if (flags & ~(kHasUvs | kHasSkin | kHasColors2 | kShortIndices))
    throw std::runtime_error(fmt::format("mesh file has unknown flags {}", flags));
  r.Array(m.positions, n, "positions");
  r.Array(m.normals, n, "normals");
  r.Array(m.colors, n, "colours");
  r.Array(m.surface, n, "surface values");
  if (flags & kHasUvs) r.Array(m.uvs, n, "texture coordinates");
  if (flags & kHasColors2) r.Array(m.colors2, n, "second colours");
  if (flags & kHasSkin) {
    const uint32_t bones = r.U32("the bone count");
    if (bones == 0 || bones > kMaxBones) {
      throw std::runtime_error(fmt::format("mesh file has {} bones; 1 to {} expected", bones, kMaxBones));
    }
    for (uint32_t b = 0; b < bones; ++b) m.boneNames.push_back(r.String("a bone name"));
    r.Array(m.inverseBindPoses, bones, "bind poses");
    for (uint32_t b = 0; b < bones; ++b) {
      int parent = int(r.U32("a bone's parent"));
      // Parents come before their children, so one pass in order can build on finished parents,
      // and no bone can be its own ancestor. Bone 3 may name 0, 1, 2, or -1 for none.
      if (parent < -1 || parent >= int(b))
        throw std::runtime_error(
            fmt::format("mesh file: bone {} names parent {}, which does not come before it", b, parent));
      m.boneParents.push_back(parent);
    }
    r.Array(m.boneIndices, n, "bone indices");
    r.Array(m.boneWeights, n, "bone weights");
    // All four indices must name a real bone, even where the weight is zero.
    for (const glm::u8vec4& b : m.boneIndices) {
      if (std::max({b.x, b.y, b.z, b.w}) >= bones) {
        throw std::runtime_error(
            fmt::format("mesh file refers to bone {} of {}", std::max({b.x, b.y, b.z, b.w}), bones));
      }
    }
  }
  const uint32_t shapes = r.U32("the blend shape count");
  // The count needs no check beforehand: each shape takes at least 8 bytes, its name length and
  // its flags, so a count that is too large soon ends in the truncation error.
  for (uint32_t s = 0; s < shapes; ++s) {
    BlendShape b;
    b.name = r.String("a blend shape name");
    const uint32_t hasNormals = r.U32("the blend shape flags");
    if (hasNormals > 1) throw std::runtime_error(fmt::format("blend shape '{}' has bad flags", b.name));
    r.Array(b.positionDeltas, n, "blend shape position deltas");
    if (hasNormals) r.Array(b.normalDeltas, n, "blend shape normal deltas");
    m.blendShapes.push_back(std::move(b));
  }
  const uint32_t indexCount = r.U32("the index count");
  if (indexCount % 3)
    throw std::runtime_error(fmt::format("mesh file has {} indices, not whole triangles", indexCount));
  if (flags & kShortIndices) {
    std::vector<uint16_t> narrow;
    r.Array(narrow, indexCount, "indices");
    m.indices.assign(narrow.begin(), narrow.end());
  } else {
    r.Array(m.indices, indexCount, "indices");
  }
  // In a mesh without vertices, any index at all is refused here.
  for (uint32_t i : m.indices) {
    if (i >= n) throw std::runtime_error(fmt::format("mesh file has index {} but {} vertices", i, n));
  }
  const uint32_t subMeshes = r.U32("the sub-mesh count");
  // The smallest sub-mesh takes 12 bytes: start, length, and the name length of an empty material.
  if (uint64_t(subMeshes) * 12 > r.Left()) {
    throw std::runtime_error(fmt::format("mesh file is truncated: {} sub-meshes do not fit", subMeshes));
  }
  for (uint32_t s = 0; s < subMeshes; ++s) {
    SubMesh sub;
    sub.firstIndex = r.U32("a sub-mesh start");
    sub.indexCount = r.U32("a sub-mesh length");
    sub.material = r.String("a sub-mesh material");
    if (uint64_t(sub.firstIndex) + sub.indexCount > indexCount) {
      throw std::runtime_error(fmt::format("sub-mesh {} covers indices {}..{} of {}", s, sub.firstIndex,
                                           uint64_t(sub.firstIndex) + sub.indexCount, indexCount));
    }
    m.subMeshes.push_back(std::move(sub));
  }
  float b[6];
  r.Raw(b, sizeof b, "the bounds");
  m.boundsMin = {b[0], b[1], b[2]};
  m.boundsMax = {b[3], b[4], b[5]};
  if (version >= 3) {
    const uint32_t far = r.U32("the far level's sub-mesh count");
    // Either no far level or one range for each sub-mesh; the material lookup below depends on it.
    if (far != 0 && far != subMeshes)
      throw std::runtime_error(
          fmt::format("mesh file has {} far sub-meshes for {} sub-meshes", far, subMeshes));
    r.Raw(&m.farBelow, sizeof m.farBelow, "the far level's height");
    // Each entry is two 32-bit numbers, so 8 bytes; 3 far sub-meshes need 24.
    if (uint64_t(far) * 8 > r.Left())
      throw std::runtime_error(fmt::format("mesh file is truncated: {} far sub-meshes do not fit", far));
    for (uint32_t s = 0; s < far; ++s) {
      SubMesh sub;
      sub.firstIndex = r.U32("a far sub-mesh start");
      sub.indexCount = r.U32("a far sub-mesh length");
      sub.material = m.subMeshes[s].material;
      if (uint64_t(sub.firstIndex) + sub.indexCount > indexCount)
        throw std::runtime_error(fmt::format("far sub-mesh {} covers indices {}..{} of {}", s, sub.firstIndex,
                                             uint64_t(sub.firstIndex) + sub.indexCount, indexCount));
      m.farSubMeshes.push_back(std::move(sub));
    }
  }
  if (version >= 4) {
    const uint32_t casters = r.U32("the casters' sub-mesh count");
    // A count other than zero equals the far list's, which in turn equals the sub-mesh count, so
    // indexing m.subMeshes below stays in range.
    if (casters != 0 && casters != m.farSubMeshes.size())
      throw std::runtime_error(fmt::format("mesh file has {} casters' sub-meshes for {} far sub-meshes",
                                           casters, m.farSubMeshes.size()));
    if (uint64_t(casters) * 8 > r.Left())
      throw std::runtime_error(
          fmt::format("mesh file is truncated: {} casters' sub-meshes do not fit", casters));
    for (uint32_t s = 0; s < casters; ++s) {
      SubMesh sub;
      sub.firstIndex = r.U32("a casters' sub-mesh start");
      sub.indexCount = r.U32("a casters' sub-mesh length");
      sub.material = m.subMeshes[s].material;
      if (uint64_t(sub.firstIndex) + sub.indexCount > indexCount)
        throw std::runtime_error(fmt::format("casters' sub-mesh {} covers indices {}..{} of {}", s,
                                             sub.firstIndex, uint64_t(sub.firstIndex) + sub.indexCount,
                                             indexCount));
      m.casterSubMeshes.push_back(std::move(sub));
    }
  }
  // Bytes left over mean that the file and this reader disagree about the layout, so the mesh is
  // refused even though each field was readable.
  if (r.Left()) throw std::runtime_error(fmt::format("mesh file has {} bytes after its end", r.Left()));
  return m;
}

}  // namespace clay
