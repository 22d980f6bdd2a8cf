/*
 * Holds a target's picture in two colour textures, with a multisampled buffer in front of them
 * when more than one sample is asked for. Cameras draw first; Finish then resolves the samples,
 * bounces the picture between the two textures from pass to pass, and sends the last result to the
 * destination. With a smoother, the picture takes a detour through main memory before it gets
 * there. ResolveDrawn and SwapColor give access to the picture between cameras. These methods
 * change the framebuffer bindings and do not put them back, so callers bind their own target
 * afterwards.
 */
#include "engine/render/target_buffers.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "engine/render/draw_states.h"
#include "engine/render/edge_smoothing.h"
#include "engine/render/gl.h"
#include "engine/render/material.h"
#include "engine/render/shader_library.h"
#include "engine/render/texture.h"

namespace clay::render {

// Both handles are overwritten and belong to the caller from then on. The new texture and
// framebuffer stay bound.
void MakeColorTarget(glm::ivec2 size, unsigned& framebuffer, unsigned& texture) {
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

// Passes of one program share a key whatever their materials, since only the program's handle and
// the kind of target go into it.
StateKey PostPassKey(const Program& program) {
  StateKey key;
  return key.Add(program.Handle()).Add(uint64_t(TargetKind::ColorOnly));
}

namespace {

// Looks at whichever framebuffer is bound, so it has to follow directly on the attachments it is
// to check.
void CheckComplete(glm::ivec2 size, const char* what) {
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error(
        fmt::format("the {} buffer of {}x{} is incomplete on this driver", what, size.x, size.y));
}

}  // namespace

// Depth and stencil exist once, beside the buffer that cameras draw into: the multisampled one, or
// framebuffer 0 without multisampling. Framebuffer 1 has colour only.
TargetBuffers::TargetBuffers(glm::ivec2 size, int samples) : _size(size), _samples(samples) {
  for (int i = 0; i < 2; ++i) MakeColorTarget(size, _framebuffer[i], _color[i]);
  if (samples > 1) {
    glGenRenderbuffers(1, &_msaaColor);
    glBindRenderbuffer(GL_RENDERBUFFER, _msaaColor);
    // The same format as the colour textures, because a multisampled blit needs equal formats on
    // both sides.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    glGenRenderbuffers(1, &_msaaDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, _msaaDepth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.x, size.y);
    glGenFramebuffers(1, &_msaaFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _msaaFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _msaaColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _msaaDepth);
    CheckComplete(size, "multisampled");
  } else {
    glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer[0]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth);
    CheckComplete(size, "scene");
  }
  // The full-screen triangle reads no vertex attributes. Binding this array keeps the passes off
  // whatever mesh's array was bound before.
  glGenVertexArrays(1, &_emptyVertexArray);
  gl::Check("creating the anti-aliasing buffers");
}

TargetBuffers::~TargetBuffers() {
  glDeleteFramebuffers(2, _framebuffer);
  glDeleteTextures(2, _color);
  if (_depth != 0) glDeleteRenderbuffers(1, &_depth);
  if (_msaaFramebuffer != 0) glDeleteFramebuffers(1, &_msaaFramebuffer);
  if (_msaaColor != 0) glDeleteRenderbuffers(1, &_msaaColor);
  if (_msaaDepth != 0) glDeleteRenderbuffers(1, &_msaaDepth);
  glDeleteVertexArrays(1, &_emptyVertexArray);
}

void TargetBuffers::ResolveDrawn() {
  // Without multisampling the cameras have already drawn into framebuffer 0.
  if (_samples <= 1) return;
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _msaaFramebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer[0]);
  glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Only the textures trade places: depth stays on framebuffer 0, so cameras can go on drawing there
// against the same depth. With multisampling the swap would not last, as the next resolve writes
// over colour 0 again.
void TargetBuffers::SwapColor() {
  std::swap(_color[0], _color[1]);
  for (int i = 0; i < 2; ++i) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer[i]);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color[i], 0);
  }
}

