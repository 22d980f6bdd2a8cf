/*
 * Simulates billboard particles on the CPU and hands each system's particles to the frame as one
 * batch. Enabled systems sit in a shared list. Update advances the clock, spawns from bursts and
 * the steady rate, then moves, ages and removes particles; Collect turns what is left into the
 * batch. Particles are stored in world space or in the object's own space as `worldSpace` says, so
 * Spawn and Collect must read that flag the same way.
 */
#include "engine/graphics/particle_system.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

#include "engine/assets/resources.h"
#include "engine/base/clock.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace clay {
namespace {

std::vector<Ref<ParticleSystem>>& LiveSystems() {
  static std::vector<Ref<ParticleSystem>> live;
  return live;
}

// A soft round dot shared by every system without a material of its own.
std::shared_ptr<render::Material> DefaultMaterial() {
  // Held weakly: the dot and its texture live as long as some system keeps the material, and are
  // built again when next asked for.
  static std::weak_ptr<render::Material> cached;
  if (auto m = cached.lock()) return m;
  constexpr int kSize = 32;
  std::vector<uint8_t> px(kSize * kSize * 4);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      float dx = (float(x) + 0.5f) / kSize * 2 - 1, dy = (float(y) + 0.5f) / kSize * 2 - 1;
      float d = std::sqrt(dx * dx + dy * dy);
      float a = std::clamp(1.f - d, 0.f, 1.f);
      // Smoothstep turns the linear falloff into a soft edge: halfway out a is 0.5 and stays 0.5,
      // while at d = 0.75 a drops from 0.25 to about 0.16. Corners lie beyond d = 1 and are fully
      // transparent.
      a = a * a * (3 - 2 * a);
      uint8_t* p = &px[size_t(y * kSize + x) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = uint8_t(a * 255);
    }
  auto m = std::make_shared<render::Material>(render::shader::kUnlit, "Particle/SoftDot");
  m->SetTexture("_MainTex", render::Texture::FromPixels(px, kSize, kSize));
  m->SetBlend(render::BlendMode::Alpha);
  cached = m;
  return m;
}

}  // namespace

// The pointers are raw, so use them at once and do not keep them across frames.
std::vector<ParticleSystem*> LiveParticleSystems() {
  std::vector<ParticleSystem*> out;
  for (auto& r : LiveSystems())
    if (ParticleSystem* p = r.Get(); p && p->IsActiveAndEnabled()) out.push_back(p);
  return out;
}

float ParticleSystem::Rand01() {
  // xorshift32, seeded per system from its place in the hierarchy.
  if (_rng == 0) {
    uint32_t h = 2166136261u;
    for (char c : GetObject().Path()) h = (h ^ uint8_t(c)) * 16777619u;
    // Zero is a fixed point of xorshift and also marks an unseeded system, so a hash of zero
    // becomes 1.
    _rng = h ? h : 1;
  }
  _rng ^= _rng << 13;
  _rng ^= _rng >> 17;
  _rng ^= _rng << 5;
  // The top 24 bits fit a float exactly, so the result lies in [0, 1) and does not round up to 1.
  return float(_rng >> 8) / float(1u << 24);
}

void ParticleSystem::OnEnable() {
  LiveSystems().emplace_back(this);
  // Re-activation restarts the effect.
  Clear();
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  // Also sweeps out references whose system is already gone.
  std::erase_if(LiveSystems(), [this](const Ref<ParticleSystem>& r) { return !r || r.Get() == this; });
}

// Rewinds the clock but leaves living particles and the random state alone, so a replay does not
// repeat the same picture.
void ParticleSystem::Play() {
  _playing = true;
  _time = 0;
  _emitDebt = 0;
  _nextBurst = 0;
}

// Without `clear` the living particles play out their lives, and IsAlive stays true until the last
// is gone.
void ParticleSystem::Stop(bool clear) {
  _playing = false;
  if (clear) Clear();
}

void ParticleSystem::Clear() { _particles.clear(); }

void ParticleSystem::Emit(int count) { Spawn(count); }

