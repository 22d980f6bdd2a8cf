/*
 * Sets up everything a chef needs, in an order that matters: device, graphics, type registration,
 * resource root, then content. Files refer to each other by path: part templates name meshes,
 * meshes name materials, and materials name pictures. MakeChef builds only the bare chef; its
 * parts are loaded from those files when a test calls Init. The order of sub-meshes, bones and
 * blend shapes written here is what the tests' indices rest on.
 */
#pragma once
// A small chef on disk: part templates, meshes, materials, pictures and look assets written as the bake
// would write them, under the built-in paths the look reads, and a chef built in code on top. Drawing
// needs a headless device (pictures only load with one); without it the tests skip.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "../../engine/scene/scene_fixture.h"
#include "engine/assets/resources.h"
#include "engine/assets/template_io.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/renderers.h"
#include "engine/render/device.h"
#include "engine/render/png.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/foundation/character/character_control.h"
#include "game/foundation/character/foundation_character_types.h"

class ChefTest : public SceneTest {
 protected:
  using Sex = Pantrovia::Configs::Character::CharacterSex;

  // A skip leaves this method early, but GoogleTest still runs TearDown, which then finds a null
  // device and an empty root path.
  void SetUp() override {
    SceneTest::SetUp();
    try {
      _device = clay::render::Device::CreateHeadless(64, 64);
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no headless drawing here: " << e.what();
    }
    clay::Graphics::Attach(*_device);
    clay::RegisterGraphicsTypes();
    clay::RegisterTemplateLoader();
    Pantrovia::Character::RegisterCharacterTypes(clay::TypeRegistry::Module("app-main"));
    // The test name and process id keep tests that run at the same time out of each other's
    // folders. The folder is emptied first in case an earlier process with the same id left files
    // behind.
    _root = std::filesystem::path(testing::TempDir()) /
            ("pantrovia_chef_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
             "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(_root);
    clay::Resources::SetBuiltinRoot(_root);
    WriteContent();
  }
  // Takes things down in the reverse of their dependence: the scene's objects first, then the
  // loaded resources, then the device they were made with.
  void TearDown() override {
    SceneTest::TearDown();
    clay::Resources::Reset();
    clay::Graphics::Detach();
    _device.reset();
    // With an error code a failed delete is ignored instead of throwing out of TearDown.
    std::error_code ec;
    std::filesystem::remove_all(_root, ec);
  }

  // ---- writing content ----
  void Write(const std::string& path, const std::string& text) {
    auto file = _root / path;
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps line ends as they are given. The temporary stream closes at the end of the
    // statement, so the file is complete when the call returns.
    std::ofstream(file, std::ios::binary) << text;
  }
  /// A 2 x 2 picture of one colour; its name is its path.
  void Picture(const std::string& path, glm::u8vec4 c) {
    auto file = _root / (path + ".png");
    std::filesystem::create_directories(file.parent_path());
    std::vector<uint8_t> px;
    for (int i = 0; i < 4; ++i) px.insert(px.end(), {c.x, c.y, c.z, c.w});
    clay::render::WritePng(file.string(), px, 2, 2);
  }
  void Material(const std::string& path, const std::string& texture) {
    // Without a texture the material is an empty object, and TextureName then gives "" for it.
    // Tests use that to tell an untouched material from a painted one.
    Write(path + ".mat", texture.empty() ? "{}" : R"({"textures": {"_MainTex": ")" + texture + R"("}})");
  }
  /// A mesh of one triangle per sub-mesh, skinned to `bones` (each vertex on its sub-mesh's bone when
  /// there are bones), with zero blend shapes of the given names.
  void Mesh(const std::string& path, const std::vector<std::string>& materials,
            const std::vector<std::string>& bones = {}, const std::vector<std::string>& blends = {}) {
    clay::MeshData m;
    m.name = path;
    for (size_t s = 0; s < materials.size(); ++s) {
      // The number of vertices so far, so that each sub-mesh indexes its own triangle: the second
      // one starts at 3 and uses 3, 4 and 5.
      uint32_t base = uint32_t(m.positions.size());
      for (int v = 0; v < 3; ++v) {
        // The corners are (0,0), (1,0) and (0,1), with the sub-mesh number as depth.
        m.positions.push_back({float(v == 1), float(v == 2), float(s)});
        m.normals.push_back({0, 0, 1});
        m.colors.push_back({255, 255, 255, 255});
        m.surface.push_back({255, 38, 0, 0});
        if (!bones.empty()) {
          // Sub-mesh s hangs wholly on bone s, wrapping round when there are fewer bones. In an
          // outfit with root, tail and body this puts the hands, sub-mesh 1, on the tail that the
          // chef lacks.
          m.boneIndices.push_back({uint8_t(s % bones.size()), 0, 0, 0});
          m.boneWeights.push_back({1, 0, 0, 0});
        }
      }
      // The start is read before the indices are appended, so it points at the first index of this
      // sub-mesh: 0, then 3.
      m.subMeshes.push_back({uint32_t(m.indices.size()), 3, materials[s]});
      m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
    }
    for (size_t b = 0; b < bones.size(); ++b) {
      m.boneNames.push_back(bones[b]);
      // The first bone is the root and has no parent; all others hang directly from it, whatever
      // their place in the chef's own skeleton.
      m.boneParents.push_back(b == 0 ? -1 : 0);
      m.inverseBindPoses.push_back(glm::mat4(1));
    }
    for (auto& name : blends)
      m.blendShapes.push_back(
          {name, std::vector<glm::vec3>(m.positions.size()), std::vector<glm::vec3>(m.positions.size())});
    m.ComputeBounds();
    auto bytes = clay::EncodeMesh(m);
    auto file = _root / (path + ".mesh");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  /// A template whose root carries a renderer of `mesh` and the part component `make` adds.
  void PartTemplate(const std::string& path, const std::string& mesh,
                    const std::function<void(clay::Object&, clay::SkinnedMeshRenderer&)>& make) {
    auto root = clay::Object::CreateTemplate("Part");
    auto* r = root->AddComponent<clay::SkinnedMeshRenderer>();
    r->mesh = mesh;
    // Runs before the template is written, so the part component and its link to the renderer are
    // saved with it.
    make(*root, *r);
    Write(path + ".tpl", clay::WriteTemplate(*root));
  }

  void WriteContent() {
    using namespace Pantrovia::Character;
    using namespace Pantrovia::Configs::Character;
    const std::vector<std::string> skeleton = {"root", "body", "head"};
    Material("m/girl-头部", "");
    Material("m/girl-身体", "");
    Material("m/coat", "");
    // File names count from 1 and the enums from 0, hence the i - 1 casts: 眼睛03 is written for i =
    // 3 with the value 2. The "0" prefix works only for single digits.
    for (int i = 1; i <= 9; ++i) {
      std::string n = "0" + std::to_string(i);
      Picture("p/brow" + n, {uint8_t(i), 0, 0, 255});
      Material("m/眼睫眉" + n, "p/brow" + n);
      Picture("角色/女/腮红/腮红" + n, {0, uint8_t(i), 0, 255});
      for (auto sex : {"女", "男"}) {
        Mesh("mesh/" + std::string(sex) + "eye" + n, {"m/眼睫眉" + n, "m/girl-头部"}, {}, {"blink", "joy"});
        PartTemplate(std::string("角色/") + sex + "/眼睛/眼睛" + n, "mesh/" + std::string(sex) + "eye" + n,
                     [i](clay::Object& o, clay::SkinnedMeshRenderer& r) {
                       auto* e = o.AddComponent<CharacterEye>();
                       e->EyeType = CharacterEyeType(i - 1);
                       e->EyeRenderer = &r;
                     });
        // Both sexes use the same mouth mesh, so the second pass writes the same file again. The
        // eye meshes have one file per sex.
        Mesh("mesh/mouth" + n, {"m/girl-头部", ""}, skeleton, {"calm", "joy"});
        PartTemplate(std::string("角色/") + sex + "/嘴巴/嘴巴" + n, "mesh/mouth" + n,
                     [](clay::Object& o, clay::SkinnedMeshRenderer& r) {
                       o.AddComponent<CharacterMouth>()->MouthRenderer = &r;
                     });
        PartTemplate(std::string("角色/") + sex + "/发型/发型" + n, "mesh/hair",
                     [](clay::Object& o, clay::SkinnedMeshRenderer&) { o.AddComponent<CharacterHair>(); });
      }
    }
    // Written after the hair templates that name it, which works because a template holds only the
    // mesh's path.
    Mesh("mesh/hair", {""});
    Mesh("mesh/hat", {""});
    Picture("p/skin1", {250, 200, 170, 255});
    Picture("p/head1", {251, 201, 171, 255});
    Picture("p/skin2", {120, 80, 50, 255});
    Picture("p/head2", {121, 81, 51, 255});
    for (auto sex : {"女", "男"}) {
      for (int i = 1; i <= 2; ++i) {
        std::string n = std::to_string(i);
        Write(
            std::string("角色/") + sex + "/肤色/肤色0" + n + ".asset",
            R"({"type": "Pantrovia.Configs.Character.CharacterSkinColorObject", "fields": {"SkinTexture": "p/skin)" +
                n + R"(", "HeadTexture": "p/head)" + n + R"("}})");
        PartTemplate(std::string("角色/") + sex + "/帽子/帽子0" + n, "mesh/hat",
                     [](clay::Object& o, clay::SkinnedMeshRenderer& r) {
                       o.AddComponent<CharacterHat>()->HatSkinMeshrender = &r;
                     });
      }
      for (int i = 1; i <= 5; ++i) {
        // An outfit: a coat on the body and hands on the bones, one bone the body lacks ("tail").
        std::string n = std::to_string(i);
        // The tail sits between two bones the chef does have, so losing its slot would also shift
        // the body bone after it.
        Mesh("mesh/coat" + n, {"m/coat", "m/girl-身体"}, {"root", "tail", "body"});
        auto root = clay::Object::CreateTemplate("Cloth" + n);
        auto* cloth = root->AddComponent<CharacterCloth>();
        cloth->ClothType = CharacterClothType(i - 1);
        // The coat hangs below an object named Root, which ClothRoot points to. The merged mesh on
        // the chef ends up with that name.
        auto* under = clay::Object::Create("Root", root.get());
        auto* r = clay::Object::Create("Coat", under)->AddComponent<clay::SkinnedMeshRenderer>();
        r->mesh = "mesh/coat" + n;
        cloth->ClothRoot = &under->GetTransform();
        Write(std::string("角色/") + sex + "/衣服/衣服0" + n + ".tpl", clay::WriteTemplate(*root));
      }
    }
    std::string hats;
    // One picture per rank, in rank order, so the first entry is p/rank1. From the second entry
    // on, the comma goes in front, which leaves none at the end of the list.
    for (int i = 1; i <= 10; ++i) {
      Picture("p/rank" + std::to_string(i), {0, 0, uint8_t(i), 255});
      hats += (i > 1 ? ", \"p/rank" : "\"p/rank") + std::to_string(i) + "\"";
    }
    Write("角色/通用帽子/角色帽子.asset",
          R"({"type": "Pantrovia.Configs.Character.CharacterHatTextureObject", "fields": {"HatTexture": [)" +
              hats + "]}}");
    // The face meshes carry the same shape names in the same order as the eye and mouth parts, so
    // a weight at one index means the same on both.
    Mesh("mesh/face", {""}, {}, {"blink", "joy"});
    Mesh("mesh/mouthface", {""}, skeleton, {"calm", "joy"});
    Mesh("mesh/head", {"m/girl-头部", "m/眼睫眉01"});
    // 眼03 appears twice so that a test can tell which match wins, and 眼05 is absent so that eyes
    // without cheeks can be tested.
    Mesh("mesh/blush", {""}, {}, {"眼01", "眼03", "眼03"});
    Mesh("mesh/body", {"m/girl-身体"}, skeleton);
  }

  // ---- a chef built in code ----
  template <typename T = Pantrovia::Character::CharacterControl>
  T* MakeChef(Sex sex) {
    // Built asleep, as a template is: fields are set before anything wakes.
    auto* chef = clay::Object::Create("Chef");
    chef->SetActive(false);
    auto* model = clay::Object::Create("Model", chef);
    auto* root = clay::Object::Create("root", model);
    auto* body = clay::Object::Create("body", root);
    auto* head = clay::Object::Create("head", body);
    head->GetTransform().SetLocalPosition({0, 0.6f, 0});
    auto renderer = [&](const char* name, const std::string& mesh) {
      auto* r = clay::Object::Create(name, model)->AddComponent<clay::SkinnedMeshRenderer>();
      r->mesh = mesh;
      // Renderers on the shared skeleton name its bones, as the chef's template does.
      if (mesh == "mesh/mouthface" || mesh == "mesh/body")
        r->bones = {&root->GetTransform(), &body->GetTransform(), &head->GetTransform()};
      return r;
    };
    auto* c = chef->AddComponent<T>();
    c->Sex = sex;
    c->EyeRender = renderer("Eyes", "mesh/face");
    c->MouthRender = renderer("Mouth", "mesh/mouthface");
    c->BlusherRender = renderer("Blush", "mesh/blush");
    c->HeadRender = renderer("Head", "mesh/head");
    c->OriginalBody = renderer("Body", "mesh/body");
    c->HeadParent = &head->GetTransform();
    c->NewBody = &model->GetTransform();
    // Waking comes last, after every field has been set.
    chef->SetActive(true);
    return c;
  }

  // Gives the name of the picture in the main texture slot, or "" when the material has none. The
  // material itself must exist, since it is used without a check.
  static std::string TextureName(clay::MeshRenderer& r, int material) {
    auto t = r.SharedMaterial(material)->GetTexture("_MainTex");
    return t ? t->Name() : "";
  }

  std::unique_ptr<clay::render::Device> _device;
  std::filesystem::path _root;
};
