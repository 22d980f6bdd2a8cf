// The loading screen on the way from the title into a restaurant: the chef cooks behind the counter, and
// the three busy dots hop on the bare floor below it instead of over the counter's drawers.
#include <gtest/gtest.h>

#include <algorithm>

#include "driven_scene.h"
#include "engine/graphics/renderers.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/frontend/loading/scene_loading_manager.h"

namespace {

class LoadingPlay : public DrivenScene {
 protected:
  void SetUp() override { Start(kRestaurant, "loading"); }
};

TEST_F(LoadingPlay, TheCookingLooksDotsHopBelowTheCounter) {
  WaitForTitle();
  Pantrovia::SceneLoadingManager::LoadScene("西式餐厅内景");
  Pantrovia::SceneLoadingManager* loading = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        loading = clay::Object::FindObjectOfType<Pantrovia::SceneLoadingManager>();
        return loading && loading->CookObject && loading->CookObject->ActiveInHierarchy();
      },
      600))
      << "the cooking look shows on the way into the restaurant";
  clay::Object* counter = loading->CookObject->FindChild("Counter");
  clay::Object* dots = loading->CookObject->FindChild("Dots");
  ASSERT_TRUE(counter && dots);
  auto* canvas = clay::Canvas::Of(*counter);
  auto* mesh = counter->GetComponent<clay::MeshRenderer>();
  ASSERT_TRUE(canvas && mesh);
  // Screen rows count from the bottom: the counter's lowest row, the dots' highest while they hop.
  auto bounds = mesh->LocalBounds();
  float counterBottom = 1e9f;
  for (int corner = 0; corner < 8; ++corner) {
    glm::vec3 p((corner & 1) ? bounds.max.x : bounds.min.x, (corner & 2) ? bounds.max.y : bounds.min.y,
                (corner & 4) ? bounds.max.z : bounds.min.z);
    glm::vec3 world = glm::vec3(counter->GetTransform().LocalToWorld() * glm::vec4(p, 1));
    counterBottom = std::min(counterBottom, canvas->WorldToScreen(world).y);
  }
  float dotsTop = -1e9f;
  for (int frame = 0; frame < 60; frame += 5) {
    for (int i = 1; i <= 3; ++i) {
      auto* rect =
          dynamic_cast<clay::RectTransform*>(&dots->FindChild("Dot" + std::to_string(i))->GetTransform());
      ASSERT_TRUE(rect);
      for (glm::vec3 c : rect->WorldCorners()) dotsTop = std::max(dotsTop, canvas->WorldToScreen(c).y);
    }
    Run("step 5");
  }
  EXPECT_LT(dotsTop, counterBottom) << "the dots hop over the counter's drawers";
}

}  // namespace
