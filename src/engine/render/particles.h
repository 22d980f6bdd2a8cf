#pragma once
// A batch of camera-facing quads the scene's particle component fills each frame. The renderer draws a
// batch in one call with its material (normally the unlit shader with a soft round texture).
#include <glm/glm.hpp>

#include <vector>

namespace clay::render {

struct Particle {
  glm::vec3 position{0};  // world space
  float size = 0.1f;      // the quad's side in world units
  glm::vec4 color{1};     // sRGB and alpha, multiplied with the material's texture and _Color
  float rotation = 0;     // degrees, about the view direction
};

struct ParticleBatch {
  std::vector<Particle> particles;
  /// Draws far particles first so alpha blending layers them correctly.
  bool sortByDistance = true;
};

}  // namespace clay::render
