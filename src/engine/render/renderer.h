#pragma once
// Draws a Frame: the shadow map of the light, then each camera in depth order into its target (culled by
// frustum and layer mask, opaque things batched and instanced, transparent ones sorted), then anti-aliasing
// and post effects over each finished target.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/frame.h"

namespace clay::render {

class Device;

class Renderer {
 public:
  /// The device's context must be current on this thread whenever the renderer is used.
  explicit Renderer(Device& device);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Draws every camera of the frame. Items with bad input (no mesh, an unknown shader, too few bones)
  /// are skipped with an error in the log and counted in the result.
  FrameStats Render(const Frame& frame);

  /// Draws each of `items` and `particles` once the ways a frame draws them: the opaque casters into a
  /// shadow map's depth, then each into a colour target with depth under that map; and every post
  /// effect's passes once. One triangle apiece, into small targets of the frame's formats that nothing
  /// shows, so the graphics library builds what their states need now (behind a loading screen) rather
  /// than in the frame that first shows them. No picture changes. Bad items are skipped as Render skips
  /// them. Returns the drawing states met for the first time.
  int WarmUp(std::span<const DrawItem> items, std::span<const ParticleDraw> particles = {});

  /// Registers a full-screen effect for Camera::postEffects: `fragmentSource` is GLSL ES 3.00 without the
  /// version line; it reads `uniform sampler2D _MainTex` at `in vec2 vUv`, has `uniform vec2 uTexel`
  /// (one pixel) and the material's values, and writes `out vec4 oColor`.
  void RegisterPostShader(const std::string& name, const std::string& fragmentSource);
  /// The same for a shader of several passes (pass i is `passes[i]`), for image effects.
  void RegisterPostShader(const std::string& name, std::vector<std::string> passes);
  /// Registers a post shader for every renderer, those made later included; a renderer's own
  /// registration of the same name takes precedence. For effects that modules above the engine bring.
  static void RegisterSharedPostShader(const std::string& name, std::vector<std::string> passes);
  static bool HasSharedPostShader(const std::string& name);

  /// The built-in post effects.
  static constexpr const char* kFxaaShader = "Post/FXAA";
  static constexpr const char* kCopyShader = "Post/Copy";

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace clay::render
