#pragma once
// The drawing context: OpenGL ES 3.0, either on a window the host made or surfaceless (no window at all)
// for the driver, the bake and the tests. It also says how much quality the renderer can afford: a
// software renderer gets FXAA and a small shadow map, a GPU multisampling and softer shadows.
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace clay::render {

/// What a frame may cost. Device picks these from the renderer it finds; callers may lower them.
struct Quality {
  int msaaSamples = 4;  // 0 or 1: none
  bool fxaa = false;    // post-process anti-aliasing instead of multisampling
  int shadowMapSize = 2048;
  int shadowTaps = 12;  // 1, 4 or 12 comparisons a pixel; 0 turns shadows off
  /// Each tap blends four texels' comparisons. The software rasteriser pays more for such a tap than for
  /// one that compares a texel, but less than for four of those, so it takes one filtered tap.
  bool filteredShadowTaps = true;
  /// Image effects that can work on the picture in memory do so instead of drawing full-screen passes,
  /// and so does FXAA. On the software rasteriser each pass waits for all of its threads (about 3 ms a
  /// pass on a busy machine, however small the picture), which costs more than the work itself, and a
  /// pass shades every pixel with all of its taps where in memory only an edge's pixels take them.
  bool imageEffectsInMemory = false;
  /// Skinned and morphing items are deformed on the CPU, each once a frame and spread over threads, and
  /// every pass draws the result. The software rasteriser runs vertex shaders on its drawing thread, once
  /// a pass, where fetching blend-shape deltas and blending bones cost more than the rest of the drawing.
  bool deformOnCpu = false;
  /// A pass is handed to the rasteriser after about this many triangles, not only at its end (0: at its
  /// end). The software rasteriser fills pixels only from what was handed over, while its drawing thread
  /// shades vertices and sets up triangles: handed over in parts, its threads fill the first part while
  /// the drawing thread sets up the next, instead of waiting for the whole pass. A few parts at most are
  /// in the rasteriser's hands at once (BatchDrawer::kPartsInFlight).
  int submitEveryTriangles = 0;
};

class Device {
 public:
  /// A context without a window; the screen is an off-screen target of `width` x `height`.
  /// Throws std::runtime_error naming the missing EGL piece when none can be made. The renderer's name
  /// is logged unless `logRenderer` is false (a bake opens one for every picture it renders).
  static std::unique_ptr<Device> CreateHeadless(int width, int height, bool logRenderer = true);
  /// A context on a window the host created with SDL_WINDOW_OPENGL. Call PrepareWindow() before
  /// creating that window so it gets a GLES 3 capable pixel format.
  static std::unique_ptr<Device> CreateForWindow(SDL_Window* window);
  static void PrepareWindow();

  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  /// The renderer's GL_RENDERER string, and whether it is Mesa's software rasteriser.
  const std::string& RendererName() const { return _rendererName; }
  bool Software() const { return _software; }
  const Quality& GetQuality() const { return _quality; }
  void SetQuality(const Quality& quality) { _quality = quality; }

  /// The screen's size in pixels (the window's drawable, or the headless target).
  glm::ivec2 ScreenSize() const;
  /// Headless only: changes the off-screen screen's size.
  void ResizeHeadless(int width, int height);
  bool Headless() const { return _window == nullptr; }

  void MakeCurrent();
  /// Shows the frame on a window; a no-op headless.
  void Present();
  /// Waits until the GPU has done all drawing asked of it (for timing).
  void Finish();

  /// The screen's pixels as RGBA, top row first (as a PNG stores them).
  std::vector<uint8_t> ReadScreen() const;

  /// The framebuffer that stands for the screen (0 on a window).
  unsigned ScreenFramebuffer() const { return _screenFbo; }
  /// The texture that holds the headless screen's colour (0 on a window).
  unsigned ScreenTexture() const { return _screenColor; }

 private:
  Device() = default;
  void DetectRenderer(bool logRenderer);
  void CreateScreenTarget(int width, int height);
  void DestroyScreenTarget();

  SDL_Window* _window = nullptr;
  void* _sdlContext = nullptr;
  void* _eglDisplay = nullptr;
  void* _eglContext = nullptr;
  void* _eglSurface = nullptr;
  unsigned _screenFbo = 0, _screenColor = 0, _screenDepth = 0;
  glm::ivec2 _headlessSize{0};
  std::string _rendererName;
  bool _software = false;
  Quality _quality;
};

}  // namespace clay::render
