// The inn's three-star growth: after 32 frames (of 1/30 s) the main building's materials, the lantern,
// the lower left roof and the left tree grow one after another through their "_Degree", each to its end,
// the three middle sweeps 16 frames apart.
#include <gtest/gtest.h>

#include "../../engine/scene/scene_fixture.h"
#include "engine/graphics/renderers.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "game/progression/ascend/ascend_satr_manager.h"
#include "game/progression/progression_types.h"

namespace {

using namespace Pantrovia;

// The inn's manager with its growth alone: the visit itself (record, chef, fades) stays out of the test.
class InnGrowth : public Ascend::AscendBuildingManagerJap {
 public:
  void OnEnable() override {}
  void OnDisable() override {}
  void Grow() { StartCoroutine(SetMaterial(), "SetMaterial"); }
};

class InnGrowthTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RegisterProgressionTypes(clay::TypeRegistry::Module("app-main"));
  }
  static clay::MeshRenderer* Piece(clay::Object* root, const char* name, int materials) {
    auto* r = clay::Object::Create(name, root)->AddComponent<clay::MeshRenderer>();
    for (int i = 0; i < materials; ++i)
      r->SetSharedMaterial(std::make_shared<clay::render::Material>(clay::render::shader::kClayGrow), i);
    return r;
  }
};

TEST_F(InnGrowthTest, ThePiecesGrowInTurnToTheirEnds) {
  auto* root = clay::Object::Create("Inn");
  auto* inn = root->AddComponent<InnGrowth>();
  inn->MainMeshrender = Piece(root, "Main", 7);
  inn->RoofLantern = Piece(root, "Lantern", 1);
  inn->LeftButtomRoof = Piece(root, "LowerRoof", 1);
  inn->LeftTree = Piece(root, "Tree", 1);
  auto degree = [](clay::MeshRenderer* r, int i) { return r->GetMaterial(i).GetFloat("_Degree", -99); };
  inn->Grow();
  // Times in frames of 1/30 s from the start; the checks run 2 frames after each end.
  Frames(2 * (32 + 28) + 4);
  EXPECT_NEAR(degree(inn->MainMeshrender.Get(), 1), 0.1f, 1e-4) << "material 1 grows first";
  float sweep = degree(inn->MainMeshrender.Get(), 2);
  EXPECT_TRUE(sweep > -0.7f && sweep < 0.1f) << "the first sweep follows at once: " << sweep;
  EXPECT_EQ(degree(inn->MainMeshrender.Get(), 3), -99) << "the second waits 16 frames";
  Frames(2 * (32 + 15) + 4);
  EXPECT_NEAR(degree(inn->MainMeshrender.Get(), 4), 0.1f, 1e-4) << "the third sweep ends 47 frames in";
  for (int i : {2, 3}) EXPECT_NEAR(degree(inn->MainMeshrender.Get(), i), 0.1f, 1e-4) << i;
  Frames(2 * (110 - 47 + 30));
  float mid = degree(inn->MainMeshrender.Get(), 5);
  EXPECT_TRUE(mid > -3.1f && mid < 0) << "material 5 is half way: " << mid;
  EXPECT_EQ(degree(inn->RoofLantern.Get(), 0), -99) << "the lantern waits its turn";
  Frames(2 * (90 + 30 + 30 + 15 + 40 + 40 - 30) + 4);
  struct End {
    clay::MeshRenderer* renderer;
    int material;
    float value;
  };
  for (End e : {End{inn->MainMeshrender.Get(), 0, 1.23f}, End{inn->MainMeshrender.Get(), 5, 0},
                End{inn->MainMeshrender.Get(), 6, 0}, End{inn->RoofLantern.Get(), 0, 1},
                End{inn->LeftButtomRoof.Get(), 0, -0.5f}, End{inn->LeftTree.Get(), 0, 1.2f}})
    EXPECT_NEAR(degree(e.renderer, e.material), e.value, 1e-4)
        << e.renderer->GetObject().Name() << " " << e.material;
}

}  // namespace
