#pragma once
// Internal to the sample room: its models and pictures, each built from primitives in its own space
// (y up, front towards -z, standing on y = 0).
#include <glm/glm.hpp>

#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/mesh_data.h"
#include "engine/render/primitives.h"

namespace clay::render::sample {

/// A placement: position, rotation in degrees (z, then x, then y) and scale.
glm::mat4 Place(glm::vec3 position, glm::vec3 degrees = glm::vec3(0), glm::vec3 scale = glm::vec3(1));

/// A model made of parts merged into one mesh.
class Model {
 public:
  explicit Model(std::string_view name) { _mesh.name = name; }
  Model& Add(const MeshData& part, const glm::mat4& transform = glm::mat4(1));
  /// A capsule from `a` to `b`.
  Model& Limb(glm::vec3 a, glm::vec3 b, float radius, const Paint& paint, int segments = 12);
  /// Darkens vertices near the floor, standing in for baked occlusion.
  Model& GroundOcclusion(float height = 0.25f, float darkest = 0.55f);
  MeshData Take() { return std::move(_mesh); }

 private:
  MeshData _mesh;
};

struct Character {
  Paint skin, body, legs, shoes;
  enum Ears { None, Bear, Bunny, Pig, Cat } ears = None;
  glm::vec3 armAngle{0};  // lifts the arms (degrees about z)
  bool seated = false;
  std::optional<Paint> hair;
  bool chefHat = false;
};
MeshData MakeCharacter(const Character& look);
MeshData MakeTableBase();
MeshData MakeTableCloth();
MeshData MakeChair(const Paint& cushion);
MeshData MakeCounter();
MeshData MakeAwning();
MeshData MakePanelling(float length);
MeshData MakeWindow();
MeshData MakeDoor();
MeshData MakePlant();
MeshData MakeClock();
MeshData MakeTomatoPlate();
MeshData MakeBurgerPlate();
MeshData MakeDrink();

/// Pictures, RGBA top row first, square of `size`.
std::vector<uint8_t> FloorTiles(int size);
std::vector<uint8_t> Wallpaper(int size);
std::vector<uint8_t> Gingham(int size);

}  // namespace clay::render::sample