void ParticleSystem::Spawn(int count) {
  const Transform& t = GetTransform();
  glm::vec3 origin = worldSpace ? t.Position() : glm::vec3(0);
  glm::quat rot = worldSpace ? t.Rotation() : glm::quat(1, 0, 0, 0);
  // At the cap the rest of the request is dropped, not queued: 195 alive of 200 and a count of 10
  // makes 5.
  for (int i = 0; i < count && int(_particles.size()) < maxParticles; ++i) {
    glm::vec3 local(0), dir(0, 1, 0);
    switch (shape) {
      case EmitShape::Point:
        break;
      case EmitShape::Sphere: {
        float u = Rand01() * 2 - 1, phi = Rand01() * glm::two_pi<float>();
        float s = std::sqrt(1 - u * u);
        dir = {s * std::cos(phi), u, s * std::sin(phi)};
        // The cube root spreads particles evenly through the volume; a plain random radius would
        // crowd them at the centre.
        local = dir * radius * std::cbrt(Rand01());
        break;
      }
      case EmitShape::Cone: {
        float a = glm::radians(angle) * std::sqrt(Rand01()), phi = Rand01() * glm::two_pi<float>();
        dir = {std::sin(a) * std::cos(phi), std::cos(a), std::sin(a) * std::sin(phi)};
        float r = radius * std::sqrt(Rand01());
        // The same phi serves the direction and the place on the base disc, so particles fan
        // outwards instead of crossing the axis.
        local = {r * std::cos(phi), 0, r * std::sin(phi)};
        break;
      }
      case EmitShape::Box:
        local = (glm::vec3(Rand01(), Rand01(), Rand01()) - 0.5f) * boxSize;
        break;
    }
    Live p;
    p.position = origin + rot * local;
    p.velocity = rot * dir * Range(speed);
    p.age = 0;
    // The floor keeps life above zero, since Collect divides by it.
    p.life = std::max(0.01f, Range(lifetime));
    p.size = Range(size);
    p.rotation = Rand01() * 360;
    p.spin = Range(spin);
    _particles.push_back(p);
  }
}

void ParticleSystem::Update() {
  float dt = Clock::DeltaTime();
  if (_playing) {
    float before = _time;
    _time += dt;
    // The walk stops at the first burst not yet due, so `bursts` must be sorted by time.
    for (; _nextBurst < bursts.size() && bursts[_nextBurst].time <= _time; ++_nextBurst)
      if (bursts[_nextBurst].time >= before || before == 0) Spawn(bursts[_nextBurst].count);
    _emitDebt += rate * dt;
    int n = int(_emitDebt);
    // The fraction carries over, so slow rates still emit: at 10 a second and 0.016 s a frame the
    // debt reaches 1.12 on the seventh frame, one particle spawns and 0.12 stays.
    _emitDebt -= float(n);
    Spawn(n);
    if (_time >= duration) {
      if (loop) {
        _time -= duration;
        _nextBurst = 0;
      } else {
        _playing = false;
      }
    }
  }
  // Clamped at zero so that strong drag on a long frame stops a particle instead of reversing it:
  // drag 80 over 0.02 s would give -0.6.
  float damp = std::max(0.f, 1 - drag * dt);
  for (auto& p : _particles) {
    p.age += dt;
    p.velocity = (p.velocity + gravity * dt) * damp;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  std::erase_if(_particles, [](const Live& p) { return p.age >= p.life; });
}

std::shared_ptr<render::Material> ParticleSystem::DrawnMaterial() const {
  std::shared_ptr<render::Material> m;
  if (!material.empty()) m = Resources::Load<render::Material>(material);
  return m ? m : DefaultMaterial();
}

// The frame gets bare pointers to `_batch` and `_material`, so the system must outlive the
// drawing, and a second Collect before it overwrites the batch.
void ParticleSystem::Collect(render::Frame& frame) {
  if (_particles.empty()) return;
  if (!_material) {
    if (!material.empty()) _material = Resources::Load<render::Material>(material);
    if (!_material) _material = DefaultMaterial();
  }
  _batch.particles.clear();
  glm::mat4 toWorld = worldSpace ? glm::mat4(1) : GetTransform().LocalToWorld();
  for (auto& p : _particles) {
    float u = std::clamp(p.age / p.life, 0.f, 1.f);
    render::Particle q;
    q.position = glm::vec3(toWorld * glm::vec4(p.position, 1));
    // Grows linearly from factor 1 to `endSize`: with endSize 3, a particle halfway through its
    // life is drawn at twice its size.
    q.size = p.size * (1 + (endSize - 1) * u);
    q.color = startColor + (endColor - startColor) * u;
    q.rotation = p.rotation;
    _batch.particles.push_back(q);
  }
  frame.particles.push_back({&_batch, _material.get(), GetObject().Layer(), 0});
}

void RegisterParticleTypes(ModuleInfo& m) {
  RegisterEnum<EmitShape>(m, "Clay.EmitShape");
  Register<ParticleBurst>(m, "Clay.ParticleBurst");
  RegisterComponent<ParticleSystem>(m, "Clay.ParticleSystem");
}

}  // namespace clay
