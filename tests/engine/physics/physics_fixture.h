#pragma once
// Scenes with a fresh physics world. Steps() advances the world alone, one fixed step at a time.
#include <memory>

#include "engine/assets/mesh_data.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/transform.h"

class PhysicsTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    clay::RegisterPhysicsTypes();
    clay::Physics::Install();
    clay::Physics::Reset();
  }
  void TearDown() override {
    SceneTest::TearDown();
    clay::Physics::Reset();
  }
  static void Steps(int n) {
    for (int i = 0; i < n; ++i) clay::Physics::Step();
  }

 public:
  static clay::Object* Box(const char* name, glm::vec3 at, glm::vec3 size = glm::vec3(1),
                           clay::Object* parent = nullptr) {
    clay::Object* o = clay::Object::Create(name, parent);
    o->GetTransform().SetPosition(at);
    o->AddComponent<clay::BoxCollider>()->size = size;
    return o;
  }
  static clay::Object* Ball(const char* name, glm::vec3 at, float radius = 0.5f) {
    clay::Object* o = clay::Object::Create(name);
    o->GetTransform().SetPosition(at);
    o->AddComponent<clay::SphereCollider>()->radius = radius;
    return o;
  }
  /// A floor whose top is at y = 0.
  static clay::Object* Floor() { return Box("Floor", {0, -0.5f, 0}, {20, 1, 20}); }

  /// A unit square in the xy plane, facing -z, with uvs running 0 to 1 along x and y.
  static std::shared_ptr<clay::MeshData> Quad() {
    auto m = std::make_shared<clay::MeshData>();
    m->name = "quad";
    m->positions = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    m->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    m->indices = {0, 1, 2, 0, 2, 3};
    return m;
  }
};
