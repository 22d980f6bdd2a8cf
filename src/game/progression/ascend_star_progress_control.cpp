/*
 * Greys the stars from the new level upwards, then after a short delay lights the one just earned
 * and pops it, calling back when the pop has settled.
 */
#include "game/progression/ascend_star_progress_control.h"

#include "engine/flow/tween.h"
#include "engine/scene/transform.h"

namespace Pantrovia {

void AscendStarProgressControl::SetProgress(RestaurantLevel level, std::function<void()> showEndCallback) {
  int index = int(level) - 1;
  // Level 3 gives index 2, so stars 0 and 1 keep their look and the rest turn grey, the new one
  // included.
  for (size_t i = 0; i < StarImages.size(); ++i)
    if (StarImages[i] && int(i) >= index) StarImages[i]->material = Gray;
  clay::DelayedCall(this, kLightDelay, [this, index, done = std::move(showEndCallback)] {
    // Level 0 gives index -1: nothing lights, but the callback still runs.
    if (index < 0 || size_t(index) >= StarImages.size() || !StarImages[index]) {
      if (done) done();
      return;
    }
    clay::Image& star = *StarImages[index];
    if (StarEffect) {
      StarEffect->SetParent(&star.GetObject(), false);
      StarEffect->GetTransform().SetLocalPosition(glm::vec3(0));
      StarEffect->SetActive(true);
    }
    // Dropping the grey material brings back the image's normal look.
    star.material = nullptr;
    auto& t = star.GetObject().GetTransform();
    clay::Tween::Scale(t, 1.3f, 0.15f)
        .SetEase(clay::Ease::Linear)
        .SetOwner(this)
        .OnComplete([this, &t, done] {
          clay::Tween::Scale(t, 1.f, 0.05f).SetEase(clay::Ease::Linear).SetOwner(this).OnComplete([done] {
            if (done) done();
          });
        });
  });
}

}  // namespace Pantrovia
