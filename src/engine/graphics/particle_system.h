#pragma once
// Billboard particles: puffs of steam, sparkles, smoke, splashes. A system emits over its duration (or
// endlessly when it loops), in bursts and at a steady rate, and restarts when it is activated again.
// It draws its own random numbers, so effects never change the game's random sequence.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/registry.h"
#include "engine/render/frame.h"
#include "engine/render/particles.h"
#include "engine/scene/component.h"

namespace clay {

namespace render {
class Material;
}

enum class EmitShape { Point, Sphere, Cone, Box };
BOOST_DESCRIBE_ENUM(EmitShape, Point, Sphere, Cone, Box)

struct ParticleBurst {
  float time = 0;
  int count = 10;
};
BOOST_DESCRIBE_STRUCT(ParticleBurst, (), (time, count))

class ParticleSystem : public Component {
 public:
  std::string material;  // asset path; empty: a soft round dot
  /// The material its particles are drawn with (the soft dot's when `material` names none).
  std::shared_ptr<render::Material> DrawnMaterial() const;
  float duration = 1;
  bool loop = true;
  bool playOnAwake = true;
  float rate = 10;  // particles a second
  std::vector<ParticleBurst> bursts;
  int maxParticles = 200;
  glm::vec2 lifetime{0.8f, 1.2f};  // min, max seconds
  glm::vec2 speed{0.2f, 0.4f};
  glm::vec2 size{0.05f, 0.1f};
  float endSize = 1;  // size at the end of life, as a factor
  glm::vec4 startColor{1, 1, 1, 1};
  glm::vec4 endColor{1, 1, 1, 0};
  glm::vec3 gravity{0, 0, 0};
  float drag = 0;
  glm::vec2 spin{0, 0};  // degrees a second, min and max
  EmitShape shape = EmitShape::Cone;
  float radius = 0.05f;
  float angle = 20;  // cone half-angle, degrees, around the object's up
  glm::vec3 boxSize{0.1f, 0.1f, 0.1f};
  bool worldSpace = true;

  void Play();
  void Stop(bool clear = false);
  void Clear();
  void Emit(int count);
  bool IsPlaying() const { return _playing; }
  bool IsAlive() const { return _playing || !_particles.empty(); }
  int ParticleCount() const { return int(_particles.size()); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Collect(render::Frame& frame);

 private:
  struct Live {
    glm::vec3 position, velocity;
    float age, life, size, rotation, spin;
  };
  float Rand01();
  float Range(glm::vec2 r) { return r.x + (r.y - r.x) * Rand01(); }
  void Spawn(int count);

  std::vector<Live> _particles;
  render::ParticleBatch _batch;
  std::shared_ptr<render::Material> _material;
  float _time = 0, _emitDebt = 0;
  bool _playing = false;
  uint32_t _rng = 0;
  size_t _nextBurst = 0;
};
BOOST_DESCRIBE_STRUCT(ParticleSystem, (Component),
                      (material, duration, loop, playOnAwake, rate, bursts, maxParticles, lifetime, speed,
                       size, endSize, startColor, endColor, gravity, drag, spin, shape, radius, angle,
                       boxSize, worldSpace))

std::vector<ParticleSystem*> LiveParticleSystems();
void RegisterParticleTypes(ModuleInfo& module);

}  // namespace clay
