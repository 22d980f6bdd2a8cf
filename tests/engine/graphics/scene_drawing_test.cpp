#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <filesystem>
#include <fstream>

#include "../scene/scene_fixture.h"
#include "engine/assets/mesh_data.h"
#include "engine/assets/resources.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderers.h"
#include "engine/input/screen.h"
#include "engine/render/device.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

using namespace clay;

namespace {

class SceneDrawing : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    try {
      device = render::Device::CreateHeadless(160, 90);
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no headless drawing here: " << e.what();
    }
    Graphics::Attach(*device);
    Screen::SetSize(160, 90);
    RegisterGraphicsTypes();
  }
  void TearDown() override {
    SceneTest::TearDown();
    Graphics::Detach();
    device.reset();
  }
  static glm::u8vec4 Pixel(const std::vector<uint8_t>& rgba, int w, int x, int y) {
    const uint8_t* p = &rgba[size_t(y * w + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
  std::unique_ptr<render::Device> device;
};

TEST_F(SceneDrawing, CameraSeesARendererAndNotWhatItsMaskLeavesOut) {
  Object* camObj = Object::Create("Main Camera");
  camObj->SetTag("MainCamera");
  auto* cam = camObj->AddComponent<Camera>();
  cam->fieldOfView = 30;
  cam->background = {0, 0, 1, 1};
  camObj->GetTransform().SetPosition({0, 0, -3});
  EXPECT_EQ(Camera::Main(), cam);

  Object* ball = Object::Create("Tomato");
  auto* r = ball->AddComponent<MeshRenderer>();
  r->SetMesh(render::Mesh::Upload(render::Ellipsoid({0.5f, 0.5f, 0.5f}, 24, render::PaintOf("f0483e"))));
  Graphics::Draw(true);
  auto pixels = device->ReadScreen();
  auto centre = Pixel(pixels, 160, 80, 45), corner = Pixel(pixels, 160, 2, 2);
  EXPECT_GT(centre.x, 150) << "the tomato is red in the middle";
  EXPECT_LT(centre.z, 120);
  EXPECT_GT(corner.z, 200) << "the background is the camera's blue";

  ball->SetLayer(5);
  cam->cullingMask = ~(1u << 5);
  Graphics::Draw(true);
  pixels = device->ReadScreen();
  EXPECT_GT(Pixel(pixels, 160, 80, 45).z, 200) << "a layer the camera masks out is not drawn";

  // World to screen and back through the camera component.
  glm::vec3 s = cam->WorldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(s.x, 80, 0.5);
  EXPECT_NEAR(s.y, 45, 0.5);
  auto ray = cam->PointerRay({80, 45});
  ASSERT_TRUE(ray);
  EXPECT_NEAR(ray->direction.z, 1, 1e-4);
}

// A night over a street is a second light turned on over the day's: the enabled light of the highest
// priority lights the frame, its colours scaling the key and the sky, and the day's takes over again when
// the night's goes off.
TEST_F(SceneDrawing, TheEnabledLightOfHighestPriorityLightsTheFrame) {
  auto* day = Object::Create("Sun")->AddComponent<Light>();
  Object* nightObject = Object::Create("Moonlight");
  auto* night = nightObject->AddComponent<Light>();
  night->priority = 1;
  night->color = {.5f, .5f, 1};
  night->ambient = {.25f, .25f, .5f};
  nightObject->SetActive(false);
  EXPECT_EQ(Light::Current(), day);
  nightObject->SetActive(true);
  ASSERT_EQ(Light::Current(), night);
  render::Light lit, plain;
  night->Apply(lit);
  EXPECT_FLOAT_EQ(lit.key.x, plain.key.x * .5f);
  EXPECT_FLOAT_EQ(lit.key.z, plain.key.z);
  EXPECT_FLOAT_EQ(lit.sky.y, plain.sky.y * .25f);
  EXPECT_FLOAT_EQ(lit.ground.z, plain.ground.z * .5f);
  night->SetEnabled(false);
  EXPECT_EQ(Light::Current(), day);
}

// A posed body is culled where its bones put it: a hand reaching into the view from a body beside it is
// drawn, and a body beside the view with all of it there is not.
TEST_F(SceneDrawing, APosedBodyIsCulledWhereItsBonesPutIt) {
  Object* camObj = Object::Create("Main Camera");
  camObj->SetTag("MainCamera");
  auto* cam = camObj->AddComponent<Camera>();
  cam->fieldOfView = 30;  // 1.6 m high and 2.8 m wide where the body stands
  cam->background = {0, 0, 1, 1};
  camObj->GetTransform().SetPosition({0, 0, -3});

  // The body at its root, the hand two metres to its right in the bind pose.
  MeshData data;
  data.name = "reach";
  render::Append(data, render::RoundedBox({0.3f, 0.3f, 0.3f}, 0.05f, render::PaintOf("f0483e")),
                 glm::mat4(1));
  size_t body = data.positions.size();
  render::Append(data, render::RoundedBox({0.3f, 0.3f, 0.3f}, 0.05f, render::PaintOf("f0483e")),
                 glm::translate(glm::mat4(1), {2, 0, 0}));
  data.boneNames = {"body", "hand"};
  data.boneParents = {-1, 0};
  data.inverseBindPoses = {glm::mat4(1), glm::mat4(1)};
  for (size_t i = 0; i < data.positions.size(); ++i) {
    data.boneIndices.push_back({i < body ? 0 : 1, 0, 0, 0});
    data.boneWeights.push_back({1, 0, 0, 0});
  }
  data.ComputeBounds();
  Object* guest = Object::Create("Guest");
  auto* r = guest->AddComponent<SkinnedMeshRenderer>();
  r->SetMesh(render::Mesh::Upload(data), std::make_shared<MeshData>(data));
  Graphics::Draw(true);
  ASSERT_EQ(r->bones.size(), 2u);

  guest->GetTransform().SetPosition({-5, 0, 0});
  r->bones[1]->SetLocalPosition({3, 0, 0});  // the hand at the middle of the view
  Graphics::Draw(true);
  auto pixels = device->ReadScreen();
  EXPECT_GT(Pixel(pixels, 160, 80, 45).x, 150) << "the hand is drawn";

  guest->GetTransform().SetPosition({-3.3f, 0, 0});
  r->bones[1]->SetLocalPosition({-2, 0, 0});  // the hand back on the body, all of it left of the view
  EXPECT_EQ(Graphics::Draw(true).triangles, 0) << "nothing of it is seen";
  r->bones[1]->SetLocalPosition({3.3f, 0, 0});
  EXPECT_GT(Graphics::Draw(true).triangles, 0);
}

TEST_F(SceneDrawing, GettingAMaterialMakesAPrivateCopyThatKeepsItsName) {
  Object* a = Object::Create("A");
  auto* r = a->AddComponent<MeshRenderer>();
  auto shared = std::make_shared<render::Material>(render::shader::kClayLit, "food/patty");
  r->SetMesh(render::Mesh::Upload(render::Ellipsoid({0.1f, 0.1f, 0.1f}, 8, render::PaintOf("b86f3c"))));
  r->SetSharedMaterial(shared);
  r->GetMaterial().SetFloat("_Transition", 0.5f);
  EXPECT_EQ(r->GetMaterial().Name(), "food/patty");
  EXPECT_FALSE(shared->HasFloat("_Transition")) << "the asset is untouched";
  EXPECT_TRUE(r->SetAnimatedFloat("material._Transition", 0.8f));
  EXPECT_FLOAT_EQ(r->GetMaterial().GetFloat("_Transition"), 0.8f);
}

// A plain renderer draws from the uploaded mesh and holds no second copy of its data, which goes at the
// next sweep (it still names the sub-mesh's own material); asked for, the data is read again. A skinned
// renderer keeps the data whose bones and blend shapes it moves.
TEST_F(SceneDrawing, APlainRendererLetsItsMeshDataGoAndASkinnedOneKeepsIt) {
  auto root = std::filesystem::temp_directory_path() / ("pantrovia-mesh-data-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "room");
  MeshData box;
  box.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  box.normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
  box.colors = {{255, 0, 0, 255}, {255, 0, 0, 255}, {255, 0, 0, 255}};
  box.surface = {{128, 38, 0, 0}, {128, 38, 0, 0}, {128, 38, 0, 0}};
  box.uvs = {{0, 0}, {1, 0}, {0, 1}};
  box.indices = {0, 1, 2};
  box.subMeshes = {{0, 3, "room/paper"}};
  box.ComputeBounds();
  const std::vector<uint8_t> bytes = EncodeMesh(box);
  for (const char* name : {"box.mesh", "body.mesh"})
    std::ofstream(root / "room" / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  std::ofstream(root / "room" / "paper.mat") << R"({"colors": {"_Color": [0, 1, 0, 1]}})";
  Resources::SetBuiltinRoot(root);
  auto dataCached = [](const std::string& path) {
    for (const auto& c : Resources::CachedAssets())
      if (c.type == typeid(MeshData) && c.path == path) return true;
    return false;
  };

  auto* plain = Object::Create("Box")->AddComponent<MeshRenderer>();
  plain->mesh = "room/box";
  ASSERT_TRUE(plain->GetMesh());
  EXPECT_EQ(plain->SharedMaterial()->Name(), "room/paper") << "the sub-mesh's own material";
  Resources::UnloadUnusedAssets();
  EXPECT_FALSE(dataCached("room/box")) << "nothing holds the data of a plain renderer's mesh";
  ASSERT_TRUE(plain->GetMeshData()) << "asked for, it is read again";
  EXPECT_EQ(plain->GetMeshData()->positions.size(), 3u);

  Object* body = Object::Create("Body");
  body->SetActive(false);  // it wakes with its mesh named, as a template's renderer does
  auto* skinned = body->AddComponent<SkinnedMeshRenderer>();
  skinned->mesh = "room/body";
  body->SetActive(true);
  ASSERT_TRUE(skinned->GetMesh());
  Resources::UnloadUnusedAssets();
  EXPECT_TRUE(dataCached("room/body")) << "a skinned renderer holds its data";
  Resources::SetBuiltinRoot({});
  std::filesystem::remove_all(root);
}

TEST_F(SceneDrawing, ParticlesEmitInBurstsAndRestartOnReactivation) {
  Object* o = Object::Create("Steam");
  auto* p = o->AddComponent<ParticleSystem>();
  p->rate = 0;
  p->loop = false;
  p->duration = 0.1f;
  p->bursts = {{0, 12}};
  p->lifetime = {0.5f, 0.5f};
  Frames(2);
  EXPECT_EQ(p->ParticleCount(), 12);
  Frames(40);
  EXPECT_EQ(p->ParticleCount(), 0);
  EXPECT_FALSE(p->IsAlive());
  o->SetActive(false);
  o->SetActive(true);
  Frames(2);
  EXPECT_EQ(p->ParticleCount(), 12) << "re-activation restarts the effect";
}

}  // namespace