int TargetBuffers::Finish(unsigned destination, const std::vector<PostPass>& passes, unsigned whiteTexture,
                          EdgeSmoother* smoother, unsigned destinationTexture, DrawStates* states) {
  glDisable(GL_SCISSOR_TEST);
  // With neither passes nor a smoother a single blit brings the picture to the destination, and
  // the drawing state below is left untouched.
  bool direct = passes.empty() && smoother == nullptr;
  if (_samples > 1) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _msaaFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, direct ? destination : _framebuffer[0]);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    if (direct) return 0;
  } else if (direct) {
    // Nothing to do but show the picture.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer[0]);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    return 0;
  }
  // Framebuffer 0 may still carry the scene's depth, which could reject the triangle when a pass
  // writes there; blending would mix in the old content.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glViewport(0, 0, _size.x, _size.y);
  glBindVertexArray(_emptyVertexArray);
  // `source` is the colour that holds the current picture. With two passes and no smoother, the
  // first reads 0 and writes 1, and the second reads 1 and writes the destination. With a smoother
  // no pass counts as last, so the result stays in colour `source` for SmoothInto.
  int source = 0;
  for (size_t i = 0; i < passes.size(); ++i) {
    bool last = i + 1 == passes.size() && smoother == nullptr;
    // The target is the colour not being read, since sampling a texture while drawing into it is
    // undefined.
    glBindFramebuffer(GL_FRAMEBUFFER, last ? destination : _framebuffer[1 - source]);
    Program& program = *passes[i].program;
    glUseProgram(program.Handle());
    int unit = program.SamplerUnit("_MainTex");
    if (unit >= 0) {
      glActiveTexture(GL_TEXTURE0 + unit);
      glBindTexture(GL_TEXTURE_2D, _color[source]);
    }
    program.Set("uTexel", glm::vec2(1.f / float(_size.x), 1.f / float(_size.y)));
    if (const Material* material = passes[i].material) {
      for (const auto& [key, value] : material->Floats()) program.Set(key, value);
      for (const auto& [key, value] : material->Vectors()) program.Set(key, value);
      for (const auto& [key, texture] : material->Textures()) {
        // A material's own `_MainTex` must not replace the picture bound above.
        if (key == "_MainTex") continue;
        int textureUnit = program.SamplerUnit(key);
        if (textureUnit < 0) continue;
        glActiveTexture(GL_TEXTURE0 + textureUnit);
        glBindTexture(GL_TEXTURE_2D, texture ? texture->Handle() : whiteTexture);
      }
    }
    auto draw = [] { glDrawArrays(GL_TRIANGLES, 0, 3); };
    if (states != nullptr)
      states->Drawing(PostPassKey(program), draw, [&] { return program.Name() + " over the picture"; });
    else
      draw();
    source = 1 - source;
  }
  // SmoothInto binds its texture on the active unit, which the passes may have left elsewhere.
  glActiveTexture(GL_TEXTURE0);
  if (smoother != nullptr) SmoothInto(destination, destinationTexture, source, *smoother);
  // Clearing depth obeys this mask, so leaving it closed would make a later depth clear do
  // nothing.
  glDepthMask(GL_TRUE);
  gl::Check("post-processing");
  return int(passes.size());
}

void TargetBuffers::SmoothInto(unsigned destination, unsigned destinationTexture, int source,
                               EdgeSmoother& smoother) {
  std::vector<uint8_t>& in = smoother.Input();
  std::vector<uint8_t>& out = smoother.Output();
  // Four bytes a pixel: 1920x1080 takes 8,294,400. Widening to size_t before multiplying keeps
  // large sizes from overflowing int.
  size_t bytes = size_t(_size.x) * size_t(_size.y) * 4;
  in.resize(bytes);
  out.resize(bytes);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer[source]);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // Reading into main memory waits until the GPU has finished the picture.
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, in.data());
  smoother.Smooth(in.data(), out.data(), _size.x, _size.y);
  // The smoothed picture goes into the destination's own texture, or back into the colour it was read
  // from and then across to the destination whole (a copy of memory where both hold the same format).
  // Not into the other colour: a window's frame with no passes then never touches that one's memory.
  glBindTexture(GL_TEXTURE_2D, destinationTexture != 0 ? destinationTexture : _color[source]);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Writes into existing storage, so the texture must already be at least `_size` large.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);  // as other uploads expect it
  if (destinationTexture != 0) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer[source]);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
  glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace clay::render
