// A camera's image effects: each one draws from the target's picture into its second colour buffer,
// borrowing temporaries on the way, and what it drew becomes the picture later cameras draw over.
#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/render/draw_states.h"
#include "engine/render/gl.h"
#include "engine/render/image_effect.h"
#include "engine/render/material.h"
#include "engine/render/renderer_impl.h"
#include "engine/render/texture.h"

namespace clay::render {
namespace {

// Ids of the fixed pictures; a temporary's id is its pool index plus 16, so pool entry 3 travels
// as id 19. kDraw is accepted as a drawing target alone: TextureOf gives 0 for it, so no pass can
// sample it.
constexpr int kSource = 0, kDestination = 1, kDraw = 2, kFirstTemporary = 16;
// Frames a temporary may lie idle before TrimTemporaries may delete it: one last lent in frame 100
// can go from frame 221 on, as 100 + 120 must be less than the current frame number.
constexpr uint64_t kKeepUnusedFrames = 120;

// Runs the passes of one RunImageEffects call. The pool of temporaries is a reference to the
// renderer's own, so textures made for one frame are lent again in the next; just the lending ends
// with the Runner.
class Runner : public ImageEffectContext {
 public:
  Runner(ShaderLibrary& shaders, std::vector<TemporaryImage>& temporaries, uint64_t frame, unsigned white,
         TargetBuffers& buffers, bool inMemory)
      : _shaders(shaders),
        _temporaries(temporaries),
        _frame(frame),
        _white(white),
        _buffers(buffers),
        _inMemory(inMemory) {}
  // Hands everything back even when an exception leaves RunImageEffects, or the entries would stay
  // marked as lent and never be reused.
  ~Runner() override { ReleaseAll(); }

  Image GetTemporary(glm::ivec2 size) override {
    size = glm::max(size, glm::ivec2(1));
    auto& pool = _temporaries;
    // Takes the first idle entry of exactly this size; a larger one is not lent in its place,
    // since passes cover the whole picture and derive their texel size from it.
    size_t i = 0;
    while (i < pool.size() && (pool[i].inUse || pool[i].size != size)) ++i;
    if (i == pool.size()) {
      TemporaryImage made;
      made.size = size;
      MakeColorTarget(size, made.framebuffer, made.texture);
      pool.push_back(made);
    }
    pool[i].inUse = true;
    pool[i].lastFrame = _frame;
    return {kFirstTemporary + int(i), size};
  }

  // Marks the entry idle and keeps its texture for the next GetTemporary. The source, the
  // destination and a temporary already given back are ignored.
  void Release(Image image) override {
    if (TemporaryImage* t = Temporary(image)) t->inUse = false;
  }

  void ReleaseAll() {
    for (auto& t : _temporaries) t.inUse = false;
  }

  // Resolves both ids to GL names first and throws before any GL state changes if either is not
  // held. The source cannot be a destination, as TargetOf does not know it, and a picture cannot
  // be drawn into itself.
  void Blit(Image source, Image destination, const Material* material, int pass,
            std::span<const std::pair<std::string, Image>> images) override {
    unsigned from = TextureOf(source);
    auto [to, size] = TargetOf(destination);
    if (from == 0 || to == 0 || source.id == destination.id)
      throw std::invalid_argument("an image effect drew with a picture it does not hold");
    // Without a material the pass number is ignored and pass 0 of the copy shader runs.
    Program& program =
        _shaders.GetPost(material ? material->ShaderName() : Renderer::kCopyShader, material ? pass : 0);
    glBindFramebuffer(GL_FRAMEBUFFER, to);
    glViewport(0, 0, size.x, size.y);
    glUseProgram(program.Handle());
    // A name the program has no sampler for is skipped, so a material may carry textures that this
    // pass does not use.
    auto bind = [&program](const std::string& name, unsigned texture) {
      int unit = program.SamplerUnit(name);
      if (unit < 0) return;
      glActiveTexture(GL_TEXTURE0 + unit);
      glBindTexture(GL_TEXTURE_2D, texture);
    };
    bind("_MainTex", from);
    glm::ivec2 fromSize = SizeOf(source);
    // Size of one source texel in texture coordinates: a 512x256 source gives (1/512, 1/256),
    // whatever the destination measures.
    program.Set("uTexel", glm::vec2(1.f / float(fromSize.x), 1.f / float(fromSize.y)));
    if (material) {
      for (const auto& [key, value] : material->Floats()) program.Set(key, value);
      for (const auto& [key, value] : material->Vectors()) program.Set(key, value);
      // The material's own _MainTex is passed over so that it cannot displace the source bound
      // above; an entry without a texture reads as white.
      for (const auto& [key, texture] : material->Textures())
        if (key != "_MainTex") bind(key, texture ? texture->Handle() : _white);
    }
    // Bound after the material's textures, so an image wins over a material texture of the same
    // name. The destination is refused because sampling a texture while drawing into it is
    // undefined in GL.
    for (const auto& [name, image] : images) {
      unsigned texture = TextureOf(image);
      if (texture == 0 || image.id == destination.id)
        throw std::invalid_argument(
            fmt::format("an image effect bound '{}' to a picture it cannot read", name));
      bind(name, texture);
    }
    // Three vertices without any vertex buffer: the pass relies on the empty vertex array that
    // RunImageEffects binds.
    auto draw = [] { glDrawArrays(GL_TRIANGLES, 0, 3); };
    if (states != nullptr)
      states->Drawing(PostPassKey(program), draw, [&] { return program.Name() + " in an image effect"; });
    else
      draw();
    ++drawCalls;
  }

  bool InMemory() const override { return _inMemory; }

