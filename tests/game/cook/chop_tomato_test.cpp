/*
 * Plays a whole tomato chopping step with seven cuts over two tomatoes, on a small scene built by
 * hand. The scene hangs under an inactive root that is switched on once the control's fields are
 * set; then the step is set up and swiped once per pause. The number of children under the tomato
 * parent, noted after each cut, shows which cuts split a mesh.
 */
#include <gtest/gtest.h>

#include "engine/graphics/renderers.h"
#include "engine/physics/rigidbody.h"
#include "game/cook/steps/chop_control.h"
#include "kitchen_fixture.h"
#include "ui/meshsplit/shatter_tool.h"
#include "ui/meshsplit/uv_mapper.h"

using namespace Pantrovia::Cook;

namespace {

/// A tomato step whose count is chosen by the test, with its swipe reachable.
class CountedTomato : public ChopTomatoControl {
 public:
  // Static, so the value is there before any instance exists. The count is drawn early: ChopCount
  // already reads 7 after the root goes active, before Init.
  static inline int forced = 7;
  void Cut() { OnDragDirection(); }

 protected:
  void DrawChopCount() override { ChopCount = forced; }
};

/// A closed box `size` across, standing on y = 0.
std::shared_ptr<clay::MeshData> Box(float size) {
  // Each face gets four vertices of its own, 24 in all, because corners shared between faces could
  // not carry a separate flat normal for each.
  auto m = std::make_shared<clay::MeshData>();
  const glm::vec3 n[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  float h = size / 2;
  for (auto normal : n) {
    // The helper axis must not be parallel to the normal, or the cross product below would be zero
    // and the face would collapse.
    glm::vec3 u = glm::abs(normal.x) > 0 ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    // With this order u x v equals the normal, so the triangles 0, 1, 2 and 0, 2, 3 wind
    // counter-clockwise seen from outside.
    glm::vec3 v = glm::cross(normal, u);
    // Read before the four corners are pushed, since the face's indices count from its first
    // vertex.
    uint32_t base = uint32_t(m->positions.size());
    for (auto [a, b] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
      m->positions.push_back(glm::vec3(0, h, 0) + normal * h + u * (h * float(a)) + v * (h * float(b)));
    m->normals.insert(m->normals.end(), 4, normal);
    m->indices.insert(m->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  m->colors.assign(m->positions.size(), glm::u8vec4(240, 72, 62, 255));
  m->surface.assign(m->positions.size(), glm::u8vec4(255));
  m->ComputeBounds();
  return m;
}

}  // namespace

TEST_F(KitchenTest, SevenCutsSplitTheTwoTomatoesAndTheMiddleOneSendsTheFirstRestAway) {
  clay::RegisterComponent<CountedTomato>(clay::TypeRegistry::Module("app-main"), "Tests.CountedTomato");
  RegisterMeshSplitTypes(clay::TypeRegistry::Module("app-main"));
  Place* board = stations[1];
  clay::Object* root = clay::Object::Create("切番茄", &board->GetObject());
  // Stays inactive until the tomatoes, the points and the control's fields are in place, so that
  // the control does not start up with them unset.
  root->SetActive(false);
  clay::Object* tomatoes = clay::Object::Create("Tomatoes", root);
  for (float x : {.05f, -.05f}) {
    clay::Object* t = clay::Object::Create(x > 0 ? "番茄" : "番茄二", tomatoes);
    t->GetTransform().SetLocalPosition({x, 0, 0});
    t->AddComponent<clay::MeshRenderer>()->SetMesh(nullptr, Box(.09f));
    t->AddComponent<clay::BoxCollider>();
    t->AddComponent<clay::Rigidbody>()->isKinematic = true;
    t->AddComponent<TargetUvMapper>();
    t->AddComponent<ShatterTool>();
  }
  clay::Object* points = clay::Object::Create("CutPoints", root);
  // Seven cuts spread evenly from .075 to -.075 stand .025 apart, which puts the fourth at x = 0.
  // The boxes span .005 to .095 and the mirror of that, so this cut falls into the gap between
  // them.
  clay::Object::Create("First", points)->GetTransform().SetLocalPosition({.075f, .05f, 0});
  clay::Object::Create("Last", points)->GetTransform().SetLocalPosition({-.075f, .05f, 0});
  auto* chop = root->AddComponent<CountedTomato>();
  chop->TomatoParent = &tomatoes->GetTransform();
  chop->CutPointsParet = &points->GetTransform();
  root->SetActive(true);
  EXPECT_EQ(chop->ChopCount, 7);
  // Cuts count from 0, so 3 is the middle one of seven, where the work passes from the first
  // tomato to the second.
  EXPECT_EQ(chop->StitchingIndex, 3);
  EXPECT_NEAR(glm::length(chop->ResetColorWeights() - glm::vec4(0, 3, 3, 1) / 7.f), 0, 1e-6) << "form A of 7";

  chop->Init(Step("切番茄", "C01", CookType::切), board, nullptr);
  Frames(30);  // the tomatoes drop in
  ASSERT_TRUE(chop->IsFoodReady());
  std::vector<size_t> pieces;
  clay::Ref<clay::Object> firstRest;
  for (int cut = 0; cut < 7; ++cut) {
    chop->Cut();
    chop->Cut();  // a second swipe inside the pause is dropped
    // Taken before the frames run, while the first tomato's rest is still the current piece. By
    // the end the control has moved on to the second tomato.
    if (cut == 3) firstRest = chop->CurrentPiece();
    // The wait has to outlast the pause after a cut, or the next round's first swipe would be
    // dropped as well.
    Frames(12);
    pieces.push_back(tomatoes->ChildCount());
  }
  EXPECT_EQ(chop->CutTime(), 7);
  EXPECT_TRUE(chop->IsFinished());
  // Cuts 0, 1, 2 split the first tomato (one more piece each), cut 3 splits nothing, 4, 5, 6 the second.
  EXPECT_EQ(pieces, (std::vector<size_t>{3, 4, 5, 5, 6, 7, 8}));
  ASSERT_TRUE(firstRest);
  EXPECT_FALSE(firstRest->GetComponent<clay::Rigidbody>()->isKinematic)
      << "the first tomato's rest was sent away";
  EXPECT_EQ(chop->TomatoIndex(), 1);
  EXPECT_NEAR(chop->Bar()->RegularPoinoter->CurrentPercent, 1, 1e-5)
      << "the last cut brings the pointer to the end";
  EXPECT_EQ(clay::Faults::Count(), 0);
}
