#pragma once
// A small CPU rasteriser with the clay lighting, so the baker can show what it made before (and
// without) the game's renderer: perspective, depth test, perspective-correct attributes, supersampling.
#include "engine/assets/mesh_data.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

struct Image {
  int width = 0, height = 0;
  std::vector<glm::vec3> pixels;  // linear-ish display values, 0 to 1
  glm::vec3& At(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

struct View {
  glm::vec3 eye{0, 1, 3}, target{0, 0.5f, 0};
  float fovDegrees = 22;
  glm::vec3 light{0.42f, 0.84f, 0.42f};
};

/// A 3/4 view from the front right and above that fits the mesh's bounds in the frame.
View FramedView(const clay::MeshData& mesh, float aspect);

/// Draws `mesh` into `image` (which keeps its background where nothing is drawn). Supersamples by `ss`.
void DrawClay(Image& image, const clay::MeshData& mesh, const View& view, int ss = 2);

/// A soft vertical gradient like the look sheet's backdrop.
Image Backdrop(int width, int height);

/// Writes an 8-bit RGB PNG.
void WritePng(const Image& image, const std::string& path);

}  // namespace bake
