/*
 * Issues the OpenGL draws of a pass, skipping state that is already set. Begin must come first: it
 * stores the pass, uploads the instance rows and forgets the cached program and material. Draw and
 * DrawQuads then go through UsePass and BindMaterial, in that order, because material values are
 * uniforms of the current program. Both count their triangles and report them to Submitted, which
 * hands the work to the driver in parts.
 */
#include "engine/render/batch_drawer.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include <array>
#include <vector>

#include "engine/render/frame.h"
#include "engine/render/gl.h"
#include "engine/render/material.h"
#include "engine/render/shader_library.h"
#include "engine/render/shadow_map.h"
#include "engine/render/texture.h"

namespace clay::render {

namespace {

// Values a material does not set; applied before each material so none leaks into the next.
void SetMaterialDefaults(Program& program) {
  program.Set("_Color", glm::vec4(1));
  program.Set("_Color2", glm::vec4(1));
  program.Set("_MainTex_ST", glm::vec4(1, 1, 0, 0));
  program.Set("_PlanarU", glm::vec4(1, 0, 0, 0));
  program.Set("_PlanarV", glm::vec4(0, 0, 1, 0));
  program.Set("_Transition", 0.f);
  program.Set("_Transitions", 0.f);
  program.Set("_Edge", 0.04f);
  program.Set("_Degree", 1e9f);
  program.Set("_GrowSide", 1.f);
  program.Set("_GrowEdge", 0.08f);
  program.Set("_GrowAxis", glm::vec4(0, 1, 0, 0));
  program.Set("_A", 1.f);
  program.Set("_Factor", 0.f);
  program.Set("_FactorRipe", -1.f);
  program.Set("_BurnColor", glm::vec4(.07f, .052f, .045f, 1));
  program.Set("_Transition2", 1.f);
  program.Set("_B", 1.f);
  program.Set("_BlendRange", 0.05f);
  program.Set("_OutlineColor", glm::vec4(0, 0, 0, 1));
  program.Set("_OutlineWidth", 0.f);
  program.Set("_Softness", 0.f);
  program.Set("_FillAmount", 1.f);
  program.Set("_WaveSpeed", 0.f);
  program.Set("_Aspect", 1.f);
  program.Set("_Grey", 0.f);
}

const char* FilterName(TextureFilter filter) {
  switch (filter) {
    case TextureFilter::Nearest:
      return "nearest";
    case TextureFilter::Linear:
      return "linear";
    case TextureFilter::Mipmapped:
      return "mipmapped";
  }
  return "?";
}

// A material as its drawing state sees it: name, blending, faces and the kinds of its sampled textures.
std::string DescribeMaterial(Program& program, const Material& material) {
  // Indexed by the numeric value of BlendMode, so the entries must keep the order of that
  // enumeration.
  static constexpr const char* kBlends[] = {"opaque", "alpha-blended", "additive"};
  std::string out = fmt::format("material '{}' ({}{}", material.Name(), kBlends[int(material.Blend())],
                                material.DoubleSided() ? ", both faces" : "");
  // Textures the program does not sample are left out, since they have no effect on the draw.
  for (const auto& [name, texture] : material.Textures())
    if (program.SamplerUnit(name) >= 0 && texture)
      out +=
          fmt::format(", {} {}x{} {}{}", name, texture->Width(), texture->Height(),
                      FilterName(texture->Filter()), texture->Wrap() == TextureWrap::Clamp ? " clamped" : "");
  return out + ")";
}

}  // namespace

BatchDrawer::BatchDrawer() {
  glGenBuffers(1, &_instanceBuffer);
  // One white texel, bound wherever a material has no _MainTex or _SecondTex, so that a shader
  // multiplying by the sample keeps its colour unchanged.
  glGenTextures(1, &_white);
  glBindTexture(GL_TEXTURE_2D, _white);
  const uint8_t white[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

BatchDrawer::~BatchDrawer() {
  // Fences that Submitted has not yet waited for are still owned here.
  for (void* fence : _partsInFlight) glDeleteSync(static_cast<GLsync>(fence));
  glDeleteBuffers(1, &_instanceBuffer);
  glDeleteTextures(1, &_white);
}

void BatchDrawer::Begin(const PassUniforms& pass, std::span<const glm::vec4> instanceRows) {
  _pass = pass;
  _sinceSubmit = 0;
  // A new stamp makes the frameStamp of the programs stale, so each uploads the pass uniforms
  // again at its first use in this pass.
  ++_passStamp;
  // Other code may have changed the GL bindings between passes, so the first draw must bind its
  // program and material afresh.
  _program = nullptr;
  _material = nullptr;
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
  // A fresh store each pass lets the driver keep drawing from the previous one.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instanceRows.size_bytes()), instanceRows.data(), GL_STREAM_DRAW);
}

void BatchDrawer::UsePass(Program& program) {
  if (_program == &program) return;
  _program = &program;
  // Uniforms belong to a program, so even the same material has to be applied again after a
  // switch.
  _material = nullptr;
  glUseProgram(program.Handle());
  // A program keeps its uniform values while others are in use, so returning to it within a pass
  // needs only glUseProgram.
  if (program.frameStamp == _passStamp) return;
  program.frameStamp = _passStamp;
  program.Set("uViewProjection", _pass.viewProjection);
  // This return comes before the light is dereferenced: a depth-only pass can do without one, any
  // other pass must supply it.
  if (_pass.depthOnly) return;
  program.Set("uTime", _pass.time);
  program.Set("uEye", _pass.eye);
  const Light& light = *_pass.light;
  program.Set("uLightDir", glm::normalize(light.direction));
  program.Set("uKey", light.key);
  program.Set("uSky", light.sky);
  program.Set("uGround", light.ground);
  program.Set("uRim", light.rim);
  if (_pass.shadow != nullptr) {
    program.Set("uLightMatrix", _pass.shadow->ViewProjection());
    program.Set("uShadowTexel", _pass.shadow->Texel());
  } else {
    // Without a shadow map the values are zeroed, or the program would keep the matrix of an
    // earlier pass.
    program.Set("uLightMatrix", glm::mat4(0));
    program.Set("uShadowTexel", glm::vec2(0));
  }
}

void BatchDrawer::BindMaterial(Program& program, const Material& material) {
  // A material is recognised by its address, so its values must not change between consecutive
  // draws that use it.
  if (_material == &material) return;
  _material = &material;
  SetMaterialDefaults(program);
  // These overwrite the defaults just set, so the order matters.
  for (const auto& [key, value] : material.Floats()) program.Set(key, value);
  for (const auto& [key, value] : material.Vectors()) program.Set(key, value);
  // Every sampler the shader has gets a texture: the material's, or white.
  for (const char* key : {"_MainTex", "_SecondTex"}) {
    int unit = program.SamplerUnit(key);
    if (unit < 0) continue;
    auto texture = material.GetTexture(key);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture ? texture->Handle() : _white);
  }
  for (const auto& [key, texture] : material.Textures()) {
    if (key == "_MainTex" || key == "_SecondTex") continue;
    int unit = program.SamplerUnit(key);
    if (unit < 0) continue;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture->Handle());
  }
  // Leaves unit 0 active, so later code that binds a texture without choosing a unit does not
  // disturb another sampler.
  glActiveTexture(GL_TEXTURE0);
  switch (material.Blend()) {
    case BlendMode::Opaque:
      glDisable(GL_BLEND);
      glDepthMask(GL_TRUE);
      break;
    case BlendMode::Alpha:
      glEnable(GL_BLEND);
      // Alpha has its own factors so that coverage adds up: 0.5 drawn over 0.5 gives 0.5 + 0.5 *
      // 0.5 = 0.75, where GL_SRC_ALPHA would give only 0.5.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      // Blended surfaces are still depth-tested but write no depth, so they do not hide what is
      // drawn behind them later.
      glDepthMask(GL_FALSE);
      break;
    case BlendMode::Additive:
      glEnable(GL_BLEND);
      // Adds the colour scaled by its alpha and keeps the target's own alpha as it was.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      glDepthMask(GL_FALSE);
      break;
  }
}

void BatchDrawer::SetDeformation(Program& program, const Mesh& mesh, const DrawItem& item) {
  if (mesh.Skinned() && !item.bones.empty()) {
    // Three rows a bone: the affine part is all skinning needs.
    std::array<glm::vec4, 3 * kMaxBones> rows;
    // Bones beyond kMaxBones are dropped, which keeps the writes inside the array.
    int count = std::min<int>(int(item.bones.size()), kMaxBones);
    for (int b = 0; b < count; ++b) {
      const glm::mat4& m = item.bones[b];
      // glm indexes by column first, so a row is gathered across the four columns and its w holds
      // the translation. Bone 2, row 1 lands in rows[7]; the omitted fourth row of an affine
      // matrix is 0, 0, 0, 1.
      for (int r = 0; r < 3; ++r) rows[b * 3 + r] = glm::vec4(m[0][r], m[1][r], m[2][r], m[3][r]);
    }
    if (int l = program.Location("uBones[0]"); l >= 0) glUniform4fv(l, count * 3, glm::value_ptr(rows[0]));
  }
  if (mesh.BlendShapeCount() > 0 && !item.blendWeights.empty()) {
    // Zero-filled because the whole arrays are uploaded, including slots past the active count.
    std::array<int, kMaxActiveBlendShapes> indices{};
    std::array<float, kMaxActiveBlendShapes> weights{};
    int active = 0;
    int shapes = std::min<int>(int(item.blendWeights.size()), mesh.BlendShapeCount());
    // When more shapes are active than fit, those with the lowest indices are kept, not those with
    // the largest weights.
    for (int s = 0; s < shapes && active < kMaxActiveBlendShapes; ++s) {
      if (item.blendWeights[s] == 0) continue;
      indices[active] = s;
      // Item weights are percentages: 50 becomes 0.5.
      weights[active] = item.blendWeights[s] / 100.f;
      ++active;
    }
    program.Set("uBlendCount", active);
    program.Set("uVertexCount", int(mesh.VertexCount()));
    if (int l = program.Location("uBlendIndex[0]"); l >= 0)
      glUniform1iv(l, kMaxActiveBlendShapes, indices.data());
    if (int l = program.Location("uBlendWeight[0]"); l >= 0)
      glUniform1fv(l, kMaxActiveBlendShapes, weights.data());
    int unit = program.SamplerUnit("uBlendTable");
    if (unit >= 0) {
      glActiveTexture(GL_TEXTURE0 + unit);
      glBindTexture(GL_TEXTURE_2D, mesh.BlendTexture());
      glActiveTexture(GL_TEXTURE0);
    }
  }
}

// Collects the state a draw depends on, without binding anything. Only textures the program
// samples count, taken in the order BindMaterial uses: the two named ones, then the rest. A null
// material, as Draw allows, ends the key after the pass and layout part.
StateKey BatchDrawer::KeyOf(Program& program, const Material* material, unsigned layout) const {
  StateKey key;
  key.Add(program.Handle()).Add(uint64_t(_pass.target)).Add(_pass.shadow != nullptr).Add(layout);
  if (material == nullptr) return key;
  key.Add(uint64_t(material->Blend())).Add(material->DoubleSided());
  for (const char* name : {"_MainTex", "_SecondTex"})
    if (program.SamplerUnit(name) >= 0) key.AddTexture(material->GetTexture(name).get());
  for (const auto& [name, texture] : material->Textures())
    if (name != "_MainTex" && name != "_SecondTex" && program.SamplerUnit(name) >= 0)
      key.AddTexture(texture.get());
  return key;
}

void BatchDrawer::Draw(const Batch& batch) {
  if (batch.inPieces && batch.pieces.empty()) return;  // the camera sees none of it
  Program& program = *batch.program;
  UsePass(program);
  if (batch.material != nullptr) {
    BindMaterial(program, *batch.material);
    if (batch.material->DoubleSided())
      glDisable(GL_CULL_FACE);
    else
      glEnable(GL_CULL_FACE);
    // These depend on the mesh or batch, so they are set for each draw even when BindMaterial
    // returned early.
    program.Set("uHasUv", batch.mesh->HasUvs() ? 1 : 0);
    program.Set("uHasColor2", batch.mesh->HasSecondColors() ? 1 : 0);
    program.Set("uHeightRange", glm::vec2(batch.mesh->GetBounds().min.y, batch.mesh->GetBounds().max.y));
    program.Set("uReceiveShadows", batch.receiveShadows && _pass.shadow != nullptr ? 1.f : 0.f);
  } else {
    // The previous batch may have been double-sided and left culling off.
    glEnable(GL_CULL_FACE);
  }
  // Meshes wind clockwise seen from outside (left-handed); a mirroring transform turns that around.
  glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
  if (batch.deformed != nullptr) SetDeformation(program, *batch.mesh, *batch.deformed);
  if (batch.deformedBuffer != 0)
    batch.mesh->BindDeformedVertices(batch.deformedBuffer, batch.deformedOffset);
  else
    glBindVertexArray(batch.mesh->VertexArray());
  // Instance attributes are part of the bound vertex array, so this has to follow the binding
  // above. The offset selects this batch's rows in the buffer Begin filled.
  batch.mesh->BindInstances(_instanceBuffer, batch.instanceOffset);
  GLenum type = batch.mesh->WideIndices() ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT;
  size_t indexBytes = batch.mesh->WideIndices() ? 4 : 2;
  // With an index buffer bound, GL reads this pointer as a byte offset: first index 300 gives 600
  // with 16-bit indices and 1200 with 32-bit ones.
  const void* first = reinterpret_cast<const void*>(size_t(batch.range.firstIndex) * indexBytes);
  // Only issues the draw calls, so all state must be set before it runs. Each piece is drawn for
  // all instances of the batch.
  auto draw = [&] {
    if (!batch.inPieces) {
      glDrawElementsInstanced(GL_TRIANGLES, GLsizei(batch.range.indexCount), type, first, batch.instances);
      return;
    }
    for (const Mesh::Range& piece : batch.pieces)
      glDrawElementsInstanced(GL_TRIANGLES, GLsizei(piece.indexCount), type,
                              reinterpret_cast<const void*>(size_t(piece.firstIndex) * indexBytes),
                              batch.instances);
  };
  if (states != nullptr) {
    const Mesh& mesh = *batch.mesh;
    // KeyOf covers what meshes and particles share; the lines below add what only meshes have. A
    // blend-shape table adds 2 when its row count is a power of two, else 3: 64 & 63 is 0, but 96
    // & 95 is 64.
    StateKey key = KeyOf(program, batch.material, mesh.Layout());
    key.Add(mesh.WideIndices());
    // Deformed on the CPU, position and normal come from a buffer of their own.
    key.Add(batch.deformedBuffer != 0);
    // The blend-shape table is a texture the vertex shader samples.
    if (batch.deformed != nullptr && (program.SamplerUnit("uBlendTable") >= 0))
      key.Add(uint64_t(mesh.BlendTextureRows() & (mesh.BlendTextureRows() - 1)) == 0 ? 2 : 3);
    // The description is built in a callback, so its formatting costs nothing unless it is asked
    // for. Both lambdas capture locals by reference and must not be kept after this block.
    states->Drawing(key, draw, [&] {
      std::string what = program.Name();
      if (mesh.Skinned()) what += " skinned";
      if (batch.deformedBuffer != 0) what += " (deformed on the CPU)";
      if (program.SamplerUnit("uBlendTable") >= 0) what += " with blend shapes";
      if (_pass.depthOnly) what += " into the shadow map";
      what += fmt::format(" of mesh '{}'", mesh.Name());
      if (batch.material != nullptr) what += " with " + DescribeMaterial(program, *batch.material);
      return what;
    });
  } else {
    draw();
  }
  // A batch counts once, however many pieces it was drawn in.
  ++drawCalls;
  uint32_t indices = batch.range.indexCount;
  // In pieces, only the drawn ranges count: pieces of 300 and 60 indices make 120 triangles, or
  // 480 with 4 instances.
  if (batch.inPieces) {
    indices = 0;
    for (const Mesh::Range& piece : batch.pieces) indices += piece.indexCount;
  }
  int64_t drawn = int64_t(indices / 3) * batch.instances;
  triangles += drawn;
  Submitted(drawn);
}

void BatchDrawer::Submitted(int64_t drawn) {
  // Zero or a negative value turns splitting off, and then no fences are created.
  if (submitEveryTriangles <= 0) return;
  _sinceSubmit += drawn;
  // With a threshold of 1000, draws of 600 and 500 triangles flush after the second; the count
  // restarts at 0 and the extra 100 is not carried over.
  if (_sinceSubmit < submitEveryTriangles) return;
  // A flush hands the pass over without waiting for it: the drawing thread goes on with the next draws,
  // unless the rasteriser is still filling the parts before: then it waits for the oldest.
  while (_partsInFlight.size() >= kPartsInFlight) {
    auto oldest = static_cast<GLsync>(_partsInFlight.front());
    _partsInFlight.pop_front();
    // No flush flag is needed, because each queued fence was followed by glFlush below. The wait
    // has no time limit.
    glClientWaitSync(oldest, 0, GL_TIMEOUT_IGNORED);
    glDeleteSync(oldest);
  }
  // The fence goes in before the flush so that it is submitted along with the draws it marks.
  _partsInFlight.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
  glFlush();
  _sinceSubmit = 0;
}

// Draws quads as two triangles each. The vertex array must bring its own index buffer with six
// 32-bit indices a quad, read from the start: 10 quads read 60 indices and count as 20 triangles.
void BatchDrawer::DrawQuads(Program& program, const Material& material, unsigned vertexArray, int quads) {
  if (quads <= 0) return;
  UsePass(program);
  BindMaterial(program, material);
  // Quads show from both sides. Culling need not be restored, since Draw sets it for each batch.
  glDisable(GL_CULL_FACE);
  program.Set("uHasUv", 1);
  glBindVertexArray(vertexArray);
  auto draw = [&] { glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_INT, nullptr); };
  if (states != nullptr)
    states->Drawing(KeyOf(program, &material, 0x100), draw, [&] {
      return fmt::format("{} particles with {}", program.Name(), DescribeMaterial(program, material));
    });
  else
    draw();
  ++drawCalls;
  triangles += int64_t(quads) * 2;
  Submitted(int64_t(quads) * 2);
}

}  // namespace clay::render
