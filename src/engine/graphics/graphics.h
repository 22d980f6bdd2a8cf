#pragma once
// Drawing the scene: each drawn frame gathers the enabled cameras, renderers, particles and the light into
// a render frame, lets contributors (the UI canvases) add theirs, and draws it. Cameras that draw into
// textures the game reads back draw every frame; screen cameras only when the host asks (the window every
// frame, the driver for `shot` and `stats`).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/render/frame.h"

namespace clay {

class Component;

namespace render {
class Device;
class Renderer;
}  // namespace render

struct GraphicsStats {
  int drawCalls = 0;
  int64_t triangles = 0;
  double drawMs = 0;
  float shadowTexel = 0;  // the side of a texel of the light's shadow map, in metres (0: none drawn)
  // What this drawing did for the first time, which a later drawing of the same picture does not redo.
  double gatherMs = 0;         // gathering the scene, with the uploads of what is first drawn
  uint64_t uploadedBytes = 0;  // texture pixels uploaded while drawing (pages first drawn, pictures changed)
  int programsBuilt = 0;       // shader programs compiled
  int buffersMade = 0;         // off-screen buffers made
  // Drawing states met for the first time (the graphics library may build code for each), the drawing
  // thread's time in their draws, and the slowest of them.
  int statesMet = 0;
  double statesMetMs = 0;
  std::string slowestState;
  double slowestStateMs = 0;
  std::string slowestDraw;  // the slowest draw call, described where it took 5 ms or more
  double slowestDrawMs = 0;
  // Drawn ahead behind a loading screen: states met first, and the time it took.
  int statesWarmedUp = 0;
  double warmUpMs = 0;
};

class Object;

/// What a template tree would draw, to be drawn ahead by Renderer::WarmUp: the items and particles
/// point at what `keep` holds.
struct WarmUpSet {
  std::vector<render::DrawItem> items;
  std::vector<render::ParticleDraw> particles;
  std::vector<std::shared_ptr<const void>> keep;
};

class Graphics {
 public:
  /// Uses this device for drawing and uploads; the host keeps it alive until Detach.
  static void Attach(render::Device& device);
  static void Detach();
  /// Raised in Detach while the device is still current, so GPU objects made on it can be freed.
  static Signal<>& Detaching();
  /// Raised after each drawn frame: whoever kept pictures for it lets them go, so a texture lives no
  /// longer than what shows it.
  static Signal<>& Drawn();
  static bool Attached();
  static render::Device* GetDevice();

  /// Adds to each drawn frame after the scene's own items (UI canvases, debug labels).
  static ListenerId AddContributor(std::function<void(render::Frame&, bool screen)> contribute);
  static void RemoveContributor(ListenerId id);

  /// Renderers and particle systems for which `claimed` answers true are left out of the scene's own
  /// list: whoever claims them draws them (the UI draws models among its widgets in canvas order).
  static void SetClaimFilter(std::function<bool(const Component&)> claimed);

  /// Adds to a warm-up set what one object of a template tree draws (its components' meshes, materials
  /// and pictures). The scene's renderers and particle systems are the built-in source; the UI adds its
  /// graphics.
  static void AddWarmUpSource(std::function<void(const Object& object, WarmUpSet& out)> source);
  /// What the templates of `tree` would draw, from every source.
  static WarmUpSet WarmUpSetOf(const Object& tree);
  /// Draws the states of `set` ahead now (see Renderer::WarmUp); how many were met for the first time.
  static int DrawAhead(const WarmUpSet& set);

  /// Draws a frame. With `screen` false only texture cameras draw. While a scene is read ahead behind a
  /// loading screen, a drawn screen also draws the states of what that scene's templates will draw
  /// (`Renderer::WarmUp`), a few milliseconds' worth a frame.
  static GraphicsStats Draw(bool screen);
  /// Draws the screen and writes it to a PNG; throws naming the file when it cannot.
  static GraphicsStats Screenshot(const std::filesystem::path& file);
  /// Draws every frame's texture cameras even when the screen is not drawn (the frame loop's render phase).
  static void InstallRenderPhase(bool drawScreenEveryFrame);
};

/// Registers the graphics components and the mesh, material and texture loaders.
void RegisterGraphicsTypes();

}  // namespace clay
