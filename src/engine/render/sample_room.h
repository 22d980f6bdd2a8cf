#pragma once
// A small dining room made in code from primitives: floor, papered walls, panelling, round tables with
// gingham cloths, chairs, a counter, plants, food and clay characters. It is the renderer's yardstick:
// its tests render it, its benchmark times it, and its picture is compared with the look.
#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "engine/render/frame.h"

namespace clay::render {

class Material;
class Mesh;
class Texture;

struct SampleRoom {
  std::vector<std::shared_ptr<Mesh>> meshes;
  std::vector<std::shared_ptr<Material>> materials;
  std::vector<std::shared_ptr<Texture>> textures;
  std::vector<DrawItem> items;  // point into meshes and materials
  Camera camera;
  Light light;
  int64_t triangles = 0;  // in all items

  /// Adds the camera, the light and every item to `frame`.
  void Fill(Frame& frame) const;
};

/// Builds the room's meshes and textures on the current device.
std::unique_ptr<SampleRoom> BuildSampleRoom();

}  // namespace clay::render