  void ReadPixels(Image image, std::vector<uint8_t>& rgba) override {
    unsigned from = image.id == kSource        ? _buffers.ColorFramebuffer(0)
                    : image.id == kDestination ? _buffers.ColorFramebuffer(1)
                    : Temporary(image)         ? Temporary(image)->framebuffer
                                               : 0;
    if (from == 0) throw std::invalid_argument("an image effect read a picture it does not hold");
    glm::ivec2 size = SizeOf(image);
    rgba.resize(size_t(size.x) * size_t(size.y) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    gl::Check("an image effect reading its picture");
  }

  void WritePixels(Image image, std::span<const uint8_t> rgba) override {
    // The source is refused, so an effect working in memory cannot alter the picture it was given.
    unsigned to = image.id == kSource ? 0 : TextureOf(image);
    glm::ivec2 size = SizeOf(image);
    if (to == 0) throw std::invalid_argument("an image effect wrote into a picture it cannot draw");
    // GL takes width x height x 4 bytes from the pointer without knowing the span's length, so the
    // size must match exactly: 8192 bytes for a 64x32 picture.
    if (rgba.size() != size_t(size.x) * size_t(size.y) * 4)
      throw std::invalid_argument(
          fmt::format("an image effect wrote {} bytes into a {}x{} picture", rgba.size(), size.x, size.y));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, to);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);  // as other uploads expect it
    gl::Check("an image effect writing its picture");
  }

  int drawCalls = 0;
  DrawStates* states = nullptr;

 private:
  // Null for fixed pictures, unknown ids and entries not lent at present. The pointer holds until
  // GetTemporary next grows the pool, which may move the entries.
  TemporaryImage* Temporary(Image image) {
    int i = image.id - kFirstTemporary;
    if (i < 0 || size_t(i) >= _temporaries.size() || !_temporaries[size_t(i)].inUse) return nullptr;
    return &_temporaries[size_t(i)];
  }
  // Whatever is not a lent temporary gets the target's size, so callers must reject unknown
  // pictures by their texture or framebuffer, not by size.
  glm::ivec2 SizeOf(Image image) {
    if (TemporaryImage* t = Temporary(image)) return t->size;
    return _buffers.Size();
  }
  unsigned TextureOf(Image image) {
    if (image.id == kSource) return _buffers.ColorTexture(0);
    if (image.id == kDestination) return _buffers.ColorTexture(1);
    TemporaryImage* t = Temporary(image);
    return t ? t->texture : 0;
  }
  std::pair<unsigned, glm::ivec2> TargetOf(Image image) {
    if (image.id == kDestination) return {_buffers.ColorFramebuffer(1), _buffers.Size()};
    if (image.id == kDraw) return {_buffers.DrawFramebuffer(), _buffers.Size()};
    TemporaryImage* t = Temporary(image);
    return t ? std::pair{t->framebuffer, t->size} : std::pair{0u, glm::ivec2(0)};
  }

  ShaderLibrary& _shaders;
  std::vector<TemporaryImage>& _temporaries;
  uint64_t _frame;
  unsigned _white;
  TargetBuffers& _buffers;
  bool _inMemory;
};

}  // namespace

// Chains the camera's effects: each reads the picture the one before it left. Source and
// destination keep their ids throughout, while SwapColor changes which buffers those ids lead to.
void Renderer::Impl::RunImageEffects(const Camera& camera, const TargetPlan& plan) {
  TargetBuffers& buffers = *plan.buffers;
  Runner runner(shaders, temporaries, frameNumber, drawer.WhiteTexture(), buffers,
                device.GetQuality().imageEffectsInMemory);
  runner.states = &drawStates;
  Image source{kSource, buffers.Size()}, destination{kDestination, buffers.Size()};
  for (const auto& effect : camera.imageEffects) {
    if (!effect) continue;
    // Repeated for each effect, because with multisampling the previous result was drawn back into
    // the drawing framebuffer and has to reach the source again.
    buffers.ResolveDrawn();
    // A full-screen pass must write each pixel of its target unblended; a scissor, depth test or
    // blend mode left from the scene would cut or mix it.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(buffers.EmptyVertexArray());
    try {
      effect->Render(runner, source, destination);
      // What the effect drew becomes the picture the next cameras draw over: the colour buffers change
      // places (the depth stays with the drawing framebuffer), or, multisampled, it is drawn back.
      if (buffers.Samples() > 1)
        runner.Blit(destination, {kDraw, buffers.Size()}, nullptr, 0, {});
      else
        buffers.SwapColor();
    } catch (const std::exception& e) {
      // An effect that throws never reaches the swap, so the picture before it stays current and
      // the remaining effects still run on it.
      ++stats.itemsRejected;
      LogError("render: image effect skipped: {}", e.what());
    }
    // Takes back temporaries the effect kept or lost to an exception, so the next effect can
    // borrow them.
    runner.ReleaseAll();
  }
  glActiveTexture(GL_TEXTURE0);
  // Depth clears obey the mask too, so leaving it off would make a later depth clear do nothing.
  glDepthMask(GL_TRUE);
  stats.drawCalls += runner.drawCalls;
  gl::Check("image effects");
}

// Stops at the first entry from the end that is still wanted, so an idle one in the middle waits
// until those behind it have gone. With `all`, entries on loan go too, so it must not be called
// while an effect runs.
void Renderer::Impl::TrimTemporaries(bool all) {
  auto& pool = temporaries;
  // Only the unused tail goes, so the indices of those kept stay valid within a frame.
  while (!pool.empty() &&
         (all || (!pool.back().inUse && pool.back().lastFrame + kKeepUnusedFrames < frameNumber))) {
    glDeleteFramebuffers(1, &pool.back().framebuffer);
    glDeleteTextures(1, &pool.back().texture);
    pool.pop_back();
  }
}

}  // namespace clay::render
