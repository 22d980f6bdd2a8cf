#include "framework/core/routine/behaviour_extension.h"

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/transform.h"

namespace Tovaro {
namespace {

using clay::Object;

class BehaviourExtensionTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    host = Object::Create("Host")->AddComponent<clay::Component>();
  }
  clay::Component* host = nullptr;
};

TEST_F(BehaviourExtensionTest, RepeatingCallRunsCountTimesEachAfterOneWait) {
  // 0.1 s at 1/60 s a frame: each run needs six frames of waiting.
  for (auto [count, frames, runs] : {std::tuple{3, 5, 0}, {3, 7, 1}, {3, 60, 3}, {0, 60, 0}, {-1, 60, 9}}) {
    SetUp();
    int calls = 0;
    InvokeRepeatingWaitForSeconds(
        *host, [&] { ++calls; }, 0.1f, count);
    Frames(frames);
    EXPECT_EQ(calls, runs) << "count " << count << " after " << frames << " frames";
  }
  EXPECT_FALSE(InvokeRepeatingWaitForSeconds(*host, nullptr, 0.1f, 3).IsRunning());
  EXPECT_FALSE(InvokeWaitForSeconds(*host, nullptr, 0.1f).IsRunning());
}

TEST_F(BehaviourExtensionTest, SingleDeferredCallsRunOnceAfterTheirWait) {
  int seconds = 0, endOfFrame = 0, fixed = 0;
  InvokeWaitForSeconds(
      *host, [&] { ++seconds; }, 0.05f);
  InvokeWaitForEndOfFrame(*host, [&] { ++endOfFrame; });
  InvokeWaitForFixedUpdate(*host, [&] { ++fixed; });
  InvokeWaitForEndOfFrame(*host, nullptr);  // only waits
  EXPECT_EQ(endOfFrame + fixed + seconds, 0);
  Frames(1);
  EXPECT_EQ(endOfFrame, 1);
  Frames(10);
  EXPECT_EQ(seconds, 1);
  EXPECT_EQ(endOfFrame, 1);
  EXPECT_EQ(fixed, 1);
}

TEST_F(BehaviourExtensionTest, DeferredCallEndsWithItsComponent) {
  int calls = 0;
  InvokeWaitForSeconds(
      *host, [&] { ++calls; }, 0.05f);
  Object::Destroy(host);
  Frames(10);
  EXPECT_EQ(calls, 0);
}

struct OtherOperation : clay::AsyncOperation {};
struct LoadOperation : clay::AsyncOperation {};

TEST_F(BehaviourExtensionTest, YieldInstructionHandsTheOperationOverAsTheAskedTypeOrNull) {
  auto op = std::make_shared<LoadOperation>();
  std::shared_ptr<LoadOperation> asLoad;
  std::shared_ptr<OtherOperation> asOther = std::make_shared<OtherOperation>();
  int calls = 0;
  InvokeWaitForYieldInstruction<LoadOperation>(
      *host, [&](auto p) { asLoad = p, ++calls; }, op);
  InvokeWaitForYieldInstruction<OtherOperation>(
      *host, [&](auto p) { asOther = p, ++calls; }, op);
  Frames(2);
  EXPECT_EQ(calls, 0) << "waits for the operation";
  op->Finish();
  Frames(1);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(asLoad, op);
  EXPECT_EQ(asOther, nullptr);
}

TEST_F(BehaviourExtensionTest, InstantiateAndSetParentPlacesTheCopyOnlyUnderAParent) {
  auto* original = Object::Create("Dish");
  original->GetTransform().SetLocalPosition({1, 2, 3});
  original->GetTransform().SetLocalScale({2, 2, 2});
  original->SetLayer(4);
  auto* parent = Object::Create("Tray");
  parent->SetLayer(5);
  parent->GetTransform().SetPosition({10, 0, 0});

  Object* loose = InstantiateAndSetParent(*host, *original, nullptr, {7, 7, 7}, true, true);
  EXPECT_EQ(loose->Parent(), nullptr);
  EXPECT_EQ(loose->GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
  EXPECT_EQ(loose->GetTransform().LocalScale(), glm::vec3(2));
  EXPECT_EQ(loose->Layer(), 4);

  Object* placed = InstantiateAndSetParent(*host, *original, parent, {0, 1, 0}, true, true);
  EXPECT_EQ(placed->Parent(), parent);
  EXPECT_EQ(placed->GetTransform().LocalPosition(), glm::vec3(0, 1, 0));
  EXPECT_EQ(placed->GetTransform().LocalScale(), glm::vec3(1));
  EXPECT_EQ(placed->Layer(), 5);

  Object* kept = InstantiateAndSetParent(*host, *original, parent, {0, 1, 0}, false, false);
  EXPECT_EQ(kept->GetTransform().LocalScale(), glm::vec3(2));
  EXPECT_EQ(kept->Layer(), 4);
}

}  // namespace
}  // namespace Tovaro
