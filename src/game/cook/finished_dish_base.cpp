#include "game/cook/finished_dish_base.h"

namespace Pantrovia::Cook {
namespace {
// Just above the pass, so the shadow never fights with its surface.
constexpr float kShadowHeight = 0.0065f;
}  // namespace

void FinishedDishBase::Init(std::span<const CookStepResult>, float finalScore, ContainerType) {
  Score = finalScore;
}

void FinishedDishBase::ShowShadow() {
  if (!Shadow) return;
  clay::Transform& t = Shadow->GetTransform();
  glm::vec3 p = t.LocalPosition();
  t.SetLocalPosition({p.x, kShadowHeight, p.z});
  Shadow->SetActive(true);
}

void FinishedDishBase::HideShadow() {
  if (Shadow) Shadow->SetActive(false);
}

}  // namespace Pantrovia::Cook
